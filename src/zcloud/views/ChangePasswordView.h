// The screen on which a user who is signed in gives the account a new password.
#pragma once

#include "common/dao/AsyncToken.h"
#include "ui/forms/ErrorLabel.h"
#include "ui/forms/TextInput.h"
#include "ui/validators/PasswordValidator.h"
#include "ui/views/BaseStatesView.h"
#include "zcloud/ResultStringMapper.h"

namespace zcloud {

class UserModel;

class ChangePasswordView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ui::TextInput *tin_password MEMBER _password CONSTANT)
    Q_PROPERTY(ui::TextInput *tin_passverify MEMBER _passverify CONSTANT)
    Q_PROPERTY(ui::ErrorLabel *errorLabel MEMBER _errorLabel CONSTANT)

public:
    explicit ChangePasswordView(UserModel *userModel);

private:
    void onApply();
    void onResultEvent(const common::ResultEvent &event);
    void onFaultEvent(const common::FaultEvent &event);

    UserModel *_userModel;
    ui::TextInput *_password = new ui::TextInput(this);
    ui::TextInput *_passverify = new ui::TextInput(this);
    ui::ErrorLabel *_errorLabel = new ui::ErrorLabel(this);
    ui::PasswordValidator *_tiv_password = new ui::PasswordValidator(_password);
    ResultStringMapper _mapper;
};

} // namespace zcloud
