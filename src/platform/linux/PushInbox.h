// The notifications that this device has received, the newest first, kept across runs.
#pragma once

#include "platform/StoreFile.h"

#include <QJsonArray>

#include <optional>

namespace platform {

class PushInbox
{
public:
    /// Nobody scrolls further, and the file is written whole for each notification.
    static constexpr qsizetype MAX_ENTRIES = 100;

    /// Only a JSON object is kept. One without a `timestamp` gets the time of its arrival.
    void add(const QByteArray &notification);
    void clear();
    QString toJson();

private:
    QJsonArray &entries();
    void store();

    StoreFile _file{"PushInbox.json"};
    std::optional<QJsonArray> _entries;
};

} // namespace platform
