#include "components/wzDropStringGrid.h"

#include "platform/rtl/TScopeGuard.h"
#include "platform/ui/controls/TControlCanvas.h"
#include "platform/ui/controls/TWindowProcHook.h"
#include "platform/ui/forms/TCustomForm.h"
#include "platform/ui/graphics/TCanvasDCScope.h"
#include "platform/ui/window/CommandMessage.h"
#include "platform/ui/window/EditMessages.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/WinApi.h"

WZ_REGISTER(TwzInplaceEdit) {}

WZ_REGISTER(TwzInplaceEditList) {}

WZ_REGISTER(TwzDropStringGrid) {
    using G = TwzDropStringGrid;
    Published.Property("DropListRowCount", &G::DropListRowCount, &G::SetDropListRowCount);
    Published.Property("OnEditButtonClick", &G::OnEditButtonClick, &G::SetOnEditButtonClick);
    Published.Property("OnGetEditStyle", &G::OnGetEditStyle, &G::SetOnGetEditStyle);
    Published.Property("OnGetPickListItems", &G::OnGetPickListItems, &G::SetOnGetPickListItems);
    Published.Property("OnDropDownList", &G::OnDropDownList, &G::SetOnDropDownList);
    Published.Property("OnDropListDrawItem", &G::OnDropListDrawItem, &G::SetOnDropListDrawItem);
    Published.Property("OnDropListClick", &G::OnDropListClick, &G::SetOnDropListClick);
    Published.Property("OnInplaceEditClose", &G::OnInplaceEditClose, &G::SetOnInplaceEditClose);
    Published.Property("OnInplaceImageClick", &G::OnInplaceImageClick, &G::SetOnInplaceImageClick);
    Published.Property("OnInplaceCanEditShow", &G::OnInplaceCanEditShow,
                       &G::SetOnInplaceCanEditShow);
    Published.Property("OnInplaceEditFocused", &G::OnInplaceEditFocused,
                       &G::SetOnInplaceEditFocused);
}

// ---- the editor ----------------------------------------------------------------------------

TwzInplaceEdit::TwzInplaceEdit(TComponent* AOwner) : TInplaceEditList(AOwner) {}

// FGrid is null when the owner is some other component, so the methods test it before use and then
// fall back to plain behaviour or do nothing.
TwzInplaceEditList::TwzInplaceEditList(TComponent* AOwner) : TwzInplaceEdit(AOwner) {
    FGrid = dynamic_cast<TwzDropStringGrid*>(AOwner);
}

// Can run again whenever the window is recreated, so the image is made once and kept in the grid,
// while the list styling is applied anew. The grid owns the image, but the editor is its parent
// and displays it.
void TwzInplaceEditList::CreateWnd() {
    TwzInplaceEdit::CreateWnd();
    if (!FGrid)
        return;
    if (!FGrid->FInplaceImage) {
        auto* image = new TImage(FGrid);
        FGrid->SetInplaceImage(image);
        image->SetParent(this);
        image->OnClick = TNotifyEvent(FGrid, &TwzDropStringGrid::DoInplaceImageClick);
        image->SetVisible(false);
    }
    TCustomListBox* list = PickList();
    list->SetBevelKind(bkFlat);
    list->SetBevelWidth(1);
    list->SetBevelInner(bvNone);
    list->SetBevelOuter(bvRaised);
    list->SetStyle(lbOwnerDrawVariable);
    // The list handlers are attached here if the grid's events are already set; an event assigned
    // later reaches the list through the grid's setter instead.
    if (FGrid->FOnDropListDrawItem)
        list->OnDrawItem = TDrawItemEvent(this, &TwzInplaceEditList::DoDropListDrawItem);
    if (FGrid->FOnDropListClick)
        list->OnClick = TNotifyEvent(this, &TwzInplaceEditList::DoDropListClick);
}

// Opens the list for cells whose style is esPickList, after the grid's OnDropDownList has had the
// chance to cancel it by clearing defaultAction.
void TwzInplaceEditList::DropDown() {
    if (!FGrid) {
        TwzInplaceEdit::DropDown();
        return;
    }
    bool defaultAction = true;
    const int aCol = FGrid->Col();
    const int aRow = FGrid->Row();
    if (FGrid->GetEditStyle(aCol, aRow) != esPickList)
        return;
    // The handler may destroy this editor. Survives reports that, and the method must then return
    // without touching a member.
    const bool survived = Survives([&] {
        FGrid->Raise(FGrid->FOnDropDownList, FGrid, aCol, aRow, FGrid->CellRect(aCol, aRow),
                     defaultAction);
    });
    if (!survived || !defaultAction)
        return;
    TCustomListBox* list = PickList();
    list->SetBevelKind(bkFlat);
    list->SetItemHeight(FGrid->FDropItemHeight);
    TwzInplaceEdit::DropDown();
    list->SetColor(FGrid->FDropListColor);
    const TRect r = FGrid->CellRect(aCol, aRow);
    // Set after the base call so that this width is the final one. A width of 0 or less, such as
    // the initial -1, means the cell's width plus one: a cell from 10 to 74 gives 65.
    list->SetWidth(FGrid->FDropListWidth > 0 ? FGrid->FDropListWidth : r.Right - r.Left + 1);
}

