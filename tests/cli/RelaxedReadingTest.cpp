// What orvex-cli says of a refused equation, and --relaxed, which reads it as its suggested
// rewrite.

#include "CliRun.h"
#include "cli/CliArgs.h"
#include "expr/TEq.h"
#include "support/RefusedTexts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Read in pairs as x and y, which makes three points: (0.5, -1.25), (2, 3) and (-7, 0). The count
// must stay even, as engineOutput passes over a last number without a partner.
const std::vector<std::string> points = {"0.5", "-1.25", "2", "3", "-7", "0"};

// The front part holds the text and any flag before it. The points follow, because --relaxed
// counts only ahead of the text.
std::vector<std::string> evalArgs(const std::vector<std::string>& front) {
    std::vector<std::string> args = {"eval"};
    args.insert(args.end(), front.begin(), front.end());
    args.insert(args.end(), points.begin(), points.end());
    return args;
}

// What eval prints for the text, computed by the equation object itself.
std::string engineOutput(const std::string& text) {
    TEq eq = surfaceEquation();
    eq.SetText(text);
    std::string out;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        eq.SetArg(0, std::stold(points[i]));
        eq.SetArg(1, std::stold(points[i + 1]));
        // Kept in a statement of its own so that the evaluation is over before the two codes are
        // read; the operands of one long + expression have no fixed order.
        const Extended z = eq.Evaluate();
        out += "value=" + formatFullPrecision(z) + " warn=" + std::to_string(eq.WarnCode) +
               " err=" + std::to_string(eq.ErrCode) + "\n";
    }
    return out;
}

// Adds nothing to the base class; it gives the table tests a suite name and the row as parameter.
class RelaxedReadingTest : public testing::TestWithParam<RefusedText> {};

} // namespace

TEST_P(RelaxedReadingTest, RefusalSaysWhatAndSuggests) {
    const RefusedText& row = GetParam();
    const CliRun run = RunCliWith(evalArgs({row.typed}));
    EXPECT_EQ(run.status, ExitRefused);
    EXPECT_NE(run.err.find(row.words), std::string::npos) << run.err;
    // Column 0 marks a row for which no position is checked.
    if (row.column > 0) {
        EXPECT_NE(run.err.find("at column " + std::to_string(row.column) + ": "), std::string::npos)
            << run.err;
    }
    const std::string offer = "orvex-cli eval: did you mean: " + row.suggestion + "\n";
    // Checks both directions: the offer must appear when the row has a suggestion and must be
    // absent when it has none.
    EXPECT_EQ(run.err.find(offer) != std::string::npos, !row.suggestion.empty()) << run.err;
}

TEST_P(RelaxedReadingTest, RelaxedEvalAgreesWithTheEngineOnTheRewrite) {
    const RefusedText& row = GetParam();
    const CliRun relaxed = RunCliWith(evalArgs({"--relaxed", row.typed}));
    // With nothing to suggest, the flag must make no difference: status, output and message equal
    // those of a strict run.
    if (row.suggestion.empty()) {
        const CliRun strict = RunCliWith(evalArgs({row.typed}));
        EXPECT_EQ(relaxed.status, ExitRefused);
        EXPECT_EQ(relaxed.out, strict.out);
        EXPECT_EQ(relaxed.err, strict.err);
        return;
    }
    EXPECT_EQ(relaxed.status, ExitOk);
    EXPECT_EQ(relaxed.out, engineOutput(row.suggestion));
    // The notice goes to the error stream, so the output stays the same as for the rewritten text.
    EXPECT_EQ(relaxed.err, "orvex-cli eval: relaxed reading: " + row.suggestion + "\n");
}

INSTANTIATE_TEST_SUITE_P(Table, RelaxedReadingTest, testing::ValuesIn(refusedTexts()),
                         [](const testing::TestParamInfo<RefusedText>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and hold only letters, digits and underscores.
                             return info.param.name;
                         });

// An accepted text is read as it is, and says nothing; the flag counts before TEXT only.
TEST(RelaxedReading, LeavesAcceptedTextsAndOtherCommandsFollow) {
    const CliRun accepted = RunCliWith(evalArgs({"--relaxed", "x^2"}));
    EXPECT_EQ(accepted.status, ExitOk);
    EXPECT_EQ(accepted.out, engineOutput("x^2"));
    EXPECT_EQ(accepted.err, "");

    const CliRun prepare = RunCliWith({"prepare", "--relaxed", "x**2"});
    EXPECT_EQ(prepare.status, ExitOk);
    EXPECT_EQ(prepare.out, RunCliWith({"prepare", "x^2"}).out);
    EXPECT_EQ(prepare.err, "orvex-cli prepare: relaxed reading: x^2\n");

    // The flag may stand among other options, and the rewrite supplies both missing products: 2x y
    // is read as 2*x*y.
    const CliRun integrate = RunCliWith({"integrate", "--relaxed", "--density", "10", "2x y"});
    EXPECT_EQ(integrate.status, ExitOk);
    EXPECT_EQ(integrate.out, RunCliWith({"integrate", "--density", "10", "2*x*y"}).out);
    EXPECT_EQ(integrate.err, "orvex-cli integrate: relaxed reading: 2*x*y\n");

    // After the text the flag is an unknown option, which is a usage error and not a refused
    // equation.
    const CliRun late = RunCliWith({"integrate", "2x", "--relaxed"});
    EXPECT_EQ(late.status, ExitUsage);
    EXPECT_EQ(late.err, "orvex-cli integrate: unknown option '--relaxed'\n");
}
