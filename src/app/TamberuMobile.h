// The application: it owns the context and the view stacks, registers the tiles, and answers the back key.
#pragma once

#include "app/ApplicationContext.h"
#include "app/MainStack.h"
#include "app/PushRouter.h"
#include "app/UrlRouter.h"
#include "platform/LifeCycle.h"

class QWindow;

namespace tile {
class HomeMenuListButton;
class TileManager;
} // namespace tile

namespace app {

/// TamberuMobileLayout shows it. The secure store must be open before it is made.
class TamberuMobile : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The launcher makes it")
    Q_PROPERTY(ui::ViewNavigator *shownNavigator READ shownNavigator NOTIFY shownNavigatorChanged)

public:
    explicit TamberuMobile(QWindow *stage);
    ~TamberuMobile() override;

    ApplicationContext &applicationContext() { return _context; }

    /// The main stack; null while the login stack is shown.
    MainStack *navigator() const { return _navigator.get(); }
    ui::ViewNavigator *shownNavigator();
    /// The main stack once a link or a notification may push on it; else null.
    MainStack *readyNavigator() const { return _navigator && _navigator->isReady() ? navigator() : nullptr; }

signals:
    void shownNavigatorChanged();
    /// It may be worth asking readyNavigator() again.
    void navigatorReady();

private:
    void onBuildSettingsDone();
    void createHomeMenu();
    void onChangeShowLoginFlag();
    void showMainStack();
    void showLoginStack();
    void onBackKey(platform::LifeCycle::BackKey key);

    ApplicationContext _context;
    tile::TileManager *_tm;
    std::unique_ptr<tile::HomeMenuListButton> _homeMenu;
    ui::ViewNavigator _navigatorLogin;
    std::unique_ptr<MainStack> _navigator;
    UrlRouter _urlRouter{*this, _context.domvariModel};
    PushRouter _pushRouter{*this, _context.domvariModel};
};

} // namespace app
