/*
 * Checks which file a device picture's name leads to, how far a large window zooms, and what image
 * and label items draw as their properties change. The first two tests run tables through plain
 * functions. The others show a small QML scene, set properties on it and then measure the items or
 * compare screenshots by exact pixel colour.
 */
#include "common/model/DeviceInfo.h"
#include "support/window/ScreenTest.h"
#include "ui/display/DevicePictures.h"
#include "ui/engine/Zoom.h"

#include <QBuffer>

namespace {

using DisplayTest = test::ScreenTest;

QByteArray pictureFile(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer file;
    // The image writer opens the buffer itself. PNG loses nothing, so a test can later compare
    // pixels with the exact colour.
    image.save(&file, "PNG");
    return file.data();
}

TEST_F(DisplayTest, OnlyTheBareNameOfAPictureThatExistsBeatsTheDefault)
{
    // A known name may lead to a drawing with another name or suffix, as Peekbox.png does to
    // camera.svg. A name with a path or a scheme gets the default, even where it points at an
    // existing picture such as camera.svg. The default is translated in the same way:
    // zumrak_default.png becomes adapter_plain.svg.
    const std::pair<const char *, const char *> cases[] = {
        {"adapter_wifi.svg", "adapter_wifi.svg"},
        {"adapter_mini.png", "adapter_mini.svg"},
        {"Alien.png", "adapter_unknown.svg"},
        {"Peekbox.png", "camera.svg"},
        {"", "adapter_plain.svg"},
        {"missing.png", "adapter_plain.svg"},
        {"../tamberu.svg", "adapter_plain.svg"},
        {"../devices/camera.svg", "adapter_plain.svg"},
        {":/icons/add.svg", "adapter_plain.svg"},
        {"http://127.0.0.1/camera.svg", "adapter_plain.svg"},
    };
    for (const auto &[name, file] : cases) {
        EXPECT_EQ(ui::DevicePictures::source("/pictures/devices/", name, "zumrak_default.png"),
                  QUrl(QString("qrc:/pictures/devices/") + file))
            << name;
    }
}

TEST_F(DisplayTest, AWindowLargerThanFullHdZoomsInQuartersAsFarAsBothSidesAllow)
{
    // The longer side is measured against 1920 and the shorter against 1080; the smaller ratio is
    // rounded down to a quarter and kept between 1 and 4. So 3440x1440 gives 1440 / 1080 = 1.33
    // and zooms by 1.25, while 2399 misses 2400 by one pixel and stays at 1.
    const std::pair<QSize, qreal> cases[] = {
        {{320, 320}, 1},      {{1920, 1080}, 1}, {{1080, 1920}, 1}, {{2399, 1350}, 1}, {{2400, 1350}, 1.25},
        {{3440, 1440}, 1.25}, {{3840, 2160}, 2}, {{2160, 3840}, 2}, {{3840, 1080}, 1}, {{20000, 20000}, 4},
    };
    for (const auto &[window, zoom] : cases)
        EXPECT_EQ(ui::Zoom::of(window.width(), window.height()), zoom) << window.width() << "x" << window.height();
}

TEST_F(DisplayTest, ADeviceImageFollowsItsDeviceAndStaysEmptyWithoutAnyPicture)
{
    common::DeviceInfo info;
    QQuickItem *image = showQml("DeviceImage {}", {{"deviceInfo", QVariant::fromValue(&info)}});
    const QImage standard = picture();
    info.setImage("adapter_wifi.svg");
    EXPECT_NE(picture(), standard);
    info.setImage("missing.png");
    EXPECT_EQ(picture(), standard);
    image->setProperty("defaultImage", "missing too.png");
    EXPECT_EQ(image->property("source"), QUrl());
    // The item still refers to info, a local object, so the window has to go first.
    closeWindow();
}

TEST_F(DisplayTest, ADeviceThatCannotBeReachedShowsItsStatusLightsDark)
{
    const auto pixels = [](const QImage &image, const char *colour) {
        qsizetype count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(colour);
        }
        return count;
    };
    using ui::DevicePictures;
    for (const char *name :
         {"adapter_mini", "adapter_plain", "adapter_socket", "adapter_unknown", "adapter_wifi", "camera", "gateway"}) {
        SCOPED_TRACE(name);
        QQuickItem *image = showQml("DeviceImage { width: 200; height: 260 }", {{"image", name}});
        const QImage lit = picture();
        const qsizetype lights = pixels(lit, DevicePictures::STATUS_LIGHT);
        // Makes sure that the drawing has lights at all; otherwise finding none in the dark
        // picture would prove nothing.
        EXPECT_GT(lights, 20);
        image->setProperty("lit", false);
        const QImage dark = picture();
        EXPECT_EQ(pixels(dark, DevicePictures::STATUS_LIGHT), 0);
        // The lights are recoloured, not removed: with 50 light pixels and 10 already in the off
        // colour, at least 60 must have it now.
        EXPECT_GE(pixels(dark, DevicePictures::LIGHT_OFF), pixels(lit, DevicePictures::LIGHT_OFF) + lights);
        image->setProperty("lit", true);
        EXPECT_EQ(picture(), lit);
        closeWindow();
    }
}

