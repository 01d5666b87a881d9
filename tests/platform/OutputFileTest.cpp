#include "platform/OutputFile.h"

#include "cli/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

namespace {

class OutputFile : public testing::Test {
protected:
    std::string path(const char* name) const { return dir_.filePath(name).toStdString(); }

    QStringList entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    static std::string contentOf(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static mode_t modeOf(const std::string& file) {
        struct stat status {};
        stat(file.c_str(), &status);
        return status.st_mode & 07777;
    }

    QTemporaryDir dir_;
};

TEST_F(OutputFile, NewFileHoldsTheBytesWithTheUsualPermissions) {
    const mode_t mask = umask(022);
    EXPECT_EQ(writeWholeFile(path("new.svg"), "<svg/>"), std::nullopt);
    umask(mask);
    EXPECT_EQ(contentOf(path("new.svg")), "<svg/>");
    EXPECT_EQ(modeOf(path("new.svg")), mode_t(0644));
    EXPECT_EQ(entries(), QStringList({"new.svg"}));
}

TEST_F(OutputFile, ReplacedFileKeepsItsPermissions) {
    std::ofstream(path("old.png")) << "an earlier and longer content";
    ASSERT_EQ(chmod(path("old.png").c_str(), 0640), 0);
    EXPECT_EQ(writeWholeFile(path("old.png"), "new"), std::nullopt);
    EXPECT_EQ(contentOf(path("old.png")), "new");
    EXPECT_EQ(modeOf(path("old.png")), mode_t(0640));
    EXPECT_EQ(entries(), QStringList({"old.png"}));
}

TEST_F(OutputFile, LinkKeepsPointingAtTheFileWritten) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("pictures"));
    std::ofstream(path("pictures/a.png")) << "earlier";
    // Relative targets, one file there and one not yet.
    ASSERT_TRUE(QFile::link("pictures/a.png", dir_.filePath("a.png")));
    ASSERT_TRUE(QFile::link("pictures/b.png", dir_.filePath("b.png")));
    EXPECT_EQ(writeWholeFile(path("a.png"), "A"), std::nullopt);
    EXPECT_EQ(writeWholeFile(path("b.png"), "B"), std::nullopt);
    for (const char* link : {"a.png", "b.png"})
        EXPECT_TRUE(QFileInfo(dir_.filePath(link)).isSymLink()) << link;
    EXPECT_EQ(contentOf(path("pictures/a.png")), "A");
    EXPECT_EQ(contentOf(path("pictures/b.png")), "B");
}

TEST_F(OutputFile, FailureNamesItsReasonAndLeavesNothing) {
    std::ofstream(path("plain")) << "plain";
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
    ASSERT_TRUE(QFile::link("loop-b", dir_.filePath("loop-a")));
    ASSERT_TRUE(QFile::link("loop-a", dir_.filePath("loop-b")));
    const QStringList before = entries();
    const struct {
        std::string file;
        const char* reason;
    } rows[] = {
        {path("missing/x.png"), "No such file or directory"},
        {path("plain/x.png"), "Not a directory"},
        {path("folder"), "Is a directory"},
        {path("loop-a"), "Too many levels of symbolic links"},
        {"/dev/full", "No space left on device"},
    };
    for (const auto& row : rows) {
        if (row.file == "/dev/full" && !QFileInfo::exists("/dev/full"))
            continue;
        EXPECT_EQ(writeWholeFile(row.file, std::string(70000, 'x')), row.reason) << row.file;
    }
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(contentOf(path("plain")), "plain");
}

TEST_F(OutputFile, WriteThatFailsHalfwayLeavesTheEarlierFile) {
    std::ofstream(path("picture.png")) << "earlier";
    {
        const FileSizeLimit limit(4096);
        EXPECT_EQ(writeWholeFile(path("picture.png"), std::string(100000, 'x')), "File too large");
    }
    EXPECT_EQ(contentOf(path("picture.png")), "earlier");
    EXPECT_EQ(entries(), QStringList({"picture.png"}));
}

} // namespace