void TwzInplaceEditList::DoDropListDrawItem(TWinControl* Control, int Index, const TRect& Rect,
                                            TOwnerDrawState State) {
    if (FGrid)
        FGrid->Raise(FGrid->FOnDropListDrawItem, Control, Index, Rect, State);
}

// Enriches the list's bare click with the cell, its rectangle, the item index and text, and the
// editor. CreateWnd and SetOnDropListClick attach it.
void TwzInplaceEditList::DoDropListClick(TObject*) {
    if (!FGrid || !FGrid->FOnDropListClick)
        return;
    const int aCol = FGrid->Col();
    const int aRow = FGrid->Row();
    TCustomListBox* list = PickList();
    // NOTE: a click without a selected item is not expected from the list; it is passed on
    // as index -1 with an empty item rather than read outside the items.
    const int index = list->ItemIndex();
    const String listItem =
        index >= 0 && index < list->Items()->Count() ? list->Items()->Strings(index) : String();
    const TRect r = FGrid->CellRect(aCol, aRow);
    FGrid->Raise(FGrid->FOnDropListClick, list, aCol, aRow, r, index, listItem, FGrid->FInpEdit);
}

// ---- the grid ------------------------------------------------------------------------------

TwzDropStringGrid::TwzDropStringGrid(TComponent* AOwner) : TStringGrid(AOwner) {
    FDropListRowCount = 8;
    FInplaceButtonWidth = 17;
    FDropListWidth = -1;
    FDropListColor = clWindow;
    FEditDefaultLeftIndent = FEditDefaultRightIndent = 2;
    FEditDefaultTopIndent = FEditDefaultBottomIndent = 2;
    FEditDefaultVertAlignment = vaTop;
    FEditLeftIndent = FEditDefaultLeftIndent;
    FEditRightIndent = FEditDefaultRightIndent;
    FEditTopIndent = FEditDefaultTopIndent;
    FEditBottomIndent = FEditDefaultBottomIndent;
    // -1 matches no cell until the editor first gains focus and WMCommand records the real one.
    FEditCol = FEditRow = -1;
    FCanCellChange = true;
    FIsParentFormClose = false;
}

// Normally finds nothing left to do, because BeforeDestruction has already removed the hook and a
// second removal returns at once.
TwzDropStringGrid::~TwzDropStringGrid() {
    RemoveParentFormHook();
}

void TwzDropStringGrid::BeforeDestruction() {
    // While the grid is whole: no message of the form may reach it from here on.
    RemoveParentFormHook();
    TStringGrid::BeforeDestruction();
}

// A null parent leaves the hook and the item height as they are. If the new parent does not lead
// to a form yet, no hook is installed and the next call tries again.
void TwzDropStringGrid::SetParent(TWinControl* AParent) {
    TStringGrid::SetParent(AParent);
    if (!AParent)
        return;
    FDropItemHeight = Canvas()->TextHeight("gh");
    if (FHookedForm)
        return; // one hook, on the first form; it does not follow the grid to another one
    TCustomForm* form = GetParentForm(this, true);
    if (!form)
        return;
    FHookedForm = form;
    // Makes the form report its destruction to Notification, which drops the hook before
    // FHookedForm can dangle.
    form->FreeNotification(this);
    FParentFormHook =
        TWindowProcHook::Install(*form, TWndMethod(this, &TwzDropStringGrid::NewParentFormWndProc));
}

// The hook stays with the form and passes its messages straight on from here: whatever was
// hooked in front of it or behind it keeps working.
void TwzDropStringGrid::RemoveParentFormHook() {
    TCustomForm* form = FHookedForm;
    if (!form)
        return;
    // Cleared first because a non-null FHookedForm is what marks the hook as installed; a nested
    // call then returns early.
    FHookedForm = nullptr;
    form->RemoveFreeNotification(this);
    FParentFormHook->Release();
    FParentFormHook = nullptr;
}

void TwzDropStringGrid::Notification(TComponent* AComponent, TOperation Operation) {
    TStringGrid::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FHookedForm)
        RemoveParentFormHook();
    if (AComponent == FInplaceImage)
        FInplaceImage = nullptr;
}

