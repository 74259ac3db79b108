// Nine steps from the smallest and coarsest picture to the largest and finest: three sizes in three qualities each.
#pragma once

#include "ipcam/model/DevParameters.h"
#include "ui/forms/Input.h"

namespace ipcam {

class VideoQualityHSlider : public ui::Input
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings screen has it")
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged USER true)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(QString text READ text NOTIFY valueChanged)

public:
    explicit VideoQualityHSlider(QObject *parent = nullptr) : Input(parent) { }

    /// A pair that has no step shows at the last one, and is kept until the thumb is moved.
    void init(DevParameters::Resolution resolution, DevParameters::Quality quality);
    DevParameters::Resolution resolution() const { return _resolution; }
    DevParameters::Quality quality() const { return _quality; }

    int value() const;
    void setValue(int value);
    /// For the layout: the user moved the thumb to `value`.
    Q_INVOKABLE void move(int value);
    static int maximum();
    /// Such as "640 × 480, fine".
    QString text() const;

signals:
    void valueChanged();

private:
    void store(DevParameters::Resolution resolution, DevParameters::Quality quality);

    DevParameters::Resolution _resolution = DevParameters::Resolution::R320x240;
    DevParameters::Quality _quality = DevParameters::Quality::Middle;
};

} // namespace ipcam
