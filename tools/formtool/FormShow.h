// Showing stored forms: render one to PNG headless, drive one with a script, or open one
// in a real window for a person. Each answers its exit status or raises EProgramFailure.
#pragma once

#include <string>

int RenderForm(const std::string& formFile, const std::string& pngFile);
// ExitFailed when the script fails, ExitBadInput when it does not read.
int RunForm(const std::string& formFile, const std::string& scriptFile, bool show);
int ViewForm(const std::string& formFile);