TEST_F(DisplayTest, AnImageContainerScalesDownToTheRoomThatItsTurnedPictureHas)
{
    const QQuickItem *page = showQml("Item { ImageContainer { objectName: 'container'; label: 'Porch' } }");
    QQuickItem *container = page->findChild<QQuickItem *>("container");
    container->setProperty("source", pictureFile({640, 480}, Qt::red));

    // The picture is 640x480 and is never enlarged, as the last case shows. Turned by 90 degrees
    // it needs 480x640, so a room of 320x480 allows the smaller of 320 / 480 and 480 / 640: two
    // thirds, which makes it 320 wide and about 427 high.
    const std::tuple<QSize, int, QSizeF> cases[] = {
        {{320, 480}, 0, {320, 240}},    {{320, 480}, 90, {320, 427}}, {{320, 480}, -90, {320, 427}},
        {{320, 480}, -180, {320, 240}}, {{1280, 960}, 0, {640, 480}},
    };
    for (const auto &[room, rotation, size] : cases) {
        container->setProperty("availableWidth", room.width());
        container->setProperty("availableHeight", room.height());
        container->setProperty("pictureRotation", rotation);
        EXPECT_EQ(placeOf("picture").size(), size) << rotation;
        EXPECT_NEAR(placeOf("Porch").top(), size.height() + 15, 0.5);
    }
    EXPECT_EQ(picture().pixelColor(100, 100), Qt::red);

    const QByteArray drawing = "<svg width='9' height='9'><rect width='9' height='9'/></svg>";
    for (const QVariant &nothing :
         {QVariant(), QVariant(QByteArray("junk")), QVariant(drawing), QVariant(pictureFile({5000, 1}, Qt::red))}) {
        // A valid picture is shown first in each round, so that its disappearance is due to the
        // new value and not left over from the round before.
        container->setProperty("source", "qrc:/pictures/camera_no_preview.svg");
        EXPECT_TRUE(shows("picture"));
        container->setProperty("source", nothing);
        EXPECT_FALSE(shows("picture"));
        EXPECT_EQ(placeOf("Porch").top(), 0);
    }
}

TEST_F(DisplayTest, ADataLabelColoursOnlyItsValueAndADividerTakesItsStyles)
{
    showQml(R"(Rectangle {
        DataLabel { width: 300; y: 50; label: "A name that goes on and on and on and on"; dataText: "412 Mbit/s"; dataColor: "red" }
        Divider { width: 300; paddingTop: 3; weight: 2; color: "black" }
    })");
    EXPECT_EQ(item("dataLabel")->property("color"), QColor(Qt::red));
    EXPECT_NE(item("textLabel")->property("color"), QColor(Qt::red));
    EXPECT_LT(placeOf("textLabel").right(), placeOf("dataLabel").left());

    const QImage shot = picture();
    // With a padding of 3 and a weight of 2 the line covers rows 3 and 4 only. Column 299 is the
    // last one, so the line also has to reach the full width.
    for (int y = 2; y <= 5; ++y)
        EXPECT_EQ(shot.pixelColor(299, y) == Qt::black, y == 3 || y == 4) << y;
}

} // namespace
