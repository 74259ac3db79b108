/*
 * Runs each function through call(), which looks up the system extension, invokes the given member
 * function on it and turns a missing extension or an exception into the failure value. Nothing is
 * kept between calls.
 */
#include "nativeextensions/system/System.h"

#include "platform/SystemExtension.h"

#include <QLoggingCategory>

namespace nativeextensions::System {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.nativeextensions.System")

using Native = platform::SystemExtension;

/// Gives the failure value, if one is named, or else an empty result.
template <typename Result, typename... Parameters, typename... Failure>
Result call(Result (Native::*operation)(Parameters...), std::tuple<std::type_identity_t<Parameters>...> arguments = {},
            Failure... failure)
{
    try {
        // The lookup stands inside the try as well, so an exception from context() also ends in
        // the failure value.
        if (Native *context = Native::context())
            return std::apply(operation, std::tuple_cat(std::tuple(context), arguments));
    } catch (const std::exception &error) {
        qCDebug(lc) << "The system extension failed:" << error.what();
    }
    // With no failure named this is Result(): false for a bool, a null QString, an empty optional,
    // and a valid expression even for void.
    return Result(failure...);
}

} // namespace

QString getPicturePath()
{
    return call(&Native::getPicturePath, {}, "");
}

bool setDisplayRequired(bool required)
{
    return call(&Native::setDisplayRequired, {required});
}

bool appIsInstalled(const QString &id)
{
    return call(&Native::isInstalled, {id});
}

void appStartApplication(const QString &id)
{
    // Result is void here; call() can still return its expressions, so actions need no version of
    // their own.
    call(&Native::startApplication, {id});
}

QString shortVersion()
{
    return call(&Native::getShortVersion);
}

QString version()
{
    // The empty braces fill the place of the arguments; without them "--" would be taken for those
    // instead of the failure value.
    return call(&Native::getVersion, {}, "--");
}

QString deviceName()
{
    return call(&Native::getDeviceName);
}

QString deviceId()
{
    return call(&Native::getDeviceId);
}

std::optional<QByteArray> encryptByteArray(const QByteArray &plain, const QString &alias)
{
    return call(&Native::encryptByteArray, {plain, alias});
}

std::optional<QByteArray> decryptByteArray(const QByteArray &encrypted, const QString &alias)
{
    return call(&Native::decryptByteArray, {encrypted, alias});
}

void destroy()
{
    call(&Native::dispose);
}

} // namespace nativeextensions::System
