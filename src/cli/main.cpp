#include "cli/Commands.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    // Under a file-size limit a write that goes beyond it fails like one on a full disk, and the
    // picture writer reports it and removes its partial file, instead of the process dying in the
    // middle of the write.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    return runCli(args, CliIo{std::cin, std::cout, std::cerr});
}
