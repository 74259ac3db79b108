// The one record of the application metadata store.
#pragma once

#include "common/persistence/IPersistedData.h"

#include <QVariantMap>

#include <optional>

namespace tile {

struct AppData : common::IPersistedData
{
    /// Also reads the form API's spelling: names in lower case, and the tiles' map as JSON text.
    void init(const QVariantMap &value) override;
    QVariantMap storedProperties() const override;

    std::optional<QString> viewName;
    bool hasAddedACamOnce = false;
    /// By status key, a map with `status` and `tileHaveBeenSeenOnce`.
    std::optional<QVariantMap> tilesStatus;
};

} // namespace tile
