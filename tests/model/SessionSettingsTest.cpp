/*
 * Checks that a session survives the way to the settings file and back, and that damaged or
 * missing entries are handled value by value. writeSession turns a RememberedSession into a map of
 * texts, and readSession turns the map back and lists refused keys in Reset, from which resetNote
 * makes the message for the user. captureScene and restoreScene join the session to a live scene,
 * which must have gone through startUp first. Most damage tests take the good map of
 * unusualSession and spoil one entry, so whatever else changes is an error.
 */
#include "model/SessionSettings.h"

#include "SceneFixtures.h"
#include "model/EquationEntry.h"
#include "model/MenuCommands.h"
#include "model/PageCommands.h"
#include "model/Startup.h"
#include "support/OptionValues.h"

#include <gtest/gtest.h>

namespace {

// A session unlike the defaults in every value, with numbers that only a full-precision text
// brings back exactly.
RememberedSession unusualSession() {
    RememberedSession r;
    r.Equation = "sin(x)*log(2, y+3)+sqrt(x)";
    r.History = {"sin(x)*log(2, y+3)", "x*y", "1e-3*x"};
    // Both angles lie outside the presets, and 390 is more than a full turn, so they also show
    // that angles are kept as given and not reduced.
    r.Tilt = -105;
    r.Turn = 390;
    r.Center = Vector(0.1L, -2.5e-7L, 1e300L);
    // One third has no finite binary or decimal form, so it returns unchanged only if enough
    // digits are written. A negative radius is accepted; only zero is refused.
    r.Radius = Vector(1.0L / 3, -4, 6.02e23L);
    r.Options.rr.ColDifVal = true;
    r.Options.rr.ShwNegVal = false;
    r.Options.rr.ShwDefSet = false;
    r.Options.rr.BaseSize = 0;
    // 99 here and 10 for the wireframe are the two ends of the accepted range, as 0 and 9 are for
    // the base sizes.
    r.Options.rr.GrdDns = 99;
    r.Options.wf.ColDifVal = true;
    // Each mode hides just one sign. A mode hiding both would be read back showing both, and the
    // session would no longer compare equal.
    r.Options.wf.ShwPosVal = false;
    r.Options.wf.ShwDefSet = false;
    r.Options.wf.BaseSize = 9;
    r.Options.wf.GrdDns = 10;
    r.Options.wfShwRngBox = false;
    r.Options.BasAllVis = false;
    r.Options.ShwPrg = true;
    // Strict rules leave holes where x < 0, so a restore that missed them samples other grids.
    r.Rules = MathRules::Strict;
    r.Window = WindowPlacement{-20, 40, 900, 700, true};
    r.OptionsFolded = true;
    return r;
}

// The map is taken by value, so the caller's good map stays as it was.
SettingsMap withValue(SettingsMap m, const std::string& key, const std::string& value) {
    m[key] = value;
    return m;
}

} // namespace

TEST(SessionSettings, EveryValueReadsBackExactly) {
    const RememberedSession written = unusualSession();
    const SessionReading read = readSession(writeSession(written));
    EXPECT_TRUE(read.Reset.empty());
    EXPECT_EQ(resetNote(read), "");
    EXPECT_TRUE(read.Session == written);
    EXPECT_TRUE(read.Session.OptionsFolded);
    EXPECT_TRUE(VecEqual(read.Session.Center, written.Center));
    EXPECT_TRUE(VecEqual(read.Session.Radius, written.Radius));
}

