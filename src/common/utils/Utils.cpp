/*
 * Works out the system and the device class once, when the singleton is made, and follows the size
 * of one window for the orientation. setStage() ties the window's size changes to
 * updateResolution(), which compares width and height and stores the result. The static functions
 * read these fields from the single instance, and the texts that describe the state are put
 * together on request.
 */
#include "common/utils/Utils.h"

#include "common/utils/Assign.h"
#include "common/utils/LocalizationUtils.h"
#include "platform/ApplicationDescriptor.h"
#include "platform/DeviceProfile.h"

#include <QWindow>

#include <cmath>

namespace common {
namespace {

constexpr double LARGEST_PHONE_INCHES = 5.9;

// Serves both directions: operatingSystemOf() searches a version text for the code, and
// operatingSystem() turns the stored value back into the name.
constexpr struct
{
    const char *code;
    const char *name;
    Utils::OperatingSystem system;
} SYSTEMS[] = {
    {"AND", "Android", Utils::OperatingSystem::Android}, {"IOS", "iOS", Utils::OperatingSystem::IOS},
    {"WIN", "Windows", Utils::OperatingSystem::Windows}, {"MAC", "Mac", Utils::OperatingSystem::Mac},
    {"LNX", "Linux", Utils::OperatingSystem::Linux},
};

} // namespace

QString DateFormatter::format(const QDateTime &date) const
{
    return LocalizationUtils::locale().toString(date.toLocalTime(), pattern);
}

Utils::Utils()
{
    const auto profile = platform::DeviceProfile::current();
    _system = operatingSystemOf(profile.platformVersion);
    const double diagonal = std::hypot(profile.screenPixels.width(), profile.screenPixels.height());
    // 1200 by 1600 pixels have a diagonal of 2000: at 250 dots per inch that is 8 inches, a
    // tablet, and at 400 it is 5 inches, a phone.
    _isTablet = diagonal / profile.dotsPerInch > LARGEST_PHONE_INCHES;
}

Utils::OperatingSystem Utils::operatingSystemOf(const QString &platformVersion)
{
    for (const auto &entry : SYSTEMS) {
        if (platformVersion.contains(entry.code))
            return entry.system;
    }
    return OperatingSystem::Unknown;
}

QString Utils::operatingSystem()
{
    for (const auto &entry : SYSTEMS) {
        if (is(entry.system))
            return entry.name;
    }
    return {};
}

QString Utils::device()
{
    // Asked first, because desktops have a value for isTablet() too.
    if (isDesktop())
        return "desktop";
    return isTablet() ? "tablet" : "phone";
}

QWindow *Utils::stage()
{
    // Null before setStage(), and again once the window is destroyed, since the field is a
    // QPointer.
    return qobject_cast<QWindow *>(getInstance()->_stage);
}

void Utils::setStage(QWindow *stage)
{
    Utils *self = getInstance();
    self->_stage = stage;
    connect(stage, &QWindow::widthChanged, self, &Utils::updateResolution);
    connect(stage, &QWindow::heightChanged, self, &Utils::updateResolution);
    // Back to Unknown, so that the reading below counts as a change and a new window is announced
    // even if it has the same orientation as the last.
    setCurrentAspectRatio(AspectRatio::Unknown);
    updateResolution();
}

void Utils::updateResolution()
{
    if (const QWindow *window = stage()) {
        // A square window counts as portrait.
        const auto aspectRatio = window->width() > window->height() ? AspectRatio::Landscape : AspectRatio::Portrait;
        assign(getInstance(), getInstance()->_aspectRatio, aspectRatio, &Utils::orientationChanged);
    }
}

QString Utils::stateAspectRatioAndDeviceAndOperatingSystem()
{
    // Has to be ruled out first, since below whatever is not portrait is called landscape.
    if (currentAspectRatio() == AspectRatio::Unknown)
        return {};
    return QStringList{isPortrait() ? "portrait" : "landscape", device(), operatingSystem().toLower()}.join(u'_');
}

QString Utils::versionNumber()
{
    return platform::ApplicationDescriptor::version();
}

QString Utils::applicationID()
{
    return platform::ApplicationDescriptor::id();
}

// The pattern is itself a localized text, so the order of day, month and year can differ by
// language.
DateFormatter Utils::getGateFormatter(const QString &kind)
{
    return {LocalizationUtils::getString(kind == "long" ? "utils.datetime.formatter.long"
                                                        : "utils.datetime.formatter.short")};
}

void Utils::setDebugMode(bool debugMode)
{
    assign(getInstance(), getInstance()->_debugMode, debugMode, &Utils::debugModeChanged);
}

} // namespace common
