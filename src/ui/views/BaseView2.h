// A plain screen with a title of up to two lines that can lead to a previous and a next screen, by swipe or button.
#pragma once

#include "ui/navigation/View.h"

namespace ui {

class BaseView2 : public ui::View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY titleTextChanged)

public:
    /// Takes the place of title().
    QString titleText() const { return _titleText; }
    void setTitleText(const QString &text);

    /// While it is set, a swipe to the right pops the screen.
    const ViewFactory &previousView() const { return _previousView; }
    void setPreviousView(ViewFactory view);
    /// While it is set, a swipe to the left pushes it.
    const ViewFactory &nextView() const { return _nextView; }
    void setNextView(ViewFactory view);

    /// Both push, with the application's run time in milliseconds as data.
    Q_INVOKABLE virtual void gotoNextView();
    Q_INVOKABLE virtual void gotoPreviousView();

signals:
    void titleTextChanged();

protected:
    BaseView2();

private:
    void pushWithRunTime(const ViewFactory &view);

    QString _titleText;
    ViewFactory _previousView;
    ViewFactory _nextView;
};

} // namespace ui
