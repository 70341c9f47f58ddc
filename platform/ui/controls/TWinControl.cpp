/*
 * Gives a control a window handle, child controls, a tab order, keyboard focus and painting.
 * Handles are made on demand, parent before child, and a native window is made for a top-level
 * control alone; child windows are handles in the window manager, painted by PaintTree onto the
 * top-level surface. UpdateShowing carries visibility down the tree, and Realign shares the client
 * area among aligned children. Messages go through two tables: Dispatch for what the class
 * handles, DefaultHandler for what is left over. Focus changes go to the form through TFormFocus,
 * so a control must still have its parent when it reports one.
 */
#include "platform/ui/controls/TWinControl.h"

#include "platform/rtl/TScopeGuard.h"
#include "platform/ui/controls/TFormFocus.h"
#include "platform/ui/graphics/DrawEdge.h"
#include "platform/ui/graphics/TCanvasDCScope.h"
#include "platform/ui/window/FocusMessages.h"
#include "platform/ui/window/KeyMessages.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/PaintMessages.h"
#include "platform/ui/window/SysCommandMessage.h"
#include "platform/ui/window/TWindowManager.h"

#include <algorithm>

WZ_REGISTER(TWinControl) {
    Published.Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder);
    Published.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(false);
    Published.Property("OnEnter", &TWinControl::OnEnter, &TWinControl::OnEnter);
    Published.Property("OnExit", &TWinControl::OnExit, &TWinControl::OnExit);
    Published.Property("OnKeyDown", &TWinControl::OnKeyDown, &TWinControl::OnKeyDown);
    Published.Property("OnKeyPress", &TWinControl::OnKeyPress, &TWinControl::OnKeyPress);
    Published.Property("OnKeyUp", &TWinControl::OnKeyUp, &TWinControl::OnKeyUp);
}

namespace {

// The border a style draws inside the window rectangle.
TRect ownBorder(const TCreateParams& p) {
    int w = 0;
    // WS_CAPTION contains the WS_BORDER bit, so the whole mask is compared; with a caption the
    // border belongs to the system's frame and is not counted here. WS_BORDER with
    // WS_EX_CLIENTEDGE gives 1 + 2 = 3 on each side.
    bool caption = (p.Style & WS_CAPTION) == WS_CAPTION;
    if ((p.Style & WS_BORDER) && !caption)
        w += 1;
    if (p.ExStyle & WS_EX_CLIENTEDGE)
        w += 2;
    return {w, w, w, w};
}

TNativeWindowParams nativeParams(const TCreateParams& p) {
    TNativeWindowParams n;
    n.Caption = p.Caption;
    n.Style = p.Style;
    n.ExStyle = p.ExStyle;
    n.ClassStyle = p.WindowClass.style;
    n.Owner = p.WndParent;
    return n;
}

// The system's frame around the top-level window Wnd, made with p.
TRect systemFrame(HWND Wnd, const TCreateParams& p) {
    TBackend* backend = GetBackend();
    return backend ? backend->Windows().FrameExtents(Wnd, nativeParams(p)) : TRect{};
}

TRect addExtents(const TRect& a, const TRect& b) {
    return {a.Left + b.Left, a.Top + b.Top, a.Right + b.Right, a.Bottom + b.Bottom};
}

bool isDialogKey(int key) {
    switch (key) {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
        return true;
    default:
        return false;
    }
}

// The focus of the form Control lies on: its top-level parent's, when that is a form.
TFormFocus* formFocusOf(const TWinControl* Control) {
    return dynamic_cast<TFormFocus*>(Control->TopLevel());
}

} // namespace

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

void TWinControl::BeforeDestruction() {
    // Removal comes first because RemoveControl needs FParent to find the form and to destroy the
    // handle as a child's; DestroyHandle after it has work to do just for a control without a
    // parent.
    if (FParent)
        FParent->RemoveControl(this);
    DestroyHandle();
    // Children leave before the owner destroys its components; those that nobody owns go
    // with their parent.
    while (!FControls.empty()) {
        TControl* child = FControls.back();
        // RemoveControl takes the child off the list, which is what ends this loop; an owned child
        // is merely detached here and left to its owner.
        RemoveControl(child);
        if (!child->Owner())
            child->Free();
    }
    // Then the owned components go, the last created first.
    TControl::BeforeDestruction();
}

