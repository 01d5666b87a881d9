#include "cli/Commands.h"

#include "cli/Usage.h"
#include "picture/PictureType.h"

#include <ostream>

const std::vector<Command>& AllCommands() {
    static const std::vector<Command> commands = {
        {"prepare", RunPrepare, "prepare TEXT"},
        {"eval", RunEval, "eval TEXT X1 Y1 [X2 Y2 ...]"},
        {"format", RunFormat, "format V [--separator C]"},
        {"integrate", RunIntegrate, "integrate TEXT [scene options]"},
        {"render", RunRender,
         "render TEXT -o " + JoinPictureExtensions("FILE.", "|", "|") + " [scene options]"},
    };
    return commands;
}

static bool asksForHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h" || arg == "help";
}

int RunCli(const std::vector<std::string>& args, CliIo io) {
    if (args.empty()) {
        PrintUsage(io.err);
        return ExitUsage;
    }
    if (asksForHelp(args[0])) {
        PrintUsage(io.out);
        return ExitOk;
    }
    for (const Command& c : AllCommands())
        if (args[0] == c.name)
            return c.run(std::vector<std::string>(args.begin() + 1, args.end()), io);
    io.err << "orvex-cli: unknown command '" << args[0] << "'\n";
    PrintUsage(io.err);
    return ExitUsage;
}
