#pragma once

#include "expr/CodedValue.h"
#include "expr/Extended.h"
#include "expr/GridSharing.h"
#include "expr/MathRules.h"
#include "expr/TArg.h"
#include "expr/ZeroPages.h"
#include "expr/compiled/Compiled.h"
#include "expr/compiled/RowPlan.h"
#include "expr/compiled/RowRunner.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What Evaluate returned at one point, and the Warning it left.
struct EvaluatedPoint {
    Extended Value = 0;
    bool Warning = false;
};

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
// EvaluateGrid may use further threads of its own, which work on copies of what they read.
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
    // The arithmetic of every later evaluation; SetText keeps it.
    MathRules Rules = MathRules::Standard;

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

    // Receives the points of one row of a grid: the row's index, and for each point j of the row
    // what Evaluate returned there and the Warning it left.
    using RowSink = std::function<void(std::size_t, const std::vector<EvaluatedPoint>&)>;
    // For an object with the variables x and y: the points (xs[i], ys[j]), i outer and j inner,
    // as SetArg(0, xs[i]), SetArg(1, ys[j]) and Evaluate would do them in turn, with the same
    // results and the same fields, Args and name table left behind. Each row is computed step by
    // step along all its points at once and goes to the sink in turn, which must not use this
    // object. The rows of a text
    // without "#" are shared out over threads as `sharing` allows; a text with "#" takes its
    // random numbers point after point, on this thread alone.
    void EvaluateGrid(const std::vector<Extended>& xs, const std::vector<Extended>& ys,
                      const RowSink& sink, GridSharing sharing);

private:
    // Builds the forms for the table's current names; the row form waits until it is needed.
    void compile(const TVarTable& table);
    // The variables into the table, as every evaluation starts.
    void bindArgs(TVarTable& table) const;
    // Takes the outcome of one evaluation into the fields; returns what Evaluate returns.
    Extended take(const CodedValue& result);
    // The fields that an evaluation ending with this code leaves.
    void takeCode(int32_t code);
    void evaluateRow(Extended x, const std::vector<Extended>& ys, EvaluatedPoint* out);
    // The outcomes of a row computed at once, taken as one evaluation after the other would.
    void takeRow(Extended x, const std::vector<Extended>& ys, const CodedValue* outcomes,
                 EvaluatedPoint* out);
    const RowPlan& rowPlan();
    [[nodiscard]] bool drawsInOrderAlongRows();

    // Text compiled, for the name table as it stood when it was built.
    CompiledExpr compiled_;
    // The same steps arranged to run along a row, built when first needed, and this thread's room
    // to run them, with the values of their literals.
    std::optional<RowPlan> rowPlan_;
    RowRunner rowRunner_;
    std::vector<Extended> literals_;
    // A grid shared out over threads keeps all its outcomes here at once, hundreds of small
    // pages: from zero pages, which a first write takes in one fault rather than one a page.
    std::vector<CodedValue, ZeroPageAllocator<CodedValue>> outcomes_;
    std::vector<EvaluatedPoint> rowOut_;
};

// An equation object for a surface z = f(x, y): the variables x (index 0) and y (index 1), no
// text yet.
[[nodiscard]] TEq surfaceEquation();
