/*
 * Checks how a button bar keeps its chosen index, its value and the focus in step. Values set by
 * code must select silently, while a tap or an arrow key must set the value and then send
 * `change`. The tests share one bar with three items, two of which have values that are loosely
 * equal, and show it through a layout where input is needed.
 */
#include "support/window/ScreenTest.h"
#include "ui/buttonbar/StyledButtonBar.h"

using testing::ElementsAre;
using ui::BarData;

namespace {

class ButtonBarTest : public test::ScreenTest
{
public:
    void setItems()
    {
        // The values are the number 0, the text "90" and the number 90, so a loose search for 90
        // stops at 'Right' and never gets to 'Left'.
        bar.setItems({new BarData("Upright", 0, "CamOrientation1", &bar),
                      new BarData("Right", "90", "CamOrientation2", &bar),
                      new BarData("Left", 90, "CamOrientation4", &bar)});
    }

    ui::StyledButtonBar bar;
};

TEST_F(ButtonBarTest, AValueSelectsTheFirstItemThatLooselyHasIt)
{
    const QSignalSpy changes(&bar, &ui::StyledButtonBar::change);
    setItems();
    EXPECT_EQ(bar.selectedIndex(), 0);
    EXPECT_FALSE(bar.selectedValue().isValid());

    // 90 finds the text "90" at index 1. 45 and the invalid value match nothing and leave the
    // index there, yet selectedValue() returns them as they were set. "0" finds the number 0.
    const std::pair<QVariant, int> cases[] = {{90, 1}, {45, 1}, {QVariant(), 1}, {"0", 0}, {"90", 1}};
    for (const auto &[value, index] : cases) {
        bar.setSelectedValue(value);
        EXPECT_EQ(bar.selectedIndex(), index);
        EXPECT_EQ(bar.selectedValue(), value);
    }
    setItems();
    EXPECT_EQ(bar.selectedIndex(), 1);

    bar.setSelectedValue("Left");
    // "Left" matches no value, but as soon as the labels are searched it is found at index 2.
    bar.setValueField("label");
    EXPECT_EQ(bar.selectedIndex(), 2);
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(ButtonBarTest, APickByTapOrArrowKeySetsTheValueBeforeListenersHearOfIt)
{
    setItems();
    QVariantList heard;
    QObject::connect(&bar, &ui::StyledButtonBar::change, [&] { heard << bar.selectedValue(); });
    showQml("Item { id: root; property var choice; StyledButtonBarLayout { width: 300; bar: root.choice } }",
            {{"choice", QVariant::fromValue(&bar)}});
    moveTo({window()->width() - 1.0, window()->height() - 1.0}); // where it shows no tool tip
    EXPECT_THAT(texts(), testing::IsEmpty());
    EXPECT_EQ(findAll("divinder").size(), 2);

    tap("CamOrientation2");
    // The second tap is on the button already chosen, and `heard` shows that it sends no further
    // change.
    tap("CamOrientation2");
    EXPECT_EQ(item("image", item("CamOrientation2"))->property("name"), "selected_40x40/CamOrientation2");
    EXPECT_EQ(item("image", item("CamOrientation1"))->property("name"), "normal_40x40/CamOrientation1");
    tabTo("CamOrientation2");
    key(Qt::Key_Left);
    EXPECT_THAT(heard, ElementsAre("90", 0));
    // Already at the first button, so this neither wraps round nor sends a change; the third Right
    // below ends at the last button in the same way.
    key(Qt::Key_Left);
    key(Qt::Key_Tab);
    EXPECT_TRUE(hasFocus("CamOrientation1")) << "the row is one stop, at its choice";
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_THAT(heard, ElementsAre("90", 0, "90", 90));
    EXPECT_TRUE(hasFocus("CamOrientation4"));

    bar.setShowLabels(true);
    EXPECT_THAT(texts(), ElementsAre("Upright", "Right", "Left"));
}

TEST_F(ButtonBarTest, ARowWithNothingChosenIsReachedByTabAtItsFirstButton)
{
    // The items come straight into the list, past the bar, which would have chosen the first one.
    bar.items()->setItems(
        {new BarData("Upright", 0, "CamOrientation1", &bar), new BarData("Right", 90, "CamOrientation2", &bar)});
    ASSERT_EQ(bar.selectedIndex(), -1);
    showQml("Item { id: root; property var choice; StyledButtonBarLayout { width: 300; bar: root.choice } }",
            {{"choice", QVariant::fromValue(&bar)}});
    key(Qt::Key_Tab);
    EXPECT_TRUE(hasFocus("CamOrientation1"));
    key(Qt::Key_Right);
    EXPECT_EQ(bar.selectedValue(), 90);
    key(Qt::Key_Tab);
    EXPECT_TRUE(hasFocus("CamOrientation2")) << "the only stop, now at the choice";
}

TEST_F(ButtonBarTest, OutsideABarOnlyARowGetsDividers)
{
    showQml(R"(Column {
        Row { spacing: 9; FlatToggleButtonSkin { objectName: "first" } FlatToggleButtonSkin { } }
        FlatToggleButtonSkin { }
        FlatToggleButtonSkin { }
    })");
    // The two buttons placed directly in the column get no divider; the one in the row stands 4
    // into the gap of 9.
    ASSERT_EQ(findAll("divinder").size(), 1);
    EXPECT_EQ(placeOf("divinder").left(), placeOf("first").right() + 4);
}

} // namespace
