// orvex-cli render: the files it writes are the paint of the window's state, and its exit codes.

#include "FileSizeLimit.h"
#include "cli/Commands.h"
#include "cli/SceneOptions.h"
#include "iMenus/MenuItems.h"
#include "model/EquationEntry.h"
#include "model/Projection.h"
#include "model/Startup.h"
#include "platform/QtCanvas.h"
#include "platform/QtTextMetrics.h"
#include "render/RefreshTick.h"
#include "support/RecordingCanvas.h"
#include "surface/SvgFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <sstream>

namespace {

const std::string Equation = "sin(x)*cos(y)";

// The window's state after start-up, the options, typing the equation and Draw, before the tick
// that paints it.
std::unique_ptr<SceneState> windowState(const std::vector<std::string>& sceneArgs = {}) {
    auto s = std::make_unique<SceneState>();
    startUp(*s);
    const SceneOptionsParse parsed = parseSceneOptions(sceneArgs);
    EXPECT_EQ(parsed.error, "");
    applySceneOptions(*s, parsed.options);
    EXPECT_TRUE(drawEquation(*s, Equation));
    return s;
}

// A recording canvas that measures text as the Qt canvas does, so its coordinates are those of
// the exported picture.
class QtMeasuredRecording : public RecordingCanvas {
public:
    int32_t TextWidth(const std::string& text) override { return metrics_.TextWidth(text); }
    int32_t TextHeight(const std::string& text) override { return metrics_.TextHeight(text); }

private:
    QtTextMetrics metrics_;
};

std::string points(const std::vector<CanvasPoint>& list) {
    std::string out;
    for (const CanvasPoint& p : list)
        out += (out.empty() ? "" : " ") + std::to_string(p.X) + "," + std::to_string(p.Y);
    return out;
}

// The start of the element that a recorded operation must have become, with text measured and
// placed by the Qt canvas's metrics.
std::string expectedElement(const CanvasRecord& r, const QtTextMetrics& metrics) {
    const std::string width = "\" stroke-width=\"" + std::to_string(r.PenWidth) + "\"/>";
    switch (r.Kind) {
    case CanvasOp::FillRect:
        return "<rect x=\"" + std::to_string(r.X1()) + "\" y=\"" + std::to_string(r.Y1()) +
               "\" width=\"" + std::to_string(r.X2() - r.X1()) + "\" height=\"" +
               std::to_string(r.Y2() - r.Y1()) + "\" fill=\"" + svgColor(r.Brush) + "\"/>";
    case CanvasOp::Line:
        return "<line x1=\"" + std::to_string(r.X1()) + "\" y1=\"" + std::to_string(r.Y1()) +
               "\" x2=\"" + std::to_string(r.X2()) + "\" y2=\"" + std::to_string(r.Y2()) +
               "\" stroke=\"" + svgColor(r.Pen) + "\" stroke-width=\"" +
               std::to_string(r.PenWidth) + "\" stroke-linecap=\"" +
               (r.PenWidth > 1 ? "round" : "square") + "\"/>";
    case CanvasOp::Polygon:
        return "<polygon points=\"" + points(r.Points) + "\" fill=\"" + svgColor(r.Brush) +
               "\" stroke=\"" + svgColor(r.Pen) + width;
    case CanvasOp::TextOut:
        return "<g><rect x=\"" + std::to_string(r.X1()) + "\" y=\"" + std::to_string(r.Y1()) +
               "\" width=\"" + std::to_string(metrics.TextWidth(r.Text)) + "\" height=\"" +
               std::to_string(metrics.TextHeight(r.Text)) + "\" fill=\"" + svgColor(r.Brush) +
               "\"/><text x=\"" + std::to_string(r.X1()) + "\" y=\"" +
               std::to_string(r.Y1() + metrics.Ascent()) + "\" fill=\"" + svgColor(r.Font) + "\"";
    default:
        return canvasOpName(r.Kind);
    }
}

class RenderCommand : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            app_ = std::make_unique<QGuiApplication>(argc_, argv_);
        }
    }
    static void TearDownTestSuite() { app_.reset(); }

    // Runs orvex-cli render with the arguments and the given standard input.
    int render(const std::vector<std::string>& args, const std::string& input = "") {
        std::istringstream in(input);
        std::ostringstream out;
        errors_.str("");
        std::vector<std::string> all = {"render"};
        all.insert(all.end(), args.begin(), args.end());
        return runCli(all, CliIo{in, out, errors_});
    }

    std::string path(const char* name) const { return dir_.filePath(name).toStdString(); }

    QTemporaryDir dir_;
    std::ostringstream errors_;

