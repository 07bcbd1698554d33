#pragma once
#include <string>
#include <string_view>

// Every text inside the program is valid UTF-8: the readers pass what they read through
// here, so a stray byte from an 8-bit editor can never reach a routine that insists on
// UTF-8 (the JSON writer of the command-line tool, Qt's conversions).

// True for well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The text itself when it is valid; otherwise each byte that does not start a well-formed
// sequence becomes U+FFFD and decoding resumes at the next byte, so every valid sequence
// and every ASCII byte (quotes, separators, line ends) is kept as it was.
std::string ValidUtf8(std::string_view text);

// Windows-1252 (the 8-bit code page of files from older editors) as UTF-8.
std::string Windows1252ToUtf8(std::string_view text);