// The previous image is released from notification but not freed. Images owned by the grid need no
// registration, since an owner is told of their removal anyway; that is how Notification can clear
// the field for both kinds.
void TwzDropStringGrid::SetInplaceImage(TImage* Value) {
    if (Value == FInplaceImage)
        return;
    if (FInplaceImage && FInplaceImage->Owner() != this)
        FInplaceImage->RemoveFreeNotification(this);
    FInplaceImage = Value;
    if (Value && Value->Owner() != this)
        Value->FreeNotification(this);
}

void TwzDropStringGrid::SetDropListRowCount(int Value) {
    FDropListRowCount = Value;
    if (FInpEdit)
        FInpEdit->SetDropDownRows(Value);
}

void TwzDropStringGrid::SetInplaceButtonWidth(int Value) {
    FInplaceButtonWidth = Value;
    if (FInpEdit)
        FInpEdit->SetButtonWidth(Value);
}

void TwzDropStringGrid::SetOnGetPickListItems(TOnGetPickListItems Value) {
    FOnGetPickListItems = Value;
    if (FInpEdit)
        FInpEdit->OnGetPickListItems = Value;
}

void TwzDropStringGrid::SetOnDropListDrawItem(TDrawItemEvent Value) {
    FOnDropListDrawItem = Value;
    if (FInpEdit)
        FInpEdit->PickList()->OnDrawItem = Value;
}

// Assigning an empty event detaches the list's click handler. Otherwise the list calls the
// editor's DoDropListClick, which supplies the cell and item details the event needs.
void TwzDropStringGrid::SetOnDropListClick(TOnDropListClickEvent Value) {
    FOnDropListClick = Value;
    if (!FInpEdit)
        return;
    FInpEdit->PickList()->OnClick =
        Value ? TNotifyEvent(FInpEdit, &TwzInplaceEditList::DoDropListClick) : TNotifyEvent();
}

// Hands the stored settings to the new editor, and FInpEdit gives the setters a way to update it
// later. A button width or row count of 0 or less is not applied, which leaves the editor's own
// default.
TInplaceEdit* TwzDropStringGrid::CreateEditor() {
    auto* editor = new TwzInplaceEditList(this);
    FInpEdit = editor;
    if (FInplaceButtonWidth > 0)
        editor->SetButtonWidth(FInplaceButtonWidth);
    if (FDropListRowCount > 0)
        editor->SetDropDownRows(FDropListRowCount);
    editor->OnGetPickListItems = FOnGetPickListItems;
    editor->OnEditButtonClick = TNotifyEvent(this, &TwzDropStringGrid::DoInplaceEditButtonClick);
    return editor;
}

// The style is esSimple unless the handler changes it. DropDown asks here too, so the handler can
// run more than once for a cell and should answer consistently.
TEditStyle TwzDropStringGrid::GetEditStyle(int ACol, int ARow) {
    TEditStyle style = esSimple;
    Raise(FOnGetEditStyle, this, ACol, ARow, style);
    return style;
}

// HandleAllocated is tested instead of Handle, because asking for the handle would create the
// window.
bool TwzDropStringGrid::EditorShowing() const {
    return FInpEdit && FInpEdit->HandleAllocated() && FInpEdit->Visible();
}

// The event is raised when the editor is already visible; it cannot change the result, which stays
// that of the base class.
bool TwzDropStringGrid::CanEditShow() {
    const bool result = TStringGrid::CanEditShow();
    if (result && EditorShowing())
        Raise(FOnInplaceCanEditShow, this, Col(), Row(), CurrentCellRect(), FInpEdit);
    return result;
}

void TwzDropStringGrid::DoInplaceEditButtonClick(TObject*) {
    if (FInpEdit)
        Raise(FOnEditButtonClick, this, Col(), Row(), CurrentCellRect());
}

void TwzDropStringGrid::DoInplaceImageClick(TObject*) {
    if (!FInplaceImage || !FInplaceImage->Visible() || !FInpEdit || !FOnInplaceImageClick)
        return;
    Raise(FOnInplaceImageClick, this, Col(), Row(), CurrentCellRect());
    FInpEdit->SetFocus();
}

// Refuses the move while the last close event has vetoed it. Setting FIsParentFormClose also keeps
// the next loss of focus from raising the close event again; both flags are reset when the editor
// regains focus.
bool TwzDropStringGrid::SelectCell(int ACol, int ARow) {
    if (!FCanCellChange) {
        FIsParentFormClose = true;
        return false;
    }
    return TStringGrid::SelectCell(ACol, ARow);
}

