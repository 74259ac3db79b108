/*
 * Runs the screen of one adapter, where the user edits its name and opens further screens for the
 * rest. apply() sends the new name and sets the busy flag; PLCManager's commandSuccess then leaves
 * the screen, while its error signal puts a text into the field or onto the error screen. The rows
 * depend on plcData, whose propertyChange is passed on as adapterChanged so that QML reads them
 * again.
 */
#include "plclib/views/PLCSettings.h"

#include "common/utils/LocalizationUtils.h"
#include "platform/SystemBrowser.h"
#include "plclib/PLCManager.h"
#include "plclib/views/DataRateView.h"
#include "plclib/views/GuestAccountView.h"
#include "plclib/views/PLCFirmwareVersion.h"
#include "plclib/views/RemoveView.h"
#include "plclib/views/ResetView.h"
#include "plclib/zhci/messages/Set.h"
#include "tile/TileManager.h"

using common::LocalizationUtils::getString;

namespace plclib {
namespace {

/// For an error that is not about the name, such as the late answer to a screen that the user has left.
const char *textKeyOf(const zHCIErrorEvent &event)
{
    if (event.isRefusalOf<Set::FactoryReset>())
        return "errors.Local.Device.Commands.FactoryReset";
    if (event.isRefusalOf<Set::Remote_Device_Commands_LeaveAVLN>())
        return "errors.Remote.Device.Commands.LeaveAVLN";
    return "error.zcloud.gateway.unreachable";
}

} // namespace

PLCSettings::PLCSettings(PLCDataPtr adapter) : AdapterView(std::move(adapter))
{
    // The faulty firmware cannot be trusted to pass commands on to a camera's adapter.
    const bool isLocked = PLCManager::getInstance()->isBuggedFirmware() && plcData->isCameraAdapter();
    _canRemove = !isLocked && !plcData->isLocal();
    // Renaming below needs this permission too, so an adapter that may not be reset cannot be
    // renamed either.
    _canReset = !isLocked && !plcData->alien();

    setContentPadding(10);
    _rename->setEnabled(_canReset && !plcData->hasFixedName());
    _rename->setMaxChars(MAX_NAME_LENGTH);
    _rename->setText(plcData->name());
    connect(_rename, &ui::TextInput::change, this, [this] {
        // Typing the old name again leaves Apply enabled; apply() notices that case and sends
        // nothing.
        if (_rename->text() != plcData->name())
            setApplyEnabled(true);
    });
    connect(_rename, &ui::TextInput::enter, this, &PLCSettings::apply);
    connect(plcData.get(), &PLCData::propertyChange, this, &PLCSettings::adapterChanged);
    connect(this, &View::applyClicked, this, &PLCSettings::apply);
    connect(this, &View::cancelClicked, this, &View::pop);
}

void PLCSettings::creationCompleteHandler()
{
    AdapterView::creationCompleteHandler();
    PLCManager *manager = PLCManager::getInstance();
    readGuestAccount();
    listen(plcData.get(), &PLCData::propertyChange, &PLCSettings::readGuestAccount);
    listen(manager, &PLCManager::commandSuccess, &PLCSettings::onCommandSuccess);
    listen(manager, &PLCManager::error, &PLCSettings::onError);
}

void PLCSettings::readGuestAccount()
{
    // The order matters: the flag is set only once the adapter is capable, so earlier property
    // changes do not use up the one read.
    if (plcData->isGuestAccountCapable() && !std::exchange(_hasReadGuestAccount, true))
        PLCManager::getInstance()->readGuestAccountInfo(plcData);
}

QString PLCSettings::silenceNote() const
{
    // A row is silent when it is shown but has nothing behind it yet. An adapter that is not alien
    // and has no web address makes webSilent true; if its guest access is capable, the key ends in
    // "silent.web".
    const bool guestSilent = showsGuestAccount() && !plcData->isGuestAccountCapable();
    const bool webSilent = showsWebConfiguration() && !hasWebConfiguration();
    const char *key = guestSilent && webSilent ? "views.PLC.PLCSettings.silent.both"
                      : guestSilent            ? "views.PLC.PLCSettings.silent.guest"
                      : webSilent              ? "views.PLC.PLCSettings.silent.web"
                                               : nullptr;
    return key ? getString(key, {plcData->caption()}) : QString();
}

void PLCSettings::apply()
{
    // The Enter key comes here as well, past the state of the Apply button, so both conditions are
    // tested again.
    if (!_applyEnabled || waiting())
        return;
    setApplyEnabled(false);
    const QString name = _rename->text().left(MAX_NAME_LENGTH);
    // Compared after the cut to 63 characters, since that is what would be sent. Apply stays
    // disabled until the next edit.
    if (name == plcData->name())
        return;
    _rename->setErrorString({});
    PLCManager::getInstance()->setUserString(plcData, name);
    setWaiting(true);
}

void PLCSettings::onCommandSuccess(const zHCISetMessagePtr &message)
{
    // The signal also reports other set commands, which must not close this screen.
    if (!message->isAnyOf<Set::Rename>())
        return;
    setWaiting(false);
    pop();
}

void PLCSettings::onError(const zHCIErrorEvent &event)
{
    if (event.isAdapterNotFound()) {
        // The guest queries failing are no reason to disturb the user.
        if (!waiting())
            return;
        _rename->setErrorString(getString("views.PLC.PLCSettings.noAnswer"));
    } else if (event.isRefusalOf<Set::Rename>()) {
        _rename->setErrorString(getString("errors.Local.Device.Config.UserString"));
    } else if (!event.isHide()) {
        tile::TileManager::getInstance()->handleError("PLCParameters", getString(textKeyOf(event)));
    }
    // apply() has disabled the button, so it is enabled again to let the user send the same name
    // once more.
    setApplyEnabled(true);
    setWaiting(false);
}

void PLCSettings::setApplyEnabled(bool enabled)
{
    common::assign(this, _applyEnabled, enabled, &PLCSettings::applyEnabledChanged);
}

void PLCSettings::openRemove()
{
    push<RemoveView>(plcData);
}

void PLCSettings::openReset()
{
    push<ResetView>(plcData);
}

void PLCSettings::openDataRates()
{
    PLCManager::getInstance()->getTxRates(*plcData);
    push<DataRateView>(plcData);
}

void PLCSettings::openGuestAccount()
{
    // The row can be shown while the adapter is not yet capable, so being able to tap it proves
    // nothing.
    if (plcData->isGuestAccountCapable())
        push<GuestAccountView>(plcData);
}

void PLCSettings::openFirmwareVersion()
{
    push<PLCFirmwareVersion>(plcData);
}

void PLCSettings::openWebConfiguration()
{
    if (hasWebConfiguration())
        platform::SystemBrowser::open(QUrl(plcData->webConfigurationURL()));
}

} // namespace plclib
