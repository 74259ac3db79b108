// Sets a QML engine up for the application's modules.
#pragma once

class QQmlEngine;

namespace ui {

/// Gives the engine the import path of the modules and the image providers, and the application its font.
/// It also prepares what the web view needs when a layout first loads it.
void prepareEngine(QQmlEngine &engine);

} // namespace ui
