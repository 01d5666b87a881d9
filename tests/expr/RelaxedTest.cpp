#include "expr/Relaxed.h"

#include "ExtendedCompare.h"
#include "TextGenerator.h"
#include "expr/FaultPlace.h"
#include "expr/TEq.h"
#include "expr/relaxed/RelaxedRewrite.h"
#include "support/RefusedTexts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class RelaxedTest : public testing::TestWithParam<RefusedText> {};

struct Outcome {
    Extended value;
    int32_t warn;
    int32_t err;
};

// The text's value and codes at a few points, through the equation object.
std::vector<Outcome> outcomes(TEq& eq, const std::string& text) {
    static const Extended points[][2] = {{0.5L, -1.25L}, {2, 3}, {-7, 0}};
    std::vector<Outcome> out;
    eq.SetText(text);
    for (const auto& p : points) {
        eq.SetArg(0, p[0]);
        eq.SetArg(1, p[1]);
        const Extended v = eq.Evaluate();
        out.push_back({v, eq.WarnCode, eq.ErrCode});
    }
    return out;
}

} // namespace

TEST_P(RelaxedTest, SuggestsTheAcceptedRewrite) {
    const RefusedText& row = GetParam();
    const std::optional<std::string> suggestion = suggestRewrite(row.typed);
    EXPECT_EQ(suggestion.value_or(""), row.suggestion);
    if (suggestion) {
        EXPECT_EQ(locateFault(*suggestion).code, 0) << *suggestion;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RelaxedTest, testing::ValuesIn(refusedTexts()),
                         [](const testing::TestParamInfo<RefusedText>& info) {
                             return info.param.name;
                         });

// A text the engine accepts gets no suggestion, and the rewrites themselves, applied to it all
// the same, keep its value and codes bit for bit.
TEST(RelaxedTest, AcceptedTextsKeepTheirMeaning) {
    // Texts that look like candidates for a rewrite but are accepted as they are.
    std::vector<std::string> accepted = {"exp(1)",  "log(2,x)", "-x^2",  "x*(-y)",
                                         "2.5+a_2", "PI*X",     "1 e 5", "sin (x)/ 2.",
                                         "2.^x",    "log(x,10)"};
    TextGenerator texts(7);
    while (accepted.size() < 2500) {
        const std::string typed = accepted.size() % 2 == 0 ? texts.Typed() : texts.Raw();
        if (locateFault(typed).code == 0 && typed.find('#') == std::string::npos)
            accepted.push_back(typed);
    }
    TEq eq = surfaceEquation();
    for (const std::string& typed : accepted) {
        ASSERT_EQ(locateFault(typed).code, 0) << typed;
        EXPECT_FALSE(suggestRewrite(typed)) << typed;
        const std::string rewritten = rewriteRelaxed(typed);
        const std::vector<Outcome> before = outcomes(eq, typed);
        const std::vector<Outcome> after = outcomes(eq, rewritten);
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(UlpDistance(before[i].value, after[i].value, 0), 0)
                << typed << " -> " << rewritten;
            EXPECT_EQ(before[i].warn, after[i].warn) << typed << " -> " << rewritten;
            EXPECT_EQ(before[i].err, after[i].err) << typed << " -> " << rewritten;
        }
    }
}

// Texts made to make the rewrite slow or huge get no suggestion rather than a long wait: too long
// a text, one long word, and definitions that each double the text.
TEST(RelaxedTest, HostileTextsEndQuickly) {
    std::string sum = "2x";
    while (sum.size() + 2 <= MaxRelaxedLength)
        sum += "+x";
    EXPECT_TRUE(suggestRewrite(sum));
    EXPECT_FALSE(suggestRewrite(sum + "+x"));
    EXPECT_FALSE(suggestRewrite(std::string(MaxRelaxedLength, 'q')));

    std::string doubling = "qa=x+x;";
    std::string last = "qa";
    for (char c = 'b'; c <= 'z'; ++c) {
        const std::string name = std::string("q") + c;
        doubling += name + "=" + last + "+" + last + ";";
        last = name;
    }
    EXPECT_FALSE(suggestRewrite(doubling + last));
    EXPECT_EQ(suggestRewrite("qa=x+x; qb=qa+qa; qb"), "((x+x)+(x+x))");
}
