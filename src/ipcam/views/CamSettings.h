// The part of a camera's parameter block that the user can change, and what the settings screen is to do with it.
#pragma once

#include "ipcam/model/CamData.h"

namespace ipcam {

/// The values that it starts with are those of a camera fresh from the factory.
struct CamSettings
{
    DevParameters::Resolution resolution = DevParameters::Resolution::R640x480;
    DevParameters::Quality quality = DevParameters::Quality::Lowest;
    DevParameters::InfraRedMode infraRedMode = DevParameters::InfraRedMode::Automatic;
    bool outdoor = false;
    bool lightNight = true;
    bool led = true;

    static CamSettings of(const DevParameters &block)
    {
        return {block.resolution(),   block.quality(),
                block.infraRedMode(), block.environment() == DevParameters::Environment::Outdoor,
                block.lightNight(),   !block.LEDOff()};
    }

    void layOver(DevParameters &block) const
    {
        block.setInfraRedMode(infraRedMode);
        block.setEnvironment(outdoor ? DevParameters::Environment::Outdoor : DevParameters::Environment::Indoor);
        block.setLightNight(lightNight);
        block.setLEDOff(!led);
        block.setQuality(quality);
        block.setResolution(resolution);
    }
};

/// It outlives the settings screen, so that a second try does what the first was to do.
struct CamSettingsJob
{
    enum Kind { Read, Write, Reset };

    CamPtr cam;
    Kind kind = Read;
    // Of a write. An empty password keeps the camera's.
    CamSettings settings;
    QString newPassword;
};

} // namespace ipcam
