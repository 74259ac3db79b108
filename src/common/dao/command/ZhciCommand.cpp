#include "common/dao/command/ZhciCommand.h"

#include "platform/FormEncoding.h"
#include "platform/HttpCall.h"
#include "platform/Timer.h"

#include <QJsonDocument>
#include <QJsonObject>

using platform::HttpResponse;

namespace common {
namespace {

/// An answer holds one short value.
constexpr qint64 MAX_ANSWER_SIZE = 16 * 1024;

QString withScheme(const QString &address)
{
    return address.startsWith("http", Qt::CaseInsensitive) ? address : "http://" + address;
}

QString baseUrl(const QString &address)
{
    return withScheme(address) + ":22879/";
}

Fault readFault(const HttpResponse &response)
{
    if (response.error == HttpResponse::Error::None)
        return {QString::number(response.status)};
    return {response.error == HttpResponse::Error::Timeout ? Fault::TIMEOUT : Fault::IO_ERROR, response.errorText};
}

/// Why the write has failed, if it has. An answer that cannot be read says nothing against it.
std::optional<QString> refusalIn(const HttpResponse &response, const QList<ZhciFunction> &written)
{
    const QString body = QString::fromUtf8(response.body);
    if (response.error != HttpResponse::Error::None)
        return response.errorText;
    if (response.status / 100 != 2)
        return body;
    const QJsonObject answer = QJsonDocument::fromJson(response.body).object();
    if (const QString error = answer["error"].toString(); !error.isEmpty())
        return error;
    const QJsonValue result = answer["result"];
    // zHCI turns a value down with an object that names its whole key; a read's answer has only the last name.
    for (const ZhciFunction &function : written) {
        if (const QJsonValue reason = result[function.key]; !reason.isUndefined() && reason != function.value)
            return QString(function.key) + ": " + reason.toString(body);
    }
    const bool refused = answer["error"].isObject() || result == false
                         || (result.isString() && result.toString().compare("OK", Qt::CaseInsensitive) != 0);
    return refused ? std::optional(result.toString(body)) : std::nullopt;
}

} // namespace

ZhciCommand::ZhciCommand(QStringList addresses, QList<ZhciFunction> functions, Kind kind, QObject *parent)
    : QObject(parent), _addresses(std::move(addresses)), _functions(std::move(functions)), _kind(kind),
      _token(std::make_shared<AsyncToken>())
{
    Q_ASSERT(!_addresses.isEmpty() && !_functions.isEmpty());
}

Token ZhciCommand::execute()
{
    if (_kind == Kind::Write) {
        write();
    } else {
        for (const QString &address : std::as_const(_addresses))
            read(address);
    }
    return _token;
}

void ZhciCommand::read(const QString &address)
{
    const ZhciFunction &function = _functions.first();
    const QByteArray query =
        platform::formEncoded({{"version", "1"}, {"target", function.target}, {"key", function.key}});
    send({.url = QUrl(baseUrl(address) + u'?' + query)}, [this, address](const HttpResponse &response) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(response.body, &error);
        if (response.isOk() && document.isObject()) {
            QJsonObject answer = document.object();
            answer["address"] = withScheme(address);
            succeed(answer);
        } else if (_outstanding == 0) {
            fail(response.isOk() ? Fault::of(AnswerError("The answer is not a JSON object", error.error))
                                 : readFault(response));
        }
    });
}

void ZhciCommand::write()
{
    platform::FormFields fields{{"version", "1"}, {"type", "sync"}};
    for (const ZhciFunction &function : std::as_const(_functions))
        fields.append({{"target", function.target}, {"key", function.key}, {"value", function.value}});

    const auto done = [this] { succeed({{"result", "OK"}}); };
    platform::Timer::singleShot(WRITE_SILENCE, this, done);
    send({.url = QUrl(baseUrl(_addresses.first())), .method = "PUT", .body = platform::formEncoded(fields)},
         [this, done](const HttpResponse &response) {
             if (const std::optional<QString> reason = refusalIn(response, _functions))
                 fail({*reason, *reason, *reason});
             else
                 done();
         });
}

void ZhciCommand::send(platform::HttpRequest request, std::function<void(const HttpResponse &)> handler)
{
    request.headers.emplaceBack("Content-Type", platform::FORM_CONTENT_TYPE);
    request.maxBodySize = MAX_ANSWER_SIZE;
    request.timeout = REQUEST_TIMEOUT;
    ++_outstanding;
    platform::HttpCall::send(request, this, [this, handler = std::move(handler)](const HttpResponse &response) {
        if (--_outstanding == 0)
            deleteLater();
        handler(response);
    });
}

void ZhciCommand::succeed(const QJsonObject &result)
{
    if (const Token token = std::exchange(_token, nullptr))
        token->applyResult({result});
}

void ZhciCommand::fail(const Fault &fault)
{
    if (const Token token = std::exchange(_token, nullptr))
        token->applyFault({fault});
}

} // namespace common
