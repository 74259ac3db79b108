/*
 * Exchanges the store's whole list with the cloud as JSON in form posts. loadData() and
 * storeData() only start things: the answers arrive in onList() and in the handler inside
 * sendList(), and both end in sendWhenFree(), which decides from _storeWanted, _call, _pause and
 * _isRead what goes out next. A failed request starts _pause, whose tick leads there again.
 */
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
constexpr auto PATIENCE = 2s;
/// Later stores wait for the request that is under way.
constexpr auto REQUEST_TIMEOUT = 30s;
/// Spares a cloud that is in trouble.
constexpr auto RETRY_DELAY = 30s;

QJsonValue toJson(const QVariant &value)
{
    // Comes first since fromVariant() below knows nothing of TypedObject. The type name is
    // dropped, so records read back from the cloud carry none.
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

DataOverHTTP::DataOverHTTP(PersistedDataManager &store) : _store(store), _patience(PATIENCE, 1), _pause(RETRY_DELAY, 1)
{
    connect(&_patience, &Timer::tick, this, [this] { _store.finishLoading(); });
    connect(&_pause, &Timer::tick, this, &DataOverHTTP::sendWhenFree);
}

bool DataOverHTTP::isConfigured()
{
    return !Settings::getInstance()->url("cloud.store").isEmpty();
}

HttpRequest DataOverHTTP::request(const FormFields &fields) const
{
    QUrl url = Settings::getInstance()->url("cloud.store").adjusted(QUrl::StripTrailingSlash);
    // A path of /shop/ becomes /shop/api. A bare / survives the stripping and would give //api, so
    // it is dropped first.
    url.setPath((url.path() == "/" ? "" : url.path()) + "/api");
    return {
        .url = url,
        .method = "POST",
        .headers = {{"Content-Type", FORM_CONTENT_TYPE}},
        .body = formEncoded(FormFields{{"dst", _store.destination()}} + fields),
        .timeout = REQUEST_TIMEOUT,
    };
}

void DataOverHTTP::loadData()
{
    // From here on stores wait for the new list, even if an earlier one was read.
    _isRead = false;
    _pause.stop();
    _patience.restart();
    requestList();
}

void DataOverHTTP::requestList()
{
    _call = std::make_unique<HttpCall>(request({{"op", "loadData"}}));
    connect(_call.get(), &HttpCall::finished, this, &DataOverHTTP::onList);
}

void DataOverHTTP::onList(const HttpResponse &response)
{
    _call.reset();
    _isRead = response.isOk() && take(response.body);
    if (!_isRead) {
        qCInfo(lc) << "loadData failed:" << response.status << response.errorText;
        _pause.restart();
    }
    // True for an answer within the 2 s, good or bad, and for a good one later. A failure after 5
    // s is not announced, since the tick of _patience has already ended the loading.
    if (_isRead || _patience.running()) {
        _patience.stop();
        _store.finishLoading();
    }
    sendWhenFree();
}

/// False for a body that is not JSON, which is cut short or comes from somebody else, such as a hotel's portal.
bool DataOverHTTP::take(const QByteArray &body)
{
    // The brackets let Qt's parser take a bare null too.
    const QJsonArray values = QJsonDocument::fromJson('[' + body + ']').array();
    // An empty body gives no element and counts as read, with the list left as it is. The body 1,2
    // gives two elements and a broken text none, and both return false.
    if (values.size() != 1)
        return body.trimmed().isEmpty();
    try {
        _store.readArrayCollection(values.first().toVariant());
    } catch (const std::exception &error) {
        qCDebug(lc) << "loadData reply dropped:" << error.what();
    }
    return true;
}

void DataOverHTTP::storeData()
{
    _storeWanted = true;
    sendWhenFree();
}

void DataOverHTTP::sendWhenFree()
{
    // Each of these conditions ends with an event that calls here again: a new change, the end of
    // the request, or the tick of the pause.
    if (!_storeWanted || _call || _pause.running())
        return;
    if (_isRead)
        sendList();
    else
        requestList();
}

void DataOverHTTP::sendList()
{
    // Cleared before sending, so that a change made during the request sets it again and goes out
    // next.
    _storeWanted = false;
    try {
        const QByteArray json = QJsonDocument(toJson(_store.storedRecords()).toArray()).toJson(QJsonDocument::Compact);
        _call = std::make_unique<HttpCall>(request({{"op", "storeData"}, {"value", json}}));
    } catch (const std::exception &error) {
        qCCritical(lc) << error.what();
        return;
    }
    connect(_call.get(), &HttpCall::finished, this, [this](const HttpResponse &response) {
        _call.reset();
        if (response.isOk()) {
            qCDebug(lc) << "storeData reply:" << response.body;
        } else {
            qCInfo(lc) << "storeData failed:" << response.status << response.errorText;
            // The retry encodes the list as it is by then, not the body that failed.
            _storeWanted = true;
            _pause.restart();
        }
        sendWhenFree();
    });
}

} // namespace common
