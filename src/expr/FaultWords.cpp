#include "expr/FaultWords.h"

#include "expr/Check.h"
#include "expr/CodedValue.h"
#include "expr/FaultPlace.h"
#include "expr/Functions.h"
#include "expr/NameTables.h"
#include "expr/Normalize.h"
#include "expr/Tokens.h"

#include <optional>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isOperator(char c) {
    return CharClass(c) == CharKind::Operator;
}
// After such a character the walk expects an operator; a literal's name ends with a digit.
bool endsOperand(char c) {
    return isDigit(c) || isLower(c) || c == '#' || c == ')';
}
bool inWord(char c) {
    return isDigit(c) || isLower(c) || isUpper(c) || c == '_';
}

std::string quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

std::string lowerCase(std::string_view s) {
    std::string lower(s);
    for (char& c : lower)
        if (isUpper(c))
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The fault where the check met it, in the normalised text.
struct Site {
    std::string text;
    std::size_t at = 0;
    // The names the normalisation gave the text's literals.
    TVarTable names;
    // The character at fault as typed, a whole UTF-8 sequence.
    std::string typedCharacter;

    [[nodiscard]] char here() const { return text[at]; }
    [[nodiscard]] char before() const { return at > 0 ? text[at - 1] : '\0'; }
    [[nodiscard]] char after() const { return at + 1 < text.size() ? text[at + 1] : '\0'; }
    // The name or function that begins at the fault, as far as letters, digits and "_" go.
    [[nodiscard]] std::string_view word() const {
        std::size_t end = at;
        while (end < text.size() && inWord(text[end]))
            ++end;
        return std::string_view(text).substr(at, end - at);
    }
    [[nodiscard]] char afterWord() const {
        const std::size_t end = at + word().size();
        return end < text.size() ? text[end] : '\0';
    }
};

std::string characterAt(std::string_view typed, std::size_t at) {
    std::size_t end = at + 1;
    while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80)
        ++end;
    return std::string(typed.substr(at, end - at));
}

std::optional<Site> locate(std::string_view typed, int32_t code) {
    Site site;
    const TracedNormalization normalized = normalizeTraced(typed, site.names);
    const CheckFault fault = locateCheckFault(normalized.text, site.names);
    if (code != fault.code || !fault.at || *fault.at >= normalized.text.size())
        return std::nullopt;
    site.text = normalized.text;
    site.at = *fault.at;
    site.typedCharacter = characterAt(typed, normalized.typedAt[site.at]);
    return site;
}

// How a function is called, for a reader who got it wrong.
std::string callForm(const FunctionEntry& f) {
    // The table's "log(a,x)" leaves open which one is the base.
    if (f.name == "LOG")
        return "log(base, x)";
    return std::string(f.help.substr(0, f.help.find(')') + 1));
}

std::string argumentCount(const FunctionEntry& f) {
    return f.Arity() == 1 ? "one argument" : "two arguments";
}

// Two operands in a row: each side said as what it is, with an example of the mended text.
std::string missingOperatorWords(const Site& site) {
    const char left = site.before();
    const bool leftNumber = isDigit(left);
    const bool leftName = isLower(left) || left == '#';
    const std::string leftKind = leftNumber ? "a number" : leftName ? "a name" : "a parenthesis";
    const std::string leftExample = leftNumber ? "2" : leftName ? "x" : "(x+1)";
    const char right = site.here();
    const bool rightLiteral = site.text.compare(site.at, 2, "a_") == 0;
    std::string rightKind = "a name";
    std::string rightExample = leftName ? "y" : "x";
    if (isDigit(right) || rightLiteral) {
        rightKind = "a number";
        rightExample = "3";
    } else if (isUpper(right)) {
        rightKind = "a function";
        rightExample = "sin(y)";
    } else if (right == '(') {
        rightKind = "a parenthesis";
        rightExample = leftNumber ? "(x+1)" : "(y+1)";
    }
    const std::string kinds = leftKind != rightKind          ? leftKind + " and " + rightKind
                              : rightKind == "a parenthesis" ? "two parentheses"
                                                             : "two " + rightKind.substr(2) + "s";
    return "write " + leftExample + "*" + rightExample + ": " + kinds + " need '*' between them";
}

std::string operatorWords(const Site& site) {
    const std::string op(1, site.here());
    const char before = site.before();
    if (isOperator(before) && (op == "+" || op == "-"))
        return "a sign after '" + std::string(1, before) + "' needs parentheses: x" +
               std::string(1, before) + "(" + op + "3)";
    if (before == '*' && op == "*")
        return "'**' is written '^' here: x^2";
    if (isOperator(before))
        return quoted(op) + " follows '" + std::string(1, before) +
               "' with no operand between them";
    const char after = site.after();
    if (after == '\0' || after == ')' || after == ',')
        return quoted(op) + " has no operand after it";
    return quoted(op) + " has no operand before it";
}

