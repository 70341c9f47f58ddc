#include "platform/ui/forms/TCustomForm.h"

#include "platform/core/ComponentStreaming.h"
#include "platform/rtl/TScopeGuard.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TOtherFormsDisabled.h"
#include "platform/ui/forms/TScreen.h"
#include "platform/ui/window/Backend.h"
#include "platform/ui/window/FocusMessages.h"
#include "platform/ui/window/KeyMessages.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/TWindowManager.h"

WZ_REGISTER(TCustomForm) {
    Published.Property("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle)
        .Default(bsSizeable);
    Published.Property("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
        .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize});
    Published.Property("Position", &TCustomForm::Position, &TCustomForm::SetPosition)
        .Default(poDesigned);
    Published.Property("ClientWidth", &TCustomForm::StoredClientWidth,
                       &TCustomForm::SetStoredClientWidth);
    Published.Property("ClientHeight", &TCustomForm::StoredClientHeight,
                       &TCustomForm::SetStoredClientHeight);
    Published.Property("OldCreateOrder", &TCustomForm::OldCreateOrder,
                       &TCustomForm::SetOldCreateOrder);
    Published.Property("Scaled", &TCustomForm::Scaled, &TCustomForm::SetScaled).Default(true);
    Published.Property("PixelsPerInch", &TCustomForm::PixelsPerInch,
                       &TCustomForm::SetPixelsPerInch);
    Published.Property("TextHeight", &TCustomForm::TextHeight, &TCustomForm::SetTextHeight);
    Published.Property("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview)
        .Default(false);
    Published.Property("HorzScrollBar", &TCustomForm::HorzScrollBar,
                       &TCustomForm::SetHorzScrollBar);
    Published.Property("VertScrollBar", &TCustomForm::VertScrollBar,
                       &TCustomForm::SetVertScrollBar);
    Published.Property("OnCreate", &TCustomForm::OnCreate, &TCustomForm::OnCreate);
    Published.Property("OnDestroy", &TCustomForm::OnDestroy, &TCustomForm::OnDestroy);
    Published.Property("OnShow", &TCustomForm::OnShow, &TCustomForm::OnShow);
    Published.Property("OnHide", &TCustomForm::OnHide, &TCustomForm::OnHide);
    Published.Property("OnActivate", &TCustomForm::OnActivate, &TCustomForm::OnActivate);
    Published.Property("OnDeactivate", &TCustomForm::OnDeactivate, &TCustomForm::OnDeactivate);
    Published.Property("OnClose", &TCustomForm::OnClose, &TCustomForm::OnClose);
    Published.Property("OnCloseQuery", &TCustomForm::OnCloseQuery, &TCustomForm::OnCloseQuery);
}

TCustomForm::TCustomForm(TComponent* AOwner)
    : TWinControl(AOwner), FHorzScrollBar(std::make_unique<TControlScrollBar>()),
      FVertScrollBar(std::make_unique<TControlScrollBar>()) {
    InitVisible(false);
    SetColor(clBtnFace);
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                     csDoubleClicks};
    FLeft = 0;
    FTop = 0;
    FWidth = 320;
    FHeight = 240;
    Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
    Screen->RemoveForm(this);
}

void TCustomForm::AfterConstruction() {
    TWinControl::AfterConstruction();
    InitInheritedComponent(this);
    // Loaded sets both back to -1, so a size still waiting here has not been applied. OnCreate
    // comes afterwards and finds it in place.
    if (FPendingClientWidth >= 0 || FPendingClientHeight >= 0)
        Loaded(); // a form without a layout applies what the constructor stored
    DoCreate();
}

// OnDestroy runs first, while the Screen still lists the form and it can still be the main form.
// Clearing the main form also ends the application's Run loop, whose condition tests it.
void TCustomForm::BeforeDestruction() {
    DoDestroy();
    Screen->RemoveForm(this);
    if (Application->MainForm() == this)
        Application->MainFormDestroyed();
    TWinControl::BeforeDestruction();
}

void TCustomForm::DoCreate() {
    if (!OnCreate)
        return;
    // A failing OnCreate is reported; the form is created all the same.
    try {
        Raise(OnCreate, this);
    } catch (const std::exception& e) {
        Application->HandleException(this, e);
    }
}

