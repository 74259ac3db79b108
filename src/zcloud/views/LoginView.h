// The screen on which the user signs in to the cloud account.
#pragma once

#include "ui/forms/ErrorLabel.h"
#include "ui/forms/TextInput.h"
#include "ui/views/BaseStatesView.h"

namespace zcloud {

class LoginModel;

/// It starts the login model. Its data is the user id in its field; without one, the stored id stands there.
class LoginView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ui::TextInput *tin_userid MEMBER _userId CONSTANT)
    Q_PROPERTY(ui::TextInput *tin_password MEMBER _password CONSTANT)
    Q_PROPERTY(ui::ErrorLabel *errorLabel MEMBER _errorLabel CONSTANT)
    Q_PROPERTY(bool checking READ isChecking NOTIFY checkingChanged)
    Q_PROPERTY(bool offline READ isOffline NOTIFY offlineChanged)
    Q_PROPERTY(bool canRegister READ canRegister CONSTANT)
    Q_PROPERTY(bool hasLostPasswordPage READ hasLostPasswordPage CONSTANT)

public:
    explicit LoginView(LoginModel *loginModel);

    bool isChecking() const;
    bool isOffline() const;
    bool canRegister() const;
    bool hasLostPasswordPage() const;

    /// Empties the password field, and leaves the id of the account in use in the other.
    void reset();

    Q_INVOKABLE void btn_register_clickHandler();
    Q_INVOKABLE void onLostPassword();
    Q_INVOKABLE void onWhyRegister();
    Q_INVOKABLE void onPrivacyPolicy();

    /// During the check of the credentials every Back is Cancel.
    bool takeBack() override;

signals:
    void checkingChanged();
    void offlineChanged();

protected:
    void creationCompleteHandler() override;

private:
    void btn_login_clickHandler();
    void showLastFault();
    void focusUserId();

    LoginModel *_loginModel;
    ui::TextInput *_userId = new ui::TextInput(this);
    ui::TextInput *_password = new ui::TextInput(this);
    ui::ErrorLabel *_errorLabel = new ui::ErrorLabel(this);
};

} // namespace zcloud
