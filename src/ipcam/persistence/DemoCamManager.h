// Knows the maker's demo cameras, from the list that ships with the application.
#pragma once

#include "platform/Singleton.h"

#include <QMultiHash>
#include <QString>

namespace ipcam {

/// MAC addresses are compared as they stand, and one that is listed twice is no demo camera.
class DemoCamManager : public platform::Singleton<DemoCamManager>
{
public:
    explicit DemoCamManager(const QByteArray &xml = shippedList());

    static bool isDemoCam(const QString &mac) { return getInstance()->_names.count(mac) == 1; }
    /// Empty for any other camera.
    static QString getDemoCamName(const QString &mac);

private:
    static QByteArray shippedList();

    QMultiHash<QString, QString> _names;
};

} // namespace ipcam
