/*
 * Keeps the accounts, checks who is asking, and hands requests on to the handlers that other parts
 * register. A request is first recorded, then authenticated() checks the credentials, the
 * account's state and the content type, and route() also compares the user's id in the path. The
 * user document is put together anew for each request from the profile and the links, so a
 * resource linked later appears in it at once.
 */
#include "sim/cloud/Cloud.h"

#include "sim/cloud/AccountForms.h"
#include "sim/cloud/PushEndpoints.h"

#include <QUuid>

namespace sim {
namespace {

HttpResponse refusal(const QByteArray &reason)
{
    return {.status = 403, .headers = {{"X-Zumrak-Error", "zumrak.auth.error." + reason}}};
}

} // namespace

Cloud::Cloud(QObject *parent) : Device("cloud", QHostAddress("127.0.0.10"), parent)
{
    // This has to be the first account added, because account() answers the front of the list.
    addAccount(USER_ID, PASSWORD).profile = {
        {"firstname", "Robin"}, {"lastname", "Okafor"}, {"gender", "female"}, {"language", "en"}};

    // Recording hangs on the server's signal and not on the handlers, so refused requests are
    // listed too.
    connect(&_server, &HttpServer::requested, this, [this](const HttpRequest &request) { _requests.append(request); });
    _server.route("GET", "/check", [](const HttpRequest &) { return HttpResponse{200, "OK"}; });
    _server.route("GET", "/access", authenticated([this](Account &account, const HttpRequest &) {
                      return HttpResponse::json(QJsonObject{{"uuid", account.uuid}, {"href", href(account)}});
                  }));
    route("GET", "",
          [this](Account &account, const HttpRequest &) { return HttpResponse::json(userDocument(account)); });
    serveAccountForms(*this);
    servePushEndpoints(*this);
}

Account &Cloud::addAccount(const QString &userId, const QString &password)
{
    // The uuid is derived from the user id, so the same user has the same addresses in each run.
    // Adding at the end of a deque leaves references to the earlier accounts valid, which a vector
    // would not.
    return _accounts.emplace_back(
        Account{userId, password, QUuid::createUuidV5(QUuid(), userId).toString(QUuid::WithoutBraces)});
}

Account *Cloud::findAccount(const QString &userId)
{
    // The comparison is exact, so user ids that differ in case are different accounts.
    const auto found = std::ranges::find(_accounts, userId, &Account::userId);
    return found == _accounts.end() ? nullptr : &*found;
}

void Cloud::route(const QByteArray &method, const QString &path, AccountHandler handler)
{
    _server.route(method, "/users/*" + path,
                  authenticated([this, handler = std::move(handler)](Account &account, HttpRequest request) {
                      if (request.wildcards.takeFirst() == account.uuid)
                          return handler(account, request);
                      unexpected(account.userId + " at another account's " + request.path);
                      return HttpResponse{403};
                  }));
}

QString Cloud::href(const Account &account, const QString &path) const
{
    return _server.url("/users/" + account.uuid + path).toString();
}

HttpServer::Handler Cloud::authenticated(AccountHandler handler)
{
    return [this, handler = std::move(handler)](const HttpRequest &request) {
        const auto login = request.basicLogin();
        Account *account = login ? findAccount(login->user) : nullptr;
        // An unknown user and a wrong password get the same answer. This comes before the state,
        // so a locked account is reported as locked only to someone with its password.
        if (!account || account->password != login->password)
            return refusal("badCredentials");
        switch (account->state) {
        case Account::State::Locked:
            return refusal("locked");
        case Account::State::Disabled:
            return refusal("disabled");
        case Account::State::Expired:
            return refusal("expired");
        case Account::State::Barred:
            return HttpResponse{403};
        case Account::State::Active:
            break;
        }
        // The whole header value is compared: "application/json; charset=utf-8" is answered with
        // 415. A request without a body needs no content type.
        if (!request.body.isEmpty() && request.headers.value("content-type") != "application/json")
            return HttpResponse{415};
        return handler(*account, request);
    };
}

QList<HttpRequest> Cloud::requests(const QByteArray &method, const QByteArray &pathEnd) const
{
    QList<HttpRequest> matching = _requests;
    matching.removeIf([&](const HttpRequest &each) { return each.method != method || !each.path.endsWith(pathEnd); });
    return matching;
}

QMap<QString, QString> Cloud::settings() const
{
    const auto address = [this](const char *path) { return _server.url(path).toString(); };
    return {{"cloud.access", address("/access")},
            {"cloud.check", address("/check")},
            {"cloud.register", address("/register")},
            {"cloud.registrationPage", address("/pages/register")},
            {"cloud.lostPassword", address("/pages/lost-password")}};
}

QStringList Cloud::hints() const
{
    return {QString("Sign in as %1 with the password %2").arg(USER_ID, PASSWORD)};
}

QJsonObject Cloud::userDocument(const Account &account) const
{
    QJsonObject document = account.profile;
    document.insert("zumrak_id", account.userId);
    // The links are written last, so a link replaces a profile member of the same name.
    for (const auto &[member, path] : _links.asKeyValueRange())
        document.insert(member, QJsonObject{{"href", href(account, path)}});
    return document;
}

} // namespace sim
