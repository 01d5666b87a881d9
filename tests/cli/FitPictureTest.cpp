// orvex-cli render --fit: the range box drawn fills the picture at every size and view.

#include "cli/Commands.h"
#include "model/ExitStatus.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

class FitPicture : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            app_ = std::make_unique<QGuiApplication>(argc_, argv_);
        }
    }
    static void TearDownTestSuite() { app_.reset(); }

    // The picture that render writes with these scene options; a null image when it fails.
    QImage render(const std::vector<std::string>& options) {
        const std::string file = dir_.filePath("fit.png").toStdString();
        std::vector<std::string> args = {"render", "x*y", "-o", file};
        args.insert(args.end(), options.begin(), options.end());
        std::istringstream in;
        std::ostringstream out, err;
        if (runCli(args, CliIo{in, out, err}) != ExitOk) {
            ADD_FAILURE() << err.str();
            return {};
        }
        return QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir dir_;

private:
    static inline int argc_ = 1;
    static inline char name_[] = "orvex_cli_tests";
    static inline char* argv_[] = {name_, nullptr};
    static inline std::unique_ptr<QGuiApplication> app_;
};

// The smallest rectangle holding every pixel that is not the white of the empty graph.
QRect drawnRect(const QImage& picture) {
    QRect drawn;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255))
                drawn |= QRect(x, y, 1, 1);
    return drawn;
}

// The wireframe of Scale mode draws the range box with its corner numbers.
TEST_F(FitPicture, TheDrawnBoxFillsTheGraphAndTouchesNoEdge) {
    const std::vector<std::vector<std::string>> sizes = {
        {"--size", "568x298"},
        {"--size", "1200x800"},
        {"--size", "1900x1000"},
        {"--size", "568x298", "--scale", "2"},
    };
    const std::vector<std::vector<std::string>> views = {
        {"--view", "xz"},
        {"--view", "xy"},
        {"--view", "yz"},
        {"--view", "oblique"},
        {"--tilt", "-30", "--turn", "35"},
        {"--tilt", "-70", "--turn", "200", "--radius", "2,1,0.5"},
    };
    for (const auto& size : sizes) {
        for (const auto& view : views) {
            std::vector<std::string> options = {"--mode", "scale", "--fit"};
            options.insert(options.end(), size.begin(), size.end());
            options.insert(options.end(), view.begin(), view.end());
            std::string name;
            for (const std::string& option : options)
                name += option + " ";
            const QImage picture = render(options);
            ASSERT_FALSE(picture.isNull()) << name;
            const QRect drawn = drawnRect(picture);
            EXPECT_GT(drawn.left(), 0) << name;
            EXPECT_GT(drawn.top(), 0) << name;
            EXPECT_LT(drawn.right(), picture.width() - 1) << name;
            EXPECT_LT(drawn.bottom(), picture.height() - 1) << name;
            const double across = double(drawn.width()) / picture.width();
            const double down = double(drawn.height()) / picture.height();
            EXPECT_GE(std::max(across, down), 0.85) << name << across << " x " << down;
        }
    }
}

// Without --fit the picture is the unmagnified one: the flag is what fills it.
TEST_F(FitPicture, WithoutTheFlagTheBoxKeepsItsSize) {
    const QImage plain = render({"--mode", "scale", "--size", "1900x1000"});
    ASSERT_FALSE(plain.isNull());
    const QRect drawn = drawnRect(plain);
    EXPECT_LT(double(drawn.height()) / plain.height(), 0.5);
}

} // namespace
