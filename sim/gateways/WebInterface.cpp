/*
 * Serves two start pages to visitors who hold a token. Admitting a visit stores it under its token
 * and returns an address that carries the token; a request for a page looks the token up, fills
 * the template from the visit and notes the page as served. The lookup happens on each request, so
 * revoking a token takes effect at once.
 */
#include "sim/gateways/WebInterface.h"

namespace sim {
namespace {

// The links keep their order and size, so that a test can tap them without looking into the page.
constexpr auto PAGE = R"(<!doctype html>
<meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>%1</title>
<style>
body { margin: 0; font: 16px Inter, sans-serif; color: #16212b; background: #f3f5f7 }
header { height: 96px; padding: 20px 16px; box-sizing: border-box; color: white; background: #3d4a57 }
h1 { margin: 0 0 4px; font-size: 22px }
a { display: block; height: 48px; padding: 0 16px; box-sizing: border-box; line-height: 48px; color: #0b6e75;
    background: white; border-bottom: 1px solid #dde2e7; text-decoration: none }
</style>
<header><h1>%1</h1>%2 view, %3</header>
<a href="/dv/gateways/%4/edit">Gateway settings</a>
<a href="/dv/gateways?btztrel;gw_id=%4">Reconnect</a>
<a href="/dv/gateways?from=menu;btzt=1">All gateways</a>
<a href="/logout?from=menu">Leave this gateway</a>
<a href="/dashboard?from=menu">Dashboard</a>
<a href="/index.html?token=%5">Full view</a>
<a href="/light.html?token=%5">Light view</a>
)";

} // namespace

WebInterface::WebInterface(HttpServer &server, QString road) : _server(server), _road(std::move(road))
{
    // Each handler has its own copy of the page name, as the loop variable is gone when a request
    // comes. It also holds this object's address, so the object must outlive the requests.
    for (const QString page : {"light.html", "index.html"})
        server.route("GET", '/' + page, [this, page](const HttpRequest &request) { return serve(request, page); });

    // A browser follows the links that the application's own web view would have caught.
    for (const char *path : {"/dv/gateways", "/dv/gateways/*/edit", "/logout", "/dashboard"}) {
        server.route("GET", path, [](const HttpRequest &) {
            return HttpResponse::html("<!doctype html><p>This link only works inside the application.");
        });
    }
}

QUrl WebInterface::admit(const QString &token, const Visit &visit, const QString &page)
{
    // Admitting a token again replaces its visit.
    _visits.insert(token, visit);
    return _server.url('/' + page + "?token=" + token);
}

HttpResponse WebInterface::serve(const HttpRequest &request, const QString &page)
{
    const QString token = request.query().value("token");
    const auto visit = _visits.constFind(token);
    if (visit == _visits.constEnd())
        return {403, "This session has ended."};
    served.append(visit->gatewayId + '/' + page);
    // All values go in with one call, so a gateway name that itself contains %2 is not filled in a
    // second time.
    return HttpResponse::html(QString(PAGE).arg(
        visit->gatewayName.toHtmlEscaped(), page == "index.html" ? "Full" : "Light", _road, visit->gatewayId, token));
}

} // namespace sim
