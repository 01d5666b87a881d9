#include "cli/Commands.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return runCli(args, CliIo{std::cin, std::cout, std::cerr});
}