TWinControl::~TWinControl() {
    if (FParent)
        FParent->RemoveControl(this);
    if (FHandle) {
        if (WindowManager().IsTopLevelVisible(FHandle))
            WindowManager().ShowTopLevel(FHandle, false, false);
        if (FParent == nullptr && GetBackend())
            GetBackend()->Windows().DestroyNativeWindow(FHandle);
        WindowManager().FreeHandle(FHandle);
        FHandle = 0;
    }
    while (!FControls.empty()) {
        TControl* child = FControls.back();
        RemoveControl(child);
        if (!child->Owner())
            delete child;
    }
}

HWND TWinControl::Handle() {
    HandleNeeded();
    return FHandle;
}

void TWinControl::HandleNeeded() {
    if (FHandle == 0)
        CreateHandle();
}

void TWinControl::CreateHandle() {
    // A freed control gets no window again while the code that freed it returns.
    if (FHandle != 0 || Freed())
        return;
    // The parent's handle must exist first: CreateParams copies it into WndParent.
    if (FParent)
        FParent->HandleNeeded();
    CreateWnd();
}

void TWinControl::CreateParams(TCreateParams& Params) {
    Params = TCreateParams{};
    Params.Caption = Text();
    Params.X = FLeft;
    Params.Y = FTop;
    Params.Width = FWidth;
    Params.Height = FHeight;
    if (FParent) {
        Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
        Params.WndParent = FParent->FHandle;
    } else {
        Params.Style = WS_POPUP;
    }
    if (FTabStop)
        Params.Style |= WS_TABSTOP;
    Params.WindowClass.style = CS_VREDRAW | CS_HREDRAW;
    if (FControlStyle.Contains(csDoubleClicks))
        Params.WindowClass.style |= CS_DBLCLKS;
    Params.WinClassName = ClassName();
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    // Kept because the border, frame and activation code later reads the styles the window was
    // made with; a change of style therefore takes effect when the window is made again.
    FParams = params;
    FHandle = WindowManager().AllocateHandle(this);
    // A child stops here: its handle exists in the window manager alone, and it is drawn on its
    // top-level window's surface.
    if (FParent || !GetBackend())
        return;
    TNativeWindowParams native = nativeParams(params);
    TRect frame = systemFrame(FHandle, params);
    // FLeft to FLeft + FWidth includes the system frame, while the backend is given the area
    // inside it: Left 100, Width 300 and a frame 8 wide at both sides give 108 to 392.
    native.Bounds = {FLeft + frame.Left, FTop + frame.Top, FLeft + FWidth - frame.Right,
                     FTop + FHeight - frame.Bottom};
    GetBackend()->Windows().CreateNativeWindow(FHandle, native);
}

void TWinControl::DestroyHandle() {
    if (FHandle == 0)
        return;
    for (TControl* child : FControls)
        if (auto* w = dynamic_cast<TWinControl*>(child))
            w->DestroyHandle();
    DestroyWnd();
}

void TWinControl::DestroyWnd() {
    if (FHandle == 0)
        return;
    HWND h = FHandle;
    if (FParent == nullptr) {
        if (WindowManager().IsTopLevelVisible(h))
            WindowManager().ShowTopLevel(h, false, false);
        if (GetBackend())
            GetBackend()->Windows().DestroyNativeWindow(h);
    }
    WindowManager().FreeHandle(h);
    FHandle = 0;
}

void TWinControl::RecreateWnd() {
    // Without a handle there is nothing to remake: the next HandleNeeded calls CreateParams
    // afresh. A window that was hidden is likewise left without a handle until something asks for
    // it.
    if (FHandle == 0)
        return;
    bool wasShowing = FShowing;
    DestroyHandle();
    FShowing = false;
    for (TControl* child : FControls)
        if (auto* w = dynamic_cast<TWinControl*>(child))
            w->FShowing = false;
    if (wasShowing)
        UpdateShowing();
}

bool TWinControl::ContainsControl(const TControl* Control) const {
    for (const TControl* c = Control; c; c = c->Parent())
        if (c == this)
            return true;
    return false;
}

