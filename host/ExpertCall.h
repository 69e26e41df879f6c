// The boundary of every call the IDE makes into an expert library: an exception that escapes
// the expert stops there, is reported, and the IDE goes on.
#pragma once

#include <functional>
#include <string>

// How the IDE tells a person what went wrong: a message box over its windows (and, when it
// runs headless, standard error too).
using TReport = std::function<void(const std::string& text)>;

// Runs call; an exception escaping it is reported as "<who> failed: <its message>". Answers
// whether call completed. The end of the input and a failing script are the IDE's own
// business and pass on.
bool CallExpert(const std::string& who, const TReport& report, const std::function<void()>& call);
