/*
 * Checks the integrate command and the scene options that it takes. The command tests pass
 * arguments through RunCliWith and compare the exit status and both output streams. The option
 * tests work in two steps: parseSceneOptions turns arguments into an options value, leftover
 * arguments and an error text, and applySceneOptions writes that value onto a SceneState that
 * startUp has already filled. sceneWith joins these steps, so the later tests only read the
 * resulting scene. Render and wireframe modes keep separate display options and sample grids, and
 * many cases check that a flag reaches one and leaves the other alone.
 */
#include "CliRun.h"
#include "cli/SceneOptions.h"
#include "iMenus/MenuItems.h"
#include "model/DisplayOptionTable.h"
#include "model/Startup.h"
#include "render/RefreshTick.h"
#include "support/OptionValues.h"
#include "support/RecordingCanvas.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// --- integrate ---------------------------------------------------------------------------------

TEST(Integrate, PrintsTheCaptionOfTheIntegrationButton) {
    struct Row {
        const char* name;
        std::vector<std::string> args;
        std::string out;
    };
    // The result is the sum of the samples times the squared x spacing. Density 30 gives 31 points
    // a side, so the constant 1 yields 31 * 31 * (2/30)^2 = 4.271, and density 10 yields 11 * 11 *
    // 0.2^2 = 4.84. Doubling the x radius doubles the spacing, hence 17.08, while a y radius of 3
    // changes nothing. In scale mode --density goes to the wireframe grid, so the sum over the
    // render grid stays at 4.271. ln(x-2) has no value for x from -1 to 1, so no sample adds to
    // the sum.
    const Row rows[] = {
        {"constant", {"integrate", "1"}, "4.271\n"},
        {"undefined everywhere", {"integrate", "ln(x-2)"}, "0\n"},
        {"weight from the x spacing only", {"integrate", "1", "--radius", "1,3,1"}, "4.271\n"},
        {"wider in x", {"integrate", "--radius", "2,1,1", "1"}, "17.08\n"},
        {"coarser grid", {"integrate", "1", "--density", "10"}, "4.84\n"},
        {"density of the wireframe grid",
         {"integrate", "1", "--mode", "scale", "--density", "10"},
         "4.271\n"},
        {"radius in scale mode",
         {"integrate", "1", "--mode", "scale", "--radius", "2,1,1"},
         "17.08\n"},
    };
    for (const Row& r : rows) {
        const CliRun run = RunCliWith(r.args);
        EXPECT_EQ(run.status, ExitOk) << r.name << ": " << run.err;
        EXPECT_EQ(run.out, r.out) << r.name;
    }
}

TEST(Integrate, OddSurfaceGivesZeroUpToRounding) {
    const CliRun run = RunCliWith({"integrate", "x*y"});
    // Has to stop the test on failure, because std::stod throws when the output holds no number.
    ASSERT_EQ(run.status, ExitOk) << run.err;
    // Samples at x and -x cancel only up to rounding, so the printed text may be a tiny number
    // instead of 0 and is compared by size.
    EXPECT_LT(std::fabs(std::stod(run.out)), 1e-15) << run.out;
}

TEST(Integrate, ReadsTheTextFromStandardInput) {
    // A lone - stands for the equation text, which then comes from the second argument of
    // RunCliWith; the newline at its end does not get the text refused.
    const CliRun run = RunCliWith({"integrate", "-", "--density", "10"}, "1\n");
    EXPECT_EQ(run.status, ExitOk) << run.err;
    EXPECT_EQ(run.out, "4.84\n");
}

TEST(Integrate, RefusedEquationPrintsOnlyTheReason) {
    const CliRun run = RunCliWith({"integrate", "x+"});
    EXPECT_EQ(run.status, ExitRefused);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("code=-2"), std::string::npos) << run.err;
}

TEST(Integrate, BadArgumentsAreUsageErrorsNamingThem) {
    struct Row {
        const char* name;
        std::vector<std::string> args;
        std::string named;
    };
    // The third column is a piece of the message that lets the user find the mistake: the
    // offending argument, its option, or the list of accepted names. Colourings are accepted by
    // name only, so the number 1 is refused like an unknown word.
    const Row rows[] = {
        {"no text", {"integrate"}, "TEXT"},
        {"two texts", {"integrate", "1", "x"}, "'x'"},
        {"unknown option", {"integrate", "1", "--colour-sign"}, "--colour-sign"},
        {"bad option value", {"integrate", "1", "--density", "5"}, "--density"},
        {"zero radius", {"integrate", "1", "--radius", "1,0,1"}, "--radius"},
        {"unknown colouring", {"integrate", "1", "--colors", "viridis"}, "parts, height"},
        {"colouring by number", {"integrate", "1", "--colors", "1"}, "--colors"},
        {"edges without a value", {"integrate", "1", "--edges"}, "--edges needs a value"},
    };
    for (const Row& r : rows) {
        const CliRun run = RunCliWith(r.args);
        EXPECT_EQ(run.status, ExitUsage) << r.name;
        EXPECT_EQ(run.out, "") << r.name;
        EXPECT_NE(run.err.find(r.named), std::string::npos) << r.name << ": " << run.err;
        // The first newline being the last character means exactly one line. An empty message
        // would pass here too, as npos equals the wrapped size() - 1, but the check above fails
        // for it.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << r.name << ": one line";
    }
}

