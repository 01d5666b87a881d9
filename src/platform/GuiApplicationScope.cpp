#include "platform/GuiApplicationScope.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

GuiApplicationScope::GuiApplicationScope() {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/orvex-cli-XXXXXX");
        if (runtimeDir_->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir_->path()));
    }
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

GuiApplicationScope::~GuiApplicationScope() {
    app_.reset();
    if (runtimeDir_)
        qunsetenv("XDG_RUNTIME_DIR");
}
