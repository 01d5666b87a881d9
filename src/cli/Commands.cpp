#include "cli/Commands.h"

#include <ostream>

const std::vector<Command>& AllCommands() {
    static const std::vector<Command> commands = {
        {"prepare", RunPrepare, "prepare TEXT"},
        {"eval", RunEval, "eval TEXT X1 Y1 [X2 Y2 ...]"},
        {"format", RunFormat, "format V [--separator C]"},
        {"integrate", RunIntegrate, "integrate TEXT [scene options]"},
        {"render", RunRender, "render TEXT -o FILE.png|FILE.svg [scene options]"},
    };
    return commands;
}

static void printUsage(std::ostream& err) {
    err << "usage: orvex-cli COMMAND ARGS (TEXT may be - to read it from standard input)\n";
    for (const Command& c : AllCommands())
        err << "  orvex-cli " << c.usage << "\n";
}

int RunCli(const std::vector<std::string>& args, CliIo io) {
    if (args.empty()) {
        printUsage(io.err);
        return ExitUsage;
    }
    for (const Command& c : AllCommands())
        if (args[0] == c.name)
            return c.run(std::vector<std::string>(args.begin() + 1, args.end()), io);
    io.err << "orvex-cli: unknown command '" << args[0] << "'\n";
    printUsage(io.err);
    return ExitUsage;
}