private:
    static inline int argc_ = 1;
    static inline char name_[] = "orvex_cli_tests";
    static inline char* argv_[] = {name_, nullptr};
    static inline std::unique_ptr<QGuiApplication> app_;
};

TEST_F(RenderCommand, WritesThePixelsOfTheWindowsGraph) {
    const std::string file = path("default.png");
    ASSERT_EQ(render({Equation, "-o", file}), ExitOk) << errors_.str();
    QImage written(QString::fromStdString(file));
    ASSERT_FALSE(written.isNull());

    auto s = windowState();
    QtCanvas canvas(s->GraphWidth, s->GraphHeight);
    refreshTick(*s, canvas);
    const QImage expected = canvas.Image().convertToFormat(QImage::Format_RGB32);
    written = written.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(written.size(), expected.size());
    int silver = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            ASSERT_EQ(written.pixel(x, y), expected.pixel(x, y)) << "pixel " << x << "," << y;
            silver += expected.pixel(x, y) == qRgb(192, 192, 192);
        }
    EXPECT_GT(silver, 1000) << "the surface should fill a good part of the picture";
}

// The three-quarter view looks from above and in front: x runs to the right and towards the
// viewer, z straight up. Its picture is none of the axis views', and the surface fills much of it.
TEST_F(RenderCommand, TheThreeQuarterViewLooksFromAboveAndInFront) {
    const auto s = windowState({"--view", "oblique"});
    rebuildViewMatrix(*s);
    TScreenPoint origin, xEnd, zEnd;
    ASSERT_TRUE(ProjectPoint(*s, origin, 0, 0, 0));
    ASSERT_TRUE(ProjectPoint(*s, xEnd, 1, 0, 0));
    ASSERT_TRUE(ProjectPoint(*s, zEnd, 0, 0, 1));
    EXPECT_GT(xEnd.X, origin.X + 50) << "to the right";
    EXPECT_GT(xEnd.Y, origin.Y) << "seen from above, what is nearer lies lower";
    EXPECT_LT(xEnd.Depth, origin.Depth) << "towards the viewer";
    EXPECT_EQ(zEnd.X, origin.X);
    EXPECT_LT(zEnd.Y, origin.Y - 50);

    const auto picture = [this](const char* view) {
        const std::string file = path(view) + ".png";
        EXPECT_EQ(render({Equation, "-o", file, "--view", view}), ExitOk) << errors_.str();
        return QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    };
    const QImage oblique = picture("oblique");
    ASSERT_FALSE(oblique.isNull());
    int drawn = 0;
    for (int y = 0; y < oblique.height(); ++y)
        for (int x = 0; x < oblique.width(); ++x)
            drawn += oblique.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(drawn, oblique.width() * oblique.height() / 4);
    for (const char* view : {"xy", "yz", "xz"}) {
        const QImage other = picture(view);
        ASSERT_EQ(other.size(), oblique.size()) << view;
        int differing = 0;
        for (int y = 0; y < oblique.height(); ++y)
            for (int x = 0; x < oblique.width(); ++x)
                differing += oblique.pixel(x, y) != other.pixel(x, y);
        EXPECT_GT(differing, oblique.width() * oblique.height() / 10) << view;
    }
}

