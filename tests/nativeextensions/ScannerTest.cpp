/*
 * Checks the barcode scanner from the text of a code up to the choice of a picture through the
 * desktop portal. In most tests the picture chooser's fallback hands over a prepared file, the
 * scanner reads it and its result event is turned into a list of six fields for comparison. The
 * portal test runs the scan in a second process on a private session bus, where the test itself
 * plays the portal.
 */
#include "BusService.h"

#include "nativeextensions/barcodescanner/BarcodeScanner.h"
#include "platform/PictureChooser.h"
#include "support/Fixture.h"

#include <QDBusArgument>
#include <QPainter>

#include <sys/stat.h>

using namespace nativeextensions;

namespace {

const QString LABEL = "1705081234;025A10AABBCC;abcd-efgh-ijkl;20170508;Zumrak;MT2790";

// In the order of the label. The password comes from a method, which drops the dashes:
// abcd-efgh-ijkl becomes abcdefghijkl.
QStringList fieldsOf(const ScannerResultEvent &event)
{
    return {event.serialNumber, event.camID,        event.camPassword(),
            event.creationDate, event.manufacturer, event.MTNumber};
}

const QStringList FIELDS{"1705081234", "025A10AABBCC", "abcdefghijkl", "20170508", "Zumrak", "MT2790"};
// A result without fields still gives six entries, unlike the empty list that scan() returns when
// no result came.
const QStringList NO_FIELDS(6, QString());

TEST(ScannerResult, OnlyADataMatrixOfSixFieldsIsALabel)
{
    // Text with separators but five or seven fields keeps its content and loses its fields, so a
    // content that is set does not yet mean a valid label. Without a separator, or without the
    // DATAMATRIX mark, the content is gone too.
    const std::tuple<QString, QString, QStringList> cases[] = {
        {"[DATAMATRIX]" + LABEL, LABEL, FIELDS},
        {"[DATAMATRIX]" + LABEL + ";7", LABEL + ";7", NO_FIELDS},
        {"[DATAMATRIX]1;2;3;4;5", "1;2;3;4;5", NO_FIELDS},
        {"[DATAMATRIX]one", {}, NO_FIELDS},
        {"[QR_CODE]" + LABEL, {}, NO_FIELDS},
        {LABEL, {}, NO_FIELDS},
    };
    for (const auto &[scanned, content, fields] : cases) {
        const ScannerResultEvent event(scanned);
        EXPECT_EQ(event.encodedString(), content);
        EXPECT_EQ(fieldsOf(event), fields) << scanned.toStdString();
    }
}

class Scanner : public test::Fixture
{
protected:
    Scanner() { code.save(label); }

    QStringList scan(const QString &path)
    {
        auto *chooser = platform::PictureChooser::getInstance();
        // Answers in place of a dialog, as if the user had picked this path.
        chooser->setFallback([=] { chooser->finish(path); });
        std::optional<QStringList> fields;
        // Declared after the fields, so it is destroyed first: the connection ends before the
        // variable that its lambda writes to. The scanner itself lives on after this call.
        const QObject receiver;
        QObject::connect(BarcodeScanner::getInstance(), &BarcodeScanner::scannerResult, &receiver,
                         [&](const ScannerResultEvent &event) { fields = fieldsOf(event); });
        BarcodeScanner::openBarcodeScanDialog();
        EXPECT_TRUE(test::waitUntil([&] { return fields.has_value(); }));
        return fields.value_or(QStringList());
    }