void TWinControl::InsertControl(TControl* AControl) {
    if (!AControl || AControl->FParent == this)
        return;
    // ContainsControl is true for the control itself too, so this also refuses a control as its
    // own parent. A cycle would keep TopLevel and ClientOrigin climbing forever.
    if (auto* w = dynamic_cast<TWinControl*>(AControl); w && w->ContainsControl(this))
        throw EInvalidOperation("A control cannot be the parent of its own parent");
    FControls.push_back(AControl);
    AControl->FParent = this;
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
        // FParent must be set by now: InsertTab applies a pending tab order through SetTabOrder,
        // which without a parent would just store it again.
        InsertTab(w);
        // A window made while top-level cannot become a child window: make it again.
        if (w->FHandle)
            w->DestroyHandle();
    }
    AControl->ParentFontChanged();
    AControl->ParentColorChanged();
    AControl->RequestAlign();
    if (auto* w = dynamic_cast<TWinControl*>(AControl))
        w->UpdateShowing();
    AControl->Invalidate();
}

void TWinControl::RemoveControl(TControl* AControl) {
    if (!AControl || AControl->FParent != this)
        return;
    AControl->Invalidate();
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
        // The focus does not stay in a window that leaves its form.
        HWND focus = WindowManager().Focus();
        if (focus && w->FHandle) {
            TWinControl* focused = FindControl(focus);
            if (focused && w->ContainsControl(focused)) {
                if (TFormFocus* form = formFocusOf(w))
                    form->DefocusControl(w);
            }
        }
        // Done while FParent is still set; without it DestroyWnd would treat the control as
        // top-level and ask the backend to destroy a native window it does not have.
        w->DestroyHandle();
        w->FShowing = false;
        std::erase(FTabList, w);
    }
    if (TFormFocus* form = formFocusOf(this))
        form->ControlRemoved(AControl);
    std::erase(FControls, AControl);
    AControl->FParent = nullptr;
    if (AControl->Align() != alNone)
        Realign();
}

void TWinControl::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    for (TControl* child : FControls)
        if (child->Owner() == Root)
            Proc(child);
}

TWinControl* FindControl(HWND Handle) {
    return dynamic_cast<TWinControl*>(WindowManager().FindTarget(Handle));
}

TWindowTarget* TWinControl::OwnerWindow() const {
    for (TComponent* o = Owner(); o; o = o->Owner())
        if (auto* w = dynamic_cast<TWinControl*>(o))
            return w;
    return nullptr;
}

TWinControl* TWinControl::TopLevel() const {
    auto* w = const_cast<TWinControl*>(this);
    while (w->FParent)
        w = w->FParent;
    return w;
}

void TWinControl::InsertTab(TWinControl* Control) {
    FTabList.push_back(Control);
    if (Control->FPendingTabOrder >= 0) {
        int order = Control->FPendingTabOrder;
        Control->FPendingTabOrder = -1;
        Control->SetTabOrder(order);
    }
}

