#include "platform/backend/qt/TQtAccessibleEvents.h"

#include "platform/backend/qt/QtAccessibleText.h"
#include "platform/backend/qt/TQtAccessibility.h"
#include "platform/backend/qt/TQtAccessibleNode.h"
#include "platform/rtl/String.h"
#include "platform/ui/access/TEditAccessible.h"
#include "platform/ui/access/TGridAccessible.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

// The states a reader hears of as changes; the focus it hears of by the focus event.
QAccessible::State changedStates(const TAccessibleStates& Was, const TAccessibleStates& Is) {
    QAccessible::State changed;
    // A set bit means that the state differs from before, not that it is now on; the receiver asks
    // the node for the current value.
    changed.invisible = Was.Invisible != Is.Invisible;
    changed.disabled = Was.Disabled != Is.Disabled;
    changed.selected = Was.Selected != Is.Selected;
    changed.readOnly = Was.ReadOnly != Is.ReadOnly;
    changed.editable = Was.Editable != Is.Editable;
    changed.active = Was.Active != Is.Active;
    return changed;
}

bool any(const QAccessible::State& S) {
    return S != QAccessible::State();
}

} // namespace

void TQtAccessibleEvents::Send(QAccessibleEvent& Event) {
    if (FWatch)
        FWatch(Event);
    else
        QAccessible::updateAccessibility(&Event);
}

void TQtAccessibleEvents::Update() {
    TellNamesAndStates();
    TellShownNotifications();
    TellFocus();
    TellText();
}

void TQtAccessibleEvents::Forget(TControl* Control) {
    if (FFocus.first == Control)
        FFocus = {nullptr, -1};
    if (FTextControl == Control)
        FTextControl = nullptr;
    FShownNotifications.erase(Control);
    std::erase_if(FSeen, [Control](const auto& Entry) { return Entry.first.first == Control; });
}

TQtAccessibleEvents::TKey TQtAccessibleEvents::ContextOf(const TKey& Focus) {
    TAccessible* describer = Focus.first ? FOwner.Describer(Focus.first) : nullptr;
    int part = -1;
    TControl* control = describer ? describer->FocusContext(part) : nullptr;
    return control ? TKey{control, part} : TKey{nullptr, -1};
}

void TQtAccessibleEvents::TellShownNotifications() {
    // A reader speaks a notification when it becomes showing (a refusal's message, which never
    // takes the focus); Qt tells no window's showing of itself. One shown anew with another
    // text is told again.
    std::map<TControl*, QString> shown;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible())
            continue;
        auto* node =
            dynamic_cast<TQtAccessibleNode*>(QAccessible::queryAccessibleInterface(window));
        if (!node || node->role() != QAccessible::Notification)
            continue;
        const QString text = node->text(QAccessible::Name);
        shown.emplace(node->Control(), text);
        auto was = FShownNotifications.find(node->Control());
        if (was != FShownNotifications.end() && was->second == text)
            continue;
        QAccessibleEvent event(node, QAccessible::ObjectShow);
        Send(event);
    }
    FShownNotifications = std::move(shown);
}

void TQtAccessibleEvents::TellFocus() {
    // NOTE: a reader takes a focus before the window's activation (which Qt tells it once the
    // window system has activated the window) for one in a window it does not read yet, and
    // says nothing of it: the focus waits for the activation.
    if (QGuiApplication::focusWindow() == nullptr)
        return;
    QAccessibleInterface* node = FOwner.FocusNode();
    auto* focus = dynamic_cast<TQtAccessibleNode*>(node);
    TKey key = focus ? TKey{focus->Control(), focus->Part()} : TKey{nullptr, -1};
    const TKey context = ContextOf(key);
    if (key == FFocus && context == FFocusContext)
        return;
    if (key == FFocus && key.first) {
        // The same control moved on (an in-place editor to another cell): a reader hears of a
        // focus on an object that has it already as nothing new, so the control's node is
        // made anew.
        FOwner.RenewNodesOf(key.first);
        node = FOwner.FocusNode();
        if (!node)
            return;
    }
    FFocus = key;
    FFocusContext = context;
    if (!node)
        return;
    if (QAccessibleInterface* around =
            context.first ? FOwner.Node(context.first, context.second) : nullptr) {
        QAccessibleEvent event(around, QAccessible::Focus);
        Send(event);
    }
    QAccessibleEvent event(node, QAccessible::Focus);
    Send(event);
}

