/*
 * Keeps a control's bounds, text, font, colour and hint settings, and turns messages into virtual
 * hooks and events. A setter returns early when nothing changes, stores the new value, and where
 * the control has to react sends itself a CM_ message through Perform, so a replaced WindowProc
 * hears of it too. WndProc updates the hint tracker, the capture and the click state before
 * Dispatch looks up the handler, and the mouse handlers end in hooks such as MouseDown that raise
 * the events. Painting and layout are left to the parent, asked through Invalidate and
 * RequestAlign.
 */
#include "platform/ui/controls/TControl.h"

#include "platform/ui/controls/THintTracking.h"
#include "platform/ui/controls/TWinControl.h"
#include "platform/ui/controls/TWindowProcHook.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/TWindowManager.h"

WZ_REGISTER(TControl) {
    Published.Property("Left", &TControl::Left, &TControl::SetLeft);
    Published.Property("Top", &TControl::Top, &TControl::SetTop);
    Published.Property("Width", &TControl::Width, &TControl::SetWidth);
    Published.Property("Height", &TControl::Height, &TControl::SetHeight);
    Published.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alNone);
    Published.Property("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
    Published.Property("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
    Published.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    // Color, Font and ShowHint have a Stored test that holds only while the control does not
    // follow its parent for them. The Default values in this table agree with the initial values
    // of the fields, such as ParentColor false and ParentFont true; change both together.
    Published.Property("Color", &TControl::Color, &TControl::SetColor)
        .Type(ColorTypeInfo())
        .Stored(&TControl::IsColorStored);
    Published.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
        .Default(false);
    Published.Property("Font", &TControl::Font, &TControl::SetFont).Stored(&TControl::IsFontStored);
    Published.Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
    Published.Property("Hint", &TControl::Hint, &TControl::SetHint);
    Published.Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
        .Stored(&TControl::IsShowHintStored);
    Published.Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
        .Default(true);
    Published.Property("OnClick", &TControl::OnClick, &TControl::OnClick);
    Published.Property("OnDblClick", &TControl::OnDblClick, &TControl::OnDblClick);
    Published.Property("OnMouseDown", &TControl::OnMouseDown, &TControl::OnMouseDown);
    Published.Property("OnMouseMove", &TControl::OnMouseMove, &TControl::OnMouseMove);
    Published.Property("OnMouseUp", &TControl::OnMouseUp, &TControl::OnMouseUp);
    Published.Property("OnResize", &TControl::OnResize, &TControl::OnResize);
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
    WindowProc = TWndMethod(this, &TControl::WndProc);
    // Any change to the font object, even one made directly through Font(), arrives in FontChange,
    // which ends ParentFont and announces the change.
    FFont->OnChange = TNotifyEvent(this, &TControl::FontChange);
    FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
}

void TControl::BeforeDestruction() {
    if (THintTracking* tracking = HintTracking())
        tracking->ControlGone(*this);
    TComponent::BeforeDestruction();
    WindowManager().ControlDestroying(this);
}

TControl::~TControl() {
    // BeforeDestruction has already made this call on the usual path, so ControlDestroying has to
    // bear being told twice of the same control.
    WindowManager().ControlDestroying(this);
    if (FParent)
        FParent->RemoveControl(this);
}

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
    TMessage message{Msg, WParam, LParam, 0};
    // A freed control hears nothing more. A message is a dispatch: whatever its handling frees
    // stays whole until it has returned.
    if (Freed())
        return 0;
    const TDispatchScope scope;
    // With WindowProc empty the message is dropped and the result stays 0.
    if (WindowProc)
        WindowProc(message);
    return message.Result;
}

