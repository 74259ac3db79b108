// Writes snapshots to files and hands them on: on a desktop by the picture folder, elsewhere by the documents folder.
#pragma once

#include "ipcam/snapshot/Snapshot.h"

/// No file is ever replaced: a name that is taken gets a number. False means that nothing was handed on.
namespace ipcam::SnapshotFiles {

/// Whether this device has a place for pictures at all.
bool supportsAddBitmapData();

bool save(const Snapshot &snapshot);
/// Where save() puts a picture, in words for its owner: the folder on a desktop, the photo library elsewhere.
QString savedWhere();
/// Opens a new mail with the picture attached; a mail program that cannot be started is told by
/// platform::MailComposer. `sharedFile` names the file of an earlier share: while it still holds this very picture it
/// is attached again, so that a snapshot shared often leaves one file; else it is given the new file's name.
bool share(const Snapshot &snapshot, QString &sharedFile);

} // namespace ipcam::SnapshotFiles
