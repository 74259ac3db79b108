/*
 * Carries one REST call from its request to the settling of its token. A subclass sends through
 * internal_send() or gives up through refuse(), and both return the token that the constructor
 * made. The service's signals lead to handleResult() and handleFault(), which call the virtual
 * onResult() and onFault(). An exception from onResult() goes over to the fault path, and one from
 * onFault() still ends as a fault on the token.
 */
#include "zcloud/command/BaseCommand.h"

#include "common/dao/command/AsyncTokenCacheResponse.h"

#include <QJsonDocument>
#include <QLoggingCategory>

using namespace common;

namespace zcloud {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.zcloud.BaseCommand")

/// Lets the caller finish what it is doing before it hears of the refusal.
constexpr std::chrono::milliseconds REFUSAL_DELAY{10};

} // namespace

BaseCommand::BaseCommand(QString url, CommandType type, QObject *parent)
    : QObject(parent), _url(std::move(url)), _type(type), _token(AsyncTokenCacheResponse::create())
{ }

QJsonObject BaseCommand::JSONdecode(const QVariant &value)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(value.toString().toUtf8(), &error);
    // Empty text already fails here, while "[1]" parses and fails at the next check.
    if (error.error != QJsonParseError::NoError)
        throw AnswerError("The answer is not JSON: " + error.errorString(), error.error);
    if (!document.isObject())
        throw AnswerError("The answer is not a JSON object");
    return document.object();
}

RESTfulService *BaseCommand::service()
{
    // The constructor cannot do this, because the virtual createService() would not reach a
    // subclass's override from there.
    if (!_service)
        _service = createService();
    return _service;
}

RESTfulService *BaseCommand::createService()
{
    auto *service = new RESTfulService(this);
    service->setUrl(_url);
    service->setMethod(httpMethodOf(_type));
    service->setContentType("application/json");
    connect(service, &RESTfulService::result, this, &BaseCommand::handleResult);
    connect(service, &RESTfulService::fault, this, &BaseCommand::handleFault);
    return service;
}

void BaseCommand::setAuthorization(const QString &user, const QString &password)
{
    // The user "u" with the password "p" gives "Basic dTpw", the Base64 form of "u:p". Each call
    // appends another header, so call it once per command.
    service()->addRequestHeader("Authorization", "Basic " + (user + u':' + password).toUtf8().toBase64());
}

Token BaseCommand::internal_send(const QJsonObject &body, int tries)
{
    const bool hasBody = !body.isEmpty() || _type != CommandType::GET;
    service()->send(hasBody ? std::optional(QJsonDocument(body).toJson(QJsonDocument::Compact)) : std::nullopt, tries);
    return _token;
}

Token BaseCommand::refuse(const Fault &fault)
{
    platform::Timer::singleShot(REFUSAL_DELAY, this, [this, fault] {
        deleteLater();
        _token->applyFault({fault});
    });
    return _token;
}

void BaseCommand::onResult(const ResultEvent &event)
{
    _token->applyResult(event);
}

void BaseCommand::onFault(const FaultEvent &event)
{
    const QString name = objectName().isEmpty() ? metaObject()->className() : objectName();
    qCCritical(lc).noquote() << name << "failed:" << event.fault.code << event.fault.message;
    _token->applyFault(event);
}

void BaseCommand::handleResult(const QString &body)
{
    // Takes effect only back in the event loop, so the command can still finish its work here. The
    // repeated call in handleFault() after an exception does no harm.
    deleteLater();
    try {
        onResult({body, _token});
    } catch (const std::exception &exception) {
        handleFault(Fault::of(exception));
    }
}

void BaseCommand::handleFault(const Fault &fault)
{
    deleteLater();
    try {
        onFault({fault, _token});
    } catch (const std::exception &exception) {
        qCCritical(lc) << metaObject()->className() << "could not handle a fault:" << exception.what();
        // Passes on the original fault and not the exception, so the caller learns why the request
        // failed.
        _token->applyFault({fault});
    }
}

} // namespace zcloud