// The one event raised while the form is being destroyed, so not through Raise.
void TCustomForm::DoDestroy() {
    if (!OnDestroy)
        return;
    try {
        RaiseEvent(OnDestroy, this);
    } catch (const std::exception& e) {
        Application->HandleException(this, e);
    }
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    // The frame's style bits are chosen in CreateParams, so an existing window has to be made anew
    // to show the change.
    RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
    if (Value == FBorderIcons)
        return;
    FBorderIcons = Value;
    RecreateWnd();
}

void TCustomForm::SetStoredClientWidth(int Value) {
    // While loading, properties that change the frame may still arrive, so the value waits for
    // Loaded, which applies width and height together; -1 means that none is waiting.
    if (ComponentState().Contains(csLoading)) {
        FPendingClientWidth = Value;
        return;
    }
    SetClientWidth(Value);
}

void TCustomForm::SetStoredClientHeight(int Value) {
    if (ComponentState().Contains(csLoading)) {
        FPendingClientHeight = Value;
        return;
    }
    SetClientHeight(Value);
}

void TCustomForm::SetClientSize(int AWidth, int AHeight) {
    // The client size depends on the frame, which the window's style decides.
    HandleNeeded();
    TWinControl::SetClientSize(AWidth, AHeight);
}

void TCustomForm::Loaded() {
    TWinControl::Loaded();
    int w = FPendingClientWidth;
    int h = FPendingClientHeight;
    FPendingClientWidth = -1;
    FPendingClientHeight = -1;
    // With a stored width of 400 and no height, the form gets 400 by its current client height. 0
    // counts as a stored size.
    if (w >= 0 || h >= 0)
        SetClientSize(w >= 0 ? w : ClientWidth(), h >= 0 ? h : ClientHeight());
}

// Works from the form's properties alone, so it can answer before there is a window. CreateParams
// and NonClientExtents share it, which keeps the frame measured beforehand in step with the styles
// the window is created with.
TCreateParams TCustomForm::PredictedParams() const {
    TCreateParams p;
    switch (FBorderStyle) {
    case bsNone:
        p.Style = WS_POPUP;
        break;
    case bsSingle:
    case bsToolWindow:
        p.Style = WS_CAPTION | WS_BORDER;
        break;
    case bsSizeable:
    case bsSizeToolWin:
        p.Style = WS_CAPTION | WS_THICKFRAME;
        break;
    case bsDialog:
        p.Style = WS_POPUP | WS_CAPTION;
        p.ExStyle = WS_EX_DLGMODALFRAME;
        break;
    }
    if (FBorderStyle != bsNone) {
        if (FBorderIcons.Contains(biSystemMenu))
            p.Style |= WS_SYSMENU;
        // A bsDialog form can have a system menu but gets neither box, whatever the icons say; a
        // bsSizeable one without biSystemMenu gets neither as well.
        bool boxes = FBorderStyle == bsSingle || FBorderStyle == bsSizeable;
        if (boxes && FBorderIcons.Contains(biSystemMenu) && FBorderIcons.Contains(biMinimize))
            p.Style |= WS_MINIMIZEBOX;
        if (boxes && FBorderIcons.Contains(biSystemMenu) && FBorderIcons.Contains(biMaximize))
            p.Style |= WS_MAXIMIZEBOX;
    }
    if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin)
        p.ExStyle |= WS_EX_TOOLWINDOW;
    return p;
}

void TCustomForm::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    TCreateParams p = PredictedParams();
    Params.Style = p.Style;
    Params.ExStyle = p.ExStyle;
    // A form whose owner chain holds no other form, such as one owned by the application, keeps 0.
    // The search passes through owners that are not forms to the nearest one that is.
    Params.WndParent = 0;
    // A form owned by another form is owned by its window: no taskbar entry of its own.
    for (TComponent* o = Owner(); o; o = o->Owner()) {
        if (auto* form = dynamic_cast<TCustomForm*>(o)) {
            Params.WndParent = form->Handle();
            break;
        }
    }
}

