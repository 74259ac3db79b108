// Tells that a camera still has the password on its label, and offers the way to its settings.
#pragma once

#include "ui/views/BaseStatesView.h"

namespace ipcam {

/// Its data is the camera's record.
class ChangeOriginalPasswordView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(QString camName READ camName CONSTANT)

public:
    ChangeOriginalPasswordView();

    QString camName() const;
};

} // namespace ipcam
