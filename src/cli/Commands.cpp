/*
 * Looks the first argument up in a table of commands and hands the rest to the function found,
 * whose result is returned as the exit status. Help is tested before the table and only as the
 * first argument, so "eval --help" goes to runEval().
 */
#include "cli/Commands.h"

#include "cli/Usage.h"
#include "picture/PictureType.h"

#include <ostream>

const std::vector<Command>& allCommands() {
    // Built once, on the first call, because the usage of render is joined at run time.
    static const std::vector<Command> commands = {
        {"prepare", runPrepare, "prepare [--relaxed] TEXT"},
        {"eval", runEval, "eval [--relaxed] TEXT X1 Y1 [X2 Y2 ...]"},
        {"format", runFormat, "format V [--separator C]"},
        {"integrate", runIntegrate, "integrate [--relaxed] TEXT [scene options]"},
        {"render", runRender,
         "render [--relaxed] TEXT -o " + joinPictureExtensions("FILE.", "|", "|") +
             " [scene options]"},
    };
    return commands;
}

static bool asksForHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h" || arg == "help";
}

int runCli(const std::vector<std::string>& args, CliIo io) {
    if (args.empty()) {
        printUsage(io.err);
        return ExitUsage;
    }
    if (asksForHelp(args[0])) {
        printUsage(io.out);
        return ExitOk;
    }
    for (const Command& c : allCommands())
        if (args[0] == c.name)
            return c.run(std::vector<std::string>(args.begin() + 1, args.end()), io);
    io.err << "orvex-cli: unknown command '" << args[0] << "'\n";
    printUsage(io.err);
    return ExitUsage;
}
