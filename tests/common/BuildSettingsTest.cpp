/*
 * Checks the settings that are read from an XML file by dotted path, and the application context
 * that hands out parameters and checks its children. The fixture names the file in its
 * constructor, and init() then reads whatever stands there at that moment. The context likewise
 * knows no parameters until takeParameters() has been called.
 */
#include "common/utils/BuildSettingsLoader.h"

#include "common/model/BaseApplicationContext.h"
#include "common/utils/IAfterPropertiesSetAware.h"
#include "platform/Settings.h"
#include "support/Fixture.h"

using common::BuildSettingsLoader;

namespace {

struct BuildSettingsTest : test::Fixture
{
    BuildSettingsTest() { set("build.settings", path); }

    QString path = homeFolder().filePath("build-settings.xml");
};

TEST_F(BuildSettingsTest, AnswersByDottedPath)
{
    test::writeFile(path,
                    "<settings><brand>b</brand><tiles><cam><disabled> true\n</disabled></cam></tiles></settings>");
    // Before init() the answer is an empty text; after it an unknown path gives nullopt, so the
    // two states can be told apart.
    EXPECT_EQ(BuildSettingsLoader::getSettingValue("brand"), "");

    BuildSettingsLoader::init();

    // The root element is not part of the path. A leaf gives its trimmed text, " true\n" becoming
    // "true", and an element with children gives its own XML.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"brand", "b"},
        {"tiles.cam.disabled", "true"},
        {"tiles.cam", "<cam><disabled>true</disabled></cam>"},
        {"tiles.qoru.disabled", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[key, value] : cases)
        EXPECT_EQ(BuildSettingsLoader::getSettingValue(key), value);
}

TEST_F(BuildSettingsTest, AMissingOrMalformedFileIsLoggedAndCountsAsEmpty)
{
    log.allow("error while load build settings: build-settings.xml");
    int calls = 0;
    // The file does not exist yet. The callback must run even so, which together with the two
    // rounds below makes three calls.
    BuildSettingsLoader::init([&] { ++calls; });
    // One text ends too early, the other opens 100000 elements inside each other and must end as a
    // logged error instead of exhausting the stack.
    for (const QByteArray &content : {QByteArray("<settings><brand>b</brand>"), QByteArray("<a>").repeated(100000)}) {
        test::writeFile(path, content);
        BuildSettingsLoader::init([&] { ++calls; });
        EXPECT_EQ(BuildSettingsLoader::getSettingValue("brand"), std::nullopt);
    }
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log.count("error while load"), 3);
}

using ApplicationContextTest = test::Fixture;

TEST_F(ApplicationContextTest, ParametersAppearOnceTheApplicationIsCreated)
{
    platform::Settings::getInstance()->applyCommandLine({"--relay.host=relay.example", "--log.filters="});
    common::BaseApplicationContext context;
    // The command line has been applied, but the context has not taken it over, so the default
    // still wins and a required parameter gives nullopt instead of throwing.
    EXPECT_EQ(context.getParameter("relay.host", "default"), "default");
    EXPECT_EQ(context.getRequiredParameter("nothing"), std::nullopt);

    context.takeParameters();

    EXPECT_EQ(context.getRequiredParameter("relay.host"), "relay.example");
    // A parameter that was given empty counts as not given.
    EXPECT_EQ(context.getParameter("log.filters", "default"), "default");
    // The same name fails as a parameter and succeeds as a property below, so the two are looked
    // up differently.
    EXPECT_THROW(context.getRequiredParameter("device.profile"), std::logic_error);
    EXPECT_EQ(context.getRequiredProperty("device.profile"), "desktop");
    EXPECT_THROW(context.getRequiredProperty("cloud.access"), std::logic_error);
}

TEST_F(ApplicationContextTest, CheckingAsksEveryMemberThatCanCheckItself)
{
    struct Unconfigured : QObject, common::IAfterPropertiesSetAware
    {
        void afterProertiesSet() override { throw std::logic_error("unconfigured"); }
    };
    common::BaseApplicationContext context;
    // A child without the interface is passed over, and the first check therefore succeeds. The
    // context owns both children as their parent.
    new QObject(&context);
    context.checkProperties();
    (new Unconfigured)->setParent(&context);
    EXPECT_THROW(context.checkProperties(), std::logic_error);
}

} // namespace
