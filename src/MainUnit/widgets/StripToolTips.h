#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The tooltip of an icon strip: the text of the icon under the pointer, shown while the pointer
// stays on that icon; beside the icons, none.
class StripToolTips : public QObject {
    Q_OBJECT
public:
    struct Tip {
        QString Text;
        QRect Icon; // in the strip's pixels
    };
    // The tip of the icon at a point of the strip, nothing beside the icons.
    using TipAt = std::function<std::optional<Tip>(QPoint)>;

    // Watches the strip and lives as its child.
    StripToolTips(QWidget* strip, TipAt tipAt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* strip_;
    TipAt tipAt_;
};
