#pragma once

#include <string>

// A command-line argument in quotes for a message of orvex or orvex-cli, cut short when it is
// long ("'1111...'") so that a huge equation does not flood the terminal.
[[nodiscard]] std::string quoteArg(const std::string& arg);
