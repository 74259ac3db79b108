/*
 * Wires the cloud account together once, at construction, from addresses and times read from the
 * settings. From then on addresses travel by signals: the access model's user address goes to the
 * user model, and that model's links give the push model its endpoint address. Login and logout
 * reach the push model through function lists.
 */
#include "zcloud/CloudAccount.h"

#include "platform/Settings.h"

using platform::Settings;

namespace zcloud {

// The login model keeps company with pointers to its siblings, so it is declared after them and
// destroyed first.
CloudAccount::CloudAccount()
    : loginModel(&daos, {.zcloud = &zcloud,
                         .accessModel = &accessModel,
                         .userModel = &userModel,
                         .registrationModel = &registrationModel,
                         .localizationModel = &localizationModel,
                         .hrefRegister = Settings::getInstance()->text("cloud.register"),
                         .lostPasswordURL = Settings::getInstance()->url("cloud.lostPassword")})
{
    const Settings *settings = Settings::getInstance();
    daos.setDaos({&accessDAO, &userDAO, &registrationDAO, &pushNotificationDAO, &lanOnlyDetectionDAO});
    accessModel.setHref(settings->text("cloud.access"));
    lanOnlyDetectionDAO.setCheckOnlineUrl(settings->url("cloud.check"));
    lanOnlyDetectionDAO.setCheckOnlineInterval(settings->duration("cloud.checkInterval"));
    lanOnlyDetectionDAO.setCheckOnlineTimeout(settings->duration("cloud.checkTimeout"));

    QObject::connect(&accessModel, &AccessModel::hrefUserChanged, &userModel,
                     [this] { userModel.setHref(accessModel.hrefUser()); });
    QObject::connect(&userModel, &UserModel::linksChanged, &pushNotificationsModel,
                     [this] { pushNotificationsModel.setHref(userModel.hrefPnEndpoints()); });

    // The functions capture this, which stays valid because the account can be neither copied nor
    // moved.
    loginModel.afterLoginFunctions().append([this] { return pushNotificationsModel.load(); });
    loginModel.beforeLogoutFunctions().append([this] { return pushNotificationsModel.disablePushNotification(); });
}

} // namespace zcloud
