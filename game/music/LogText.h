#pragma once

#include <string>

// Numbers and flags the way the music logs print them: floats in their
// shortest exact form ("120", "0.25"), booleans as "True" / "False".
namespace LogText {
std::string Float(float value);
std::string Bool(bool value);
} // namespace LogText
