#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// What the command line of the window program asks for. Read before any toolkit starts, so that
// help and usage errors need no display.
struct StartRequest {
    bool helpWanted = false;
    // Start with the defaults instead of the last session.
    bool noRestore = false;
    // The equation to draw as the window opens.
    std::optional<std::string> equation;
    // A usage error, in one line naming the bad argument; empty when the line was understood.
    std::string error;
};

// Reads the arguments, without the program's name: the options of the usage, and at most one
// equation. "--" ends the options, so that an equation may begin with "-".
[[nodiscard]] StartRequest readStartArgs(const std::vector<std::string>& args);

// The usage, with every option.
void printStartUsage(std::ostream& out);
