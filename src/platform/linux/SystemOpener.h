// The desktop's opener of web addresses, watched until it has handed the address on.
#pragma once

#include "platform/Singleton.h"

#include <QObject>
#include <QUrl>

namespace platform {

/// xdg-open tells by its exit status whether it found a browser, where Qt's own hand-over tells only that the opener
/// itself could be started. While it lives, it takes the http and https addresses that Qt is asked to open.
class SystemOpener : public QObject, public Singleton<SystemOpener>
{
    Q_OBJECT

public:
    ~SystemOpener() override;

    /// Reports a failure to SystemBrowser.
    Q_INVOKABLE void open(const QUrl &url);

private:
    friend Singleton;
    SystemOpener();
};

} // namespace platform