void TQtAccessibleEvents::TellText() {
    auto* edit = FFocus.first && FFocus.second == -1
                     ? dynamic_cast<TEditAccessible*>(FOwner.Describer(FFocus.first))
                     : nullptr;
    if (!edit) {
        FTextControl = nullptr;
        return;
    }
    const TAccessibleText now = edit->Text();
    const TAccessibleText was = FText;
    const bool sameControl = FTextControl == FFocus.first;
    FTextControl = FFocus.first;
    FText = now;
    if (!sameControl || now == was)
        return;
    QAccessibleInterface* node = FOwner.Node(FFocus.first);
    const std::u32string before = Utf8ToCodePoints(was.Text);
    const std::u32string after = Utf8ToCodePoints(now.Text);
    if (before != after) {
        // The changed stretch: what lies between the common start and the common end.
        std::size_t head = 0;
        while (head < before.size() && head < after.size() && before[head] == after[head])
            ++head;
        std::size_t tail = 0;
        while (tail < before.size() - head && tail < after.size() - head &&
               before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
        const QString removed =
            QString::fromStdU32String(before.substr(head, before.size() - head - tail));
        const QString inserted =
            QString::fromStdU32String(after.substr(head, after.size() - head - tail));
        const int at = Utf16Offset(QString::fromStdU32String(after), static_cast<int>(head));
        if (!removed.isEmpty() && !inserted.isEmpty()) {
            QAccessibleTextUpdateEvent event(node, at, removed, inserted);
            Send(event);
        } else if (!removed.isEmpty()) {
            QAccessibleTextRemoveEvent event(node, at, removed);
            Send(event);
        } else {
            QAccessibleTextInsertEvent event(node, at, inserted);
            Send(event);
        }
    }
    const QString shown = QString::fromStdString(now.Text);
    if (now.Caret != was.Caret || before != after) {
        QAccessibleTextCursorEvent event(node, Utf16Offset(shown, now.Caret));
        Send(event);
    }
    if (now.SelStart != was.SelStart || now.SelLength != was.SelLength) {
        QAccessibleTextSelectionEvent event(node, Utf16Offset(shown, now.SelStart),
                                            Utf16Offset(shown, now.SelStart + now.SelLength));
        Send(event);
    }
}

void TQtAccessibleEvents::TellNamesAndStates() {
    // A copy: telling may make nodes (a reader asks for a parent).
    std::vector<std::pair<TKey, TQtAccessibleNode*>> nodes(FOwner.Nodes().begin(),
                                                           FOwner.Nodes().end());
    for (const auto& [key, node] : nodes)
        TellNode(key, node);
}

void TQtAccessibleEvents::TellNode(const TKey& Key, TQtAccessibleNode* Node) {
    TAccessible* describer = FOwner.Describer(Key.first);
    if (!describer || Key.second >= describer->PartCount())
        return;
    TSeen now;
    if (Key.second >= 0) {
        const TAccessiblePart part = describer->Part(Key.second);
        now = {part.Name, part.Description, part.States};
    } else {
        now = {describer->Name(), describer->Description(), describer->States()};
        if (auto* grid = dynamic_cast<TGridAccessible*>(describer))
            now.Rows = grid->RowCount();
    }
    auto [seen, first] = FSeen.try_emplace(Key, now);
    if (first)
        return;
    const TSeen was = seen->second;
    seen->second = now;
    if (now.Name != was.Name) {
        QAccessibleEvent event(Node, QAccessible::NameChanged);
        Send(event);
    }
    // A reader speaks a new description of what has the focus: a refusal's message.
    if (now.Description != was.Description) {
        QAccessibleEvent event(Node, QAccessible::DescriptionChanged);
        Send(event);
    }
    if (now.Rows != was.Rows)
        TellRows(Node, was.Rows, now.Rows);
    const QAccessible::State changed = changedStates(was.States, now.States);
    if (any(changed)) {
        QAccessibleStateChangeEvent event(Node, changed);
        Send(event);
    }
}

void TQtAccessibleEvents::TellRows(TQtAccessibleNode* Node, int Was, int Is) {
    const bool added = Is > Was;
    QAccessibleTableModelChangeEvent event(Node,
                                           added ? QAccessibleTableModelChangeEvent::RowsInserted
                                                 : QAccessibleTableModelChangeEvent::RowsRemoved);
    event.setFirstRow(added ? Was : Is);
    event.setLastRow((added ? Is : Was) - 1);
    Send(event);
    // The table's children changed with its rows (Qt 6.4's AT-SPI adaptor passes no model
    // change on): the cells of a new row were added, those of a row removed are gone.
    if (!added) {
        TellPartsGone(Node->Control());
        return;
    }
    auto* grid = dynamic_cast<TGridAccessible*>(FOwner.Describer(Node->Control()));
    for (int row = Was; grid && row < Is; ++row)
        for (int column = 0; column < grid->ColumnCount(); ++column)
            if (QAccessibleInterface* cell =
                    FOwner.Node(Node->Control(), grid->CellPart(row, column))) {
                QAccessibleEvent created(cell, QAccessible::ObjectCreated);
                Send(created);
            }
}

void TQtAccessibleEvents::TellPartsGone(TControl* Control) {
    TAccessible* describer = FOwner.Describer(Control);
    if (!describer)
        return;
    std::vector<TQtAccessibleNode*> gone;
    const auto& nodes = FOwner.Nodes();
    for (auto it = nodes.lower_bound({Control, describer->PartCount()});
         it != nodes.end() && it->first.first == Control; ++it)
        gone.push_back(it->second);
    for (TQtAccessibleNode* node : gone) {
        // The adaptor tells a reader of a destroyed node only while it answers.
        node->SetLeaving();
        QAccessibleEvent event(node, QAccessible::ObjectDestroyed);
        Send(event);
        FSeen.erase({Control, node->Part()});
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(node));
    }
}
