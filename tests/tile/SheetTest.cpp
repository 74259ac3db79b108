// Draws the sheets of all icons and of all components in each of their states; scripts/sheets runs it.
#include "support/window/ScreenTest.h"
#include "tile/components/FXGIconButton.h"
#include "tile/components/OfflineMessage.h"
#include "ui/buttonbar/StyledButtonBar.h"
#include "ui/carousel/Carousel.h"
#include "ui/forms/DatePicker.h"
#include "ui/forms/ErrorLabel.h"
#include "ui/forms/RichTextCheckBox.h"
#include "ui/forms/TextInput.h"
#include "ui/forms/ToggleSwitchWithLabel.h"
#include "ui/lists/OrientableList.h"
#include "ui/webview/WebView.h"

#include <QPainter>
#include <QStringListModel>

namespace {

// One row of the component sheet. Sheet::cell() pastes the `qml` into a ColumnLayout, so a sample
// can use the attached Layout properties.
struct Sample
{
    const char *caption;
    /// It can refer to the fields of `form`.
    const char *qml;
    /// What the pointer and the focus go to; null for the component as a whole.
    const char *control = nullptr;
};

// The order here is the order of the rows. Without a third entry the control is null and the input
// goes to the component itself; 'Messages', for example, sends it to the second of two list rows.
// Each text needs exactly one outer object, as cell() takes the first one it finds for the
// component.
constexpr Sample SAMPLES[] = {
    {"Flat", "FlatButtonSkin { text: 'Rescan'; iconName: 'normal_40x40/Refresh' }"},
    {"Flat, icon right", "FlatButtonSkin { text: 'Next'; iconName: 'normal_40x40/Next'; iconPlacement: 'right' }"},
    {"Flat, icon on top", "FlatButtonSkin { text: 'Share'; iconName: 'normal_40x40/Share'; iconPlacement: 'top' }"},
    {"Primary", "FlatButtonSkin { text: 'Sign in'; styleName: 'Primary'; Layout.fillWidth: true }"},
    {"Outline", "FlatButtonSkin { text: 'Create an account'; styleName: 'Outline'; Layout.fillWidth: true }"},
    {"Link", "FlatButtonSkin { text: 'Forgot your password?'; styleName: 'Link' }"},
    {"Red", "RedButton { text: 'Reset to factory settings'; styleName: 'ResetFactory' }"},
    {"Pop-up", "PopupButtonSkin { text: 'OK'; styleName: 'PopupOk' }"},
    {"Info", "InfoButtonSkin {}"},
    {"Tool tip",
     "Item { implicitWidth: 120; implicitHeight: 44; ToolTipSkin { y: 8; visible: true; text: 'Refresh' } }"},
    {"Warning", "WarningButtonSkin { text: 'Default password' }"},
    {"List rows",
     "ListGroup { ListButtonSkin { text: 'Data rates'; iconName: 'plain_40x40/DataRate' }"
     "ListButtonSkin { text: 'Messages'; iconName: 'plain_40x40/PushNotification'; notice: true } }",
     "Messages"},
    {"Open-view row", "OpenViewButtonSkin { text: 'Firmware version' }"},
    {"Action bar",
     "ActionBarSkin { Layout.fillWidth: true; title: 'Powerline'; actionContent: MenuListButtonSkin { notice: true } }",
     "Menu"},
    {"Action bar, no title",
     "ActionBarSkin { Layout.fillWidth: true; navigationContent: ButtonClose { styleName: 'Inverse'; "
     "iconName: 'normal_40x40/Cancel'; hideLabel: true } }",
     "Close"},
    {"Cancel and Apply", "BarCancelApply {}", "Apply"},
    {"No and Yes", "BarNoYes {}", "No"},
    {"Cancel and Remove", "BarNoYes { applyPurpose: 'Remove' }", "Remove"},
    {"Tight bar",
     "Bar { leftContent: FlatButtonSkin { text: 'Dashboard'; iconName: 'normal_40x40/Home' } "
     "centerContent: [FlatButtonSkin { text: 'Refresh'; iconName: 'normal_40x40/Refresh' }, "
     "FlatButtonSkin { text: 'Add'; iconName: 'normal_40x40/Add' }] rightContent: ButtonApply {} }",
     "Add"},
    {"Text, empty", "TextInputLayout { field: form.empty; label: 'E-mail address'; prompt: 'you@home.example' }"},
    {"Password, error", "TextInputLayout { field: form.wrong; label: 'Password' }"},
    {"Picker", "PickerFieldLayout { field: form.date; label: 'Date of birth' }"},
    {"Switch, off", "ToggleSwitchSkin { text: 'Status light'; Layout.fillWidth: true }"},
    {"Switch, on", "ToggleSwitchWithLabelLayout { field: form.toggle; label: 'Remote access' }"},
    {"Check box, ticked", "CheckBoxSkin { text: 'Remember me'; styleName: 'CheckBox'; checked: true }"},
    {"Check box, error", "RichTextCheckBoxLayout { field: form.terms }"},
    {"Error label", "ErrorLabelLayout { field: form.error }"},
    {"Texts", "Card { Heading { text: 'Heading' } Label { text: 'Label' } Hint { text: 'Hint' } }"},
    {"Carousel",
     "CarouselSkin { Layout.fillWidth: true; implicitHeight: 170; carousel: form.carousel; itemRenderer: Item { "
     "required property var model; DeviceImage { anchors.fill: parent; anchors.bottomMargin: 40; "
     "image: model.display } } }",
     "rightButton"},
    {"Carousel, narrow",
     "CarouselSkin { Layout.fillWidth: true; implicitHeight: 170; arrowsBesideDots: true; carousel: form.carousel; "
     "itemRenderer: Item { required property var model; DeviceImage { anchors.fill: parent; anchors.bottomMargin: 52; "
     "image: model.display } } }",
     "rightButton"},
    {"Button bar", "StyledButtonBarLayout { bar: form.infrared }", "InfraredOn"},
    {"Button bar, icons", "StyledButtonBarLayout { bar: form.orientation }", "CamOrientation1"},
    {"Slider", "HSliderSkin { to: 8; value: 4 }"},
    {"Navigation rows",
     "ListView { Layout.fillWidth: true; implicitHeight: contentHeight; model: ['Living room', 'Attic']; "
     "delegate: NavigationListItemRenderer { required property string modelData; text: modelData; "
     "picture: 'qrc:/pictures/devices/adapter_socket.svg' } }",
     "Attic"},
    {"Switch row", "ToggleSwitchListItemRenderer { index: 0; text: 'Guest access'; item: ({ switchValue: true }) }"},
    {"Data labels",
     "Card { spacing: 0; DataLabel { label: 'Kitchen'; dataText: '412 Mbit/s'; dataColor: Theme.success } Divider {} "
     "DataLabel { label: 'Attic'; dataText: 'No connection' } }"},
    {"Image container",
     "ImageContainer { source: ':/pictures/camera_no_preview.svg'; label: 'Porch'; availableWidth: 320; "
     "availableHeight: 110 }"},
    {"Waiting", "StatusOverlay { Layout.fillWidth: true; implicitHeight: 130; busy: true; text: 'Saving…' }"},
    {"Orientable list",
     "OrientableListLayout { implicitHeight: 100; list: form.rooms; itemRenderer: Item { id: room; width: 320; "
     "height: 100; required property QtObject modelData; Heading { anchors.centerIn: parent; "
     "text: room.modelData.objectName } } }",
     "rightButton"},
    {"Web view, loading", "WebViewLayout { implicitHeight: 140; webView: form.loading }"},
    {"Web view, failed", "WebViewLayout { implicitHeight: 250; webView: form.failed }", "retryButton"},
    {"Offline", "OfflineMessageSkin { Layout.fillWidth: true; implicitHeight: 130; host: form.offline }"},
    {"Empty", "EmptyState { iconName: 'picture/icon_DashBoard_cam'; heading: 'No cameras yet'; "
              "text: 'Add a camera and see what is going on at home.'; FlatButtonSkin { Layout.alignment: "
              "Qt.AlignHCenter; styleName: 'Primary'; text: 'Add a camera' } }"},
    {"Tiles",
     "Rectangle { Layout.fillWidth: true; implicitHeight: 150; color: Theme.deep; Row { anchors.centerIn: parent; "
     "Repeater { model: [form.tile, form.doomedTile]; TileObjectSkin { required property var modelData; "
     "width: 112; height: 137; host: modelData } } } }",
     "plcLib"},
    {"Item buttons",
     "RowLayout { ItemConfigSkin { text: 'Settings' } OrderUpSkin {} OrderDownSkin {} OrderLeftSkin {} "
     "OrderRightSkin {} }",
     "Settings"},
    {"Inbox row",
     "PushNotificationRenderer { Layout.fillWidth: true; text: 'Front door'; message: 'The door was opened.'; "
     "pnTimestamp: '1 May, 12:00'; leadsOn: true }"},
};

// The columns from left to right. cell() compares these words, and 'up' matches none of its
// branches, so that column shows the component untouched; a misspelt state would look the same.
constexpr const char *STATES[] = {"up", "over", "down", "focused", "disabled"};
constexpr int CAPTION_WIDTH = 170;
constexpr int HEAD_HEIGHT = 32;
// Serves both as the width of the QML root and as the width of the cut from the window, so the two
// agree. The component gets 320 of it, as the column starts at 12 and is 24 narrower.
constexpr int CELL_WIDTH = 344;

// Holds the C++ objects that the samples show through `form`. googletest makes a new Sheet for
// each test, but within a test all cells share these objects, so what the input of one cell
// changes in them is still there in the next.
class Sheet : public test::ScreenTest
{
public:
    Sheet()
    {
        _wrong.setText("secret");
        _wrong.setDisplayAsPassword(true);
        _wrong.setErrorString("The password is wrong.");
        _date.setValue("1985-05-01T12:00:00Z");
        _date.setMandatory(true);
        _toggle.setSelected(true);
        _terms.setTextFlow("I accept the <a href='terms'>terms of use</a>.");
        _terms.setErrorString("Please accept the terms.");
        _error.setErrorString("The cloud cannot be reached.");
        _carousel.setDataProvider(&_devices);
        // Index 1 of four leaves a device on either side, so the right arrow, which the samples
        // use as their control, has somewhere to go.
        _carousel.setSelectedIndex(1);
        _infrared.setShowLabels(true);
        _infrared.setItems({new ui::BarData("Automatic", 0, "InfraredAuto", &_infrared),
                            new ui::BarData("On", 1, "InfraredOn", &_infrared),
                            new ui::BarData("Off", 2, "InfraredOff", &_infrared)});
        QList<ui::BarData *> turns;
        for (int turn = 1; turn <= 4; ++turn)
            turns << new ui::BarData({}, turn, QString("CamOrientation%1").arg(turn), &_orientation);
        _orientation.setItems(turns);
        QObjectList rooms;
        for (const char *name : {"Kitchen", "Attic", "Porch"})
            rooms.emplaceBack(new QObject(&_rooms))->setObjectName(name);
        _rooms.items()->setItems(rooms);
        _rooms.setLandscape(true);
        _loading.setUrl(QUrl("https://home.example"));
        // The error is reported by hand, so the failed state needs no real request and does not
        // depend on the network.
        _failed.web()->reportError(QUrl("https://home.example"), 102, "net::ERR_CONNECTION_REFUSED");
        _offline.setMsg("There is no network connection.");
        _tile.setLabel("Powerline");
        _tile.setStyleName("plcLib");
        _doomedTile.setLabel("Cameras");
        _doomedTile.setStyleName("ipcam");
        // Only this one of the two tiles is in the delete state, so the sample shows both looks
        // side by side.
        _doomedTile.setDeleteState(true);
    }

