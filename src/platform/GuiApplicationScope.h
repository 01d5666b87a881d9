#pragma once

#include <memory>

class QGuiApplication;
class QTemporaryDir;

// Fonts need a QGuiApplication. While a scope lives, the process has one: its own when it had
// none, made on the offscreen platform unless the caller chose another, so no display is needed.
//
// Run without a login session (cron, a container, a build), the process has no XDG_RUNTIME_DIR;
// Qt would then warn on stderr and make a folder of its own in the temporary folder, and leave
// it there. An application made here keeps nothing in it, so it gets a private folder that goes
// with it; the folder of a session, when there is one, is left to Qt.
class GuiApplicationScope {
public:
    GuiApplicationScope();
    ~GuiApplicationScope();
    GuiApplicationScope(const GuiApplicationScope&) = delete;
    GuiApplicationScope& operator=(const GuiApplicationScope&) = delete;

private:
    // QGuiApplication keeps references to these; they outlive it as members declared first.
    int argc_ = 1;
    char name_[10] = "orvex-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QTemporaryDir> runtimeDir_;
    std::unique_ptr<QGuiApplication> app_;
};
