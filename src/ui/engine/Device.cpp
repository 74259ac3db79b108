#include "ui/engine/Device.h"

#include "common/utils/Utils.h"

namespace ui {

Device::Device(QObject *parent)
    : QObject(parent), _isDesktop(common::Utils::isDesktop()), _isTablet(!_isDesktop && common::Utils::isTablet()),
      _isPhone(!_isDesktop && !_isTablet), _isAndroid(common::Utils::isAndroid()), _isIOS(common::Utils::isIOS())
{ }

} // namespace ui
