// The definition set given as ranges, and the z range fitted to the surface, on orvex-cli.

#include "cli/Commands.h"
#include "cli/SceneCommand.h"
#include "cli/SceneOptions.h"
#include "model/ExitStatus.h"
#include "model/Startup.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

TEST(RangeOption, SetsCenterAndRadiusOfTheAxesGiven) {
    struct Row {
        const char* name;
        const char* value;
        TVector center, radius;
    };
    // The center is the middle of a range and the radius half its length: 1:5 gives 3 and 2, -4:-1
    // gives -2.5 and 1.5. An axis left empty keeps the start-up center 0 and radius 1, but its
    // comma must still be there.
    const Row rows[] = {
        {"all three", "0:3000,-2:2,1:5", Vector(1500, 0, 3), Vector(1500, 2, 2)},
        {"z alone", ",,0:3000", Vector(0, 0, 1500), Vector(1, 1, 1500)},
        {"x alone, negative", "-4:-1,,", Vector(-2.5L, 0, 0), Vector(1.5L, 1, 1)},
    };
    for (const Row& r : rows) {
        const SceneOptionsParse parsed = parseSceneOptions({"--range", r.value});
        ASSERT_EQ(parsed.error, "") << r.name;
        auto s = std::make_unique<SceneState>();
        startUp(*s);
        applySceneOptions(*s, parsed.options);
        for (int axis = 0; axis < 3; ++axis) {
            // Exact comparison works because these halves and whole numbers have exact binary
            // forms.
            EXPECT_EQ(component(s->Center, axis), component(r.center, axis)) << r.name;
            EXPECT_EQ(component(s->Radius, axis), component(r.radius, axis)) << r.name;
        }
    }
}

TEST(RangeOption, RefusesWhatIsNoRange) {
    // In order: too few parts, a fourth empty part, reversed ends, a range of no length, a missing
    // colon, a word for a number, and an infinite end.
    const char* const bad[] = {"0:1,0:1", "0:1,0:1,0:1,", "1:0,,",  "2:2,,",
                               "0-1,,",   "a:1,,",        ",,0:inf"};
    for (const char* value : bad) {
        const SceneOptionsParse parsed = parseSceneOptions({"--range", value});
        EXPECT_EQ(parsed.error.rfind("orvex-cli: bad value '" + std::string(value) +
                                         "' for --range: expected X0:X1,Y0:Y1,Z0:Z1",
                                     0),
                  0u)
            << value << ": " << parsed.error;
    }
    // The refusal goes by option, not by axis: a range for z alone still excludes --radius.
    EXPECT_EQ(parseSceneOptions({"--range", ",,0:1", "--radius", "1,1,1"}).error,
              "orvex-cli: --range cannot be combined with --center or --radius");
}

// integrate prints the caption over the scene it drew, after --fit-z: the range box's z then
// spans the surface, which a plain run does not.
TEST(FitZOption, IsAppliedToTheDrawnSurface) {
    auto scene = [](std::vector<std::string> args) {
        SceneRequest request;
        const SceneOptionsParse parsed = parseSceneOptions(args);
        EXPECT_EQ(parsed.error, "");
        request.options = parsed.options;
        request.text = "(1-x)^2+100*(y-x^2)^2";
        std::istringstream in;
        std::ostringstream out, err;
        return drawRequestedScene("render", request, CliIo{in, out, err});
    };
    const auto plain = scene({});
    const auto fitted = scene({"--fit-z"});
    // A scene that could not be drawn comes back null and must not be read below.
    ASSERT_TRUE(plain && fitted);
    EXPECT_EQ(plain->Radius.z, 1);
    // From 0 at (1, 1) to 404 at (-1, -1).
    EXPECT_EQ(fitted->Center.z - fitted->Radius.z, 0);
    // At (-1, -1) the terms are 2^2 = 4 and 100 * (-2)^2 = 400, so the fitted center and radius
    // are both 202. Both extremes lie on corners of the grid, where there are samples.
    EXPECT_EQ(fitted->Center.z + fitted->Radius.z, 404);
}

} // namespace
