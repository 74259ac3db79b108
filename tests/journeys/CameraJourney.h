// What the journeys through the camera screens share.
#pragma once

#include "ipcam/CamManager.h"
#include "ipcam/cloud/CamListModel.h"
#include "ipcam/views/CamFullScreenView.h"
#include "ipcam/views/CamView.h"
#include "journeys/Journey.h"
#include "support/Outcome.h"

namespace test {

class CameraJourney : public Journey
{
protected:
    /// Before start(): the account has this camera.
    void own(sim::Camera &camera, const QString &name, int rotation = 0)
    {
        home.cloudCameras.addPeekbox(name, camera.mac(), camera.password(), rotation, camera.lens.shoot({}));
    }

    /// Before start(): no camera at home is offered for adding.
    void emptyTheHouse()
    {
        site.hall.setRoad(sim::Camera::Road::HolePunching);
        site.garden.setRoad(sim::Camera::Road::HolePunching);
    }

    /// Starts the application and opens the carousel, with this one camera on it.
    void startWith(sim::Camera &camera, int rotation = 0)
    {
        const auto road = camera.road();
        emptyTheHouse();
        camera.setRoad(road);
        own(camera, "Porch", rotation);
        openCarousel();
    }

    /// Returns when the first-run check and the search on the LAN are over.
    void openCarousel()
    {
        start();
        ASSERT_SOON(ipcam::CamListModel::isSynchronized());
        if (!active<ipcam::CamView>())
            tap(text("views.home.HomeView.btn_cam.label"));
        pass(2s);
    }

    void pass(std::chrono::milliseconds span)
    {
        settle();
        clock.advance(span);
        settle();
    }

    /// Lets time pass until the condition holds; false when it does not within the span.
    [[nodiscard]] bool within(std::chrono::milliseconds span, const std::function<bool()> &condition)
    {
        for (settle(); !condition() && span > 0ms; span -= 100ms)
            pass(100ms);
        return condition();
    }

    [[nodiscard]] bool showsWithin(std::chrono::milliseconds span, const QString &name)
    {
        return within(span, [&] { return shows(name); });
    }

    template <class V>
    [[nodiscard]] bool reaches(std::chrono::milliseconds span = 5s)
    {
        return within(span, [this] { return active<V>() != nullptr; });
    }

    void watch()
    {
        tap("camPage");
        ASSERT_TRUE(showsWithin(5s, "img"));
    }

    void nextPage()
    {
        tap("rightButton");
        pass(1s);
    }

    /// The bytes of the picture that the live view shows.
    QByteArray livePicture()
    {
        return active<ipcam::CamFullScreenView>()->property("picture").value<ipcam::LivePicture *>()->jpeg();
    }

    static ipcam::CamManager &manager() { return *ipcam::CamManager::getInstance(); }
    static ipcam::CamData &record() { return *manager().devices().at(0); }
    void syncWithCloud() { EXPECT_EQ(Outcome(context().peekboxModel.syncData()).wait(), "result"); }

    sim::CameraSite &site = home.cameras;
};

} // namespace test
