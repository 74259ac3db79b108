#include "support/window/ScreenTest.h"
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

    emit lamp.saved();
    EXPECT_TRUE(isPopped());
}

INSTANTIATE_TEST_SUITE_P(Devices, RenameViewTest, testing::Values("desktop", "android-phone"));

} // namespace
