// Makes sure that one storage folder has one running application, and hands it what later starts were given.
#pragma once

#include <QObject>

namespace platform {

/// What is handed over arrives as LifeCycle::invoked(). Only the same user can hand anything over.
class SingleInstance : public QObject
{
public:
    SingleInstance();
    ~SingleInstance() override;

    /// False when another process runs on this storage.
    bool isFirst() const { return _isFirst; }

    /// Blocks until the first instance has taken the arguments; false when it does not.
    bool handOver(const QStringList &arguments) const;

private:
    QString socketPath() const;
    void listen();

    int _folder;
    bool _isFirst;
};

} // namespace platform
