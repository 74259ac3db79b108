// A question about a device. A subclass sets the texts and answers applyClicked() (Yes) and cancelClicked() (No).
#pragma once

#include "common/model/DeviceInfo.h"
#include "ui/views/BaseStatesView.h"

#include <QPointer>

namespace ui {

/// A subclass needs no layout of its own.
class ViewNoYes : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(QObject *deviceInfo READ deviceInfo NOTIFY deviceInfoChanged)
    Q_PROPERTY(QString defaultImage READ defaultImage NOTIFY defaultImageChanged)
    Q_PROPERTY(bool deviceLit READ isDeviceLit NOTIFY deviceLitChanged)
    Q_PROPERTY(QString deviceLabel READ deviceLabel NOTIFY deviceLabelChanged)
    Q_PROPERTY(QString info READ info NOTIFY infoChanged)
    Q_PROPERTY(QString yesPurpose READ yesPurpose CONSTANT)

public:
    common::DeviceInfo *deviceInfo() const { return _deviceInfo; }
    void setDeviceInfo(common::DeviceInfo *deviceInfo);
    /// The picture file shown when the device has no picture.
    QString defaultImage() const { return _defaultImage; }
    void setDefaultImage(const QString &fileName);
    /// False while the device cannot be reached: its picture shows its status lights dark then.
    bool isDeviceLit() const { return _deviceLit; }
    void setDeviceLit(bool lit);
    QString deviceLabel() const { return _deviceLabel; }
    void setDeviceLabel(const QString &label);
    QString info() const { return _info; }
    void setInfo(const QString &info);
    /// What Yes does, where it cannot be undone: "Remove" or "Reset". Yes then bears that name, and No is Cancel.
    QString yesPurpose() const { return _yesPurpose; }

signals:
    void deviceInfoChanged();
    void defaultImageChanged();
    void deviceLitChanged();
    void deviceLabelChanged();
    void infoChanged();

protected:
    explicit ViewNoYes(QString yesPurpose = {}) : _yesPurpose(std::move(yesPurpose)) { }

private:
    QPointer<common::DeviceInfo> _deviceInfo;
    QString _defaultImage;
    bool _deviceLit = true;
    QString _deviceLabel;
    QString _info;
    const QString _yesPurpose;
};

} // namespace ui
