/*
 * Keeps a camera list for each account and serves it below the user's address. Requests that
 * create or replace a camera go through store(), which checks the document, while the public
 * methods change the first account's list directly through add() and remove(). Both ways draw on
 * the same id counter and count their changes in the list, and index() turns that count into the
 * time of the last change.
 */
#include "sim/cloud/CloudCameras.h"

#include "platform/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace sim {
namespace {

/// The MAC address of a camera, or the id of a stream.
QString identityOf(const QJsonObject &document)
{
    // The configuration is a string that itself holds JSON, so it is parsed a second time. If it
    // is malformed, the identity comes out empty, and store() refuses the document.
    const QJsonDocument config = QJsonDocument::fromJson(document["config"].toString().toUtf8());
    return config[document["type"] == "stream" ? "demoCamId" : "peekboxId"].toString();
}

HttpResponse refusal(const QString &error)
{
    return HttpResponse::json(QJsonObject{{"success", false}, {"errors", QJsonArray{error}}});
}

QString pathOf(int id)
{
    return "/cams/" + QString::number(id);
}

} // namespace

// The handlers capture this, so the object must live as long as the cloud passes requests to them.
CloudCameras::CloudCameras(Cloud &cloud) : _cloud(cloud), _opened(platform::Clock::current().now())
{
    cloud.link("cams", "/cams");
    cloud.route("GET", "/cams", [this](Account &account, const HttpRequest &) { return index(account); });
    cloud.route("POST", "/cams", [this](Account &account, const HttpRequest &request) {
        // The id is drawn before the document is checked, so a refused camera uses one up: after
        // camera 1 and a refusal, the next is 3. The counter serves all accounts, which also
        // leaves gaps in a single list.
        return store(account, ++_lastId, request.json());
    });

    // Looks the camera up for the three methods below, so their handlers can rely on the id being
    // in the list.
    const auto routeCamera = [this](const QByteArray &method, auto handler) {
        _cloud.route(method, "/cams/*", [this, handler](Account &account, const HttpRequest &request) {
            // Text that is not a number gives 0. Ids start at 1, so that ends in a 404 as well.
            const int id = request.wildcards[0].toInt();
            return listOf(account).cameras.contains(id) ? handler(account, id, request) : HttpResponse{404};
        });
    };
    routeCamera("GET", [this](Account &account, int id, const HttpRequest &) {
        // A copy, because href and uuid are only for the answer. store() would refuse a document
        // that has them.
        QJsonObject document = listOf(account).cameras[id];
        document.insert("href", _cloud.href(account, pathOf(id)));
        document.insert("uuid", "cam-" + QString::number(id));
        return HttpResponse::json(document);
    });
    routeCamera("PUT", [this](Account &account, int id, const HttpRequest &request) {
        return store(account, id, request.json());
    });
    routeCamera("DELETE", [this](Account &account, int id, const HttpRequest &request) {
        if (request.body != "{}")
            _cloud.unexpected("a deletion without the empty object as its body");
        // remove() answers how many entries went, here 1, so the deletion counts as one change.
        listOf(account).changes += listOf(account).cameras.remove(id);
        return HttpResponse::json(QJsonObject{{"success", true}});
    });
}

HttpResponse CloudCameras::index(Account &account)
{
    const List &list = listOf(account);
    QJsonArray items;
    for (const int id : list.cameras.keys())
        items.append(QJsonObject{{"href", _cloud.href(account, pathOf(id))}});
    // Counted, not read off the clock: that may stand still between two changes.
    const QString lastChanged = _opened.addSecs(list.changes).toString(Qt::ISODateWithMs);
    // A single camera is written as the bare element. No camera gives an empty array, and two or
    // more give an array of them.
    return HttpResponse::json(
        QJsonObject{{"lastChanged", lastChanged}, {"items", items.size() == 1 ? items.at(0) : QJsonValue(items)}});
}

HttpResponse CloudCameras::store(Account &account, int id, const QJsonObject &document)
{
    // keys() comes sorted, so the names must stay in alphabetical order here. A surplus member is
    // refused like a missing one, and the rotation has to be a string, "90" and not 90.
    if (document.keys() != QStringList{"config", "name", "previewMimeType", "previewPicture", "rotation", "type"}
        || !document["rotation"].isString() || identityOf(document).isEmpty()) {
        _cloud.unexpected("a camera document that is not complete");
        return {400};
    }

    List &list = listOf(account);
    // The camera itself is left out of the comparison, or a PUT that keeps its name would be
    // refused as a duplicate of itself.
    QMap<int, QJsonObject> others = list.cameras;
    others.remove(id);
    if (std::ranges::any_of(others,
                            [&](const QJsonObject &other) { return identityOf(other) == identityOf(document); }))
        return refusal("zumrak.form.errors.cam.duplicate");
    if (std::ranges::any_of(others, [&](const QJsonObject &other) { return other["name"] == document["name"]; }))
        return refusal("zumrak.form.errors.cam.name.duplicate");

    list.cameras.insert(id, document);
    ++list.changes;
    return HttpResponse::json(QJsonObject{{"success", true}, {"href", _cloud.href(account, pathOf(id))}});
}

// Does not go through store(), so documents may lack members here, and nothing looks for
// duplicates.
int CloudCameras::add(QJsonObject document, const QJsonObject &config)
{
    document.insert("config", QString(QJsonDocument(config).toJson(QJsonDocument::Compact)));
    List &list = listOf(_cloud.account());
    list.cameras.insert(++_lastId, document);
    ++list.changes;
    return _lastId;
}

int CloudCameras::addPeekbox(const QString &name, const QString &mac, const QString &password, int rotation,
                             const QByteArray &preview)
{
    // Without a picture the member is there but null.
    return add({{"name", name},
                {"type", "peekbox"},
                {"rotation", QString::number(rotation)},
                {"previewPicture", preview.isEmpty() ? QJsonValue() : QString(preview.toBase64())}},
               {{"peekboxId", mac}, {"password", password}});
}

int CloudCameras::addStream(const QString &name, const QString &url, const QString &demoCamId)
{
    return add({{"name", name}, {"type", "stream"}, {"rotation", "0"}}, {{"streamURL", url}, {"demoCamId", demoCamId}});
}

void CloudCameras::remove(int id)
{
    List &list = listOf(_cloud.account());
    // An unknown id removes nothing and adds 0, so the time of the last change stays as it was.
    list.changes += list.cameras.remove(id);
}

QJsonObject CloudCameras::named(const QString &name)
{
    // The documents come in the order of their ids, so of two with the same name the older one is
    // found.
    for (const QJsonObject &document : documents()) {
        if (document["name"] == name)
            return document;
    }
    return {};
}

QStringList CloudCameras::names()
{
    QStringList names;
    for (const QJsonObject &document : documents())
        names.append(document["name"].toString());
    names.sort();
    return names;
}

} // namespace sim
