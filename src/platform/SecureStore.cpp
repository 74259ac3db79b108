/*
 * Keeps the values in memory and writes them all, sealed, whenever one changes. The constructor
 * loads a store whose key is in the key file, but leaves one with a keyring key Locked until
 * open() has fetched it. The first save without a key goes through makeKey(), and adopt() then
 * saves whatever has gathered meanwhile. A failed write is logged, and the values stay in memory.
 */
#include "platform/SecureStore.h"

#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/Cipher.h"
#include "platform/Keyring.h"
#include "platform/Settings.h"

#include <QLoggingCategory>
#include <QPointer>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.platform.SecureStore")

QByteArray packed(const QMap<QString, QByteArray> &values)
{
    // Name and value each follow their own length: "pin" with "1234" takes 4 + 3 + 4 + 4 = 15
    // bytes. unpacked() relies on this order.
    ByteWriter writer;
    for (const auto &[name, value] : values.asKeyValueRange()) {
        for (const QByteArray &field : {name.toUtf8(), value})
            writer.u32(field.size()).bytes(field);
    }
    return writer.data();
}

QMap<QString, QByteArray> unpacked(const QByteArray &bytes)
{
    QMap<QString, QByteArray> values;
    for (ByteReader reader(bytes); !reader.atEnd();) {
        const QString name = QString::fromUtf8(reader.bytes(reader.u32()));
        values.insert(name, reader.bytes(reader.u32()).toByteArray());
    }
    return values;
}

} // namespace

SecureStore::SecureStore() : _mayUseKeyring(Settings::getInstance()->text("storage.dir").isEmpty())
{
    if (!_file.exists())
        return;
    try {
        // The header alone tells where the key is. The keyring answers later, so its key cannot be
        // fetched in a constructor.
        if (_file.read().startsWith(header(KeySource::Keyring)))
            _state = State::Locked;
        else if (_keyFile.exists())
            load(_keyFile.read(), KeySource::File);
        else
            throw StoreError("its key is gone");
    } catch (const StoreError &error) {
        giveUpOnFile(error);
    }
}

// The last byte names the key's source. save() and load() also hand these bytes to the cipher, so
// both must build them alike.
QByteArray SecureStore::header(KeySource source)
{
    return QByteArray("TamberuSecrets1") + char(source);
}

// Values should be set only after done() has run, because load() replaces all that is in memory.
void SecureStore::open(QObject *receiver, std::function<void()> done)
{
    if (_state != State::Locked)
        return done();

    // The store itself waits for the keyring, so it is unlocked even if the receiver is destroyed
    // meanwhile; only done() is then left out.
    const auto unlock = [this, receiver = QPointer(receiver), done](const std::optional<QByteArray> &key) {
        try {
            // Without a key the state stays Locked, which keeps save() from writing over a store
            // that a later run may still open.
            if (key)
                load(*key, KeySource::Keyring);
            else
                qCCritical(lc) << "The keyring gives no key, so nothing is remembered in this run. If the key is lost "
                                  "for good, delete"
                               << _file.path();
        } catch (const StoreError &error) {
            giveUpOnFile(error);
        }
        if (receiver)
            done();
    };
    if (_mayUseKeyring)
        Keyring::readKey(this, unlock);
    else
        unlock(std::nullopt);
}

void SecureStore::load(const QByteArray &key, KeySource source)
{
    const QByteArray content = _file.read();
    const QByteArray expected = header(source);
    const auto plain =
        content.startsWith(expected) ? Cipher::unseal(content.sliced(expected.size()), key, expected) : std::nullopt;
    // A foreign header and a failed unsealing both end here, before any member has changed.
    if (!plain)
        throw StoreError("it was changed, or its key was");
    _values = unpacked(*plain);
    _key = key;
    _source = source;
    _state = State::Open;
    _isWritten = true;
}

void SecureStore::giveUpOnFile(const StoreError &error)
{
    qCCritical(lc).nospace() << "Cannot read " << _file.path() << ": " << error.what();
    _file.keepAside();
    // Keyless lets the next change make a key and begin a new file.
    _state = State::Keyless;
}

std::optional<QByteArray> SecureStore::value(const QString &name) const
{
    return _values.contains(name) ? std::optional(_values[name]) : std::nullopt;
}

// An equal value is still written when the last write did not succeed, because _isWritten is then
// false.
void SecureStore::setValue(const QString &name, const QByteArray &value)
{
    // Signing in stores the same credentials at every start; writing them again would only wait for the disk.
    if (const auto known = _values.constFind(name); _isWritten && known != _values.cend() && *known == value)
        return;
    _values.insert(name, value);
    save();
}

void SecureStore::remove(const QString &name)
{
    if (_values.remove(name) > 0)
        save();
}

void SecureStore::save()
{
    // Cleared first, so that each early return and each failure below leaves it false.
    _isWritten = false;
    if (_state == State::Keyless)
        return makeKey();
    // A Locked store must not be overwritten, and while a key is being made, adopt() will save
    // these values too.
    if (_state != State::Open)
        return;
    try {
        const auto sealed = Cipher::seal(packed(_values), _key, header(_source));
        if (!sealed)
            throw StoreError("the cipher failed");
        _file.write(header(_source) + *sealed);
        _isWritten = true;
    } catch (const StoreError &error) {
        qCCritical(lc).nospace() << "Cannot write " << _file.path() << ": " << error.what();
    }
}

// A key that is already there is used again: a store that was kept aside or backed up may still need it.
void SecureStore::makeKey()
{
    if (!_mayUseKeyring)
        return makeKeyFile();
    // Set before the keyring is asked, so that further changes do not ask for a second key.
    _state = State::MakingKey;
    Keyring::readKey(this, [this](const std::optional<QByteArray> &existing) {
        if (existing)
            return adopt(*existing, KeySource::Keyring);
        const QByteArray key = Cipher::newKey();
        // The key is adopted only once it is stored; otherwise the file would be sealed with a key
        // that ends with the process.
        Keyring::writeKey(key, this, [this, key](bool written) {
            if (written)
                adopt(key, KeySource::Keyring);
            else
                makeKeyFile();
        });
    });
}

void SecureStore::makeKeyFile()
{
    try {
        QByteArray key = _keyFile.exists() ? _keyFile.read() : QByteArray();
        // A missing key file gives an empty key, so it takes the same path as one of the wrong
        // size.
        if (key.size() != Cipher::KEY_SIZE) {
            key = Cipher::newKey();
            _keyFile.keepAside();
            _keyFile.write(key);
        }
        adopt(key, KeySource::File);
    } catch (const StoreError &error) {
        // Back to Keyless, so the next change tries again.
        _state = State::Keyless;
        qCCritical(lc).nospace() << "Cannot write " << _keyFile.path() << ": " << error.what();
    }
}

// The state must be Open before save() is called: in Keyless, save() would come straight back to
// making a key.
void SecureStore::adopt(const QByteArray &key, KeySource source)
{
    _key = key;
    _source = source;
    _state = State::Open;
    save();
}

} // namespace platform
