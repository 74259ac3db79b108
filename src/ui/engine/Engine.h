// Sets a QML engine up for the application's modules.
#pragma once

class QQmlEngine;

namespace ui {

/// Gives the engine the import path of the modules and the image providers, and the application its font.
void prepareEngine(QQmlEngine &engine);

} // namespace ui
