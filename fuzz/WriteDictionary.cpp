// Writes the fuzzers' dictionary to standard output: the pieces of the language in the file
// given, then a call of every name the normalisation upper-cases, read from the engine's own
// table, so that a function is fuzzed as soon as it has its row.

#include "expr/Normalize.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: WriteDictionary PIECES\n";
        return 2;
    }
    std::ifstream pieces(argv[1]);
    if (!pieces) {
        std::cerr << "WriteDictionary: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::cout << pieces.rdbuf();
    std::cout << "# A call of every name the engine upper-cases, from its function table.\n";
    for (const std::string& name : upperCasedNames())
        std::cout << '"' << name << "(\"\n";
    return std::cout ? 0 : 1;
}
