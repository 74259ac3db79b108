// The controls of the camera settings screen.
#pragma once

#include "ipcam/components/PasswordValidator.h"
#include "ipcam/components/VideoQualityHSlider.h"
#include "ipcam/views/CamSettings.h"
#include "ui/buttonbar/StyledButtonBar.h"
#include "ui/forms/TextInput.h"
#include "ui/forms/ToggleSwitchWithLabel.h"

namespace ipcam {

class CamSettingsForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings screen has it")
    Q_PROPERTY(ui::TextInput *name MEMBER name CONSTANT)
    Q_PROPERTY(ui::TextInput *password MEMBER password CONSTANT)
    Q_PROPERTY(ipcam::VideoQualityHSlider *quality MEMBER quality CONSTANT)
    Q_PROPERTY(ui::StyledButtonBar *orientationBar MEMBER orientationBar CONSTANT)
    Q_PROPERTY(ui::StyledButtonBar *irBar MEMBER irBar CONSTANT)
    Q_PROPERTY(ui::ToggleSwitchWithLabel *outdoor MEMBER outdoor CONSTANT)
    Q_PROPERTY(ui::ToggleSwitchWithLabel *improveContrast MEMBER improveContrast CONSTANT)
    Q_PROPERTY(ui::ToggleSwitchWithLabel *led MEMBER led CONSTANT)
    Q_PROPERTY(bool needReboot MEMBER _needReboot NOTIFY needRebootChanged)

public:
    explicit CamSettingsForm(QObject *parent = nullptr);

    CamSettings settings() const;
    void setSettings(const CamSettings &settings);

    /// Shows on the field what is wrong with the password.
    bool validatePassword() { return _validator->validate().isEmpty(); }

    ui::TextInput *name = new ui::TextInput(this);
    ui::TextInput *password = new ui::TextInput(this);
    VideoQualityHSlider *quality = new VideoQualityHSlider(this);
    /// Its values are degrees.
    ui::StyledButtonBar *orientationBar = new ui::StyledButtonBar(this);
    ui::StyledButtonBar *irBar = new ui::StyledButtonBar(this);
    ui::ToggleSwitchWithLabel *outdoor = new ui::ToggleSwitchWithLabel(this);
    ui::ToggleSwitchWithLabel *improveContrast = new ui::ToggleSwitchWithLabel(this);
    ui::ToggleSwitchWithLabel *led = new ui::ToggleSwitchWithLabel(this);

signals:
    void needRebootChanged();

private:
    PasswordValidator *_validator = new PasswordValidator(password);
    bool _needReboot = false;
};

} // namespace ipcam
