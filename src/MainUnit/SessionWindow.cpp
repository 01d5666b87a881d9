// The session kept between runs: what the window hands to the settings file, and how it takes a
// remembered session back at start-up.

#include "MainUnit/SessionKeeper.h"
#include "MainUnit/SettingsFile.h"
#include "MainUnit/TForm1.h"
#include "MainUnit/WindowLayout.h"
#include "MainUnit/pages/EquationPage.h"
#include "MainUnit/pages/VisualsPage.h"
#include "MainUnit/widgets/ImageView.h"
#include "model/RememberedSession.h"
#include "model/SessionSettings.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace {

// A window needs this much of itself on a screen to be found and moved by the user.
constexpr int VisiblePart = 50;

bool reachable(const QRect& place) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(place);
        if (shared.width() >= VisiblePart && shared.height() >= VisiblePart)
            return true;
    }
    return false;
}

// The free area of the screen that shows most of `place`; the primary screen's for a place no
// screen shows, or an empty one.
QRect availableAround(const QRect& place) {
    QRect best;
    int bestShared = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(place);
        if (shared.width() * shared.height() > bestShared) {
            bestShared = shared.width() * shared.height();
            best = screen->availableGeometry();
        }
    }
    if (bestShared > 0)
        return best;
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->availableGeometry() : QRect();
}

} // namespace

QString TForm1::KeepSession(const QString& path, bool restore) {
    session_ = std::make_unique<SessionKeeper>(path);
    connect(session_.get(), &SessionKeeper::writeFailed, this,
            [this](const QString& why) { ShowReason(why); });
    // Whatever changed since the last tick, and a write still waiting for its delay, reach the
    // file before the program ends.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        NoticeSession();
        session_->WriteNow();
    });
    // The size for this screen, unless a remembered place replaces it.
    FitFirstSize();
    // Without restoring, only the history comes back, so that earlier equations stay within
    // reach of Up, and the file stays as it is until the user changes something. Otherwise the
    // file is written soon after start, too: cleaned of what could not be restored, and there at
    // all on the first run.
    const QString note = RestoreSession(path, restore);
    if (!restore)
        session_->HoldUntilAChange(CurrentSession());
    if (!note.isEmpty())
        ShowReason(note);
    return note;
}

RememberedSession TForm1::CurrentSession() const {
    RememberedSession r = captureScene(*scene_);
    r.Equation = drawnEquation_;
    r.History = history_.Entries();
    const bool maximized = isMaximized();
    const QRect place = maximized ? normalGeometry() : geometry();
    r.Window = WindowPlacement{place.x(), place.y(), place.width(), place.height(), maximized};
    r.OptionsFolded = optionsFolded_;
    return r;
}

// Every tick compares the session with the one seen last, so any command that changes what is
// remembered, whichever handler ran it, starts the delay of a write.
void TForm1::NoticeSession() {
    if (session_)
        session_->Notice(CurrentSession());
}

QString TForm1::RestoreSession(const QString& path, bool whole) {
    const SettingsFileRead file = readSettingsFile(path);
    switch (file.Found) {
    case SettingsFileRead::State::Missing:
        return {};
    case SettingsFileRead::State::Unreadable:
        return QStringLiteral("settings file unreadable: started with the defaults");
    case SettingsFileRead::State::NotAFile:
        return QStringLiteral("settings file ignored, not a regular file: started with the "
                              "defaults");
    case SettingsFileRead::State::TooLarge:
        return QStringLiteral("settings file ignored, larger than %1 MB: started with the defaults")
            .arg(MaxSettingsFileSize >> 20);
    case SettingsFileRead::State::Read:
        break;
    }
    const SessionReading reading = readSession(file.Values);
    history_.Restore(reading.Session.History);
    if (!whole)
        return {};
    const bool drawn = restoreScene(Scene(), reading.Session);
    ShowRestored(reading.Session, drawn);
    return QString::fromStdString(resetNote(reading));
}

// The controls show what the scene took, as if the user had typed it and pressed Update and Draw.
void TForm1::ShowRestored(const RememberedSession& remembered, bool drawn) {
    // The Visuals page shows the options in force, or its next Update would take back what was
    // restored; the number fields of both pages as the options area shows them on entry.
    tsVisuals->ShowBoxesInForce();
    tsEq->ShowRulesInForce();
    pcOptionsEnter();
    iViewsMenu->update();
    eEq->setText(QString::fromStdString(remembered.Equation));
    if (drawn)
        ShowDrawn(remembered.Equation);
    SetOptionsFolded(remembered.OptionsFolded);
    if (remembered.Window)
        PlaceWindow(*remembered.Window);
}

// A place no screen shows any more (a monitor unplugged) keeps only its size; the window then
// opens centred, as on a first run. A size that the screen no longer holds is cut to it.
void TForm1::PlaceWindow(const WindowPlacement& place) {
    const QRect rect(place.X, place.Y, place.Width, place.Height);
    const bool shown = reachable(rect);
    const QRect screenArea = availableAround(shown ? rect : QRect());
    const layout::Place fitted = layout::fitRememberedPlace(
        {rect.x(), rect.y(), rect.width(), rect.height()},
        {screenArea.x(), screenArea.y(), screenArea.width(), screenArea.height()});
    if (shown) {
        setGeometry(fitted.X, fitted.Y, fitted.Width, fitted.Height);
        centred_ = true;
    } else {
        resize(fitted.Width, fitted.Height);
    }
    if (place.Maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::FitFirstSize() {
    const QRect area = availableAround(QRect());
    const layout::Size size = layout::firstWindowSize({area.width(), area.height()});
    resize(size.Width, size.Height);
}
