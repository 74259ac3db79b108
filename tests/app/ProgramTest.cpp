/*
 * Runs the built program as a child process and judges it by its exit code, its output and the
 * files it installs; the choice of the launch picture is checked inside the test process. The
 * fixture has one QProcess for all runs of a test, so a run must have ended before the next one
 * starts.
 */
#include "app/CustomSplashScreen.h"
#include "support/Fixture.h"

#include <QImageReader>
#include <QProcess>

namespace {

struct ProgramTest : test::Fixture
{
    int run(const QStringList &arguments)
    {
        program.start(QCoreApplication::applicationDirPath() + "/tamberu", arguments);
        EXPECT_TRUE(program.waitForFinished());
        return program.exitCode();
    }

    QProcess program;
};

TEST_F(ProgramTest, HelpListsTheSettingsAndAMistakeEndsTheStartInOneLine)
{
    EXPECT_EQ(run({"--help"}), 0);
    const QByteArray help = program.readAllStandardOutput();
    EXPECT_TRUE(help.contains("--cloud.access="));
    EXPECT_TRUE(help.contains("LANGUAGE=de tamberu") && help.contains("only over https or"));

    EXPECT_EQ(run({"--network.interface=lo", "--cloud.acess=x"}), 2);
    // The whole error output is compared, so the valid setting before the misspelt one must not
    // add a line of its own.
    EXPECT_EQ(program.readAllStandardError(), "tamberu: unknown setting cloud.acess; --help lists them\n");
}

TEST_F(ProgramTest, TheInstalledProgramStartsFromItsFolder)
{
    const QDir prefix(homeFolder().filePath("prefix"));
    // cmake --install wants the build folder, which is taken to be the parent of the folder with
    // the test program.
    program.start("cmake", {"--install", QCoreApplication::applicationDirPath() + "/..", "--prefix", prefix.path()});
    ASSERT_TRUE(program.waitForFinished() && program.exitCode() == 0);
    for (const char *file : {"applications/de.zumrak.Tamberu.desktop", "metainfo/de.zumrak.Tamberu.metainfo.xml",
                             "icons/hicolor/scalable/apps/de.zumrak.Tamberu.svg"})
        EXPECT_TRUE(prefix.exists(QString("share/") + file)) << file;

    // Without any address there is no cloud, and so no sign-in.
    program.start(prefix.filePath("bin/tamberu"),
                  {"--network.interface=lo", "--log.level=INFO", "--storage.dir=" + storageFolder().path()});
    QByteArray output;
    // Each read empties the buffer of the process, so the pieces are added up; a text that arrives
    // in two halves is still found, and the later search for errors sees the whole log.
    ASSERT_SOON((output += program.readAllStandardError()).contains("Drew tile::HomeView"));
    EXPECT_FALSE(output.contains(" ERROR - ")) << output.toStdString();
    // The program would run on by itself. Waiting after the kill keeps the QProcess from being
    // destroyed with a running child.
    program.kill();
    program.waitForFinished();
}

TEST_F(ProgramTest, EveryScreenGetsTheLaunchPictureOfItsSize)
{
    const QStringList pictures = QDir(":/pictures/splash").entryList();
    EXPECT_EQ(pictures.size(), 18);
    // The size of each picture must lead back to that same picture, so two pictures of one size
    // would fail here.
    for (const QString &name : pictures)
        EXPECT_EQ(app::CustomSplashScreen::sourceFor(QImageReader(":/pictures/splash/" + name).size()).fileName(),
                  name);
    // A size of 960x720 has the 4:3 shape of 1024x768 and gets that picture.
    EXPECT_EQ(app::CustomSplashScreen::sourceFor({960, 720}).fileName(), "splash_1024x768.jpg");
}

} // namespace
