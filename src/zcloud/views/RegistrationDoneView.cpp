#include "zcloud/views/RegistrationDoneView.h"

#include "ui/navigation/ViewNavigator.h"
#include "zcloud/views/LoginView.h"

namespace zcloud {

RegistrationDoneView::RegistrationDoneView(LoginModel *loginModel, QString userId) : _userId(std::move(userId))
{
    connect(this, &View::closeClicked, this, [this, loginModel] {
        if (!isActive())
            return;
        navigator()->popView();
        navigator()->pushView(ui::viewOf<LoginView>(loginModel), _userId);
    });
}

} // namespace zcloud