// Each option on its own, from the table: written under its key as its kind is written, read
// back, and telling two sessions apart.
TEST(SessionSettings, EveryOptionIsWrittenReadAndCompared) {
    for (const DisplayOption& row : displayOptionTable()) {
        SCOPED_TRACE(row.Key);
        // Starts from the defaults and changes a single option, so the inequality with the default
        // session further down rests on that option alone.
        RememberedSession changed;
        const int32_t value = OtherValue(row);
        row.Set(changed.Options, value);
        const SettingsMap written = writeSession(changed);
        const auto text = written.find(row.Key);
        // The iterator is dereferenced below, so a missing key has to end the test here.
        ASSERT_NE(text, written.end());
        // A choice is written as its name, looked up by its number, a number in decimal, and a
        // switch as true or false.
        if (row.Kind == OptionKind::Choice)
            EXPECT_EQ(text->second, row.Choices.at(size_t(value)));
        else
            EXPECT_EQ(text->second, row.Kind == OptionKind::Number ? std::to_string(value)
                                    : value                        ? "true"
                                                                   : "false");
        const SessionReading read = readSession(written);
        EXPECT_TRUE(read.Reset.empty());
        // Compares the whole table, not just the changed row, so a key that fills the wrong member
        // is caught too.
        for (const DisplayOption& other : displayOptionTable())
            EXPECT_EQ(other.Get(read.Session.Options), other.Get(changed.Options)) << other.Key;
        EXPECT_FALSE(changed == RememberedSession());
        EXPECT_TRUE(read.Session == changed);
    }
}

// The settings file's keys of the options, spelled out: each fills its own member and is written
// back alike, so that a file written by another version of the program keeps its meaning.
TEST(SessionSettings, TheOptionKeysKeepTheirMeaning) {
    // The render and wireframe entries differ in the shown sign, base size, density and progress
    // or range box, so keys mixed up between the modes show.
    const SettingsMap file = {
        {"Render/ColorBySign", "true"},
        {"Render/ShowPositive", "false"},
        {"Render/ShowNegative", "true"},
        {"Render/ShowDefinitionSet", "false"},
        {"Render/BaseSize", "0"},
        {"Render/Density", "99"},
        {"Render/BasesAlwaysVisible", "false"},
        {"Render/ShowProgress", "true"},
        {"Wireframe/ColorBySign", "true"},
        {"Wireframe/ShowPositive", "true"},
        {"Wireframe/ShowNegative", "false"},
        {"Wireframe/ShowDefinitionSet", "false"},
        {"Wireframe/BaseSize", "9"},
        {"Wireframe/Density", "10"},
        {"Wireframe/ShowRangeBox", "false"},
        {"Picture/Colors", "diverging"},
        {"Picture/Edges", "auto"},
        {"Picture/AxisNumbers", "true"},
        {"Picture/Title", "false"},
    };
    const SessionReading read = readSession(file);
    EXPECT_TRUE(read.Reset.empty());
    const DisplayOptions& o = read.Session.Options;
    EXPECT_TRUE(o.rr.ColDifVal && !o.rr.ShwPosVal && o.rr.ShwNegVal && !o.rr.ShwDefSet);
    EXPECT_EQ(o.rr.BaseSize, 0);
    EXPECT_EQ(o.rr.GrdDns, 99);
    EXPECT_TRUE(!o.BasAllVis && o.ShwPrg);
    EXPECT_TRUE(o.wf.ColDifVal && o.wf.ShwPosVal && !o.wf.ShwNegVal && !o.wf.ShwDefSet);
    EXPECT_EQ(o.wf.BaseSize, 9);
    EXPECT_EQ(o.wf.GrdDns, 10);
    EXPECT_FALSE(o.wfShwRngBox);
    EXPECT_EQ(o.Colors, Coloring::Diverging);
    EXPECT_EQ(o.Edges, CellEdges::Auto);
    EXPECT_TRUE(o.AxisNumbers && !o.Title);
    const SettingsMap written = writeSession(read.Session);
    // Looking with count first keeps a missing key from throwing in at, so the failure names the
    // key and the loop goes on.
    for (const auto& [key, value] : file)
        EXPECT_EQ(written.count(key) ? written.at(key) : "(none)", value) << key;
}

TEST(SessionSettings, TheDefaultsReadBackWithoutAPlace) {
    const SessionReading read = readSession(writeSession(RememberedSession()));
    EXPECT_TRUE(read.Reset.empty());
    // A session without a window place writes none, and its absence is not reported as damage.
    EXPECT_FALSE(read.Session.Window.has_value());
    EXPECT_TRUE(read.Session == RememberedSession());
}

