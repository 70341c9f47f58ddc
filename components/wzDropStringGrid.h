#pragma once
// A string grid whose in-place editor carries an ellipsis or a drop-list button, chosen per cell
// by the application (OnGetEditStyle), with events that hand the application the current cell,
// the cell's rectangle and the editor; a guard that keeps the selection in a cell whose value
// the application rejects (OnInplaceEditClose), also while the parent form closes; margins and
// a vertical alignment for the editor's text; and a picture lying on the editor (InplaceImage).
//
// Editor focus and the close guard, as the grid sees them:
//   EN_SETFOCUS   the cell becomes the edited cell; the guard opens (FCanCellChange True,
//                 FIsParentFormClose False); OnInplaceEditFocused; the text is placed.
//   EN_KILLFOCUS  while the current cell is still the edited cell and no form close is in
//                 progress: OnInplaceEditClose, whose CanNextCell becomes FCanCellChange.
//                 (Tab and arrows move the cell first, so they raise no close event.)
//   SelectCell    refused, for any cell, while FCanCellChange is False; the refusal also
//                 silences the close event until the editor regains the focus.
//   WM_CLOSE      of the hooked form with an OnCloseQuery: the editor is closed and reopened
//                 first, so that its close check runs before the form's query; then the query,
//                 and the message is dropped when it refuses.
//
// The parent-form hook: the first placement on a form puts NewParentFormWndProc in front of that
// form's WindowProc. The grid remembers the form (with a free notification) and takes itself out
// of the form's chain when either of them goes, also when other grids hooked the same form
// after it, so that the form never calls into a destroyed grid.

#include "platform/ui/controls/TImage.h"
#include "platform/ui/grid/TInplaceEditList.h"
#include "platform/ui/grid/TStringGrid.h"

class TCustomForm;
class TWindowProcHook;

WZ_ENUM(TwzgVertAlignment, vaTop, vaCenter, vaBottom)

class TwzDropStringGrid;

// The editor as the grid hands it out (InplaceEditor, the events' InpEdit). The object behind
// it is always the grid's TwzInplaceEditList, which derives from it; everything an application
// needs of it (Text, SelStart, Brush, Font, Color, ReadOnly, ImeMode, the bevels, ...) is the
// platform editor's public interface.
class TwzInplaceEdit : public TInplaceEditList {
    WZ_CLASS(TwzInplaceEdit, TInplaceEditList)

public:
    explicit TwzInplaceEdit(TComponent* AOwner);

private:
    TwzDropStringGrid* FGrid = nullptr;

    friend class TwzInplaceEditList;
};

using TOnGridEditButtonClickEvent =
    TMethodPointer<void(TObject* Sender, int ACol, int ARow, const TRect& ARect)>;
using TGetEditStyleEvent =
    TMethodPointer<void(TObject* Sender, int ACol, int ARow, TEditStyle& EditStyle)>;
using TOnGridDropDownEvent = TMethodPointer<void(TObject* Sender, int ACol, int ARow,
                                                 const TRect& ARect, bool& DefaultAction)>;
using TOnDropListClickEvent =
    TMethodPointer<void(TWinControl* Control, int ACol, int ARow, const TRect& ARect, int Index,
                        const String& ListItem, TwzInplaceEdit* InpEdit)>;
using TOnInplaceEditCloseEvent = TMethodPointer<void(TObject* Sender, int ACol, int ARow,
                                                     const String& Value, bool& CanNextCell)>;
using TOnInplaceCanEditShowEvent = TMethodPointer<void(
    TObject* Sender, int ACol, int ARow, const TRect& ARect, TwzInplaceEdit* InpEdit)>;
using TOnInplaceEditFocusedEvent = TOnInplaceCanEditShowEvent;

// The grid's in-place editor: styles and routes its pick list, makes the grid's InplaceImage
// with its window, and lets the application take the drop-down over (OnDropDownList).
class TwzInplaceEditList : public TwzInplaceEdit {
    WZ_CLASS(TwzInplaceEditList, TwzInplaceEdit)

public:
    // AOwner is the grid.
    explicit TwzInplaceEditList(TComponent* AOwner);

    void DropDown() override;

protected:
    void CreateWnd() override;

private:
    void DoDropListDrawItem(TWinControl* Control, int Index, const TRect& Rect,
                            TOwnerDrawState State);
    void DoDropListClick(TObject* Sender);

    friend class TwzDropStringGrid;
};

class TwzDropStringGrid : public TStringGrid {
    WZ_CLASS(TwzDropStringGrid, TStringGrid)

public:
    explicit TwzDropStringGrid(TComponent* AOwner);
    ~TwzDropStringGrid() override;
    void BeforeDestruction() override;

    void SetParent(TWinControl* AParent) override;

