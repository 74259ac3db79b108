/*
 * Drives a carousel over a list of three strings, first through its C++ calls and then through a
 * QML page with arrows, dots and swipes. The fixture keeps what the change signal reports, pairs
 * of old and requested index, and the first tests compare them with the index the carousel really
 * ends on. Slides run on the test clock, so a test that starts one lets it finish before it reads
 * the new page. The last two tests use an ItemList of objects instead and watch its row signals.
 */
#include "ui/carousel/Carousel.h"
#include "support/Events.h"
#include "support/window/ScreenTest.h"
#include "ui/engine/Items.h"
#include "ui/lists/ItemList.h"

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStringListModel>
#include <QWheelEvent>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using ui::Carousel;

namespace {

class CarouselTest : public test::ScreenTest
{
public:
    CarouselTest()
    {
        QObject::connect(&carousel, &Carousel::change, [this](int from, int to) { changes.emplace_back(from, to); });
        carousel.setDataProvider(&list);
    }

    void showPages()
    {
        root = showQml(R"(Item {
            id: root
            required property Carousel pages
            property int taps
            property int outerSwipes
            SwipeHandler { onSwiped: ++root.outerSwipes }
            CarouselSkin {
                anchors.fill: parent
                carousel: root.pages
                itemRenderer: ButtonBase {
                    required property var model
                    contentItem: Label { text: model.display }
                    onClicked: ++root.taps
                }
            }
        })",
                       {{"pages", QVariant::fromValue(&carousel)}});
    }

    void finishSlide() { clock.advance(Carousel::SLIDE_DURATION); }

    /// Such as "<o*o>": the arrows and the dots.
    QString marks()
    {
        QString marks = shows("leftButton") ? "<" : "";
        for (const QQuickItem *dot : findAll("dot"))
            marks += dot->property("filled").toBool() ? '*' : 'o';
        return marks + (shows("rightButton") ? ">" : "");
    }

    // Declared before the carousel that reads from it, and so destroyed after it.
    QStringListModel list{{"Hall", "Kitchen", "Attic"}};
    Carousel carousel;
    std::vector<std::pair<int, int>> changes;
    QQuickItem *root = nullptr;
};

TEST_F(CarouselTest, ClampsTheIndexButReportsTheOneAskedFor)
{
    // Index 0 is already selected, so this reports nothing. The next two calls report (0, -1) and
    // (0, 7), while the selection ends on 0 and on 2, the last row.
    carousel.setSelectedIndex(0);
    carousel.setSelectedIndex(-1);
    carousel.setSelectedIndex(7);
    EXPECT_EQ(carousel.selectedItem(), "Attic");
    // An item that the list lacks changes and reports nothing, so the next pair starts from 2.
    carousel.setSelectedItem("Cellar");
    carousel.setSelectedItem("Kitchen");

    // Without rows the index reads 0, yet the change is reported as -1. Only the invalid item
    // tells an empty list from its first page.
    QStringListModel empty;
    carousel.setDataProvider(&empty);
    EXPECT_EQ(carousel.selectedIndex(), 0);
    EXPECT_FALSE(carousel.selectedItem().isValid());
    EXPECT_THAT(changes, ElementsAre(Pair(0, -1), Pair(0, 7), Pair(2, 1), Pair(1, -1)));
}

TEST_F(CarouselTest, RequestsDuringASlideCountFromThePageBeforeIt)
{
    carousel.scrollToIndex(-5);
    EXPECT_FALSE(carousel.swipeAnimation());

    carousel.selectNextItem();
    clock.advance(499ms);
    // The slide to page 1 is 1 ms short of its 500 ms. This request also counts from page 0, so it
    // asks for page 1 again: it neither adds a page nor restarts the slide. The change is reported
    // once, when the slide ends.
    carousel.selectNextItem();
    EXPECT_TRUE(carousel.swipeAnimation());
    EXPECT_THAT(changes, IsEmpty());
    clock.advance(1ms);
    EXPECT_FALSE(carousel.swipeAnimation());
    EXPECT_EQ(carousel.position(), 1);

    carousel.setSelectedIndex(0);
    carousel.selectNextItem();
    // This asks for the page before. Counted from page 0 that is -1, which replaces the pending
    // slide to page 1, so the position stays 0 and (0, -1) is reported instead of (0, 1).
    carousel.swipe(1);
    finishSlide();
    EXPECT_EQ(carousel.position(), 0);
    EXPECT_THAT(changes, ElementsAre(Pair(0, 1), Pair(1, 0), Pair(0, -1)));
}

