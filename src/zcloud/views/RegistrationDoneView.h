// Confirms that the account has been created, and leads on to signing in with it.
#pragma once

#include "ui/views/BaseStatesView.h"

namespace zcloud {

class LoginModel;

class RegistrationDoneView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(QString userId MEMBER _userId CONSTANT)

public:
    RegistrationDoneView(LoginModel *loginModel, QString userId);

private:
    QString _userId;
};

} // namespace zcloud
