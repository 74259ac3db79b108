/*
 * Passes the platform's two life cycle events through fanOut(), which runs the switches and then
 * sends the matching signal. Each switch goes through throwSwitch(), where a std::exception ends
 * in the log; setUDPActivated() takes the same path, so its caller sees none either.
 */
#include "common/utils/ActivationManager.h"

#include "nativeextensions/udp/UDP.h"
#include "platform/LifeCycle.h"

#include <QLoggingCategory>

namespace common {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.common.utils.ActivationManager")

void throwSwitch(const ActivationManager::Switch &activationSwitch, bool activated)
{
    try {
        activationSwitch(activated);
    } catch (const std::exception &error) {
        qCDebug(lc) << "A switch failed:" << error.what();
    }
}

void switchUdp(bool activated)
{
    using nativeextensions::UDP;
    if (UDP::isSupported())
        activated ? UDP::wakeup() : UDP::suspend();
}

} // namespace

ActivationManager::ActivationManager(QObject *parent) : QObject(parent)
{
    using platform::LifeCycle;
    connect(LifeCycle::getInstance(), &LifeCycle::activated, this, [this] { fanOut(true); });
    connect(LifeCycle::getInstance(), &LifeCycle::deactivated, this, [this] { fanOut(false); });
}

void ActivationManager::setUDPActivated(bool activated)
{
    throwSwitch(switchUdp, activated);
}

void ActivationManager::fanOut(bool active)
{
    // Runs over a copy, since a switch may set a new list; that one counts from the next event.
    for (const Switch &activationSwitch : QList(_activationsSetter))
        throwSwitch(activationSwitch, active);
    if (active)
        emit activated();
    else
        emit deactivated();
}

} // namespace common
