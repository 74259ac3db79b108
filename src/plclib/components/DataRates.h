// Data rates as layouts see them: `DataRates.level(adapter.txRate)`.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace plclib {

class DataRates : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// From 0 (no link) to 3 (good).
    Q_INVOKABLE static int level(int mbps);
    /// The rate with its unit, or that there is none.
    Q_INVOKABLE static QString text(int mbps);
};

} // namespace plclib
