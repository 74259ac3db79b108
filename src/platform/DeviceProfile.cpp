/*
 * Looks up the device named by a setting in a fixed table, and fills in the real screen when that
 * device is the desktop.
 */
#include "platform/DeviceProfile.h"

#include "platform/Settings.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace platform {
namespace {

// Only the desktop's row may have a null system version, as isDesktop() tests for that. Its screen
// figures stand when there is no primary screen.
constexpr DeviceProfile PROFILES[] = {
    {"desktop", "LNX 1", nullptr, 0, {1920, 1080}, 96, {960, 720}},
    {"android-phone", "AND 13", "13", 33, {1080, 2100}, 440, {360, 700}},
    {"android-tablet", "AND 13", "13", 33, {1200, 1920}, 224, {600, 960}},
    {"ios-phone", "IOS 16", "16.4", 0, {750, 1334}, 326, {375, 667}},
    {"ios-tablet", "IOS 16", "16.4", 0, {1536, 2048}, 264, {768, 1024}},
};

} // namespace

DeviceProfile DeviceProfile::current()
{
    DeviceProfile profile = *find(Settings::getInstance()->text("device.profile"));
    if (const QScreen *screen = QGuiApplication::primaryScreen(); screen && profile.isDesktop()) {
        profile.screenPixels = screen->size();
        profile.dotsPerInch = screen->physicalDotsPerInch();
    }
    return profile;
}

// Compares names case-sensitively. The result points into the constant table, so it stays valid
// and must not be deleted; an unknown name gives null.
const DeviceProfile *DeviceProfile::find(const QString &name)
{
    const auto *profile = std::ranges::find_if(PROFILES, [&](const DeviceProfile &p) { return name == p.name; });
    return profile == std::end(PROFILES) ? nullptr : profile;
}

} // namespace platform
