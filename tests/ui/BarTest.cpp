/*
 * Checks how a bar shares its width among its buttons, when their labels show, what an apply
 * button looks like for each purpose and where its events go. The tests build small QML texts,
 * show them and read back sizes, visible texts and properties. The last test does the same for the
 * action bar, whose state follows from the content it is given.
 */
#include "support/window/ScreenTest.h"
#include "ui/bars/BarColumns.h"
#include "ui/theme/Colors.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using BarTest = test::ScreenTest;

/// Elements of these natural widths.
QString elements(const QList<int> &widths)
{
    // Each element shrinks to 10 once its label is hidden, so a column that is wider than that
    // must come from the bar and not from the element.
    QStringList all;
    for (const int width : widths)
        all.append(QString("Item { objectName: 'element'; property bool hideLabel; height: 40; "
                           "implicitWidth: hideLabel ? 10 : %1 }")
                       .arg(width));
    return u'[' + all.join(u',') + u']';
}

TEST_F(BarTest, ColumnsAreNaturalWhileTheyFitAndEqualOtherwise)
{
    // A column of -1 stands for natural widths. The wider side sets both sides, with 20 added: 120
    // gives 140 twice, which still fits 280 exactly but not 250. Then all columns are equal, (250
    // - 20) / 2 = 115. Both sides count as many columns as the fuller one, so 221 is shared by
    // four: 201 / 4 = 50.25, and a side of two takes 100.5.
    const struct
    {
        int width;
        QList<int> left, center, right;
        qreal column, side, middle;
    } cases[] = {
        {300, {120}, {}, {110}, -1, 140, 0},           {280, {120}, {}, {110}, -1, 140, 0},
        {250, {120}, {}, {110}, 115, 115, 0},          {320, {60}, {64, 64, 64}, {60}, 60, 60, 180},
        {221, {100, 100}, {}, {100}, 50.25, 100.5, 0}, {30, {}, {}, {}, -1, 20, 0},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.width);
        // The width fills the lowest marker, %1, first; the call with three strings then fills %2
        // to %4 in one go.
        const QQuickItem *bar =
            showQml(QString("Bar { width: %1; leftContent: %2\n centerContent: %3\n rightContent: %4 }")
                        .arg(row.width)
                        .arg(elements(row.left), elements(row.center), elements(row.right)));
        EXPECT_EQ(bar->height(), 60);
        EXPECT_EQ(bar->property("columnWidth"), row.column);
        EXPECT_EQ(bar->findChild<QQuickItem *>("leftGroup")->width(), row.side);
        EXPECT_EQ(bar->findChild<QQuickItem *>("rightGroup")->width(), row.side);
        EXPECT_EQ(bar->findChild<QQuickItem *>("centerGroup")->width(), row.middle);

        qreal taken = 0;
        for (QQuickItem *element : findAll("element")) {
            EXPECT_EQ(element->property("hideLabel"), row.column > 0);
            EXPECT_TRUE(row.column < 0 || element->width() == row.column);
            // `taken` is the right edge of the element before. It is rounded down because columns
            // can have fractions: after an edge at 60.25 the next element may start at 60.
            EXPECT_GE(placeOf(element).left(), std::floor(taken));
            taken = placeOf(element).right();
        }
        EXPECT_LE(taken, row.width);
    }
}

TEST_F(BarTest, LabelsComeAndGoWithTheRoom)
{
    QQuickItem *bar = showQml("BarCancelApply { width: 200 }");
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_TRUE(shows("Apply")) << "by its accessible name";

    bar->setWidth(360);
    EXPECT_THAT(texts(), ElementsAre("Cancel", "Apply"));
    // The long label makes both labels go, not just its own, and the short one brings both back
    // without a change of the width.
    bar->setProperty("applyLabel", "Apply all these changes now");
    EXPECT_THAT(texts(), IsEmpty());
    bar->setProperty("applyLabel", "Save");
    EXPECT_THAT(texts(), ElementsAre("Cancel", "Save"));
    EXPECT_TRUE(isStill());
}

