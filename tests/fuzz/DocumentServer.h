// An HTTP server that answers with whatever the input says.
#pragma once

#include "sim/frame/Http.h"

#include <QJsonObject>
#include <QTcpServer>

namespace fuzz {

/// The input is a JSON object with an answer for each path, or for each `key` of a query. A number stands for that
/// status, a text for that body, and anything else for itself. "@/" in an answer becomes the server's own address.
class DocumentServer : public QTcpServer
{
public:
    /// No input is large enough to name that many resources, so more requests mean that the client goes in circles.
    static constexpr int MAX_REQUESTS = 5000;

    DocumentServer(const QByteArray &input, const QString &address, quint16 port);

    QString url(const QString &path) const;

private:
    void incomingConnection(qintptr descriptor) override;
    sim::HttpResponse answer(const sim::HttpRequest &request) const;

    const QJsonObject _answers;
    int _requests = 0;
};

} // namespace fuzz
