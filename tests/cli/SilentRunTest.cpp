// orvex-cli as a process of its own, started the way cron or a container starts it: no session's
// runtime folder, no display.

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

std::string contentOf(const QString& file) {
    std::ifstream in(file.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SilentRun, SuccessfulRenderWritesNothingOnStandardError) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    // The temporary folder of the run, to see that it leaves nothing there.
    const QString temp = work.filePath("temp");
    ASSERT_TRUE(QDir().mkdir(temp));
    for (const char* picture : {"a.png", "a.svg"}) {
        const QString out = work.filePath("out.txt"), err = work.filePath("err.txt");
        const std::string command =
            "env -u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM TMPDIR='" +
            temp.toStdString() + "' '" ORVEX_CLI "' render 'x*y' -o '" +
            work.filePath(picture).toStdString() + "' >'" + out.toStdString() + "' 2>'" +
            err.toStdString() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << picture;
        EXPECT_EQ(WEXITSTATUS(status), 0) << picture;
        EXPECT_EQ(contentOf(err), "") << picture;
        EXPECT_EQ(contentOf(out), "") << picture;
        EXPECT_GT(QFileInfo(work.filePath(picture)).size(), 0) << picture;
    }
    EXPECT_TRUE(QDir(temp).isEmpty())
        << QDir(temp)
               .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
               .join(' ')
               .toStdString();
}

// Under a file-size limit far below a picture's size, the write fails as on a full disk: status 3,
// one line naming the file and why, the earlier file as it was and no partial file beside it.
TEST(SilentRun, FileSizeLimitIsAnOutputFailure) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString pictures = work.filePath("pictures");
    ASSERT_TRUE(QDir().mkdir(pictures));
    const QString err = work.filePath("err.txt");
    for (const char* picture : {"a.png", "a.svg"}) {
        const QString target = QDir(pictures).filePath(picture);
        std::ofstream(target.toStdString()) << "earlier";
        // The limit is set in the shell that becomes the program, so only the program is limited.
        const std::string command = "'" ORVEX_CLI "' render 'x*y' -o '" + target.toStdString() +
                                    "' 2>'" + err.toStdString() + "'";
        const std::string limited = "sh -c \"ulimit -f 4; exec " + command + "\"";
        const int status = std::system(limited.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << picture << " ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 3) << picture;
        const std::string errors = contentOf(err);
        EXPECT_NE(errors.find("File too large"), std::string::npos) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_EQ(contentOf(target), "earlier") << picture;
    }
    EXPECT_EQ(QDir(pictures).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"a.png", "a.svg"}));
}

} // namespace
