/*
 * Applies the log settings first, then connects the members that the header has already created:
 * the activation setters, the camera DAO, the camera list's address and the camera engine's
 * credentials.
 */
#include "app/ApplicationContext.h"

#include "common/utils/SuspendTimer.h"
#include "ipcam/IPCamEngine.h"
#include "zcloud/CloudOrigins.h"

namespace app {

ApplicationContext::ApplicationContext()
{
    logTarget.setLevel(getProperty("log.level"));
    logTarget.setFilters(getProperty("log.filters"));
    zcloud::CloudOrigins::warnOfPlainOrigins();

    activationManager.setActivationsSetter({
        &common::SuspendTimer::setActivated,
        &common::ActivationManager::setUDPActivated,
        &domvari::DomvariModel::setMDNSActivated,
    });

    account.daos.setParent(this); // so that checkProperties() reaches it

    account.daos.registerDAO(&camDAO);
    // The address is read again at each change of the links, not kept from the start.
    connect(&account.userModel, &zcloud::UserModel::linksChanged, this,
            [this] { peekboxModel.setHref(account.userModel.hrefCams()); });
    ipcam::IPCamEngine::getInstance()->setCredentials(&account.zcloud);
}

} // namespace app
