// Chooses the launch picture that suits a screen.
#pragma once

#include <QSize>
#include <QUrl>

namespace app::CustomSplashScreen {

/// Of the pictures in the screen's orientation, the one nearest to its proportions and size.
QUrl sourceFor(const QSize &screenPixels);

} // namespace app::CustomSplashScreen
