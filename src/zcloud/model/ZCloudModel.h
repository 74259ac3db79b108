// The credentials with which the cloud is called.
#pragma once

#include <QObject>

namespace zcloud {

struct Credentials
{
    QString userId;
    QString password;

    /// The pair that the cloud accepted last. The password is gone after a logout.
    static Credentials stored();

    bool isEmpty() const { return userId.isEmpty() || password.isEmpty(); }
    bool operator==(const Credentials &) const = default;
};

/// Starts with what the secure store holds; the setters leave the store alone.
class ZCloudModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY userIdChanged)
    Q_PROPERTY(QString uuid READ uuid WRITE setUuid NOTIFY uuidChanged)

public:
    // The keys in the secure store.
    static constexpr auto USER_ID_KEY = "userId";
    static constexpr auto PASSWORD_KEY = "password";
    static constexpr auto UUID_KEY = "uuid";

    explicit ZCloudModel(QObject *parent = nullptr);

    QString userId() const { return _credentials.userId; }
    void setUserId(const QString &userId);
    QString password() const { return _credentials.password; }
    void setPassword(const QString &password);
    QString uuid() const { return _uuid; }
    void setUuid(const QString &uuid);

    Credentials credentials() const { return _credentials; }
    bool authIsEmpty() const { return _credentials.isEmpty(); }

signals:
    void userIdChanged();
    void passwordChanged();
    void uuidChanged();

private:
    Credentials _credentials;
    QString _uuid;
};

} // namespace zcloud
