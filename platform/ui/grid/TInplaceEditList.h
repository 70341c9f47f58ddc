#pragma once
// An in-place editor with a button at its right edge, of the style the grid answers for the
// cell: none (esSimple), an ellipsis button that raises OnEditButtonClick (esEllipsis; also
// Ctrl+Enter), or a drop-down arrow that opens PickList below the editor (esPickList; also
// Alt+Down, Alt+Up).
//
// The pick list closes with acceptance on a release inside it, Enter, Alt+Down and Alt+Up (the
// selected item, when it differs, becomes the editor's and the cell's text), and without on
// Escape, a second press on the button, a press or release outside it, and the editor's loss
// of focus.

#include "platform/ui/grid/TCustomGrid.h"
#include "platform/ui/grid/TInplaceEdit.h"
#include "platform/ui/lists/TCustomPopupList.h"

using TOnGetPickListItems = TMethodPointer<void(int ACol, int ARow, TStrings* Items)>;

class TInplaceEditList;

// The pick list: a popup list owned by its editor.
class TPopupListbox : public TCustomPopupList {
    WZ_CLASS(TPopupListbox, TCustomPopupList)

public:
    explicit TPopupListbox(TComponent* AOwner) : TCustomPopupList(AOwner) {}

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void PressOutside(TMouseButton Button) override;

private:
    TInplaceEditList* Editor() const;
    bool FPressInBar = false;
};

class TInplaceEditList : public TInplaceEdit {
    WZ_CLASS(TInplaceEditList, TInplaceEdit)

public:
    explicit TInplaceEditList(TComponent* AOwner);
    ~TInplaceEditList() override;

    int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int Value);
    int DropDownRows() const { return FDropDownRows; }
    void SetDropDownRows(int Value) { FDropDownRows = Value; }
    TEditStyle EditStyle() const { return FEditStyle; }
    // The drop list, made on first access.
    TCustomListBox* PickList();
    bool ListVisible() const { return FListVisible; }
    bool Pressed() const { return FPressed; }
    // The button's rectangle in client coordinates (empty for esSimple).
    TRect ButtonRect() const;
    // Less the button's width, in a cell that has one.
    TRect DefaultFormatRect() const override;

    // What the button does, in words: its name for assistive technology. Empty: the symbol it
    // shows, an ellipsis or a down arrow.
    const String& ButtonName() const { return FButtonName; }
    void SetButtonName(const String& Value) { FButtonName = Value; }
    // Opens the pick list (nothing when it is already open or the cell has none).
    virtual void DropDown();
    void CloseUp(bool Accept);

    TOnGetPickListItems OnGetPickListItems;
    // Raised with the grid as sender.
    TNotifyEvent OnEditButtonClick;

protected:
    void Dispatch(TMessage& Message) override;
    void UpdateContents() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPress(Char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void PaintWindow(HDC DC) override;
    virtual void DoEditButtonClick();
    virtual void DoGetPickListItems();
    void SetEditStyle(TEditStyle Value);

private:
    void WMKillFocus(TMessage& Message);
    bool OverButton(const TPoint& P) const;
    void TrackButton(int X, int Y);
    void StopTracking();

    int FButtonWidth;
    int FDropDownRows = 0;
    TEditStyle FEditStyle = esSimple;
    String FButtonName;
    TPopupListbox* FPickList = nullptr;
    bool FListVisible = false;
    bool FPressed = false;
    bool FTracking = false;
    bool FPickListLoaded = false;

    friend class TPopupListbox;
};
