// The component tree of a stored form, for people: each component's class and name and
// the value of every published property, stored or not.
#pragma once

#include <string>
#include <string_view>

// data is a binary or a text form. A component whose class is registered lists every
// published property of its class (the stored value, else the value a new instance has);
// any other lists the values stored for it. Raises the reader's or parser's errors.
std::string DumpForm(std::string_view data);
