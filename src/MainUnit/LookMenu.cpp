#include "MainUnit/LookMenu.h"

#include "model/DisplayOptionTable.h"
#include "model/PageCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct LookCaptions {
    const char* Menu;
    std::vector<const char*> Items; // one for each name of the choice, in its order
};

const LookCaptions& captionsOf(const DisplayOption& row) {
    static const std::map<std::string, LookCaptions> captions = {
        {"miColors", {"&Colours", {"By &sign", "By &height", "&Diverging", "Height and s&haded"}}},
        {"miEdges", {"Cell &edges", {"&On", "O&ff", "&Automatic"}}},
        {"miAxisNumbers", {"Axis &numbers", {}}},
        {"miTitle", {"&Title", {}}},
    };
    const auto found = captions.find(row.Control);
    if (found == captions.end() || found->second.Items.size() != row.Choices.size())
        throw std::logic_error("no captions for the menu " + row.Control);
    return found->second;
}

// A box as a checkable item of the menu itself.
void addBoxItem(QMenu* menu, SceneState& scene, const DisplayOption& row) {
    QAction* item = menu->addAction(QString::fromLatin1(captionsOf(row).Menu));
    item->setObjectName(QString::fromStdString(row.Control));
    item->setCheckable(true);
    QObject::connect(item, &QAction::triggered, menu, [&scene, &row](bool checked) {
        DisplayOptions page = scene.Options;
        row.Set(page, checked);
        ApplyVisuals(scene, page);
    });
    QObject::connect(menu, &QMenu::aboutToShow, item,
                     [item, &scene, &row] { item->setChecked(row.Get(scene.Options) != 0); });
}

void addChoiceMenu(QMenu* menu, SceneState& scene, const DisplayOption& row) {
    const LookCaptions& captions = captionsOf(row);
    QMenu* sub = menu->addMenu(QString::fromLatin1(captions.Menu));
    sub->setObjectName(QString::fromStdString(row.Control));
    auto* group = new QActionGroup(sub);
    for (size_t k = 0; k < row.Choices.size(); ++k) {
        QAction* item = sub->addAction(QString::fromLatin1(captions.Items[k]));
        item->setObjectName(QString::fromStdString(row.Control + "_" + row.Choices[k]));
        item->setCheckable(true);
        group->addAction(item);
        const int32_t value = int32_t(k);
        QObject::connect(item, &QAction::triggered, sub, [&scene, &row, value] {
            DisplayOptions page = scene.Options;
            row.Set(page, value);
            ApplyVisuals(scene, page);
        });
    }
    // The session or the command line may have changed the option since the menu last showed.
    QObject::connect(menu, &QMenu::aboutToShow, sub, [sub, &scene, &row] {
        const QList<QAction*> items = sub->actions();
        const int32_t value = row.Get(scene.Options);
        if (value >= 0 && value < items.size())
            items[value]->setChecked(true);
    });
}

} // namespace

void addLookMenus(QMenu* menu, SceneState& scene) {
    bool first = true;
    for (const DisplayOption& row : displayOptionTable()) {
        if (!row.InMenu)
            continue;
        if (first)
            menu->addSeparator();
        first = false;
        if (row.Kind == OptionKind::Choice)
            addChoiceMenu(menu, scene, row);
        else
            addBoxItem(menu, scene, row);
    }
}
