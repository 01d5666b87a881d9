// Compares the compiled form of a text with the text interpreter, bit for bit: the value, the
// code and the random numbers drawn must be the same for any text at any point, and the equation
// object, which runs the compiled form, must answer as the interpreter does on its prepared text,
// also after another object's text has renamed the literals.

#include "FuzzSupport.h"
#include "expr/CodedValue.h"
#include "expr/Evaluate.h"
#include "expr/NameTables.h"
#include "expr/Random.h"
#include "expr/TEq.h"
#include "expr/compiled/Compiled.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The interpreter recurses once per open group. The program only runs prepared texts, whose
// nesting the check keeps shallow; raw bytes nested deeper than this would only measure the
// stack of the harness.
constexpr int deepestRawNesting = 200;

int nesting(const std::string& text) {
    int depth = 0;
    int deepest = 0;
    for (char c : text) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        deepest = depth > deepest ? depth : deepest;
    }
    return deepest;
}

struct Outcome {
    CodedValue result;
    // The next random number after the run: equal only if both drew as many.
    Extended nextRandom;
};

template <class Run> Outcome runSeeded(Run run) {
    seedRandomValue(7);
    const CodedValue result = run();
    return {result, RandomValue()};
}

void requireSame(const Outcome& interpreted, const Outcome& compiled, const char* what,
                 const std::string& typed) {
    require(interpreted.result.code == compiled.result.code, what, typed);
    require(sameBits(interpreted.result.value, compiled.result.value), what, typed);
    require(sameBits(interpreted.nextRandom, compiled.nextRandom), what, typed);
}

// Any text at all, with the name table the object's SetText left.
void compareOnText(const std::string& text, const std::string& typed) {
    if (nesting(text) > deepestRawNesting)
        return;
    TVarTable& table = VarTable();
    CompiledExpr compiled(text, table);
    for (const Point& p : evaluationPoints()) {
        table.SetValue(0, p.x);
        table.SetValue(1, p.y);
        const Outcome a = runSeeded([&] { return EvalExpr(text); });
        const Outcome b = runSeeded([&] { return compiled.Run(table); });
        requireSame(a, b, "the compiled form of a text differs from the interpreter", typed);
    }
}

// What the program does: the object's Evaluate against the interpreter on its prepared text.
void compareThroughTheObject(TEq& eq, const std::string& typed) {
    for (const Point& p : evaluationPoints()) {
        // A failed evaluation is final until the next SetText: nothing runs to compare.
        if (eq.Error)
            return;
        eq.SetArg(0, p.x);
        eq.SetArg(1, p.y);
        const Outcome b = runSeeded([&] {
            const Extended value = eq.Evaluate();
            const int32_t code = eq.Error ? eq.ErrCode : eq.WarnCode;
            return CodedValue{value, code};
        });
        // Evaluate has put x and y into the table.
        const Outcome a = runSeeded([&] { return EvalExpr(eq.Text); });
        requireSame(a, b, "Evaluate differs from the interpreter on the prepared text", typed);
    }
}

// Another object's SetText rebuilds the literals of the shared name table: the first object's
// literal names now stand for the other's numbers, or for nothing. Its compiled form must follow
// the table as the interpreter reads it.
void compareAfterAnotherText(TEq& eq, const std::string& typed) {
    TEq other = surfaceEquation();
    other.SetText("1.5*x+2.5e-3");
    compareThroughTheObject(eq, typed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string typed(reinterpret_cast<const char*>(data), size);
    TEq eq = surfaceEquation();
    // Builds the name table's literals from the text, as the program's SetText does.
    eq.SetText(typed);
    compareOnText(typed, typed);
    compareOnText(eq.Text, typed);
    if (eq.Error)
        return 0;
    compareThroughTheObject(eq, typed);
    compareAfterAnotherText(eq, typed);
    return 0;
}
