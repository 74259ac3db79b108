// Tells what an account is good for.
#pragma once

#include "ui/views/BaseStatesView.h"

namespace zcloud {

class WhyRegisterView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    WhyRegisterView() { connect(this, &View::closeClicked, this, &View::pop); }
};

} // namespace zcloud
