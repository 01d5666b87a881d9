#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Where the first fault of a typed equation stands, told so that a person can find it.
struct TextFault {
    // The code SetText gives the same text.
    int32_t code = 0;
    // The column of the character at fault, from 1, counting the characters of the text as typed
    // (spaces, letter case and literals as the user wrote them; a UTF-8 sequence is one
    // character). 0 where no one character is to blame: an accepted or empty text, or one with
    // more than 20 sub-expressions, which any shortening mends.
    std::size_t column = 0;
    // The refusal is of a literal beyond the extended range, which column points at.
    bool numberOutOfRange = false;
};

// Reads a typed text as SetText does, through the same normalisation and check, and tells where
// the check found its first fault. Leaves the engine's name table as it was.
[[nodiscard]] TextFault locateFault(std::string_view typed);

// The fault in words: "syntax error at column 7", "empty parentheses at column 3", "number out of
// range at column 5", "the text is empty", "more than 20 sub-expressions"; empty when accepted.
[[nodiscard]] std::string describeFault(const TextFault& fault);
