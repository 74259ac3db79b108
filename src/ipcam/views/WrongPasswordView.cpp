#include "ipcam/views/WrongPasswordView.h"

#include "common/utils/LocalizationUtils.h"
#include "ipcam/CamManager.h"
#include "ui/navigation/ViewNavigator.h"

namespace ipcam {

WrongPasswordView::WrongPasswordView()
{
    setTitleText(common::LocalizationUtils::getString("views.cam.WrongPasswordView.title"));
    _password->setDisplayAsPassword(true);
    _password->setFocus();

    connect(_password, &ui::TextInput::enter, this, &WrongPasswordView::apply);
    connect(this, &View::applyClicked, this, &WrongPasswordView::apply);
    connect(this, &View::cancelClicked, this, &WrongPasswordView::cancel);
}

QString WrongPasswordView::camName() const
{
    return dataAs<CamPtr>()->name();
}

void WrongPasswordView::apply()
{
    const auto cam = dataAs<CamPtr>();
    if (!_password->text().isEmpty())
        cam->setPassword(PeekboxConfig::passwordOf(_password->text()));
    CamManager::getInstance()->updateDevice(cam);
    pop();
}

void WrongPasswordView::cancel()
{
    if (!isActive())
        return;
    navigator()->popView();
    navigator()->popView();
}

} // namespace ipcam