void TwzDropStringGrid::Dispatch(TMessage& Message) {
    static constexpr TMessageHandler<TwzDropStringGrid> handlers[] = {
        {WM_COMMAND, &TwzDropStringGrid::WMCommand},
        {WM_LBUTTONUP, &TwzDropStringGrid::WMLButtonUp},
    };
    if (!DispatchByTable(*this, handlers, Message))
        TStringGrid::Dispatch(Message);
}

void TwzDropStringGrid::WMCommand(TMessage& Message) {
    const TWMCommand command(Message);
    if (FInpEdit && FInpEdit->HandleAllocated() && command.Ctl() == FInpEdit->Handle()) {
        switch (command.NotifyCode()) {
        case EN_SETFOCUS:
            FEditCol = Col();
            FEditRow = Row();
            FCanCellChange = true;
            FIsParentFormClose = false;
            Raise(FOnInplaceEditFocused, this, Col(), Row(), CurrentCellRect(), FInpEdit);
            UpdateEditTopIndent();
            UpdateEditFormatRect();
            break;
        case EN_KILLFOCUS: {
            bool canNextCell = true;
            SetImeMode(FInpEdit->Handle(), imClose);
            if (!FIsParentFormClose && FOnInplaceEditClose && FEditCol == Col() &&
                FEditRow == Row()) {
                Raise(FOnInplaceEditClose, this, Col(), Row(), Cells(Col(), Row()), canNextCell);
                FCanCellChange = canNextCell;
            }
            break;
        }
        default:
            break;
        }
    }
    TStringGrid::Dispatch(Message);
}

// The base class handles the click first, so the text rectangle set afterwards holds over any
// placing of the editor done there.
void TwzDropStringGrid::WMLButtonUp(TMessage& Message) {
    TStringGrid::Dispatch(Message);
    UpdateEditFormatRect();
}

void TwzDropStringGrid::NewParentFormWndProc(TMessage& Message) {
    // The hook outlives the grid: a handler below may free the grid, and the message still
    // reaches the form through it.
    TWindowProcHook* hook = FParentFormHook;
    TCustomForm* form = GetParentForm(this, true);
    if (!form || form != FHookedForm) {
        hook->CallNext(Message);
        return;
    }
    const bool isClose = Message.Msg == WM_CLOSE;
    if (isClose && form->OnCloseQuery) {
        FIsParentFormClose = false;
        // Turning the editor off and on again makes a focused editor lose focus, so its close
        // event can run before the form is asked whether it may close. The flag was cleared just
        // above so that it is not suppressed.
        SetEditorMode(false);
        SetEditorMode(true);
        const bool canClose = form->CloseQuery();
        FIsParentFormClose = canClose;
        // A refused close ends here: the message is not passed on, and the form stays open.
        if (!canClose)
            return;
    }
    hook->CallNext(Message);
    if (isClose && !form->OnCloseQuery)
        FIsParentFormClose = true;
}

// ---- text placement ------------------------------------------------------------------------

void TwzDropStringGrid::UpdateEditTopIndent() {
    if (!EditorShowing())
        return;
    const TRect r = CurrentCellRect();
    const HWND wnd = FInpEdit->Handle();
    const HDC dc = GetDC(wnd);
    const TScopeGuard release([&] { ReleaseDC(wnd, dc); });
    {
        // The inner block ends the canvas and its use of the device context before the guard
        // releases that context.
        TControlCanvas canvas;
        const TCanvasDCScope scope(canvas, dc);
        canvas.SetFont(FInpEdit->Font());
        FEditTextHeight = canvas.TextHeight("Hg");
    }
    const int h = r.Bottom - r.Top;
    switch (FEditVertAlignment) {
    case vaCenter:
        // A cell 24 high with text 15 high gives 9 / 2 = 4. Text taller than the cell gives a
        // negative indent: 24 - 29 = -5 becomes -2.
        FEditTopIndent = (h - FEditTextHeight) / 2; // C++ division truncates toward zero
        break;
    case vaBottom:
        // With the same 24 and 15 and a bottom indent of 2, the text starts at 7.
        FEditTopIndent = h - FEditTextHeight - FEditBottomIndent;
        break;
    case vaTop:
        // The default indent, also after another alignment computed one.
        FEditTopIndent = FEditDefaultTopIndent;
        break;
    }
}

void TwzDropStringGrid::UpdateEditFormatRect() {
    if (!EditorShowing())
        return;
    // The right edge that placing the editor gives it, asked each time: reading back the
    // rectangle set here before would narrow the text area at every focus gain.
    const int platformRight = FInpEdit->DefaultFormatRect().Right;
    TRect r = Rect(FEditLeftIndent + FEditDefaultLeftIndent, FEditTopIndent,
                   platformRight - FEditRightIndent, FEditTopIndent + FEditTextHeight);
    SendMessage(FInpEdit->Handle(), EM_SETRECTNP, 0, TEMRect::Param(&r));
}