// --- scene options -----------------------------------------------------------------------------

TEST(ParseSceneOptions, ReadsValuesAndLeavesOtherArguments) {
    // Covers the less obvious accepted forms: values that start with a minus sign, a negative
    // radius, a zero image height and a turn beyond a full circle. Arguments that are no scene
    // option, here the text and -o with its file, come back in their original order.
    const SceneOptionsParse p =
        parseSceneOptions({"x*y", "--tilt", "-30", "--radius", "2,0.5,-1e-3", "--color-sign", "-o",
                           "f.png", "--size", "100x0", "--turn", "400", "--tilt", "5"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.rest, (std::vector<std::string>{"x*y", "-o", "f.png"}));
    EXPECT_EQ(p.options.tilt, 5) << "the last one wins";
    EXPECT_EQ(p.options.turn, 400);
    ASSERT_TRUE(p.options.radius.has_value());
    // The L suffixes matter: -1e-3 has no exact binary form, so a double literal would differ from
    // the value read as long double.
    EXPECT_TRUE(VecEqual(*p.options.radius, Vector(2, 0.5L, -1e-3L)));
    EXPECT_EQ(p.options.width, 100);
    EXPECT_EQ(p.options.height, 0);
    EXPECT_EQ(p.options.display, (std::map<std::string, int32_t>{{"--color-sign", 1}}));
    // An option that was not given stays empty, so it can be told apart from one given with its
    // default value.
    EXPECT_FALSE(p.options.mode.has_value());
}

TEST(ParseSceneOptions, RefusesBadValues) {
    struct Row {
        const char* name;
        std::vector<std::string> args;
    };
    // Several rows sit just outside a limit: 9 and 100 for a density of 10 to 99, and 2147483648,
    // one above the largest 32-bit integer. 1e5000 overflows even an 80-bit long double. The
    // center 0,5,0,0 splits into four parts, so a decimal comma is not accepted. The last two rows
    // are valid flag by flag and are refused only as a pair.
    const Row rows[] = {
        {"density below 10", {"--density", "9"}},
        {"density above 99", {"--density", "100"}},
        {"density with a sign", {"--density", "+20"}},
        {"base size above 9", {"--base-size", "10"}},
        {"negative base size", {"--base-size", "-1"}},
        {"radius with a zero", {"--radius", "1,0,1"}},
        {"radius with minus zero", {"--radius", "1,1,-0.0"}},
        {"two radii", {"--radius", "1,1"}},
        {"four radii", {"--radius", "1,1,1,1"}},
        {"radius beyond the range", {"--radius", "1,1e5000,1"}},
        {"center with a comma mark", {"--center", "0,5,0,0"}},
        {"center not a number", {"--center", "a,b,c"}},
        {"size without height", {"--size", "568"}},
        {"negative size", {"--size", "-1x5"}},
        {"size too large", {"--size", "9000x10"}},
        {"unknown mode", {"--mode", "about"}},
        {"unknown view", {"--view", "zx"}},
        {"fractional tilt", {"--tilt", "1.5"}},
        {"turn beyond 32 bits", {"--turn", "2147483648"}},
        {"missing value", {"--tilt"}},
        {"view and angles", {"--view", "xy", "--tilt", "3"}},
        {"both signs hidden", {"--hide-positive", "--hide-negative"}},
    };
    for (const Row& r : rows) {
        const SceneOptionsParse p = parseSceneOptions(r.args);
        EXPECT_NE(p.error, "") << r.name;
        // The message must name the first argument, so each row has to start with the option at
        // fault.
        EXPECT_NE(p.error.find(r.args[0]), std::string::npos) << r.name << ": " << p.error;
    }
}

// Builds a scene as the program does: startUp first, then the options, which overwrite parts of
// the start-up state; the other order would lose them. A parse error is reported with EXPECT
// because ASSERT cannot be used in a function that returns a value.
std::unique_ptr<SceneState> sceneWith(const std::vector<std::string>& args) {
    const SceneOptionsParse p = parseSceneOptions(args);
    EXPECT_EQ(p.error, "");
    auto s = std::make_unique<SceneState>();
    startUp(*s);
    applySceneOptions(*s, p.options);
    return s;
}

TEST(ApplySceneOptions, NoOptionsLeaveTheStartUpState) {
    auto s = sceneWith({});
    EXPECT_EQ(s->SideMenu.Selected, itemIndex(SideItem::Scale));
    EXPECT_EQ(s->DrawMode, DrawingMode::Render);
    // The axis selection is off while rendering, and the saved one has all three axes set.
    EXPECT_TRUE(s->SavedSelX && s->SavedSelY && s->SavedSelZ);
    EXPECT_FALSE(s->AxisSelX || s->AxisSelY || s->AxisSelZ);
}

TEST(ApplySceneOptions, ModeIsAChoiceInTheLeftStrip) {
    struct Row {
        const char* mode;
        int32_t item;
        DrawingMode drawMode;
        bool perspective;
        bool axesSelected;
    };
    const Row rows[] = {
        {"render", itemIndex(SideItem::Render), DrawingMode::Render, true, false},
        {"scale", itemIndex(SideItem::Scale), DrawingMode::Wireframe, true, true},
        {"center", itemIndex(SideItem::Center), DrawingMode::Wireframe, false, false},
    };
    for (const Row& r : rows) {
        auto s = sceneWith({"--mode", r.mode});
        EXPECT_EQ(s->SideMenu.Selected, r.item) << r.mode;
        EXPECT_EQ(s->DrawMode, r.drawMode) << r.mode;
        EXPECT_EQ(s->Perspective, r.perspective) << r.mode;
        EXPECT_EQ(s->ViewParts.Bits(), 7) << r.mode;
        // This line and the next together demand all three axes or none: a partial selection fails
        // the first when true is expected and the second when false is.
        EXPECT_EQ(s->AxisSelX && s->AxisSelY && s->AxisSelZ, r.axesSelected) << r.mode;
        EXPECT_EQ(s->AxisSelX || s->AxisSelY || s->AxisSelZ, r.axesSelected) << r.mode;
    }
}

TEST(ApplySceneOptions, ViewSetsTheAnglesAndTheMatrix) {
    struct Row {
        const char* name;
        std::vector<std::string> args;
        int32_t tilt, turn, selected;
        int row, column; // an element of the view matrix that is 1 in this view
    };
    // A preset is recognised by its exact angles, however they were given: turn 90 alone selects
    // YZ. Turn 360 gives the same matrix element as the XY preset with turn 0, yet selects nothing
    // (-1), because angles are not reduced to one circle.
    const Row rows[] = {
        {"XY preset", {"--view", "xy"}, -90, 0, itemIndex(PresetView::XY), 2, 1},
        {"YZ preset", {"--view", "yz"}, 0, 90, itemIndex(PresetView::YZ), 0, 1},
        {"YZ by angles", {"--turn", "90"}, 0, 90, itemIndex(PresetView::YZ), 0, 1},
        {"full circle is no preset", {"--tilt", "-90", "--turn", "360"}, -90, 360, -1, 2, 1},
    };
    for (const Row& r : rows) {
        auto s = sceneWith(r.args);
        EXPECT_EQ(s->Tilt, r.tilt) << r.name;
        EXPECT_EQ(s->Turn, r.turn) << r.name;
        EXPECT_EQ(s->ViewsMenu.Selected, r.selected) << r.name;
        // The matrix follows at the next refresh, as in the window.
        EXPECT_TRUE(s->NeedRotate) << r.name;
        RecordingCanvas canvas;
        refreshTick(*s, canvas);
        EXPECT_NEAR(static_cast<double>(s->ViewMatrix.m[r.row][r.column]), 1, 1e-15) << r.name;
    }
}

TEST(ApplySceneOptions, DefinitionSetAsTheViewsPageSetsIt) {
    auto s = sceneWith({"--center", "1,2,3", "--radius", "2,1,0.5"});
    EXPECT_TRUE(VecEqual(s->Center, Vector(1, 2, 3)));
    EXPECT_TRUE(VecEqual(s->RestRadius, Vector(2, 1, 0.5L)));
    // Scale runs inversely to the radius: 142 for radius 1 becomes 142 / 2 = 71 and 142 / 0.5 =
    // 284.
    EXPECT_TRUE(VecEqual(s->Scale, Vector(71, 142, 284)));
    // Index 30 is the far edge at density 30, so x is center plus radius, 1 + 2 = 3. The wireframe
    // grid is only marked stale.
    EXPECT_EQ(s->Samples[0][30][30].P.x, 3) << "the render grid is resampled";
    EXPECT_TRUE(s->WireGridStale);
}

TEST(ApplySceneOptions, SizeAsAResize) {
    auto s = sceneWith({"--size", "100x40"});
    EXPECT_EQ(s->GraphWidth, 100);
    EXPECT_EQ(s->GraphHeight, 40);
    // 25 is a quarter of the width 100; a quarter of the height 40 would be 10.
    EXPECT_TRUE(VecEqual(s->Scale, Vector(25, 25, 25)));
}

TEST(ApplySceneOptions, VisualsGoToTheDrawnMode) {
    const std::vector<std::string> visuals = {"--density",     "40",
                                              "--base-size",   "2",
                                              "--color-sign",  "--hide-positive",
                                              "--hide-defset", "--no-range-box",
                                              "--axes-in-list"};
    auto render = sceneWith(visuals);
    EXPECT_EQ(render->Options.rr.GrdDns, 40);
    EXPECT_EQ(render->Options.wf.GrdDns, 20);
    // The first index runs along x, and index 40 is the edge x = 1 only once the grid has 41
    // points a side.
    EXPECT_EQ(render->Samples[0][40][0].P.x, 1) << "the render grid is resampled";
    EXPECT_EQ(render->Options.rr.BaseSize, 2);
    EXPECT_EQ(render->Options.wf.BaseSize, 5);
    EXPECT_TRUE(render->Options.rr.ColDifVal && !render->Options.wf.ColDifVal);
    EXPECT_TRUE(!render->Options.rr.ShwPosVal && render->Options.wf.ShwPosVal);
    EXPECT_TRUE(render->Options.rr.ShwNegVal && render->Options.wf.ShwNegVal);
    EXPECT_TRUE(!render->Options.rr.ShwDefSet && render->Options.wf.ShwDefSet);
    // The range box has an option for the wireframe mode only, so the flag sets it even while the
    // render mode is drawn.
    EXPECT_FALSE(render->Options.wfShwRngBox);
    EXPECT_FALSE(render->Options.BasAllVis);

    std::vector<std::string> wireArgs = visuals;
    // The same visuals with another mode must land in the other set of options. The mode comes
    // last here, so the flags before it cannot depend on its position.
    wireArgs.insert(wireArgs.end(), {"--mode", "center"});
    auto wire = sceneWith(wireArgs);
    EXPECT_EQ(wire->Options.rr.GrdDns, 30);
    EXPECT_EQ(wire->Options.wf.GrdDns, 40);
    EXPECT_EQ(wire->Samples[1][40][0].P.x, 1) << "the wireframe grid is resampled";
    EXPECT_EQ(wire->Options.rr.BaseSize, 5);
    EXPECT_EQ(wire->Options.wf.BaseSize, 2);
    EXPECT_TRUE(!wire->Options.rr.ColDifVal && wire->Options.wf.ColDifVal);
    EXPECT_TRUE(wire->Options.rr.ShwPosVal && !wire->Options.wf.ShwPosVal);
    EXPECT_TRUE(wire->Options.rr.ShwDefSet && !wire->Options.wf.ShwDefSet);
}

// Every flag of the option table, on its own: it sets the option of the mode drawn, or the one
// option when only one mode has it, and no other option.
TEST(ApplySceneOptions, EveryDisplayFlagSetsItsOption) {
    for (const DisplayFlag& flag : displayFlags())
        for (DrawingMode drawn : {DrawingMode::Render, DrawingMode::Wireframe}) {
            const std::vector<const DisplayOption*> rows = optionsOfFlag(flag.Name);
            // A flag with a row for the drawn mode sets that row; otherwise the first row is the
            // target, whichever mode it belongs to.
            const DisplayOption* target = rows.front();
            for (const DisplayOption* row : rows)
                if (row->Mode == drawn)
                    target = row;
            std::vector<std::string> args = {flag.Name, "--mode",
                                             drawn == DrawingMode::Render ? "render" : "center"};
            int32_t value = flag.SetsOn;
            // A box takes no value on the command line. The other kinds get theirs between the
            // flag and --mode, a choice by its name and a number in digits.
            if (target->Kind != OptionKind::Box) {
                value = OtherValue(*target);
                args.insert(args.begin() + 1, target->Kind == OptionKind::Choice
                                                  ? target->Choices[size_t(value)]
                                                  : std::to_string(value));
            }
            SCOPED_TRACE(args[0] + " " + args[1] + " " + args[args.size() - 1]);
            auto s = sceneWith(args);
            // Walks the whole table, so a flag that also changed a neighbouring option fails here.
            // The target is recognised by address, which needs optionsOfFlag to point into this
            // same table.
            for (const DisplayOption& row : displayOptionTable())
                EXPECT_EQ(row.Get(s->Options), &row == target ? value : row.Default) << row.Key;
        }
}

} // namespace
