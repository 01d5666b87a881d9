// The option table: rows that fit together, each with a place of its own, and the Visuals page's
// Update applying every row.

#include "model/DisplayOptionTable.h"

#include "expr/Random.h"
#include "model/EquationEntry.h"
#include "model/PageCommands.h"
#include "model/Sampling.h"
#include "model/Startup.h"
#include "support/OptionValues.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

const char* groupOf(DrawingMode mode) {
    switch (mode) {
    case DrawingMode::Render:
        return "Render/";
    case DrawingMode::Wireframe:
        return "Wireframe/";
    case DrawingMode::None:
        break;
    }
    return "Picture/";
}

std::unique_ptr<SceneState> startedScene() {
    auto s = std::make_unique<SceneState>();
    startUp(*s);
    return s;
}

} // namespace

// Mistakes a new row can make: a key outside its mode's group, a name used twice, a default out
// of bounds, a partner or a flag that does not answer.
TEST(DisplayOptionTable, RowsFitTogether) {
    std::set<std::string> keys, controls;
    for (const DisplayOption& row : displayOptionTable()) {
        SCOPED_TRACE(row.Key);
        EXPECT_EQ(row.Key.rfind(groupOf(row.Mode), 0), 0u);
        EXPECT_TRUE(keys.insert(row.Key).second);
        EXPECT_TRUE(controls.insert(row.Control).second);
        EXPECT_EQ(&optionOfControl(row.Control), &row);
        const NumberBounds& b = row.Bounds;
        EXPECT_TRUE(b.Low <= b.ArrowLow && b.ArrowLow <= row.Default && row.Default <= b.High);
        EXPECT_GT(b.Step, 0);
        if (row.Kind == OptionKind::Box) {
            EXPECT_TRUE(b.Low == 0 && b.High == 1);
        }
        if (row.Kind == OptionKind::Choice) {
            EXPECT_TRUE(b.Low == 0 && b.High + 1 == int32_t(row.Choices.size()));
            for (int32_t k = 0; k <= b.High; ++k)
                EXPECT_EQ(choiceNamed(row, row.Choices[size_t(k)]), k) << "names twice";
            EXPECT_EQ(choiceNamed(row, ""), std::nullopt);
        } else {
            EXPECT_TRUE(row.Choices.empty());
        }
        // The page applies its options through Update; the menu's apply at once.
        EXPECT_FALSE(row.InMenu && row.Effect == OptionEffect::AtOnce);
        if (const DisplayOption* partner = partnerOf(row)) {
            EXPECT_EQ(partnerOf(*partner), &row);
            EXPECT_EQ(partner->Mode, row.Mode);
            EXPECT_TRUE(row.Kind == OptionKind::Box && partner->Kind == OptionKind::Box);
        } else {
            EXPECT_EQ(row.Partner, "") << "names no row";
        }
        if (!row.Flag.empty()) {
            bool listed = false;
            for (const DisplayFlag& flag : displayFlags())
                listed = listed || flag.Name == row.Flag;
            EXPECT_TRUE(listed) << row.Flag;
        }
    }
    EXPECT_THROW((void)optionOfControl("cbrrSmthBnds"), std::logic_error);
}

// A flag sets one option, or one in each mode, alike in kind and bounds; a switch changes its
// option from the start-up value, or it would do nothing.
TEST(DisplayOptionTable, FlagsSetOneOptionPerMode) {
    for (const DisplayFlag& flag : displayFlags()) {
        SCOPED_TRACE(flag.Name);
        const std::vector<const DisplayOption*> rows = optionsOfFlag(flag.Name);
        ASSERT_TRUE(rows.size() == 1 || rows.size() == 2);
        if (rows.size() == 2) {
            EXPECT_EQ(rows[0]->Mode, DrawingMode::Render);
            EXPECT_EQ(rows[1]->Mode, DrawingMode::Wireframe);
            EXPECT_EQ(rows[0]->Kind, rows[1]->Kind);
            EXPECT_EQ(rows[0]->Bounds.Low, rows[1]->Bounds.Low);
            EXPECT_EQ(rows[0]->Bounds.High, rows[1]->Bounds.High);
        }
        for (const DisplayOption* row : rows) {
            EXPECT_EQ(&optionOfFlag(flag.Name, row->Mode), row);
            if (row->Kind == OptionKind::Box) {
                EXPECT_NE(int32_t(flag.SetsOn), row->Default) << row->Key;
            }
        }
    }
}

