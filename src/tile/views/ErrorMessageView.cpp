/*
 * Turns the view's data, a fault or plain text, into a summary and a detail. Nothing is cached:
 * the getters derive their text from data() at each call.
 */
#include "tile/views/ErrorMessageView.h"

#include "common/dao/AsyncToken.h"
#include "common/utils/FailureText.h"
#include "common/utils/LocalizationUtils.h"
#include "tile/TileManager.h"

namespace tile {

ErrorMessageView::ErrorMessageView()
{
    setTitle(common::LocalizationUtils::getString("views.home.ErrorMessageView.title"));
    // The three text properties share this signal, so new data refreshes them together.
    connect(this, &View::dataChanged, this, &ErrorMessageView::errorTextChanged);
    connect(this, &View::closeClicked, this, &View::pop);
}

QString ErrorMessageView::errorText() const
{
    return data().canConvert<common::Fault>() ? dataAs<common::Fault>().message : data().toString();
}

QString ErrorMessageView::summary() const
{
    return common::FailureText(errorText()).sentence();
}

QString ErrorMessageView::detail() const
{
    return common::FailureText(errorText()).detail();
}

void ErrorMessageView::creationCompleteHandler()
{
    BaseStatesView::creationCompleteHandler();
    TileManager::getInstance()->displayingErrorMessageView = false;
}

} // namespace tile
