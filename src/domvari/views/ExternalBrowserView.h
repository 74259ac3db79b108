// Asks once whether gateways may open in a browser outside the application.
#pragma once

#include "ui/views/BaseStatesView.h"

namespace domvari {

class ExternalBrowserView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    enum class Decision { No, Yes };

    /// The return object, however the screen was left.
    struct Answer
    {
        /// The screen's data.
        QVariant url;
        Decision decision = Decision::No;
    };

    ExternalBrowserView();

protected:
    QVariant createReturnObject() const override;

private:
    Decision _decision = Decision::No;
};

} // namespace domvari