void TControl::SetParent(TWinControl* AParent) {
    if (AParent == FParent)
        return;
    if (AParent == this)
        throw EInvalidOperation("A control cannot have itself as its parent");
    // FParent is not assigned here: leaving the old parent and joining the new one is the work of
    // RemoveControl and InsertControl, which handle the child lists.
    if (FParent)
        FParent->RemoveControl(this);
    if (AParent)
        AParent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const {
    return FParent;
}

void TControl::SetParentComponent(TComponent* Value) {
    // A Value that is no TWinControl, null included, is ignored, so this call cannot take a
    // control out of its parent; SetParent(nullptr) does that.
    if (auto* parent = dynamic_cast<TWinControl*>(Value))
        SetParent(parent);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Negative sizes become 0 before the comparison below, so a width of -5 on a control already 0
    // wide counts as no change.
    if (AWidth < 0)
        AWidth = 0;
    if (AHeight < 0)
        AHeight = 0;
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    bool resized = AWidth != FWidth || AHeight != FHeight;
    // Invalidate works from the current bounds, so it is called once for the area being left and
    // once more, after the fields are set, for the area newly covered.
    Invalidate();
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    Invalidate();
    // While the component is loading, its properties arrive one by one, and each size change would
    // otherwise raise OnResize on a half-read control.
    if (resized && !ComponentState().Contains(csLoading))
        Resize();
    RequestAlign();
}

TRect TControl::ClientRect() const {
    return Rect(0, 0, FWidth, FHeight);
}

void TControl::SetClientSize(int AWidth, int AHeight) {
    TRect client = ClientRect();
    // Whatever the frame takes is kept: a control 100 wide with a client width of 96, asked for
    // 200, becomes 100 - 96 + 200 = 204 wide. With the ClientRect of this class the difference is
    // 0.
    SetBounds(FLeft, FTop, FWidth - client.Width() + AWidth, FHeight - client.Height() + AHeight);
}

TPoint TControl::ClientOrigin() const {
    // Without a parent, Left and Top are themselves taken as screen coordinates. Otherwise the
    // offsets add up along the chain: Left 10 in a parent whose client origin is at 200 gives 210.
    if (!FParent)
        return {FLeft, FTop};
    TPoint p = FParent->ClientOrigin();
    return {p.X + FLeft, p.Y + FTop};
}

TWindowTarget* TControl::ParentWindow() const {
    return FParent;
}

TPoint TControl::ClientToScreen(const TPoint& Point) const {
    TPoint o = ClientOrigin();
    return {Point.X + o.X, Point.Y + o.Y};
}

TPoint TControl::ScreenToClient(const TPoint& Point) const {
    TPoint o = ClientOrigin();
    return {Point.X - o.X, Point.Y - o.Y};
}

void TControl::SetAlign(TAlign Value) {
    if (Value == FAlign)
        return;
    FAlign = Value;
    RequestAlign();
}

void TControl::SetVisible(bool Value) {
    if (Value == FVisible)
        return;
    // Invalidate does nothing for an invisible control, so hiding has to ask for the repaint
    // before FVisible changes and showing has to ask after it.
    if (!Value)
        Invalidate();
    FVisible = Value;
    if (THintTracking* tracking = HintTracking(); tracking && !Value)
        tracking->ControlGone(*this);
    Perform(CM_VISIBLECHANGED, Value ? 1 : 0, 0);
    if (Value)
        Invalidate();
    RequestAlign();
}

void TControl::VisibleChanged() {}

void TControl::SetEnabled(bool Value) {
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    // A control that is disabled loses its hint, and the tracker hears of it before any handler of
    // the change runs.
    if (THintTracking* tracking = HintTracking(); tracking && !Value)
        tracking->ControlGone(*this);
    Perform(CM_ENABLEDCHANGED);
}

bool TControl::IsVisibleOnScreen() const {
    if (!FVisible)
        return false;
    if (!FParent)
        return true;
    return FParent->Showing();
}

void TControl::SetParentFont(bool Value) {
    if (Value == FParentFont)
        return;
    FParentFont = Value;
    // Switching on copies the parent's font at once; switching off leaves the font as it stands.
    if (Value)
        ParentFontChanged();
}

void TControl::ParentFontChanged() {
    // With no parent yet the flag stays on and nothing is copied; Loaded tries again once the
    // control has been read in.
    if (!FParentFont || !FParent)
        return;
    FFont->Assign(FParent->Font());
    // Assigning set it back to False through FontChange.
    FParentFont = true;
}

void TControl::FontChange(TObject*) {
    FParentFont = false;
    Perform(CM_FONTCHANGED);
}

void TControl::SetColor(TColor Value) {
    // Setting the colour it already has still goes through while ParentColor is on, because an
    // explicit colour has to end the following.
    if (Value == FColor && !FParentColor)
        return;
    FColor = Value;
    FParentColor = false;
    Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool Value) {
    if (Value == FParentColor)
        return;
    FParentColor = Value;
    if (Value)
        ParentColorChanged();
}

void TControl::ParentColorChanged() {
    if (!FParentColor || !FParent)
        return;
    if (FColor != FParent->Color()) {
        // Written to the field directly, since SetColor would turn FParentColor off.
        FColor = FParent->Color();
        Perform(CM_COLORCHANGED);
    }
}

void TControl::SetText(const String& Value) {
    ReplaceText(0, FText.size(), Value);
}

bool TControl::ReplaceText(std::size_t Start, std::size_t Count, std::string_view Value) {
    // Start must not lie past the end of the text, or substr throws; a Count reaching past the end
    // is cut short. In "abcd", Start 1, Count 2 and Value "X" give "aXd".
    if (std::string_view(FText).substr(Start, Count) == Value)
        return false;
    FText.replace(Start, Count, Value);
    Perform(CM_TEXTCHANGED);
    return true;
}

void TControl::SetHint(const String& Value) {
    if (Value == FHint)
        return;
    FHint = Value;
    HintsChanged();
}

bool TControl::ShowHint() const {
    // The question climbs from parent to parent until one does not follow or has no parent, and
    // that one's own FShowHint answers.
    return FParentShowHint && FParent ? FParent->ShowHint() : FShowHint;
}

void TControl::SetShowHint(bool Value) {
    if (Value == FShowHint && !FParentShowHint)
        return;
    FShowHint = Value;
    FParentShowHint = false;
    HintsChanged();
}

void TControl::SetParentShowHint(bool Value) {
    if (Value == FParentShowHint)
        return;
    // Off, it keeps what it followed.
    FShowHint = ShowHint();
    // Changed only after ShowHint was read, because ShowHint gives the parent's answer only while
    // the flag is on. When the flag is being switched on, that read just returns FShowHint and
    // changes nothing.
    FParentShowHint = Value;
    HintsChanged();
}

String TControl::HintAt(const TPoint&, TRect& Area) {
    Area = ClientRect();
    return ShowHint() ? FHint : String();
}

void TControl::HintsChanged() {
    if (THintTracking* tracking = HintTracking())
        tracking->HintChanged(*this);
}

// WndProc calls this before anything else, so the tracker hears of a press or key before a handler
// can react to it. Button releases are not passed on.
void TControl::TrackHint(const TMessage& Message) {
    THintTracking* tracking = HintTracking();
    if (!tracking)
        return;
    switch (Message.Msg) {
    case WM_MOUSEMOVE:
        tracking->PointerMoved(*this, TWMMouse(Message).Pos());
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        tracking->Pressed(*this, TWMMouse(Message).Pos());
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        tracking->KeyPressed();
        break;
    case CM_MOUSELEAVE:
        tracking->PointerLeft(*this);
        break;
    default:
        break;
    }
}

bool TControl::MouseCapture() const {
    // The capture is not kept in the control: the window manager holds the one capturing control,
    // so there is no second copy to fall out of step.
    return WindowManager().CaptureControl() == this;
}

void TControl::SetMouseCapture(bool Value) {
    // Because of this test, passing false releases only a capture this control holds and leaves
    // another control's alone.
    if (Value == MouseCapture())
        return;
    // NOTE: not `Value ? this : nullptr`: the conversion to the virtual base inside a
    // conditional makes g++ 12 warn of an uninitialised temporary under -O0 with sanitizers.
    if (Value)
        WindowManager().SetCaptureControl(this);
    else
        WindowManager().SetCaptureControl(nullptr);
}

void TControl::Invalidate() {
    if (!FParent || !FVisible)
        return;
    // BoundsRect is in the parent's client coordinates, which is why the parent is the one to
    // invalidate it.
    FParent->InvalidateRect(BoundsRect());
}

void TControl::BringToFront() {
    if (!FParent)
        return;
    auto& list = FParent->FControls;
    // The end of the parent's list is the front, so the control is taken out and appended again;
    // this also changes its place for anything that walks FControls.
    std::erase(list, this);
    list.push_back(this);
    Invalidate();
}

void TControl::RequestAlign() {
    if (FParent && FAlign != alNone)
        FParent->Realign();
}

void TControl::Loaded() {
    TComponent::Loaded();
    if (FParent) {
        // Catches up with the parent's font and colour; both calls return at once for a control
        // that does not follow its parent.
        ParentFontChanged();
        ParentColorChanged();
    }
    RequestAlign();
}

void TControl::WndProc(TMessage& Message) {
    TrackHint(Message);
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // Capture and click state are set before Dispatch, so a MouseDown handler already finds
        // them in place and may change them.
        if (FControlStyle.Contains(csCaptureMouse))
            SetMouseCapture(true);
        if (FControlStyle.Contains(csClickEvents))
            FControlState.Include(csClicked);
        FControlState.Include(csLButtonDown);
        break;
    case WM_LBUTTONUP:
        // Only the button state and the capture are ended here. csClicked stays set, because
        // DoMouseUp, reached through Dispatch, needs it to tell whether this release completes a
        // click.
        FControlState.Exclude(csLButtonDown);
        if (FControlStyle.Contains(csCaptureMouse))
            SetMouseCapture(false);
        break;
    default:
        break;
    }
    Dispatch(Message);
}

