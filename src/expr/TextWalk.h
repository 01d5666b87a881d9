#pragma once

#include "expr/CodedValue.h"
#include "expr/NameTables.h"
#include "expr/Tokens.h"

#include <string_view>

// The one reading of an expression text that the check, the interpreter and the step builder
// share, so that the three always agree on where an operator or an operand begins and ends. The
// walk reads one level and hands every step to a consumer; the consumer walks the inner levels
// (groups and arguments) itself, in the order it needs.
//
//   level     = [ sign ] operand { operator operand }
//   sign      = "+" | "-"
//   operator  = "+" | "-" | "*" | "/" | "^"
//   operand   = group | name | call | number
//   group     = "(" level ")"                   an unclosed group runs to the end of the text
//   name      = variable | "#" | constant
//   variable  = the longest name in the table   x, y, a_2, a_3, ...
//   constant  = "e" | "pi" | "rad"              tried in this order
//   call      = function arguments
//   function  = "A".."Z" { any but "(" }        judged by the consumer, not by the walk
//   arguments = "(" level { "," level } ")"     at most five are read
//   number    = digit { digit } [ "." { digit } ]   a point only in a text not normalised
//
// That is the shape of an accepted level. The walk reads any text, and where the shape is broken
// it lets the consumer decide, because the check and the interpreter answer differently:
//
// - A level without a sign reads as if "+" stood in front; the consumer is handed that "+".
// - An operand where an operator belongs, or an operator where an operand belongs: the check
//   refuses (two operators in a row, two operands in a row). The interpreter reads nothing and
//   goes on with the other expectation, so of two operators the later one counts, and an
//   operand after an operand finds no operator waiting for it.
// - A character that can begin nothing: the check refuses; the interpreter takes the level to
//   end there, as if the text ended.
// - A call hands over the function's name and its argument texts, and the order is the
//   consumer's: the interpreter and the builder compute the arguments before the name and their
//   count are judged, so a fault inside an argument comes first; the check judges the name and
//   count first (with every argument 0) and then checks the arguments.
// - What comes before the walk belongs to the consumer: the check counts every level it is
//   given as a sub-expression before any other test, then checks that the parentheses balance,
//   and only then walks.
//
// A consumer has these members. Each but names() returns false for a fault the consumer has noted,
// which ends the walk at once; walkLevel returns false then. Where a member is handed `at`, that
// is the text from the place of the break on, a view into the text the walk was given, so that a
// consumer can tell where the break stands.
//   names()                          the table in which names are looked up
//   op(OperatorKind)                 an operator, or the "+" in front of a level without a sign
//   missingOperator(at)              an operand stands where an operator belongs; nothing read
//   missingOperand(at)               an operator stands where an operand belongs; nothing read
//   stray(at)                        a character that can begin nothing; the level ends there
//   group(std::string_view inner)    a group, with the text between its parentheses
//   variable(const VarMatch&)  random()  constant(Extended)  digits(std::string_view)
//   call(std::string_view function, const ArgList&)   function is a view into the text
//   unreadable(int32_t code, at)     a token the walk could not read: a name (at its start) or an
//                                    argument list (at the place SplitArgs found wrong)
//   end(bool afterOperand)           the text is read through; false if it ends with an operator

namespace walk {
template <typename Consumer>
bool operand(CharKind kind, std::string_view& text, Consumer& consumer);
} // namespace walk

// level = [ sign ] operand { operator operand }
template <typename Consumer> bool walkLevel(std::string_view text, Consumer& consumer) {
    bool expectOperator = !text.empty() && (text.front() == '+' || text.front() == '-');
    if (!expectOperator && !consumer.op(OperatorKind::Add))
        return false;
    while (!text.empty()) {
        const CharKind kind = CharClass(text.front());
        if (kind == CharKind::Other)
            return consumer.stray(text);
        bool going = true;
        if (expectOperator && kind == CharKind::Operator) {
            going = consumer.op(OperatorCode(text.front()));
            text.remove_prefix(1);
        } else if (expectOperator) {
            going = consumer.missingOperator(text);
        } else if (kind == CharKind::Operator) {
            going = consumer.missingOperand(text);
        } else {
            going = walk::operand(kind, text, consumer);
        }
        if (!going)
            return false;
        expectOperator = !expectOperator;
    }
    return consumer.end(expectOperator);
}

namespace walk {

// name = variable | "#" | constant
template <typename Consumer> bool name(std::string_view& text, Consumer& consumer) {
    const VarMatch variable = LookupVar(text, consumer.names());
    if (variable.code == ExprCode::Ok)
        return consumer.variable(variable);
    if (text.front() == '#') {
        text.remove_prefix(1);
        return consumer.random();
    }
    const CodedValue constant = LookupConst(text);
    if (constant.code != ExprCode::Ok)
        return consumer.unreadable(constant.code, text);
    return consumer.constant(constant.value);
}

// call = function arguments
template <typename Consumer> bool call(std::string_view& text, Consumer& consumer) {
    const std::size_t open = text.find('(');
    const std::string_view function = text.substr(0, open == std::string_view::npos ? 0 : open);
    text.remove_prefix(function.size());
    const ArgList args = SplitArgs(text);
    if (args.code != ExprCode::Ok)
        return consumer.unreadable(args.code, text);
    return consumer.call(function, args);
}

// operand = group | name | call | number
template <typename Consumer>
bool operand(CharKind kind, std::string_view& text, Consumer& consumer) {
    switch (kind) {
    case CharKind::OpenParenthesis:
        return consumer.group(ExtractGroup(text));
    case CharKind::Name:
        return name(text, consumer);
    case CharKind::Function:
        return call(text, consumer);
    default: // a digit: the level hands over nothing else
        return consumer.digits(ScanNumber(text));
    }
}

} // namespace walk
