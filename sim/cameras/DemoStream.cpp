/*
 * Serves an endless multipart JPEG stream to viewers who log in with a cloud account. The route
 * checks the login and passes the socket to serve(), which sends pictures until the socket is
 * gone. The viewers share one lens, so two of them divide its numbered pictures between them.
 */
#include "sim/cameras/DemoStream.h"

#include "platform/Timer.h"
#include "sim/cloud/Cloud.h"

#include <QTcpSocket>

namespace sim {

DemoStream::DemoStream(Cloud &cloud, QObject *parent) : Device("demo-stream", QHostAddress("127.0.0.46"), parent)
{
    _server.routeRaw("GET", PATH, [this, &cloud](const HttpRequest &request, QTcpSocket *socket) {
        const auto login = request.basicLogin();
        const Account *account = login ? cloud.findAccount(login->user) : nullptr;
        if (account && account->password == login->password)
            return serve(socket);
        socket->write(HttpResponse{403}.toBytes());
        socket->disconnectFromHost();
    });
}

void DemoStream::serve(QTcpSocket *socket)
{
    ++_viewers;
    // Counting on destruction covers every way in which a connection can end.
    connect(socket, &QObject::destroyed, this, [this] { --_viewers; });
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: multipart/x-mixed-replace; boundary=frame\r\n"
                  "Connection: close\r\n\r\n");

    // As a child of the socket, the timer goes with it and cannot tick for a deleted one.
    auto *pace = new platform::Timer(FRAME_INTERVAL, platform::Timer::ENDLESS, socket);
    const auto sendPicture = [this, socket] {
        // A viewer who falls behind misses pictures.
        if (has(Fault::Silent) || socket->state() != QTcpSocket::ConnectedState || socket->bytesToWrite() > 1'000'000)
            return;
        // Skipped pictures are never taken, so they use up no number.
        const QByteArray jpeg = lens.shoot({});
        const QByteArray part = "--frame\r\nContent-Type: image/jpeg\r\nContent-Length: "
                                + QByteArray::number(jpeg.size()) + "\r\n\r\n" + jpeg + "\r\n";
        socket->write(has(Fault::Garbled) ? garbled(part) : part);
    };
    connect(pace, &platform::Timer::tick, this, sendPicture);
    pace->start();
    sendPicture();
}

} // namespace sim