TEST_F(CarouselTest, ArrowsAndDotsFollowThePage)
{
    showPages();
    EXPECT_EQ(marks(), "*oo>");
    tap("rightButton");
    finishSlide();
    EXPECT_EQ(marks(), "<o*o>");
    EXPECT_THAT(texts(), ElementsAre("Kitchen"));
    tabTo("rightButton");
    key(Qt::Key_Space);
    finishSlide();
    EXPECT_EQ(marks(), "<oo*");
    // The turn to the last page hid the right arrow, which had the focus, and the left one took it
    // over. Hence its name among the texts below.
    tap("leftButton");
    finishSlide();
    EXPECT_THAT(texts(), ElementsAre("Kitchen", "Previous")) << "the arrow that has the focus names itself";
    EXPECT_TRUE(isStill());
}

TEST_F(CarouselTest, NeverShowsAnEmptyPageWhileItemsComeAndGo)
{
    showPages();
    carousel.setSelectedIndex(2);
    list.removeRows(0, 2);
    EXPECT_THAT(texts(), ElementsAre("Attic"));
    EXPECT_EQ(marks(), "");

    list.setStringList({});
    // The 4 asked for while the list is empty must not be kept, or the two new rows would open
    // beyond their end.
    carousel.setSelectedIndex(4);
    list.setStringList({"Porch", "Shed"});
    EXPECT_THAT(texts(), ElementsAre("Porch"));
    // The selection holds a place, not an item: index 0 now shows the row that moved there.
    list.moveRow({}, 1, {}, 0);
    EXPECT_THAT(texts(), ElementsAre("Shed"));
}

TEST_F(CarouselTest, ASwipeTurnsThePageAndIsNeitherATapNorTheScreensSwipe)
{
    useDevice("android-phone");
    showPages();
    swipe(Swipe::Left);
    // This tap falls into the slide and must not click a page; the same tap after the slide does.
    tapAt({150, 150});
    EXPECT_EQ(root->property("taps"), 0);
    finishSlide();
    EXPECT_EQ(carousel.selectedIndex(), 1);
    tapAt({150, 150});
    EXPECT_EQ(root->property("taps"), 1);

    swipe(Swipe::Up);
    key(Qt::Key_Right);
    finishSlide();
    EXPECT_EQ(carousel.selectedIndex(), 1);
    swipe(Swipe::Right);
    finishSlide();
    EXPECT_EQ(carousel.selectedIndex(), 0);
    EXPECT_EQ(root->property("taps"), 1);
    EXPECT_EQ(root->property("outerSwipes"), 0);
}

TEST_F(CarouselTest, OnTheDesktopKeysWheelAndMouseTurnThePage)
{
    showPages();
    const auto wheel = [this](int delta) {
        // The delta is passed as the angle, 120 being one notch of a common wheel. Here a positive
        // one turns forward and a negative one back.
        QWheelEvent event({150, 150}, {150, 150}, {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(window(), &event);
    };
    // Each number is the page reached from the step before, so the order of the steps matters.
    const std::pair<std::function<void()>, int> steps[] = {
        {[&] { key(Qt::Key_Right); }, 1}, {[&] { wheel(120); }, 2},         {[&] { key(Qt::Key_Left); }, 1},
        {[&] { wheel(-120); }, 0},        {[&] { swipe(Swipe::Left); }, 1}, {[&] { key(Qt::Key_End); }, 2},
        {[&] { key(Qt::Key_Home); }, 0},
    };
    for (const auto &[act, page] : steps) {
        act();
        finishSlide();
        EXPECT_EQ(carousel.selectedIndex(), page);
    }
}

TEST_F(CarouselTest, APageThatTheKeysTurnToTakesTheFocusAtTheSameControl)
{
    root = showQml(R"(Item {
        id: root
        required property Carousel pages
        property string opened
        FlatButtonSkin { objectName: "outside"; text: "Outside" }
        CarouselSkin {
            anchors.fill: parent
            carousel: root.pages
            itemRenderer: Item {
                id: page
                required property var model
                Column {
                    anchors.centerIn: parent
                    FlatButtonSkin { objectName: "open"; text: "Open " + page.model.display; onClicked: root.opened = text }
                    FlatButtonSkin {
                        objectName: "rename"
                        text: "Rename " + page.model.display
                        onClicked: root.opened = text
                    }
                }
            }
        }
    })",
                   {{"pages", QVariant::fromValue(&carousel)}});
    // Every page of the application watches whether the keys are in use; here nothing else does.
    ui::Items::isKeyboardInUse(root);
    // The pages have buttons of their own, so the focus must pass from one Rename button to its
    // counterpart, not to the first control of the new page.
    tabTo("Rename Hall");
    key(Qt::Key_End);
    finishSlide();
    EXPECT_TRUE(hasFocus("Rename Attic"));
    key(Qt::Key_Left);
    finishSlide();
    EXPECT_TRUE(hasFocus("Rename Kitchen"));
    key(Qt::Key_Return);
    EXPECT_EQ(root->property("opened"), "Rename Kitchen");

    // From an arrow that the turn hides to the one that turns back.
    tabTo("rightButton");
    key(Qt::Key_Space);
    finishSlide();
    EXPECT_TRUE(hasFocus("leftButton"));
    key(Qt::Key_Home);
    finishSlide();
    EXPECT_TRUE(hasFocus("rightButton"));

    // A turn that the user leaves in the middle of the slide keeps the focus where the user put it.
    tabTo("Open Hall");
    // Holding the animations keeps the slide unfinished while the focus moves outside.
    holdAnimations();
    key(Qt::Key_Right);
    tabTo("outside");
    finishSlide();
    holdAnimations(false);
    EXPECT_TRUE(hasFocus("outside"));
}

