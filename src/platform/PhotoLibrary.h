// The user's collection of photos.
#pragma once

#include <QString>

namespace platform::PhotoLibrary {

bool acceptsPictures();

/// Never replaces a picture: a name that is taken gets a number.
bool add(const QString &fileName, const QByteArray &picture);

} // namespace platform::PhotoLibrary
