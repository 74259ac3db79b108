#include "plclib/views/AddView.h"

#include "common/utils/LocalizationUtils.h"
#include "platform/Timer.h"
#include "plclib/PLCManager.h"

using namespace std::chrono_literals;

namespace plclib {

AddView::AddView()
{
    setContentPadding(10);
    connect(_tin, &ui::TextInput::textChanged, this, [this] { _validator->validate(); });
    connect(_tin, &ui::TextInput::enter, this, &AddView::apply);
    connect(this, &View::applyClicked, this, &AddView::apply);
    connect(this, &View::cancelClicked, this, &View::pop);
}

void AddView::creationCompleteHandler()
{
    BaseStatesView::creationCompleteHandler();
    _tin->setFocus();
    // A soft keyboard may miss a focus that is taken while the screen slides in.
    platform::Timer::singleShot(1s, this, [this] { _tin->setFocus(); });
}

void AddView::apply()
{
    // An ID that is still being typed is not called wrong; only one that was meant to be complete.
    _validator->invalidLength = common::LocalizationUtils::getString("views.PLC.AddView.invalidLength");
    if (!_validator->validate().isEmpty() || !isActive())
        return;
    PLCManager::getInstance()->addRemote(_tin->text());
    pop();
}

} // namespace plclib
