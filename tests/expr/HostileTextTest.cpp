/*
 * Gives TEq extreme and malformed texts and checks that it answers with a code and stays usable
 * afterwards. The table holds single texts, some of them about 100,000 characters long, each with
 * the code expected from SetText. The random test builds short texts from pieces of the language
 * and evaluates those that SetText accepts, so that it exercises the agreement between checking
 * and evaluating.
 */
#include "expr/TEq.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct HostileRow {
    const char* name;
    // A std::string rather than a character pointer, because the NulByte row carries a zero byte
    // in the middle and needs its explicit length of 4.
    std::string text;
    int32_t code;
};

class HostileTextTest : public testing::TestWithParam<HostileRow> {};

} // namespace

// None of these may crash, hang or read out of bounds; each is refused (or accepted) with the
// code that the check's rules give.
TEST_P(HostileTextTest, IsAnsweredWithACode) {
    TEq eq = surfaceEquation();
    eq.SetText(GetParam().text);
    EXPECT_EQ(eq.ErrCode, GetParam().code);
    eq.SetArg(0, 1);
    eq.SetArg(1, 2);
    // Evaluate is called even after a refusal: it must then return 0 instead of working on the
    // refused text.
    const Extended z = eq.Evaluate();
    if (GetParam().code != 0) {
        EXPECT_EQ(z, 0);
    }
    EXPECT_FALSE(eq.Error && eq.Warning);
}

// Length alone is no reason to refuse: 50,000 additions are accepted. Unbalanced parentheses give
// -2 even at a depth of 10,000, where the balanced text gives -3. A long integer is refused for
// its size, while a fraction with as many digits is accepted because its value is in range.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileTextTest,
    testing::Values(
        HostileRow{"Empty", "", -1}, HostileRow{"Tabs", "\t\t", -2},
        HostileRow{"TabInside", "x+\ty", -2}, HostileRow{"NulByte", std::string("x+\0y", 4), -2},
        HostileRow{"NonAscii", "\xff\xfe\x80+x", -2},
        HostileRow{"NonAsciiAfterFunction", "sin(\xc3\xa9)", -2},
        HostileRow{"OnlyParentheses", "(((", -2}, HostileRow{"OnlyClosing", ")))", -2},
        HostileRow{"ManyOperatorsEndingOpen", repeated("x+", 50000), -2},
        HostileRow{"ManyOperatorsClosed", repeated("x+", 50000) + "x", 0},
        HostileRow{"ManyProducts", repeated("x*y+", 25000) + "1", 0},
        HostileRow{"ManyLiterals", repeated("1.5+", 25000) + "x", 0},
        HostileRow{"LongInteger", repeated("7", 100000), -2}, // beyond the extended range
        HostileRow{"LongFraction", "0." + repeated("3", 100000), 0},
        HostileRow{"DeepBalancedNesting", repeated("(", 10000) + "x" + repeated(")", 10000), -3},
        HostileRow{"DeepUnbalancedNesting", repeated("(", 10000) + "x", -2},
        HostileRow{"DeepNestedCalls", repeated("sin(", 10000) + "x" + repeated(")", 10000), -3},
        HostileRow{"ManyEmptyGroups", repeated("()", 50000), -1},
        HostileRow{"ManyCommas", "log(" + repeated("x,", 50000) + "x)", -2},
        HostileRow{"LongName", repeated("q", 100000), -2},
        HostileRow{"ManyExponentMarks", "1" + repeated("e", 100000), -2},
        HostileRow{"ManySigns", repeated("-", 100000), -2}),
    [](const testing::TestParamInfo<HostileRow>& info) { return info.param.name; });

// Texts assembled at random from the pieces of the language. Whatever the check accepts must
// evaluate without a failure of the evaluator (-255): the check and the evaluator read texts the
// same way.
TEST(RandomTextTest, AcceptedTextsAlwaysEvaluate) {
    const std::vector<std::string> pieces = {
        "x",   "y",      "2",   "0.5", "1e3", "e",  "pi",   "rad",   "#",    "+",    "-",
        "*",   "/",      "^",   "(",   ")",   ",",  " ",    "sin(",  "log(", "pwr(", "abs(",
        "ln(", "acoth(", "a_2", ".",   "E",   "\t", "inv(", "sqrt(", "Z",    "1.5.5"};
    // The constant seed makes a run repeatable with the same standard library.
    std::mt19937 random(2024);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    // Zero pieces are allowed, so the empty text turns up too.
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_real_distribution<double> value(-3, 3);
    int accepted = 0;
    // One object serves all rounds, so each SetText must also replace the outcome of the text
    // before it.
    TEq eq = surfaceEquation();
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += pieces[pick(random)];
        eq.SetText(text);
        ASSERT_TRUE(eq.ErrCode == 0 || eq.ErrCode == -1 || eq.ErrCode == -2 || eq.ErrCode == -3)
            << text;
        if (eq.Error)
            continue;
        ++accepted;
        for (int point = 0; point < 3; ++point) {
            eq.SetArg(0, value(random));
            eq.SetArg(1, value(random));
            eq.Evaluate();
            ASSERT_FALSE(eq.Error) << "typed \"" << text << "\", prepared \"" << eq.Text << "\"";
            // A warning is allowed here, since random arguments can fall outside a function's
            // domain; only an error fails the test.
            ASSERT_TRUE(eq.WarnCode >= 0 && eq.WarnCode <= 3);
        }
    }
    // Guards against an empty success: if nearly all texts were refused, the checks above would
    // hardly run.
    EXPECT_GT(accepted, 500); // the pieces do combine into real equations
}
