// Where the application keeps and finds its files.
#pragma once

#include <QDir>

namespace platform::Folders {

// These two are made on demand, for the user's eyes only, and follow the setting `storage.dir`.
QDir storage();
QDir cache();

// The user's own; they need not exist.
QDir documents();
QDir pictures();

/// The files that are installed with the program.
QDir application();

} // namespace platform::Folders