void TControl::Dispatch(TMessage& Message) {
    // The mouse, and the notices a control hears from itself, its parent and the window manager.
    static constexpr TMessageHandler<TControl> handlers[] = {
        {WM_LBUTTONDOWN, &TControl::WMMouse},
        {WM_RBUTTONDOWN, &TControl::WMMouse},
        {WM_MBUTTONDOWN, &TControl::WMMouse},
        {WM_LBUTTONDBLCLK, &TControl::WMMouse},
        {WM_RBUTTONDBLCLK, &TControl::WMMouse},
        {WM_MBUTTONDBLCLK, &TControl::WMMouse},
        {WM_LBUTTONUP, &TControl::WMMouse},
        {WM_RBUTTONUP, &TControl::WMMouse},
        {WM_MBUTTONUP, &TControl::WMMouse},
        {WM_MOUSEMOVE, &TControl::WMMouse},
        {CM_MOUSEENTER, &TControl::MouseEnter},
        {CM_MOUSELEAVE, &TControl::MouseLeave},
        {CM_FONTCHANGED, &TControl::FontChanged},
        {CM_COLORCHANGED, &TControl::ColorChanged},
        {CM_TEXTCHANGED, &TControl::TextChanged},
        {CM_ENABLEDCHANGED, &TControl::EnabledChanged},
        {CM_VISIBLECHANGED, &TControl::VisibleChanged},
        {CM_PARENTFONTCHANGED, &TControl::ParentFontChanged},
        {CM_PARENTCOLORCHANGED, &TControl::ParentColorChanged},
        {WM_CANCELMODE, &TControl::CancelMouseMode},
        {CM_CANCELMODE, &TControl::CancelMouseMode},
    };
    // A class that overrides Dispatch tries its own table first and ends up here for the rest.
    // DefaultHandler does nothing in this class, so an unknown message keeps the Result it came
    // with.
    if (!DispatchByTable(*this, handlers, Message))
        DefaultHandler(Message);
}

