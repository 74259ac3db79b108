// Push notifications on Linux. The phone and tablet profiles get theirs from the service that `push.service` names:
//
//   POST /devices  {"system", "senderId", "token": the last one or null}  ->  {"token", "waiting": [notification, ...]}
//   GET  /devices/<token>/notifications                                   ->  a percent-encoded notification a line
//
// There is no notification tray to tap. So the last notification that waited for the application counts as having
// started it, and the last one that arrived in the background as having brought it back.

#include "platform/DeviceProfile.h"
#include "platform/HttpCall.h"
#include "platform/LifeCycle.h"
#include "platform/PushExtension.h"
#include "platform/SecureStore.h"
#include "platform/Settings.h"
#include "platform/Timer.h"
#include "platform/linux/PushInbox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>

using namespace std::chrono_literals;

namespace platform {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.platform.PushExtension")

constexpr auto TOKEN_ENTRY = "push/token";
/// What the platforms' own push services allow.
constexpr qsizetype MAX_NOTIFICATION_SIZE = 4096;
/// Every byte may be percent-encoded.
constexpr qsizetype MAX_LINE_LENGTH = 3 * MAX_NOTIFICATION_SIZE;
constexpr auto ANSWER_TIMEOUT = 30s;
constexpr auto FIRST_RETRY = 2s;
constexpr auto LONGEST_RETRY = 5min;

class LinuxPush : public PushExtension
{
public:
    LinuxPush()
    {
        connect(&_retry, &Timer::tick, this, &LinuxPush::announce);
        connect(LifeCycle::getInstance(), &LifeCycle::activated, this, [this] {
            if (const auto notification = std::exchange(_arrivedInBackground, std::nullopt))
                emit broughtToForeground(*notification);
        });
    }

    void registerForPushNotification(const std::optional<QString> &senderId) override
    {
        _senderId = senderId;
        if (!DeviceProfile::current().isDesktop() && !_service.isEmpty())
            announce();
    }

    QString inbox() override { return _inbox.toJson(); }
    void clearInbox() override { _inbox.clear(); }

private:
    void announce()
    {
        const auto token = SecureStore::getInstance()->value(TOKEN_ENTRY);
        const QJsonObject device{{"system", DeviceProfile::current().platformVersion},
                                 {"senderId", _senderId ? QJsonValue(*_senderId) : QJsonValue()},
                                 {"token", token ? QJsonValue(QString(*token)) : QJsonValue()}};
        const HttpRequest request{.url = QUrl(_service + "/devices"),
                                  .method = "POST",
                                  .headers = {{"Content-Type", "application/json"}},
                                  .body = QJsonDocument(device).toJson(),
                                  .timeout = ANSWER_TIMEOUT};
        HttpCall::send(request, this, [this](const HttpResponse &response) { onAnnounced(response); });
    }

    void onAnnounced(const HttpResponse &response)
    {
        static const QRegularExpression tokenForm(QRegularExpression::anchoredPattern("[A-Za-z0-9_:-]{1,256}"));
        const bool isStart = std::exchange(_isStarting, false);
        const QJsonObject answer = QJsonDocument::fromJson(response.body).object();
        const QString token = answer["token"].toString();
        if (!response.isOk() || !tokenForm.match(token).hasMatch()) {
            retryLater();
            return;
        }
        SecureStore::getInstance()->setValue(TOKEN_ENTRY, token.toUtf8());
        emit tokenReceived(token);

        std::optional<QByteArray> latest;
        const QJsonArray waiting = answer["waiting"].toArray();
        for (qsizetype i = std::max<qsizetype>(0, waiting.size() - PushInbox::MAX_ENTRIES); i < waiting.size(); ++i) {
            if (const QByteArray notification = waiting[i].toString().toUtf8(); keep(notification))
                latest = notification;
        }
        if (latest && isStart)
            emit startedBy(*latest);
        else if (latest)
            deliver(*latest);
        listen(token);
    }

    void listen(const QString &token)
    {
        _line.clear();
        auto *stream =
            HttpCall::send({.url = QUrl(_service + "/devices/" + token + "/notifications"), .streamed = true}, this,
                           [this](const HttpResponse &) { retryLater(); });
        connect(stream, &HttpCall::statusReceived, this, [this, stream](const HttpResponse &response) {
            if (response.status != 200)
                return;
            _retry.setDelay(FIRST_RETRY);
            connect(stream, &HttpCall::dataReceived, this, &LinuxPush::read);
        });
    }

    void read(const QByteArray &data)
    {
        for (const char byte : data) {
            if (byte != '\n') {
                // One byte too many is kept, so that the line is still too long once it ends.
                if (_line.size() <= MAX_LINE_LENGTH)
                    _line += byte;
            } else if (const QByteArray notification = QByteArray::fromPercentEncoding(std::exchange(_line, {}));
                       keep(notification)) {
                deliver(notification);
            }
        }
    }

    bool keep(const QByteArray &notification)
    {
        if (notification.size() > MAX_NOTIFICATION_SIZE) {
            qCWarning(lc) << "Dropped a notification that is too large";
            return false;
        }
        _inbox.add(notification);
        return !notification.isEmpty();
    }

    void deliver(const QByteArray &notification)
    {
        if (LifeCycle::getInstance()->isActive())
            emit receivedInForeground(notification);
        else
            _arrivedInBackground = notification;
    }

    void retryLater()
    {
        qCInfo(lc) << "The push service is out of reach";
        const Timer::Duration delay = _retry.delay();
        _retry.setDelay(_retry.currentCount() == 0 ? delay : std::min<Timer::Duration>(2 * delay, LONGEST_RETRY));
        _retry.restart();
    }

    QString _service = Settings::getInstance()->url("push.service").toString(QUrl::StripTrailingSlash);
    std::optional<QString> _senderId;
    PushInbox _inbox;
    Timer _retry{FIRST_RETRY, 1};
    QByteArray _line;
    std::optional<QByteArray> _arrivedInBackground;
    bool _isStarting = true;
};

} // namespace

std::unique_ptr<PushExtension> PushExtension::createInstance()
{
    return std::make_unique<LinuxPush>();
}

} // namespace platform
