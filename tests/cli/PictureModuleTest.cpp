// orvex-cli as installed: the commands that draw nothing run without Qt, and render finds its
// picture module beside the program file, or ends on one clear line when it cannot.

#include "cli/Commands.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

// A fresh folder for one test, removed with it.
class PictureModule : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("orvex-module-test-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        ASSERT_TRUE(fs::create_directories(folder_));
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Runs a program with the arguments, each quoted, after the environment settings given.
    ProgramRun run(const std::string& environment, const fs::path& program,
                   const std::vector<std::string>& args) const {
        std::string command = environment + " " + quoted(program.string());
        for (const std::string& arg : args)
            command += " " + quoted(arg);
        const fs::path out = folder_ / "out.txt", err = folder_ / "err.txt";
        command += " >" + quoted(out.string()) + " 2>" + quoted(err.string());
        ProgramRun result;
        const int status = std::system(command.c_str());
        if (WIFEXITED(status))
            result.status = WEXITSTATUS(status);
        result.out = contentOf(out);
        result.err = contentOf(err);
        return result;
    }

    // A copy of orvex-cli in a folder of its own, where no module is, at folder/bin/orvex-cli.
    fs::path lonelyProgram() const {
        const fs::path program = folder_ / "bin" / "orvex-cli";
        fs::create_directories(program.parent_path());
        fs::copy_file(ORVEX_CLI, program);
        return program;
    }

    // Where a program at folder/bin/orvex-cli looks for its module.
    fs::path modulePlaceOfLonelyProgram() const {
        const fs::path fromProgram =
            fs::relative(ORVEX_PICTURE_MODULE_FILE, fs::path(ORVEX_CLI).parent_path());
        return (folder_ / "bin" / fromProgram).lexically_normal();
    }

    fs::path folder_;
};

// The libraries the dynamic loader reports loading, one name per line of its report.
bool loadsQt(const ProgramRun& run) {
    return run.err.find("libQt6") != std::string::npos;
}

TEST_F(PictureModule, CommandsThatDrawNothingLoadNoQt) {
    const std::vector<std::vector<std::string>> commands = {{"prepare", "x+y"},
                                                            {"eval", "x*y", "1", "2"},
                                                            {"format", "12345"},
                                                            {"integrate", "x"},
                                                            {"--help"}};
    for (const auto& args : commands) {
        const ProgramRun r = run("env LD_DEBUG=libs", ORVEX_CLI, args);
        EXPECT_EQ(r.status, ExitOk) << args[0];
        EXPECT_NE(r.err.find("libc.so.6"), std::string::npos) << "no loader report: " << r.err;
        EXPECT_FALSE(loadsQt(r)) << args[0] << " loads Qt";
    }
    // The check sees Qt where it is loaded: a picture loads it, through the module.
    const std::string picture = (folder_ / "a.png").string();
    const ProgramRun r = run("env LD_DEBUG=libs", ORVEX_CLI, {"render", "x", "-o", picture});
    EXPECT_EQ(r.status, ExitOk) << r.err;
    EXPECT_TRUE(loadsQt(r));
    EXPECT_NE(r.err.find(fs::path(ORVEX_PICTURE_MODULE_FILE).filename().string()),
              std::string::npos);
}

TEST_F(PictureModule, ProgramReachedThroughALinkFindsTheModuleBesideItsFile) {
    const fs::path link = folder_ / "orvex-cli";
    fs::create_symlink(ORVEX_CLI, link);
    const fs::path picture = folder_ / "a.png";
    const ProgramRun r = run("env", link, {"render", "x*y", "-o", picture.string()});
    EXPECT_EQ(r.status, ExitOk) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_GT(fs::file_size(picture), 0u);
}

TEST_F(PictureModule, MissingModuleEndsRenderOnOneLineAndLeavesTheOtherCommands) {
    const fs::path program = lonelyProgram();
    const fs::path picture = folder_ / "a.png";
    const ProgramRun r = run("env", program, {"render", "x*y", "-o", picture.string()});
    EXPECT_EQ(r.status, ExitIo);
    EXPECT_EQ(r.err.rfind(
                  "orvex-cli render: cannot write '" + picture.string() +
                      "': cannot load the picture module: " + modulePlaceOfLonelyProgram().string(),
                  0),
              0u)
        << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fs::exists(picture));

    const ProgramRun prepare = run("env", program, {"prepare", "x+y*2"});
    EXPECT_EQ(prepare.status, ExitOk);
    EXPECT_EQ(prepare.out, "code=0\ntext=+x+(y*2)\n");
    // A refused equation is reported as such, before any picture is tried.
    EXPECT_EQ(run("env", program, {"render", "x+", "-o", picture.string()}).status, ExitRefused);
}

TEST_F(PictureModule, ForeignModuleIsRefusedOnOneLine) {
    struct Foreign {
        const char* name;
        std::string content;
        std::string message; // what stderr holds after "cannot write 'FILE': "
    };
    const fs::path program = lonelyProgram();
    const fs::path place = modulePlaceOfLonelyProgram();
    const std::vector<Foreign> foreign = {
        {"NotALibrary", "not a shared library\n",
         "cannot load the picture module: " + place.string()},
        {"FromAnotherBuild", contentOf(ORVEX_STALE_PICTURE_MODULE),
         "the picture module " + place.string() + " does not belong to this orvex-cli"},
        {"LacksAFunction", contentOf(ORVEX_UNBOUND_PICTURE_MODULE),
         "cannot load the picture module: " + place.string()},
    };
    for (const Foreign& f : foreign) {
        fs::create_directories(place.parent_path());
        std::ofstream(place, std::ios::binary | std::ios::trunc) << f.content;
        const fs::path picture = folder_ / "a.png";
        const ProgramRun r = run("env", program, {"render", "x", "-o", picture.string()});
        EXPECT_EQ(r.status, ExitIo) << f.name;
        EXPECT_EQ(r.err.rfind(
                      "orvex-cli render: cannot write '" + picture.string() + "': " + f.message, 0),
                  0u)
            << f.name << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << f.name << ": " << r.err;
        EXPECT_FALSE(fs::exists(picture)) << f.name;
    }
}

} // namespace
