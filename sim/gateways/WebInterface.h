// The pages of a gateway's web interface, served by the gateway itself or by the cloud on its behalf.
#pragma once

#include "sim/frame/HttpServer.h"

namespace sim {

/// Its two start pages have a link for each way in which a web interface can talk to the application.
class WebInterface
{
public:
    struct Visit
    {
        QString gatewayId;
        QString gatewayName;
    };

    /// The road is shown on the pages, so that one can see which way a gateway was opened.
    WebInterface(HttpServer &server, QString road);
    Q_DISABLE_COPY_MOVE(WebInterface)

    /// The address of "light.html" or "index.html", good until its token is revoked.
    QUrl admit(const QString &token, const Visit &visit, const QString &page);
    void revoke(const QString &token) { _visits.remove(token); }

    /// The pages served so far, each as the gateway's id, a slash and the page.
    QStringList served;

private:
    HttpResponse serve(const HttpRequest &request, const QString &page);

    HttpServer &_server;
    QString _road;
    QMap<QString, Visit> _visits;
};

} // namespace sim
