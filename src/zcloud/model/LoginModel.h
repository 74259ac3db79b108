// The state machine of the cloud account: who is signed in, and whether the login screens are in front.
#pragma once

#include "common/dao/LanOnlyDetectionDAO.h"
#include "zcloud/model/BaseModel.h"
#include "zcloud/model/ZCloudModel.h"

#include <QJsonObject>

namespace zcloud {

class AccessModel;
class LocalizationModel;
class RegistrationModel;
class UserModel;

class LoginModel : public BaseModel
{
    Q_OBJECT
    Q_PROPERTY(LoginState loginState READ loginState WRITE setLoginState NOTIFY loginStateChanged)
    Q_PROPERTY(bool showLoginView READ showLoginView WRITE setShowLoginView NOTIFY showLoginViewChanged)
    Q_PROPERTY(bool isLoggedIn READ isLoggedIn NOTIFY isLoggedInChanged)

public:
    using LanStatus = common::LanOnlyDetectionDAO::Status;

    enum class LoginState { CHECKING, FORM };
    Q_ENUM(LoginState)

    struct Configuration
    {
        ZCloudModel *zcloud = nullptr;
        AccessModel *accessModel = nullptr;
        UserModel *userModel = nullptr;
        RegistrationModel *registrationModel = nullptr;
        LocalizationModel *localizationModel = nullptr;
        QString hrefRegister;
        QUrl lostPasswordURL;
    };

    LoginModel(DAOHolder *daos, Configuration configuration, QObject *parent = nullptr);

    ZCloudModel *zcloud() const { return _configuration.zcloud; }
    UserModel *userModel() const { return _configuration.userModel; }
    RegistrationModel *registrationModel() const { return _configuration.registrationModel; }
    LocalizationModel *localizationModel() const { return _configuration.localizationModel; }
    QString hrefRegister() const { return _configuration.hrefRegister; }
    QUrl lostPasswordURL() const { return _configuration.lostPasswordURL; }

    /// Run as a sequence that passes over faults, and that nobody waits for.
    common::Steps &afterLoginFunctions() { return _afterLoginFunctions; }
    /// Likewise. Only the first step is called while the credentials are still there.
    common::Steps &beforeLogoutFunctions() { return _beforeLogoutFunctions; }

    LoginState loginState() const { return _loginState; }
    void setLoginState(LoginState state);
    bool showLoginView() const { return _showLoginView; }
    void setShowLoginView(bool show);
    bool isLoggedIn() const { return _isLoggedIn; }
    LanStatus lanStatus() const { return _lanStatus; }
    /// Why the latest login has failed, has given the form back while it was still waiting for the cloud, or why the
    /// cloud has ended the session; without a code when none of these happened.
    common::Fault lastFault() const { return _lastFault; }

    /// From the first call on, the model follows the online detection and signs in by itself with stored credentials.
    void startApp();

    /// Signs in with the credentials that are in use. The outcome of a login that another login or a logout has
    /// overtaken changes nothing.
    common::Token load() override;
    common::Token login(const QString &userId, const QString &password);
    /// Returns to the form. The login goes on, and its outcome applies.
    void cancel();
    void logout();
    /// The cloud has refused the credentials of the user who is signed in.
    void logoutRefused();

    /// The result is the text of a RegistrationResult.
    common::Token registerAccount(const QJsonObject &data);
    void maybeOffline();

signals:
    void loginStateChanged();
    void showLoginViewChanged();
    void isLoggedInChanged();
    void lanStatusChanged();
    void lastFaultChanged();

    /// A login is about to start for someone who was not the last user of this device.
    void otherUserSigningIn();
    /// A login has failed.
    void fault(const common::FaultEvent &event);
    /// Comes last in every logout.
    void logoutEvent();

private:
    void onLanStatus(LanStatus status);
    void onLoginSucceeded(const Credentials &verified);
    void onLoginFailed(const common::FaultEvent &event);
    void setLoggedIn(bool loggedIn);
    void setLastFault(const common::Fault &fault);
    bool hasAcceptedCredentials() const;

    Configuration _configuration;
    common::Steps _afterLoginFunctions;
    common::Steps _beforeLogoutFunctions;
    common::LanOnlyDetectionDAO *_detection = nullptr;
    LoginState _loginState = LoginState::CHECKING;
    bool _showLoginView = true;
    bool _isLoggedIn = false;
    LanStatus _lanStatus = LanStatus::UNDEFINED;
    common::Fault _lastFault;
    /// The receiver of the outcome of the latest login.
    std::unique_ptr<QObject> _attempt;
};

} // namespace zcloud
