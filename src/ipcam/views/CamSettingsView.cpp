#include "ipcam/views/CamSettingsView.h"

#include "ipcam/CamManager.h"
#include "ipcam/IPCamEngine.h"
#include "ipcam/views/Confirmations.h"
#include "ipcam/views/UnableToConnectToDeviceView.h"
#include "ipcam/views/WrongPasswordView.h"

#include <QLoggingCategory>

namespace ipcam {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.ipcam.CamSettingsView")

using common::LocalizationUtils::getString;
using platform::Timer;

constexpr int MAX_ATTEMPTS = 12;
/// So many attempts in a row go to the last known address or the LAN; the next one takes the remote road.
constexpr int REMOTE_EVERY = 3;

// The contexts of the screens that this one pushes.
constexpr auto READ_PARAMETERS = "readParameters";
constexpr auto WRITE_PARAMETERS = "writeParameters";
constexpr auto RESET = "reset";

/// In the order of CamSettingsJob::Kind.
constexpr const char *BUSY_KEYS[] = {"views.cam.CamSettingsView.reading", "views.cam.CamSettingsView.writing",
                                     "views.cam.CamSettingsView.resetting"};

} // namespace

CamSettingsView::CamSettingsView(Purpose purpose) : _manager(CamManager::getInstance()), _purpose(purpose)
{
    connect(this, &View::cancelClicked, this, &View::pop);
    connect(this, &View::applyClicked, this, &CamSettingsView::apply);
    connect(_form->name, &ui::TextInput::enter, this, &CamSettingsView::apply);
    connect(_form->password, &ui::TextInput::enter, this, [this] {
        if (!_form->password->text().isEmpty())
            return apply();
        _form->password->setErrorString(getString("views.cam.CamSettingsView.error.passwordToShort"));
        ensureElementIsVisible(_form->password);
    });
    for (ui::TextInput *field : {_form->name, _form->password})
        connect(field, &ui::TextInput::focusIn, this, [field] { ensureElementIsVisible(field); });

    connect(&_timerParameterReceived, &Timer::tick, this, &CamSettingsView::attempt);
    connect(&_confirmationWait, &Timer::completed, this, &CamSettingsView::giveUp);
    connect(&_wrongPasswordDelay, &Timer::completed, this,
            [this] { pushView(ui::viewOf<WrongPasswordView>(), data()); });
    connect(&_failureDelay, &Timer::completed, this, [this] {
        _job.cam->setUnreachable();
        pushView(ui::viewOf<UnableToConnectToDeviceView>(), QVariant::fromValue(_job),
                 _job.kind == CamSettingsJob::Read ? READ_PARAMETERS : WRITE_PARAMETERS);
    });
}

void CamSettingsView::onAddedToStage()
{
    BaseStatesView::onAddedToStage();
    _job = jobToResume();
    if (!_job.cam || !_manager->isDeviceIDInList(_job.cam->deviceId()))
        return pop();
    // The camera's factory settings take the place of all that the user had changed.
    if (_job.kind == CamSettingsJob::Reset)
        forgetTypedInput();

    listen(IPCamEngine::getInstance(), &IPCamEngine::devParamReceived, &CamSettingsView::onParameters);
    listen(_manager, &CamManager::imageReceived, &CamSettingsView::onImage);
    listen(_manager, &CamManager::wrongPassword, &CamSettingsView::onWrongPassword);
    listen(_manager, &CamManager::parametersApplied, &CamSettingsView::onParametersApplied);

    _form->name->setText(_job.cam->name());
    _form->orientationBar->setSelectedValue(_job.cam->rotation());
    if (_job.kind == CamSettingsJob::Write) {
        _form->setSettings(_job.settings);
        _form->password->setText(_job.newPassword);
    }
    _manager->stopRefresh();
    start(_job.kind);
}

CamSettingsJob CamSettingsView::jobToResume() const
{
    const auto returned = navigator()->poppedViewReturnedObject().value_or(ui::ViewReturnObject());
    if (returned.context == READ_PARAMETERS || returned.context == WRITE_PARAMETERS)
        return returned.object.value<CamSettingsJob>();
    const bool reset = returned.context == RESET && returned.object.isValid();
    return {dataAs<CamPtr>(), reset ? CamSettingsJob::Reset : CamSettingsJob::Read};
}

void CamSettingsView::onRemovedFromStage()
{
    BaseStatesView::onRemovedFromStage();
    for (Timer *timer :
         QList<Timer *>{&_timerParameterReceived, &_confirmationWait, &_failureDelay, &_wrongPasswordDelay})
        timer->stop();
    _manager->stopRefresh();
}

void CamSettingsView::start(CamSettingsJob::Kind kind)
{
    _job.kind = kind;
    _loadingParameters = true;
    _confirmationWait.reset();
    configureMessageToDisplay(true, getString(BUSY_KEYS[kind]), true);
    attempt();
}

void CamSettingsView::hideBusy()
{
    configureMessageToDisplay(false);
    setWaiting(false);
}

