/*
 * An event filter on the graph marks where a drag starts and ends, and Tick counts the refreshes
 * in between. Both feed the same counters, which count only while dragging_ is set. The release
 * that ends the drag has Write append the totals, and the next press clears them.
 */
#include "MainUnit/FrameLog.h"

#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QTextStream>
#include <QWidget>
#include <cstdio>

std::unique_ptr<FrameLog> FrameLog::fromEnvironment(QWidget* graph, int tickInterval) {
    const QByteArray path = qgetenv("ORVEX_FRAME_LOG");
    if (path.isEmpty())
        return nullptr;
    return std::unique_ptr<FrameLog>(new FrameLog(QFile::decodeName(path), graph, tickInterval));
}

FrameLog::FrameLog(QString path, QWidget* graph, int tickInterval)
    : path_(std::move(path)), tickInterval_(tickInterval) {
    graph->installEventFilter(this);
}

void FrameLog::Tick(bool painted, std::chrono::nanoseconds paint, int32_t entries) {
    if (!dragging_)
        return;
    ++ticks_;
    if (!painted)
        return;
    ++frames_;
    paint_ += paint;
    entries_ = entries;
}

bool FrameLog::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A second button pressed during a drag neither restarts the clock nor clears the counts.
        if (!dragging_) {
            dragging_ = true;
            drag_.start();
            ticks_ = frames_ = graphPaints_ = 0;
            entries_ = 0;
            paint_ = {};
        }
        break;
    case QEvent::MouseButtonRelease:
        // buttons() holds what is still down after this release: with left and right pressed,
        // letting go of one keeps the drag open.
        if (dragging_ && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            dragging_ = false;
            Write();
        }
        break;
    case QEvent::Paint:
        graphPaints_ += dragging_;
        break;
    default:
        break;
    }
    return false;
}

// The file is opened for each line, so a line is on disk as soon as the drag ends, whatever
// ends the program afterwards.
void FrameLog::Write() const {
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        std::fprintf(stderr, "orvex: cannot write the frame log %s: %s\n", qPrintable(path_),
                     qPrintable(file.errorString()));
        return;
    }
    // The temporary stream flushes when it is destroyed at the end of this statement, while the
    // file is still open.
    QTextStream(&file) << "drag ms=" << double(drag_.nsecsElapsed()) / 1e6
                       << " tick_ms=" << tickInterval_ << " ticks=" << ticks_
                       << " frames=" << frames_ << " paint_ms=" << double(paint_.count()) / 1e6
                       << " graph_paints=" << graphPaints_ << " entries=" << entries_ << "\n";
}