    // Published.
    int DropListRowCount() const { return FDropListRowCount; }
    void SetDropListRowCount(int Value);
    TOnGridEditButtonClickEvent OnEditButtonClick() const { return FOnEditButtonClick; }
    void SetOnEditButtonClick(TOnGridEditButtonClickEvent Value) { FOnEditButtonClick = Value; }
    TGetEditStyleEvent OnGetEditStyle() const { return FOnGetEditStyle; }
    void SetOnGetEditStyle(TGetEditStyleEvent Value) { FOnGetEditStyle = Value; }
    TOnGetPickListItems OnGetPickListItems() const { return FOnGetPickListItems; }
    void SetOnGetPickListItems(TOnGetPickListItems Value);
    TOnGridDropDownEvent OnDropDownList() const { return FOnDropDownList; }
    void SetOnDropDownList(TOnGridDropDownEvent Value) { FOnDropDownList = Value; }
    TDrawItemEvent OnDropListDrawItem() const { return FOnDropListDrawItem; }
    void SetOnDropListDrawItem(TDrawItemEvent Value);
    TOnDropListClickEvent OnDropListClick() const { return FOnDropListClick; }
    void SetOnDropListClick(TOnDropListClickEvent Value);
    TOnInplaceEditCloseEvent OnInplaceEditClose() const { return FOnInplaceEditClose; }
    void SetOnInplaceEditClose(TOnInplaceEditCloseEvent Value) { FOnInplaceEditClose = Value; }
    TOnGridEditButtonClickEvent OnInplaceImageClick() const { return FOnInplaceImageClick; }
    void SetOnInplaceImageClick(TOnGridEditButtonClickEvent Value) { FOnInplaceImageClick = Value; }
    TOnInplaceCanEditShowEvent OnInplaceCanEditShow() const { return FOnInplaceCanEditShow; }
    void SetOnInplaceCanEditShow(TOnInplaceCanEditShowEvent Value) {
        FOnInplaceCanEditShow = Value;
    }
    TOnInplaceEditFocusedEvent OnInplaceEditFocused() const { return FOnInplaceEditFocused; }
    void SetOnInplaceEditFocused(TOnInplaceEditFocusedEvent Value) {
        FOnInplaceEditFocused = Value;
    }

    // Public. nullptr until the platform first asks for an editor.
    TwzInplaceEdit* InplaceEditor() const { return FInpEdit; }
    TImage* InplaceImage() const { return FInplaceImage; }
    // Replaces the reference only; an image destroyed elsewhere leaves it nullptr.
    void SetInplaceImage(TImage* Value);
    int DropListWidth() const { return FDropListWidth; }
    void SetDropListWidth(int Value) { FDropListWidth = Value; }
    TColor DropListColor() const { return FDropListColor; }
    void SetDropListColor(TColor Value) { FDropListColor = Value; }
    int DropListItemHeight() const { return FDropItemHeight; }
    void SetDropListItemHeight(int Value) { FDropItemHeight = Value; }
    int InplaceButtonWidth() const { return FInplaceButtonWidth; }
    void SetInplaceButtonWidth(int Value);
    int EditLeftIndent() const { return FEditLeftIndent; }
    void SetEditLeftIndent(int Value) { FEditLeftIndent = Value; }
    int EditRightIndent() const { return FEditRightIndent; }
    void SetEditRightIndent(int Value) { FEditRightIndent = Value; }
    TwzgVertAlignment EditVertAlignment() const { return FEditVertAlignment; }
    void SetEditVertAlignment(TwzgVertAlignment Value) { FEditVertAlignment = Value; }
    int EditDefaultLeftIndent() const { return FEditDefaultLeftIndent; }
    int EditDefaultRightIndent() const { return FEditDefaultRightIndent; }
    TwzgVertAlignment EditDefaultVertAlignment() const { return FEditDefaultVertAlignment; }

protected:
    void Dispatch(TMessage& Message) override;
    TInplaceEdit* CreateEditor() override;
    TEditStyle GetEditStyle(int ACol, int ARow) override;
    // Raises OnInplaceCanEditShow while the editor shows; the event cannot veto.
    bool CanEditShow() override;
    bool SelectCell(int ACol, int ARow) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void WMCommand(TMessage& Message);
    void WMLButtonUp(TMessage& Message);
    void NewParentFormWndProc(TMessage& Message);
    void RemoveParentFormHook();
    void DoInplaceEditButtonClick(TObject* Sender);
    void DoInplaceImageClick(TObject* Sender);
    void UpdateEditTopIndent();
    void UpdateEditFormatRect();
    // The editor exists and its window is visible.
    bool EditorShowing() const;
    TRect CurrentCellRect() const { return CellRect(Col(), Row()); }

    int FDropListRowCount = 8;
    int FInplaceButtonWidth = 17;
    int FDropListWidth = -1;
    TColor FDropListColor = clWindow;
    int FDropItemHeight = 0;
    TOnGridEditButtonClickEvent FOnEditButtonClick;
    TGetEditStyleEvent FOnGetEditStyle;
    TOnGetPickListItems FOnGetPickListItems;
    TOnGridDropDownEvent FOnDropDownList;
    TDrawItemEvent FOnDropListDrawItem;
    TOnDropListClickEvent FOnDropListClick;
    TOnInplaceEditCloseEvent FOnInplaceEditClose;
    TOnGridEditButtonClickEvent FOnInplaceImageClick;
    TOnInplaceCanEditShowEvent FOnInplaceCanEditShow;
    TOnInplaceEditFocusedEvent FOnInplaceEditFocused;
    TwzInplaceEditList* FInpEdit = nullptr;
    TImage* FInplaceImage = nullptr;
    int FEditLeftIndent = 2;
    int FEditRightIndent = 2;
    TwzgVertAlignment FEditVertAlignment = vaTop;
    int FEditTopIndent = 2;
    int FEditBottomIndent = 2;
    int FEditTextHeight = 0;
    int FEditDefaultLeftIndent = 2;
    int FEditDefaultRightIndent = 2;
    int FEditDefaultTopIndent = 2;
    int FEditDefaultBottomIndent = 2;
    TwzgVertAlignment FEditDefaultVertAlignment = vaTop;
    int FEditCol = -1;
    int FEditRow = -1;
    bool FCanCellChange = true;
    bool FIsParentFormClose = false;
    // The hook in the form's WindowProc that leads to NewParentFormWndProc; the form owns it.
    TWindowProcHook* FParentFormHook = nullptr;
    // The hooked form; nullptr while the grid hooks none.
    TCustomForm* FHookedForm = nullptr;

    friend class TwzInplaceEditList;
};
