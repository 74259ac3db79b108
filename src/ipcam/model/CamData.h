// One camera of the user: what is stored about it, and what is learnt while the application talks to it.
#pragma once

#include "common/model/DeviceInfo.h"
#include "common/persistence/IPersistedData.h"
#include "ipcam/config/CamConfig.h"
#include "ipcam/config/CamServers.h"
#include "ipcam/model/DevParameters.h"
#include "zcloud/CloudSyncManager.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ipcam {

using SyncState = zcloud::CloudSyncManager::State;

class CamData : public QObject, public common::IPersistedData
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The camera manager has the records")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int sync READ sync NOTIFY syncChanged)
    Q_PROPERTY(QString href READ href WRITE setHref NOTIFY hrefChanged)
    Q_PROPERTY(QString deviceId READ deviceId NOTIFY configChanged)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY configChanged)
    Q_PROPERTY(bool isPeekbox READ isPeekbox NOTIFY configChanged)
    Q_PROPERTY(bool nonConfigurable READ nonConfigurable NOTIFY configChanged)
    Q_PROPERTY(common::DeviceInfo *deviceInfo READ deviceInfo CONSTANT)
    Q_PROPERTY(QByteArray picture READ picture WRITE setPicture NOTIFY pictureChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)
    Q_PROPERTY(QDateTime pictureDate READ pictureDate WRITE setPictureDate NOTIFY pictureDateChanged)
    Q_PROPERTY(ConnectionType connectionType READ connectionType WRITE setConnectionType NOTIFY connectionTypeChanged)
    Q_PROPERTY(bool unreachable READ isUnreachable NOTIFY unreachableChanged)
    Q_PROPERTY(uint order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(int rotation READ rotation WRITE setRotation NOTIFY rotationChanged)
    Q_PROPERTY(QString ip READ ip WRITE setIp NOTIFY ipChanged)
    Q_PROPERTY(quint16 port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(uint fps READ fps WRITE setFps NOTIFY fpsChanged)

public:
    /// The road by which the camera was last reached.
    enum class ConnectionType { Off, Lan, P2p, Relay };
    Q_ENUM(ConnectionType)

    explicit CamData(QObject *parent = nullptr);

    /// "Off", "LAN", "P2P" or "Relayed".
    static QString text(ConnectionType type);

    /// Fills the record from a stored object or one from the cloud. Its "config" is a CamConfig or the stored form of
    /// one.
    void init(const QVariantMap &source) override;
    /// What survives a restart, but for the password, which belongs in the secure store.
    QVariantMap storedProperties() const override;
    /// Becomes like the other record in everything.
    void takeOver(const CamData &other);

    /// Whether both records are about the same camera. Those without a usable config go by their address in the cloud.
    bool equals(const CamData *other) const;
    QString toString() const { return _config.typeDescription(); }

    /// False until a name is given, even an empty one.
    bool hasName() const { return _name.has_value(); }
    QString name() const { return _name.value_or(QString()); }
    void setName(const QString &name) { common::assign(this, _name, name, &CamData::nameChanged); }
    SyncState sync() const { return _sync; }
    void setSync(SyncState sync) { common::assign(this, _sync, sync, &CamData::syncChanged); }
    /// Empty until the cloud has told it.
    QString href() const { return _href; }
    void setHref(const QString &href) { common::assign(this, _href, href, &CamData::hrefChanged); }

    const CamConfig &config() const { return _config; }
    void setConfig(const CamConfig &config) { common::assign(this, _config, config, &CamData::configChanged); }
    bool isPeekbox() const { return _config.peekbox() != nullptr; }
    /// One of the maker's demo cameras, whose settings are not the user's to change.
    bool nonConfigurable() const;
    // Empty for a stream camera, which also takes no password.
    QString deviceId() const { return isPeekbox() ? _config.peekbox()->deviceId() : QString(); }
    QString macAddress() const { return isPeekbox() ? _config.peekbox()->peekboxId : QString(); }
    QString password() const { return isPeekbox() ? _config.peekbox()->password : QString(); }
    void setPassword(const QString &password);

    common::DeviceInfo *deviceInfo() const { return _deviceInfo; }
    /// The preview, a JPEG.
    QByteArray picture() const { return _picture; }
    bool hasPicture() const { return !_picture.isEmpty(); }
    void setPicture(const QByteArray &jpeg) { common::assign(this, _picture, jpeg, &CamData::pictureChanged); }
    QDateTime pictureDate() const { return _pictureDate; }
    void setPictureDate(const QDateTime &at) { common::assign(this, _pictureDate, at, &CamData::pictureDateChanged); }
    uint order() const { return _order; }
    void setOrder(uint order) { common::assign(this, _order, order, &CamData::orderChanged); }
    /// In degrees, always 0 to 359.
    int rotation() const { return _rotation; }
    void setRotation(int degrees);

    ConnectionType connectionType() const { return _connectionType; }
    /// A road other than Off is an answer, so the camera is no longer unreachable.
    void setConnectionType(ConnectionType type);
    /// The last try to reach the camera failed, and it has not been reached since. Until the first try nothing is
    /// known, and it does not count as unreachable.
    bool isUnreachable() const { return _unreachable; }
    /// Also takes its road off.
    void setUnreachable();
    /// Empty while the camera has not been reached.
    QString ip() const { return _ip; }
    void setIp(const QString &ip) { common::assign(this, _ip, ip, &CamData::ipChanged); }
    quint16 port() const { return _port; }
    void setPort(quint16 port) { common::assign(this, _port, port, &CamData::portChanged); }
    const CamServers &servers() const { return _servers; }
    void setServers(const CamServers &servers) { common::assign(this, _servers, servers, &CamData::serversChanged); }
    uint fps() const { return _fps; }
    void setFps(uint fps) { common::assign(this, _fps, fps, &CamData::fpsChanged); }
    /// The block that the camera sent last, or null.
    DevParametersPtr parameters() const { return _parameters; }
    void setParameters(const DevParametersPtr &block);

signals:
    void nameChanged();
    void syncChanged();
    void hrefChanged();
    void configChanged();
    void pictureChanged();
    void pictureDateChanged();
    void orderChanged();
    void rotationChanged();
    void connectionTypeChanged();
    void unreachableChanged();
    void ipChanged();
    void portChanged();
    void serversChanged();
    void fpsChanged();
    void parametersChanged();

private:
    void initPicture(const QVariantMap &source);

    std::optional<QString> _name;
    SyncState _sync = SyncState::NONE;
    QString _href;
    CamConfig _config;
    common::DeviceInfo *_deviceInfo;
    QByteArray _picture;
    QDateTime _pictureDate;
    uint _order = 0;
    int _rotation = 0;

    ConnectionType _connectionType = ConnectionType::Off;
    bool _unreachable = false;
    QString _ip;
    quint16 _port = 0;
    CamServers _servers;
    uint _fps = 0;
    DevParametersPtr _parameters;
};

/// A screen keeps its camera's record alive, also when the camera leaves the list.
using CamPtr = std::shared_ptr<CamData>;
using CamRecords = QList<CamPtr>;

/// Of the first record that equals this one; -1 without any.
qsizetype indexOfCam(const CamRecords &records, const CamData &cam);

} // namespace ipcam
