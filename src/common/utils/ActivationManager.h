// Throws a list of switches when the application comes to the foreground or goes to the background.
#pragma once

#include <QObject>

#include <functional>

namespace common {

class ActivationManager : public QObject
{
    Q_OBJECT

public:
    using Switch = std::function<void(bool activated)>;

    explicit ActivationManager(QObject *parent = nullptr);

    /// They are called in this order; one that throws keeps no other from being called.
    void setActivationsSetter(const QList<Switch> &switches) { _activationsSetter = switches; }
    void setActivationsSetter(const Switch &only) { _activationsSetter = {only}; }

    /// The switch of the UDP extension.
    static void setUDPActivated(bool activated);

signals:
    // Sent after the switches have run.
    void activated();
    void deactivated();

private:
    void fanOut(bool active);

    QList<Switch> _activationsSetter;
};

} // namespace common
