/*
 * Checks the layout state name and the date formats that `Utils` gives.
 */
#include "common/utils/Utils.h"

#include "support/Fixture.h"

#include <QWindow>

using common::Utils;

namespace {

using UtilsTest = test::Fixture;

TEST_F(UtilsTest, NamesTheLayoutStateOfEachProfileAsTheStageTurns)
{
    const std::pair<QString, QString> cases[] = {
        {"desktop", "desktop_linux"}, {"android-phone", "phone_android"}, {"android-tablet", "tablet_android"},
        {"ios-phone", "phone_ios"},   {"ios-tablet", "tablet_ios"},
    };
    for (const auto &[profile, state] : cases) {
        set("device.profile", profile);
        restart();
        // `restart()` has to forget the stage of the round before, as there is no state until one
        // is set.
        EXPECT_EQ(Utils::stateAspectRatioAndDeviceAndOperatingSystem(), "");
        EXPECT_EQ(Utils::isWeb(), profile == "desktop");

        QWindow stage;
        stage.resize(500, 500);
        Utils::setStage(&stage);
        // A square stage counts as portrait; one pixel more in width, 501 by 500, makes it
        // landscape.
        EXPECT_EQ(Utils::stateAspectRatioAndDeviceAndOperatingSystem(), "portrait_" + state);
        stage.resize(501, 500);
        EXPECT_EQ(Utils::stateAspectRatioAndDeviceAndOperatingSystem(), "landscape_" + state);
    }
}

TEST_F(UtilsTest, FormatsDatesInTheUsersLanguage)
{
    const QDateTime date(QDate(2026, 12, 6), QTime(14, 3));
    EXPECT_EQ(Utils::getGateFormatter().format(date), "Dec 6, 2026, 2:03 PM");
    // The formatter has to follow the default locale as it is now.
    QLocale::setDefault(QLocale("de_DE"));
    EXPECT_EQ(Utils::getGateFormatter("other").format(date), "06.12.2026");
}

} // namespace
