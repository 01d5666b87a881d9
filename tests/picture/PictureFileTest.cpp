#include "picture/PictureFile.h"

#include "model/EquationEntry.h"
#include "model/MenuCommands.h"
#include "model/Startup.h"
#include "platform/QtCanvas.h"
#include "render/RefreshTick.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<SceneState> drawnScene(const char* equation) {
    auto s = std::make_unique<SceneState>();
    startUp(*s);
    EXPECT_TRUE(drawEquation(*s, equation));
    return s;
}

// The picture the window shows of the scene after its next refresh.
QImage shownAfterRefresh(SceneState& s) {
    QtCanvas canvas(s.GraphWidth, s.GraphHeight);
    EXPECT_TRUE(refreshTick(s, canvas));
    return canvas.Image().convertToFormat(QImage::Format_RGB32);
}

class PictureFile : public testing::Test {
protected:
    std::string path(const char* name) const { return dir_.filePath(name).toStdString(); }
    QStringList entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
};

TEST(PictureTypeOf, GoesByTheExtensionInAnyCase) {
    struct Row {
        const char* path;
        std::optional<PictureType> type;
    };
    const Row rows[] = {
        {"a.png", PictureType::Png}, {"dir/A.PNG", PictureType::Png},
        {"b.Svg", PictureType::Svg}, {"c.jpg", std::nullopt},
        {"png", std::nullopt},       {"folder.png/file", std::nullopt},
        {".png", PictureType::Png},  {"a.png.txt", std::nullopt},
    };
    for (const Row& r : rows)
        EXPECT_EQ(pictureTypeOf(r.path), r.type) << r.path;
}

// Each kind in the table is written by its own painter, read back from its name, and named where
// the manual page lists what render writes.
TEST_F(PictureFile, EveryKindIsWrittenAndDocumented) {
    QFile manual(QStringLiteral(ORVEX_SOURCE_DIR "/packaging/orvex-cli.1"));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const std::string page = manual.readAll().toStdString();
    for (const PictureFormat& f : PictureFormats) {
        const std::string name = "every." + std::string(f.extension);
        EXPECT_EQ(pictureTypeOf(name), f.type) << name;
        auto s = drawnScene("x*y");
        EXPECT_EQ(writePictureFile(*s, path(name.c_str()), '.'), std::nullopt) << name;
        EXPECT_GT(QFile(QString::fromStdString(path(name.c_str()))).size(), 0) << name;
        EXPECT_NE(page.find("FILE ." + std::string(f.extension)), std::string::npos) << name;
    }
}

// A turn still waiting for the window's tick is in the file, and the tick still comes: the
// flags are the window's.
TEST_F(PictureFile, PngHoldsThePixelsTheWindowShowsNext) {
    auto s = drawnScene("sin(x)*cos(y)");
    auto twin = drawnScene("sin(x)*cos(y)");
    turnViewTo(*s, -30, 40);
    turnViewTo(*twin, -30, 40);
    ASSERT_EQ(writePictureFile(*s, path("a.png"), '.'), std::nullopt);
    EXPECT_TRUE(s->NeedRotate);
    EXPECT_TRUE(s->NeedRedraw);
    const QImage written = QImage(dir_.filePath("a.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(written, shownAfterRefresh(*twin));
}

TEST_F(PictureFile, SvgIsADocumentOfTheGraphsSize) {
    auto s = drawnScene("x*y");
    s->GraphWidth = 300;
    s->GraphHeight = 0;
    ASSERT_EQ(writePictureFile(*s, path("b.SVG"), '.'), std::nullopt);
    QFile file(dir_.filePath("b.SVG"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.startsWith("<svg ")) << svg.left(80).toStdString();
    EXPECT_TRUE(svg.contains("width=\"300\" height=\"0\""));
    EXPECT_TRUE(svg.trimmed().endsWith("</svg>"));
}

TEST_F(PictureFile, RefusalNamesTheReasonAndLeavesNoFile) {
    struct Row {
        const char* name;
        const char* file;
        int32_t width;
        const char* reason;
    };
    const Row rows[] = {
        {"unknown type", "c.jpg", 568, "unknown picture type: the name must end in .png or .svg"},
        {"png without pixels", "d.png", 0, "the graph has no pixels to write as PNG"},
        {"missing folder", "no/such/e.png", 568, "No such file or directory"},
    };
    for (const Row& r : rows) {
        auto s = drawnScene("x");
        s->GraphWidth = r.width;
        EXPECT_EQ(writePictureFile(*s, path(r.file), '.'), std::string(r.reason)) << r.name;
        EXPECT_TRUE(entries().isEmpty()) << r.name << ": " << entries().join(' ').toStdString();
    }
}

} // namespace
