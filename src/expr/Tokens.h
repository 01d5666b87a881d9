#pragma once

#include "expr/CodedValue.h"
#include "expr/NameTables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The token routines shared by the preparation and the text walk (the check, the interpreter and
// the step builder). Routines that take a text by reference consume what they read from its front.

enum class CharKind { Operator, OpenParenthesis, Name, Function, Digit, Other };

// "+-*/^" operator, "(" open parenthesis, "a".."z" and "#" name, "A".."Z" function, "0".."9"
// digit; everything else, ")" "," "." "_" and the space among them, is Other.
[[nodiscard]] CharKind CharClass(char c);

enum class OperatorKind { None, Add, Subtract, Multiply, Divide, Power };

// The operator a character stands for; None for every character that is not an operator.
[[nodiscard]] OperatorKind OperatorCode(char c);

// Takes the longest prefix all of whose prefixes are numbers (a run of digits in prepared text).
std::string_view ScanNumber(std::string_view& text);

// The text begins with "("; takes everything through the matching ")" and returns what lies
// between. Without a matching ")" the group is the whole rest.
std::string_view ExtractGroup(std::string_view& text);

constexpr int maxArgs = 5;

struct ArgList {
    std::array<std::string_view, maxArgs> args{};
    int count = 0;
    int32_t code = ExprCode::Ok; // SyntaxError for "()" in the list or an empty argument
};

// Reads the arguments of "(a,b,...)" from the front of the text, at most five; with more, the
// rest stays in the text. A text that does not begin with "(" has no arguments. On a fault the text
// is left at its place: the "(" of an empty pair, or the "," or ")" where an argument is missing.
ArgList SplitArgs(std::string_view& text);

// A name of the table: its current value, and its entry for a reader that binds to the table.
struct VarMatch : CodedValue {
    std::size_t entry = 0;
};

// The longest name of the table that the text begins with, which is consumed; code SyntaxError
// and the text unchanged when none matches.
VarMatch LookupVar(std::string_view& text, const TVarTable& table = VarTable());

// The same over ConstTable, trying "e", "pi", "rad" in this order.
CodedValue LookupConst(std::string_view& text);
