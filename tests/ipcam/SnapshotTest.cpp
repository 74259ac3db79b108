#include "ipcam/CamManager.h"

#include "common/utils/LocalizationUtils.h"
#include "common/utils/Utils.h"
#include "support/Fixture.h"
#include "support/FullDisk.h"
#include "support/Programs.h"

#include <QBuffer>

using namespace ipcam;
using common::LocalizationUtils::getString;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SnapshotTest : public test::Fixture
{
protected:
    SnapshotTest()
    {
        QImage picture(snapshot.size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QBuffer jpeg(&snapshot.frame);
        picture.save(&jpeg, "JPEG");
        clock.setNow(QDateTime(QDate(2017, 5, 8), QTime(0, 15, 30)));
    }

    CamManager &manager()
    {
        if (!CamManager::existingInstance()) {
            const auto *manager = CamManager::getInstance();
            QObject::connect(manager, &CamManager::error, [this](auto text) { errors << text; });
            QObject::connect(manager, &CamManager::shareFailed, [this](auto text) { errors << text; });
        }
        return *CamManager::getInstance();
    }

    static QString exiftool(const QString &path, const QStringList &tags)
    {
        test::Process tool("exiftool", QStringList{"-n", "-T"} + tags + QStringList{path});
        return tool.nextLine().simplified();
    }

    static QStringList filesIn(const QDir &folder) { return folder.entryList(QDir::Files); }

    Snapshot snapshot{"Küche/../1", "025A10CA0001", {}, 90, {640, 480}};
    const QDir pictures = homeFolder().filePath("Pictures");
    const QDir documents = homeFolder().filePath("Documents");
    test::FakeProgram mailer{homeFolder(), "xdg-email"};
    QStringList errors;
};

TEST_F(SnapshotTest, TheExifBlockStandsBehindTheStartMarker)
{
    const QByteArray block = QByteArray::fromHex("ffd8 ffe1 006a 457869660000 4d4d 002a 00000008 0007"
                                                 "00ff 0003 00000001 00010000  0100 0003 00000001 02800000"
                                                 "0101 0003 00000001 01e00000  0112 0003 00000001 00060000"
                                                 "9209 0003 00000001 00000000  a403 0003 00000001 00000000"
                                                 "9207 0003 00000001 00000000  00000000");
    EXPECT_EQ(snapshot.addExifData(6), block + snapshot.frame.mid(2));
}

TEST_F(SnapshotTest, ExiftoolReadsEachSavedFileAndNoneReplacesAnother)
{
    const std::tuple<int, const char *, const char *> saves[] = {
        {0, "", "1"}, {90, "_2", "6"}, {180, "_3", "3"}, {270, "_4", "8"}, {45, "_5", "0"}};
    for (const auto &[rotation, number, orientation] : saves) {
        snapshot.rotation = rotation;
        manager().saveSnapshot(snapshot);
        const QString file = pictures.filePath(QString("Cam_K_che_.._1_20170508_001530%1.jpg").arg(number));
        EXPECT_EQ(exiftool(file, {"-EXIF:ImageWidth", "-EXIF:ImageHeight", "-EXIF:Orientation"}),
                  QString("640 480 ") + orientation);
        EXPECT_EQ(QImage(file).size(), snapshot.size);
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SnapshotTest, ADesktopMailsThePictureFile)
{
    snapshot.name = "Garden";
    manager().shareSnapshot(snapshot);
    ASSERT_SOON(mailer.wasCalled());
    EXPECT_THAT(mailer.arguments(), ElementsAre("--utf8", "--subject", "Cam Garden 2017-05-08 00_15_30", "--attach",
                                                pictures.filePath("Cam_Garden_20170508_001530.jpg")));
}

TEST_F(SnapshotTest, ASnapshotSharedAgainIsTheSameFileUntilItIsNoLongerThere)
{
    for (const char *profile : {"desktop", "android-phone"}) {
        SCOPED_TRACE(profile);
        set("device.profile", profile);
        restart();
        const QDir folder = common::Utils::isDesktop() ? pictures : documents;
        const auto share = [&](const Snapshot &shared) {
            QFile::remove(homeFolder().filePath("bin/xdg-email.call"));
            manager().shareSnapshot(shared);
            clock.advance(1s);
            EXPECT_TRUE(test::waitUntil([&] { return mailer.wasCalled(); }));
            return QFileInfo(mailer.arguments().last()).fileName();
        };

        const QString first = share(snapshot);
        EXPECT_EQ(share(snapshot), first);
        EXPECT_EQ(filesIn(folder).size(), 1);
        // Only the desktop's file carries the turn; a phone tells it to the extension.
        Snapshot turned = snapshot;
        turned.rotation = 180;
        EXPECT_EQ(share(turned) != first, common::Utils::isDesktop());
        QFile::remove(folder.filePath(first));
        const QString again = share(snapshot);
        EXPECT_TRUE(QFile::exists(folder.filePath(again)));
        EXPECT_THAT(errors, IsEmpty());
        QDir(folder).removeRecursively();
    }
}

TEST_F(SnapshotTest, AMailProgramThatCannotBeStartedIsToldEachTime)
{
    log.allow("No mail program could be started");
    const test::FakeProgram refusing{homeFolder(), "xdg-email", 3};
    for (int round = 0; round < 2; ++round) {
        manager().shareSnapshot(snapshot);
        ASSERT_SOON(errors.size() == round + 1);
    }
    EXPECT_THAT(errors, Each(getString("views.cam.Snapshot.error.noMailProgram")));
    EXPECT_EQ(filesIn(pictures).size(), 1);
}

TEST_F(SnapshotTest, APhoneGoesByItsDocumentsFolder)
{
    set("device.profile", "android-phone");
    clock.advance(1234ms);
    manager().saveSnapshot(snapshot);
    manager().shareSnapshot(snapshot);
    ASSERT_SOON(mailer.wasCalled());

    const QString saved = "Cam_K_che_.._1_1234.jpg";
    ASSERT_THAT(filesIn(documents), ElementsAre("Cam_025A10CA0001_1234.jpg", saved));
    EXPECT_EQ(exiftool(documents.filePath(saved), {"-Orientation"}), "0");
    EXPECT_EQ(exiftool(pictures.filePath(saved), {"-Orientation"}), "6");
    EXPECT_TRUE(test::readFile(pictures.filePath(saved)).contains("2017/05/08 00:15:31"));
    EXPECT_TRUE(mailer.arguments().contains("My Cam snapshot"));
}

TEST_F(SnapshotTest, EveryFailureIsToldAndLeavesNoFile)
{
    log.allow("Cannot write|no folder for snapshots|No mail program could be started");
    const QString notSaved = getString("views.cam.Snapshot.error.snapshotNotEnoughSpace");
    const QString notShared = getString("views.cam.Snapshot.error.shareFailed");
    const auto tryBoth = [&] {
        manager().saveSnapshot(snapshot);
        manager().shareSnapshot(snapshot);
        return std::exchange(errors, {});
    };

    manager();
    {
        const test::FullDisk full;
        EXPECT_THAT(tryBoth(), ElementsAre(notSaved, notShared));
    }
    EXPECT_TRUE(QDir().rmdir(pictures.path()));

    test::writeFile(pictures.path(), "a file in the folder's place");
    EXPECT_THAT(tryBoth(), ElementsAre(notSaved, notShared));
    EXPECT_FALSE(mailer.wasCalled());

    set("device.profile", "ios-phone");
    restart();
    qputenv("PATH", "/nowhere");
    manager().saveSnapshot(snapshot);
    manager().shareSnapshot(snapshot);
    ASSERT_SOON(errors.size() == 2);
    EXPECT_THAT(errors, ElementsAre(getString("views.cam.Snapshot.error.snapshotNotSupported"),
                                    getString("views.cam.Snapshot.error.noMailProgram")));
}

} // namespace
