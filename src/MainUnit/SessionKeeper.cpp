#include "MainUnit/SessionKeeper.h"

#include "MainUnit/SettingsFile.h"
#include "model/SessionSettings.h"

SessionKeeper::SessionKeeper(QString path) : path_(std::move(path)) {
    delay_.setSingleShot(true);
    delay_.setInterval(WriteDelay);
    connect(&delay_, &QTimer::timeout, this, &SessionKeeper::write);
}

void SessionKeeper::Notice(const RememberedSession& now) {
    if (noticed_ && *noticed_ == now)
        return;
    noticed_ = now;
    pending_ = true;
    delay_.start();
}

void SessionKeeper::WriteNow() {
    if (!pending_)
        return;
    delay_.stop();
    write();
}

void SessionKeeper::write() {
    pending_ = false;
    const QString failure = writeSettingsFile(path_, writeSession(*noticed_));
    if (!failure.isEmpty())
        emit writeFailed(failure);
}
