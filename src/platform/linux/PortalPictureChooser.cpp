#include "platform/linux/PortalPictureChooser.h"

#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QGuiApplication>
#include <QImageReader>
#include <QLoggingCategory>
#include <QUrl>
#include <QUuid>
#include <QWindow>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.platform.PictureChooser")

constexpr auto PORTAL = "org.freedesktop.portal.Desktop";

QVariant pictureFilter(const QString &name)
{
    using Pattern = std::pair<uint, QString>;
    using Filter = std::pair<QString, QList<Pattern>>;
    qDBusRegisterMetaType<Pattern>();
    qDBusRegisterMetaType<QList<Pattern>>();
    qDBusRegisterMetaType<Filter>();
    qDBusRegisterMetaType<QList<Filter>>();

    constexpr uint BY_MIME_TYPE = 1;
    QList<Pattern> patterns;
    for (const QByteArray &type : QImageReader::supportedMimeTypes())
        patterns.emplaceBack(BY_MIME_TYPE, type);
    return QVariant::fromValue(QList<Filter>{{name, patterns}});
}

/// Empty where the window cannot be named; the dialog then stands on its own.
QString parentWindow()
{
    const QWindow *window = QGuiApplication::focusWindow();
    return window && QGuiApplication::platformName() == "xcb" ? "x11:" + QString::number(window->winId(), 16) : "";
}

} // namespace

std::unique_ptr<PictureChooser> PictureChooser::createInstance()
{
    return std::make_unique<PortalPictureChooser>();
}

void PortalPictureChooser::choose()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return fallBack();
    if (_token.isEmpty()) {
        bus.connect(PORTAL, {}, "org.freedesktop.portal.Request", "Response", this,
                    SLOT(onResponse(uint, QVariantMap, QDBusMessage)));
    }
    _token = "tamberu" + QUuid::createUuid().toString(QUuid::Id128);

    QDBusMessage request = QDBusMessage::createMethodCall(PORTAL, "/org/freedesktop/portal/desktop",
                                                          "org.freedesktop.portal.FileChooser", "OpenFile");
    request << parentWindow() << _texts.title
            << QVariantMap{{"handle_token", _token}, {"filters", pictureFilter(_texts.pictures)}};
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(request), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        call->deleteLater();
        if (call->isError())
            fallBack();
    });
}

void PortalPictureChooser::onResponse(uint outcome, const QVariantMap &results, const QDBusMessage &message)
{
    if (message.path().endsWith(_token))
        finish(outcome == 0 ? QUrl(results["uris"].toStringList().value(0)).toLocalFile() : QString());
}

void PortalPictureChooser::fallBack()
{
    if (_fallback)
        return _fallback();
    qCCritical(lc) << "There is no dialog with which to choose a picture";
    finish({});
}

} // namespace platform