// Under strict mathematics the root of a negative number leaves a hole: outside the unit disk the
// picture shows what it shows with no surface at all, where the language's own rules draw a flat
// skirt at z = 0. The dome itself is drawn alike.
TEST_F(RenderCommand, StrictLeavesAHoleOutsideTheUnitDisk) {
    const std::string dome = "sqrt(1-x^2-y^2)";
    ASSERT_EQ(render({dome, "-o", path("skirt.png")}), ExitOk) << errors_.str();
    ASSERT_EQ(render({"--strict", dome, "-o", path("hole.png")}), ExitOk) << errors_.str();
    ASSERT_EQ(render({"0/0", "-o", path("none.png")}), ExitOk) << errors_.str();
    const auto load = [this](const char* name) {
        return QImage(QString::fromStdString(path(name))).convertToFormat(QImage::Format_RGB32);
    };
    const QImage skirt = load("skirt.png"), hole = load("hole.png"), none = load("none.png");

    // Near the corner of the definition set lowest in the picture, which nothing hides.
    const auto s = windowState();
    TScreenPoint corner;
    corner.Y = -1;
    for (const Extended x : {-0.9L, 0.9L})
        for (const Extended y : {-0.9L, 0.9L}) {
            TScreenPoint p;
            ASSERT_TRUE(ProjectPoint(*s, p, x, y, 0));
            if (p.Y > corner.Y)
                corner = p;
        }
    TScreenPoint top;
    ASSERT_TRUE(ProjectPoint(*s, top, 0, 0, 1));
    for (const TScreenPoint& p : {corner, top})
        ASSERT_TRUE(none.rect().contains(p.X, p.Y)) << p.X << "," << p.Y;

    EXPECT_NE(skirt.pixel(corner.X, corner.Y), none.pixel(corner.X, corner.Y));
    EXPECT_EQ(hole.pixel(corner.X, corner.Y), none.pixel(corner.X, corner.Y));
    EXPECT_EQ(hole.pixel(top.X, top.Y), skirt.pixel(top.X, top.Y));
    EXPECT_NE(hole.pixel(top.X, top.Y), none.pixel(top.X, top.Y));
}

// The program of its own paints a picture without text without any QGuiApplication (it makes
// one only for text), and still gives the pixels of the command run here, where one exists.
TEST_F(RenderCommand, ProgramOfItsOwnWritesThePixelsOfTheCommandInProcess) {
    const std::vector<std::vector<std::string>> scenes = {
        {"x*y"},
        {"sin(3*x)*cos(3*y)/2", "--mode", "render", "--tilt", "30", "--turn", "30", "--color-sign",
         "--density", "60", "--size", "500x400"},
        {"x*y", "--mode", "scale", "--tilt", "-60", "--turn", "30"},
    };
    for (const auto& scene : scenes) {
        std::vector<std::string> args = scene;
        args.insert(args.end(), {"-o", path("here.png")});
        ASSERT_EQ(render(args), ExitOk) << errors_.str();
        std::string command = "env -u QT_QPA_PLATFORM '" ORVEX_CLI "' render";
        for (const std::string& arg : scene)
            command += " '" + arg + "'";
        command += " -o '" + path("program.png") + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const QImage here(QString::fromStdString(path("here.png")));
        const QImage program(QString::fromStdString(path("program.png")));
        ASSERT_FALSE(here.isNull());
        EXPECT_EQ(program, here) << scene.front() << " " << scene.size();
    }
}

// Wireframe drawing has lines, labels and crosses: every operation becomes one element.
TEST_F(RenderCommand, WritesOneSvgElementPerDrawingOperation) {
    const std::vector<std::string> scene = {"--mode", "scale", "--tilt", "-60", "--turn", "30"};
    const std::string file = path("wire.svg");
    std::vector<std::string> args = {Equation, "-o", file};
    args.insert(args.end(), scene.begin(), scene.end());
    ASSERT_EQ(render(args), ExitOk) << errors_.str();

    std::ifstream svg(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(svg, line);)
        lines.push_back(line);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front().rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"568\" "
                                  "height=\"298\"",
                                  0),
              0u)
        << lines.front();
    EXPECT_EQ(lines.back(), "</svg>");
    const std::vector<std::string> elements(lines.begin() + 1, lines.end() - 1);

    auto s = windowState(scene);
    QtMeasuredRecording canvas;
    refreshTick(*s, canvas);
    const QtTextMetrics metrics;
    ASSERT_EQ(elements.size(), canvas.Records.size());
    EXPECT_EQ(canvas.CountOf(CanvasOp::TextOut), 8u);
    for (size_t i = 0; i < elements.size(); ++i) {
        const CanvasRecord& r = canvas.Records[i];
        EXPECT_EQ(elements[i].rfind(expectedElement(r, metrics), 0), 0u)
            << "element " << i << ": " << elements[i] << "\nrecorded: " << r;
        if (r.Kind == CanvasOp::TextOut) {
            EXPECT_NE(elements[i].find(">" + r.Text + "</text>"), std::string::npos) << elements[i];
        }
    }
}

