/*
 * Answers questions about a window's controls: what a node is, where the focus lies, and whether a
 * press can be passed on. A node names a window and a path of indexes, in which a control's own
 * parts come first and its child controls follow. resolve walks such a path down and pathTo builds
 * one, so both, and the child count that Describe gives, must keep to this numbering. Describers
 * are made anew for each call; a null layer or a path that no longer fits gives false.
 */
#include "platform/backend/win32/TWin32Accessibility.h"

#include "platform/ui/access/AccessibleOf.h"
#include "platform/ui/access/TAccessibilitySink.h"
#include "platform/ui/access/TEditAccessible.h"

#include <functional>
#include <memory>

namespace {

// MSAA's roles and states (oleacc.h), which this side of the backend cannot include.
constexpr long roleTitleBarWindow = 0x09, roleClient = 0x0a, roleMenuPopup = 0x0b,
               roleMenuItem = 0x0c, roleToolTip = 0x0d, roleAlert = 0x08, roleDialog = 0x12,
               roleGrouping = 0x14, roleTable = 0x18, roleColumnHeader = 0x19, roleRowHeader = 0x1a,
               roleCell = 0x1d, roleList = 0x21, roleListItem = 0x22, roleStaticText = 0x29,
               roleText = 0x2a, rolePushButton = 0x2b;
constexpr unsigned long stateUnavailable = 0x1, stateSelected = 0x2, stateFocused = 0x4,
                        stateReadOnly = 0x40, stateInvisible = 0x8000, stateFocusable = 0x100000,
                        stateSelectable = 0x200000;

long msaaRole(TAccessibleRole Role) {
    switch (Role) {
    case TAccessibleRole::Frame:
        return roleClient; // the window around it is the system's own object
    case TAccessibleRole::Dialog:
        return roleDialog;
    case TAccessibleRole::Panel:
        return roleGrouping;
    case TAccessibleRole::Label:
        return roleStaticText;
    case TAccessibleRole::Table:
        return roleTable;
    case TAccessibleRole::Cell:
        return roleCell;
    case TAccessibleRole::ColumnHeader:
        return roleColumnHeader;
    case TAccessibleRole::RowHeader:
        return roleRowHeader;
    case TAccessibleRole::Text:
        return roleText;
    case TAccessibleRole::PushButton:
        return rolePushButton;
    case TAccessibleRole::PopupMenu:
        return roleMenuPopup;
    case TAccessibleRole::MenuItem:
        return roleMenuItem;
    case TAccessibleRole::List:
        return roleList;
    case TAccessibleRole::ListItem:
        return roleListItem;
    case TAccessibleRole::ToolTip:
        return roleToolTip;
    case TAccessibleRole::Notification:
        return roleAlert;
    }
    return roleTitleBarWindow;
}

// The flags are separate bits, so they combine: a focused control that can take the focus gives
// 0x100000 | 0x4 = 0x100004.
unsigned long msaaStates(const TAccessibleStates& S) {
    return (S.Invisible ? stateInvisible : 0) | (S.Disabled ? stateUnavailable : 0) |
           (S.Focusable ? stateFocusable : 0) | (S.Focused ? stateFocused : 0) |
           (S.Selectable ? stateSelectable : 0) | (S.Selected ? stateSelected : 0) |
           (S.ReadOnly ? stateReadOnly : 0);
}

TW32Rect w32(const TRect& R) {
    return {R.Left, R.Top, R.Right, R.Bottom};
}

// A node's describer, and its part (-1: the control itself).
struct TResolved {
    std::unique_ptr<TAccessible> Describer;
    int Part = -1;
};

// Walks the path from the window's control, one index a level. With 3 parts and 2 children, 0 to 2
// name the parts, 3 and 4 the children, and 5 fails. On failure resolved keeps what it held.
bool resolve(TAccessibilitySink& layer, const TW32Node& node, TResolved& resolved) {
    TControl* control = layer.WindowControl(node.Wnd);
    if (control == nullptr)
        return false;
    std::unique_ptr<TAccessible> describer = AccessibleOf(*control);
    for (std::size_t depth = 0; depth < node.Path.size(); ++depth) {
        int index = node.Path[depth];
        const int parts = describer->PartCount();
        if (index < 0)
            return false;
        if (index < parts) {
            if (depth + 1 != node.Path.size())
                return false; // a part has no children
            resolved = {std::move(describer), index};
            return true;
        }
        const std::vector<TControl*> children = describer->ChildControls();
        index -= parts;
        if (index >= static_cast<int>(children.size()))
            return false;
        describer = AccessibleOf(*children[index]);
    }
    // An empty path comes straight here: it names the window's control itself.
    resolved = {std::move(describer), -1};
    return true;
}

// The path from Describer's control down to Wanted's; false when it is not below.
bool pathTo(const TAccessible& describer, const TControl& wanted, std::vector<int>& path) {
    if (&describer.Control() == &wanted)
        return true;
    const std::vector<TControl*> children = describer.ChildControls();
    // Depth first. On success the steps taken stay in path; a branch without the control takes its
    // own step back, so after a false path is as it was at entry.
    for (std::size_t i = 0; i < children.size(); ++i) {
        path.push_back(describer.PartCount() + static_cast<int>(i));
        if (pathTo(*AccessibleOf(*children[i]), wanted, path))
            return true;
        path.pop_back();
    }
    return false;
}

} // namespace

