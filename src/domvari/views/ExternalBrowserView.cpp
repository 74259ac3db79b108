#include "domvari/views/ExternalBrowserView.h"

namespace domvari {

ExternalBrowserView::ExternalBrowserView()
{
    connect(this, &View::cancelClicked, this, &View::pop);
    connect(this, &View::applyClicked, this, [this] {
        _decision = Decision::Yes;
        pop();
    });
}

QVariant ExternalBrowserView::createReturnObject() const
{
    return QVariant::fromValue(Answer{data(), _decision});
}

} // namespace domvari
