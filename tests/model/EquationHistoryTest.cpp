#include "model/EquationHistory.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

EquationHistory drawn(const Texts& oldestFirst) {
    EquationHistory h;
    for (const std::string& t : oldestFirst)
        h.Add(t);
    return h;
}

} // namespace

TEST(EquationHistory, KeepsTheDrawnNewestFirstWithoutImmediateRepeats) {
    const EquationHistory h = drawn({"x", "y", "y", "x*y", "y"});
    EXPECT_EQ(h.Entries(), (Texts{"y", "x*y", "y", "x"}));
}

TEST(EquationHistory, DropsTheOldestBeyondFifty) {
    EquationHistory h;
    for (int i = 0; i < 60; ++i)
        h.Add("x+" + std::to_string(i));
    ASSERT_EQ(h.Entries().size(), EquationHistory::Capacity);
    EXPECT_EQ(h.Entries().front(), "x+59");
    EXPECT_EQ(h.Entries().back(), "x+10");
}

TEST(EquationHistory, RestoreAppliesTheSameRules) {
    Texts kept = {"a", "a", "b"};
    for (int i = 0; i < 60; ++i)
        kept.push_back("x+" + std::to_string(i));
    EquationHistory h;
    h.Restore(kept);
    ASSERT_EQ(h.Entries().size(), EquationHistory::Capacity);
    EXPECT_EQ(h.Entries()[0], "a");
    EXPECT_EQ(h.Entries()[1], "b");
    EXPECT_EQ(h.Entries().back(), "x+47");
}

// Up walks from the newest to the oldest and stops there; Down walks back and, past the newest,
// gives the text that was being typed.
TEST(EquationHistory, WalksLikeAShell) {
    EquationHistory h = drawn({"x", "y", "x*y"});
    EXPECT_EQ(h.Older("sin("), "x*y");
    EXPECT_EQ(h.Older("x*y"), "y");
    EXPECT_EQ(h.Older("y"), "x");
    EXPECT_EQ(h.Older("x"), std::nullopt);
    EXPECT_EQ(h.Newer("x"), "y");
    EXPECT_EQ(h.Newer("y"), "x*y");
    EXPECT_EQ(h.Newer("x*y"), "sin(");
    EXPECT_EQ(h.Newer("sin("), std::nullopt);
    // A new walk starts from the newest again.
    EXPECT_EQ(h.Older("sin("), "x*y");
}

// After Draw the field still shows the drawn equation, the newest entry: Up goes past it.
TEST(EquationHistory, TheFirstStepPassesTheEquationShown) {
    EquationHistory h = drawn({"x", "y"});
    EXPECT_EQ(h.Older("y"), "x");
    EXPECT_EQ(h.Newer("x"), "y");
    EXPECT_EQ(h.Newer("y"), "y");
    EquationHistory one = drawn({"x"});
    EXPECT_EQ(one.Older("x"), "x");
}

TEST(EquationHistory, AnEditedEntryIsTheTextToComeBackTo) {
    EquationHistory h = drawn({"x", "y"});
    EXPECT_EQ(h.Older(""), "y");
    EXPECT_EQ(h.Older("y"), "x");
    // The user changed the recalled entry: Down does not take the edit away, Up starts over
    // from the newest and Down past it brings the edit back.
    EXPECT_EQ(h.Newer("x+1"), std::nullopt);
    EXPECT_EQ(h.Older("x+1"), "y");
    EXPECT_EQ(h.Newer("y"), "x+1");
}

TEST(EquationHistory, DrawingEndsTheWalk) {
    EquationHistory h = drawn({"x", "y"});
    EXPECT_EQ(h.Older("typed"), "y");
    EXPECT_EQ(h.Older("y"), "x");
    h.Add("x");
    EXPECT_EQ(h.Newer("x"), std::nullopt);
    EXPECT_EQ(h.Older("x"), "y");
}

TEST(EquationHistory, AnEmptyHistoryGivesNothing) {
    EquationHistory h;
    EXPECT_EQ(h.Older("typed"), std::nullopt);
    EXPECT_EQ(h.Newer("typed"), std::nullopt);
}