bool TWin32Accessibility::Describe(const TW32Node& Node, TW32NodeInfo& Info) {
    TResolved node;
    if (FLayer == nullptr || !resolve(*FLayer, Node, node))
        return false;
    const TAccessible& describer = *node.Describer;
    if (node.Part >= 0) {
        const TAccessiblePart part = describer.Part(node.Part);
        // A part has no value text and no children, in line with resolve, which refuses a path
        // that goes on below one.
        Info = {msaaRole(part.Role),
                msaaStates(part.States),
                part.Name,
                part.Description,
                String(),
                w32(part.Bounds),
                0,
                part.Pressable};
        return true;
    }
    // The count spans parts and child controls, so 0 to count - 1 are the indexes resolve accepts
    // one level down.
    Info = {msaaRole(describer.Role()),
            msaaStates(describer.States()),
            describer.Name(),
            describer.Description(),
            String(),
            w32(describer.Bounds()),
            describer.PartCount() + static_cast<int>(describer.ChildControls().size()),
            describer.Pressable()};
    if (const auto* edit = dynamic_cast<const TEditAccessible*>(&describer))
        Info.Value = edit->Text().Text;
    return true;
}

// Looks for the layer's focused control below Wnd's. When the focus is in another window the
// search finds nothing and the answer is false, with Node already reset to an empty path.
bool TWin32Accessibility::FocusedNode(TW32Id Wnd, TW32Node& Node) {
    TControl* window = FLayer ? FLayer->WindowControl(Wnd) : nullptr;
    TControl* focus = FLayer ? FLayer->FocusControl() : nullptr;
    if (window == nullptr || focus == nullptr)
        return false;
    Node = {Wnd, {}};
    const std::unique_ptr<TAccessible> root = AccessibleOf(*window);
    if (!pathTo(*root, *focus, Node.Path))
        return false;
    const std::unique_ptr<TAccessible> focused = AccessibleOf(*focus);
    // A negative part means that the control itself has the focus. A part goes last in the path,
    // since resolve takes a part's index as the end of one.
    if (const int part = focused->FocusedPart(); part >= 0)
        Node.Path.push_back(part);
    return true;
}

// Resolves the node again instead of relying on an earlier Describe, as the controls may have
// changed in between. True says that the press was handed to the layer, not what came of it.
bool TWin32Accessibility::Press(const TW32Node& Node) {
    TResolved node;
    if (FLayer == nullptr || !resolve(*FLayer, Node, node))
        return false;
    const bool pressable =
        node.Part >= 0 ? node.Describer->Part(node.Part).Pressable : node.Describer->Pressable();
    if (!pressable)
        return false;
    FLayer->Press(*node.Describer, node.Part);
    return true;
}
