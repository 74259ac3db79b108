// Named secrets that outlive the process, in one encrypted file.
#pragma once

#include "platform/Singleton.h"
#include "platform/StoreFile.h"

#include <QMap>
#include <QObject>

#include <optional>

namespace platform {

/// Values are read from memory, and each change replaces the file. The key is in the keyring, or in a key file where
/// no keyring runs or `storage.dir` is set; the store records which. The first value that is saved makes the key.
class SecureStore : public QObject, public Singleton<SecureStore>
{
public:
    /// Fetches the key of an existing store from the keyring, and calls back when the values can be read: at once
    /// where the keyring plays no part, and then this call is not even needed. Without its key the store starts empty
    /// and keeps changes in memory only, since the keyring may be back next time.
    void open(QObject *receiver, std::function<void()> done);

    std::optional<QByteArray> value(const QString &name) const;
    void setValue(const QString &name, const QByteArray &value);
    void remove(const QString &name);

private:
    enum class KeySource : char { Keyring = 'R', File = 'F' };
    enum class State {
        Keyless,   ///< nothing readable is stored
        MakingKey, ///< the keyring has been asked for a first key
        Locked,    ///< a store exists whose key is in the keyring
        Open,
    };

    friend Singleton;
    SecureStore();

    static QByteArray header(KeySource source);
    void load(const QByteArray &key, KeySource source);
    void giveUpOnFile(const StoreError &error);
    void save();
    void makeKey();
    void makeKeyFile();
    void adopt(const QByteArray &key, KeySource source);

    StoreFile _file{"secure.store"};
    StoreFile _keyFile{"secure.key"};
    bool _mayUseKeyring;
    State _state = State::Keyless;
    KeySource _source = KeySource::File;
    QByteArray _key;
    QMap<QString, QByteArray> _values;
    /// Whether the file holds all of `_values`.
    bool _isWritten = false;
};

} // namespace platform
