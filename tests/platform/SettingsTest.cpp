/*
 * Checks how settings from the command line, a settings file and the built-in defaults are merged,
 * and that a mistake is reported with the name of what is wrong. The tests write their files into
 * the fixture's home folder and work on the Settings singleton.
 */
#include "platform/Settings.h"

#include "platform/Properties.h"
#include "support/Fixture.h"

using platform::Settings;
using testing::ElementsAre;

namespace {

using SettingsTest = test::Fixture;

TEST_F(SettingsTest, TheCommandLineOverridesTheFileWhereverItStands)
{
    const QString file = homeFolder().filePath("home.settings");
    test::writeFile(file, "# mine\nrelay.host = from.file\n\ncloud.origins=https://a.example, https://b.example\n");

    auto *settings = Settings::getInstance();
    // The typed relay.host stands before the file that also sets it and still wins, so order does
    // not decide. The bare "--" ends the options: what follows is an ordinary argument even if it
    // looks like a setting.
    const auto line =
        settings->applyCommandLine({"--relay.host=typed", "--settings=" + file, "one", "--", "--log.level=x"});

    EXPECT_EQ(settings->text("relay.host"), "typed");
    EXPECT_THAT(settings->list("cloud.origins"), ElementsAre("https://a.example", "https://b.example"));
    EXPECT_EQ(settings->text("device.profile"), "desktop");
    EXPECT_THAT(line.arguments, ElementsAre("one", "--log.level=x"));
}

TEST_F(SettingsTest, AMistakeIsNamedInOneLine)
{
    const QString broken = homeFolder().filePath("broken");
    test::writeFile(broken, "log.level=INFO\nnonsense\n");
    const std::pair<QString, std::string> cases[] = {
        {"--cloud.acess=https://a.example", "cloud.acess"},
        {"--cloud.access=ftp://a.example", "cloud.access"},
        {"--device.profile=watch", "device.profile"},
        {"--network.interface=nosuch0", "network.interface"},
        {"--maker.macPrefixes=AA:BB:CC,AABBCC", "maker.macPrefixes"},
        {"--camera.idModulus=0", "camera.idModulus"},
        {"--camera.table=" + broken, "camera.table"},
        {"--log.level", "log.level"},
        {"--settings=/no/such/file", "/no/such/file"},
        {"--settings=" + broken, "broken:2"},
    };
    for (const auto &[word, named] : cases) {
        EXPECT_THAT([word = word] { Settings::getInstance()->applyCommandLine({word}); },
                    testing::ThrowsMessage<platform::SettingsError>(testing::HasSubstr(named)));
    }
}

TEST_F(SettingsTest, EveryDefaultIsAValidValueOfAListedKey)
{
    const auto defaults =
        platform::Properties::parse(test::readFile(":/settings/ApplicationContextTamberu.properties"));
    // Without this an empty file would pass, as the loop would check nothing.
    ASSERT_FALSE(defaults.entries.isEmpty());
    for (const auto &[key, value] : defaults.entries) {
        EXPECT_NO_THROW(Settings::getInstance()->set(key, value));
        EXPECT_TRUE(Settings::help().contains("--" + key + '='));
    }
}

} // namespace
