/*
 * Saves and mails a snapshot and reads the copies back to check their turn, name and caption. The
 * fixture writes a small JPEG with an Exif segment into the home folder, which the tests pass on
 * by path together with the size of that segment. Saved copies are looked up in the picture
 * folder, mailed ones in the arguments that a fake mail program was called with.
 */
#include "nativeextensions/mail/Mail.h"
#include "nativeextensions/udp/UDP.h"
#include "platform/PhotoLibrary.h"
#include "support/Fixture.h"
#include "support/Programs.h"

#include <QBuffer>
#include <QImageReader>

using namespace nativeextensions;
using testing::ElementsAre;

namespace {

class Pictures : public test::Fixture
{
protected:
    Pictures()
    {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer jpeg;
        picture.save(&jpeg, "JPEG");
        // The Exif segment has to follow the two bytes that start a JPEG, so the encoded picture
        // is cut there. The members used here are set before this body runs.
        test::writeFile(path, jpeg.data().first(2) + exif + jpeg.data().sliced(2));
    }

    static QImageIOHandler::Transformations turnOf(const QString &file) { return QImageReader(file).transformation(); }

    /// A width, and an orientation of 0.
    const QByteArray exif = QByteArray::fromHex("ffe1 002e 457869660000 4d4d002a 00000008 0002"
                                                "0100 0003 00000001 00280000 0112 0003 00000001 00000000 00000000");
    const QString path = homeFolder().filePath("Documents/a.jpg");
    // The last part names the copy. Its "../" must not lead out of the target folder: the tests
    // find Garden.jpg directly inside it.
    const QStringList attachments{"a.jpg|documents|image/jpeg|../Garden.jpg"};
    const QDir library = homeFolder().filePath("Pictures");
    test::FakeProgram mailer{homeFolder(), "xdg-email"};
};

TEST_F(Pictures, TheLibraryGetsEachSnapshotTurnedAndCaptioned)
{
    UDP *udp = UDP::getInstance();
    EXPECT_TRUE(udp->saveSnapshot(path, 90, exif.size(), attachments, {"Garden 025A10", "", "2017/05/08 10:00:00"}));
    EXPECT_TRUE(udp->saveSnapshot(path, 270, exif.size(), attachments, {}));

    EXPECT_EQ(turnOf(library.filePath("Garden.jpg")), QImageIOHandler::TransformationRotate90);
    // The same name a second time gets a number and leaves the first picture as it was.
    EXPECT_EQ(turnOf(library.filePath("Garden (2).jpg")), QImageIOHandler::TransformationRotate270);
    const QImage saved(library.filePath("Garden.jpg"));
    // The turn is kept in the Exif data alone; turned pixels would give 20 by 40.
    EXPECT_EQ(saved.size(), QSize(40, 20));
    // The empty middle part of the caption leaves no second space.
    EXPECT_THAT(test::readFile(library.filePath("Garden.jpg")).toStdString(),
                testing::HasSubstr("Garden 025A10 2017/05/08 10:00:00"));
}

TEST_F(Pictures, ASnapshotThatIsNotSavedSaysSo)
{
    UDP *udp = UDP::getInstance();
    EXPECT_FALSE(udp->saveSnapshot(path + ".missing", 0, exif.size(), attachments, {}));
    EXPECT_FALSE(udp->saveSnapshot(path, 0, 1'000'000, attachments, {}));

    // A plain file of that name keeps the folder from being created, so there is nowhere to save
    // to.
    test::writeFile(library.path(), "a file in the folder's place");
    EXPECT_FALSE(platform::PhotoLibrary::acceptsPictures());
    EXPECT_FALSE(udp->saveSnapshot(path, 0, exif.size(), attachments, {}));
}

TEST_F(Pictures, APhoneMailsTheTurnedPicture)
{
    UDP::getInstance()->createEMail("My Cam snapshot", "", path, 180, exif.size(), attachments);
    ASSERT_SOON(mailer.wasCalled());
    const QString copy = storageFolder().filePath("cache/Garden.jpg");
    // The empty body adds no argument, and the turned copy is attached in place of the original.
    EXPECT_THAT(mailer.arguments(), ElementsAre("--utf8", "--subject", "My Cam snapshot", "--attach", copy));
    EXPECT_EQ(turnOf(copy), QImageIOHandler::TransformationRotate180);
}

TEST_F(Pictures, ADesktopMailPassesThroughNoShell)
{
    Mail::SendTo("Küche $(id); \"x\"", "a\nb", path);
    ASSERT_SOON(mailer.wasCalled());
    EXPECT_THAT(mailer.arguments(),
                ElementsAre("--utf8", "--subject", "Küche $(id); \"x\"", "--body", "a\nb", "--attach", path));
}

} // namespace
