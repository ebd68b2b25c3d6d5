#pragma once
// Bytes as a line of text shows them to the user.

#include <string>

namespace kvo {

// An invisible control byte by its C escape ("\r", "\n", "\t", "\0", "\x1b", "\x7f"); any other
// byte as it is, so the bytes of a UTF-8 character given one after another stay that character.
std::string escapedByte(char c);

} // namespace kvo
