// Camera records for tests.
#pragma once

#include "ipcam/model/CamData.h"

namespace test {

/// The number tells one camera from another.
inline QString macOf(int number)
{
    return QString("025A10EE%1").arg(number, 4, 10, QChar(u'0'));
}

inline ipcam::CamPtr cam(const ipcam::CamConfig &config, const std::optional<QString> &name = {})
{
    auto record = std::make_shared<ipcam::CamData>();
    record->setConfig(config);
    if (name)
        record->setName(*name);
    return record;
}

inline ipcam::CamPtr cam(int number, const std::optional<QString> &name = {})
{
    return cam(ipcam::PeekboxConfig(macOf(number), "secret-" + QString::number(number)), name);
}

inline QStringList namesOf(const ipcam::CamRecords &records)
{
    QStringList names;
    for (const ipcam::CamPtr &record : records)
        names.append(record->name());
    return names;
}

} // namespace test
