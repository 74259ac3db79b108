#include "ipcam/views/SnapshotView.h"

#include "ipcam/CamManager.h"
#include "ipcam/snapshot/SnapshotFiles.h"
#include "tile/TileManager.h"

namespace ipcam {

void SnapshotView::onAddedToStage()
{
    BaseStatesView::onAddedToStage();
    listen(this, &View::closeClicked, &View::pop);
    listen(CamManager::getInstance(), &CamManager::complete,
           [this] { emit snapshotSaved(SnapshotFiles::savedWhere()); });
    listen(CamManager::getInstance(), &CamManager::error,
           [](const QString &message) { tile::TileManager::getInstance()->handleError("SnapshotView", message); });
    // Told where the user pressed, as when no browser can be started.
    listen(CamManager::getInstance(), &CamManager::shareFailed, &View::setErrorString);
}

void SnapshotView::save()
{
    CamManager::getInstance()->saveSnapshot(dataAs<Data>().snapshot());
}

void SnapshotView::share()
{
    setErrorString({});
    CamManager::getInstance()->shareSnapshot(dataAs<Data>().snapshot());
}

void SnapshotView::useAsPreview()
{
    const CamPtr cam = dataAs<Data>().device;
    cam->setPicture(jpeg());
    cam->setPictureDate(platform::Clock::current().now());
    CamManager::getInstance()->updateDevice(cam);
    pop();
}

} // namespace ipcam
