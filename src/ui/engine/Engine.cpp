#include "ui/engine/Engine.h"

#include "platform/WebSandbox.h"
#include "ui/icons/IconProvider.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace ui {

void prepareEngine(QQmlEngine &engine)
{
    engine.addImportPath(u"qrc:/qt/qml"_s);
    IconProvider::install(engine);
    platform::WebSandbox::prepare();

    QFont font(u"Inter"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(16);
    QGuiApplication::setFont(font);
}

} // namespace ui
