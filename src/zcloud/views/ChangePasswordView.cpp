#include "zcloud/views/ChangePasswordView.h"

#include "common/utils/LocalizationUtils.h"
#include "zcloud/FaultStringMapper.h"
#include "zcloud/model/UserModel.h"

using common::LocalizationUtils::getString;

namespace zcloud {

ChangePasswordView::ChangePasswordView(UserModel *userModel) : _userModel(userModel)
{
    _password->setDisplayAsPassword(true);
    _password->setFocus();
    _passverify->setDisplayAsPassword(true);
    _tiv_password->setRequired(getString("views.home.password.required"));
    _tiv_password->setVerify(_passverify);
    _tiv_password->setVerifyError(getString("views.home.password.mismatch"));
    _mapper.add("zumrak.form.errors.user.password", _errorLabel);

    connect(this, &View::cancelClicked, this, &View::pop);
    connect(this, &View::applyClicked, this, &ChangePasswordView::onApply);
    connect(_password, &ui::TextInput::enter, _passverify, &ui::TextInput::setFocus);
    connect(_passverify, &ui::TextInput::enter, this, &ChangePasswordView::onApply);
}

void ChangePasswordView::onApply()
{
    _errorLabel->setErrorString({});
    if (waiting() || !_tiv_password->validate().isEmpty())
        return;
    setWaiting(true);
    _userModel->changePasswort(_password->text())
        ->addResponder(this, std::bind_front(&ChangePasswordView::onResultEvent, this),
                       std::bind_front(&ChangePasswordView::onFaultEvent, this));
}

void ChangePasswordView::onFaultEvent(const common::FaultEvent &event)
{
    setWaiting(false);
    FaultStringMapper::handle(event.fault, _errorLabel);
}

void ChangePasswordView::onResultEvent(const common::ResultEvent &event)
{
    setWaiting(false);
    const BaseResult result(event.result);
    if (result.success) {
        pop();
        return;
    }
    _mapper.check(result);
    if (!_errorLabel->hasError())
        _errorLabel->setErrorString(getString("errors.zcloud.refused"));
}

} // namespace zcloud
