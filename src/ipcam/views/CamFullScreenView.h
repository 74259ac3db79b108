// Shows one camera live, and keeps asking and reconnecting while its pictures stay away.
#pragma once

#include "ipcam/CamManager.h"
#include "ipcam/components/LivePicture.h"
#include "ipcam/popups/DisconnectRelayed.h"
#include "ipcam/utils/FrameRate.h"
#include "tile/views/BaseView.h"

namespace ipcam {

/// Its data is the camera's record; without one it throws std::logic_error.
class CamFullScreenView : public tile::BaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ipcam::CamData *device READ device CONSTANT)
    Q_PROPERTY(ipcam::LivePicture *picture MEMBER _picture CONSTANT)
    Q_PROPERTY(ipcam::DisconnectRelayed *relayPrompt MEMBER _relayPrompt CONSTANT)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool busyShown MEMBER _busyShown NOTIFY waitChanged)
    Q_PROPERTY(bool connectingShown MEMBER _connectingShown NOTIFY waitChanged)
    Q_PROPERTY(QString details READ details NOTIFY detailsChanged)

public:
    enum class State { Online, Offline, Timeout };
    Q_ENUM(State)

    CamFullScreenView();

    CamData *device() const { return _device.get(); }
    State state() const { return _state; }
    /// One line on the road, the frame rate and the traffic; the last two only while pictures come.
    QString details() const;

    Q_INVOKABLE void reconnect();
    Q_INVOKABLE void takeSnapshot();
    Q_INVOKABLE void share();
    Q_INVOKABLE void goBack();
    /// A tap or click beside the buttons.
    Q_INVOKABLE void tapped();
    Q_INVOKABLE void escapePressed();

signals:
    void stateChanged();
    void waitChanged();
    void detailsChanged();
    /// Says where the picture went.
    void snapshotSaved(const QString &where);

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void listenToCamera();
    void listenToDevice();
    void beginConnecting();
    void connectToDevice();
    void setState(State state);
    void onImage(const IPCamImageReceivedEvent &event);
    void setStalled(bool stalled);
    void onImageTimeOut();
    void onWrongPassword(const IPCamDataVerifyEvent &event);
    void onRelayCommand(CamManager::RelayCommand command);
    void onSwipe(int offset);
    void setInForeground(bool foreground);

    CamManager *_manager;
    CamPtr _device;
    LivePicture *_picture = new LivePicture(this);
    DisconnectRelayed *_relayPrompt = new DisconnectRelayed(this);
    State _state = State::Online;
    bool _busyShown = false;
    bool _connectingShown = false;
    bool _inForeground = true;
    int _wrongPasswords = 0;
    uint _brokenFramesBefore = 0;
    FrameRate _frameRate;
    /// The rate of the meter's last whole period.
    QString _bitrate;

    common::SuspendTimer _imageTimeOut{std::chrono::seconds(3), 10};
    common::SuspendTimer _clickTimer{std::chrono::milliseconds(500), 1};
    platform::Timer _connectDelay{std::chrono::milliseconds(500), 1};
    platform::Timer _busyDelay{std::chrono::seconds(2), 1};
    platform::Timer _connectingDelay{std::chrono::seconds(10), 1};
    /// Longer than a picture of the slowest camera takes, so that only pictures that stopped hide the frame rate.
    platform::Timer _stallDelay{std::chrono::seconds(2), 1};
    bool _stalled = false;
};

} // namespace ipcam
