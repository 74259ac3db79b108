/*
 * Decides whether an address may be sent the account's credentials. It must be confidential and
 * share its origin with a configured address; the settings are read anew at each call. The
 * warnings only log configured origins that fail the first test and change no decision.
 */
#include "zcloud/CloudOrigins.h"

#include "platform/Settings.h"

#include <QHostAddress>
#include <QLoggingCategory>

#include <algorithm>

namespace zcloud::CloudOrigins {
namespace {
Q_LOGGING_CATEGORY(lc, "de.zumrak.zcloud.CloudOrigins")

auto originOf(const QUrl &url)
{
    // The default port is filled in, so https without a port equals https on port 443, while port
    // 8443 is another origin.
    return std::tuple(url.scheme(), url.host(), url.port(url.scheme() == "https" ? 443 : 80));
}

/// Without what a user name or password in the address would give away.
QString originText(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

} // namespace

bool isConfidential(const QUrl &url)
{
    const bool isLoopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.scheme() == "https" || (url.scheme() == "http" && isLoopback);
}

bool mayReceiveCredentials(const QUrl &url)
{
    const auto *settings = platform::Settings::getInstance();
    const QStringList trusted = settings->list("cloud.origins") << settings->text("cloud.access");
    // The scheme is part of the origin, so a plain http entry does not admit the https address of
    // the same host.
    return isConfidential(url) && std::ranges::any_of(trusted, [&](const QString &known) {
               return originOf(QUrl(known)) == originOf(url);
           });
}

void warnOfPlainOrigins()
{
    const auto *settings = platform::Settings::getInstance();
    const QUrl access(settings->text("cloud.access"));
    if (!access.isEmpty() && !isConfidential(access))
        qCWarning(lc).noquote() << "cloud.access names" << originText(access)
                                << "over plain http beyond this machine: the account's credentials never go there,"
                                   " so nobody can sign in";
    for (const QString &origin : settings->list("cloud.origins")) {
        if (!isConfidential(QUrl(origin)))
            qCWarning(lc).noquote() << "cloud.origins names" << originText(QUrl(origin))
                                    << "over plain http beyond this machine: the account's credentials never go there,"
                                       " so the demo stream from it goes without the login";
    }
}

} // namespace zcloud::CloudOrigins
