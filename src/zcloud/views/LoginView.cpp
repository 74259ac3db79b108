#include "zcloud/views/LoginView.h"

#include "common/utils/LocalizationUtils.h"
#include "common/utils/Utils.h"
#include "platform/Settings.h"
#include "platform/SystemBrowser.h"
#include "zcloud/FaultStringMapper.h"
#include "zcloud/model/LoginModel.h"
#include "zcloud/views/PrivacyPolicyView.h"
#include "zcloud/views/RegistrationView.h"
#include "zcloud/views/WhyRegisterView.h"

#include <QGuiApplication>
#include <QInputMethod>

using common::Utils;

namespace zcloud {
namespace {

QString registrationPage()
{
    return platform::Settings::getInstance()->text("cloud.registrationPage");
}

} // namespace

LoginView::LoginView(LoginModel *loginModel) : _loginModel(loginModel)
{
    setContentPadding(10);
    _userId->setSoftKeyboardType(ui::TextInput::SoftKeyboardType::Email);
    _password->setDisplayAsPassword(true);

    connect(this, &View::applyClicked, this, &LoginView::btn_login_clickHandler);
    connect(_password, &ui::TextInput::enter, this, &LoginView::btn_login_clickHandler);
    connect(this, &View::cancelClicked, loginModel, &LoginModel::cancel);

    connect(loginModel, &LoginModel::loginStateChanged, this, &LoginView::checkingChanged);
    connect(loginModel, &LoginModel::lanStatusChanged, this, &LoginView::offlineChanged);
    connect(loginModel, &LoginModel::lastFaultChanged, this, &LoginView::showLastFault);
    connect(loginModel, &LoginModel::logoutEvent, this, &LoginView::focusUserId);
}

void LoginView::creationCompleteHandler()
{
    BaseStatesView::creationCompleteHandler();
    _userId->setText(data().isValid() ? data().toString() : Credentials::stored().userId);
    focusUserId();
    showLastFault();
    _loginModel->startApp();
}

bool LoginView::isChecking() const
{
    return _loginModel->loginState() == LoginModel::LoginState::CHECKING;
}

bool LoginView::isOffline() const
{
    return _loginModel->lanStatus() == LoginModel::LanStatus::OFFLINE;
}

bool LoginView::canRegister() const
{
    return !(Utils::isDesktop() ? registrationPage() : _loginModel->hrefRegister()).isEmpty();
}

bool LoginView::hasLostPasswordPage() const
{
    return !_loginModel->lostPasswordURL().isEmpty();
}

void LoginView::reset()
{
    _password->setText({});
    _userId->setText(_loginModel->zcloud()->userId());
    setData(_userId->text());
}

void LoginView::btn_login_clickHandler()
{
    QGuiApplication::inputMethod()->hide();
    if (!_userId->text().isEmpty() && !_password->text().isEmpty())
        _loginModel->login(_userId->text(), _password->text());
}

void LoginView::btn_register_clickHandler()
{
    if (Utils::isDesktop()) {
        platform::SystemBrowser::open(
            QUrl(common::LocalizationUtils::getString("views.home.LoginView.registrationURL", {registrationPage()})));
    } else {
        push<RegistrationView>(_loginModel);
    }
}

void LoginView::onLostPassword()
{
    platform::SystemBrowser::open(_loginModel->lostPasswordURL());
}

void LoginView::onWhyRegister()
{
    push<WhyRegisterView>();
}

void LoginView::onPrivacyPolicy()
{
    push<PrivacyPolicyView>();
}

bool LoginView::takeBack()
{
    if (!isChecking())
        return false;
    _loginModel->cancel();
    return true;
}

void LoginView::showLastFault()
{
    const common::Fault fault = _loginModel->lastFault();
    FaultStringMapper::handle(fault, _errorLabel);
    // A password that the cloud could not check, or that belongs to an account it holds back, may well be right, and
    // retyping it would not help.
    if (FaultStringMapper::refusesCredentials(fault) && _loginModel->showLoginView() && Utils::isDesktop()) {
        _password->setFocus();
        _password->selectAll();
    }
}

// Elsewhere the soft keyboard would cover half the screen before the user has read it.
void LoginView::focusUserId()
{
    if (Utils::isDesktop())
        _userId->setFocus();
}

} // namespace zcloud
