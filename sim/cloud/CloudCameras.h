// The simulated cloud's camera lists, one for each account.
#pragma once

#include "sim/cloud/Cloud.h"

namespace sim {

/// Like the real one it refuses a camera, or a name, that the list already has.
class CloudCameras
{
public:
    explicit CloudCameras(Cloud &cloud);
    Q_DISABLE_COPY_MOVE(CloudCameras)

    // These act on the cloud's first account, as another installation would. The first two answer the camera's id.
    int addPeekbox(const QString &name, const QString &mac, const QString &password, int rotation = 0,
                   const QByteArray &preview = {});
    int addStream(const QString &name, const QString &url, const QString &demoCamId);
    void remove(int id);
    /// The documents by their ids, with all their members.
    QMap<int, QJsonObject> documents() { return listOf(_cloud.account()).cameras; }
    /// Empty when there is no camera of this name.
    QJsonObject named(const QString &name);
    QStringList names();

private:
    struct List
    {
        QMap<int, QJsonObject> cameras;
        qint64 changes = 0;
    };

    List &listOf(const Account &account) { return _lists[account.uuid]; }
    HttpResponse index(Account &account);
    HttpResponse store(Account &account, int id, const QJsonObject &document);
    int add(QJsonObject document, const QJsonObject &config);

    Cloud &_cloud;
    QHash<QString, List> _lists;
    int _lastId = 0;
    QDateTime _opened;
};

} // namespace sim
