#pragma once
// What the screen reader hears of changes: when the loop goes idle, the layer's focus, the
// focused edit's text, caret and selection, and the names and states of the nodes the reader
// has seen are compared with what they were, and what changed is sent as Qt's accessibility
// events (focus; text inserted, removed or replaced; caret moved; selection; name; state).
// Comparing, rather than a call from every control that changes, keeps the controls free of
// the bus and costs nothing while no reader listens.

#include "platform/ui/access/TAccessibleStates.h"
#include "platform/ui/access/TAccessibleText.h"

#include <QString>

#include <functional>
#include <map>
#include <utility>

class QAccessibleEvent;
class TControl;
class TQtAccessibility;
class TQtAccessibleNode;

class TQtAccessibleEvents {
public:
    explicit TQtAccessibleEvents(TQtAccessibility& Owner) : FOwner(Owner) {}

    void Update();
    // The control is gone: nothing of it is compared any more.
    void Forget(TControl* Control);
    // Where the events go: Qt's bridge, or else a test's watch (Qt passes nothing on while no
    // reader listens, and its offscreen platform has no bridge at all).
    void SetWatch(std::function<void(QAccessibleEvent&)> Watch) { FWatch = std::move(Watch); }

private:
    using TKey = std::pair<TControl*, int>;
    struct TSeen {
        String Name;
        String Description;
        TAccessibleStates States;
        int Rows = -1; // a table's
    };

    void TellShownNotifications();
    void TellFocus();
    void TellText();
    void TellNamesAndStates();
    void TellNode(const TKey& Key, TQtAccessibleNode* Node);
    void TellRows(TQtAccessibleNode* Node, int Was, int Is);
    // The nodes of the control's parts past its last one (the cells of rows removed) are told
    // as destroyed, while they still answer, and then go.
    void TellPartsGone(TControl* Control);
    void Send(QAccessibleEvent& Event);
    // The focus node's context (TAccessible::FocusContext); {nullptr, -1} for none.
    TKey ContextOf(const TKey& Focus);

    TQtAccessibility& FOwner;
    TKey FFocus{nullptr, -1};
    TKey FFocusContext{nullptr, -1};
    TControl* FTextControl = nullptr;
    TAccessibleText FText;
    std::map<TKey, TSeen> FSeen;
    // The notifications shown when last told, with the text they were told with.
    std::map<TControl*, QString> FShownNotifications;
    std::function<void(QAccessibleEvent&)> FWatch;
};
