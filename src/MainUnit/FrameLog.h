#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>

class QWidget;

// How smoothly the graph follows a drag, for the window benchmark: from a press of a mouse
// button on the graph until the last button is released, the refresh ticks that ran, the frames
// they painted (with the wall time of those paints) and the graph widget's own paints. At each
// release one line is appended to the log file:
//
//   drag ms=<wall> tick_ms=<timer interval> ticks=<n> frames=<n> paint_ms=<total> graph_paints=<n>
//       entries=<drawing list entries of the last frame>
//
// Made only when the environment names the file (ORVEX_FRAME_LOG), so a normal run neither
// counts nor writes anything.
class FrameLog : public QObject {
public:
    // The log asked for by the environment, on the graph widget; none when it asks for none.
    [[nodiscard]] static std::unique_ptr<FrameLog> fromEnvironment(QWidget* graph,
                                                                   int tickInterval);

    // A refresh tick ran; it painted a frame that took `paint` of wall time, or none.
    void Tick(bool painted, std::chrono::nanoseconds paint, int32_t entries);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrameLog(QString path, QWidget* graph, int tickInterval);
    void Write() const;

    QString path_;
    int tickInterval_;
    bool dragging_ = false;
    QElapsedTimer drag_;
    int64_t ticks_ = 0;
    int64_t frames_ = 0;
    int64_t graphPaints_ = 0;
    std::chrono::nanoseconds paint_{0};
    int32_t entries_ = 0;
};
