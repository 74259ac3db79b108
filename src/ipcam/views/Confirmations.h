// The three questions about a camera that are answered with No or Yes.
#pragma once

#include "ipcam/model/CamData.h"
#include "ui/views/ViewNoYes.h"

namespace ipcam {

class CamQuestion : public ui::ViewNoYes
{
    Q_OBJECT

protected:
    /// The question, when there is one, names the camera: "Remove “{0}”?".
    CamQuestion(const QString &titleKey, const QString &infoKey, const QString &questionKey = {},
                const QString &yesPurpose = {});

    /// Asks about the camera, if the data is a record.
    void onAddedToStage() override;
    /// The screen has just been popped.
    virtual void answered(bool yes) = 0;

private:
    void answer(bool yes);

    const QString _questionKey;
};

/// Offers a camera of the LAN for adding. Its data is the camera's device id.
class FoundNewCamView : public CamQuestion
{
    Q_OBJECT

public:
    FoundNewCamView();

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void answered(bool yes) override;

private:
    bool _accepted = false;
};

/// Resets nothing itself: after Yes it hands its record back to the settings screen.
class ResetView : public CamQuestion
{
    Q_OBJECT

public:
    ResetView();

protected:
    void answered(bool yes) override { _confirmed = yes; }
    QVariant createReturnObject() const override { return _confirmed ? data() : QVariant(); }

private:
    bool _confirmed = false;
};

class RemoveView : public CamQuestion
{
    Q_OBJECT

public:
    RemoveView();

protected:
    void answered(bool yes) override;
};

} // namespace ipcam
