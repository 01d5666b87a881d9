#pragma once

#include "model/RememberedSession.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>

// Writes the session to the settings file a short while after it last changed, so that a burst
// of changes (a drag, a series of updates) costs one write, and a program killed soon after a
// change has it in the file already.
class SessionKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds WriteDelay{300};

    explicit SessionKeeper(QString path);

    // The session as it stands; a session unlike the one noticed last starts the delay anew.
    void Notice(const RememberedSession& now);
    // Takes `now` for the session the file holds: nothing is written until the session differs
    // from it in more than the window's place, so that a start that leaves the file alone keeps
    // it whole.
    void HoldUntilAChange(const RememberedSession& now);
    // Writes a change still waiting for its delay, at once.
    void WriteNow();

signals:
    // A write failed; the text says which file and why. The next change tries again.
    void writeFailed(const QString& why);

private:
    void write();
    [[nodiscard]] bool heldBack(const RememberedSession& now);

    QString path_;
    QTimer delay_;
    std::optional<RememberedSession> noticed_;
    bool pending_ = false;
    bool holding_ = false;
};
