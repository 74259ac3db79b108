#include "zcloud/views/PrivacyPolicyView.h"

#include "common/utils/Assign.h"
#include "common/utils/LocalizationUtils.h"
#include "common/utils/Utils.h"
#include "platform/Folders.h"

#include <QLoggingCategory>

namespace zcloud {
namespace {
Q_LOGGING_CATEGORY(lc, "de.zumrak.zcloud.PrivacyPolicyView")
}

PrivacyPolicyView::PrivacyPolicyView()
{
    connect(this, &View::closeClicked, this, &View::pop);
}

void PrivacyPolicyView::onViewActivate()
{
    BaseStatesView::onViewActivate();
    const QString source = platform::Folders::application().filePath(
        common::LocalizationUtils::getString("views.home.LoginView.privacyPolicy.file"));
    QFile copy(platform::Folders::cache().filePath("data_privacy.html"));
    copy.remove();
    if (!QFile::copy(source, copy.fileName()))
        qCWarning(lc) << "Cannot copy" << source << "to" << copy.fileName();
    else if (!common::Utils::isDesktop())
        _webView->setUrl(QUrl::fromLocalFile(copy.fileName()));
    else if (copy.open(QIODevice::ReadOnly))
        common::assign(this, _plainText, QString::fromUtf8(copy.readAll()), &PrivacyPolicyView::plainTextChanged);
}

} // namespace zcloud
