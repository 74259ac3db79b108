#include "zcloud/CloudOrigins.h"

#include "platform/Settings.h"

#include <QHostAddress>

#include <algorithm>

namespace zcloud::CloudOrigins {
namespace {

auto originOf(const QUrl &url)
{
    return std::tuple(url.scheme(), url.host(), url.port(url.scheme() == "https" ? 443 : 80));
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
    return isConfidential(url) && std::ranges::any_of(trusted, [&](const QString &known) {
               return originOf(QUrl(known)) == originOf(url);
           });
}

} // namespace zcloud::CloudOrigins
