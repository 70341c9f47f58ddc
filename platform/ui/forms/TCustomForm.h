#pragma once
// A top-level window built from its layout: the children the layout names, OnCreate after the
// layout has been read, a border style and icons, a position, showing, hiding, closing with
// OnCloseQuery and OnClose, and the form's part in focus and activation (the focused control
// within the form, CM_ACTIVATE when the form becomes the application's active form, Deactivate
// when another form takes that from it).

#include "platform/ui/controls/TBorderStyle.h"
#include "platform/ui/controls/TControlScrollBar.h"
#include "platform/ui/controls/TFormFocus.h"
#include "platform/ui/controls/TWinControl.h"

WZ_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
using TBorderIcons = TSet<TBorderIcon>;
WZ_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
        poDesktopCenter, poMainFormCenter, poOwnerFormCenter)
WZ_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize)

using TCloseEvent = TMethodPointer<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = TMethodPointer<void(TObject* Sender, bool& CanClose)>;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

class TCustomForm : public TWinControl, public TFormFocus {
    WZ_CLASS(TCustomForm, TWinControl)

public:
    // Makes the form; AfterConstruction reads the layout of its class (when it has one) and
    // then runs DoCreate.
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }
    bool Scaled() const { return FScaled; }
    void SetScaled(bool Value) { FScaled = Value; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int Value) { FTextHeight = Value; }
    TControlScrollBar* HorzScrollBar() const { return FHorzScrollBar.get(); }
    void SetHorzScrollBar(TControlScrollBar* Value) { FHorzScrollBar->Assign(Value); }
    TControlScrollBar* VertScrollBar() const { return FVertScrollBar.get(); }
    void SetVertScrollBar(TControlScrollBar* Value) { FVertScrollBar->Assign(Value); }
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool Value) { FKeyPreview = Value; }

    // Stored as the layout has them; applied once the layout has been read.
    int StoredClientWidth() const { return ClientWidth(); }
    void SetStoredClientWidth(int Value);
    int StoredClientHeight() const { return ClientHeight(); }
    void SetStoredClientHeight(int Value);
    void SetClientSize(int AWidth, int AHeight) override;

    void Show();
    void Hide();
    void Close();
    // Asks OnCloseQuery; true when the form may close.
    virtual bool CloseQuery();
    // Destroys the form once the current message has been handled.
    void Release();
    TModalResult ShowModal();
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    bool Modal() const { return FModal; }

    // The form is the application's active form (it holds the focus within the application).
    // True while this form is the active window.
    bool Active() const;
    // False while the form is shown as a popup the window system did not let take the input:
    // it hears of no click outside the application, and closes by a key or a click inside.
    bool HearsClicksOutside();
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* Control);
    // TFormFocus
    void FocusControl(TWinControl* Control) override;
    void SetFocusedControl(TWinControl* Control) override;
    void DefocusControl(TWinControl* Control) override;
    void ControlRemoved(TControl* Control) override;

    bool CanFocus() const override;
    void SetFocus() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    void Dispatch(TMessage& Message) override;
    void CreateParams(TCreateParams& Params) override;
    TRect NonClientExtents() const override;
    void Loaded() override;
    void PaintWindow(HDC DC) override;
    bool ShowsAsTopLevel() const override { return true; }
    void ShowingChanged() override;

    // A caption set while the window is there goes to its title bar as well.
    void TextChanged() override;
    virtual void DoCreate();
    virtual void DoDestroy();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& Action);
    virtual void Activate();
    virtual void Deactivate();
    // Dialog keys that reach the form (CM_DIALOGKEY): Tab and Shift+Tab move the focus.
    virtual bool DialogKey(int Key, TShiftState Shift);

private:
    void WMClose(TMessage& Message);
    // Ends the modal state when CloseQuery and OnClose allow; false keeps the form modal.
    bool CloseModal();
    // Handles messages until the form hides, is freed, the application ends, or a result ends
    // the modal state.
    void RunModalLoop();
    void WMActivate(TMessage& Message);
    void CMDialogKey(TMessage& Message);
    void PlaceOnShow();
    // A form placed by its Position around a guessed frame is placed again around the real one,
    // unless the user has moved it since.
    void FrameChanged();
    TCreateParams PredictedParams() const;

    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition FPosition = poDesigned;
    bool FOldCreateOrder = false;
    bool FScaled = true;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    bool FKeyPreview = false;
    std::unique_ptr<TControlScrollBar> FHorzScrollBar;
    std::unique_ptr<TControlScrollBar> FVertScrollBar;
    int FPendingClientWidth = -1;
    int FPendingClientHeight = -1;
    TWinControl* FActiveControl = nullptr;
    TWinControl* FFocusedControl = nullptr;
    TModalResult FModalResult = mrNone;
    bool FModal = false;
    bool FPlaced = false;
    bool FPlacedByPosition = false;
    TPoint FPlacedOrigin; // the client area's screen position the placement gave
    bool FReleasePosted = false;
};

// The form the control sits on: with TopForm, the outermost parent when that is a form;
// otherwise the nearest form among the parents. nullptr when there is none.
TCustomForm* GetParentForm(const TControl* Control, bool TopForm = true);
