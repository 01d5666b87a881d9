#pragma once

#include "expr/Compiled.h"
#include "expr/Extended.h"
#include "expr/TArg.h"

#include <cstdint>
#include <string>
#include <vector>

// The equation object: the only door into the expression engine. It holds the right-hand side of
// z = f(x, y) as text, turns a typed text into the prepared form and evaluates it. Every problem
// is reported through the codes and flags below; nothing throws.
//
// ErrCode after SetText: 0 accepted, -1 empty, -2 syntax error, -3 more than 20 sub-expressions;
// -255 after an evaluation that failed (sticky until the next SetText).
// WarnCode after Evaluate: 1 division by zero, 2 overflow, 3 invalid operation.
// After Evaluate, Error and Warning are never both true.
//
// Text is the caller's to read; only SetText changes it, since Evaluate runs the compiled form of
// what SetText left there rather than the text itself.
//
// Not reentrant: the engine's name table is process-wide, so one object is in use at a time.
class TEq {
public:
    std::string Text;
    bool Warning = false;
    bool Error = false;
    int32_t WarnCode = 0;
    int32_t ErrCode = 0;
    TArgs Args;
    // Why the last SetText refused the text, when a plain code does not say enough (a number
    // beyond the extended range); empty otherwise.
    std::string Reason;

    // Appends a variable with value 0; variables are bound by position (0 is x, 1 is y).
    void AddArg(const std::string& name);
    // Sets the value of an existing variable; the index is not checked. Inline, as it comes
    // twice with every evaluation of a grid.
    void SetArg(int32_t index, Extended value) {
        Args[static_cast<std::size_t>(index)].Value = value;
    }
    // Normalises, checks and, when accepted, prepares and compiles the text. Warning and WarnCode
    // are kept.
    void SetText(const std::string& text);
    // Evaluates the prepared text at the current variable values; 0 whenever a code is set. The
    // result is the one the text interpreter (EvalExpr) gives, bit for bit, also when a later
    // SetText of another object has rebuilt the name table since.
    Extended Evaluate();

private:
    // Text compiled, for the name table as it stood when it was built.
    CompiledExpr compiled_;
};
