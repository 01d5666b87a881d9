#pragma once

#include <iosfwd>

// The usage of orvex-cli: its commands, every scene option with the value it defaults to, and
// the exit statuses. The defaults are read from a scene right after start-up, so that the text
// says what a run without the option does.
void printUsage(std::ostream& out);
