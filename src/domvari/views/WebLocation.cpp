#include "domvari/views/WebLocation.h"

namespace domvari {
namespace {

constexpr QStringView DOMVARI_FULL_URL = u"/index.html";
constexpr QStringView DOMVARI_LIGHT_URL = u"/light.html";
constexpr QStringView DOMVARI_TOKEN = u"/dv/gateways";
constexpr QStringView EDIT = u"/edit";

/// The web interface separates its pairs with ";".
QMap<QString, QString> parseQuery(const QString &query)
{
    const auto piece = [](const QString &pair, int index) {
        return QUrl::fromPercentEncoding(pair.section(u'=', index, index).toUtf8());
    };
    QMap<QString, QString> arguments;
    for (const QString &pair : query.split(u';', Qt::SkipEmptyParts))
        arguments.insert(piece(pair, 0), piece(pair, 1));
    return arguments;
}

} // namespace

WebLocation WebLocation::parse(const QString &location)
{
    const auto has = [&location](QStringView marker) { return location.indexOf(marker) > 0; };

    WebLocation meaning;
    if (has(DOMVARI_FULL_URL))
        meaning.startPage = DomvariGatewayModel::StartPage::Full;
    else if (has(DOMVARI_LIGHT_URL))
        meaning.startPage = DomvariGatewayModel::StartPage::Light;

    if (has(DOMVARI_TOKEN)) {
        meaning.target = location.section(u'?', 0, 0);
        meaning.arguments = parseQuery(location.section(u'?', 1));
        if (has(EDIT)) {
            meaning.action = Action::Edit;
            meaning.gatewayId =
                location.first(location.indexOf(EDIT)).mid(location.indexOf(DOMVARI_TOKEN) + DOMVARI_TOKEN.size() + 1);
        } else if (meaning.arguments.contains("btztrel")) {
            meaning.action = Action::Reload;
        } else if (meaning.arguments.contains("btzt")) {
            meaning.action = Action::Back;
        }
    } else if (has(u"/logout?")) {
        meaning.action = Action::Back;
    } else if (has(u"/dashboard?")) {
        meaning.action = Action::Dashboard;
    }
    return meaning;
}

} // namespace domvari
