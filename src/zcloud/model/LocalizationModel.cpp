#include "zcloud/model/LocalizationModel.h"

namespace zcloud {
namespace {

// The codes that the cloud knows, which are not quite those of the standard.
constexpr auto FREQUENT_COUNTRIES = "DE FR GB CH BE NL AT ES PT PL GR SE NO FI DK LU IT";
constexpr auto OTHER_COUNTRIES =
    "AD AE AF AG AI AL AM AN AO AQ AR AS AU AW AX AZ BA BB BD BF BG BH BI BJ BL BM BN BO BQ BR BS BT BV BW BY BZ "
    "CA CC CD CF CG CI CK CL CM CN CO CR CU CV CW CX CY CZ DJ DM DO DZ EC EE EG EH ER ET FJ FK FM FO GA GD GE GF "
    "GG GH GI GL GM GN GP GQ GS GT GU GW GY HK HM HN HR HT HU ID IE IL IM IN IO IQ IR IS JE JM JO JP KE KG KH KI "
    "KM KN KP KR KW KY KZ LA LB LC LI LK LR LS LT LV LY MA MC MD ME MF MG MH MK ML MM MN MO MP MQ MR MS MT MU MV "
    "MW MX MY MZ NA NC NE NF NG NI NP NR NU NZ OM PA PE PF PG PH PK PM PN PR PS PW PY QA RE RO RS RU RW SA SB SC "
    "SD SG SH SI SJ SK SL SM SN SO SR ST SV SX SY SZ TC TD TF TG TH TJ TK TL TM TN TO TR TT TV TW TZ UA UG UM US "
    "UY UZ VA VC VE VG VI VN VU WF WS YE YT ZA ZM ZW";

constexpr std::pair<const char *, const char *> LANGUAGES[] = {
    {"zumrak.config.language.german", "de"},     {"zumrak.config.language.english", "en"},
    {"zumrak.config.language.spanish", "es"},    {"zumrak.config.language.french", "fr"},
    {"zumrak.config.language.italien", "it"},    {"zumrak.config.language.dutch", "nl"},
    {"zumrak.config.language.portuguese", "pt"},
};

void addCountries(ui::TextInputListData &table, const QString &codes)
{
    for (const QString &code : codes.split(u' '))
        table.add("zumrak.countries." + code, code);
}

} // namespace

const ui::TextInputListData &LocalizationModel::filled(const ui::TextInputListData &table)
{
    initModel();
    return table;
}

common::Token LocalizationModel::load()
{
    _countries = _languages = _gender = {};

    addCountries(_countries, FREQUENT_COUNTRIES);
    _countries.addSeparator("zumrak.countries.line", "line");
    addCountries(_countries, OTHER_COUNTRIES);
    for (const auto &[key, value] : LANGUAGES)
        _languages.add(key, value);
    _gender.add("zumrak.config.gender.male", "male");
    _gender.add("zumrak.config.gender.female", "female");

    emit tablesChanged();
    return nullptr;
}

} // namespace zcloud
