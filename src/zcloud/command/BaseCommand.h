// The base of every REST call: one request, whose outcome settles one token.
#pragma once

#include "common/dao/AsyncToken.h"
#include "zcloud/RESTfulService.h"
#include "zcloud/command/CommandType.h"

#include <QJsonObject>

namespace zcloud {

/// A command is made with `new`, is sent once and deletes itself after its outcome. It ends early, and silently, with
/// its parent. It may outlive the model that it fills, so it holds that in a QPointer.
class BaseCommand : public QObject
{
    Q_OBJECT

public:
    CommandType type() const { return _type; }

    /// Throws common::AnswerError unless the value's text is a JSON object.
    static QJsonObject JSONdecode(const QVariant &value);
    /// Undefined when the value is no object or lacks the key.
    static QJsonValue getOptional(const QJsonValue &object, const QString &key) { return object[key]; }
    /// Null unless the member is a text.
    static QString getOptionalString(const QJsonValue &object, const QString &key) { return object[key].toString(); }

protected:
    BaseCommand(QString url, CommandType type, QObject *parent);

    /// Made by createService() on first use.
    RESTfulService *service();
    /// An override adjusts the service that the base makes.
    virtual RESTfulService *createService();

    void setAuthorization(const QString &user, const QString &password);

    /// Without a body, GET sends none and the other verbs send "{}". The token replays its outcome.
    virtual common::Token internal_send(const QJsonObject &body = {}, int tries = RESTfulService::DEFAULT_TRIES);
    /// Instead of sending: the token gets the fault in a moment, without onFault().
    common::Token refuse(const common::Fault &fault);

    /// An override reads the answer and then calls the base, with the event or with `{parsedValue}`. Whatever it
    /// throws becomes a fault.
    virtual void onResult(const common::ResultEvent &event);
    /// An override calls the base.
    virtual void onFault(const common::FaultEvent &event);

private:
    void handleResult(const QString &body);
    void handleFault(const common::Fault &fault);

    QString _url;
    CommandType _type;
    RESTfulService *_service = nullptr;
    common::Token _token;
};

} // namespace zcloud
