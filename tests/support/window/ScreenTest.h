// The fixture for tests of screens and components. Any QML warning fails the test, as every warning does.
#pragma once

#include "common/utils/Utils.h"
#include "support/Fixture.h"
#include "support/window/Screens.h"

namespace test {

/// Adds a window to a fixture that derives from test::Fixture. The screens end before the fixture's members do.
template <class Base>
class WithScreens : public Base, public Screens
{
public:
    /// "desktop" (the default), "android-phone", "android-tablet", "ios-phone" or "ios-tablet". Call it first: if a
    /// service has already asked what device it is on, all services are restarted.
    void useDevice(const QString &profile)
    {
        closeWindow();
        Base::set("device.profile", profile);
        if (common::Utils::existingInstance())
            Base::restart();
    }

    /// "en_US" (the default) or "de_DE", for the screens shown from now on.
    static void useLanguage(const QString &locale) { QLocale::setDefault(QLocale(locale)); }

    void TearDown() override
    {
        closeWindow();
        Base::TearDown();
    }
};

using ScreenTest = WithScreens<Fixture>;

} // namespace test
