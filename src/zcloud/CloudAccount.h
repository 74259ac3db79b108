// The models and data-access objects of the cloud account, joined to each other and to the settings.
#pragma once

#include "common/dao/LanOnlyDetectionDAO.h"
#include "zcloud/dao/AccessDAO.h"
#include "zcloud/dao/PushNotificationDAO.h"
#include "zcloud/dao/RegistrationDAO.h"
#include "zcloud/dao/UserDAO.h"
#include "zcloud/model/AccessModel.h"
#include "zcloud/model/AddressesModel.h"
#include "zcloud/model/LocalizationModel.h"
#include "zcloud/model/LoginModel.h"
#include "zcloud/model/PushNotificationsModel.h"
#include "zcloud/model/RegistrationModel.h"
#include "zcloud/model/UserModel.h"

namespace zcloud {

/// A device family registers its own DAOs with `daos`, and takes its addresses from `userModel`.
struct CloudAccount
{
    CloudAccount();
    Q_DISABLE_COPY_MOVE(CloudAccount)

    /// Without `cloud.access` there is no account to sign in to.
    bool isSwitchedOn() const { return !accessModel.href().isEmpty(); }

    DAOHolder daos;
    ZCloudModel zcloud;

    AccessDAO accessDAO{&zcloud};
    UserDAO userDAO{&zcloud};
    RegistrationDAO registrationDAO{&zcloud};
    PushNotificationDAO pushNotificationDAO{&zcloud};
    common::LanOnlyDetectionDAO lanOnlyDetectionDAO;

    AccessModel accessModel{&daos};
    UserModel userModel{&daos};
    AddressesModel addressesModel{&daos};
    RegistrationModel registrationModel{&daos};
    LocalizationModel localizationModel{&daos};
    PushNotificationsModel pushNotificationsModel{&daos};
    LoginModel loginModel;
};

} // namespace zcloud
