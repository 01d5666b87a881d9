// Runs one test class of the window, named on the command line, or all of them.

#include "TestRegistry.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstring>

int main(int argc, char** argv) {
    // Settings, should a test reach for the user's own, live in a folder of the tests instead.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const char* only = argc > 1 ? argv[1] : nullptr;
    int failures = 0;
    bool found = false;
    for (const auto& [name, make] : testRegistry()) {
        if (only != nullptr && std::strcmp(only, name) != 0)
            continue;
        found = true;
        auto test = make();
        char* args[] = {argv[0]};
        failures += QTest::qExec(test.get(), 1, args);
    }
    return found ? failures : 2;
}
