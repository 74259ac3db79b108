/*
 * Checks how a tile view sorts, selects, covers and scrolls its items, with six rooms as the
 * items. Both tests open the view through showRooms(), which also gives the list a renderer, so
 * that there are rows to tap and swipe. The first test then works on a tap and the connection
 * type; the second leaves the view and opens another of the same class.
 */
#include "tile/views/ModuleView.h"

#include "common/utils/MobileConnectionManager.h"
#include "support/window/ScreenTest.h"

#include <QQmlComponent>
#include <QSignalSpy>

using common::MobileConnectionManager;

namespace {

class Rooms : public tile::ModuleView
{
public:
    explicit Rooms(const QObjectList &rooms)
    {
        needActiveNetwork = true;
        list()->setMobileScrolling(true);
        setItems(rooms);
    }
};

struct ModuleViewTest : test::ScreenTest
{
    ModuleViewTest()
    {
        useDevice("android-phone");
        // The orders start with 3, 1, 2, so the sorted list must begin with rooms[1], rooms[2],
        // rooms[0]; a view that kept the given order would fail.
        for (const int order : {3, 1, 2, 4, 5, 6}) {
            QObject *room = rooms.emplaceBack(new QObject(&owner));
            room->setObjectName(QString("Room %1").arg(order));
            room->setProperty("order", order);
        }
    }

    // What a subclass's layout would do.
    Rooms *showRooms()
    {
        auto *view = show<Rooms>(rooms);
        QQuickItem *list = item("dataGroup")->parentItem();
        auto *row = new QQmlComponent(qmlEngine(list), list);
        // Six rows of 300 make a list 1800 high, which gives the swipe something to scroll.
        row->setData("import QtQuick; Text { required property QtObject modelData; text: modelData.objectName; width: "
                     "360; height: 300 }",
                     {});
        list->setProperty("itemRenderer", QVariant::fromValue(row));
        emit view->scrollPositionWritten();
        return view;
    }

    QObject owner;
    QObjectList rooms;
};

TEST_F(ModuleViewTest, SortsItsItemsReportsATapAndGivesWayToTheOverlay)
{
    const Rooms *view = showRooms();
    QSignalSpy selected(view, &Rooms::itemSelected);
    tap("Room 2");
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(view->selectedItem(), rooms[2]);
    EXPECT_EQ(view->items().first(3), QObjectList({rooms[1], rooms[2], rooms[0]}));

    const QQuickItem *content = item("dataGroup");
    MobileConnectionManager::getInstance()->setConnectionType(MobileConnectionManager::OFF);
    EXPECT_TRUE(shows("offlineMessage") && !shows("dataGroup"));
    EXPECT_FALSE(content->isEnabled()) << "the keys must not reach what the overlay covers";
    MobileConnectionManager::getInstance()->setConnectionType(MobileConnectionManager::WIFI);
    EXPECT_TRUE(shows("Room 1"));
}

TEST_F(ModuleViewTest, TheNextScreenOfAClassStartsWhereTheLastWasLeft)
{
    const Rooms *first = showRooms();
    EXPECT_EQ(first->vScrollPosition(), 0);
    swipe("dataGroup", Swipe::Up);
    // Read before back(), after which `first` is no longer used.
    const int left = first->vScrollPosition();
    EXPECT_GT(left, 100);
    back();

    showRooms();
    EXPECT_EQ(item("dataGroup")->property("contentY").toInt(), left);
}

} // namespace
