/*
 * Answers two form operations on a table in memory: storeData keeps a JSON array under its
 * destination, and loadData returns the stored bytes unchanged.
 */
#include "sim/services/FormApi.h"

#include <QJsonDocument>

namespace sim {

FormApi::FormApi(QObject *parent) : Device("form-api", QHostAddress("127.0.0.18"), parent)
{
    server.route("POST", "/api", [this](const HttpRequest &request) { return answer(request); });
}

HttpResponse FormApi::answer(const HttpRequest &request)
{
    // Being const, the map does not grow when a missing field is looked up, so the sizes compared
    // below count only fields that were sent.
    const QMap<QString, QString> form = request.form();
    const QString destination = form["dst"];
    const QByteArray value = form["value"].toUtf8();
    if (request.headers["content-type"].startsWith("application/x-www-form-urlencoded") && !destination.isEmpty()) {
        if (form["op"] == "loadData" && form.size() == 2)
            return {.body = values.value(destination, "null"), .contentType = "application/json"};
        if (form["op"] == "storeData" && form.size() == 3 && QJsonDocument::fromJson(value).isArray()) {
            values[destination] = value;
            return {.body = "ok"};
        }
    }
    unexpected("the form " + request.body);
    return {.status = 400};
}

} // namespace sim
