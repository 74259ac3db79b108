/*
 * Lets an account's devices be listed, added, read and replaced, with the records kept in the
 * account itself. Adding and replacing share store(), which checks the record before it touches
 * the map.
 */
#include "sim/cloud/PushEndpoints.h"

#include "sim/cloud/Cloud.h"

#include <QJsonArray>

namespace sim {
namespace {

HttpResponse store(Cloud &cloud, Account &account, const QString &id, const QJsonObject &record)
{
    // keys() is sorted, so this list must be too. The members must be exactly these, with active a
    // real boolean and the token not empty.
    if (record.keys() != QStringList{"active", "deviceId", "name", "token", "type"} || !record["active"].isBool()
        || record["token"].toString().isEmpty()) {
        cloud.unexpected("a push endpoint that lacks a member");
        return {400};
    }
    account.pushEndpoints.insert(id, record);
    return HttpResponse::json(QJsonObject{{"success", true}});
}

} // namespace

void servePushEndpoints(Cloud &cloud)
{
    cloud.link("mobilePNEs", "/endpoints");
    cloud.route("GET", "/endpoints", [&cloud](Account &account, const HttpRequest &) {
        QJsonArray items;
        // The ids are strings and sort as such: "10" comes between "1" and "2".
        for (const auto &[id, record] : account.pushEndpoints.asKeyValueRange())
            items.append(
                QJsonObject{{"deviceId", record.value("deviceId")}, {"href", cloud.href(account, "/endpoints/" + id)}});
        // The cloud writes a list of one as the bare element.
        return HttpResponse::json(QJsonObject{{"items", items.size() == 1 ? items.at(0) : QJsonValue(items)}});
    });
    cloud.route("POST", "/endpoints", [&cloud](Account &account, const HttpRequest &request) {
        // These routes never remove a record, so the next number is free: after "1" and "2" comes
        // "3".
        return store(cloud, account, QString::number(account.pushEndpoints.size() + 1), request.json());
    });
    cloud.route("GET", "/endpoints/*", [](Account &account, const HttpRequest &request) {
        const auto record = account.pushEndpoints.constFind(request.wildcards[0]);
        return record == account.pushEndpoints.cend() ? HttpResponse{404} : HttpResponse::json(*record);
    });
    cloud.route("PUT", "/endpoints/*", [&cloud](Account &account, const HttpRequest &request) {
        const QString &id = request.wildcards[0];
        // A PUT only replaces. An unknown id is answered with 404 and creates nothing.
        return account.pushEndpoints.contains(id) ? store(cloud, account, id, request.json()) : HttpResponse{404};
    });
}

} // namespace sim