// Each row spoils one value of a good file: that value, and only that one, takes its default and
// is named.
TEST(SessionSettings, AnUnusableValueGivesItsDefault) {
    // Numbers must be plain and in range: 2147483648 is one more than a 32-bit integer holds,
    // 1e5000 overflows even extended precision, and a leading space, a leading zero or hexadecimal
    // is refused. A radius may not be zero of either sign. Switches accept true or false only,
    // choices are case-sensitive names, and an equation has to parse, so the missing
    // multiplication sign in 2x is refused.
    const struct {
        const char* key;
        const char* value;
    } rows[] = {
        {"View/Tilt", "12.5"},          {"View/Tilt", "4000000"},
        {"View/Turn", "2147483648"},    {"View/Turn", " 30"},
        {"View/CenterX", "inf"},        {"View/CenterY", "1e5000"},
        {"View/CenterZ", "0x10"},       {"View/RadiusX", "0"},
        {"View/RadiusY", "-0.0"},       {"View/RadiusZ", "nan"},
        {"Render/Density", "9"},        {"Render/Density", "100"},
        {"Wireframe/Density", "05"},    {"Render/BaseSize", "10"},
        {"Wireframe/BaseSize", "-1"},   {"Render/ColorBySign", "yes"},
        {"Wireframe/ShowRangeBox", ""}, {"Render/ShowProgress", "1"},
        {"Equation/Text", "x*"},        {"Equation/Text", "2x"},
        {"Equation/Text", "1e5000*x"},  {"Equation/Strict", "1"},
        {"Picture/Colors", "1"},        {"Picture/Colors", "Height"},
        {"Picture/Edges", "none"},
    };
    const RememberedSession good = unusualSession();
    const RememberedSession defaults;
    const SessionReading fromDefaults = readSession(writeSession(defaults));
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.key) + "=" + row.value);
        const SessionReading read = readSession(withValue(writeSession(good), row.key, row.value));
        // Comparing the whole list shows that the spoilt key is reported once and that no other
        // value is dragged along.
        ASSERT_EQ(read.Reset, std::vector<std::string>{row.key});
        EXPECT_FALSE(read.NothingUsable);
        EXPECT_EQ(resetNote(read), std::string("settings reset: ") + row.key);
        // Only the spoilt value differs from the good session: it has the default's text.
        SettingsMap expected = writeSession(good);
        // Taking the default's text from a written default session keeps this table free of
        // expected values.
        expected[row.key] = writeSession(defaults)[row.key];
        EXPECT_EQ(writeSession(read.Session), expected);
    }
}

TEST(SessionSettings, AModeShowingNeitherSignShowsBoth) {
    SettingsMap m = writeSession(unusualSession());
    // Each false is a valid value by itself; only the pair is refused, because it would leave
    // nothing of the surface to show. Both keys are therefore reset and named.
    m["Wireframe/ShowPositive"] = "false";
    m["Wireframe/ShowNegative"] = "false";
    const SessionReading read = readSession(m);
    EXPECT_TRUE(read.Session.Options.wf.ShwPosVal);
    EXPECT_TRUE(read.Session.Options.wf.ShwNegVal);
    EXPECT_EQ(read.Reset,
              (std::vector<std::string>{"Wireframe/ShowPositive", "Wireframe/ShowNegative"}));
}

TEST(SessionSettings, ADamagedPlaceIsDroppedWhole) {
    for (const char* key : {"Window/X", "Window/Width", "Window/Maximized"}) {
        SCOPED_TRACE(key);
        SettingsMap m = writeSession(unusualSession());
        // Neither a whole number nor a switch value, so one text spoils all three keys. A place is
        // useful only complete, hence the four good values go with the bad one.
        m[key] = "0.5";
        const SessionReading read = readSession(m);
        EXPECT_FALSE(read.Session.Window.has_value());
        EXPECT_EQ(read.Reset, std::vector<std::string>{key});
    }
    // A missing entry counts as damage here because the rest of the place is present.
    SettingsMap noHeight = writeSession(unusualSession());
    noHeight.erase("Window/Height");
    EXPECT_EQ(readSession(noHeight).Reset, std::vector<std::string>{"Window/Height"});
}

