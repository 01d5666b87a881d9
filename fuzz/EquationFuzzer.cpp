// Feeds arbitrary bytes to the equation object as a typed text and checks what its callers rely
// on: the codes and flags keep their promises at every step, SetText keeps the warning of the
// last evaluation, a refused text is never evaluated, an accepted text always evaluates, and its
// prepared form is a text the check accepts (the sub-expression limit aside) whose value does not
// change when it is prepared once more.

#include "FuzzSupport.h"
#include "expr/Check.h"
#include "expr/CodedValue.h"
#include "expr/Evaluate.h"
#include "expr/Prepare.h"
#include "expr/Random.h"
#include "expr/TEq.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool isCheckCode(int32_t code) {
    return code == ExprCode::Ok || code == ExprCode::Empty || code == ExprCode::SyntaxError ||
           code == ExprCode::TooComplex;
}

void requireCodesAfterEvaluate(const TEq& eq, Extended value, const std::string& typed) {
    require(!(eq.Error && eq.Warning), "Error and Warning both raised", typed);
    require(isCheckCode(eq.ErrCode) || eq.ErrCode == ExprCode::EvaluationFailed,
            "ErrCode outside {0, -1, -2, -3, -255}", typed);
    require(eq.WarnCode >= 0 && eq.WarnCode <= 3, "WarnCode outside {0, 1, 2, 3}", typed);
    require(eq.Error == (eq.ErrCode != 0), "Error disagrees with ErrCode", typed);
    require(eq.Warning == (eq.WarnCode != 0), "Warning disagrees with WarnCode", typed);
    if (eq.Error || eq.Warning)
        require(sameBits(value, 0), "a value other than 0 with a code set", typed);
}

// An object whose last evaluation met a division by zero, as the program's object is after a
// readout where 1/x has no value.
TEq objectWithWarning() {
    TEq eq = surfaceEquation();
    eq.SetText("1/x");
    eq.SetArg(0, 0);
    eq.Evaluate();
    return eq;
}

// A refused text is never evaluated: Evaluate answers 0 and leaves every field alone.
void checkRefused(TEq& eq, const std::string& typed) {
    const TEq before = eq;
    for (const Point& p : evaluationPoints()) {
        eq.SetArg(0, p.x);
        eq.SetArg(1, p.y);
        require(sameBits(eq.Evaluate(), 0), "a refused text gave a value", typed);
        require(eq.Text == before.Text && eq.Error == before.Error &&
                    eq.ErrCode == before.ErrCode && eq.Warning == before.Warning &&
                    eq.WarnCode == before.WarnCode,
                "evaluating a refused text changed the object", typed);
    }
}

bool sameOutcome(const CodedValue& a, const CodedValue& b) {
    return a.code == b.code && sameBits(a.value, b.value);
}

// Preparing a prepared text once more wraps its groups in further signs and parentheses, so the
// text grows; what it computes must not change.
void checkPreparedAgain(const std::string& prepared, const std::string& typed) {
    const std::string again = PrepareExpr(prepared);
    seedRandomValue(2);
    const CodedValue once = EvalExpr(prepared);
    seedRandomValue(2);
    const CodedValue twice = EvalExpr(again);
    require(sameOutcome(once, twice), "preparing again changed the value", typed);
}

void checkAccepted(TEq& eq, const std::string& typed) {
    const std::string prepared = eq.Text;
    for (const Point& p : evaluationPoints()) {
        eq.SetArg(0, p.x);
        eq.SetArg(1, p.y);
        const Extended value = eq.Evaluate();
        requireCodesAfterEvaluate(eq, value, typed);
        require(!eq.Error, "an accepted text failed to evaluate", typed);
        // The object has just put x and y into the name table.
        checkPreparedAgain(prepared, typed);
    }
}

// The prepared text is well-formed in its own right. Preparation adds groups, so it may hold
// more than the 20 sub-expressions a typed text may have: the count starts far below the limit.
void checkPreparedText(const std::string& prepared, const std::string& typed) {
    int subExpressions = INT_MIN / 2;
    require(CheckExpr(prepared, subExpressions) == ExprCode::Ok,
            "the check refuses a prepared text", typed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string typed(reinterpret_cast<const char*>(data), size);
    seedRandomValue(1);
    TEq eq = objectWithWarning();
    eq.SetText(typed);
    require(isCheckCode(eq.ErrCode), "SetText gave a code the check does not give", typed);
    require(eq.Error == (eq.ErrCode != 0), "Error disagrees with ErrCode", typed);
    require(eq.Warning && eq.WarnCode == ExprCode::DivisionByZero,
            "SetText changed Warning or WarnCode", typed);
    if (eq.Error) {
        checkRefused(eq, typed);
        return 0;
    }
    const std::string prepared = eq.Text;
    checkAccepted(eq, typed);
    require(eq.Text == prepared, "evaluation changed the text", typed);
    checkPreparedText(prepared, typed);
    return 0;
}
