#include "common/utils/LocalizationUtils.h"
#include "support/cloud/CloudFixture.h"
#include "ui/forms/ErrorLabel.h"
#include "zcloud/FaultStringMapper.h"
#include "zcloud/ResultStringMapper.h"
#include "zcloud/result/RegistrationResult.h"

using namespace zcloud;
using common::LocalizationUtils::getString;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

using ModelsTest = test::CloudFixture;

TEST_F(ModelsTest, FaultsOfTheWiringAreNamed)
{
    struct Impostor : AccessDAO
    {
    } impostor;
    EXPECT_THAT([&] { account().daos.registerDAO(&impostor); },
                ThrowsMessage<std::logic_error>(testing::MatchesRegex(
                    "Duplicate DAO registration with name AccessDAO old zcloud::AccessDAO new .*Impostor")));
    EXPECT_EQ(account().daos.getDAO<AccessDAO>(), &account().accessDAO);
    EXPECT_THAT([&] { account().daos.getDAO("NoDAO"); },
                ThrowsMessage<std::logic_error>(StrEq("class NoDAO not registered in DaoHolder")));

    BaseModel model;
    EXPECT_THAT([&] { model.initModel(); },
                ThrowsMessage<std::logic_error>(StrEq("load method not implemented zcloud::BaseModel")));
    EXPECT_EQ(model.initModel(), nullptr);
}

TEST_F(ModelsTest, EveryFaultHasItsWords)
{
    const std::tuple<QString, QString, QString> cases[] = {
        {"403", "zumrak.auth.error.disabled", "errors.zcloud.auth.disabled"},
        {"403", "zumrak.auth.error.locked", "errors.zcloud.auth.locked"},
        {"403", "zumrak.auth.error.badCredentials", "errors.zcloud.auth.badCredentials"},
        {"403", "something else", "errors.zcloud.authentication"},
        {"403", "", "errors.zcloud.authentication"},
        {"404", "zumrak.auth.error.locked", "errors.zcloud.unknownResource"},
        {"503", "", "error.zcloud.gateway.unreachable"},
        {"timeout", "", "errors.zcloud.connection"},
    };
    for (const auto &[code, rootCause, key] : cases)
        EXPECT_EQ(FaultStringMapper::errorString({.code = code, .rootCause = rootCause}), getString(key));
    EXPECT_EQ(FaultStringMapper::errorString({}), "");
}

TEST_F(ModelsTest, EachFieldGetsTheLastErrorThatIsMeantForIt)
{
    ui::ErrorLabel password;
    ui::ErrorLabel email;
    ResultStringMapper mapper;
    mapper.add("zumrak.form.errors.user.password", &password);
    mapper.add("zumrak.form.errors.user.email", &email);
    email.setErrorString("from before");

    EXPECT_TRUE(mapper.check(BaseResult(R"({"errors": ["zumrak.form.errors.user.password.tooSimple",
                                                       "zumrak.form.errors.user.password.tooShort"]})")));
    EXPECT_EQ(password.errorString(), "The password needs at least 8 characters.");
    EXPECT_EQ(email.errorString(), "");

    EXPECT_TRUE(mapper.check(BaseResult(R"({"errors": ["zumrak.form.errors.user.password.newRule"]})")));
    EXPECT_EQ(password.errorString(), "This password cannot be used.");

    EXPECT_FALSE(mapper.check(BaseResult(R"({"errors": ["zumrak.form.errors.user.email", "unheard.of"]})")));
    EXPECT_FALSE(mapper.check(BaseResult("{}")));
    EXPECT_EQ(email.errorString(), "");
}

TEST_F(ModelsTest, TheChoiceTablesAreWholeAndLabelled)
{
    LocalizationModel &model = account().localizationModel;
    EXPECT_EQ(model.languages().arrayCollection().join(' '), "de en es fr it nl pt");
    const QStringList countries = model.countries().arrayCollection();
    ASSERT_EQ(countries.size(), 250);
    EXPECT_EQ(countries.mid(16, 3).join(' '), "IT line AD");
    EXPECT_TRUE(model.countries().isSeparator(17));
    for (const auto &table : {model.countries(), model.languages(), model.gender()})
        EXPECT_THAT(table.labelFields().filter("missing text"), testing::IsEmpty());
}

TEST_F(ModelsTest, ARegistrationSendsEveryValueAsTextOrNullAndNoCredentials)
{
    signIn();
    RegistrationModel &model = account().registrationModel;
    QJsonObject expected{{"zumrak_id", "kim@home.example"},
                         {"password", "kims-secret"},
                         {"firstname", "Kim"},
                         {"lastname", "Sato"},
                         {"country", "FI"},
                         {"language", ""}};
    model.setProperty("language", "emptied below");
    for (const QString &name : expected.keys())
        model.setProperty(name.toUtf8(), expected[name].toString());
    model.setProperty("passverify", "kims-secret");
    model.setProperty("terms", true);
    expected.insert("terms", "true");
    for (const char *name : {"birthday", "gender", "addresses", "phoneNumbers"})
        expected.insert(name, QJsonValue::Null);

    test::Outcome outcome(loginModel().registerAccount(model.requestBody()));

    ASSERT_EQ(outcome.wait(), "result");
    EXPECT_EQ(cloud.requests("POST", "/register").first().json(), expected);
    const RegistrationResult result(outcome.results[0].result);
    ASSERT_TRUE(result.success);
    EXPECT_EQ(result.uuid, cloud.findAccount("kim@home.example")->uuid);
}

} // namespace