TRect TCustomForm::NonClientExtents() const {
    if (FHandle)
        return TWinControl::NonClientExtents();
    TCreateParams p = PredictedParams();
    TNativeWindowParams n;
    n.Style = p.Style;
    n.ExStyle = p.ExStyle;
    return GetBackend() ? GetBackend()->Windows().FrameExtents(0, n) : TRect{};
}

void TCustomForm::PaintWindow(HDC) {}

bool TCustomForm::CanFocus() const {
    return Visible() && Enabled();
}

void TCustomForm::SetFocus() {
    if (!CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    WindowManager().SetFocus(Handle());
}

void TCustomForm::Show() {
    if (!Visible()) {
        SetVisible(true); // shown, raised and activated on the way
        return;
    }
    if (!FHandle)
        return;
    // Already visible: brought to the front, which activates it, as on Windows.
    if (WindowManager().IsTopLevelVisible(FHandle))
        WindowManager().ShowTopLevel(FHandle, true, ActivatesOnShow());
}

void TCustomForm::Hide() {
    SetVisible(false);
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    Raise(OnCloseQuery, this, canClose);
    return canClose;
}

void TCustomForm::Close() {
    if (FModal) {
        // Only the result is set here; the ShowModal loop sees it and has CloseModal run the close
        // query and OnClose.
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone)
        return;
    // For the main form an action other than caNone ends the application, and the form is neither
    // hidden nor released here. A refusal by caNone therefore has to be ruled out first.
    if (Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    if (action == caFree)
        Release();
    else
        Hide();
}

void TCustomForm::DoClose(TCloseAction& Action) {
    Raise(OnClose, this, Action);
}

// Posting instead of freeing lets the handler that asked for it finish while the form still
// exists. The flag keeps a second call from posting again, and is taken back when the post fails
// so that a later call can try.
void TCustomForm::Release() {
    if (FReleasePosted)
        return;
    FReleasePosted = true;
    if (!WindowManager().Post(Handle(), CM_RELEASE, 0, 0))
        FReleasePosted = false;
}

TModalResult TCustomForm::ShowModal() {
    if (Visible() || FModal)
        throw EInvalidOperation("Cannot make a visible window modal");
    FModal = true;
    FModalResult = mrNone;
    // The modal loop is one dispatch of the form: freed by a handler, it stays whole until the
    // loop has ended here.
    const TDispatchScope scope;
    TOtherFormsDisabled others(*this);
    const TScopeGuard leave([this] {
        if (!Freed())
            FModal = false; // also when a handler's exception ends the loop
    });
    Show();
    RunModalLoop();
    if (Freed())
        return mrCancel;
    FModal = false;
    // The others first, so that the activation this form gives up goes back to them.
    others.Restore();
    Hide();
    return FModalResult == mrNone ? mrCancel : FModalResult;
}

void TCustomForm::RunModalLoop() {
    while (!Freed() && Showing()) {
        Application->HandleMessage();
        if (Freed())
            return;
        if (Application->Terminated()) {
            FModalResult = mrCancel;
            return;
        }
        // A result ends the modal state only when the form may close: the close query and
        // OnClose run as for a form closed by Close.
        if (FModalResult != mrNone && CloseModal())
            return;
    }
}

bool TCustomForm::CloseModal() {
    TCloseAction action = caNone;
    try {
        if (CloseQuery()) {
            action = caHide;
            DoClose(action);
        }
    } catch (const std::exception& e) {
        action = caNone;
        Application->HandleException(this, e);
    }
    if (action == caNone) {
        // Without this reset the loop would run the close query again after each message; now it
        // waits for a new result.
        FModalResult = mrNone;
        return false;
    }
    if (action == caFree)
        Release();
    return true;
}

void TCustomForm::SetActiveControl(TWinControl* Control) {
    if (Control == FActiveControl)
        return;
    if (Control && (Control == this || GetParentForm(Control) != this))
        throw EInvalidOperation("The control is not on this form");
    FActiveControl = Control;
    // The control is remembered above in either case; the focus moves now only when the form is
    // active and loaded and the control can take it. Otherwise WMActivate can hand it over later.
    if (Control && Active() && !ComponentState().Contains(csLoading) && Control->CanFocus())
        WindowManager().SetFocus(Control->Handle());
}

void TCustomForm::FocusControl(TWinControl* Control) {
    if (Control == this || Control == nullptr) {
        WindowManager().SetFocus(Handle());
        return;
    }
    FActiveControl = Control;
    WindowManager().SetFocus(Control->Handle());
}

void TCustomForm::SetFocusedControl(TWinControl* Control) {
    // When the form itself takes the focus, FActiveControl is not replaced, so the last control is
    // kept for the next activation.
    if (Control != this)
        FActiveControl = Control;
    if (FFocusedControl == Control)
        return;
    TWinControl* old = FFocusedControl;
    FFocusedControl = Control;
    // Exit the old control's chain up to the common parent, then enter the new one's.
    for (TWinControl* c = old; c && c != this && !c->ContainsControl(Control); c = c->Parent()) {
        c->Perform(CM_EXIT);
        // The CM_EXIT handler may have moved the focus. The nested call has then dealt with the
        // newer control, so this one stops.
        if (FFocusedControl != Control)
            return;
    }
    std::vector<TWinControl*> enter;
    // The walk goes from the control outwards, and inserting at the front turns it round: for an
    // edit inside a panel, the panel gets CM_ENTER first, then the edit.
    for (TWinControl* c = Control; c && c != this && !(old && c->ContainsControl(old));
         c = c->Parent())
        enter.insert(enter.begin(), c);
    for (TWinControl* c : enter) {
        c->Perform(CM_ENTER);
        if (FFocusedControl != Control)
            return;
    }
}

void TCustomForm::DefocusControl(TWinControl* Control) {
    if (FActiveControl && Control->ContainsControl(FActiveControl))
        FActiveControl = nullptr;
    if (FFocusedControl && Control->ContainsControl(FFocusedControl))
        FFocusedControl = nullptr;
    HWND focus = WindowManager().Focus();
    TWinControl* focused = focus ? FindControl(focus) : nullptr;
    if (focused && Control->ContainsControl(focused))
        WindowManager().SetFocus(Showing() && FHandle ? FHandle : 0);
}

void TCustomForm::ControlRemoved(TControl* Control) {
    auto* w = dynamic_cast<TWinControl*>(Control);
    if (!w)
        return;
    if (FActiveControl && w->ContainsControl(FActiveControl))
        FActiveControl = nullptr;
    if (FFocusedControl && w->ContainsControl(FFocusedControl))
        FFocusedControl = nullptr;
}

void TCustomForm::PlaceOnShow() {
    // Done once, so a form hidden and shown again is not centred anew; FrameChanged is what resets
    // this.
    if (FPlaced)
        return;
    FPlaced = true;
    TCustomForm* mainForm = Application->MainForm();
    // Centring on the main form or the owner falls back to the screen when there is no main form
    // or this is it, so mainForm is not null in the branches below.
    bool centreOnScreen = FPosition == poScreenCenter || FPosition == poDesktopCenter ||
                          ((FPosition == poMainFormCenter || FPosition == poOwnerFormCenter) &&
                           (mainForm == nullptr || mainForm == this));
    TRect area;
    if (centreOnScreen) {
        area = FPosition == poDesktopCenter ? Screen->DesktopRect()
                                            : Screen->PrimaryMonitor()->BoundsRect();
    } else if (FPosition == poMainFormCenter) {
        area = mainForm->BoundsRect();
    } else if (FPosition == poOwnerFormCenter) {
        auto* owner = dynamic_cast<TCustomForm*>(Owner());
        area = owner ? owner->BoundsRect() : mainForm->BoundsRect();
    } else {
        return;
    }
    // A 320 by 240 form in a 1920 by 1080 area at 0, 0 lands at 800, 420. One 2000 wide would
    // start at -40 and is moved to the desktop's left edge if that is 0.
    int x = area.Left + (area.Width() - FWidth) / 2;
    int y = area.Top + (area.Height() - FHeight) / 2;
    // The left and top edges stay inside the desktop.
    TRect desktop = Screen->DesktopRect();
    if (x < desktop.Left)
        x = desktop.Left;
    if (y < desktop.Top)
        y = desktop.Top;
    SetBounds(x, y, FWidth, FHeight);
    FPlacedByPosition = true;
    FPlacedOrigin = ClientOrigin();
}

bool TCustomForm::HearsClicksOutside() {
    TBackend* backend = GetBackend();
    return backend == nullptr || !HandleAllocated() ||
           backend->Windows().NativePopupTakesInput(Handle());
}

void TCustomForm::TextChanged() {
    TWinControl::TextChanged();
    if (TBackend* backend = GetBackend(); backend && HandleAllocated() && !Parent())
        backend->Windows().SetNativeCaption(Handle(), Text());
}

void TCustomForm::FrameChanged() {
    // A new frame size puts the form off centre, so it is placed again, but only while its client
    // origin is where PlaceOnShow left it; a form moved since keeps its place.
    if (!FPlacedByPosition || !Showing() || ClientOrigin() != FPlacedOrigin)
        return;
    FPlaced = false;
    PlaceOnShow();
}

void TCustomForm::ShowingChanged() {
    if (Showing()) {
        PlaceOnShow();
        DoShow();
        // The window system keeps a modal form above the others and marks it so.
        if (TBackend* backend = GetBackend(); backend && HandleAllocated() && !Parent())
            backend->Windows().SetNativeModal(Handle(), FModal);
    } else {
        DoHide();
    }
    TWinControl::ShowingChanged();
}

void TCustomForm::DoShow() {
    Raise(OnShow, this);
}

void TCustomForm::DoHide() {
    Raise(OnHide, this);
}

void TCustomForm::Activate() {
    Raise(OnActivate, this);
}

void TCustomForm::Deactivate() {
    Raise(OnDeactivate, this);
}

bool TCustomForm::DialogKey(int Key, TShiftState Shift) {
    // Tab moves on from the active control and Shift+Tab moves back; with Ctrl or Alt held the key
    // is reported as not used.
    if (Key != VK_TAB || Shift.Contains(ssCtrl) || Shift.Contains(ssAlt))
        return false;
    SelectNext(FActiveControl, !Shift.Contains(ssShift), true);
    return true;
}

void TCustomForm::WMClose(TMessage&) {
    Close();
}

bool TCustomForm::Active() const {
    HWND active = WindowManager().Active();
    return active && FindControl(active) == this;
}

void TCustomForm::WMActivate(TMessage& Message) {
    if (TWMActivate(Message).Inactive())
        return;
    HWND focus = WindowManager().Focus();
    TWinControl* focused = focus ? FindControl(focus) : nullptr;
    if (focused && ContainsControl(focused))
        return;
    if (!FActiveControl || !FActiveControl->CanFocus())
        FActiveControl = FindNextControl(nullptr, true, true, false);
    if (FActiveControl && FActiveControl->CanFocus())
        WindowManager().SetFocus(FActiveControl->Handle());
    else
        WindowManager().SetFocus(Handle());
}

void TCustomForm::Dispatch(TMessage& Message) {
    static constexpr TMessageHandler<TCustomForm> handlers[] = {
        {WM_CLOSE, &TCustomForm::WMClose},
        {WM_ACTIVATE, &TCustomForm::WMActivate},
        {CM_ACTIVATE, &TCustomForm::Activate},
        {CM_DEACTIVATE, &TCustomForm::Deactivate},
        {CM_DIALOGKEY, &TCustomForm::CMDialogKey},
        {CM_RELEASE, &TCustomForm::Free},
        {CM_FRAMECHANGED, &TCustomForm::FrameChanged},
    };
    if (!DispatchByTable(*this, handlers, Message))
        TWinControl::Dispatch(Message);
}

void TCustomForm::CMDialogKey(TMessage& Message) {
    const TCMDialogKey key(Message);
    Message.Result = DialogKey(key.CharCode(), KeysToShiftState(key.Keys())) ? 1 : 0;
}

TCustomForm* GetParentForm(const TControl* Control, bool TopForm) {
    if (!Control)
        return nullptr;
    const TControl* c = Control;
    if (!TopForm) {
        for (; c; c = c->Parent())
            if (auto* form = dynamic_cast<const TCustomForm*>(c))
                return const_cast<TCustomForm*>(form);
        return nullptr;
    }
    while (c->Parent())
        c = c->Parent();
    return const_cast<TCustomForm*>(dynamic_cast<const TCustomForm*>(c));
}
