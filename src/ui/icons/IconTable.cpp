// The table behind IconSet: a new icon is a drawing in resources/icons and one row here.
#include "ui/icons/IconSet.h"

#include "ui/theme/Colors.h"

namespace ui {
namespace {

// entry() turns this value into an invalid colour, so no row can use 0 as a real tint.
constexpr QRgb OWN = 0; // The drawing keeps its colours.

// Each look is a bit of its own, so that one symbol can belong to several families: NORMAL |
// SELECTED | PLAIN is 7. A further look needs the next free bit, 128, and a row in FAMILIES,
// without which its symbols yield no icons.
enum Look : unsigned { NORMAL = 1, SELECTED = 2, PLAIN = 4, MAKER = 8, BLUE = 16, RED = 32, EXTRA = 64 };

// A style that many symbols share. It gives them the first part of their full name, a square size
// and a tint.
struct Family
{
    // One bit only: with two, the family would take in the symbols of either look.
    Look look;
    const char *name;
    // Width and height alike, so 30 makes a view size of 30x30.
    qreal side;
    QRgb tint;
};

// A drawing that is offered in one or more families. One row becomes as many icons as there are
// families whose bit is set in `looks`.
struct Symbol
{
    // Follows the family and a slash in the full name. Lookup is case-sensitive: "Logout" and
    // "LogOut" are two names.
    const char *name;
    // The file name without folder and extension: "tick" stands for ":/icons/tick.svg".
    const char *drawing;
    // Look bits joined with |. A row with 0 would match no family and so never appear.
    unsigned looks;
};

// An icon outside the families, with a size and tint of its own. Its full name starts with
// "picture/".
struct Picture
{
    const char *name;
    const char *drawing;
    // Need be neither square nor whole, but both sides must be above zero, since IconProvider
    // divides by them. At a requested height of 100, a 38.6846x50 picture is scaled by 2 and comes
    // out 77 pixels wide.
    QSizeF viewSize;
    QRgb tint;
};

// The order of the rows is also the order in which the families appear in IconSet::names().
constexpr Family FAMILIES[] = {
    {NORMAL, "normal_40x40", 40, Colors::BRAND}, {SELECTED, "selected_40x40", 40, Colors::DEEP},
    {PLAIN, "plain_40x40", 40, Colors::BRAND},   {MAKER, "zumrak_plain_40x40", 40, Colors::BRAND},
    {BLUE, "blue_30x30", 30, Colors::BRAND},     {RED, "red_25x25", 25, OWN},
    {EXTRA, "extra", 40, Colors::BRAND},
};

// "Apply" becomes normal_40x40/Apply, selected_40x40/Apply and plain_40x40/Apply, all from the one
// drawing "tick". A name may stand in two rows only if their looks do not overlap; otherwise two
// icons share a full name and find() returns just the later one.
constexpr Symbol SYMBOLS[] = {
    {"AdaptResolution", "adapt-resolution", NORMAL | SELECTED},
    {"Add", "add", NORMAL | SELECTED},
    {"Apply", "tick", NORMAL | SELECTED | PLAIN},
    {"CamOrientation1", "orientation-0", NORMAL | SELECTED},
    {"CamOrientation2", "orientation-90", NORMAL | SELECTED},
    {"CamOrientation3", "orientation-180", NORMAL | SELECTED},
    {"CamOrientation4", "orientation-270", NORMAL | SELECTED},
    {"Cancel", "cross", NORMAL | SELECTED},
    {"Configuration", "sliders", NORMAL | SELECTED},
    {"Dashboard", "dashboard", NORMAL | SELECTED},
    {"DataRate", "bars", NORMAL | SELECTED | PLAIN},
    {"DeleteObject", "trash", NORMAL | SELECTED | PLAIN},
    {"Edit", "pencil", NORMAL | SELECTED},
    {"Encryption", "lock", NORMAL | SELECTED},
    {"FirmwareUpdates", "chip-update", NORMAL | SELECTED},
    {"FirmwareVersion", "chip", NORMAL | SELECTED | PLAIN},
    {"GuestAccount", "guest", NORMAL | SELECTED | PLAIN},
    {"Help", "help", NORMAL | SELECTED},
    {"Home", "house", NORMAL | SELECTED},
    {"InfraredAuto", "infrared-auto", NORMAL | SELECTED},
    {"InfraredOff", "infrared-off", NORMAL | SELECTED},
    {"InfraredOn", "infrared-on", NORMAL | SELECTED},
    {"LEDSettings", "led", NORMAL | SELECTED},
    {"LicensingInformation", "document", NORMAL | SELECTED | PLAIN},
    {"LoadConfiguration", "document-load", NORMAL | SELECTED},
    {"Luminosity", "sun", NORMAL | SELECTED},
    {"Next", "arrow-right", NORMAL | SELECTED | PLAIN},
    {"ParentalControl", "family", NORMAL | SELECTED},
    {"PictureOptions", "picture", NORMAL | SELECTED},
    {"PictureOrientation", "picture-turn", NORMAL | SELECTED},
    {"Previous", "arrow-left", NORMAL | SELECTED},
    {"ProgramInfo", "info", NORMAL | SELECTED},
    {"Refresh", "refresh", NORMAL | SELECTED},
    {"Reset", "reset", NORMAL | SELECTED | PLAIN},
    {"Save", "save", NORMAL | SELECTED},
    {"SaveConfiguration", "document-save", NORMAL | SELECTED},
    {"SetAsPreview", "picture-star", NORMAL | SELECTED},
    {"Share", "share", NORMAL | SELECTED},
    {"ShutDown", "power", NORMAL | SELECTED},
    {"Snapshot", "snapshot", NORMAL | SELECTED},
    {"TimeAndDate", "calendar-clock", NORMAL | SELECTED},
    {"TimeControl", "stopwatch", NORMAL | SELECTED},
    {"Volume", "volume", NORMAL | SELECTED},
    {"WebConfiguration", "browser", NORMAL | SELECTED | PLAIN},
    {"WIFIHandover", "wifi-handover", NORMAL | SELECTED},
    {"WLANConfiguration", "wifi", NORMAL | SELECTED},
    {"WLANFilter", "wifi-filter", NORMAL | SELECTED},
    {"WPS", "pairing", NORMAL | SELECTED},
    {"ScanBarCode", "scan", SELECTED},
    {"About", "info", PLAIN},
    {"ChangePassword", "key", PLAIN},
    {"CheckBox", "check-box", PLAIN},
    {"ClearInbox", "inbox-clear", PLAIN},
    {"Logout", "log-out", PLAIN},
    {"OpenNext", "chevron", PLAIN},
    {"PrivacyPolicy", "shield", PLAIN},
    {"PushNotification", "bell", PLAIN},
    {"Website", "globe", MAKER},
    {"Info", "info", BLUE | EXTRA},
    {"LogOut", "log-out", BLUE},
    {"MenuList", "menu", BLUE},
    {"Attention", "attention", RED},
    {"Busy", "busy", EXTRA},
    {"Cloud", "cloud", EXTRA},
    {"Invite", "person-add", EXTRA},
    {"Lock", "lock", EXTRA},
    {"Mail", "mail", EXTRA},
    {"Maintenance", "wrench", EXTRA},
    {"Mark", "mark", EXTRA},
    {"Offline", "offline", EXTRA},
    {"Play", "play", EXTRA},
    {"VideoOff", "video-off", EXTRA},
    {"Warning", "alert", EXTRA},
    {"WiFi", "wifi", EXTRA},
};

// A drawing may serve here and in SYMBOLS at once: "chevron" is picture/CarouselArrow in one tint
// and plain_40x40/OpenNext in another. Names must be unique within this table, as all its rows
// share one family.
constexpr Picture PICTURES[] = {
    {"IcoDeleteWhite", "trash", {53, 53}, Colors::INVERSE},
    {"IcoResetFactoryWhite", "reset", {53, 53}, Colors::INVERSE},
    {"MoveUp", "move-up", {85.5586, 45.7803}, Colors::BRAND},
    {"MoveDown", "move-down", {85.5586, 45.7793}, Colors::BRAND},
    {"MoveLeft", "move-left", {42.7803, 88.5591}, Colors::BRAND},
    {"MoveRight", "move-right", {42.7803, 88.5591}, Colors::BRAND},
    {"icon_More", "more", {17.3276, 25.9995}, Colors::MUTED},
    {"IcoRefresh", "tall-refresh", {30, 31}, Colors::BRAND},
    {"IcoConfig", "gear", {29, 29}, Colors::BRAND},
    {"IcoConfigDown", "gear-filled", {29, 29}, Colors::DEEP},
    {"icon_DashBoard_button_up", "tile-face", {90, 90}, OWN},
    {"icon_DashBoard_button_delete", "tile-delete", {22, 22.0005}, OWN},
    {"icon_DashBoard_plc", "plug", {40, 40}, Colors::BRAND},
    {"icon_DashBoard_cam", "camera", {40, 40}, Colors::BRAND},
    {"icoDomvariDashBoard", "smart-home", {38.6846, 50}, Colors::BRAND},
    {"IcoConnTypePLC", "small-plug", {17.8604, 18.2339}, Colors::MUTED},
    {"qoruspeed3", "speed", {33.125, 32.1689}, Colors::BRAND},
    {"gradient", "gradient", {36, 36}, OWN},
    {"IcoAbout", "tall-info", {30, 31}, Colors::BRAND},
    {"IcoAboutDown", "tall-info-filled", {30, 31}, Colors::DEEP},
    {"IcoOk", "tall-tick", {30, 31}, Colors::BRAND},
    {"IcoCancel", "tall-cross", {30, 31}, Colors::MUTED},
    {"icoWarning", "warning", {16.6445, 16.645}, Colors::DANGER},
    {"CarouselArrow", "chevron", {40, 40}, Colors::MUTED},
    {"Folder", "folder", {40, 40}, Colors::MUTED},
    {"FolderUp", "folder-up", {40, 40}, Colors::MUTED},
    {"SliderThumb", "slider-thumb", {33.1074, 33.6621}, OWN},
    {"logo", "logo", {270.952, 56.4312}, Colors::BRAND},
};

// Turns one table row into an entry. QColor drops the alpha of a QRgb, so a tint from the tables
// is always opaque.
IconSet::Entry entry(const char *family, const char *name, QSizeF viewSize, const char *drawing, QRgb tint)
{
    return {QString::fromLatin1(family), QString::fromLatin1(name), viewSize,
            QStringLiteral(":/icons/%1.svg").arg(QLatin1StringView(drawing)), tint == OWN ? QColor() : QColor(tint)};
}

} // namespace

const QList<IconSet::Entry> &IconSet::entries()
{
    // Built once, on the first call, and constant from then on. IconSet::find() hands out pointers
    // to these elements, so the list must not be rebuilt or altered.
    static const QList<Entry> ENTRIES = [] {
        QList<Entry> all;
        for (const Family &family : FAMILIES) {
            for (const Symbol &symbol : SYMBOLS) {
                // "Add" has the looks 1 | 2 = 3: it passes for NORMAL (3 & 1) and SELECTED (3 & 2)
                // but not for PLAIN (3 & 4 is 0).
                if (symbol.looks & family.look)
                    all << entry(family.name, symbol.name, {family.side, family.side}, symbol.drawing, family.tint);
            }
        }
        for (const Picture &picture : PICTURES)
            all << entry("picture", picture.name, picture.viewSize, picture.drawing, picture.tint);
        return all;
    }();
    return ENTRIES;
}

} // namespace ui