TEST(SessionSettings, ARefusedHistoryEntryIsLeftOut) {
    SettingsMap m = writeSession(unusualSession());
    // Entries are numbered from 1, so this replaces "x*y". The list closes up over the gap and
    // keeps the order of the others.
    m["History/2"] = "(x";
    m["History/4"] = "y"; // read on past a refused entry
    const SessionReading read = readSession(m);
    EXPECT_EQ(read.Session.History,
              (std::vector<std::string>{"sin(x)*log(2, y+3)", "1e-3*x", "y"}));
    EXPECT_EQ(read.Reset, std::vector<std::string>{"History/2"});
}

TEST(SessionSettings, AForeignFileIsUnusableAndGivesTheDefaults) {
    // Neither key is one the reader knows, so there is nothing to restore. The note then speaks of
    // the whole file instead of naming keys.
    const SettingsMap foreign = {{"General/\xff\x01garbage", "\x7f\x80"}, {"a", "b"}};
    const SessionReading read = readSession(foreign);
    EXPECT_TRUE(read.NothingUsable);
    EXPECT_TRUE(read.Session == RememberedSession());
    EXPECT_EQ(resetNote(read), "settings file unusable: started with the defaults");
}

// History and the window's place are restored like every other value, so a file that holds
// only them is usable; a place dropped whole restores nothing.
TEST(SessionSettings, UnusableOnlyWhenNothingIsRestored) {
    const SettingsMap place = {{"Window/X", "10"},
                               {"Window/Y", "20"},
                               {"Window/Width", "640"},
                               {"Window/Height", "480"},
                               {"Window/Maximized", "false"}};
    // One restored value is enough to make a file usable: "x*y" counts although the second history
    // entry is refused, and the note then names only that entry. With nothing restored, the
    // general note replaces the list.
    const struct {
        const char* name;
        SettingsMap file;
        std::size_t history;
        bool placed;
        std::string note;
    } rows[] = {
        {"history alone",
         {{"History/1", "x*y"}, {"History/2", "(x"}},
         1,
         false,
         "settings reset: History/2"},
        {"place alone", place, 0, true, ""},
        {"part of a place",
         {{"Window/X", "10"}, {"Window/Y", "20"}},
         0,
         false,
         "settings file unusable: started with the defaults"},
        {"a refused history entry alone",
         {{"History/1", "(x"}},
         0,
         false,
         "settings file unusable: started with the defaults"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const SessionReading read = readSession(row.file);
        EXPECT_EQ(resetNote(read), row.note);
        EXPECT_EQ(read.Session.History.size(), row.history);
        EXPECT_EQ(read.Session.Window.has_value(), row.placed);
    }
}

TEST(SessionSettings, TheNoteNamesTwoKeysAndCountsTheRest) {
    SettingsMap m = writeSession(unusualSession());
    for (const char* key : {"View/Tilt", "View/Turn", "View/CenterX", "Render/Density"})
        m[key] = "?";
    // Four values are refused; the first two reported are named and 4 - 2 = 2 are counted.
    EXPECT_EQ(resetNote(readSession(m)), "settings reset: View/Tilt, View/Turn and 2 more");
}

// A file of an earlier version lacks what came later: what is missing takes its default without
// a word, while what is there is taken.
TEST(SessionSettings, AMissingValueIsNoDamage) {
    const SettingsMap few = {{"View/Turn", "40"}, {"Render/Density", "50"}};
    const SessionReading read = readSession(few);
    EXPECT_TRUE(read.Reset.empty());
    EXPECT_FALSE(read.NothingUsable);
    EXPECT_EQ(resetNote(read), "");
    RememberedSession expected;
    expected.Turn = 40;
    expected.Options.rr.GrdDns = 50;
    EXPECT_TRUE(read.Session == expected);
    // An empty map has no damaged value, yet it restores nothing, so it counts as unusable all the
    // same.
    EXPECT_TRUE(readSession({}).NothingUsable);
}

// The three-quarter view is kept as its angles, like any view, and comes back as the strip's item.
TEST(RememberedSession, TheThreeQuarterViewComesBackSelected) {
    auto chosen = std::make_unique<SceneState>();
    startUp(*chosen);
    choosePresetView(*chosen, itemIndex(PresetView::Oblique));
    RememberedSession r = captureScene(*chosen);
    // restoreScene returns true only when it has drawn an equation, so one has to be given before
    // the check below.
    r.Equation = "x*y";
    const RememberedSession read = readSession(writeSession(r)).Session;
    auto restored = std::make_unique<SceneState>();
    startUp(*restored);
    EXPECT_TRUE(restoreScene(*restored, read));
    EXPECT_EQ(restored->Tilt, -30);
    EXPECT_EQ(restored->Turn, 30);
    EXPECT_EQ(restored->ViewsMenu.Selected, itemIndex(PresetView::Oblique));
}

// Restoring plays the user's commands on a fresh scene: the result is the scene those commands
// leave, grids included, and capturing it gives the remembered values back.
TEST(RememberedSession, RestoringPlaysTheCommandsOfTheUser) {
    const RememberedSession r = unusualSession();
    auto restored = std::make_unique<SceneState>();
    startUp(*restored);
    EXPECT_TRUE(restoreScene(*restored, r));

    auto played = std::make_unique<SceneState>();
    startUp(*played);
    // The equation comes last because drawing it samples the grids, which depend on the densities,
    // the definition set and the math rules set before. Drawn earlier, it would be sampled with
    // other settings.
    ApplyVisuals(*played, r.Options);
    DefinitionSetEntry views;
    for (int axis = 0; axis < 3; ++axis) {
        views.Center[axis] = component(r.Center, axis);
        views.Radius[axis] = component(r.Radius, axis);
    }
    applyViews(*played, views);
    turnViewTo(*played, r.Tilt, r.Turn);
    setMathRules(*played, r.Rules);
    ASSERT_TRUE(drawEquation(*played, r.Equation));

    RememberedSession captured = captureScene(*restored);
    // A scene does not supply these four, so they are filled in by hand before the comparison; all
    // the other values must come from captureScene.
    captured.Equation = r.Equation;
    captured.History = r.History;
    captured.Window = r.Window;
    captured.OptionsFolded = r.OptionsFolded;
    EXPECT_TRUE(captured == r);
    EXPECT_EQ(restored->Eq.Text, played->Eq.Text);
    // The angles -105 and 390 match no preset, so no icon may be shown selected.
    EXPECT_EQ(restored->ViewsMenu.Selected, -1);
    EXPECT_TRUE(restored->NeedRotate);
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i <= gridDensity(*restored, g); ++i)
            for (int j = 0; j <= gridDensity(*restored, g); ++j) {
                // Definedness is compared apart from the point, since an undefined sample has z =
                // 0 and could pass for a real value of 0.
                ASSERT_EQ(restored->Samples[g][i][j].Defined, played->Samples[g][i][j].Defined);
                ASSERT_TRUE(VecEqual(restored->Samples[g][i][j].P, played->Samples[g][i][j].P));
            }
}