TEST_F(CarouselTest, ASlideThroughManyPagesDrawsOnlyTheTwoInSight)
{
    QStringList names;
    for (int page = 0; page < 64; ++page)
        names << QString::number(page);
    list.setStringList(names);
    showPages();
    carousel.setSelectedIndex(30);
    holdAnimations();
    carousel.selectNextItem();
    settle();
    advanceAnimations(100ms);

    const QList<QQuickItem *> pages = root->findChild<QQuickItem *>("dataGroup")->childItems();
    // Counts a page only if it is visible and has a width, because being a child of the group does
    // not mean being drawn.
    const auto isDrawn = [](const QQuickItem *page) { return page->isVisible() && page->width() > 0; };
    EXPECT_EQ(std::ranges::count_if(pages, isDrawn), 2);
    EXPECT_THAT(texts(), ElementsAre("30", "31"));
    EXPECT_TRUE(isInView("circles"));
}

TEST_F(CarouselTest, AnItemListKeepsTheRowsThatStayAndDropsDeletedRecords)
{
    QObject a, b, c;
    auto d = std::make_unique<QObject>();
    ui::ItemList records;
    const QAbstractItemModelTester tester(&records, QAbstractItemModelTester::FailureReportingMode::Warning);
    records.setItems({&a, &b, &c});
    // A persistent index follows a moved row but turns invalid when the model is reset or the row
    // removed. Row 0 below therefore proves that c was moved, not taken out and inserted again.
    const QPersistentModelIndex rowOfC = records.index(2);

    records.setItems({&c, &a, d.get()});
    EXPECT_EQ(rowOfC.row(), 0);
    carousel.setDataProvider(&records);
    carousel.setSelectedItem(QVariant::fromValue(d.get()));
    EXPECT_EQ(carousel.selectedIndex(), 2);

    // Deleting the selected object removes its row, number 2. Two rows remain, and the selection
    // falls back to the last of them, which holds a.
    d.reset();
    EXPECT_THAT(records.items(), ElementsAre(&c, &a));
    EXPECT_EQ(carousel.selectedItem().value<QObject *>(), &a);
}

TEST_F(CarouselTest, NewRecordsInARowArriveAsOneInsertionAndThePagesArePlacedOnceForAllChanges)
{
    // Each insertion would make every view of the list follow it, and the layout place every page anew.
    QObject a, b, c, d, e;
    ui::ItemList records;
    const QAbstractItemModelTester tester(&records, QAbstractItemModelTester::FailureReportingMode::Warning);
    records.setItems({&b});
    carousel.setDataProvider(&records);
    // Lets work that is still queued from setting the provider run before the spies exist, so that
    // they do not count it.
    test::drainEvents();
    const QSignalSpy inserted(&records, &QAbstractItemModel::rowsInserted);
    const QSignalSpy counted(&carousel, &Carousel::countChanged);
    const QSignalSpy placed(&carousel, &Carousel::itemsChanged);

    // The row for a goes in before b, and c, d and e follow it as one run: four new rows, two
    // insertions and two count signals.
    records.setItems({&a, &b, &c, &d, &e});
    EXPECT_THAT(records.items(), ElementsAre(&a, &b, &c, &d, &e));
    EXPECT_EQ(inserted.size(), 2);
    EXPECT_EQ(counted.size(), 2);
    records.setItems({&b, &a, &c, &d, &e});
    EXPECT_EQ(counted.size(), 2) << "a move changes no count";
    EXPECT_TRUE(placed.isEmpty()) << "only once the changes are done";
    // Both calls of setItems share one placement, which waits for the event loop.
    test::drainEvents();
    EXPECT_EQ(placed.size(), 1);
}

} // namespace