// Each row reads and writes a member of its own: setting one leaves every other at its start-up
// value, which is what a fresh DisplayOptions holds.
TEST(DisplayOptionTable, EachRowHasAMemberOfItsOwn) {
    // These stop compiling when DisplayOptions or ModeOptions gains a member: give it its row,
    // then count it here. As many rows as members, none sharing one, is a row for each member.
    [[maybe_unused]] const auto [rr, wf, wfShwRngBox, BasAllVis, ShwPrg, Colors, Edges, AxisNumbers,
                                 Title] = DisplayOptions();
    [[maybe_unused]] const auto [ColDifVal, ShwNegVal, ShwPosVal, ShwDefSet, BaseSize, GrdDns] =
        ModeOptions();
    EXPECT_EQ(displayOptionTable().size(), 2u * 6 + 3 + 4);

    for (const DisplayOption& row : displayOptionTable()) {
        SCOPED_TRACE(row.Key);
        DisplayOptions options;
        row.Set(options, OtherValue(row));
        for (const DisplayOption& other : displayOptionTable())
            EXPECT_EQ(other.Get(options), &other == &row ? OtherValue(row) : other.Default)
                << other.Key;
    }
}

// Update takes each option of the page; a change asks for a repaint only when it shows in the
// mode being drawn, and a new density resamples its grid at once.
TEST(ApplyVisuals, TakesEveryOption) {
    for (const DisplayOption& row : displayOptionTable())
        for (DrawingMode drawn : {DrawingMode::Render, DrawingMode::Wireframe}) {
            SCOPED_TRACE(row.Key +
                         (drawn == DrawingMode::Render ? " drawing render" : " drawing wireframe"));
            auto s = startedScene();
            s->DrawMode = drawn;
            s->NeedRedraw = false;
            DisplayOptions page = s->Options;
            row.Set(page, OtherValue(row));
            ApplyVisuals(*s, page);
            for (const DisplayOption& other : displayOptionTable())
                EXPECT_EQ(other.Get(s->Options), other.Get(page)) << other.Key;
            const bool shows = row.Mode == drawn || row.Mode == DrawingMode::None;
            EXPECT_EQ(s->NeedRedraw, shows && row.Effect != OptionEffect::AtOnce);
            if (row.Effect == OptionEffect::Resample) {
                // The grid's last column lies on the edge of the definition set, x = 1.
                const int g = row.Mode == DrawingMode::Render ? RenderGrid : WireGrid;
                EXPECT_EQ(s->Samples[g][OtherValue(row)][0].P.x, 1);
            }
        }
}

// With "#" every sample draws a random number, so the grids are sampled in a fixed order: the
// render grid first.
TEST(ApplyVisuals, SamplesTheRenderGridFirst) {
    auto applied = startedScene();
    auto played = startedScene();
    ASSERT_TRUE(drawEquation(*applied, "#"));
    ASSERT_TRUE(drawEquation(*played, "#"));
    DisplayOptions page = applied->Options;
    page.rr.GrdDns = 40;
    page.wf.GrdDns = 50;
    seedRandomValue(7);
    ApplyVisuals(*applied, page);
    played->Options.rr.GrdDns = 40;
    played->Options.wf.GrdDns = 50;
    seedRandomValue(7);
    SampleRenderGrid(*played);
    SampleWireGrid(*played);
    for (int g : {RenderGrid, WireGrid})
        for (int i = 0; i <= gridDensity(*played, g); ++i)
            for (int j = 0; j <= gridDensity(*played, g); ++j)
                ASSERT_EQ(applied->Samples[g][i][j].P.z, played->Samples[g][i][j].P.z)
                    << g << " " << i << " " << j;
}
