// Adds a camera by its MAC address and password, typed or scanned. Its first picture proves both right.
#pragma once

#include "common/utils/SuspendTimer.h"
#include "ipcam/events/CamEvents.h"
#include "ui/forms/TextInput.h"
#include "ui/views/BaseStatesView.h"

namespace nativeextensions {
class ScannerResultEvent;
}

namespace ipcam {

class CamManager;

/// Its data is nothing, or the device id of a camera that was found on the LAN.
class AddView : public ui::BaseStatesView
{
    Q_OBJECT
    // The shell has an AddView too.
    QML_NAMED_ELEMENT(AddCamView)
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ui::TextInput *macAddress MEMBER _macAddress CONSTANT)
    Q_PROPERTY(ui::TextInput *password MEMBER _password CONSTANT)
    Q_PROPERTY(Panel panel READ panel NOTIFY panelChanged)
    Q_PROPERTY(bool canScan READ canScan CONSTANT)
    Q_PROPERTY(QString addedCamera MEMBER _addedCamera CONSTANT)

public:
    enum class Panel { Form, Checking, Error };
    Q_ENUM(Panel)

    /// `addedCamera` names the camera that the screen before this one has just added.
    explicit AddView(QString addedCamera = {});

    Panel panel() const { return _panel; }
    static bool canScan();

    Q_INVOKABLE void scan();

signals:
    void panelChanged();

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void listenToCheck();
    QString deviceId() const;
    void apply();
    void cancel();
    void lookUp();
    void setPanel(Panel panel);
    /// Ends the check and shows the form with this field marked.
    void refuse(ui::TextInput *field, const QString &reason);
    void fail(const QString &messageKey);
    void onValidateTick();
    void onImage(const IPCamImageReceivedEvent &event);
    void onScan(const nativeextensions::ScannerResultEvent &result);

    CamManager *_manager;
    const QString _addedCamera;
    ui::TextInput *_macAddress = new ui::TextInput(this);
    ui::TextInput *_password = new ui::TextInput(this);
    Panel _panel = Panel::Form;
    /// As the camera takes it.
    QString _camPassword;
    QString _scannedPassword;
    /// The device id that the camera or its servers have confirmed.
    QString _validDeviceId;
    bool _errorRaised = false;
    common::SuspendTimer _tmrValidate{std::chrono::seconds(30)};
};

} // namespace ipcam
