#include "ipcam/model/CamData.h"

#include "ipcam/persistence/DemoCamManager.h"

namespace ipcam {
namespace {

template <typename T>
bool holds(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<T>();
}

CamConfig configOf(const QVariantMap &source)
{
    const QVariant config = source.value("config");
    if (holds<CamConfig>(config))
        return config.value<CamConfig>();
    if (holds<QVariantMap>(config))
        return CamConfig::fromObject(config.toMap());
    return PeekboxConfig(source.value("deviceid", source.value("deviceId")).toString(),
                         source.value("password").toString());
}

CamServers serversOf(const QVariantMap &source, const CamServers &known)
{
    const auto name = [&](const QString &key, const QString &otherwise) {
        return source.value(key, source.value(key.toLower(), otherwise)).toString();
    };
    return {name("p2pServer1", known.p2pServer1), name("p2pServer2", known.p2pServer2),
            name("relayServer1", known.relayServer1), name("relayServer2", known.relayServer2)};
}

} // namespace

CamData::CamData(QObject *parent) : QObject(parent), _deviceInfo(new common::DeviceInfo(this))
{
    _deviceInfo->setImage("Peekbox.png");
}

QString CamData::text(ConnectionType type)
{
    constexpr const char *NAMES[] = {"Off", "LAN", "P2P", "Relayed"};
    return NAMES[int(type)];
}

void CamData::init(const QVariantMap &source)
{
    if (source.isEmpty())
        return;
    setConnectionType(ConnectionType::Off);
    setConfig(configOf(source));
    initPicture(source);
    if (!source.value("name").isNull())
        setName(source.value("name").toString());
    setOrder(source.value("order", _order).toUInt());
    setIp(source.value("ip", _ip).toString());
    setPort(quint16(source.value("port", _port).toUInt()));
    setServers(serversOf(source, _servers));
    setRotation(source.value("rotation", _rotation).toInt());
    setFps(source.value("fps", _fps).toUInt());
    if (holds<DevParametersPtr>(source.value("parameters")))
        setParameters(source.value("parameters").value<DevParametersPtr>());
    if (const uint sync = source.value("sync", int(_sync)).toUInt(); sync <= SyncState::DELETE_DONE)
        setSync(SyncState(sync));
    setHref(source.value("href", _href).toString());
}

void CamData::initPicture(const QVariantMap &source)
{
    if (const QVariant preview = source.value("previewPicture"); holds<QByteArray>(preview))
        setPicture(preview.toByteArray());
    if (!source.contains("picture"))
        return;

    const QVariant picture = source.value("picture");
    if (holds<QByteArray>(picture))
        setPicture(picture.toByteArray());
    else if (const QByteArray decoded = QByteArray::fromBase64(picture.toString().toLatin1()); !decoded.isEmpty())
        setPicture(decoded);
    if (holds<QDateTime>(source.value("pictureDate")))
        setPictureDate(source.value("pictureDate").toDateTime());
}

QVariantMap CamData::storedProperties() const
{
    QVariantMap object{
        {"config", _config.toObject()}, {"order", _order}, {"rotation", _rotation}, {"sync", int(_sync)}};
    if (_name)
        object.insert("name", *_name);
    if (!_href.isEmpty())
        object.insert("href", _href);
    if (!_picture.isEmpty())
        object.insert("picture", _picture);
    if (_pictureDate.isValid())
        object.insert("pictureDate", _pictureDate);
    return object;
}

void CamData::takeOver(const CamData &other)
{
    common::assign(this, _name, other._name, &CamData::nameChanged);
    setSync(other._sync);
    setHref(other._href);
    setConfig(other._config);
    setPicture(other._picture);
    setPictureDate(other._pictureDate);
    setOrder(other._order);
    setRotation(other._rotation);
    setConnectionType(other._connectionType);
    common::assign(this, _unreachable, other._unreachable, &CamData::unreachableChanged);
    setIp(other._ip);
    setPort(other._port);
    setServers(other._servers);
    setFps(other._fps);
    setParameters(other._parameters);
}

bool CamData::equals(const CamData *other) const
{
    const QString key = _config.key();
    return other && key == other->_config.key() && (!key.isEmpty() || _href == other->_href);
}

bool CamData::nonConfigurable() const
{
    return isPeekbox() && DemoCamManager::isDemoCam(macAddress());
}

void CamData::setPassword(const QString &password)
{
    if (isPeekbox())
        setConfig(PeekboxConfig(macAddress(), password));
}

void CamData::setRotation(int degrees)
{
    common::assign(this, _rotation, (degrees % 360 + 360) % 360, &CamData::rotationChanged);
}

void CamData::setConnectionType(ConnectionType type)
{
    if (type < ConnectionType::Off || type > ConnectionType::Relay)
        return;
    common::assign(this, _connectionType, type, &CamData::connectionTypeChanged);
    if (type != ConnectionType::Off)
        common::assign(this, _unreachable, false, &CamData::unreachableChanged);
}

void CamData::setUnreachable()
{
    setConnectionType(ConnectionType::Off);
    common::assign(this, _unreachable, true, &CamData::unreachableChanged);
}

void CamData::setParameters(const DevParametersPtr &block)
{
    common::assign(this, _parameters, block, &CamData::parametersChanged);
}

qsizetype indexOfCam(const CamRecords &records, const CamData &cam)
{
    const auto found = std::ranges::find_if(records, [&](const CamPtr &record) { return record->equals(&cam); });
    return found == records.end() ? -1 : found - records.begin();
}

} // namespace ipcam