    /// Puts the sample into the state by real input.
    QImage cell(const Sample &sample, const QString &state)
    {
        const auto field = [](QObject &object) { return QVariant::fromValue(&object); };
        const QVariantMap form{
            {"empty", field(_empty)},       {"wrong", field(_wrong)},       {"date", field(_date)},
            {"toggle", field(_toggle)},     {"terms", field(_terms)},       {"error", field(_error)},
            {"carousel", field(_carousel)}, {"infrared", field(_infrared)}, {"orientation", field(_orientation)},
            {"rooms", field(_rooms)},       {"loading", field(_loading)},   {"failed", field(_failed)},
            {"offline", field(_offline)},   {"tile", field(_tile)},         {"doomedTile", field(_doomedTile)}};
        // The root is as tall as its content plus 8 above and 8 below, so each sample decides the
        // height of its row. The width is filled in first and the sample last, so a percent sign
        // with a digit in a sample would stay as it is.
        QQuickItem *root = showQml(QString("import Tamberu.Tile\n"
                                           "Rectangle { property var form; color: Theme.page; width: %1; "
                                           "height: column.height + 16\n"
                                           "ColumnLayout { id: column; x: 12; y: 8; width: parent.width - 24; %2 } }")
                                       .arg(CELL_WIDTH)
                                       .arg(sample.qml),
                                   {{"form", form}});
        // From the root to the column to the sample's object; the column must stay the first child
        // of the root.
        QQuickItem *component = root->childItems().first()->childItems().first();
        const Target control = sample.control ? Target(sample.control) : Target(component);

        if (state == "over")
            hover(control);
        else if (state == "down")
            press(control);
        else if (state == "disabled")
            component->setEnabled(false);
        // For the other states the loop does not start. Tab is pressed until the control has the
        // focus, but at most four times, so a control that is not reached is drawn as it is and
        // does not hang the run.
        for (int stops = 0; state == "focused" && stops < 4 && !hasFocus(control); ++stops)
            key(Qt::Key_Tab);

        // Only the root's area is cut out of the window. For 'down' this happens while the button
        // is still held, before the clean-up below.
        QImage image = picture().copy(0, 0, CELL_WIDTH, qRound(root->height()));
        // The picture already exists, so the disabled look does not get into it.
        if (state == "down") {
            component->setEnabled(false); // so that letting go is no click
            release();
        }
        // The point at 688 lies to the right of the 344 wide cell, so the next cell does not start
        // with the pointer over its control.
        tapAt({2 * CELL_WIDTH, 0}); // takes the mouse away
        return image;
    }

private:
    ui::TextInput _empty;
    ui::TextInput _wrong;
    ui::DatePicker _date;
    ui::ToggleSwitchWithLabel _toggle;
    ui::RichTextCheckBox _terms;
    ui::ErrorLabel _error;
    // Declared before `_carousel`, which uses it: members are destroyed in reverse order, so the
    // model outlives the carousel.
    QStringListModel _devices{{"adapter_mini.svg", "adapter_wifi.svg", "camera.svg", "gateway.svg"}};
    ui::Carousel _carousel;
    ui::StyledButtonBar _infrared;
    ui::StyledButtonBar _orientation;
    ui::OrientableList _rooms;
    ui::WebView _loading;
    ui::WebView _failed;
    tile::OfflineMessage _offline;
    tile::FXGIconButton _tile;
    tile::FXGIconButton _doomedTile;
};

// Lays out the names in IconSet in twelve columns of 156, which with the padding makes a sheet
// 1888 wide. An icon wider than 140 is scaled down about its centre, so one of 280 gets the scale
// 0.5; a smaller one keeps its size. The caption breaks at the first slash of the name.
TEST_F(Sheet, OfAllIcons)
{
    const QQuickItem *sheet = showQml(R"(Rectangle {
        width: grid.width
        height: grid.height
        color: Theme.line
        Grid {
            id: grid
            columns: 12
            padding: 8
            Repeater {
                model: IconSet.names()
                Item {
                    width: 156
                    height: 132
                    Icon {
                        x: Math.round((parent.width - width) / 2)
                        y: Math.round(50 - height / 2)
                        scale: Math.min(1, 140 / width)
                        name: modelData
                    }
                    Hint {
                        y: 96
                        width: parent.width
                        text: modelData.replace("/", "\n")
                        font: Theme.inter(10, Font.Normal)
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
    })");
    // The height depends on the number of icons and is known only once the grid is built, so the
    // window is fitted afterwards and before the picture is saved.
    resize(sheet->size().toSize());
    savePicture("sheet-icons");
}

// Works in two passes, because an image needs its size up front and the height is known only when
// all cells are drawn. The first pass collects the cells and adds up the row heights, the second
// paints them with the same steps.
TEST_F(Sheet, OfAllComponents)
{
    QList<QList<QImage>> rows;
    int height = HEAD_HEIGHT;
    for (const Sample &sample : SAMPLES) {
        rows.emplace_back();
        for (const char *state : STATES)
            rows.last().append(cell(sample, state));
        // The 'up' picture gives the height for the whole row. The extra pixel is the gap before
        // the next row.
        height += rows.last().first().height() + 1;
    }

    // The width is 170 + 5 * 345 = 1895, with the columns starting at 170, 515, 860, 1205 and
    // 1550.
    QImage sheet(CAPTION_WIDTH + std::ssize(STATES) * (CELL_WIDTH + 1), height, QImage::Format_RGB32);
    // A new QImage has undefined pixels. The white also stays visible in the gaps between the
    // cells.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int y = HEAD_HEIGHT;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const int rowHeight = rows[row].first().height();
        painter.drawText(QRect(8, y, CAPTION_WIDTH, rowHeight), Qt::AlignVCenter, SAMPLES[row].caption);
        for (int column = 0; column < std::ssize(STATES); ++column) {
            const int x = CAPTION_WIDTH + column * (CELL_WIDTH + 1);
            if (row == 0)
                painter.drawText(QRect(x, 0, CELL_WIDTH, HEAD_HEIGHT), Qt::AlignCenter, STATES[column]);
            painter.drawImage(x, y, rows[row][column]);
        }
        y += rowHeight + 1;
    }
    // The painter lives until the end of the test, so it is ended here, before the image is handed
    // on.
    painter.end();
    savePicture("sheet-components", sheet);
}

} // namespace
