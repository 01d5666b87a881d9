/*
 * Checks the explanations given for refused texts. A shared table of refused texts fixes the
 * column and the words that faultWords gives for each, and a further test fixes how refusalMessage
 * joins the place and the words into one sentence. Generated texts then check that words appear
 * exactly when locateFault reports a fault.
 */
#include "expr/FaultWords.h"

#include "TextGenerator.h"
#include "expr/FaultPlace.h"
#include "expr/NameTables.h"
#include "support/RefusedTexts.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class FaultWordsTest : public testing::TestWithParam<RefusedText> {};

} // namespace

TEST_P(FaultWordsTest, SaysWhatIsWrongAndHowToWriteIt) {
    const RefusedText& row = GetParam();
    // Each row must really be refused; a text that the language comes to accept has to leave the
    // shared table.
    EXPECT_NE(locateFault(row.typed).code, 0);
    EXPECT_EQ(locateFault(row.typed).column, row.column);
    EXPECT_EQ(faultWords(row.typed), row.words);
}

INSTANTIATE_TEST_SUITE_P(Table, FaultWordsTest, testing::ValuesIn(refusedTexts()),
                         [](const testing::TestParamInfo<RefusedText>& info) {
                             return info.param.name;
                         });

TEST(FaultWordsTest, RefusalMessageGivesPlaceAndWords) {
    EXPECT_EQ(refusalMessage("np.sin(x)"), "syntax error at column 1: unknown name 'np'");
    EXPECT_EQ(refusalMessage("x+()"),
              "empty parentheses at column 3: nothing stands between '(' and ')'");
    EXPECT_EQ(refusalMessage("1e5000"),
              "number out of range at column 1: the largest number is about 1.19e4932");
    // With no column to name, the message has no "at column" part, and here no added words either.
    EXPECT_EQ(refusalMessage(""), "the text is empty");
    EXPECT_EQ(refusalMessage(nestedGroups(21)), "more than 20 sub-expressions (the limit is 20)");
    EXPECT_EQ(refusalMessage("sin(x)*cos(y)"), "");
}

// Any text gets words exactly when it is refused, never the words of a fault the classification
// did not foresee, and looking leaves the engine's table alone.
TEST(FaultWordsTest, WordsForEveryRefusal) {
    TextGenerator texts(20);
    for (int i = 0; i < 3000; ++i) {
        const std::string typed = i % 2 == 0 ? texts.Typed() : texts.Raw();
        // Taken before both calls, so the comparison at the end of the loop covers locateFault and
        // faultWords together.
        const uint64_t revision = VarTable().Revision();
        const bool refused = locateFault(typed).code != 0;
        const std::string words = faultWords(typed);
        EXPECT_EQ(words.empty(), !refused) << typed;
        EXPECT_NE(words, "the text cannot be read as an equation") << typed;
        EXPECT_EQ(VarTable().Revision(), revision);
    }
}
