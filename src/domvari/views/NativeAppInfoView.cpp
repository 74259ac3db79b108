#include "domvari/views/NativeAppInfoView.h"

#include "common/utils/LocalizationUtils.h"
#include "common/utils/Utils.h"
#include "platform/SystemBrowser.h"

namespace domvari {

NativeAppInfoView::NativeAppInfoView()
{
    connect(this, &View::closeClicked, this, &View::pop);
}

void NativeAppInfoView::openStore()
{
    if (common::Utils::isWeb())
        return;
    const char *key =
        common::Utils::isAndroid() ? "views.NativeAppInfoView.link.android" : "views.NativeAppInfoView.link.ios";
    platform::SystemBrowser::open(QUrl(common::LocalizationUtils::getString(key)));
}

} // namespace domvari
