// The base of everything in the simulated home: it has a name and an address, and can be given a fault.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QRandomGenerator>

#include <chrono>
#include <optional>

namespace sim {

/// The servers of the frame act these out, so every device has all of them.
enum class Fault {
    None,
    Silent,      ///< takes everything and answers nothing
    Slow,        ///< answers after Device::SLOW_DELAY on the platform clock
    Refusing,    ///< answers HTTP with 503, and no datagram
    Garbled,     ///< cuts its answers short and scrambles bytes in them
    Lossy,       ///< loses some datagrams, and drops some connections unanswered
    Duplicating, ///< sends some datagrams twice
    Reordering,  ///< lets some datagrams be overtaken
};

/// The names, in lower case, of all faults but None.
QStringList faultNames();
std::optional<Fault> faultNamed(const QString &name);

/// Addresses: 127.0.0.1 is the application, .10 to .19 the cloud and its services, .20 to .29 adapters, .30 to .49
/// cameras and their servers, .50 to .59 gateways.
class Device : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds SLOW_DELAY{4000};

    Device(const QString &name, const QHostAddress &address, QObject *parent = nullptr);

    QString name() const { return objectName(); }
    QHostAddress address() const { return _address; }

    bool has(Fault fault) const { return _faults.contains(fault); }
    bool isSound() const { return _faults.isEmpty() || has(Fault::None); }
    /// Replaces all faults; None mends the device.
    void setFault(Fault fault) { _faults = {fault}; }
    /// The rate is the share of messages that Lossy, Duplicating and Reordering strike.
    void setFaults(const QList<Fault> &faults, double rate);
    /// Whether the fault is set and strikes this message. The dice are seeded, so a run can be repeated.
    bool strikes(Fault fault);
    QByteArray garbled(QByteArray bytes);

    /// Logs a warning, which fails the test that is running.
    void unexpected(const QString &what) const;

private:
    QHostAddress _address;
    QList<Fault> _faults;
    double _rate = 0.3;
    QRandomGenerator _dice{1};
};

} // namespace sim
