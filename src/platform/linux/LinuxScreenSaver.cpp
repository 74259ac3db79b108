// Holds the desktop's screen saver off over D-Bus. The bus is not touched before the first request.

#include "platform/ScreenSaver.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.platform.ScreenSaver")

QDBusMessage request(const QString &method)
{
    const QString service = "org.freedesktop.ScreenSaver";
    return QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
}

class LinuxScreenSaver : public QObject, public ScreenSaver
{
public:
    ~LinuxScreenSaver() override { release(); }

private:
    void apply() override
    {
        if (!isInhibited())
            release();
        else if (!_cookie && !_asking)
            acquire();
    }

    void acquire()
    {
        _asking = true;
        const QDBusMessage inhibit = request("Inhibit") << QString("Tamberu") << QString("Showing a live picture");
        auto *call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(inhibit), this);
        connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
            call->deleteLater();
            _asking = false;
            const QDBusPendingReply<uint> reply = *call;
            if (reply.isError()) {
                qCInfo(lc) << "Cannot keep the display on:" << reply.error().message();
                return;
            }
            _cookie = reply.value();
            apply(); // the reason may have gone meanwhile
        });
    }

    void release()
    {
        if (const auto cookie = std::exchange(_cookie, std::nullopt))
            QDBusConnection::sessionBus().send(request("UnInhibit") << *cookie);
    }

    std::optional<uint> _cookie;
    bool _asking = false;
};

} // namespace

std::unique_ptr<ScreenSaver> ScreenSaver::createInstance()
{
    return std::make_unique<LinuxScreenSaver>();
}

} // namespace platform