// The order is not stored: it is the index in the parent's tab list, so moving one control can
// renumber its siblings. Without a parent it is the pending value.
int TWinControl::TabOrder() const {
    if (!FParent)
        return FPendingTabOrder;
    auto& list = FParent->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int Value) {
    if (!FParent) {
        FPendingTabOrder = Value; // applied when the control gets its parent
        return;
    }
    auto& list = FParent->FTabList;
    // Taken out before the clamp, so the highest place is the number of siblings: with A, B, C,
    // giving A the order 9 yields 2 and the list B, C, A.
    std::erase(list, this);
    if (Value < 0)
        Value = 0;
    if (Value > static_cast<int>(list.size()))
        Value = static_cast<int>(list.size());
    list.insert(list.begin() + Value, this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) {
    for (TWinControl* child : FTabList) {
        List.push_back(child);
        child->GetTabOrderList(List);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward,
                                          bool CheckTabStop, bool CheckParent) {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty())
        return nullptr;
    int n = static_cast<int>(list.size());
    auto it = std::find(list.begin(), list.end(), CurControl);
    // When CurControl is not in the list, the start is chosen so that the first step lands on an
    // end: with 4 entries, forward starts at 3 and reaches 0, backward starts at 0 and reaches 3.
    int start = it == list.end() ? (GoForward ? n - 1 : 0) : static_cast<int>(it - list.begin());
    for (int step = 1; step <= n; ++step) {
        // The remainder of a negative number is negative in C++, hence the added n: start 0, one
        // step back, n 4 gives -1, then 3.
        int i = ((GoForward ? start + step : start - step) % n + n) % n;
        TWinControl* c = list[static_cast<std::size_t>(i)];
        // With CurControl in the list, the last step comes back round to it; it is not its own
        // successor, so a lone candidate yields null.
        if (c == CurControl)
            continue;
        if ((!CheckTabStop || c->TabStop()) && (!CheckParent || c->Parent() == this) &&
            c->CanFocus())
            return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
    // The two checks are opposites: a walk over tab stops goes through the whole nested tree, one
    // without them stays among direct children.
    TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop);
    // NOTE: the next tab stop may already hold the focus in one of its children (a grid whose
    // in-place editor is focused, when the grid is the only tab stop): Tab then changes nothing.
    if (next && !(CurControl && next->ContainsControl(CurControl)))
        next->SetFocus();
}

bool TWinControl::CanFocus() const {
    if (Freed())
        return false;
    const TWinControl* top = TopLevel();
    if (formFocusOf(top) && (!top->Visible() || !top->Enabled()))
        return false;
    // One hidden or disabled ancestor is enough to refuse. This looks at the properties, not at
    // FShowing or the handle, so a control may qualify before its window exists.
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

bool TWinControl::Focused() const {
    return FHandle != 0 && WindowManager().Focus() == FHandle;
}

void TWinControl::SetFocus() {
    if (Freed())
        return;
    // A freed control is ignored silently, but a control that cannot take the focus raises, so
    // callers that are unsure ask CanFocus first.
    if (!CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    // The form runs the exit and enter steps, so a control on it goes through FocusControl. A form
    // itself, or a control on no form, sets the window focus directly, making its handle if
    // needed.
    if (TFormFocus* form = formFocusOf(this); form && TopLevel() != this) {
        form->FocusControl(this);
        return;
    }
    WindowManager().SetFocus(Handle());
}

TControl* TWinControl::ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls) {
    auto hit = [&](TControl* c) {
        return c->Visible() && (AllowDisabled || c->Enabled()) && PtInRect(c->BoundsRect(), Pos);
    };
    // Windows lie above graphic controls; the last of each kind is the topmost.
    if (AllowWinControls)
        for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
            if (dynamic_cast<TWinControl*>(*it) && hit(*it))
                return *it;
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
        if (!dynamic_cast<TWinControl*>(*it) && hit(*it))
            return *it;
    return nullptr;
}

TRect TWinControl::NonClientExtents() const {
    // The styles in FParams count for a window that exists; without a handle the client area is
    // the full size, and it may shrink once the window is made.
    if (FHandle == 0)
        return {};
    TRect own = ownBorder(FParams);
    if (FParent)
        return own;
    return addExtents(own, systemFrame(FHandle, FParams));
}

TRect TWinControl::ClientRect() const {
    TRect nc = NonClientExtents();
    // Clamped so that a control smaller than its borders has an empty client area, not a negative
    // one: for a child with a client edge, Width 100 leaves 96 and Width 3 leaves 0.
    return Rect(0, 0, std::max(0, FWidth - nc.Left - nc.Right),
                std::max(0, FHeight - nc.Top - nc.Bottom));
}

TPoint TWinControl::ClientOrigin() const {
    TRect nc = NonClientExtents();
    if (!FParent)
        return {FLeft + nc.Left, FTop + nc.Top};
    TPoint p = FParent->ClientOrigin();
    return {p.X + FLeft + nc.Left, p.Y + FTop + nc.Top};
}

TRect TWinControl::SurfaceWindowRect() {
    if (!FParent) {
        TRect frame = FHandle ? systemFrame(FHandle, FParams) : TRect{};
        // The surface starts inside the system frame, so the window's corner lies at negative
        // coordinates: a frame 8 wide at the left and 30 high at the top puts it at (-8, -30), and
        // SurfaceClientOrigin adds the frame back to reach (0, 0) when there is no border of its
        // own.
        return Bounds(-frame.Left, -frame.Top, FWidth, FHeight);
    }
    TPoint o = FParent->SurfaceClientOrigin();
    return Bounds(o.X + FLeft, o.Y + FTop, FWidth, FHeight);
}

TPoint TWinControl::SurfaceClientOrigin() {
    TRect w = SurfaceWindowRect();
    TRect nc = NonClientExtents();
    return {w.Left + nc.Left, w.Top + nc.Top};
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TRect before = BoundsRect();
    TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    TRect after = BoundsRect();
    if (before == after)
        return;
    if (before.Width() != after.Width() || before.Height() != after.Height())
        Realign();
    if (!FParent && FHandle && GetBackend() && !WindowManager().InNativeBounds(FHandle)) {
        TRect frame = systemFrame(FHandle, FParams);
        GetBackend()->Windows().SetNativeBounds(FHandle, {FLeft + frame.Left, FTop + frame.Top,
                                                          FLeft + FWidth - frame.Right,
                                                          FTop + FHeight - frame.Bottom});
    }
}

void TWinControl::Invalidate() {
    if (FHandle)
        WindowManager().Invalidate(FHandle, nullptr);
    else
        TControl::Invalidate();
}

void TWinControl::InvalidateRect(const TRect& R) {
    if (FHandle)
        WindowManager().Invalidate(FHandle, &R);
}

void TWinControl::Realign() {
    // While loading, children still arrive and change; the flag makes Loaded align them once at
    // the end.
    if (ComponentState().Contains(csLoading)) {
        FRealignPending = true;
        return;
    }
    // A child's new bounds may ask for alignment again; the flag stops that recursion, and the
    // guard clears it even when an exception leaves AlignControls.
    if (FControlState.Contains(csAligning))
        return;
    FControlState.Include(csAligning);
    const TScopeGuard aligned([&] { FControlState.Exclude(csAligning); });
    TRect r = ClientRect();
    AdjustClientRect(r);
    AlignControls(nullptr, r);
}

void TWinControl::AdjustClientRect(TRect&) const {}

void TWinControl::AlignControls(TControl*, TRect& Rect) {
    // Each pass but the last cuts its controls off the rectangle that the next one gets. In a
    // client area of 200 by 100, an alTop control 20 high takes 200 by 20, an alLeft one 50 wide
    // then gets 50 by 80, and alClient is left with 150 by 80.
    auto placeAll = [&](TAlign align) {
        std::vector<TControl*> list;
        for (TControl* c : FControls)
            if (c->Align() == align && c->Visible())
                list.push_back(c);
        // Controls of one alignment stack in the order of their position, then of the list.
        std::stable_sort(list.begin(), list.end(), [align](TControl* a, TControl* b) {
            switch (align) {
            case alTop:
                return a->Top() < b->Top();
            case alBottom:
                return a->Top() + a->Height() > b->Top() + b->Height();
            case alLeft:
                return a->Left() < b->Left();
            case alRight:
                return a->Left() + a->Width() > b->Left() + b->Width();
            default:
                return false;
            }
        });
        for (TControl* c : list) {
            int w = c->Width();
            int h = c->Height();
            switch (align) {
            case alTop:
                c->SetBounds(Rect.Left, Rect.Top, Rect.Width(), h);
                Rect.Top += h;
                break;
            case alBottom:
                c->SetBounds(Rect.Left, Rect.Bottom - h, Rect.Width(), h);
                Rect.Bottom -= h;
                break;
            case alLeft:
                c->SetBounds(Rect.Left, Rect.Top, w, Rect.Height());
                Rect.Left += w;
                break;
            case alRight:
                c->SetBounds(Rect.Right - w, Rect.Top, w, Rect.Height());
                Rect.Right -= w;
                break;
            case alClient:
                c->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
                break;
            default:
                break;
            }
            // Controls larger than what is left push an edge past the opposite one; later ones
            // then get a zero height or width instead of a negative one.
            if (Rect.Bottom < Rect.Top)
                Rect.Bottom = Rect.Top;
            if (Rect.Right < Rect.Left)
                Rect.Right = Rect.Left;
        }
    };
    // Top and bottom go first and so span the full width; left and right get the height that
    // remains between them.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient})
        placeAll(align);
}

void TWinControl::UpdateShowing() {
    bool want = Visible() && (FParent ? FParent->Showing() : ShowsAsTopLevel());
    if (want == FShowing)
        return;
    if (want) {
        HandleNeeded();
        // Set before the children are visited, because they ask FParent->Showing(). On showing,
        // the children are done before this control's CM_SHOWINGCHANGED; on hiding, this control
        // is told first.
        FShowing = true;
        for (TControl* child : std::vector<TControl*>(FControls))
            if (auto* w = dynamic_cast<TWinControl*>(child))
                w->UpdateShowing();
    } else {
        FShowing = false;
    }
    Perform(CM_SHOWINGCHANGED);
    if (want)
        return;
    for (TControl* child : std::vector<TControl*>(FControls))
        if (auto* w = dynamic_cast<TWinControl*>(child))
            w->UpdateShowing();
}

bool TWinControl::ShowsAsTopLevel() const {
    return true;
}

void TWinControl::Loaded() {
    TControl::Loaded();
    if (FRealignPending) {
        FRealignPending = false;
        Realign();
    }
}

bool TWinControl::ActivatesOnShow() const {
    return (FParams.ExStyle & WS_EX_NOACTIVATE) == 0;
}

void TWinControl::ShowingChanged() {
    if (!FParent) {
        if (FHandle)
            WindowManager().ShowTopLevel(FHandle, FShowing, FShowing && ActivatesOnShow());
        return;
    }
    if (!FShowing && FHandle) {
        HWND focus = WindowManager().Focus();
        TWinControl* focused = focus ? FindControl(focus) : nullptr;
        if (focused && ContainsControl(focused)) {
            if (TFormFocus* form = formFocusOf(this))
                form->DefocusControl(this);
        }
    }
    TControl::Invalidate();
}

void TWinControl::VisibleChanged() {
    UpdateShowing();
}

void TWinControl::ColorChanged() {
    TControl::ColorChanged();
    for (TControl* child : FControls)
        child->Perform(CM_PARENTCOLORCHANGED);
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    for (TControl* child : FControls)
        child->Perform(CM_PARENTFONTCHANGED);
}

void TWinControl::Dispatch(TMessage& Message) {
    // The WM_SYS key messages share the handlers of the plain ones; the difference comes back in
    // DefaultHandler, where WM_SYSKEYDOWN has an entry of its own. What is not listed goes to
    // TControl.
    static constexpr TMessageHandler<TWinControl> handlers[] = {
        {WM_SETFOCUS, &TWinControl::WMSetFocus},
        {WM_KEYDOWN, &TWinControl::WMKeyDown},
        {WM_SYSKEYDOWN, &TWinControl::WMKeyDown},
        {WM_KEYUP, &TWinControl::WMKeyUp},
        {WM_SYSKEYUP, &TWinControl::WMKeyUp},
        {WM_CHAR, &TWinControl::WMChar},
        {WM_SYSCHAR, &TWinControl::WMChar},
        {WM_PAINT, &TWinControl::WMPaint},
        {WM_ERASEBKGND, &TWinControl::WMEraseBkgnd},
        {CM_SHOWINGCHANGED, &TWinControl::ShowingChanged},
        {CM_ENTER, &TWinControl::DoEnter},
        {CM_EXIT, &TWinControl::DoExit},
        {CM_ENABLEDCHANGED, &TWinControl::CMEnabledChanged},
    };
    if (!DispatchByTable(*this, handlers, Message))
        TControl::Dispatch(Message);
}

void TWinControl::WMSetFocus(TMessage& Message) {
    NotifyFocus(true);
    DefaultHandler(Message);
}

void TWinControl::WMEraseBkgnd(TMessage& Message) {
    // Set before the csOpaque test: an opaque control is left to cover its area in its own
    // painting, and the erase still counts as done.
    Message.Result = 1;
    if (FControlStyle.Contains(csOpaque))
        return;
    TCanvas canvas;
    const TCanvasDCScope scope(canvas, TWMEraseBkgnd(Message).DC());
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(ClientRect());
}

void TWinControl::CMEnabledChanged(TMessage& Message) {
    if (!Enabled() && FHandle && Focused()) {
        if (TFormFocus* form = formFocusOf(this))
            form->DefocusControl(this);
    }
    TControl::Dispatch(Message);
}

// The platform's handling of what no class took.
void TWinControl::DefaultHandler(TMessage& Message) {
    static constexpr TMessageHandler<TWinControl> handlers[] = {
        {WM_SYSKEYDOWN, &TWinControl::DefaultSysKeyDown},
        {WM_SYSCOMMAND, &TWinControl::DefaultSysCommand},
        {WM_ACTIVATE, &TWinControl::DefaultActivate},
        {WM_NCACTIVATE, &TWinControl::DefaultNcActivate},
        {WM_MOUSEWHEEL, &TWinControl::DefaultMouseWheel},
    };
    if (!DispatchByTable(*this, handlers, Message))
        TControl::DefaultHandler(Message);
}

// Alt+F4 asks the top-level window to close.
void TWinControl::DefaultSysKeyDown(TMessage& Message) {
    if (TWMKey(Message).CharCode() == VK_F4 && FHandle) {
        HWND top = TopLevel()->Handle();
        // DefaultSysCommand of the top-level window turns this into WM_CLOSE, so the window's own
        // handlers can see both messages on the way.
        WindowManager().Send(top, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

void TWinControl::DefaultSysCommand(TMessage& Message) {
    if (TWMSysCommand(Message).CmdType() == SC_CLOSE && !FParent && FHandle)
        WindowManager().Send(FHandle, WM_CLOSE, 0, 0);
}

// An activated window takes the focus unless it holds it already.
void TWinControl::DefaultActivate(TMessage& Message) {
    if (!TWMActivate(Message).Inactive() && FHandle) {
        HWND focus = WindowManager().Focus();
        TWinControl* focused = focus ? FindControl(focus) : nullptr;
        // Focus in a child counts as held, so activating a form does not pull it off the control
        // that has it.
        if (!focused || !ContainsControl(focused))
            WindowManager().SetFocus(FHandle);
    }
}

void TWinControl::DefaultNcActivate(TMessage& Message) {
    Message.Result = 1;
}

// A window that does not scroll passes the wheel on to its parent.
void TWinControl::DefaultMouseWheel(TMessage& Message) {
    // The parent's own default does the same, so the wheel climbs until a control handles it or a
    // parent is missing or has no handle.
    if (FParent && FParent->HandleAllocated())
        Message.Result = FParent->Perform(Message.Msg, Message.WParam, Message.LParam);
}

void TWinControl::NotifyFocus(bool Gained) {
    if (!Gained)
        return;
    if (TFormFocus* form = formFocusOf(this))
        form->SetFocusedControl(this);
}

void TWinControl::WMKeyDown(TMessage& Message) {
    TWMKey params(Message);
    int key = params.CharCode();
    TShiftState shift = WindowManager().KeyShiftState();
    // KeyDown gets key by reference and may zero it; the original tells a consumed press (13
    // turned to 0, Result 1) from one that came with code 0 (Result 0).
    const int pressed = key;
    // A key the handler zeroed is consumed, and so is one whose handler freed the control; a
    // press without a key code (text from an input method) still brings its characters.
    if (!Survives([&] { KeyDown(key, shift); })) {
        Message.Result = 1;
        return;
    }
    if (key == 0) {
        Message.Result = pressed != 0 ? 1 : 0;
        return;
    }
    if (isDialogKey(key) && !shift.Contains(ssAlt)) {
        // The control is asked before the form: Tab stays with it for DLGC_WANTTAB, arrows for
        // DLGC_WANTARROWS, and Enter, Escape, Page Up and Page Down just for DLGC_WANTALLKEYS.
        // With Alt held none of this runs.
        LRESULT code = Perform(WM_GETDLGCODE, static_cast<WPARAM>(key), 0);
        bool arrows = key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
        bool wanted = (code & DLGC_WANTALLKEYS) || (key == VK_TAB && (code & DLGC_WANTTAB)) ||
                      (arrows && (code & DLGC_WANTARROWS));
        if (!wanted) {
            TWinControl* top = TopLevel();
            if (formFocusOf(top) && top->Perform(CM_DIALOGKEY, static_cast<WPARAM>(key),
                                                 ShiftStateToKeys(shift)) != 0) {
                Message.Result = 1;
                return;
            }
        }
    }
    // A handler may have swapped the key, and the default handling goes by the new one: Alt+F4
    // changed to another key no longer closes the window.
    params.SetCharCode(key);
    DefaultHandler(Message);
}

void TWinControl::WMKeyUp(TMessage& Message) {
    int key = TWMKey(Message).CharCode();
    KeyUp(key, WindowManager().KeyShiftState());
    if (key == 0)
        Message.Result = 1;
}

void TWinControl::WMChar(TMessage& Message) {
    TWMKey params(Message);
    Char c = params.Character();
    KeyPress(c);
    params.SetCharacter(c);
    if (c == 0)
        Message.Result = 1;
}

void TWinControl::WMPaint(TMessage& Message) {
    HDC dc = TWMPaint(Message).DC();
    if (!dc)
        return;
    PaintWindow(dc);
    TDCInfo* info = WindowManager().DCInfo(dc);
    if (!info)
        return;
    // Copied so that nothing below relies on the pointer while more contexts are made and deleted.
    TDCInfo base = *info;
    // Graphic children, bottom first, each on a context of its own.
    for (TControl* child : std::vector<TControl*>(FControls)) {
        if (dynamic_cast<TWinControl*>(child) || !child->Visible())
            continue;
        TRect r = child->BoundsRect();
        // Moved to surface coordinates, where its top left becomes the child's origin: a child at
        // (20, 20) under an origin of (10, 5) paints its own (0, 0) at (30, 25).
        OffsetRect(r, base.Origin.X, base.Origin.Y);
        TRect clip;
        if (!IntersectRect(clip, r, base.Clip))
            continue;
        HDC childDC = WindowManager().CreatePaintDC(FHandle, base.Painter, r.TopLeft(), clip);
        child->Perform(WM_PAINT, childDC, 0);
        WindowManager().DeletePaintDC(childDC);
    }
}

void TWinControl::PaintWindow(HDC) {}

void TWinControl::PaintNonClient(HDC DC) {
    TRect own = ownBorder(FParams);
    if (own.Left == 0)
        return;
    TCanvas canvas;
    const TCanvasDCScope scope(canvas, DC);
    TRect r = Rect(0, 0, FWidth, FHeight);
    if (!FParent) {
        TRect frame = systemFrame(FHandle, FParams);
        // The context's origin is inside the system frame, so a top-level window's border
        // rectangle loses the frame's extents; a child's is its full size.
        r = Rect(0, 0, FWidth - frame.Left - frame.Right, FHeight - frame.Top - frame.Bottom);
    }
    if ((FParams.Style & WS_BORDER) && (FParams.Style & WS_CAPTION) != WS_CAPTION) {
        canvas.Brush()->SetColor(clWindowFrame);
        canvas.FrameRect(r);
        // The client edge goes inside the border line, matching the 1 and 2 that ownBorder counts.
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    if (FParams.ExStyle & WS_EX_CLIENTEDGE) {
        DrawClientEdge(canvas, r);
    }
}

void TWinControl::PaintTree(TBackendPainter& Painter, const TRect& Clip) {
    if (!FShowing || !FHandle)
        return;
    TRect window = SurfaceWindowRect();
    TRect windowClip;
    // For a child, Clip arrives cut to the parent's client area, so it cannot draw outside that,
    // and a subtree wholly outside is skipped.
    if (!IntersectRect(windowClip, window, Clip))
        return;
    TWindowManager& wm = WindowManager();
    TRect own = ownBorder(FParams);
    if (own.Left > 0) {
        TPoint origin = window.TopLeft();
        if (!FParent) {
            TRect frame = systemFrame(FHandle, FParams);
            origin = {window.Left + frame.Left, window.Top + frame.Top};
        }
        HDC dc = wm.CreatePaintDC(FHandle, &Painter, origin, windowClip);
        PaintNonClient(dc);
        wm.DeletePaintDC(dc);
    }
    TPoint origin = SurfaceClientOrigin();
    TRect client = ClientRect();
    OffsetRect(client, origin.X, origin.Y);
    TRect clientClip;
    if (!IntersectRect(clientClip, client, windowClip))
        return;
    HDC dc = wm.CreatePaintDC(FHandle, &Painter, origin, clientClip);
    // Background first, then the control and its graphic children, then child windows in list
    // order, so the last is topmost, as ControlAtPos assumes.
    Perform(WM_ERASEBKGND, dc, 0);
    Perform(WM_PAINT, dc, 0);
    wm.DeletePaintDC(dc);
    for (TControl* child : std::vector<TControl*>(FControls))
        if (auto* w = dynamic_cast<TWinControl*>(child))
            w->PaintTree(Painter, clientClip);
}

void TWinControl::KeyDown(int& Key, TShiftState Shift) {
    Raise(OnKeyDown, this, Key, Shift);
}

void TWinControl::KeyUp(int& Key, TShiftState Shift) {
    Raise(OnKeyUp, this, Key, Shift);
}

void TWinControl::KeyPress(Char& Key) {
    Raise(OnKeyPress, this, Key);
}

void TWinControl::DoEnter() {
    Raise(OnEnter, this);
}

void TWinControl::DoExit() {
    Raise(OnExit, this);
}
