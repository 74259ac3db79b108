// The simulated cloud: its accounts, signing in, and the user document from which all other resources hang.
#pragma once

#include "sim/cloud/Account.h"
#include "sim/frame/HttpServer.h"

#include <deque>

namespace sim {

/// Other parts of the home add their resources with link() and route(), and keep their own state by Account::uuid.
class Cloud : public Device
{
    Q_OBJECT

public:
    /// The account that exists from the start.
    static constexpr auto USER_ID = "robin@home.example";
    static constexpr auto PASSWORD = "quiet-harbour-7";
    /// Fixed, so that the addresses which the application has stored stay good from run to run.
    static constexpr quint16 PORT = 8440;

    using AccountHandler = std::function<HttpResponse(Account &, const HttpRequest &)>;

    explicit Cloud(QObject *parent = nullptr);

    // References to accounts stay valid.
    Account &account() { return _accounts.front(); }
    Account &addAccount(const QString &userId, const QString &password);
    Account *findAccount(const QString &userId);

    /// Gives the user document the member, with the address of this path below the user's own as its `href`.
    void link(const QString &member, const QString &path) { _links.insert(member, path); }
    void unlink(const QString &member) { _links.remove(member); }
    /// A resource below the user's address, for that user alone. The wildcards are those of this path.
    void route(const QByteArray &method, const QString &path, AccountHandler handler);
    QString href(const Account &account, const QString &path = {}) const;
    /// Guards a handler for any other route of the server: it runs only for credentials that are good.
    HttpServer::Handler authenticated(AccountHandler handler);

    HttpServer &server() { return _server; }

    /// While it is away, every connection breaks.
    void setAway(bool away) { setFaults({away ? Fault::Lossy : Fault::None}, 1); }

    /// All that has arrived, whatever became of it.
    const QList<HttpRequest> &requests() const { return _requests; }
    /// Those with this method whose path ends so.
    QList<HttpRequest> requests(const QByteArray &method, const QByteArray &pathEnd) const;
    void forgetRequests() { _requests = {}; }

    QMap<QString, QString> settings() const;
    QStringList hints() const;

private:
    QJsonObject userDocument(const Account &account) const;

    HttpServer _server{*this, PORT};
    std::deque<Account> _accounts;
    QMap<QString, QString> _links;
    QList<HttpRequest> _requests;
};

} // namespace sim
