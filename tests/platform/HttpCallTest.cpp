/*
 * Runs real HTTP calls against simulated servers on a loopback address and checks how each call
 * ends. Most tests go through fetch, which turns the asynchronous send into a plain return value;
 * the timeout and streaming tests hold an HttpCall themselves to watch its signals. Routes must be
 * set before the call that needs them.
 */
#include "platform/HttpCall.h"

#include "platform/FormEncoding.h"
#include "sim/frame/HttpServer.h"
#include "support/Fixture.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTcpSocket>

using platform::HttpCall;
using platform::HttpRequest;
using platform::HttpResponse;
using Error = HttpResponse::Error;

namespace {

struct HttpCallTest : test::Fixture
{
    HttpResponse fetch(const HttpRequest &request)
    {
        QObject receiver;
        std::optional<HttpResponse> result;
        HttpCall::send(request, &receiver, [&](const HttpResponse &response) { result = response; });
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. If no answer comes, the test is marked as failed and a default response is
        // returned.
        EXPECT_TRUE(test::waitUntil([&] { return result.has_value(); }));
        return result.value_or(HttpResponse());
    }

    void serveEndlessly(const QString &path)
    {
        // Without a Content-Length the body ends only with the connection. Writing the header
        // triggers the first bytesWritten, and each further block of 16 KB waits until the buffer
        // is empty, so the data flows without piling up in the server.
        server.routeRaw("GET", path, [](const sim::HttpRequest &, QTcpSocket *socket) {
            socket->write("HTTP/1.1 200 OK\r\n\r\n");
            QObject::connect(socket, &QTcpSocket::bytesWritten, [socket] {
                if (socket->bytesToWrite() == 0)
                    socket->write(QByteArray(16384, 'x'));
            });
        });
    }

