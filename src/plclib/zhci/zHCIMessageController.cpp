#include "plclib/zhci/zHCIMessageController.h"

#include "platform/FormEncoding.h"
#include "platform/HttpCall.h"
#include "plclib/Limits.h"
#include "plclib/zhci/PutExchange.h"
#include "plclib/zhci/messages/Query.h"

#include <QLoggingCategory>

namespace plclib {
namespace {
Q_LOGGING_CATEGORY(lc, "de.zumrak.plclib.zHCIMessageController")
}

zHCIMessageController::zHCIMessageController()
{
    connect(&_queryTimeout, &platform::Timer::completed, this, [this] {
        // They would hold on to the few connections that the adapter is allowed, and block it once it is back.
        _queries = std::make_unique<QObject>();
        emit error({zHCIErrorEvent::ADAPTER_NOT_FOUND});
    });
}

void zHCIMessageController::send(const std::shared_ptr<zHCIBaseMessage> &message, const PLCDataPtr &adapter)
{
    if (!_defaultAdapter || !message)
        return;
    const PLCData &target = adapter ? *adapter : *_defaultAdapter;
    message->request.url = target.zHCIAPIURL();
    qCDebug(lc).noquote() << "To" << message->request.url << message->toString();
    if (const auto set = std::dynamic_pointer_cast<const zHCISetMessage>(message))
        sendSet(set, target);
    else
        sendQuery(message);
}

void zHCIMessageController::sendQuery(const std::shared_ptr<const zHCIBaseMessage> &query)
{
    const platform::HttpRequest request{.url = QUrl(query->request.url + '?' + query->request.data),
                                        .headers = {{"Content-Type", platform::FORM_CONTENT_TYPE}},
                                        .maxBodySize = MAX_ANSWER_SIZE,
                                        .timeout = MAX_EXCHANGE_TIME};
    platform::HttpCall::send(request, _queries.get(), [this, query](const platform::HttpResponse &response) {
        readQueryAnswer(*query, response);
    });
    if (!_queryTimeout.running())
        _queryTimeout.restart();
}

void zHCIMessageController::readQueryAnswer(const zHCIBaseMessage &query, const platform::HttpResponse &response)
{
    // Silence is for the shared time-out to judge; by now this query says nothing about the adapter.
    if (response.error == platform::HttpResponse::Error::Timeout)
        return;
    if (response.error != platform::HttpResponse::Error::None || response.status >= 300) {
        qCInfo(lc).noquote() << query.toString() << "failed:" << response.status << response.errorText;
        emit error({zHCIErrorEvent::ADAPTER_NOT_FOUND});
        return;
    }

    _queryTimeout.stop();
    const zHCIAnswer answer(response.body);
    if (!answer.isJson() && !response.body.isEmpty())
        qCCritical(lc).noquote() << "The answer to" << query.toString() << "is not JSON";

    if (const auto devices = answer.devices()) {
        emit devicesFound(*devices);
    } else if (const auto dataRates = answer.dataRates()) {
        emit dataRatesFound(*dataRates);
    } else if (const auto text = answer.text()) {
        if (query.isAnyOf<Query::AP2_SSID>())
            emit guestAccountSSIDFound(*text, query.request.url);
        else if (query.isAnyOf<Query::AP2_WPAKey>())
            emit guestAccountPasswordFound(*text, query.request.url);
        else if (query.isAnyOf<Query::AP2_Active>())
            emit guestAccountActiveFound(*text == "on", query.request.url);
    }
}

void zHCIMessageController::sendSet(const zHCISetMessagePtr &message, const PLCData &adapter)
{
    auto *exchange = new PutExchange(adapter.ipAddress(), adapter.zHCIPort(), message->request.data, this);
    // It also runs out in the background: a screen is waiting for it.
    auto *timeout = new platform::Timer(TIMEOUT, 1, exchange);
    connect(timeout, &platform::Timer::completed, this, [this] { emit error({zHCIErrorEvent::ADAPTER_NOT_FOUND}); });
    timeout->start();

    const auto end = [exchange, timeout] {
        timeout->stop();
        exchange->deleteLater();
    };
    platform::Timer::singleShot(MAX_EXCHANGE_TIME, exchange, end);
    connect(exchange, &PutExchange::answered, this, [this, message, end](const QByteArray &answer) {
        end();
        readSetAnswer(message, zHCIAnswer(answer));
    });
    connect(exchange, &PutExchange::failed, this, [this, end](const QString &errorText) {
        end();
        emit error({zHCIErrorEvent::FAULT + errorText});
    });
}

void zHCIMessageController::readSetAnswer(const zHCISetMessagePtr &message, const zHCIAnswer &answer)
{
    _queryTimeout.stop();
    if (!answer.isJson())
        qCCritical(lc).noquote() << "The answer to" << message->toString() << "is not JSON";
    if (answer.isOk())
        emit commandSuccess(message);
    else
        emit error({answer.refusal(), message});
}

} // namespace plclib
