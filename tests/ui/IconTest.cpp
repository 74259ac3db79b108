/*
 * Compares the icon set with the drawings in the resources: the size of each family, that names
 * are unique, that each icon draws something and that no drawing is left over. It then shows icons
 * in a scene to check their size, measuring the ink in the rendered image.
 */
#include "support/window/ScreenTest.h"
#include "ui/icons/IconSet.h"

using ui::IconSet;

namespace {

using IconTest = test::ScreenTest;

/// The smallest rectangle around all pixels that pass the test.
QRect extentOf(const QImage &image, const std::function<bool(QColor)> &isInk)
{
    // Starts as a null rectangle, which a union ignores, and stays null if no pixel passes. Pixels
    // at (3, 5) and (7, 6) give a rectangle at (3, 5) of 5 by 2.
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixelColor(x, y)))
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

TEST_F(IconTest, EachFamilyHasItsMembers)
{
    QMap<QString, QSet<QString>> families;
    for (const IconSet::Entry &icon : IconSet::entries())
        families[icon.family] << icon.name;
    const QMap<QString, int> sizes = {{"normal_40x40", 48}, {"selected_40x40", 49}, {"plain_40x40", 17},
                                      {"blue_30x30", 3},    {"red_25x25", 1},       {"zumrak_plain_40x40", 1},
                                      {"picture", 28}};
    for (const auto &[family, size] : sizes.asKeyValueRange())
        EXPECT_EQ(families[family].size(), size) << qPrintable(family);
    // The difference holds just one name, so the other 48 selected icons all have a normal
    // counterpart.
    EXPECT_EQ(families["selected_40x40"] - families["normal_40x40"], QSet<QString>{"ScanBarCode"});
    EXPECT_EQ(IconSet::names().removeDuplicates(), 0);
}

TEST_F(IconTest, EveryIconIsDrawnAndEveryDrawingUsed)
{
    // Begins with each file in the folder and strikes out those that icons use; what remains has
    // no icon.
    QStringList unused = QDir(":/icons").entryList();
    for (const IconSet::Entry &icon : IconSet::entries()) {
        const QImage image = IconSet::render(icon, {80, 80});
        const QRect ink = extentOf(image, [](QColor pixel) { return pixel.alpha() > 0; });
        // An empty drawing has an extent of 0, and one drawn much too small on the 80 by 80 canvas
        // fails as well.
        EXPECT_GT(std::max(ink.width(), ink.height()), 36) << qPrintable(icon.fullName());
        unused.removeAll(QFileInfo(icon.drawing).fileName());
    }
    EXPECT_THAT(unused, testing::IsEmpty());
}

TEST_F(IconTest, TakesItsViewSizeUnlessGivenOneAndThenFillsThat)
{
    showQml(R"(Rectangle {
        Icon { objectName: "more"; y: 200; name: "picture/icon_More" }
        Icon { name: "picture/icon_DashBoard_button_up"; color: "red"; x: 10; y: 20; width: 150; height: 60 }
        Icon { name: "" }
    })");
    EXPECT_EQ(item("more")->size(), QSizeF(17.3276, 25.9995));
    EXPECT_EQ(extentOf(picture(), [](QColor pixel) { return pixel == Qt::red; }), QRect(10, 20, 150, 60));
}

} // namespace
