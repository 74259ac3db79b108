// Edits one camera: its name and rotation in its record, everything else in the camera itself.
#pragma once

#include "common/utils/SuspendTimer.h"
#include "ipcam/events/CamEvents.h"
#include "ipcam/views/CamSettingsForm.h"
#include "ui/views/BaseStatesView.h"

namespace ipcam {

class CamManager;

/// Its data is the camera's record. Reading, writing and resetting all begin alike: the screen tries the LAN and the
/// remote road in turn until the camera answers with its block or a picture.
class CamSettingsView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ipcam::CamData *device READ device CONSTANT)
    Q_PROPERTY(ipcam::CamSettingsForm *form MEMBER _form CONSTANT)

public:
    /// What the user came for: the whole form, or a new password in place of the one on the camera's label.
    enum class Purpose { Settings, NewPassword };

    explicit CamSettingsView(Purpose purpose = Purpose::Settings);

    CamData *device() const { return _job.cam.get(); }

    Q_INVOKABLE void askToReset();

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    CamSettingsJob jobToResume() const;
    void start(CamSettingsJob::Kind kind);
    void attempt();
    void giveUp();
    void apply();
    void write();
    void writeFactorySettings();
    void onParameters(const IPCamDevParamReceivedEvent &event);
    void onImage(const IPCamImageReceivedEvent &event);
    void onWrongPassword(const IPCamDataVerifyEvent &event);
    void onParametersApplied();
    void acceptLogin();
    void hideBusy();

    CamManager *_manager;
    Purpose _purpose;
    CamSettingsForm *_form = new CamSettingsForm(this);
    CamSettingsJob _job;
    /// Waiting for the camera's block.
    bool _loadingParameters = true;
    int _connectionCount = 0;
    int _wrongPasswords = 0;
    /// The camera's password once it has taken the block that was written; none before a write.
    std::optional<QString> _sentPassword;

    common::SuspendTimer _timerParameterReceived{std::chrono::seconds(3)};
    /// For the camera's word that it has taken a write, which can get lost like any datagram.
    platform::Timer _confirmationWait{std::chrono::seconds(15), 1};
    // A moment's grace before the two screens that report a failure.
    platform::Timer _failureDelay{std::chrono::seconds(1), 1};
    platform::Timer _wrongPasswordDelay{std::chrono::seconds(1), 1};
};

} // namespace ipcam
