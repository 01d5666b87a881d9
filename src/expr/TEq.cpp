#include "expr/TEq.h"

#include "expr/Check.h"
#include "expr/CodedValue.h"
#include "expr/Evaluate.h"
#include "expr/NameTables.h"
#include "expr/Normalize.h"
#include "expr/Prepare.h"

#include <algorithm>

namespace {
constexpr std::size_t maxArgName = 10;
// x and y are the only variables the name table has; further ones are kept but feed nothing.
constexpr std::size_t boundVariables = 2;
} // namespace

void TEq::AddArg(const std::string& name) {
    Args.push_back(TArg{name.substr(0, maxArgName), 0});
}

void TEq::SetArg(int32_t index, Extended value) {
    Args[static_cast<std::size_t>(index)].Value = value;
}

void TEq::SetText(const std::string& text) {
    Text = text;
    Reason.clear();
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
    if (!Error)
        Text = PrepareExpr(Text);
}

Extended TEq::Evaluate() {
    if (Error)
        return 0;
    TVarTable& table = VarTable();
    for (std::size_t i = 0; i < std::min(Args.size(), boundVariables); ++i)
        table.SetValue(i, Args[i].Value);

    const CodedValue result = EvalExpr(Text);
    Error = result.code < 0;
    ErrCode = Error ? ExprCode::EvaluationFailed : ExprCode::Ok;
    Warning = result.code > 0;
    WarnCode = Warning ? result.code : ExprCode::Ok;
    return result.value;
}
