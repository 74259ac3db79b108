// The table that tells which picture shows which model of adapter.
#pragma once

#include "platform/Singleton.h"

#include <QHash>
#include <QString>

#include <optional>

namespace plclib {

class PLCExternalMetaData : public platform::Singleton<PLCExternalMetaData>
{
public:
    /// Adapters report their model number with or without a leading "MT".
    static QString bareModelNumber(const QString &modelNumber);

    /// The picture's file name.
    std::optional<QString> getMTPicture(const QString &modelNumber) const;

private:
    friend Singleton;
    PLCExternalMetaData();

    QHash<QString, QString> _pictures;
};

} // namespace plclib
