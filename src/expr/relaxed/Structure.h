#pragma once

#include "expr/relaxed/RelaxedTokens.h"

// The rewrites of a relaxed text that rearrange its tokens, each a small step, in the order in
// which the rewrite runs them.

// "|u|" to "abs(u)": a bar where an operand may begin opens, any other closes.
void barsToAbs(Tokens& tokens);
// A function followed by a simple operand without parentheses takes it as its argument: "sin x"
// to "sin(x)", "cos 2x" to "cos(2x)". A simple operand is a number, names, or a number and names.
void parenthesizeBareArguments(Tokens& tokens);
// "power(a,b)" to "(a)^(b)"; "log(u)" to "ln(u)"; "log10(u)", "log2(u)" to "log(10,u)", "log(2,u)".
void rewriteCalls(Tokens& tokens);
// A sign right after an operator is wrapped with its operand: "x^-3" to "x^(-3)". After "^" the
// operand is one factor; after the others a factor with its powers, as in "x*-y^2" to "x*(-y^2)".
void parenthesizeSigns(Tokens& tokens);
// A "*" between two operands that touch: a number, a name or ")" followed by a name, a function,
// "(" or (but after a number) a number.
void insertProducts(Tokens& tokens);
