#include "zcloud/model/LoginModel.h"

#include "common/dao/command/Sequence.h"
#include "common/persistence/AppLocalStore.h"
#include "common/utils/Assign.h"
#include "zcloud/dao/RegistrationDAO.h"
#include "zcloud/model/AccessModel.h"
#include "zcloud/model/UserModel.h"

#include <QLoggingCategory>

using namespace common;

namespace zcloud {
namespace {
Q_LOGGING_CATEGORY(lc, "de.zumrak.zcloud.LoginModel")
}

LoginModel::LoginModel(DAOHolder *daos, Configuration configuration, QObject *parent)
    : BaseModel(daos, parent), _configuration(std::move(configuration))
{ }

void LoginModel::setLoginState(LoginState state)
{
    assign(this, _loginState, state, &LoginModel::loginStateChanged);
}

void LoginModel::setShowLoginView(bool show)
{
    assign(this, _showLoginView, show, &LoginModel::showLoginViewChanged);
}

void LoginModel::setLoggedIn(bool loggedIn)
{
    if (assign(this, _isLoggedIn, loggedIn, &LoginModel::isLoggedInChanged) && loggedIn)
        Sequence(this, false, _afterLoginFunctions).execute();
}

void LoginModel::setLastFault(const Fault &fault)
{
    assign(this, _lastFault, fault, &LoginModel::lastFaultChanged);
}

void LoginModel::startApp()
{
    if (_detection)
        return;
    _detection = daos()->getDAO<LanOnlyDetectionDAO>();
    _detection->addListener(this, [this](const LanOnlyEvent &event) { onLanStatus(event.status); });
    // A status that has begun before the listening is not reported, as when there is no network at all.
    if (_lanStatus == LanStatus::UNDEFINED)
        onLanStatus(_detection->status());
}

void LoginModel::onLanStatus(LanStatus status)
{
    assign(this, _lanStatus, status, &LoginModel::lanStatusChanged);
    if (status != LanStatus::ONLINE) {
        // The login goes on and its outcome still applies, but the form must not come back without a word.
        if (_loginState == LoginState::CHECKING && _attempt)
            setLastFault({Fault::TIMEOUT, "The cloud has not answered the login"});
        setLoginState(LoginState::FORM);
        if (hasAcceptedCredentials())
            setShowLoginView(false);
    } else if (!_isLoggedIn) {
        if (zcloud()->authIsEmpty())
            setLoginState(LoginState::FORM);
        else
            load();
    }
}

Token LoginModel::load()
{
    qCDebug(lc) << "Signing in as" << zcloud()->userId();
    setLastFault({});
    setLoginState(LoginState::CHECKING);
    _attempt = std::make_unique<QObject>();
    const Token token =
        Sequence(this, true,
                 {[this] { return _configuration.accessModel->load(); }, [this] { return userModel()->load(); }})
            .execute();
    token->addResponder(
        _attempt.get(), [this, sent = zcloud()->credentials()](const ResultEvent &) { onLoginSucceeded(sent); },
        [this](const FaultEvent &event) { onLoginFailed(event); });
    return token;
}

Token LoginModel::login(const QString &userId, const QString &password)
{
    if (userId != Credentials::stored().userId)
        emit otherUserSigningIn();
    zcloud()->setUserId(userId);
    zcloud()->setPassword(password);
    return load();
}

void LoginModel::onLoginSucceeded(const Credentials &verified)
{
    AppLocalStore::save(ZCloudModel::USER_ID_KEY, verified.userId);
    AppLocalStore::save(ZCloudModel::PASSWORD_KEY, verified.password);
    AppLocalStore::save(ZCloudModel::UUID_KEY, zcloud()->uuid());
    setShowLoginView(false);
    setLoggedIn(true);
    setLoginState(LoginState::FORM);
}

void LoginModel::onLoginFailed(const FaultEvent &event)
{
    qCDebug(lc) << "Signing in as" << zcloud()->userId() << "failed:" << event.fault.code << event.fault.detail;
    setLoggedIn(false);
    if (event.fault.code == "403") {
        // A refused password must neither open the application nor be tried again until the account is locked.
        if (hasAcceptedCredentials())
            AppLocalStore::remove(ZCloudModel::PASSWORD_KEY);
        zcloud()->setPassword({});
        setShowLoginView(true);
    } else if (hasAcceptedCredentials()) {
        // The user goes on at home, and the next answer to a ping brings another try.
        maybeOffline();
    }
    setLoginState(LoginState::FORM);
    setLastFault(event.fault);
    emit fault(event);
}

void LoginModel::cancel()
{
    setLoginState(LoginState::FORM);
}

void LoginModel::logout()
{
    _attempt.reset();
    if (_isLoggedIn)
        Sequence(this, false, _beforeLogoutFunctions).execute();
    AppLocalStore::remove(ZCloudModel::PASSWORD_KEY);
    zcloud()->setUserId({});
    zcloud()->setPassword({});
    setLoginState(LoginState::FORM);
    setShowLoginView(true);
    setLoggedIn(false);
    setLastFault({});
    emit logoutEvent();
}

void LoginModel::logoutRefused()
{
    logout();
    setLastFault({"403"});
}

Token LoginModel::registerAccount(const QJsonObject &data)
{
    return daos()->getDAO<RegistrationDAO>()->registerAccount(this, data);
}

void LoginModel::maybeOffline()
{
    if (_detection)
        _detection->changeOnlineStatus(false);
}

bool LoginModel::hasAcceptedCredentials() const
{
    return !zcloud()->authIsEmpty() && zcloud()->credentials() == Credentials::stored();
}

} // namespace zcloud
