// The cloud's form API, which keeps one JSON text for each destination.
#pragma once

#include "sim/frame/HttpServer.h"

namespace sim {

class FormApi : public Device
{
public:
    explicit FormApi(QObject *parent = nullptr);

    QUrl url() const { return server.url(); }

    HttpServer server{*this};
    /// By destination. One that has never been stored loads as null.
    QMap<QString, QByteArray> values;

private:
    HttpResponse answer(const HttpRequest &request);
};

} // namespace sim
