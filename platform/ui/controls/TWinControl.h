#pragma once
// A control with a window handle: it holds child controls, takes the keyboard focus, gets key
// messages, and lays out its aligned children. The handle is made on demand (Handle,
// HandleNeeded, or when the control is first shown): CreateParams fills in the style, then
// CreateWnd makes the window. A control without a parent is a top-level window of its own at
// screen coordinates (a form, or a drop-down list with WS_EX_NOACTIVATE that never takes the
// activation).

#include "platform/ui/controls/TControl.h"
#include "platform/ui/graphics/TCanvas.h"
#include "platform/ui/window/TCreateParams.h"
#include "platform/ui/window/TWindowTarget.h"

#include <vector>

using Char = char32_t;
using TKeyEvent = TMethodPointer<void(TObject* Sender, int& Key, TShiftState Shift)>;
using TKeyPressEvent = TMethodPointer<void(TObject* Sender, Char& Key)>;

class TWinControl : public TControl, public TWindowTarget {
    WZ_CLASS(TWinControl, TControl)

public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;
    void BeforeDestruction() override;

    // The window handle, made when asked for.
    HWND Handle() override;
    bool HandleAllocated() const override { return FHandle != 0; }
    void HandleNeeded();
    // Style bits the window was made with (0 before).
    const TCreateParams& WindowParams() const override { return FParams; }

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int Index) const { return FControls.at(static_cast<std::size_t>(Index)); }
    bool ContainsControl(const TControl* Control) const;
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

    // Visible and on screen: the parent showing too (a top-level one: just visible).
    bool Showing() const override { return FShowing; }
    TWinControl* TopLevel() const override;

    int TabOrder() const;
    void SetTabOrder(int Value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value) { FTabStop = Value; }
    // The children that take part in Tab, in tab order, nested ones included.
    void GetTabOrderList(std::vector<TWinControl*>& List);
    TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                 bool CheckParent);
    void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);

    virtual bool CanFocus() const;
    bool Focused() const;
    // Raises EInvalidOperation when the control cannot take the focus.
    virtual void SetFocus();

    // The child (graphic or, with AllowWinControls, windowed) at Pos in client coordinates.
    TControl* ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls = false);

    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Invalidate() override;
    void InvalidateRect(const TRect& R);

    // Lays the aligned children out again (while loading: once the stream is read).
    void Realign();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    void DefaultHandler(TMessage& Message) override;

    // Paints the control, its graphic children and its windowed children onto Painter; Clip
    // in surface coordinates. Called by the window manager for a top-level window.
    void PaintTree(TBackendPainter& Painter, const TRect& Clip) override;
    // Where the control's window rectangle lies in its top-level window's surface.
    TRect SurfaceWindowRect() override;
    TPoint SurfaceClientOrigin() override;

    // TWindowTarget
    TWindowTarget* AsWindow() override { return this; }
    TWindowTarget* OwnerWindow() const override;
    TInputTarget* InputTargetAt(const TPoint& Pos) override {
        return ControlAtPos(Pos, true, true);
    }

protected:
    void Dispatch(TMessage& Message) override;
    virtual void CreateParams(TCreateParams& Params);
    virtual void CreateWnd();
    virtual void DestroyWnd();
    virtual void CreateHandle();
    virtual void DestroyHandle();
    // Destroys the handle and makes it again when the control shows.
    void RecreateWnd();
    // Sets Field, a property that CreateParams reads (a border), to Value: a window made
    // already is made again with it, and the control repaints. Nothing when it holds Value.
    template <class T> void SetWindowProperty(T& Field, T Value) {
        if (Value == Field)
            return;
        Field = Value;
        RecreateWnd();
        Invalidate();
    }

    virtual void KeyDown(int& Key, TShiftState Shift);
    virtual void KeyUp(int& Key, TShiftState Shift);
    virtual void KeyPress(Char& Key);
    virtual void DoEnter();
    virtual void DoExit();

    // Paints the client area: the base fills it with Color (WM_ERASEBKGND) unless csOpaque.
    virtual void PaintWindow(HDC DC);
    // The border the window style draws (WS_BORDER: one line; WS_EX_CLIENTEDGE: two).
    virtual void PaintNonClient(HDC DC);
    // Widths of the window's non-client border, left, top, right, bottom. The base derives them
    // from the style the window was made with; top-level windows add the system's frame.
    virtual TRect NonClientExtents() const;

    virtual void AlignControls(TControl* AControl, TRect& Rect);
    virtual void AdjustClientRect(TRect& Rect) const;
    // Showing changed (after the children's): the base shows or hides a top-level window.
    virtual void ShowingChanged();
    // Whether showing a top-level window of this class activates it.
    virtual bool ActivatesOnShow() const;
    // Whether a visible control without a parent shows (the base: yes).
    virtual bool ShowsAsTopLevel() const;

    void UpdateShowing();
    void Loaded() override;
    void ColorChanged() override;
    void VisibleChanged() override;
    void FontChanged() override;

    HWND FHandle = 0;
    TCreateParams FParams;

private:
    // The messages the base handles itself (Dispatch's table), then the platform's handling of
    // what no class took (DefaultHandler's).
    void WMSetFocus(TMessage& Message);
    void WMKeyDown(TMessage& Message);
    void WMChar(TMessage& Message);
    void WMKeyUp(TMessage& Message);
    void WMPaint(TMessage& Message);
    void WMEraseBkgnd(TMessage& Message);
    void CMEnabledChanged(TMessage& Message);
    void DefaultSysKeyDown(TMessage& Message);
    void DefaultSysCommand(TMessage& Message);
    void DefaultActivate(TMessage& Message);
    void DefaultNcActivate(TMessage& Message);
    void DefaultMouseWheel(TMessage& Message);
    void NotifyFocus(bool Gained);
    void InsertTab(TWinControl* Control);

    std::vector<TControl*> FControls;   // every child, bottom of the z-order first
    std::vector<TWinControl*> FTabList; // windowed children in tab order
    bool FShowing = false;
    bool FTabStop = false;
    int FPendingTabOrder = -1;
    bool FRealignPending = false;

    friend class TControl;
};

// The windowed control behind a handle of the window table; nullptr for none.
TWinControl* FindControl(HWND Handle);

// Raised for a request the control cannot meet ("Cannot focus a disabled or invisible window").
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};
