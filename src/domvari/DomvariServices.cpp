/*
 * Attaches the services to a cloud account: defaults come from the settings, the DAOs are
 * registered with the account, and the model is tied to the login, loading after it and being
 * cleared at logout.
 */
#include "domvari/DomvariServices.h"

#include "platform/Settings.h"
#include "zcloud/CloudAccount.h"

namespace domvari {

DomvariServices::DomvariServices(zcloud::CloudAccount &account)
    : gatewayDAO(&account.zcloud), sessionDAO(&account.zcloud), pyrelinkDAO(&account.zcloud), model(&account.daos)
{
    const platform::Settings *settings = platform::Settings::getInstance();
    gatewayDAO.defaultLocalLogin = settings->text("gateway.localLogin");
    gatewayDAO.defaultLocalPassword = settings->text("gateway.localPassword");
    pyrelinkDAO.serviceUrl = settings->text("gateway.pyrelink");
    model.hrefUserInvitation = settings->text("cloud.invitation");
    // The pointers lead to members of this object and hold only while it lives.
    account.daos.setDaos({&zhciDAO, &gatewayDAO, &sessionDAO, &pyrelinkDAO});

    // First, because a step that has nothing to do ends the run.
    account.loginModel.afterLoginFunctions().prepend([this, &user = account.userModel] {
        // Read within the step and not in the constructor, so that each login uses the links the
        // user model has by then.
        model.hrefDomvariGateways = user.hrefDomvariGateways();
        model.hrefSessions = user.hrefSessions();
        return model.load();
    });
    QObject::connect(&account.loginModel, &zcloud::LoginModel::logoutEvent, &model, &DomvariModel::clear);
}

} // namespace domvari
