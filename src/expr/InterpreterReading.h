#pragma once

#include "expr/Tokens.h"

// How the interpreter reads one level where its shape is broken, for a consumer of walkLevel.
// The step builder reads every text this way too, since the compiled form must give the
// interpreter's result for any text, not only for prepared ones.
//
// A step that meets a character of the other kind reads nothing, so the next step sees it with
// the other expectation: of two operators the later one counts, and an operand after an operand
// finds no operator waiting (None, which fails when it joins). A character that can begin
// nothing ends the level as if the text ended there, and so does a trailing operator.
class InterpreterReading {
public:
    bool op(OperatorKind op) {
        pending_ = op;
        return true;
    }
    static bool missingOperator(std::string_view /*at*/) { return true; }
    static bool missingOperand(std::string_view /*at*/) { return true; }
    static bool stray(std::string_view /*at*/) { return true; }
    static bool end(bool /*afterOperand*/) { return true; }

protected:
    // The operator that joins the operand just read; after that, none waits.
    OperatorKind takeOperator() {
        const OperatorKind op = pending_;
        pending_ = OperatorKind::None;
        return op;
    }

private:
    OperatorKind pending_ = OperatorKind::None;
};
