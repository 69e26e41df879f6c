// Showing stored forms: render one to PNG headless, drive one with a script, or open one
// in a real window for a person.
#pragma once

#include <string>

// Exit statuses: 0 done, 1 the script failed or the output could not be written, 2 bad input.
int RenderForm(const std::string& formFile, const std::string& pngFile);
int RunForm(const std::string& formFile, const std::string& scriptFile, bool show);
int ViewForm(const std::string& formFile);
