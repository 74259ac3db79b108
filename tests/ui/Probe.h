// A screen that writes down what happens to it, and whose behaviour a test can set.
#pragma once

#include "ui/navigation/ViewNavigator.h"
#include "ui/views/BaseStatesView.h"

namespace test {

class Probe : public ui::BaseStatesView
{
public:
    using Reaction = std::function<void(Probe &)>;

    // The journal is not owned and has to outlive the screen, as the destructor still writes to
    // it.
    Probe(QString name, QStringList *journal, Reaction onAdded = {})
        : _name(std::move(name)), _journal(journal), _onAdded(std::move(onAdded))
    {
        setTitle(_name);
        note("made");
    }
    ~Probe() override { note("dropped"); }

    using BaseStatesView::configureMessageToDisplay;
    using View::listen;

    // Read whenever createReturnObject() is called, so a test may set it even after asking for the
    // pop.
    QVariant returnObject;

private:
    void onAddedToStage() override
    {
        // Noted before the reaction runs, so that whatever the reaction sets off comes later in
        // the journal.
        note("added");
        if (_onAdded)
            _onAdded(*this);
    }
    void creationCompleteHandler() override
    {
        // The base class finishes its own work first; "complete" is noted after it.
        BaseStatesView::creationCompleteHandler();
        note("complete");
    }
    void onViewActivate() override { note("active"); }
    void onRemovedFromStage() override { note("removed"); }
    QVariant createReturnObject() const override { return returnObject; }

    // An entry is the name, a space and the event, as in "A made".
    void note(const char *event) { _journal->append(_name + u' ' + event); }

    QString _name;
    QStringList *_journal;
    Reaction _onAdded;
};

} // namespace test
