/*
 * Apply and the Enter key both lead to checkPassword(), which either sends the password through
 * the confirmation or marks the field as wrong. While the confirmation waits, the busy flag holds
 * back a second attempt.
 */
#include "plclib/views/SecurityView.h"

#include "common/utils/LocalizationUtils.h"
#include "plclib/PLCManager.h"
#include "plclib/views/NetworkFactoryDefaultConfirmationView.h"
#include "plclib/zhci/messages/Set.h"

namespace plclib {

SecurityView::SecurityView() : _confirmation(confirm<Set::Local_Device_Commands_AVLNPassword>())
{
    setContentPadding(10);
    _password->setDisplayAsPassword(true);
    connect(this, &View::applyClicked, this, &SecurityView::checkPassword);
    connect(_password, &ui::TextInput::enter, this, &SecurityView::checkPassword);
    connect(_password, &ui::TextInput::focusIn, this, [this] { ensureElementIsVisible(_password); });
}

void SecurityView::openNetworkReset()
{
    push<NetworkFactoryDefaultConfirmationView>();
}

void SecurityView::checkPassword()
{
    if (waiting())
        return;
    if (_password->text().size() >= MIN_PASSWORD_LENGTH) {
        // The text is read when the callback runs, not when it is handed over.
        _confirmation->send([this] { PLCManager::getInstance()->setAVLNPassword(_password->text()); });
        return;
    }
    _password->setErrorString(common::LocalizationUtils::getString("popups.plc.Security.label2"));
    // The focus returns to the field, which is scrolled into view so that its error can be seen.
    _password->setFocus();
    ensureElementIsVisible(_password);
}

} // namespace plclib
