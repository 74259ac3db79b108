#include "ipcam/views/AddView.h"

#include "common/utils/Utils.h"
#include "ipcam/CamManager.h"
#include "ipcam/IPCamEngine.h"
#include "ipcam/components/PasswordValidator.h"
#include "nativeextensions/barcodescanner/BarcodeScanner.h"
#include "nativeextensions/udp/UDPEvents.h"
#include "platform/Settings.h"
#include "tile/TileManager.h"
#include "ui/navigation/ViewNavigator.h"

#include <QLoggingCategory>
#include <QRegularExpression>

namespace ipcam {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.ipcam.AddView")

using namespace std::chrono_literals;
using common::LocalizationUtils::getString;
using nativeextensions::BarcodeScanner;
using nativeextensions::UDPErrorEvent;

/// So many periods without an answer lead back to the form; from the next one on the error panel shows.
constexpr int QUIET_PERIODS = 5;
/// What the camera or its servers refuse is marked with this, in every language.
constexpr auto INVALID = "Invalid";

} // namespace

AddView::AddView(QString addedCamera) : _manager(CamManager::getInstance()), _addedCamera(std::move(addedCamera))
{
    _macAddress->setRestrict("0-9A-Fa-f");
    _macAddress->setMaxChars(MAC_LENGTH);
    _macAddress->setSoftKeyboardType(ui::TextInput::SoftKeyboardType::Capitals);
    _password->setDisplayAsPassword(true);

    connect(this, &View::applyClicked, this, &AddView::apply);
    connect(this, &View::cancelClicked, this, &AddView::cancel);
    connect(_macAddress, &ui::TextInput::enter, _password, &ui::TextInput::setFocus);
    connect(_password, &ui::TextInput::enter, this, &AddView::apply);
    for (ui::TextInput *field : {_macAddress, _password})
        connect(field, &ui::TextInput::focusIn, this, [field] { ensureElementIsVisible(field); });
    connect(&_tmrValidate, &platform::Timer::tick, this, &AddView::onValidateTick);
}

bool AddView::canScan()
{
    return !common::Utils::isDesktop() && BarcodeScanner::isSupported();
}

void AddView::onAddedToStage()
{
    BaseStatesView::onAddedToStage();
    listenToCheck();
    if (canScan())
        listen(BarcodeScanner::getInstance(), &BarcodeScanner::scannerResult, &AddView::onScan);
    if (!_manager->findingLANDevices())
        _manager->findLANDevices();

    if (const auto lanDeviceId = dataAs<QString>(); !lanDeviceId.isEmpty()) {
        _macAddress->setText(getMACFromDeviceId(lanDeviceId));
        _password->setFocus();
    } else {
        _macAddress->setText(platform::Settings::getInstance()->list("maker.macPrefixes").value(0).remove(':'));
        _macAddress->setFocus();
    }
}

void AddView::listenToCheck()
{
    listen(_manager, &CamManager::validDeviceId, [this](const IPCamDataVerifyEvent &event) {
        if (event.deviceID == deviceId())
            _validDeviceId = event.deviceID;
    });
    listen(_manager, &CamManager::wrongDeviceId, [this](const IPCamDataVerifyEvent &event) {
        if (event.deviceID != deviceId())
            return;
        _validDeviceId.clear();
        refuse(_macAddress, INVALID);
    });
    listen(_manager, &CamManager::validPassword, [this] { _manager->sendGetImageRequest(false); });
    listen(_manager, &CamManager::wrongPassword, [this](const IPCamDataVerifyEvent &event) {
        if (event.deviceID != deviceId())
            return;
        // The other roads would only bring the same answer, again and again while the user corrects the password.
        _manager->stopVideoImage();
        refuse(_password, INVALID);
    });
    listen(_manager, &CamManager::imageReceived, &AddView::onImage);
    listen(IPCamEngine::getInstance(), &IPCamEngine::udpError, [this](const UDPErrorEvent &event) {
        if (_panel == Panel::Checking && event.message != UDPErrorEvent::ADDRESS_IN_USE)
            setPanel(Panel::Error);
    });
}

void AddView::onRemovedFromStage()
{
    BaseStatesView::onRemovedFromStage();
    _tmrValidate.stop();
    // A camera that stayed waiting would keep every later one from being offered.
    _manager->doneLanDevice(dataAs<QString>());
}

