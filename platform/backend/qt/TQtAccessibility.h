#pragma once
// The layer's controls on Qt's accessibility bridge (and through it on AT-SPI): the nodes Qt
// asks for, made from the controls' describers (platform/ui/access), and the events that tell
// a screen reader what changed since the loop last went idle.
//
// A node is a control (part -1) or one of its parts. A top-level control's node belongs to its
// native window (Qt asks the window for it); the others are registered with Qt when first
// asked for. A destroyed control takes its describer and its nodes with it (free notification).

#include "platform/backend/qt/TQtAccessibleEvents.h"
#include "platform/core/TComponent.h"
#include "platform/ui/access/TAccessibilitySink.h"
#include "platform/ui/access/TAccessible.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>

class QAccessibleEvent;
class QAccessibleInterface;
class QObject;
class QString;
class QWindow;
class TQtAccessibleNode;

class TQtAccessibility final : public TComponent {
public:
    // Layer: where the controls are found and a reader's requests go; NativeWindow: the live
    // native window of a handle, nullptr for none.
    TQtAccessibility(TAccessibilitySink& Layer, std::function<QWindow*(HWND)> NativeWindow);
    ~TQtAccessibility() override;

    // The node of a control (Part -1) or of one of its parts; nullptr for a control without a
    // native window to show in.
    QAccessibleInterface* Node(TControl* Control, int Part = -1);
    // The describer of a live control; nullptr once it is gone.
    TAccessible* Describer(TControl* Control);
    // The native window a top-level control shows in; nullptr for a child control.
    QWindow* WindowOf(TControl* Control) const;
    // The node with the layer's focus; nullptr when no control has it.
    QAccessibleInterface* FocusNode();
    // The one of the running backend; nullptr without one.
    static TQtAccessibility* Current();
    // Tells the screen reader what changed; the backend calls it when the loop goes idle.
    void Update();
    // The events go to Watch rather than to Qt's bridge (TQtAccessibleEvents::SetWatch).
    void SetEventWatch(std::function<void(QAccessibleEvent&)> Watch) {
        FEvents.SetWatch(std::move(Watch));
    }
    // The control's nodes go (a reader holding one finds it gone); the next question makes new
    // ones, which a reader takes for other objects.
    void RenewNodesOf(TControl* Control) { DropNodesOf(Control); }

    // For the nodes.
    TAccessibilitySink& Layer() const { return FLayer; }
    void Remember(TQtAccessibleNode* Node);
    void Forget(TQtAccessibleNode* Node);
    const std::map<std::pair<TControl*, int>, TQtAccessibleNode*>& Nodes() const { return FNodes; }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    static QAccessibleInterface* Factory(const QString& Key, QObject* Object);
    QAccessibleInterface* WindowNode(QObject* Object);
    void DropNodesOf(TControl* Control);

    TAccessibilitySink& FLayer;
    std::function<QWindow*(HWND)> FNativeWindow;
    std::map<TControl*, std::unique_ptr<TAccessible>> FDescribers;
    std::map<std::pair<TControl*, int>, TQtAccessibleNode*> FNodes;
    TQtAccessibleEvents FEvents{*this};
};
