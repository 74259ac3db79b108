#include "common/persistence/DataOverHTTP.h"

#include "platform/Amf3.h"
#include "platform/Settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace common {
namespace {

using namespace platform;
using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(lc, "de.zumrak.common.persistence.DataOverHTTP")

/// The start of the application waits for the list.
constexpr auto LOAD_TIMEOUT = 2s;
/// Later stores wait for the one that is under way.
constexpr auto STORE_TIMEOUT = 30s;

QJsonValue toJson(const QVariant &value)
{
    if (value.canConvert<Amf3::TypedObject>())
        return toJson(value.value<Amf3::TypedObject>().members);
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromLatin1(value.toByteArray().toBase64());
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QJsonValue::Null;
    if (value.typeId() == QMetaType::QVariantList) {
        QJsonArray array;
        for (const QVariant &element : value.toList())
            array.append(toJson(element));
        return array;
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap members = value.toMap();
        QJsonObject object;
        for (const auto &[name, member] : members.asKeyValueRange())
            object.insert(name, toJson(member));
        return object;
    }
    return QJsonValue::fromVariant(value);
}

} // namespace

bool DataOverHTTP::isConfigured()
{
    return !Settings::getInstance()->url("cloud.store").isEmpty();
}

HttpRequest DataOverHTTP::request(const FormFields &fields, std::chrono::milliseconds timeout) const
{
    QUrl url = Settings::getInstance()->url("cloud.store").adjusted(QUrl::StripTrailingSlash);
    url.setPath((url.path() == "/" ? "" : url.path()) + "/api");
    return {
        .url = url,
        .method = "POST",
        .headers = {{"Content-Type", FORM_CONTENT_TYPE}},
        .body = formEncoded(FormFields{{"dst", _store.destination()}} + fields),
        .timeout = timeout,
    };
}

void DataOverHTTP::loadData()
{
    _loaded = false;
    _load = std::make_unique<HttpCall>(request({{"op", "loadData"}}, LOAD_TIMEOUT));
    connect(_load.get(), &HttpCall::finished, this, [this](const HttpResponse &response) {
        if (response.isOk())
            take(response.body);
        else
            qCInfo(lc) << "loadData failed:" << response.status << response.errorText;
        _loaded = true;
        sendWhenFree();
        _store.finishLoading();
    });
}

void DataOverHTTP::take(const QByteArray &body)
{
    // The brackets let Qt's parser take a bare null too.
    const QJsonArray values = QJsonDocument::fromJson('[' + body + ']').array();
    if (values.size() != 1)
        return;
    try {
        _store.readArrayCollection(values.first().toVariant());
    } catch (const std::exception &error) {
        qCDebug(lc) << "loadData reply dropped:" << error.what();
    }
}

void DataOverHTTP::storeData()
{
    _storeWanted = true;
    sendWhenFree();
}

void DataOverHTTP::sendWhenFree()
{
    if (!_loaded || _storing || !std::exchange(_storeWanted, false))
        return;
    try {
        const QByteArray json = QJsonDocument(toJson(_store.storedRecords()).toArray()).toJson(QJsonDocument::Compact);
        const auto onReply = [this](const HttpResponse &response) {
            if (response.isOk())
                qCDebug(lc) << "storeData reply:" << response.body;
            else
                qCInfo(lc) << "storeData failed:" << response.status << response.errorText;
            _storing = false;
            sendWhenFree();
        };
        HttpCall::send(request({{"op", "storeData"}, {"value", json}}, STORE_TIMEOUT), this, onReply);
        _storing = true;
    } catch (const std::exception &error) {
        qCCritical(lc) << error.what();
    }
}

} // namespace common
