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
    if (heldBack(now)) {
        noticed_ = now;
        return;
    }
    noticed_ = now;
    pending_ = true;
    delay_.start();
}

void SessionKeeper::HoldUntilAChange(const RememberedSession& now) {
    holding_ = true;
    pending_ = false;
    delay_.stop();
    noticed_ = now;
}

// The window finds its place on the screen during the first ticks, and a window manager may move
// it again; a place alone is no change of the user's.
bool SessionKeeper::heldBack(const RememberedSession& now) {
    if (!holding_)
        return false;
    RememberedSession placedAlike = now;
    placedAlike.Window = noticed_->Window;
    holding_ = placedAlike == *noticed_;
    return holding_;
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