    const QImage code = test::dataMatrix(LABEL);
    const QString label = homeFolder().filePath("the label.png");
};

TEST_F(Scanner, ReadsTheSixFieldsOfALabel)
{
    EXPECT_TRUE(BarcodeScanner::isSupported());
    EXPECT_EQ(scan(label), FIELDS);
}

TEST_F(Scanner, FindsASmallTiltedCodeAnywhereInALargePhoto)
{
    for (const auto &[place, angle] : {std::pair{QPoint(300, 250), 12}, {{3500, 2300}, 100}, {{1150, 2000}, -35}}) {
        QImage photo(4000, 3000, QImage::Format_RGB32);
        photo.fill(QColor(170, 160, 150));
        QPainter painter(&photo);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Applied to the code from right to left: doubled, turned about its top left corner, then
        // moved so that this corner lies at the given place.
        painter.setTransform(QTransform::fromTranslate(place.x(), place.y()).rotate(angle).scale(2, 2));
        painter.drawImage(0, 0, code);
        painter.end();
        photo.save(homeFolder().filePath("photo.jpg"));
        EXPECT_EQ(scan(homeFolder().filePath("photo.jpg")), FIELDS) << angle;
    }
}

TEST_F(Scanner, AFileWithoutACodeIsAResultWithoutFields)
{
    // A third of the width and nine rows are too little of the code to be read.
    code.copy(0, 0, code.width() / 3, 9).save(homeFolder().filePath("piece.png"));
    test::writeFile(homeFolder().filePath("text.png"), "no picture");
    // Nothing ever writes to the pipe: reading it would never end.
    ASSERT_EQ(mkfifo(homeFolder().filePath("pipe.png").toLocal8Bit(), 0600), 0);
    ASSERT_TRUE(homeFolder().mkdir("folder.png"));
    // Each of these must still give an event, since whoever opened the dialog waits for one.
    for (const char *name : {"piece.png", "text.png", "missing.png", "pipe.png", "folder.png"})
        EXPECT_EQ(scan(homeFolder().filePath(name)), NO_FIELDS) << name;
}

TEST_F(Scanner, CancellingIsNoResult)
{
    const QSignalSpy results(BarcodeScanner::getInstance(), &BarcodeScanner::scannerResult);
    platform::PictureChooser::getInstance()->finish({});
    scan(label);
    // The scan has waited for its own result, so a result of the cancelling would have been
    // counted by now and made it two.
    EXPECT_EQ(results.size(), 1);
}

TEST_F(Scanner, IsNotSupportedWithoutItsExtension)
{
    set("extensions.disabled", "barcodescanner");
    EXPECT_FALSE(BarcodeScanner::isSupported());
    // Opening the dialog does nothing here, while asking for the instance throws. Callers
    // therefore check isSupported() first.
    BarcodeScanner::openBarcodeScanDialog();
    EXPECT_THROW(BarcodeScanner::getInstance(), std::runtime_error);
}

TEST_F(Scanner, AsksTheDesktopPortalAndFallsBackWhereThereIsNone)
{
    const test::SessionBus bus(homeFolder());
    // Nobody owns the portal's name on this bus yet, so the peer has to take the path it was
    // given.
    EXPECT_EQ(test::Peer({"scan", label}).nextLine(), FIELDS[1]);

    // Declared ahead of its value because the handler refers to it. The handler first runs when a
    // call arrives, and by then the value is there.
    std::optional<test::BusService> portal;
    portal.emplace(
        bus, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", [&](const QDBusMessage &call) {
            EXPECT_EQ(call.interface() + '.' + call.member(), "org.freedesktop.portal.FileChooser.OpenFile");
            const auto options = qdbus_cast<QVariantMap>(call.arguments().value(2));
            EXPECT_EQ(options["filters"].value<QDBusArgument>().currentSignature(), "a(sa(us))");
            const QString handle = "/org/freedesktop/portal/desktop/request/1_1/" + options["handle_token"].toString();
            // The space in the file name is encoded in the URL, so the scanner has to decode it to
            // find the file.
            const QStringList chosen{QUrl::fromLocalFile(label).toEncoded()};
            // The answer leaves before the reply that names its handle. A client that began to
            // listen only after the reply would miss it. The 0 means success and must be unsigned
            // to match the signal's signature.
            portal->connection.send(QDBusMessage::createSignal(handle, "org.freedesktop.portal.Request", "Response")
                                    << 0U << QVariantMap{{"uris", chosen}});
            return QVariantList{QVariant::fromValue(QDBusObjectPath(handle))};
        });
    EXPECT_EQ(test::Peer({"scan"}).nextLine(), FIELDS[1]);
}

} // namespace