    // Must stand before the server, which is constructed with it and has to be destroyed first.
    sim::Device device{"server", QHostAddress("127.0.0.10")};
    sim::HttpServer server{device};
};

TEST_F(HttpCallTest, EveryStatusIsAnAnswerWithHeadersAndBody)
{
    // The last part of the path becomes the status, and the decoded form field becomes the body.
    // The text "ä + b&c" therefore returns intact only if the plus, the ampersand and the umlaut
    // were all escaped on the way out.
    server.route("PUT", "/status/*", [](const sim::HttpRequest &request) {
        return sim::HttpResponse{.status = request.wildcards[0].toInt(),
                                 .body = request.form()["name"].toUtf8(),
                                 .headers = {{"X-Reason", "because"}, {"WWW-Authenticate", "Basic realm=\"x\""}}};
    });
    for (const int status : {200, 201, 400, 401, 403, 404, 500, 503}) {
        const HttpResponse response = fetch({.url = server.url("/status/" + QString::number(status)),
                                             .method = "PUT",
                                             .headers = {{"Content-Type", platform::FORM_CONTENT_TYPE}},
                                             .body = platform::formEncoded({{"name", "ä + b&c"}})});
        // A status such as 404 or 500 is still an answer; error is kept for calls that got none
        // they could use.
        EXPECT_EQ(response.error, Error::None) << status;
        EXPECT_EQ(response.status, status);
        // Asked for in lower case although sent as X-Reason, since header names ignore case.
        EXPECT_EQ(response.header("x-reason"), "because");
        EXPECT_EQ(response.body, "ä + b&c") << status;
    }
}

TEST_F(HttpCallTest, RedirectsGoOnlyAsFarAsAllowed)
{
    // Both servers stand on the same device, yet a redirect from one to the other counts as
    // leaving the origin.
    sim::HttpServer elsewhere(device);
    elsewhere.route("GET", "/end", [](auto &) { return sim::HttpResponse{200, "elsewhere"}; });
    server.route("GET", "/end", [](auto &) { return sim::HttpResponse{200, "here"}; });
    server.route("GET", "/near", [](auto &) { return sim::HttpResponse::redirect("/end"); });
    server.route("GET", "/far", [&](auto &) { return sim::HttpResponse::redirect(elsewhere.url("/end").toString()); });
    using enum HttpRequest::Redirects;

    // By default a redirect is not followed but handed to the caller as the answer.
    EXPECT_EQ(fetch({.url = server.url("/near")}).status, 302);
    EXPECT_EQ(fetch({.url = server.url("/near"), .redirects = SameOrigin}).body, "here");
    EXPECT_EQ(fetch({.url = server.url("/near"), .redirects = SameOrigin}).status, 200);
    EXPECT_EQ(fetch({.url = server.url("/far"), .redirects = SameOrigin}).error, Error::Security);
    EXPECT_EQ(fetch({.url = server.url("/far"), .redirects = Anywhere}).body, "elsewhere");
}

TEST_F(HttpCallTest, FailuresAreToldApart)
{
    serveEndlessly("/endless");
    server.routeRaw("GET", "/cut", [](auto &, QTcpSocket *socket) {
        // Promises 100 bytes and delivers 5, so the early end can be recognised as a broken
        // transfer.
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort");
        socket->disconnectFromHost();
    });

    EXPECT_EQ(fetch({.url = server.url("/endless")}).error, Error::TooLarge);
    EXPECT_EQ(fetch({.url = server.url("/cut")}).error, Error::Network);
    EXPECT_EQ(fetch({.url = QUrl("http://127.0.0.10:1/")}).error, Error::Network);
    EXPECT_EQ(fetch({.url = QUrl("file:///etc/passwd")}).error, Error::Network);
}

// Overlapping calls make Qt open spare connections, which would wait unused for minutes at a device that leaves
// connections open.
TEST_F(HttpCallTest, AConnectionToAHostOnTheLocalNetworkEndsWithTheLastCallOnIt)
{
    // A QPointer turns null when its socket is deleted, so the list can still be examined after
    // the server has dropped its connections.
    QList<QPointer<QTcpSocket>> connections;
    server.routeRaw("GET", "/kept", [&](auto &, QTcpSocket *socket) {
        // The length lets the client see the end of the answer while the connection stays open. As
        // the server does not close it, the client has to.
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok");
        connections.append(socket);
    });
    QObject receiver;
    int answers = 0;
    for (int call = 0; call < 3; ++call)
        HttpCall::send({.url = server.url("/kept")}, &receiver, [&](const HttpResponse &) { ++answers; });
    ASSERT_SOON(answers == 3);

    EXPECT_TRUE(test::waitUntil(
        [&] {
            return std::ranges::all_of(connections, [](const QPointer<QTcpSocket> &socket) {
                return !socket || socket->state() == QAbstractSocket::UnconnectedState;
            });
        },
        5s));
}

TEST_F(HttpCallTest, ATimeOutEndsTheCallOnceAndForAll)
{
    device.setFault(sim::Fault::Slow);
    server.route("GET", "/", [](auto &) { return sim::HttpResponse(); });
    QSignalSpy requested(&server, &sim::HttpServer::requested);
    HttpCall call({.url = server.url("/"), .timeout = 2s});
    QSignalSpy finished(&call, &HttpCall::finished);
    // Waiting for the request to arrive makes the timeout strike a call that is under way.
    ASSERT_SOON(requested.count() == 1);

    // Far beyond the 2 s allowed, which gives a second finished signal the chance to show itself.
    clock.advance(1min);

    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][0].value<HttpResponse>().error, Error::Timeout);
}

TEST_F(HttpCallTest, AStreamHasNoLimitAndMayBeDeletedWhileItFlows)
{
    serveEndlessly("/stream");
    auto call = std::make_unique<HttpCall>(HttpRequest{.url = server.url("/stream"), .streamed = true});
    qint64 received = 0;
    QObject::connect(call.get(), &HttpCall::dataReceived, [&](const QByteArray &data) {
        received += data.size();
        // The same endless body fails as TooLarge in an ordinary call; here twice the default
        // limit must pass. The call is then destroyed from within its own signal.
        if (received > 2 * HttpRequest::DEFAULT_MAX_BODY_SIZE)
            call.reset();
    });
    // Deleting the call must also close its connection, which shows in the server losing its last
    // socket.
    ASSERT_SOON(!call && server.findChildren<QTcpSocket *>().isEmpty());
}

} // namespace
