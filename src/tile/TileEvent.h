// What tiles report, and what the tile manager asks of the application.
#pragma once

#include <QString>

#include <optional>

namespace tile {

class TileObject;

struct TileEvent
{
    enum class Status {
        // What a tile is.
        Active,
        Inactive,
        Deleted,
        // What is asked for.
        Error,
        Execute,
        Exit,
        Add,
    };

    Status status = Status::Active;
    /// Null for the requests that concern the whole dashboard.
    TileObject *tile = nullptr;
    QString errorMsg;
};

/// The text under which a status is stored.
QString toString(TileEvent::Status status);
std::optional<TileEvent::Status> tileStatusNamed(const QString &text);

/// The request to open the gateway that a push notification is about.
struct PushNotificationItemEvent
{
    QString gw_id;
    int retryCount = 0;
};

} // namespace tile
