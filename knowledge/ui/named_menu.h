// Menus whose items are found by name: every item's object name is its caption, so code and tests
// reach an item by the words the user sees.
#pragma once

#include <QAction>
#include <QMenu>

#include <initializer_list>

namespace nwb::ui {

// A menu titled and named `name` with one item per caption, in order.
inline QMenu* namedMenu(const char* name, std::initializer_list<const char*> items, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromUtf8(name));
    menu->setTitle(QString::fromUtf8(name));
    for (const char* item : items)
        menu->addAction(QString::fromUtf8(item))->setObjectName(QString::fromUtf8(item));
    return menu;
}

// The item of `menu` captioned `name`; null when there is none.
inline QAction* menuItem(const QMenu& menu, const char* name) {
    return menu.findChild<QAction*>(QString::fromUtf8(name));
}

}  // namespace nwb::ui
