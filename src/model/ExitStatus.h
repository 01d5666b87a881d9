#pragma once

// The exit statuses of orvex and orvex-cli, which scripts test and both manual pages list.
constexpr int ExitOk = 0;
// orvex-cli: the equation was refused; its code and reason on stderr.
constexpr int ExitRefused = 1;
// A bad argument, or for orvex no display to open the window on; one line on stderr says which.
constexpr int ExitUsage = 2;
// orvex-cli: an output file could not be written; one line on stderr names it and why.
constexpr int ExitIo = 3;
