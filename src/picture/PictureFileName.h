#pragma once

#include <string>

// A file name without extension for a picture of the equation, as the user typed it, that every
// common file system takes and that reads like the equation: the spaces, which the equation
// ignores, are dropped; printable ASCII stays except what separates folders or what some file
// system refuses (/ \ : * ? " < > |), which becomes "_", as does anything else (a control
// character, each run of bytes outside ASCII); "_" never repeats, and the name neither starts nor
// ends with "_" or "." (a leading dot hides a file, a trailing one is refused). At most
// MaxPictureStemLength characters; "orvex" when nothing is left.
//
// "sin(x)*cos(y)" gives "sin(x)_cos(y)".
[[nodiscard]] std::string pictureFileStem(const std::string& equation);

inline constexpr std::size_t MaxPictureStemLength = 100;
