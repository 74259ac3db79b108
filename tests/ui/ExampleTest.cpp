/*
 * Plays the renaming of a lamp through the real view, once for each device profile. The view takes
 * the name from the lamp, asks it to save through a signal and waits for its answer, which the
 * tests emit themselves.
 */
#include "support/window/ScreenTest.h"
#include "ui/example/ProfileView.h"
#include "ui/example/RenameView.h"

namespace {

class RenameViewTest : public test::ScreenTest, public testing::WithParamInterface<const char *>
{
public:
    example::Lamp lamp;
};

TEST_P(RenameViewTest, SavesAValidNameAndClosesWhenTheLampHasIt)
{
    useDevice(GetParam());
    const QSignalSpy saves(&lamp, &example::Lamp::saveRequested);
    lamp.name = "Hall";
    show<example::RenameView>(&lamp);
    EXPECT_TRUE(hasFocus("name"));

    type("name", "");
    tap("Apply");
    EXPECT_TRUE(shows("Please enter a name."));
    savePicture(QString("rename-") + GetParam());

    type("name", "Küche");
    tap("Blink when done");
    tap("Apply");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0], (QVariantList{"Küche", true}));
    EXPECT_TRUE(shows("busyIndicator"));

    // The view stays open and busy until the lamp answers; only this signal closes it.
    emit lamp.saved();
    EXPECT_TRUE(isPopped());
}

TEST_P(RenameViewTest, KeepsWhatWasTypedWhileAnotherScreenCoversIt)
{
    useDevice(GetParam());
    const QSignalSpy saves(&lamp, &example::Lamp::saveRequested);
    lamp.name = "Hall";
    show<example::RenameView>(&lamp);
    type("name", "Küche");
    tap("Blink when done");
    show<example::ProfileView>();
    back();
    EXPECT_EQ(textOf("name"), "Küche");

    // A name that the lamp got meanwhile is news, and wins over the one typed.
    show<example::ProfileView>();
    lamp.name = "Flur";
    back();
    EXPECT_EQ(textOf("name"), "Flur");
    tap("Apply");
    ASSERT_EQ(saves.size(), 1);
    // Only the name gave way to the lamp's news; the tick set before the view was covered is still
    // there.
    EXPECT_EQ(saves[0], (QVariantList{"Flur", true}));
    emit lamp.saved();

    show<example::RenameView>(&lamp);
    type("name", "Keller");
    // Cancel discards the typed name, so the next view starts from the lamp's again.
    tap("Cancel");
    show<example::RenameView>(&lamp);
    EXPECT_EQ(textOf("name"), "Flur");
}

INSTANTIATE_TEST_SUITE_P(Devices, RenameViewTest, testing::Values("desktop", "android-phone"));

} // namespace
