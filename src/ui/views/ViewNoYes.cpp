/*
 * Passes each new value to common::assign together with its property's change signal, through
 * which a bound layout can follow it.
 */
#include "ui/views/ViewNoYes.h"

#include "common/utils/Assign.h"

namespace ui {

void ViewNoYes::setDeviceInfo(common::DeviceInfo *deviceInfo)
{
    // The member is a QPointer, so deviceInfo() returns null once the device object is destroyed.
    common::assign(this, _deviceInfo, deviceInfo, &ViewNoYes::deviceInfoChanged);
}

void ViewNoYes::setDefaultImage(const QString &fileName)
{
    common::assign(this, _defaultImage, fileName, &ViewNoYes::defaultImageChanged);
}

void ViewNoYes::setDeviceLit(bool lit)
{
    common::assign(this, _deviceLit, lit, &ViewNoYes::deviceLitChanged);
}

void ViewNoYes::setDeviceLabel(const QString &label)
{
    common::assign(this, _deviceLabel, label, &ViewNoYes::deviceLabelChanged);
}

void ViewNoYes::setInfo(const QString &info)
{
    common::assign(this, _info, info, &ViewNoYes::infoChanged);
}

} // namespace ui
