// Finds and reads a DataMatrix code in a photo.
#pragma once

#include <QString>

#include <optional>

namespace platform {

/// None when the file is no picture or shows no readable code. A large photo can take a second, so call it from a
/// thread; it gives up when that thread is asked to stop.
std::optional<QString> readDataMatrix(const QString &picturePath);

} // namespace platform