// Under --relaxed the picture is the one of the rewrite.
TEST_F(RenderCommand, RelaxedDrawsTheRewrite) {
    ASSERT_EQ(render({"--relaxed", "|x| y", "-o", path("relaxed.svg")}), ExitOk);
    EXPECT_EQ(errors_.str(), "orvex-cli render: relaxed reading: abs(x)*y\n");
    ASSERT_EQ(render({"abs(x)*y", "-o", path("rewrite.svg")}), ExitOk);
    std::ifstream relaxed(path("relaxed.svg")), rewrite(path("rewrite.svg"));
    const std::string a{std::istreambuf_iterator<char>(relaxed), {}};
    const std::string b{std::istreambuf_iterator<char>(rewrite), {}};
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

// --scale 2 makes the picture of a screen at 200 %: twice the pixels, the same scene twice as
// large, and the labels in a font of twice the pixel size (22 px).
TEST_F(RenderCommand, ScaleDrawsForAScreenOfThatDensity) {
    const std::string png = path("dense.png");
    ASSERT_EQ(render({Equation, "-o", png, "--scale", "2"}), ExitOk) << errors_.str();
    const QImage picture(QString::fromStdString(png));
    EXPECT_EQ(picture.size(), QSize(1136, 596));

    const std::string svg = path("dense.svg");
    ASSERT_EQ(render({Equation, "-o", svg, "--scale", "2", "--size", "300x200", "--mode", "scale"}),
              ExitOk)
        << errors_.str();
    std::ifstream in(svg);
    const std::string document{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    EXPECT_EQ(document.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" "
                             "height=\"400\"",
                             0),
              0u);
    EXPECT_NE(document.find("font-size=\"22px\""), std::string::npos);
    EXPECT_EQ(document.find("font-size=\"11px\""), std::string::npos);
}

// "x+x+...+x" of at least `length` characters: an equation wherever it is cut after an "x".
std::string sumOfX(std::size_t length) {
    std::string text = "x";
    while (text.size() < length)
        text += "+x";
    return text;
}

struct ExitCase {
    const char* name;
    std::vector<std::string> args; // "OUT" stands for a file in the test's folder
    std::string input;
    int code;
    bool written;
};

class RenderExit : public RenderCommand, public testing::WithParamInterface<ExitCase> {};

TEST_P(RenderExit, ReportsTheOutcome) {
    const ExitCase& c = GetParam();
    const std::string file = path("out.png");
    std::vector<std::string> args;
    for (const std::string& a : c.args)
        args.push_back(a == "OUT" ? file : a);
    EXPECT_EQ(render(args, c.input), c.code) << errors_.str();
    EXPECT_EQ(QFileInfo::exists(QString::fromStdString(file)), c.written);
    if (c.code != ExitOk) {
        const std::string errors = errors_.str();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RenderCommand, RenderExit,
    testing::Values(
        ExitCase{"TextFromStandardInput", {"-", "-o", "OUT"}, "x*y\n", ExitOk, true},
        ExitCase{"RefusedEquation", {"x+*y", "-o", "OUT"}, "", ExitRefused, false},
        ExitCase{"EmptyEquation", {"", "-o", "OUT"}, "", ExitRefused, false},
        ExitCase{"LongestEquation", {"-", "-o", "OUT"}, sumOfX(MaxEquationLength), ExitOk, true},
        ExitCase{"EquationTooLong", {"-", "-o", "OUT"}, sumOfX(120001), ExitRefused, false},
        ExitCase{"TextAfterDashDash", {"--", "-x^2", "-o", "OUT"}, "", ExitOk, true},
        ExitCase{
            "OptionNameAfterDashDashIsText", {"--", "--tilt", "-o", "OUT"}, "", ExitRefused, false},
        ExitCase{"SecondTextAfterDashDash", {"x", "--", "y", "-o", "OUT"}, "", ExitUsage, false},
        ExitCase{"MissingOutput", {"x"}, "", ExitUsage, false},
        ExitCase{"MissingFileName", {"x", "-o"}, "", ExitUsage, false},
        ExitCase{"MissingText", {"-o", "OUT"}, "", ExitUsage, false},
        ExitCase{"UnknownPictureType", {"x", "-o", "out.jpg"}, "", ExitUsage, false},
        ExitCase{"UnknownOption", {"x", "-o", "OUT", "--colour"}, "", ExitUsage, false},
        ExitCase{"BadSceneOption", {"x", "-o", "OUT", "--density", "5"}, "", ExitUsage, false},
        ExitCase{"EmptyPng", {"x", "-o", "OUT", "--size", "0x10"}, "", ExitUsage, false},
        ExitCase{"ScaleBelowOne", {"x", "-o", "OUT", "--scale", "0.5"}, "", ExitUsage, false},
        ExitCase{"ScaleAboveFour", {"x", "-o", "OUT", "--scale", "4.5"}, "", ExitUsage, false},
        ExitCase{"ScaleNotANumber", {"x", "-o", "OUT", "--scale", "two"}, "", ExitUsage, false},
        ExitCase{"ScaledPictureTooLarge",
                 {"x", "-o", "OUT", "--size", "5000x10", "--scale", "2"},
                 "",
                 ExitUsage,
                 false}),
    [](const testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

// --- output files that cannot be written -------------------------------------------------------

std::string contentOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RenderOutput : public RenderCommand {
protected:
    QStringList entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Runs a render that must fail to write the file: status 3, one line naming the file.
    void expectOutputFailure(const std::string& file, const char* why) {
        EXPECT_EQ(render({"x*y", "-o", file}), ExitIo) << file << ": " << errors_.str();
        const std::string errors = errors_.str();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_NE(errors.find("'" + file + "'"), std::string::npos) << errors;
        EXPECT_NE(errors.find(why), std::string::npos) << errors;
    }
};

TEST_F(RenderOutput, UnwritablePathIsAnOutputFailure) {
    std::ofstream(path("plain")) << "plain";
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.svg"));
    const QStringList before = entries();
    const struct {
        std::string file;
        const char* why;
    } rows[] = {
        {path("missing") + "/x.svg", "No such file or directory"},
        {path("missing") + "/x.png", "No such file or directory"},
        {path("plain") + "/x.png", "Not a directory"},
        {path("folder.svg"), "Is a directory"},
    };
    for (const auto& row : rows)
        expectOutputFailure(row.file, row.why);
    EXPECT_EQ(entries(), before) << "nothing is left behind";
    EXPECT_EQ(contentOf(path("plain")), "plain");
}

TEST_F(RenderOutput, FullDiskIsAnOutputFailure) {
    if (!QFileInfo::exists("/dev/full"))
        GTEST_SKIP() << "this system has no /dev/full";
    for (const char* name : {"full.png", "full.svg"}) {
        ASSERT_TRUE(QFile::link("/dev/full", QString::fromStdString(path(name))));
        expectOutputFailure(path(name), "No space left on device");
        EXPECT_TRUE(QFileInfo(QString::fromStdString(path(name))).isSymLink()) << name;
    }
    EXPECT_EQ(entries(), QStringList({"full.png", "full.svg"}));
}

TEST_F(RenderOutput, WriteThatFailsHalfwayLeavesTheEarlierFileAsItWas) {
    for (const char* name : {"earlier.png", "earlier.svg"}) {
        std::ofstream(path(name)) << "earlier";
        {
            // Far less than either picture needs.
            const FileSizeLimit limit(1000);
            expectOutputFailure(path(name), "File too large");
        }
        const std::string content = contentOf(path(name));
        EXPECT_TRUE(content == "earlier") << name << " holds " << content.size() << " bytes";
    }
    EXPECT_EQ(entries(), QStringList({"earlier.png", "earlier.svg"}));
}

TEST_F(RenderOutput, WrittenFileReplacesAnEarlierOneWhole) {
    std::ofstream(path("picture.svg")) << std::string(500000, 'x');
    ASSERT_EQ(render({"x*y", "-o", path("picture.svg")}), ExitOk) << errors_.str();
    const std::string svg = contentOf(path("picture.svg"));
    EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    EXPECT_EQ(entries(), QStringList({"picture.svg"}));
}

TEST_F(RenderCommand, NamesTheCodeOfARefusedEquation) {
    EXPECT_EQ(render({"x+*y", "-o", path("refused.svg")}), ExitRefused);
    EXPECT_NE(errors_.str().find("code=-2"), std::string::npos) << errors_.str();
}

TEST_F(RenderCommand, SaysThatAnEquationIsTooLong) {
    EXPECT_EQ(render({"-", "-o", path("long.svg")}, sumOfX(MaxEquationLength + 1)), ExitRefused);
    EXPECT_EQ(errors_.str(), "orvex-cli render: equation longer than 32767 characters, refused\n");
}

} // namespace
