#include "ipcam/views/CamSettingsForm.h"

namespace ipcam {

using common::LocalizationUtils::getString;
using InfraRedMode = DevParameters::InfraRedMode;

CamSettingsForm::CamSettingsForm(QObject *parent) : QObject(parent)
{
    const auto turn = [this](int degrees, const char *style) {
        return new ui::BarData(QString::number(degrees) + "°", degrees, style, this);
    };
    orientationBar->setItems({turn(0, "CamOrientation1"), turn(90, "CamOrientation2"), turn(180, "CamOrientation3"),
                              turn(270, "CamOrientation4")});
    orientationBar->setShowLabels(true);

    const auto light = [this](const char *key, InfraRedMode mode, const char *style) {
        return new ui::BarData(getString(key), static_cast<int>(mode), style, this);
    };
    irBar->setItems({light("views.cam.CamSettingsView.ir.auto", InfraRedMode::Automatic, "InfraredAuto"),
                     light("views.cam.CamSettingsView.ir.on", InfraRedMode::On, "InfraredOn"),
                     light("views.cam.CamSettingsView.ir.off", InfraRedMode::Off, "InfraredOff")});
    irBar->setShowLabels(true);

    password->setDisplayAsPassword(true);
    connect(password, &ui::TextInput::change, this, [this] {
        // Nobody is told off for a password that is not finished, but a message goes as soon as it is no longer true.
        if (password->hasError())
            validatePassword();
    });

    const auto needReboot = [this] { common::assign(this, _needReboot, true, &CamSettingsForm::needRebootChanged); };
    connect(quality, &VideoQualityHSlider::change, this, needReboot);
    connect(irBar, &ui::StyledButtonBar::change, this, needReboot);
    connect(password, &ui::TextInput::change, this, needReboot);
}

CamSettings CamSettingsForm::settings() const
{
    return {quality->resolution(),
            quality->quality(),
            static_cast<InfraRedMode>(irBar->selectedValue().toInt()),
            outdoor->isSelected(),
            improveContrast->isSelected(),
            led->isSelected()};
}

void CamSettingsForm::setSettings(const CamSettings &settings)
{
    quality->init(settings.resolution, settings.quality);
    irBar->setSelectedValue(static_cast<int>(settings.infraRedMode));
    outdoor->setSelected(settings.outdoor);
    improveContrast->setSelected(settings.lightNight);
    led->setSelected(settings.led);
}

} // namespace ipcam
