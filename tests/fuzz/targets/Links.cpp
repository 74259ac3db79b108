#include "app/CustomUrl.h"
#include "domvari/views/WebLocation.h"
#include "fuzz/Targets.h"
#include "platform/linux/PushInbox.h"
#include "tile/views/PushNotificationView.h"

namespace fuzz {

bool link(const QByteArray &input, Sandbox &)
{
    const QString text = QString::fromUtf8(input);

    const QString scheme = "tamberu://";
    if (const auto url = app::CustomUrl::find({"tamberu", text}, scheme)) {
        REQUIRE(text.startsWith(scheme + url->target) && !url->target.contains(u'?'));
        REQUIRE(url->arguments.size() <= text.count(u'?'));
        return true;
    }

    using domvari::WebLocation;
    const WebLocation location = WebLocation::parse(text);
    REQUIRE(text.startsWith(location.target.value_or("")) && text.contains(location.gatewayId));
    REQUIRE(location.gatewayId.isEmpty() || location.action == WebLocation::Action::Edit);
    return location.action != WebLocation::Action::Load;
}

bool notifications(const QByteArray &input, Sandbox &)
{
    using tile::PushNotificationView;
    // As the whole text of an inbox, which is how a phone's system hands it over.
    const bool hasRows = !PushNotificationView::rowsOf(QString::fromUtf8(input)).isEmpty();

    // As one notification, which must not cost the user those before it.
    platform::PushInbox inbox;
    inbox.clear();
    inbox.add(R"({"title": "Earlier"})");
    inbox.add(input);
    const QVariantList rows = PushNotificationView::rowsOf(platform::PushInbox().toJson());
    REQUIRE(!rows.isEmpty() && rows.size() <= 2 && rows.last().toMap().value("title") == "Earlier");
    return hasRows;
}

} // namespace fuzz