void CamSettingsView::attempt()
{
    if (!_loadingParameters || _wrongPasswordDelay.running())
        return;
    qCDebug(lc).nospace() << "_connectionCount=" << _connectionCount + 1;
    if (++_connectionCount > MAX_ATTEMPTS)
        return giveUp();

    _timerParameterReceived.restart();
    const CamPtr &cam = _job.cam;
    const bool hasAddress = !cam->ip().isEmpty() && cam->ip() != "0.0.0.0";
    // The way from a hole that stays shut to the relay takes longer than an attempt.
    if (!hasAddress && IPCamEngine::getInstance()->isOnRemoteRoad())
        return;
    if (_connectionCount % REMOTE_EVERY == 0)
        return _manager->connectToRemoteCam(cam->config());

    qCDebug(lc).noquote() << "CamParameters connection to" << cam->deviceId()
                          << "conn=" + CamData::text(cam->connectionType());
    _manager->setCurrentCam(cam);
    _manager->setLoopGetImage(false);
    if (hasAddress)
        _manager->getDevParameters();
    else
        _manager->findOneLANDevice(cam->deviceId(), cam->password());
}

void CamSettingsView::giveUp()
{
    qCDebug(lc) << (_job.kind == CamSettingsJob::Read ? "Couldn't load parameters" : "Couldn't write parameters");
    _timerParameterReceived.stop();
    _failureDelay.restart();
}

void CamSettingsView::apply()
{
    if (!isActive())
        return;
    // The cloud would refuse this change, and with it every later one, a new password too.
    const bool clashes = _form->name->text() != _job.cam->name()
                         && std::ranges::count(_manager->devices(), _form->name->text(), &CamData::name) > 0;
    _form->name->setErrorString(clashes ? getString("zumrak.form.errors.cam.name.duplicate") : QString());
    if (clashes)
        return ensureElementIsVisible(_form->name);
    if (!_form->validatePassword())
        return ensureElementIsVisible(_form->password);

    _job.cam->setName(_form->name->text());
    _job.cam->setRotation(_form->orientationBar->selectedValue().toInt());
    _manager->updateDevice(_job.cam);
    if (_loadingParameters)
        return;

    _job.settings = _form->settings();
    _job.newPassword = _form->password->text();
    start(CamSettingsJob::Write);
}

void CamSettingsView::askToReset()
{
    pushView(ui::viewOf<ResetView>(), data(), RESET);
}

void CamSettingsView::onParameters(const IPCamDevParamReceivedEvent &event)
{
    if (event.deviceID != _job.cam->deviceId())
        return;
    const bool awaited = std::exchange(_loadingParameters, false);
    _connectionCount = 0;
    _failureDelay.stop();
    _job.cam->setParameters(event.devParameters);
    hideBusy();

    if (_job.kind == CamSettingsJob::Reset)
        return writeFactorySettings();
    if (_job.kind == CamSettingsJob::Write)
        return write();
    acceptLogin();
    // A late copy of the block must not undo what the user has changed since.
    if (!awaited)
        return;
    _form->setSettings(CamSettings::of(*event.devParameters));
    // The form can be used from now on.
    if (_purpose == Purpose::NewPassword)
        _form->password->setFocus();
}

void CamSettingsView::onImage(const IPCamImageReceivedEvent &event)
{
    if (event.deviceId != _job.cam->deviceId())
        return;
    if (_job.kind == CamSettingsJob::Write)
        return write();
    if (_job.kind == CamSettingsJob::Read)
        return acceptLogin();

    // The loop goes on, and shows the block that the camera has afterwards.
    _manager->resetToFactoryDefaults();
    _job.kind = CamSettingsJob::Read;
    hideBusy();
}

void CamSettingsView::acceptLogin()
{
    _wrongPasswords = 0;
    _wrongPasswordDelay.stop();
    _manager->stopVideoImage();
}

void CamSettingsView::write()
{
    const DevParametersPtr block = _job.cam->parameters();
    if (!block)
        return;
    _job.settings.layOver(*block);
    _sentPassword = _job.newPassword.isEmpty() ? _job.cam->password() : _job.newPassword;
    block->setUserPassword(*_sentPassword);
    _manager->setDevParameters(*block);
    configureMessageToDisplay(true, getString(BUSY_KEYS[CamSettingsJob::Write]), true);
    _confirmationWait.start();
}

void CamSettingsView::writeFactorySettings()
{
    _job = {_job.cam, CamSettingsJob::Write};
    _job.cam->parameters()->setMirror(false);
    _job.cam->setRotation(0);
    _manager->updateDevice(_job.cam);
    _form->setSettings(_job.settings);
    _form->orientationBar->setSelectedValue(0);
    write();
}

void CamSettingsView::onParametersApplied()
{
    if (!_sentPassword || !isActive())
        return;
    if (*_sentPassword != _job.cam->password()) {
        _job.cam->setPassword(*_sentPassword);
        _manager->updateDevice(_job.cam);
    }
    pop();
}

void CamSettingsView::onWrongPassword(const IPCamDataVerifyEvent &event)
{
    if (event.deviceID != _job.cam->deviceId() || ++_wrongPasswords <= WrongPasswordView::TOLERATED_REFUSALS
        || _wrongPasswordDelay.running())
        return;
    _manager->stopVideoImage();
    _wrongPasswordDelay.restart();
}

} // namespace ipcam
