#include "tile/views/ErrorMessageView.h"

#include "common/dao/AsyncToken.h"
#include "common/utils/LocalizationUtils.h"
#include "tile/TileManager.h"

namespace tile {

ErrorMessageView::ErrorMessageView()
{
    setTitle(common::LocalizationUtils::getString("views.home.ErrorMessageView.title"));
    connect(this, &View::dataChanged, this, &ErrorMessageView::errorTextChanged);
    connect(this, &View::closeClicked, this, &View::pop);
}

QString ErrorMessageView::errorText() const
{
    return data().canConvert<common::Fault>() ? dataAs<common::Fault>().message : data().toString();
}

QString ErrorMessageView::summary() const
{
    return errorText().section(u'\n', 0, 0);
}

QString ErrorMessageView::detail() const
{
    return errorText().section(u'\n', 1).trimmed();
}

void ErrorMessageView::creationCompleteHandler()
{
    BaseStatesView::creationCompleteHandler();
    TileManager::getInstance()->displayingErrorMessageView = false;
}

} // namespace tile
