#include "expr/FaultPlace.h"

#include "expr/Check.h"
#include "expr/CodedValue.h"
#include "expr/NameTables.h"
#include "expr/Normalize.h"

namespace {

// A byte that continues a UTF-8 sequence belongs to the character before it.
bool continuesCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t columnOf(std::string_view typed, std::size_t index) {
    std::size_t column = 1;
    for (std::size_t i = 0; i < index; ++i)
        column += continuesCharacter(typed[i]) ? 0 : 1;
    return column;
}

} // namespace

TextFault locateFault(std::string_view typed) {
    // A table of its own: the literals get the names SetText gives them, and the equation
    // object's table keeps what its compiled form is bound to.
    TVarTable names;
    const TracedNormalization normalized = normalizeTraced(typed, names);
    if (normalized.outOfRangeAt)
        return {ExprCode::SyntaxError, columnOf(typed, *normalized.outOfRangeAt), true};
    const CheckFault fault = locateCheckFault(normalized.text, names);
    TextFault located{fault.code, 0, false};
    if (fault.at && *fault.at < normalized.typedAt.size())
        located.column = columnOf(typed, normalized.typedAt[*fault.at]);
    return located;
}

std::string describeFault(const TextFault& fault) {
    const std::string at = " at column " + std::to_string(fault.column);
    if (fault.numberOutOfRange)
        return "number out of range" + at;
    switch (fault.code) {
    case ExprCode::Ok:
        return "";
    case ExprCode::Empty:
        return fault.column == 0 ? "the text is empty" : "empty parentheses" + at;
    case ExprCode::TooComplex:
        return "more than 20 sub-expressions";
    default:
        return fault.column == 0 ? "syntax error" : "syntax error" + at;
    }
}
