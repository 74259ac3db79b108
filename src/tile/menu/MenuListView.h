// The menu screen: its entries in a column, with a title and the version.
#pragma once

#include "tile/menu/MenuListItem.h"
#include "ui/views/BaseStatesView.h"

namespace tile {

class MenuListView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(QVariant menuItems READ menuItems CONSTANT)
    Q_PROPERTY(QString menuTitle READ menuTitle CONSTANT)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)

public:
    struct Data
    {
        /// They stay the menu button's.
        QList<MenuListItem *> items;
        QString title;
        QString version;
    };

    explicit MenuListView(Data data);

    QVariant menuItems() const { return QVariant::fromValue(QObjectList(_menu.items.begin(), _menu.items.end())); }
    QString menuTitle() const { return _menu.title; }
    /// In debug mode it also names the device's layout state.
    QString version() const;

    Q_INVOKABLE void choose(tile::MenuListItem *item);
    Q_INVOKABLE static void tapVersion();

signals:
    void versionChanged();

private:
    Data _menu;
};

} // namespace tile
