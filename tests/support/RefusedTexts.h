#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Refused equations as people type them, with what ORVEX says of each: the column of the fault,
// the words, and the rewrite that relaxed reading suggests (empty where none is accepted). The
// engine, orvex-cli and the window are each held to the same rows.
struct RefusedText {
    const char* name;
    std::string typed;
    std::size_t column;
    std::string words;
    std::string suggestion;
};

inline std::string nestedGroups(int pairs) {
    return std::string(static_cast<std::size_t>(pairs), '(') + "x" +
           std::string(static_cast<std::size_t>(pairs), ')');
}

inline const std::vector<RefusedText>& refusedTexts() {
    static const std::vector<RefusedText> rows = {
        // Names and functions from other languages.
        {"NamespacePrefix", "np.sin(x)", 1, "unknown name 'np'", "sin(x)"},
        {"NamespaceConstant", "np.pi*x", 1, "unknown name 'np'", "pi*x"},
        {"MathPrefix", "math.exp(-x^2)", 1, "unknown name 'math'", "exp(-x^2)"},
        {"NumpyPrefix", "numpy.sqrt(x)", 1, "unknown name 'numpy'", "sqrt(x)"},
        {"UnknownName", "x*z", 3, "unknown name 'z'", ""},
        {"UnknownNameInUpperCase", "Sqrt(X+R)", 8, "unknown name 'r'", ""},
        {"LiteralNameIsNoName", "a_99", 1, "unknown name 'a_99'", ""},
        {"UnknownFunction", "atan3(y,x)", 1, "unknown function 'atan3'", ""},
        {"DegreeFunction", "sind(x)", 1, "unknown function 'sind'", ""},
        {"DegreeConversion", "deg(x)", 1, "unknown function 'deg'", ""},
        {"ArcName", "arcsin(x)", 1, "unknown function 'arcsin'", "asin(x)"},
        {"ArcNameOfAQuotient", "arctan(y/x)", 1, "unknown function 'arctan'", "atan(y/x)"},
        {"ArcHyperbolic", "arctanh(x/2)", 1, "unknown function 'arctanh'", "atanh(x/2)"},
        {"Power", "power(x,3)", 1, "unknown function 'power'", "(x)^(3)"},
        {"NotAFunction", "2*Inv(x)", 3, "unknown function 'inv'", ""},
        {"LogWithOneArgument", "log(x)", 1, "'log' takes two arguments: log(base, x)", "ln(x)"},
        {"Log10", "log10(x)", 1, "unknown function 'log10'", "log(10,x)"},
        {"Log2", "log2(y)", 1, "unknown function 'log2'", "log(2,y)"},
        {"OneArgumentFunctionWithTwo", "sin(x,y)", 1, "'sin' takes one argument: sin(x)", ""},
        {"EmptyArgumentList", "sqrt()", 5, "'sqrt' takes one argument: sqrt(x)", ""},
        {"FunctionWithoutParentheses", "sin x", 1,
         "write sin(x): a function takes its arguments in parentheses", "sin(x)"},
        {"FunctionRunningIntoANumber", "cos 2x", 1,
         "write cos(x): a function takes its arguments in parentheses", "cos(2*x)"},
        // Operands that touch.
        {"NumberThenName", "2x", 2, "write 2*x: a number and a name need '*' between them", "2*x"},
        {"NumberThenNameInASum", "2x+y", 2, "write 2*x: a number and a name need '*' between them",
         "2*x+y"},
        {"DecimalThenName", "1.5y", 4, "write 2*x: a number and a name need '*' between them",
         "1.5*y"},
        {"NumberThenNames", "3xy^2", 2, "write 2*x: a number and a name need '*' between them",
         "3*x*y^2"},
        {"TwoNames", "x y", 3, "write x*y: two names need '*' between them", "x*y"},
        {"NamesRunTogether", "xy", 2, "write x*y: two names need '*' between them", "x*y"},
        {"NameThenFunction", "x sin(y)", 3,
         "write x*sin(y): a name and a function need '*' between them", "x*sin(y)"},
        {"NameThenBareFunction", "x sin y", 3,
         "write x*sin(y): a name and a function need '*' between them", "x*sin(y)"},
        {"ProductWithoutParentheses", "2x sin y", 2,
         "write 2*x: a number and a name need '*' between them", "2*x*sin(y)"},
        {"NumberThenParenthesis", "2(x+1)", 2,
         "write 2*(x+1): a number and a parenthesis need '*' between them", "2*(x+1)"},
        {"TwoParentheses", "(x)(y)", 4, "write (x+1)*(y+1): two parentheses need '*' between them",
         "(x)*(y)"},
        {"CallThenCall", "sin(x)cos(y)", 7,
         "write (x+1)*sin(y): a parenthesis and a function need '*' between them", "sin(x)*cos(y)"},
        {"ParenthesisThenNumber", "(x+1)2", 6,
         "write (x+1)*3: a parenthesis and a number need '*' between them", "(x+1)*2"},
        {"NameThenNumber", "x 2.5", 3, "write x*3: a name and a number need '*' between them",
         "x*2.5"},
        // Operators.
        {"SignAfterPower", "x^-3", 3, "a sign after '^' needs parentheses: x^(-3)", "x^(-3)"},
        {"SignAfterPowerOfOne", "x^-1", 3, "a sign after '^' needs parentheses: x^(-3)", "x^(-1)"},
        {"SignBeforeAGroup", "e^-(x^2)", 3, "a sign after '^' needs parentheses: x^(-3)",
         "e^(-(x^2))"},
        {"SignAfterProduct", "e^2*+y", 5, "a sign after '*' needs parentheses: x*(+3)", "e^2*(+y)"},
        {"DoubleStar", "x**2", 3, "'**' is written '^' here: x^2", "x^2"},
        {"ElementWisePower", "x.^2", 2, "'.^' is written '^' here", "x^2"},
        {"ElementWiseProduct", "x.*y", 2, "'.*' is written '*' here", "x*y"},
        {"ElementWiseQuotient", "x./y", 2, "'./' is written '/' here", "x/y"},
        {"TwoOperators", "x+*y", 3, "'*' follows '+' with no operand between them", ""},
        {"TrailingOperator", "x+", 2, "'+' has no operand after it", ""},
        {"TrailingOperatorInGroup", "(x-)", 3, "'-' has no operand after it", ""},
        {"SignAlone", " - ", 2, "'-' has no operand after it", ""},
        {"LeadingOperator", "*x", 1, "'*' has no operand before it", ""},
        // Parentheses, brackets, bars and arguments.
        {"CloserOfNothing", "x)", 2, "')' closes nothing", ""},
        {"CloserBeforeUnclosed", "(x))((", 4, "')' closes nothing", ""},
        {"NeverClosed", "(x)+(y", 5, "'(' is never closed", ""},
        {"EmptyGroup", "x+()", 3, "nothing stands between '(' and ')'", ""},
        {"EmptyPairInArguments", "sin(x+())", 7, "nothing stands between '(' and ')'", ""},
        {"MissingFirstArgument", "log(,x)", 5, "an argument is missing before ','", ""},
        {"MissingLastArgument", "log(x,)", 7, "an argument is missing before ')'", ""},
        {"CommaOutsideArguments", "x,y", 2, "',' stands only between the arguments of a function",
         ""},
        {"Bars", "|x|", 1, "write abs(x) for |x|", "abs(x)"},
        {"BarsInAProduct", "|x-y|*2", 1, "write abs(x) for |x|", "abs(x-y)*2"},
        {"Brackets", "[x+1]*y", 1, "brackets are written '(' and ')'", "(x+1)*y"},
        // Numbers, definitions and everything else.
        {"PointFirst", ".5", 1, "a number begins with a digit: 0.5", "0.5"},
        {"TwoPoints", "1.5.5", 4, "a number has one '.' at most", ""},
        {"Definition", "R = sqrt(x^2+y^2); sin(R)/R", 1, "unknown name 'r'",
         "sin((sqrt(x^2+y^2)))/(sqrt(x^2+y^2))"},
        {"Equation", "x=1", 2, "write only the right-hand side of z = f(x, y)", ""},
        {"MultiByteCharacter", "x+\xCF\x80", 3, "'\xCF\x80' has no meaning in an equation", ""},
        {"NumberOutOfRange", "x+1e5000", 3, "the largest number is about 1.19e4932", ""},
        {"Empty", "  ", 0, "the text is empty", ""},
        {"TooComplex", nestedGroups(20), 0, "more than 20 sub-expressions (the limit is 20)", ""},
    };
    return rows;
}
