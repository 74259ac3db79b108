#include "app/CustomSplashScreen.h"

#include <algorithm>
#include <cmath>

namespace app::CustomSplashScreen {
namespace {

/// Each exists upright and on its side.
constexpr QSize UPRIGHT_SIZES[] = {{320, 480},  {480, 800},   {640, 960},   {640, 1136}, {720, 1280},
                                   {768, 1024}, {1080, 1920}, {1536, 2048}, {1600, 2560}};

/// Bars at the edges count most, then blur from enlarging; spare pixels only cost time.
double misfit(const QSizeF &picture, const QSizeF &screen)
{
    const double across = std::log(screen.width() / picture.width());
    const double down = std::log(screen.height() / picture.height());
    const double enlargement = std::min(across, down);
    return 4 * std::abs(across - down) + (enlargement > 0 ? 2 * enlargement : -enlargement);
}

} // namespace

QUrl sourceFor(const QSize &screenPixels)
{
    const bool isLandscape = screenPixels.width() > screenPixels.height();
    const QSize upright = isLandscape ? screenPixels.transposed() : screenPixels;
    const QSize best = std::ranges::min(UPRIGHT_SIZES, {}, [&](const QSize &size) { return misfit(size, upright); });
    const QSize size = isLandscape ? best.transposed() : best;
    return QUrl(QString("qrc:/pictures/splash/splash_%1x%2.jpg").arg(size.width()).arg(size.height()));
}

} // namespace app::CustomSplashScreen