std::string functionWords(const Site& site) {
    const std::string word = lowerCase(site.word());
    std::string upper(site.word());
    for (char& c : upper)
        c = isLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
    if (site.afterWord() == '(') {
        const FunctionEntry* f = findFunction(upper);
        if (f == nullptr)
            return "unknown function " + quoted(word);
        return quoted(word) + " takes " + argumentCount(*f) + ": " + callForm(*f);
    }
    // A function typed without its parentheses runs into what follows it ("SINx").
    const std::string_view typedWord = site.word();
    std::size_t name = 0;
    while (name < typedWord.size() && isUpper(typedWord[name]))
        ++name;
    const FunctionEntry* f = findFunction(typedWord.substr(0, name));
    if (f == nullptr)
        return "unknown function " + quoted(lowerCase(typedWord.substr(0, name)));
    return "write " + callForm(*f) + ": a function takes its arguments in parentheses";
}

std::string nameWords(const Site& site) {
    const std::string word = lowerCase(site.word());
    if (site.afterWord() == '(')
        return "unknown function " + quoted(word);
    return "unknown name " + quoted(word);
}

std::string openingWords(const Site& site) {
    if (site.after() != ')')
        return "'(' is never closed";
    // An empty argument list: the function's name ends just before.
    std::size_t start = site.at;
    while (start > 0 && isUpper(site.text[start - 1]))
        --start;
    const FunctionEntry* f =
        findFunction(std::string_view(site.text).substr(start, site.at - start));
    if (f != nullptr)
        return quoted(lowerCase(f->name)) + " takes " + argumentCount(*f) + ": " + callForm(*f);
    return "nothing stands between '(' and ')'";
}

std::string pointWords(const Site& site) {
    const char after = site.after();
    if (after == '^' || after == '*' || after == '/')
        return "'." + std::string(1, after) + "' is written '" + std::string(1, after) + "' here";
    if (isDigit(after) && endsOperand(site.before()))
        return "a number has one '.' at most";
    return "a number begins with a digit: 0.5";
}

// A character that can begin nothing.
std::string strayWords(const Site& site) {
    switch (site.here()) {
    case ',':
        if (site.before() == '(' || site.before() == ',')
            return "an argument is missing before ','";
        return "',' stands only between the arguments of a function";
    case ')':
        return "an argument is missing before ')'";
    case '.':
        return pointWords(site);
    case '|':
        return "write abs(x) for |x|";
    case '[':
    case ']':
        return "brackets are written '(' and ')'";
    case '=':
    case ';':
        return "write only the right-hand side of z = f(x, y)";
    default:
        break;
    }
    const unsigned char c = static_cast<unsigned char>(site.typedCharacter[0]);
    if (c < 0x20 || c == 0x7F) {
        // Shown as it is, a control character would move or hide the rest of the message.
        static const char hex[] = "0123456789abcdef";
        return std::string("the control character 0x") + hex[c / 16] + hex[c % 16] +
               " has no meaning in an equation";
    }
    return quoted(site.typedCharacter) + " has no meaning in an equation";
}

std::string syntaxWords(const Site& site) {
    const char c = site.here();
    if ((c == '(' || c == ')') && unpairedParenthesis(site.text) == site.at)
        return c == ')' ? "')' closes nothing" : "'(' is never closed";
    const bool beginsOperand = isDigit(c) || isLower(c) || isUpper(c) || c == '#' || c == '(';
    if (beginsOperand && endsOperand(site.before()))
        return missingOperatorWords(site);
    if (isOperator(c))
        return operatorWords(site);
    if (isUpper(c))
        return functionWords(site);
    if (isLower(c))
        return nameWords(site);
    if (c == '(')
        return openingWords(site);
    return strayWords(site);
}

} // namespace

std::string faultWords(std::string_view typed) {
    const TextFault fault = locateFault(typed);
    if (fault.numberOutOfRange)
        return "the largest number is about 1.19e4932";
    switch (fault.code) {
    case ExprCode::Ok:
        return "";
    case ExprCode::TooComplex:
        return "more than " + std::to_string(MaxSubExpressions) +
               " sub-expressions (the limit is " + std::to_string(MaxSubExpressions) + ")";
    case ExprCode::Empty:
        if (fault.column == 0)
            return "the text is empty";
        return "nothing stands between '(' and ')'";
    default:
        break;
    }
    const std::optional<Site> site = locate(typed, fault.code);
    return site ? syntaxWords(*site) : "the text cannot be read as an equation";
}

std::string refusalMessage(std::string_view typed) {
    const TextFault fault = locateFault(typed);
    if (fault.code == ExprCode::Ok)
        return "";
    const std::string words = faultWords(typed);
    if (fault.code == ExprCode::TooComplex || (fault.code == ExprCode::Empty && fault.column == 0))
        return words;
    return describeFault(fault) + ": " + words;
}
