// One picture of a camera, to be saved, mailed or made the camera's preview.
#pragma once

#include "ipcam/model/CamData.h"
#include "ipcam/snapshot/Snapshot.h"
#include "ui/views/BaseStatesView.h"

namespace ipcam {

class SnapshotView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ipcam::CamData *device READ device CONSTANT)
    Q_PROPERTY(QByteArray jpeg READ jpeg CONSTANT)

public:
    /// What the screen is pushed with.
    struct Data
    {
        CamPtr device;
        /// As the camera sent it, not turned.
        QByteArray jpeg;
        QSize size;

        Snapshot snapshot() const { return {device->name(), device->macAddress(), jpeg, device->rotation(), size}; }
    };

    CamData *device() const { return dataAs<Data>().device.get(); }
    QByteArray jpeg() const { return dataAs<Data>().jpeg; }

    Q_INVOKABLE void save();
    Q_INVOKABLE void share();
    Q_INVOKABLE void useAsPreview();

signals:
    /// Says where the picture went.
    void snapshotSaved(const QString &where);

protected:
    void onAddedToStage() override;
};

} // namespace ipcam
