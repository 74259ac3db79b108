// The native side of the system extension. A call that fails throws or gives no value.
#pragma once

#include "platform/Extension.h"

#include <optional>

namespace platform {

class SystemExtension : public Extension<SystemExtension>
{
public:
    static constexpr auto ID = "de.zumrak.nativeExtensions.system";
    static std::unique_ptr<SystemExtension> createInstance();
    virtual ~SystemExtension() = default;

    virtual QString getPicturePath() = 0;
    virtual bool setDisplayRequired(bool required) = 0;
    virtual bool isInstalled(const QString &id) = 0;
    virtual void startApplication(const QString &id) = 0;
    virtual QString getShortVersion() = 0;
    virtual QString getVersion() = 0;
    virtual QString getDeviceName() = 0;
    virtual QString getDeviceId() = 0;
    virtual std::optional<QByteArray> encryptByteArray(const QByteArray &plain, const QString &alias) = 0;
    virtual std::optional<QByteArray> decryptByteArray(const QByteArray &encrypted, const QString &alias) = 0;
    /// Gives back whatever the extension holds of the system.
    virtual void dispose() = 0;
};

} // namespace platform