TEST(RememberedSession, AnEmptyEquationIsNotDrawn) {
    auto s = std::make_unique<SceneState>();
    startUp(*s);
    RememberedSession r;
    // With the default turn this makes -90 and 0, the angles of the XY view. The false result
    // reports only that no equation was drawn; the angles are restored regardless.
    r.Tilt = -90;
    EXPECT_FALSE(restoreScene(*s, r));
    EXPECT_EQ(s->Eq.ErrCode, -1);
    // The XY view's angles select its icon in the right strip.
    EXPECT_EQ(s->ViewsMenu.Selected, itemIndex(PresetView::XY));
}

// Folding the options area alone is a change worth writing, and a damaged value is named.
TEST(SessionSettings, TheFoldedOptionsAreaIsAChangeOfItsOwn) {
    RememberedSession folded;
    folded.OptionsFolded = true;
    EXPECT_TRUE(folded != RememberedSession{});
    EXPECT_EQ(writeSession(folded).at("Layout/OptionsFolded"), "true");
    // The word is no switch value, so the area falls back to unfolded, the default, and the key is
    // reported.
    const SessionReading damaged =
        readSession(withValue(writeSession(folded), "Layout/OptionsFolded", "folded"));
    EXPECT_FALSE(damaged.Session.OptionsFolded);
    EXPECT_EQ(damaged.Reset, std::vector<std::string>{"Layout/OptionsFolded"});
}
