/*
 * Shows single controls from QML snippets and checks how they look and react: clicks, opacity,
 * contrast, icons, corners and label placement. Most checks read properties of the items or their
 * places in the window, and the one for the focus compares pictures. Tests that depend on the kind
 * of device choose a profile before they show the control.
 */
#include "support/window/ItemSearch.h"
#include "support/window/ScreenTest.h"

using testing::ElementsAre;

namespace {

class SkinTest : public test::ScreenTest
{
public:
    /// The names of the icons that are shown.
    QStringList icons()
    {
        settle();
        QStringList names;
        // An item counts as an icon if it has a viewSize property, and one with an empty name
        // shows nothing and is left out. Prepending turns round the order in which shownItems()
        // gives them, and the expected lists rely on that.
        for (const QQuickItem *shown : test::shownItems(window()->contentItem())) {
            if (shown->property("viewSize").isValid() && shown->property("name") != "")
                names.prepend(shown->property("name").toString());
        }
        return names;
    }

    /// The radii of a row's upper and lower corners.
    QList<int> corners(const char *row)
    {
        // The radii belong to the row's background item, not to the row. The result is the upper
        // radius followed by the lower one.
        const auto *face = item(row)->property("background").value<QQuickItem *>();
        return {face->property("topRadius").toInt(), face->property("bottomRadius").toInt()};
    }
};

TEST_F(SkinTest, EveryButtonWorksByMouseTouchAndKeyboardAndDimsAsItShould)
{
    // Each skin with the opacity it must have when disabled; 1 means that it does not dim at all.
    const std::pair<QString, qreal> skins[] = {
        {"FlatButtonSkin", 0.5}, {"MenuListButtonSkin", 0.5}, {"RedButton", 0.5},      {"PopupButtonSkin", 0.6},
        {"InfoButtonSkin", 1},   {"WarningButtonSkin", 1},    {"ListButtonSkin", 0.5}, {"OpenViewButtonSkin", 0.5},
    };
    for (const char *profile : {"desktop", "ios-tablet"}) {
        useDevice(profile);
        for (const auto &[skin, disabledOpacity] : skins) {
            SCOPED_TRACE((skin + profile).toStdString());
            QQuickItem *button = showQml(skin + " { text: 'Go'; x: 20; y: 20 }");
            const QSignalSpy clicks(button, SIGNAL(clicked()));
            // The smaller side counts, so a wide but flat button fails too.
            EXPECT_GE(std::min(button->width(), button->height()), 44);

            window()->setColor(Qt::gray);
            tap("Go");
            const QImage unfocused = picture();
            tabTo(button);
            // The focus must be visible once the button is reached with the Tab key, so the
            // picture has to differ from the one taken after the tap.
            EXPECT_NE(picture(), unfocused);
            key(Qt::Key_Space);
            key(Qt::Key_Return);
            button->setEnabled(false);
            tap("Go");
            // The tap, Space and Return make three; the tap on the disabled button adds none.
            EXPECT_EQ(clicks.size(), 3);
            EXPECT_EQ(button->opacity(), disabledOpacity);
        }
    }
}

/// The contrast ratio of two colours, as readers of a screen measure it.
double contrast(const QColor &one, const QColor &other)
{
    // Relative luminance: each channel is made linear first, then weighted by how bright the eye
    // sees it. The weights add up to 1, so white gives 1 and black 0.
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    // The braces matter: this form of minmax returns copies, whereas the one with two arguments
    // would return references to temporaries that are gone by the next line. Black on white gives
    // 1.05 / 0.05 = 21, and equal colours give 1.
    const auto [darker, lighter] = std::minmax({luminance(one), luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

TEST_F(SkinTest, APlaceholderCanBeReadOnItsFieldAndOnThePage)
{
    QQuickItem *field = showQml("CustomTextInputSkin { placeholderText: 'Leave it empty' }");
    const QColor prompt = field->property("placeholderTextColor").value<QColor>();
    const QColor ground = field->property("background").value<QQuickItem *>()->property("color").value<QColor>();
    // 4.5 is the least contrast that the WCAG guidelines ask for in normal text at level AA.
    EXPECT_GE(contrast(prompt, ground), 4.5);
    EXPECT_GE(contrast(prompt, showQml("Item { property color page: Theme.page }")->property("page").value<QColor>()),
              4.5)
        << "as a picker's prompt stands";
}

TEST_F(SkinTest, NeitherAHeldKeyNorAKeyOnAHiddenButtonClicks)
{
    QQuickItem *button = showQml("FlatButtonSkin { text: 'Go' }");
    const QSignalSpy clicks(button, SIGNAL(clicked()));
    tabTo(button);
    key(Qt::Key_Return);
    // The last argument marks the event as an automatic repeat, as a held key sends it. It goes
    // straight to the window and must not add a click.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, {}, {}, true);
    QCoreApplication::sendEvent(window(), &held);
    EXPECT_EQ(clicks.size(), 1);

    // The button had the focus when it was hidden, so the keys would still reach it if hiding did
    // not stop them.
    button->setVisible(false);
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(SkinTest, ALongPressIsNoClick)
{
    for (const char *profile : {"desktop", "ios-phone"}) {
        useDevice(profile);
        // Both handlers append to the text, so "Go held" proves that the hold was noticed and also
        // that no click came with it.
        const QQuickItem *button = showQml(R"(FlatButtonSkin {
            text: "Go"
            onClicked: text += " clicked"
            onPressAndHold: text += " held"
        })");
        longPress("Go");
        EXPECT_EQ(button->property("text").toString(), "Go held") << profile;
    }
}

TEST_F(SkinTest, StylesAndStatesChooseTheIcons)
{
    showQml("RedButton { styleName: 'Delete' }");
    EXPECT_THAT(icons(), ElementsAre("picture/IcoDeleteWhite"));
    // An unknown style leaves the button without an icon instead of failing or keeping the last
    // one.
    showQml("RedButton { styleName: 'NoSuchStyle' }");
    EXPECT_THAT(icons(), ElementsAre());

    showQml("MenuListButtonSkin {}")->setProperty("notice", true);
    EXPECT_THAT(icons(), ElementsAre("blue_30x30/MenuList", "red_25x25/Attention"));
    showQml("ListButtonSkin { width: 200; notice: true; iconName: 'plain_40x40/About' }");
    EXPECT_THAT(icons(), ElementsAre("plain_40x40/About", "red_25x25/Attention", "plain_40x40/OpenNext"));

    showQml("InfoButtonSkin { text: 'About' }");
    // The pointer goes to the far corner first, as one resting on the button would already show
    // the tip.
    moveTo({window()->width() - 1.0, window()->height() - 1.0});
    EXPECT_THAT(texts(), ElementsAre());
    hover("About");
    EXPECT_THAT(texts(), ElementsAre("About")) << "its name is its tool tip";
    moveTo({window()->width() - 1.0, window()->height() - 1.0});
    press("About");
    // The picture changes only while the button is down, so it has to be read between press and
    // release.
    EXPECT_THAT(icons(), ElementsAre("picture/IcoAboutDown"));
    release();
    EXPECT_THAT(icons(), ElementsAre("picture/IcoAbout"));
}

TEST_F(SkinTest, OnlyTheEndsOfAColumnOfRowsAreRound)
{
    QQuickItem *list = showQml(R"(ListGroup {
        id: root
        property bool all
        width: 300
        ListButtonSkin { objectName: "hidden"; visible: root.all }
        Repeater { model: ["first", "middle"]; ListButtonSkin { objectName: modelData } }
        OpenViewButtonSkin { objectName: "last" }
        Label { text: "Note"; visible: root.all }
    })");
    // The invisible row above "first" is passed over, so "first" is the upper end and has the
    // radius 10.
    EXPECT_THAT(corners("first"), ElementsAre(10, 0));
    EXPECT_THAT(corners("middle"), ElementsAre(0, 0));
    EXPECT_THAT(corners("last"), ElementsAre(0, 3));

    list->setProperty("all", true);
    // With everything visible the ends move: the former hidden row takes over the upper corners,
    // and the label below "last", though no button, takes the lower end from it.
    EXPECT_THAT(corners("hidden"), ElementsAre(10, 0));
    EXPECT_THAT(corners("first"), ElementsAre(0, 0));
    EXPECT_THAT(corners("last"), ElementsAre(0, 0));

    // Rounding comes from the ListGroup; a button in a plain Row keeps square corners even when it
    // stands alone.
    showQml("Row { ListButtonSkin { objectName: 'alone' } }");
    EXPECT_THAT(corners("alone"), ElementsAre(0, 0));
}

TEST_F(SkinTest, ACheckBoxLabelStandsOnTheSideThatIsNamed)
{
    QQuickItem *checkBox = showQml("CheckBoxSkin { text: 'Label'; checked: true }");
    const auto labelAndBox = [&](const char *placement) {
        // The placement is set before the two places are measured, so each call returns the layout
        // that belongs to its own argument.
        checkBox->setProperty("labelPlacement", placement);
        return std::pair(placeOf("Label"), placeOf("check"));
    };
    // An unknown placement puts the label to the right of the box, here with the default gap of 5.
    // The names further down differ in case on purpose, as case must not matter.
    auto [label, box] = labelAndBox("nowhere");
    EXPECT_EQ(label.left() - box.right(), 5);
    checkBox->setProperty("gap", 7);
    std::tie(label, box) = labelAndBox("LEFT");
    EXPECT_EQ(box.left() - label.right(), 7);
    std::tie(label, box) = labelAndBox("top");
    EXPECT_EQ(box.top() - label.bottom(), 7);
    std::tie(label, box) = labelAndBox("Bottom");
    EXPECT_EQ(label.top() - box.bottom(), 7);
}

TEST_F(SkinTest, AHiddenBusyIndicatorDoesNotAnimate)
{
    QQuickItem *around = showQml("Item { BusyIndicator {} }");
    EXPECT_FALSE(isStill());
    // Hides the parent and not the indicator itself, which must stop its animation all the same.
    around->setVisible(false);
    EXPECT_TRUE(isStill());
}

} // namespace
