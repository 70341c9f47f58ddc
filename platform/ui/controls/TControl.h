#pragma once
// A visual component: bounds in its parent's client coordinates, alignment, visibility, font,
// colour, caption, and mouse input. Windows of its own come with TWinControl.
//
// Messages: every message reaches the control through WindowProc, a replaceable method pointer
// that starts as WndProc. WndProc does the bookkeeping every control needs (mouse capture, the
// click state) and calls Dispatch, the one dispatcher that routes a message to the small
// virtual hooks (MouseDown, KeyDown, Paint, DoEnter, ...) and passes what it does not know to
// DefaultHandler. A class that handles a message itself overrides Dispatch with a table from
// message to handler (MessageTable.h) and reads the parameters through the message's typed view:
//
//   void TMyGrid::Dispatch(TMessage& Message) {
//       static constexpr TMessageHandler<TMyGrid> handlers[] = {
//           {WM_COMMAND, &TMyGrid::WMCommand},
//       };
//       if (!DispatchByTable(*this, handlers, Message))
//           inherited::Dispatch(Message);
//   }
//   void TMyGrid::WMCommand(TMessage& Message) {
//       if (TWMCommand(Message).NotifyCode() == EN_CHANGE)
//           ... own work ...
//       inherited::Dispatch(Message);   // the inherited handling of the same message
//   }

#include "platform/core/TComponent.h"
#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"
#include "platform/ui/graphics/TColor.h"
#include "platform/ui/graphics/TFont.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/MouseMessages.h"
#include "platform/ui/window/TInputTarget.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class TWinControl;
class TWindowProcHook;

WZ_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom)

enum TControlStyleItem {
    csAcceptsControls,
    csCaptureMouse, // captures the mouse while a button is down
    csClickEvents,  // a press and release inside make a Click
    csOpaque,       // paints its whole client area: no background erase
    csDoubleClicks, // gets WM_LBUTTONDBLCLK instead of a second press
    csFixedWidth,
    csFixedHeight,
    csNoStdEvents,
    csSetCaption,
};
using TControlStyle = TSet<TControlStyleItem>;

enum TControlStateItem { csLButtonDown, csClicked, csFocusing, csAligning, csCreating };
using TControlState = TSet<TControlStateItem>;

using TWndMethod = TMethodPointer<void(TMessage& Message)>;
using TMouseEvent =
    TMethodPointer<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TMethodPointer<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

class TControl : public TComponent, public virtual TInputTarget {
    WZ_CLASS(TControl, TComponent)

public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;
    void BeforeDestruction() override;

    // The replaceable procedure every message passes through; starts as WndProc.
    TWndMethod WindowProc;
    // Sends a message straight to WindowProc; returns its Result.
    LRESULT Perform(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0) override;

    TWinControl* Parent() const { return FParent; }
    // Moves the control into AParent's child list (nullptr: out of any); a class that reacts to
    // a new parent overrides this and calls the inherited one first.
    virtual void SetParent(TWinControl* AParent);
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }

    // The client area in the control's own client coordinates (origin 0, 0).
    virtual TRect ClientRect() const;
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    void SetClientWidth(int Value) { SetClientSize(Value, ClientHeight()); }
    void SetClientHeight(int Value) { SetClientSize(ClientWidth(), Value); }
    virtual void SetClientSize(int AWidth, int AHeight);
    // Screen position of the client area's top-left corner.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(const TPoint& Point) const override;
    TPoint ScreenToClient(const TPoint& Point) const override;

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const override { return FEnabled; }
    virtual void SetEnabled(bool Value);
    // Visible, and every parent up to a top-level window visible too.
    bool IsVisibleOnScreen() const;

    TFont* Font() const { return FFont.get(); }
    void SetFont(const TFont* Value) { FFont->Assign(Value); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    const String& Caption() const { return FText; }
    void SetCaption(const String& Value) { SetText(Value); }
    const String& Text() const { return FText; }
    void SetText(const String& Value);

    // The hint: a short text shown once the pointer rests on the control, when ShowHint is
    // on. With ParentShowHint (the default) ShowHint follows the parent's; setting ShowHint
    // turns ParentShowHint off.
    const String& Hint() const { return FHint; }
    void SetHint(const String& Value);
    bool ShowHint() const;
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);
    // The hint for the pointer at Client (client coordinates), empty for none, and in Area the
    // part of the client area it holds for: the pointer moving inside it keeps the hint, out
    // of it asks again. The default is Hint over the whole client area while ShowHint is on.
    virtual String HintAt(const TPoint& Client, TRect& Area);

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }

    // TInputTarget
    bool TakesDoubleClicks() const override { return FControlStyle.Contains(csDoubleClicks); }
    TWindowTarget* AsWindow() override { return nullptr; }
    TWindowTarget* ParentWindow() const override;

    TControlState ControlState() const { return FControlState; }

    bool MouseCapture() const;
    void SetMouseCapture(bool Value);

    virtual void Invalidate();
    void BringToFront();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    // Part of the message path; public so that a replaced WindowProc can pass messages on.
    virtual void WndProc(TMessage& Message);
    virtual void DefaultHandler(TMessage& Message);

protected:
    // Routes a message to its hook; only WndProc calls it, and an override passes on what it
    // does not handle to its parent class's.
    virtual void Dispatch(TMessage& Message);
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    // After the size changed; raises OnResize.
    virtual void Resize();
    // The font, colour, caption or enabled state changed (the default repaints).
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void TextChanged();
    virtual void EnabledChanged();
    virtual void VisibleChanged();
    void Loaded() override;

    // Replaces Count bytes of the text from Start by Value, as SetText the whole text, for a
    // control that keeps its text in step with a copy of its own one change at a time. False
    // when the text stays as it was (then nothing is told of it).
    bool ReplaceText(std::size_t Start, std::size_t Count, std::string_view Value);

    // Asks the parent to lay its aligned children out again.
    void RequestAlign();

    // The starting visibility of a class, set without messages (forms start hidden).
    void InitVisible(bool Value) { FVisible = Value; }

    // What HintAt gives may have changed: a hint showing goes, and the pointer resting on the
    // control asks again.
    void HintsChanged();

    bool IsFontStored() const { return !FParentFont; }
    bool IsShowHintStored() const { return !FParentShowHint; }
    bool IsColorStored() const { return !FParentColor; }

    TWinControl* FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TControlStyle FControlStyle;
    TControlState FControlState;

private:
    void FontChange(TObject* Sender);
    // A mouse message, read through the one table of them (MouseMessages.h).
    void WMMouse(TMessage& Message);
    // The mouse is taken away (a popup, a modal loop): no capture, no click under way.
    void CancelMouseMode();
    void DoMouseDown(TPoint Pos, TMouseButton Button, TShiftState Shift);
    void DoMouseUp(TPoint Pos, TMouseButton Button, TShiftState Shift);
    void ParentFontChanged();
    void ParentColorChanged();
    // Tells the hint tracker of the pointer, a press and a key.
    void TrackHint(const TMessage& Message);

    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    TColor FColor = clWindow;
    bool FParentColor = false;
    String FText;
    String FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    // The hooks put into WindowProc (TWindowProcHook.h), kept as long as the control lives.
    std::vector<std::unique_ptr<TWindowProcHook>> FWindowProcHooks;

    friend class TWinControl;
    friend class TWindowProcHook;
};