QString AddView::deviceId() const
{
    const QString mac = _macAddress->text().toUpper();
    return mac.contains(QRegularExpression("[^0-9A-F]")) ? QString() : getDeviceIDFromMAC(mac).value_or(QString());
}

void AddView::apply()
{
    _macAddress->setErrorString({});
    _password->setErrorString({});
    setErrorString({});
    if (_panel == Panel::Checking)
        return;

    if (deviceId().isEmpty())
        refuse(_macAddress, getString("views.cam.CamSettingsView.error.macAddressToShort"));
    else if (_password->text().size() < PasswordValidator::MIN_LENGTH)
        refuse(_password, getString("views.cam.CamSettingsView.error.passwordToShort"));
    else if (_manager->isDeviceIDInList(deviceId()))
        fail("popups.cam.AddDevice.error.AlreadyAdded");
    else
        lookUp();
}

void AddView::lookUp()
{
    setPanel(Panel::Checking);
    _tmrValidate.start();
    _camPassword = PeekboxConfig::passwordOf(_password->text());
    // A check that was cancelled goes on, and its next step would take the engine back to its camera.
    _manager->stopVideoImage();
    _manager->setLoopGetImage(false);
    _manager->findOneLANDevice(deviceId(), _camPassword);
}

void AddView::cancel()
{
    if (_panel == Panel::Form)
        return pop();
    _tmrValidate.stop();
    setPanel(Panel::Form);
    _macAddress->setFocus();
}

void AddView::setPanel(Panel panel)
{
    common::assign(this, _panel, panel, &AddView::panelChanged);
    if (panel == Panel::Error && !std::exchange(_errorRaised, true))
        _tmrValidate.stop();
}

void AddView::refuse(ui::TextInput *field, const QString &reason)
{
    _tmrValidate.stop();
    setPanel(Panel::Form);
    field->setErrorString(reason);
    field->setFocus();
    ensureElementIsVisible(field);
}

void AddView::fail(const QString &messageKey)
{
    _tmrValidate.stop();
    setPanel(Panel::Form);
    tile::TileManager::getInstance()->handleError("AddView", getString(messageKey));
}

void AddView::onValidateTick()
{
    qCDebug(lc) << "handlerTmrValidate. Validate data again.";
    if (_tmrValidate.currentCount() > QUIET_PERIODS) {
        setErrorString({});
        setPanel(Panel::Error);
    } else if (_panel != Panel::Form) {
        setErrorString(getString("views.cam.AddView.noAnswer"));
        setPanel(Panel::Form);
        _macAddress->setFocus();
    }
}

void AddView::onImage(const IPCamImageReceivedEvent &event)
{
    if (!isActive() || _panel != Panel::Checking || event.deviceId != deviceId() || _validDeviceId != deviceId())
        return;
    _manager->disconnect();
    // Answers that are still under way set the engine going again.
    _manager->whenLeftAlone(1s, [manager = _manager] { manager->stopVideoImage(); });

    const auto cam = std::make_shared<CamData>();
    cam->setConfig(PeekboxConfig(deviceId(), _camPassword));
    cam->setConnectionType(CamData::ConnectionType::Lan);
    cam->setPicture(event.data);
    cam->setPictureDate(platform::Clock::current().now());

    pop();
    _manager->addDevice(cam);
    const bool fromLabel = PeekboxConfig::isDefaultPassword(_password->text()) || _camPassword == _scannedPassword;
    if (fromLabel && !cam->nonConfigurable())
        _manager->noteDefaultPassword(cam);

    if (const auto lanDeviceId = dataAs<QString>(); !lanDeviceId.isEmpty()) {
        _manager->doneLanDevice(lanDeviceId);
        if (const auto next = _manager->nextNewLanDevice())
            navigator()->pushView(ui::viewOf<AddView>(cam->name()), *next);
    }
}

void AddView::scan()
{
    BarcodeScanner::getInstance()->openBarcodeScanDialog();
}

void AddView::onScan(const nativeextensions::ScannerResultEvent &result)
{
    qCDebug(lc) << "A code has been scanned";
    if (result.camID.isEmpty())
        return fail("popups.cam.AddDevice.error.WrongDatamarix");
    _scannedPassword = result.camPassword();
    _macAddress->setText(result.camID);
    _password->setText(result.camPassword());
    apply();
}

} // namespace ipcam
