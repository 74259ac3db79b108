/*
 * Tests the rows of lists and the list that scrolls between items. The row tests show renderers in
 * a scene and judge them by colours, sizes and the records they write to. The other tests share a
 * fixture that builds a list of five objects, A to E, and follow which of them is in view after
 * scrolling, reordering and turning the device.
 */
#include "support/window/ScreenTest.h"
#include "ui/lists/OrientableList.h"

#include <QQmlPropertyMap>

using ui::OrientableList;

namespace {

using ListRowTest = test::ScreenTest;

TEST_F(ListRowTest, NavigationRowsFormOnePanelAndMarkTheSelectedOne)
{
    showQml(R"(Rectangle {
        color: "red"
        ListView {
            x: 20; y: 20; width: 200; height: 300
            model: ["One", "A label that is far too long for the row that it stands in", "Three"]
            delegate: NavigationListItemRenderer {
                required property string modelData
                objectName: "row"
                text: modelData
                onClicked: ListView.view.currentIndex = index
            }
        }
    })");
    const QList<QQuickItem *> rows = findAll("row");
    const auto colorAt = [this](QPointF place) { return picture().pixelColor(place.toPoint()); };
    for (int row = 0; row < 3; ++row) {
        // Red is the background behind the panel. It shows only at the rounded corners, so it may
        // appear at the top of the first row and at the bottom of the last, but not between rows.
        EXPECT_EQ(colorAt(placeOf(rows[row]).topLeft()) == Qt::red, row == 0);
        EXPECT_EQ(colorAt(placeOf(rows[row]).bottomRight() - QPointF(1, 1)) == Qt::red, row == 2);
    }
    EXPECT_EQ(item("labelDisplay", rows[1])->property("truncated"), true);

    const auto lookOf = [&](QQuickItem *row) {
        return std::pair(colorAt(placeOf(row).topLeft() + QPointF(100, 5)),
                         item("labelDisplay", row)->property("color"));
    };
    const auto selected = lookOf(rows[0]);
    const auto plain = lookOf(rows[2]);
    EXPECT_NE(selected.first, plain.first);
    EXPECT_NE(selected.second, plain.second);
    // Row 0 was selected without a tap. Afterwards the two rows must have swapped their looks
    // exactly.
    tap(rows[2]);
    EXPECT_EQ(lookOf(rows[0]), plain);
    EXPECT_EQ(lookOf(rows[2]), selected);
}

TEST_F(ListRowTest, ASwitchRowShowsAndSetsTheValueOfItsItem)
{
    showQml("Item { ToggleSwitchListItemRenderer { objectName: 'row'; index: 0; width: 250; text: 'Guests' } }");
    QQmlPropertyMap on, off, silent;
    on.insert("switchValue", true);
    off.insert("switchValue", false);
    const auto switchFor = [this](QObject *record) {
        item("row")->setProperty("item", QVariant::fromValue(record));
        return item("ts")->property("checked").toBool();
    };
    EXPECT_TRUE(switchFor(&on));
    // This record has no switchValue, and the switch stays on as it was for the record before.
    EXPECT_TRUE(switchFor(&silent));
    EXPECT_FALSE(switchFor(&off));
    tap("ts");
    EXPECT_EQ(off["switchValue"], true);
    // The label works the switch too. Both taps write to the current record, and the one shown
    // earlier keeps its value.
    tap("labelDisplay");
    EXPECT_EQ(off["switchValue"], false);
    EXPECT_EQ(on["switchValue"], true);

    EXPECT_EQ(item("row")->height(), 45);
    item("row")->setProperty("text", QString("Let guests in. ").repeated(8));
    EXPECT_GT(item("row")->height(), 90);
    // The row still refers to one of the local records, so the window must close before they are
    // destroyed.
    closeWindow();
}

class OrientableListTest : public test::ScreenTest
{
public:
    void showList()
    {
        QObjectList items;
        for (QObject &record : records) {
            record.setObjectName(QString(QChar('A' + int(items.size()))));
            // Gives the orders 0, 10, 20, 30 and 40, gaps that a renumbering will visibly close.
            record.setProperty("order", 10 * items.size());
            items << &record;
        }
        list = std::make_unique<OrientableList>();
        list->items()->setItems(items);
        showQml(R"(OrientableListLayout {
            id: root
            anchors.fill: parent
            itemRenderer: Label {
                required property QtObject modelData
                width: root.view.width
                height: root.view.height
                text: modelData.objectName
            }
        })",
                {{"list", QVariant::fromValue(list.get())}});
    }

    std::array<QObject, 5> records;
    std::unique_ptr<OrientableList> list;
};

TEST_F(OrientableListTest, ArrowsScrollOneItemAtATime)
{
    showList();
    EXPECT_EQ(placeOf("dataGroup").width(), 480);
    EXPECT_FALSE(shows("leftButton"));
    tap("rightButton");
    // The second tap comes while the first scroll is still running and does not count, so B is
    // reached and not C.
    tap("rightButton");
    EXPECT_TRUE(isInView("B"));
    clock.advance(OrientableList::SCROLL_DURATION);
    tap("leftButton");
    EXPECT_TRUE(isInView("A"));

    // Index 9 is beyond the five items and is cut to the last one.
    list->restore(9);
    EXPECT_TRUE(isInView("E"));
    EXPECT_FALSE(shows("rightButton"));
    const QSignalSpy opened(list.get(), &OrientableList::execute);
    tap("E");
    EXPECT_EQ(opened.size(), 1);

    // Making the new list destroys the old one, so the window that shows the old one has to go
    // first.
    closeWindow();
    showList();
    // No index is given to this new object, yet it returns to E: the place is remembered outside
    // the list itself.
    list->restore();
    EXPECT_TRUE(isInView("E"));
}

TEST_F(OrientableListTest, AMoveRenumbersTheItemsAndEndsTheReordering)
{
    showList();
    const QSignalSpy reordered(list.get(), &OrientableList::itemsReordered);
    const QSignalSpy left(list.get(), &OrientableList::leaveReorderState);
    list->toggleReorderState();
    // The first item cannot move up, so this call changes nothing and the reordering goes on. The
    // next one, for index 2, puts C before B, numbers the items from 0 to 4, keeps C in view and
    // leaves the reordering, with one signal for each.
    list->handlerOrderUp();
    list->setSelectedIndex(2);
    list->handlerOrderUp();

    QString sequence;
    for (const QObject *record : list->items()->items())
        sequence += record->objectName() + record->property("order").toString();
    EXPECT_EQ(sequence, "A0C1B2D3E4");
    EXPECT_TRUE(isInView("C"));
    EXPECT_EQ(reordered.size(), 1);
    EXPECT_EQ(left.size(), 1);
}

TEST_F(OrientableListTest, KeepsItsPlaceWhenTheDeviceTurns)
{
    useDevice("android-phone");
    showList();
    clock.advance(OrientableList::LISTENING_DELAY);
    list->restore(3);
    // An item is as wide and high as the view, so the turn changes where each item begins. The
    // list has to return to item 3 by its index, as the old scroll offset would no longer fit.
    rotate();
    list->setLandscape(true);
    settle();
    clock.advance(OrientableList::TURN_DELAY);
    EXPECT_TRUE(isInView("D"));
}

} // namespace
