#include "ipcam/components/VideoQualityHSlider.h"

#include "common/utils/LocalizationUtils.h"

namespace ipcam {
namespace {

using common::LocalizationUtils::getString;
using enum DevParameters::Resolution;
using enum DevParameters::Quality;

constexpr std::pair<DevParameters::Resolution, DevParameters::Quality> STEPS[] = {
    {R160x120, Lowest}, {R160x120, Middle}, {R160x120, Highest}, //
    {R320x240, Lowest}, {R320x240, Middle}, {R320x240, Highest}, //
    {R640x480, Lowest}, {R640x480, Middle}, {R640x480, Highest},
};

/// In the order of DevParameters::Quality.
constexpr const char *QUALITY_KEYS[] = {
    "views.cam.CamSettingsView.quality.lowest",  "views.cam.CamSettingsView.quality.low",
    "views.cam.CamSettingsView.quality.middle",  "views.cam.CamSettingsView.quality.higher",
    "views.cam.CamSettingsView.quality.highest",
};

/// The step of a pair; a pair that has none shows at the last.
int stepOf(DevParameters::Resolution resolution, DevParameters::Quality quality)
{
    const auto step = std::ranges::find(STEPS, std::pair(resolution, quality)) - std::begin(STEPS);
    return std::min(static_cast<int>(step), VideoQualityHSlider::maximum());
}

} // namespace

void VideoQualityHSlider::init(DevParameters::Resolution resolution, DevParameters::Quality quality)
{
    if (programSets(stepOf(resolution, quality)))
        store(resolution, quality);
}

void VideoQualityHSlider::store(DevParameters::Resolution resolution, DevParameters::Quality quality)
{
    _resolution = resolution;
    _quality = quality;
    emit valueChanged();
}

int VideoQualityHSlider::maximum()
{
    return std::size(STEPS) - 1;
}

int VideoQualityHSlider::value() const
{
    return stepOf(_resolution, _quality);
}

void VideoQualityHSlider::setValue(int value)
{
    const auto [resolution, quality] = STEPS[std::clamp(value, 0, maximum())];
    init(resolution, quality);
}

void VideoQualityHSlider::move(int value)
{
    const auto [resolution, quality] = STEPS[std::clamp(value, 0, maximum())];
    userSets();
    store(resolution, quality);
    emit change();
}

QString VideoQualityHSlider::text() const
{
    return DevParameters::text(_resolution).replace('*', " × ") + ", "
           + getString(QUALITY_KEYS[static_cast<int>(_quality)]);
}

} // namespace ipcam
