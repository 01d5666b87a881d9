#pragma once

#include "model/ExitStatus.h"

#include <iosfwd>
#include <string>
#include <vector>

struct CliIo {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// Each command gets its arguments without the command name.
using CommandFn = int (*)(const std::vector<std::string>& args, CliIo io);

struct Command {
    const char* name;
    CommandFn run;
    std::string usage;
};

int runPrepare(const std::vector<std::string>& args, CliIo io);
int runEval(const std::vector<std::string>& args, CliIo io);
int runFormat(const std::vector<std::string>& args, CliIo io);
int runIntegrate(const std::vector<std::string>& args, CliIo io);
int runRender(const std::vector<std::string>& args, CliIo io);

// The commands orvex-cli knows, in the order its help lists them.
const std::vector<Command>& allCommands();

// Runs the command named by args[0]. "--help", "-h" and "help" print the usage on standard
// output (ExitOk); no command or an unknown one prints it on standard error (ExitUsage).
int runCli(const std::vector<std::string>& args, CliIo io);