void TControl::WMMouse(TMessage& Message) {
    const TMouseMessage mouse = MouseMessageOf(Message.Msg);
    const TWMMouse params(Message);
    const TShiftState keys = KeysToShiftState(params.Keys());
    switch (mouse.Action) {
    case maPress:
        DoMouseDown(params.Pos(), mouse.Button, keys);
        return;
    case maDoubleClick:
        // A left double click is a click of its own only where the class takes double clicks.
        if (mouse.Button != mbLeft || FControlStyle.Contains(csDoubleClicks)) {
            if (mouse.Button == mbLeft)
                DblClick();
            // For the left button DblClick comes before MouseDown. The other buttons raise no
            // DblClick and can be told from a single press only by ssDouble.
            DoMouseDown(params.Pos(), mouse.Button, keys + TShiftState{ssDouble});
        } else {
            // Here the second press looks like any other: no DblClick and no ssDouble.
            DoMouseDown(params.Pos(), mbLeft, keys);
        }
        return;
    case maRelease:
        DoMouseUp(params.Pos(), mouse.Button, keys);
        return;
    case maMove:
        MouseMove(keys, params.Pos().X, params.Pos().Y);
        return;
    case maNone:
        return;
    }
}

void TControl::CancelMouseMode() {
    if (MouseCapture())
        SetMouseCapture(false);
    FControlState.Exclude(csLButtonDown);
    // With csClicked gone, a release that still arrives makes no Click.
    FControlState.Exclude(csClicked);
}

void TControl::DefaultHandler(TMessage&) {}

void TControl::DoMouseDown(TPoint Pos, TMouseButton Button, TShiftState Shift) {
    // csNoStdEvents silences the MouseDown and MouseUp hooks only; Click, DblClick and MouseMove
    // still come.
    if (FControlStyle.Contains(csNoStdEvents))
        return;
    MouseDown(Button, Shift, Pos.X, Pos.Y);
}

void TControl::DoMouseUp(TPoint Pos, TMouseButton Button, TShiftState Shift) {
    if (Button == mbLeft && FControlState.Contains(csClicked)) {
        // Cleared before Click runs, so that messages handled inside an OnClick handler cannot
        // complete the same click again.
        FControlState.Exclude(csClicked);
        // Under capture the release arrives even when the pointer has left the control: at X = -5
        // it lies outside ClientRect and the press is dropped without a Click. A Click that does
        // come precedes MouseUp.
        if (PtInRect(ClientRect(), Pos))
            Click();
    }
    if (!FControlStyle.Contains(csNoStdEvents))
        MouseUp(Button, Shift, Pos.X, Pos.Y);
}

// This hook and those below are where the events are raised, so an override that does not call the
// inherited one keeps the event from firing.
void TControl::Click() {
    Raise(OnClick, this);
}

void TControl::DblClick() {
    Raise(OnDblClick, this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    Raise(OnMouseDown, this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    Raise(OnMouseMove, this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    Raise(OnMouseUp, this, Button, Shift, X, Y);
}

void TControl::Resize() {
    Raise(OnResize, this);
}

// This and the three notices below arrive after the new value has been stored, so an override can
// read the current font, colour, text or enabled state. One that skips the inherited call has to
// see to the repaint itself.
void TControl::FontChanged() {
    Invalidate();
}
void TControl::ColorChanged() {
    Invalidate();
}
void TControl::TextChanged() {
    Invalidate();
}
void TControl::EnabledChanged() {
    Invalidate();
}
