// Gives each style name its icons and colours. A skin reads them with `StyleSheet.of(styleName)`.
pragma Singleton
import QtQuick

QtObject {
    // What a rule does not set.
    readonly property var defaults: ({
        "icon": "",
        "iconSelected": "",
        "iconType": "",
        "iconPlacement": "left",
        "nextIcon": "plain_40x40/OpenNext",
        "noticeIcon": "red_25x25/Attention",
        "checkIcon": "plain_40x40/Apply",
        "borderIcon": "",
        "labelPlacement": "right",
        "gap": 5,
        "color": Theme.brand,
        "colorSelected": Theme.deep,
        "fillColor": "transparent",
        "fillColorSelected": Theme.brandTint,
        "borderColor": "transparent",
        "font": Theme.buttonFont,
        "height": Theme.touchSize,
        "padding": Theme.grid,
        // The filled buttons are the ones that Enter presses.
        "isDefault": false,
        // What cannot be undone: Enter presses it neither as the default nor under the focus.
        "isDestructive": false
    })

    readonly property var rules: ({
        // FlatButtonSkin
        "Primary": { "color": Theme.inverse, "fillColor": Theme.brand, "font": Theme.strongFont, "padding": Theme.margin,
                     "height": Theme.fieldHeight, "isDefault": true },
        "Outline": { "borderColor": Theme.brand, "font": Theme.strongFont, "padding": Theme.margin,
                     "height": Theme.fieldHeight },
        "Link": { "padding": 0 },
        "Inverse": { "color": Theme.inverse },
        "Apply": apply("normal_40x40/Apply", Theme.brand),
        // An apply button that names what it does. What cannot be undone has the danger colour of the red button
        // that led to the question, and the same picture, and only a click, a tap or Space answers with it.
        "Remove": destructive(apply("normal_40x40/DeleteObject", Theme.danger)),
        "Reset": destructive(apply("normal_40x40/Reset", Theme.danger)),
        "Retry": apply("normal_40x40/Refresh", Theme.brand),
        // A flat button that leads to a question about what cannot be undone.
        "Danger": { "color": Theme.danger },
        "Cancel": { "icon": "normal_40x40/Cancel" },
        "Close": { "icon": "normal_40x40/Cancel" },

        // MenuListButtonSkin
        "MenuList": { "icon": "blue_30x30/MenuList", "color": Theme.inverse },

        // RedButton and PopupButtonSkin
        "Delete": { "iconType": "picture/IcoDeleteWhite" },
        "ResetFactory": { "iconType": "picture/IcoResetFactoryWhite" },
        "PopupOk": { "iconType": "picture/IcoOk" },
        "PopupCancel": { "iconType": "picture/IcoCancel" },

        // CheckBoxSkin
        "CheckBox": { "gap": 12 },

        // FlatToggleButtonSkin
        "InfraredAuto": toggle("InfraredAuto"),
        "InfraredOn": toggle("InfraredOn"),
        "InfraredOff": toggle("InfraredOff"),
        "CamOrientation1": toggle("CamOrientation1"),
        "CamOrientation2": toggle("CamOrientation2"),
        "CamOrientation3": toggle("CamOrientation3"),
        "CamOrientation4": toggle("CamOrientation4"),

        "Carousel": { "iconSize": 9 },
        "Divider": { "color": Theme.line, "weight": 1, "paddingTop": 0, "paddingBottom": 0 },
        "ListItem": {
            "backgroundColor": Theme.surface,
            "backgroundSelected": Theme.brandTint,
            "borderColor": Theme.line,
            "cornerRadius": Theme.radius,
            "color": Theme.ink,
            "selectionColor": Theme.brand,
            "paddingTop": 12,
            "paddingBottom": 12
        },

        // The dashboard's tiles
        "plcLib": { "icon": "picture/icon_DashBoard_plc" },
        "ipcam": { "icon": "picture/icon_DashBoard_cam" },
        "domvari": { "icon": "picture/icoDomvariDashBoard" }
    })

    function apply(icon: string, fill: color): var {
        // The padding keeps the German "Zurücksetzen" beside "Abbrechen" on a phone.
        return { "icon": icon, "color": Theme.inverse, "fillColor": fill, "font": Theme.inter(15, Font.DemiBold),
                 "padding": 10, "isDefault": true }
    }

    function destructive(rule: var): var {
        return Object.assign(rule, { "isDefault": false, "isDestructive": true })
    }

    function toggle(icon: string): var {
        return {
            "icon": "normal_40x40/" + icon,
            "iconSelected": "selected_40x40/" + icon,
            "colorSelected": Theme.inverse,
            "fillColorSelected": Theme.brand
        }
    }

    function of(styleName: string): var {
        return Object.assign({}, defaults, rules[styleName])
    }
}
