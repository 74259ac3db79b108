// The carousel of the user's cameras, from which every other camera screen is reached.
#pragma once

#include "ipcam/model/CamData.h"
#include "tile/views/BaseView.h"
#include "ui/carousel/Carousel.h"
#include "ui/lists/ItemList.h"

#include <QPointer>

namespace ipcam {

class CamManager;

/// Its data is the position of the carousel.
class CamView : public tile::BaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ui::Carousel *carousel MEMBER _carousel CONSTANT)
    Q_PROPERTY(bool waiting MEMBER _waiting NOTIFY waitingChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY selectionChanged)
    Q_PROPERTY(bool configurable READ isConfigurable NOTIFY selectionChanged)

public:
    CamView();

    /// Empty while the carousel is.
    QString deviceName() const;
    bool isConfigurable() const;

    Q_INVOKABLE void watch();
    Q_INVOKABLE void add();
    Q_INVOKABLE void remove();
    Q_INVOKABLE void configure();
    Q_INVOKABLE void goHome();

signals:
    void waitingChanged();
    void selectionChanged();

protected:
    void onAddedToStage() override;
    void onViewActivate() override;
    void onRemovedFromStage() override;

private:
    CamPtr selectedCam() const;
    void showDevices();
    void select(const CamPtr &cam);
    void setWaiting(bool waiting);
    /// Goes on when the screen is gone, since the first run is over even then.
    static void checkFirstRun(const QPointer<CamView> &view, std::chrono::milliseconds waited);

    CamManager *_manager;
    /// Keeps the pages' records alive while the screen slides out.
    CamRecords _devices;
    ui::ItemList *_pages = new ui::ItemList(this);
    ui::Carousel *_carousel = new ui::Carousel(this);
    bool _waiting = false;
};

} // namespace ipcam
