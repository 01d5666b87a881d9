/*
 * Turns the command line into a StartRequest and prints the usage text. Both jobs walk the same
 * table of switches, so a row added there is recognised and listed in the help alike. Arguments
 * are read once from left to right, and the first usage error ends the reading, with whatever was
 * set before it still in the request.
 */
#include "MainUnit/StartArgs.h"

#include "model/QuotedArg.h"

#include <iomanip>
#include <ostream>

namespace {

// An option that only switches something on. A new one is a field of StartRequest and a row here.
struct Flag {
    const char* name;
    const char* shortName; // or nullptr
    const char* help;
    // Parsing sets the switch through this member pointer, so a new option needs no branch of its
    // own.
    bool StartRequest::*field;
};

constexpr Flag flags[] = {
    {"--help", "-h", "print this usage and exit", &StartRequest::helpWanted},
    {"--no-restore", nullptr, "start with the defaults, not the last session",
     &StartRequest::noRestore},
};

// Names are padded to this width, not cut: "--help, -h" has 10 characters and gets 6 blanks, while
// a name of 16 or more would touch its help text.
constexpr int helpColumn = 16;

const Flag* findFlag(const std::string& arg) {
    for (const Flag& flag : flags)
        if (arg == flag.name || (flag.shortName != nullptr && arg == flag.shortName))
            return &flag;
    return nullptr;
}

} // namespace

StartRequest readStartArgs(const std::vector<std::string>& args) {
    StartRequest request;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            // Only the first "--" is dropped; a second one is taken as the equation. A lone "-" is
            // too short for an option and counts as an equation as well.
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            const Flag* flag = findFlag(arg);
            if (flag == nullptr) {
                request.error = "unknown option " + quoteArg(arg) +
                                " (an equation that begins with \"-\" goes after \"--\")";
                return request;
            }
            request.*(flag->field) = true;
        } else if (request.equation) {
            request.error = "more than one equation: " + quoteArg(*request.equation) + " and " +
                            quoteArg(arg) + " (quote an equation that holds spaces)";
            return request;
        } else {
            request.equation = arg;
        }
    }
    return request;
}

void printStartUsage(std::ostream& out) {
    out << "usage: orvex [OPTION...] [--] [EQUATION]\n"
        << "Opens the ORVEX window. With EQUATION, the right-hand side of z = f(x, y), the window\n"
        << "opens with that equation drawn, as after typing it and pressing Draw.\n"
        << "\nOptions:\n";
    for (const Flag& flag : flags) {
        const std::string names =
            flag.shortName != nullptr ? std::string(flag.name) + ", " + flag.shortName : flag.name;
        out << "  " << std::left << std::setw(helpColumn) << names << flag.help << "\n";
    }
    out << "\nExit status:\n"
        << "  0  the window was closed (or the usage was asked for)\n"
        << "  2  a usage error, or no display to open the window on\n";
}
