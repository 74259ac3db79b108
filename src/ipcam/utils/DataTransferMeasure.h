// Adds up the bytes of the pictures received, and tells their rate and their volume in words.
#pragma once

#include "common/utils/SuspendTimer.h"

namespace ipcam {

class DataTransferMeasure : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString bitrate READ bitrate NOTIFY bitrateChanged)
    Q_PROPERTY(QString volume READ volume NOTIFY volumeChanged)

public:
    explicit DataTransferMeasure(std::chrono::seconds period = std::chrono::seconds(5), QObject *parent = nullptr);

    /// Adds to the total. From then on both texts are announced once a period.
    void setBytes(qint64 count);
    void reset();

    /// What came since the last refresh, over one whole period.
    QString bitrate() const;
    QString volume() const;

signals:
    void bitrateChanged();
    void volumeChanged();

private:
    void refresh();

    std::chrono::seconds _period;
    common::SuspendTimer _timer;
    qint64 _total = 0;
    qint64 _totalAtRefresh = 0;
};

} // namespace ipcam
