// Serves the icon set to QML as image://icon/<family>/<Name>, with ?color=aarrggbb for another colour.
#pragma once

#include <QQuickImageProvider>

namespace ui {

/// Each icon is drawn and tinted for the very pixels that are asked for, so it is crisp at any size
/// and pixel ratio and needs no shader.
class IconProvider : public QQuickImageProvider
{
public:
    IconProvider();

    /// Does nothing for an engine that has the provider already.
    static void install(QQmlEngine &engine);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace ui
