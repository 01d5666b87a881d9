#include "expr/TEq.h"

#include "expr/Check.h"
#include "expr/CodedValue.h"
#include "expr/Evaluate.h"
#include "expr/NameTables.h"
#include "expr/Normalize.h"
#include "expr/Prepare.h"

#include <algorithm>

namespace {
// x and y are the only variables the name table has; further ones are kept but feed nothing.
constexpr std::size_t boundVariables = 2;
} // namespace

void TEq::AddArg(const std::string& name) {
    Args.push_back(TArg{name.substr(0, MaxNameLength), 0});
}

TEq surfaceEquation() {
    TEq eq;
    eq.AddArg("x");
    eq.AddArg("y");
    return eq;
}

void TEq::SetText(const std::string& text) {
    Text = text;
    Reason.clear();
    // Nothing stale is ever run: a refused text keeps no form, and Evaluate would build one.
    compiled_ = CompiledExpr();
    rowPlan_.reset();
    if (!NormalizeExpr(Text)) {
        // The literal cannot even be converted; refused like any other text the engine cannot
        // read, with the reason the code alone would not give.
        ErrCode = ExprCode::SyntaxError;
        Error = true;
        Reason = "number out of range";
        return;
    }
    int subExpressions = 0;
    ErrCode = CheckExpr(Text, subExpressions);
    Error = ErrCode != ExprCode::Ok;
    if (!Error) {
        Text = PrepareExpr(Text);
        compile(VarTable());
    }
}

void TEq::compile(const TVarTable& table) {
    compiled_ = CompiledExpr(Text, table);
    rowPlan_.reset();
    rowRunner_ = RowRunner();
}

void TEq::bindArgs(TVarTable& table) const {
    for (std::size_t i = 0; i < std::min(Args.size(), boundVariables); ++i)
        table.SetValue(i, Args[i].Value);
}

Extended TEq::Evaluate() {
    if (Error)
        return 0;
    TVarTable& table = VarTable();
    bindArgs(table);
    // The compiled forms follow the standard rules only; strict ones are read from the text.
    if (Rules == MathRules::Strict)
        return take(EvalExpr(Text, Rules));
    // Another object's SetText may have rebuilt the literals since: their names are bound anew.
    if (!compiled_.BuiltFor(table))
        compile(table);
    return take(compiled_.Run(table));
}

Extended TEq::take(const CodedValue& result) {
    takeCode(result.code);
    return result.value;
}

void TEq::takeCode(int32_t code) {
    Error = code < 0;
    ErrCode = Error ? ExprCode::EvaluationFailed : ExprCode::Ok;
    Warning = code > 0;
    WarnCode = Warning ? code : ExprCode::Ok;
}
