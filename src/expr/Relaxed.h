#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Texts longer than this many bytes, which no one types as a formula, get no rewrite, so that
// every rewrite stays quick.
inline constexpr std::size_t MaxRelaxedLength = 4096;

// Relaxed reading: a formula as people write it elsewhere, rewritten into one the engine
// accepts. The rewrites: "**" and the element-wise ".^", ".*", "./" to "^", "*", "/"; "np.",
// "numpy.", "math." dropped; "arcsin"-style names to the engine's; "power(a,b)" to "(a)^(b)";
// "log(u)" to "ln(u)", "log10(u)" and "log2(u)" to "log(10,u)" and "log(2,u)"; "*" between
// operands that touch ("2x", "x sin(y)", "(x)(y)"); "sin x" to "sin(x)"; a sign after an
// operator wrapped with its operand ("x^-3" to "x^(-3)"); "|u|" to "abs(u)"; "[ ]" to "( )";
// and definitions in front ("r = sqrt(x^2+y^2); sin(r)/r") put in, in parentheses.
//
// The rewritten text, when the typed one is refused and the rewritten one accepted; nothing for
// a text the engine accepts as it is, so that relaxed reading never changes what a text means.
// Leaves the engine's name table as it was.
[[nodiscard]] std::optional<std::string> suggestRewrite(std::string_view typed);
