// The 10 ms refresh cycle and the equation entry row.

#include "MainUnit/DecimalSeparator.h"
#include "MainUnit/FaultMark.h"
#include "MainUnit/FormTexts.h"
#include "MainUnit/FrameLog.h"
#include "MainUnit/TForm1.h"
#include "MainUnit/widgets/ImageView.h"
#include "expr/FaultPlace.h"
#include "expr/FaultWords.h"
#include "expr/Relaxed.h"
#include "model/EquationEntry.h"
#include "model/GraphMouse.h"
#include "model/Sampling.h"
#include "model/SceneState.h"
#include "platform/QtCanvas.h"
#include "render/ProgressPacing.h"
#include "render/RefreshTick.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <chrono>

void TForm1::Timer1Timer() {
    const SceneState& s = Scene();
    if (RefreshGraph())
        RefreshHoverReadout();
    const Qt::CursorShape cursor = s.OverHandle ? Qt::PointingHandCursor : Qt::SizeAllCursor;
    if (iGraph->cursor().shape() != cursor)
        iGraph->setCursor(cursor);
    ClearStaleReadouts();
    NoticeSession();
}

bool TForm1::RefreshGraph() {
    ProgressPacing pacing([this](int32_t position) { ShowProgress(position); }, ProgressStepTime);
    const PaintProgress progress = [&pacing](int32_t position) { pacing.Report(position); };
    const auto start = std::chrono::steady_clock::now();
    const bool painted = refreshTick(Scene(), *graphCanvas_, progress, DecimalSeparator());
    if (painted)
        iGraph->update();
    pacing.Finish();
    if (frameLog_)
        frameLog_->Tick(painted, std::chrono::steady_clock::now() - start, Scene().OrdLast + 1);
    return painted;
}

// The paint runs without returning to the event loop; the bar repaints itself on the spot when
// its new value makes a visible difference.
void TForm1::ShowProgress(int position) {
    pbRnd->setValue(position);
}

char TForm1::DecimalSeparator() const {
    return decimalSeparatorOf(*this);
}

// Outside Center mode the labels show only what lies under the pointer resting on the graph; a
// leftover Center-mode readout is cleared. The labels are compared first so that an idle tick
// rewrites nothing.
void TForm1::ClearStaleReadouts() {
    if (selectedSideItem(Scene()) == SideItem::Center || hoverShown_)
        return;
    if (laX->text() == QLatin1String(texts::NoReadoutX) &&
        laY->text() == QLatin1String(texts::NoReadoutY) &&
        laZ->text() == QLatin1String(texts::NoReadoutZ))
        return;
    ClearReadouts();
}

void TForm1::ClearReadouts() {
    hoverShown_ = false;
    SetCaption(laX, QString::fromLatin1(texts::NoReadoutX));
    SetCaption(laY, QString::fromLatin1(texts::NoReadoutY));
    SetCaption(laZ, QString::fromLatin1(texts::NoReadoutZ));
}

// The picture changed under a resting pointer, or the mode did: the point under it is read from
// the new picture, where it is still the hover readout's to show.
void TForm1::RefreshHoverReadout() {
    if (!hoverShown_)
        return;
    const SceneState& s = Scene();
    if (const std::optional<Readout> hover = hoverReadout(s, s.LastMouseX, s.LastMouseY))
        ShowReadout(*hover);
    else
        hoverShown_ = false;
}

// Every edit is checked at once; only Draw resamples and names the equation in the caption.
// A text too long to draw never reaches the equation object, or a later resampling would draw it.
void TForm1::eEqChange() {
    SceneState& s = Scene();
    const std::string text = eEq->text().toStdString();
    const bool tooLong = lengthRefusal(text).has_value();
    if (!tooLong)
        s.Eq.SetText(text);
    SetCaption(laBeta, QString::number(s.Eq.ErrCode));
    QPalette palette = eEq->palette();
    palette.setColor(QPalette::Text, s.Eq.Error || tooLong ? Qt::red : Qt::blue);
    eEq->setPalette(palette);
    if (s.Eq.ErrCode == ExprCode::Empty)
        setWindowTitle(QString::fromLatin1(texts::Caption));
    ShowRefusalReason();
}

// A code alone says neither where the fault is nor that the text is too long to be drawn. The
// fault's character is marked in the field as well.
void TForm1::ShowRefusalReason() {
    const std::string typed = eEq->text().toStdString();
    const std::optional<std::string> tooLong = lengthRefusal(typed);
    // A text too long to draw never reached the equation object, whose fault is another text's.
    const bool refused = Scene().Eq.Error && !tooLong;
    const TextFault fault = refused ? locateFault(typed) : TextFault{};
    QString reason = tooLong   ? QString::fromStdString(*tooLong)
                     : refused ? QString::fromStdString(refusalMessage(typed))
                               : QString();
    offeredRewrite_ = refused ? suggestRewrite(typed) : std::nullopt;
    // A rewrite longer than an equation may be would be refused in turn, so it is not offered.
    if (offeredRewrite_ && offeredRewrite_->size() > MaxEquationLength)
        offeredRewrite_.reset();
    if (offeredRewrite_)
        reason +=
            QString::fromLatin1(texts::RewriteOffer).arg(QString::fromStdString(*offeredRewrite_));
    ShowReason(reason);
    // The row, and the line below it, take a click only while they offer a rewrite.
    for (QLabel* line : {laReason, laReasonMore}) {
        line->setAttribute(Qt::WA_TransparentForMouseEvents, !offeredRewrite_);
        line->setCursor(offeredRewrite_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (offeredRewrite_)
            line->setToolTip(reason + QLatin1Char('\n') +
                             QString::fromLatin1(texts::RewriteOfferTip));
    }
    markFaultColumn(eEq, fault.column);
}

// A surface without a value anywhere draws an empty graph and raises no fault, so the row says
// so after each resampling, until the next edit gives the row back to the typed text.
void TForm1::ShowValueNote() {
    const SceneState& s = Scene();
    if (!s.Eq.Error && !hasAnyValue(s))
        ShowReason(QString::fromLatin1(texts::NoValueAnywhere));
    else
        ShowRefusalReason();
}

void TForm1::bDrawClick() {
    const std::string text = eEq->text().toStdString();
    // A refused text leaves the caption and the grids as they are.
    if (lengthRefusal(text)) {
        ShowRefusalReason();
        return;
    }
    if (drawEquation(Scene(), text))
        ShowDrawn(text);
}

// The equation was drawn: the caption names it as the engine reads it, and it becomes the newest
// entry of the history.
void TForm1::ShowDrawn(const std::string& text) {
    setWindowTitle(QString::fromLatin1(texts::CaptionWithEquation) +
                   QString::fromStdString(Scene().Eq.Text));
    ShowValueNote();
    drawnEquation_ = text;
    history_.Add(text);
}

void TForm1::DrawTypedEquation(const QString& text) {
    eEq->setText(text);
    bDrawClick();
}
