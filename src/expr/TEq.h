#pragma once

#include "expr/Extended.h"

#include <cstdint>
#include <string>
#include <vector>

// One variable of an equation object: a name (cut to 10 characters) and its current value.
struct TArg {
    std::string Name;
    Extended Value = 0;
};
using TArgs = std::vector<TArg>;

// The equation object: the only door into the expression engine. It holds the right-hand side of
// z = f(x, y) as text, turns a typed text into the prepared form and evaluates it. Every problem
// is reported through the codes and flags below; nothing throws.
//
// ErrCode after SetText: 0 accepted, -1 empty, -2 syntax error, -3 more than 20 sub-expressions;
// -255 after an evaluation that failed (sticky until the next SetText).
// WarnCode after Evaluate: 1 division by zero, 2 overflow, 3 invalid operation.
// After Evaluate, Error and Warning are never both true.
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
    // Sets the value of an existing variable; the index is not checked.
    void SetArg(int32_t index, Extended value);
    // Normalises, checks and, when accepted, prepares the text. Warning and WarnCode are kept.
    void SetText(const std::string& text);
    // Evaluates the prepared text at the current variable values; 0 whenever a code is set.
    Extended Evaluate();
};
