// The sign-in form under the application's emblem, or beside it on a phone or tablet that lies on its side.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tamberu.Cloud
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property LoginView view
    readonly property bool sideBySide: landscape && !Device.isDesktop

    title: Texts.get("views.home.LoginView.title")
    centerContent: true
    maximumFormWidth: sideBySide ? 1.6 * Theme.formWidth : 0.75 * Theme.formWidth

    bottomActionContent: BarCancelApply {
        buttonCancel.visible: root.view.checking
        applyEnabled: !root.view.checking
        applyLabel: Texts.get("views.home.LoginView.login")
    }

    simpleContent: OnDemand {
        anchors.fill: parent
        active: root.view.checking

        StatusOverlay {
            busy: true
            text: Texts.get("views.home.LoginView.checking")
        }
    }

    GridLayout {
        columns: root.sideBySide ? 2 : 1
        columnSpacing: 5 * Theme.grid
        rowSpacing: 3 * Theme.grid

        ColumnLayout {
            // The form is higher than a phone on its side, and its middle would be out of sight.
            Layout.alignment: Device.isPhone ? Qt.AlignTop : Qt.AlignVCenter
            Layout.topMargin: root.sideBySide && Device.isPhone ? Theme.margin : 0
            Layout.preferredWidth: 0.4 * root.formWidth
            Layout.fillHeight: false
            spacing: 3 * Theme.grid

            Emblem {
                iconName: "extra/Mark"
                heading: Texts.get("views.home.LoginView.name")
                text: Texts.get("views.home.LoginView.claim")
            }

            AccountBenefits {
                visible: root.sideBySide && Device.isTablet
                brief: true
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 0.6 * root.formWidth
            Layout.fillHeight: false
            spacing: 1.5 * Theme.grid

            ErrorBanner {
                visible: root.view.offline && !root.view.errorLabel.hasError
                text: Texts.get("views.home.LoginView.offline")
            }

            ErrorLabelLayout {
                objectName: "errorLabel"
                field: root.view.errorLabel
            }

            TextInputLayout {
                objectName: "userId"
                field: root.view.tin_userid
                label: Texts.get("views.home.LoginView.userId")
            }

            TextInputLayout {
                objectName: "password"
                field: root.view.tin_password
                label: Texts.get("views.home.LoginView.password")
            }

            FlatButtonSkin {
                objectName: "lostPassword"
                Layout.topMargin: -Theme.grid
                visible: root.view.hasLostPasswordPage
                styleName: "Link"
                text: Texts.get("views.home.LoginView.lostPassword")
                onClicked: root.view.onLostPassword()
            }

            FlatButtonSkin {
                objectName: "register"
                Layout.fillWidth: true
                visible: root.view.canRegister
                styleName: "Outline"
                text: Texts.get("views.home.LoginView.register")
                onClicked: root.view.btn_register_clickHandler()
            }

            RowLayout {
                FlatButtonSkin {
                    objectName: "whyRegister"
                    styleName: "Link"
                    text: Texts.get("views.home.WhyRegisterView.title")
                    onClicked: root.view.onWhyRegister()
                }

                Item {
                    Layout.fillWidth: true
                }

                FlatButtonSkin {
                    objectName: "privacyPolicy"
                    styleName: "Link"
                    text: Texts.get("views.home.PrivacyPolicyView.title")
                    onClicked: root.view.onPrivacyPolicy()
                }
            }
        }
    }
}
