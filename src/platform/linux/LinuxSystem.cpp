// The system extension on Linux.

#include "platform/ApplicationDescriptor.h"
#include "platform/Cipher.h"
#include "platform/DeviceProfile.h"
#include "platform/Folders.h"
#include "platform/ScreenSaver.h"
#include "platform/SecureStore.h"
#include "platform/SystemExtension.h"
#include "platform/linux/DesktopEntry.h"

#include <QMessageAuthenticationCode>

namespace platform {
namespace {

/// The secure store is this system's key store.
QString keyEntry(const QString &alias)
{
    return "keystore/" + alias;
}

class LinuxSystem : public SystemExtension
{
public:
    QString getPicturePath() override
    {
        const QDir folder = Folders::pictures();
        return folder.mkpath(".") ? folder.path() : QString("");
    }

    bool setDisplayRequired(bool required) override
    {
        ScreenSaver::getInstance()->setInhibited(ScreenSaver::Reason::DisplayRequired, required);
        return true;
    }

    bool isInstalled(const QString &id) override { return DesktopEntry::find(id).has_value(); }

    void startApplication(const QString &id) override
    {
        if (const auto entry = DesktopEntry::find(id))
            entry->start();
    }

    QString getShortVersion() override
    {
        const int apiLevel = DeviceProfile::current().apiLevel;
        return apiLevel > 0 ? QString::number(apiLevel) : getVersion().section(u'.', 0, 0);
    }

    QString getVersion() override
    {
        const DeviceProfile profile = DeviceProfile::current();
        return profile.isDesktop() ? QSysInfo::kernelVersion() : profile.systemVersion;
    }

    QString getDeviceName() override { return QSysInfo::machineHostName(); }

    // The machine's own id is confidential, so the cloud gets one that is derived from it for this application alone.
    QString getDeviceId() override
    {
        const QByteArray machine = QSysInfo::machineUniqueId();
        const QString purpose = ApplicationDescriptor::id() + u'/' + DeviceProfile::current().name;
        const QByteArray digest = QMessageAuthenticationCode::hash(
            purpose.toUtf8(), machine.isEmpty() ? getDeviceName().toUtf8() : machine, QCryptographicHash::Sha256);
        return digest.first(16).toHex();
    }

    std::optional<QByteArray> encryptByteArray(const QByteArray &plain, const QString &alias) override
    {
        SecureStore *store = SecureStore::getInstance();
        auto key = store->value(keyEntry(alias));
        if (!key)
            store->setValue(keyEntry(alias), key.emplace(Cipher::newKey()));
        return Cipher::seal(plain, *key);
    }

    std::optional<QByteArray> decryptByteArray(const QByteArray &encrypted, const QString &alias) override
    {
        const auto key = SecureStore::getInstance()->value(keyEntry(alias));
        return key ? Cipher::unseal(encrypted, *key) : std::nullopt;
    }

    void dispose() override { setDisplayRequired(false); }
};

} // namespace

std::unique_ptr<SystemExtension> SystemExtension::createInstance()
{
    return std::make_unique<LinuxSystem>();
}

} // namespace platform
