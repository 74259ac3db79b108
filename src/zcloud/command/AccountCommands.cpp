/*
 * Checks the answers of the account calls and writes what they say into the models. An onResult()
 * here calls the base last, because that settles the token, and responders should find the models
 * up to date by then. A check that fails throws AnswerError, which BaseCommand turns into a fault
 * on the same token.
 */
#include "zcloud/command/AccountCommands.h"

#include "common/persistence/AppLocalStore.h"
#include "zcloud/result/BaseResult.h"

using namespace common;

namespace zcloud {
namespace {
constexpr auto OVERTAKEN = "The account is no longer in use";
}

AccessCommand::AccessCommand(AccessModel *model, ZCloudModel *zcloud)
    : BaseZCloudCommand(zcloud, model->href(), CommandType::GET), _model(model)
{ }

void AccessCommand::onResult(const ResultEvent &event)
{
    // A late answer must not put one account's data into the models of another, and the QPointer
    // is null once the model is gone.
    if (isOvertaken() || !_model)
        throw AnswerError(OVERTAKEN);
    if (event.result.toString().trimmed().isEmpty())
        throw AnswerError("access denied");
    const QJsonObject access = JSONdecode(event.result);
    const QString hrefUser = getOptionalString(access, "href");
    if (hrefUser.isEmpty())
        throw AnswerError("The access document names no user");

    // Nothing is written until the user's address is known, so an answer without it leaves both
    // models as they were. A missing uuid is no fault and is passed on as a null text.
    _model->setUuid(getOptionalString(access, "uuid"));
    zcloud()->setUuid(_model->uuid());
    _model->setHrefUser(hrefUser);
    BaseZCloudCommand::onResult(event);
}

GetUserCommand::GetUserCommand(UserModel *model, ZCloudModel *zcloud)
    : BaseZCloudCommand(zcloud, model->href(), CommandType::GET), _model(model)
{ }

void GetUserCommand::onResult(const ResultEvent &event)
{
    if (isOvertaken() || !_model)
        throw AnswerError(OVERTAKEN);
    const QJsonObject user = JSONdecode(event.result);
    const auto text = [&](const char *key) { return getOptionalString(user, key); };
    // A missing link gives a null text, since looking up "href" in an undefined value is again
    // undefined. {"cams": {"href": "/c"}} gives "/c".
    const auto link = [&](const char *key) { return getOptionalString(getOptional(user, key), "href"); };

    _model->setUser({.zumrak_id = text("zumrak_id"),
                     .firstname = text("firstname"),
                     .lastname = text("lastname"),
                     .language = text("language"),
                     .gender = text("gender")});
    _model->setLinks({.addresses = link("addresses"),
                      .phoneNumbers = link("phoneNumbers"),
                      .domvariGateways = link("dvGateways"),
                      .pnEndpoints = link("mobilePNEs"),
                      .cams = link("cams"),
                      .sessions = link("sessions")});
    BaseZCloudCommand::onResult(event);
}

ChangePasswordCommand::ChangePasswordCommand(const UserModel *model, ZCloudModel *zcloud, QString newpassword)
    : BaseZCloudCommand(zcloud, model->href() + "/password", CommandType::UPDATE), _newpassword(std::move(newpassword))
{ }

Token ChangePasswordCommand::execute()
{
    return send({{"newpassword", _newpassword}});
}

void ChangePasswordCommand::onResult(const ResultEvent &event)
{
    // Status 200 alone does not mean that the password was accepted, so the body is asked too.
    // After another login the new password would belong to the account that was left, and must not
    // replace the present one.
    if (BaseResult(event.result).success && !isOvertaken()) {
        zcloud()->setPassword(_newpassword);
        AppLocalStore::save(ZCloudModel::PASSWORD_KEY, _newpassword);
    }
    BaseZCloudCommand::onResult(event);
}

RegistrationCommand::RegistrationCommand(ZCloudModel *zcloud, const QString &url)
    : BaseZCloudCommand(zcloud, url, CommandType::CREATE)
{
    // The base then neither refuses the call over empty credentials nor adds an Authorization
    // header.
    setNeedsBaseAuth(false);
}

void RegistrationCommand::onResult(const ResultEvent &event)
{
    JSONdecode(event.result); // so that an unreadable answer is a fault for every responder
    BaseZCloudCommand::onResult(event);
}

} // namespace zcloud
