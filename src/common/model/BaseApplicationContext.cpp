/*
 * Reads launch parameters from the set that takeParameters() keeps, and properties from Settings
 * afresh at each call. Both lookups treat an empty text like a missing one and share required(),
 * which turns that into an exception. Only the parameters depend on order: before takeParameters()
 * there is no set to look in.
 */
#include "common/model/BaseApplicationContext.h"

#include "common/utils/IAfterPropertiesSetAware.h"
#include "platform/Settings.h"

using platform::Settings;

namespace common {
namespace {

QString required(const QString &name, const QString &value)
{
    if (value.isEmpty())
        throw std::logic_error("Missing parameter: " + name.toStdString());
    return value;
}

} // namespace

void BaseApplicationContext::takeParameters()
{
    // Stored before the signal, so a receiver can already read the new values.
    _parameters = Settings::getInstance()->launchParameters();
    emit parametersChangedEvent();
}

QString BaseApplicationContext::getParameter(const QString &name, const QString &defaultValue) const
{
    const QString value = _parameters ? _parameters->value(name) : QString();
    return value.isEmpty() ? defaultValue : value;
}

std::optional<QString> BaseApplicationContext::getRequiredParameter(const QString &name) const
{
    return _parameters ? std::optional(required(name, getParameter(name))) : std::nullopt;
}

QString BaseApplicationContext::getProperty(const QString &name, const QString &defaultValue)
{
    const Settings *settings = Settings::getInstance();
    const QString value = settings->has(name) ? settings->text(name) : QString();
    return value.isEmpty() ? defaultValue : value;
}

QString BaseApplicationContext::getRequiredProperty(const QString &name)
{
    return required(name, getProperty(name));
}

void BaseApplicationContext::checkProperties() const
{
    // Looks at direct children only. An exception from one leaves the loop, so the children after
    // it are not checked.
    for (QObject *member : children()) {
        if (auto *aware = dynamic_cast<IAfterPropertiesSetAware *>(member))
            aware->afterProertiesSet();
    }
}

} // namespace common
