#pragma once

#include "cli/Commands.h"

#include <sstream>
#include <string>
#include <vector>

// The outcome of one orvex-cli run: exit status and everything written.
struct CliRun {
    int status = 0;
    std::string out;
    std::string err;
};

// Runs orvex-cli with these arguments (the command first) and the given standard input.
inline CliRun RunCliWith(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    CliRun run;
    run.status = runCli(args, CliIo{in, out, err});
    run.out = out.str();
    run.err = err.str();
    return run;
}