TEST_F(BarTest, AnApplyButtonThatDoesMoreNamesItInItsOwnLookAndKeepsItsLabelOnAPhoneInBothLanguages)
{
    // With a purpose, the apply button takes its label and icon from it, and 'No' turns into
    // 'Cancel'. Remove and Reset have the danger colour, while Retry keeps the brand colour.
    const struct
    {
        const char *bar;
        QStringList english, german;
        const char *icon;
        QRgb fill;
    } cases[] = {
        {"BarCancelApply {}", {"Cancel", "Apply"}, {"Abbrechen", "Übernehmen"}, "Apply", ui::Colors::BRAND},
        {"BarNoYes {}", {"No", "Yes"}, {"Nein", "Ja"}, "Apply", ui::Colors::BRAND},
        {"BarCancelApply { applyPurpose: 'Remove' }",
         {"Cancel", "Remove"},
         {"Abbrechen", "Entfernen"},
         "DeleteObject",
         ui::Colors::DANGER},
        {"BarNoYes { applyPurpose: 'Reset' }",
         {"Cancel", "Reset"},
         {"Abbrechen", "Zurücksetzen"},
         "Reset",
         ui::Colors::DANGER},
        {"BarCancelApply { applyPurpose: 'Retry' }",
         {"Cancel", "Try again"},
         {"Abbrechen", "Nochmal"},
         "Refresh",
         ui::Colors::BRAND},
    };
    for (const auto &row : cases) {
        for (const char *language : {"en_US", "de_DE"}) {
            SCOPED_TRACE(QString("%1 in %2").arg(row.bar, language).toStdString());
            useLanguage(language);
            // Each text in the table has a single opening brace, which matters because replace()
            // changes every match.
            showQml(QString(row.bar).replace("{", "{ width: 360;"));
            // The string_view makes this a comparison of the characters; two plain pointers would
            // be compared by address.
            EXPECT_EQ(texts(), language == std::string_view("en_US") ? row.english : row.german);
            QQuickItem *apply = item("buttonApply");
            EXPECT_EQ(apply->property("iconName").toString(), "normal_40x40/" + QString(row.icon));
            EXPECT_EQ(apply->property("background").value<QQuickItem *>()->property("color").value<QColor>(),
                      QColor(row.fill));
        }
    }
}

TEST_F(BarTest, EnabledButtonsSendTheirEventsToEverythingAroundThem)
{
    // The root declares signals for apply and close but none for cancel, so a cancel is heard only
    // by the handler on the bar itself.
    QQuickItem *root = showQml(R"(Column {
        id: root
        property string heard
        property bool allowed
        signal applyClicked
        signal closeClicked
        onApplyClicked: heard += "outer apply,"
        onCloseClicked: heard += "outer close,"
        BarCancelApply {
            width: 360
            applyEnabled: root.allowed
            cancelEnabled: root.allowed
            onApplyClicked: root.heard += "apply,"
            onCancelClicked: root.heard += "cancel,"
        }
        BarClose { width: 360; closeEnabled: root.allowed }
    })");
    // The first round taps disabled buttons and must add nothing, so the text expected below comes
    // from the second round alone.
    for (const bool allowed : {false, true}) {
        root->setProperty("allowed", allowed);
        for (const char *button : {"Apply", "Cancel", "Close"})
            tap(button);
    }
    EXPECT_EQ(root->property("heard").toString(), "apply,outer apply,cancel,outer close,");
}

TEST_F(BarTest, ColumnsThatGoOnTheirOwnInAHiddenBarHearNothingOfTheButtonsThatTheyLeave)
{
    const QQuickItem *bar =
        showQml("Bar { visible: false; leftContent: FlatButtonSkin { objectName: 'button'; text: 'Apply' } }");
    auto *button = bar->findChild<QQuickItem *>("button");
    // The spy has to be in place before the columns are deleted, as the one change it counts
    // happens during that.
    const QSignalSpy shown(button, &QQuickItem::visibleChanged);
    delete bar->findChild<ui::BarColumns *>();
    // Taken from the hidden bar, the columns count as shown while they go, and so does the button inside them.
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(button->isVisible());
}

TEST_F(BarTest, TheActionBarShowsWhatTheScreenGivesIt)
{
    // The state name is made up of the parts that are given. Navigation comes first among the
    // texts although it is last in the name, and a title content takes the place of the title.
    const struct
    {
        const char *content;
        const char *state;
        QStringList texts;
    } cases[] = {
        {"", "title", {"Title"}},
        {"actionContent: Label { text: 'A' }", "titleWithAction", {"Title", "A"}},
        {"titleContent: Label { text: 'T' } navigationContent: Label { text: 'N' }",
         "titleContentWithNavigation",
         {"N", "T"}},
        {"actionContent: Label { text: 'A' } navigationContent: Label { text: 'N' }",
         "titleWithActionAndNavigation",
         {"N", "Title", "A"}},
    };
    for (const auto &row : cases) {
        const QQuickItem *bar = showQml(QString("ActionBarSkin { title: 'Title'; %1 }").arg(row.content));
        EXPECT_EQ(bar->property("skinState").toString(), row.state);
        EXPECT_EQ(texts(), row.texts);
    }
}

} // namespace
