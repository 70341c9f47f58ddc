/*
 * Shows an edit's commands as a pop-up list and runs the chosen one on the edit that owns the
 * menu. Popup records in FEnabled which commands are available, sizes the list and opens it with
 * the mouse captured. Keys and mouse then move ItemIndex and pass the choice to Run, which closes
 * the menu before it calls the edit. One index serves for the list item, its entry in commandItems
 * and its flag in FEnabled, so the three must keep the same order.
 */
#include "platform/ui/edit/TEditContextMenu.h"

#include "platform/ui/edit/TCustomEdit.h"
#include "platform/ui/forms/PopupPosition.h"
#include "platform/ui/window/WinApi.h"

#include <algorithm>

namespace {

struct TCommandItem {
    TEditCommand Command;
    const char* Caption;
    // Compared with a virtual key code, which for a letter is its upper-case ASCII code, so this
    // must be a capital.
    int Key; // the letter in the caption's brackets
};

constexpr TCommandItem commandItems[] = {
    {TEditCommand::Undo, "元に戻す(U)", 'U'}, {TEditCommand::Cut, "切り取り(T)", 'T'},
    {TEditCommand::Copy, "コピー(C)", 'C'},   {TEditCommand::Paste, "貼り付け(P)", 'P'},
    {TEditCommand::Delete, "削除(D)", 'D'},   {TEditCommand::SelectAll, "すべて選択(A)", 'A'},
};
constexpr int commandCount = static_cast<int>(std::size(commandItems));

// Room left of the text and right of it, as a menu has for its check marks and sub-menu arrows.
constexpr int textIndent = 18;
constexpr int textTrail = 24;

} // namespace

TEditContextMenu::TEditContextMenu(TComponent* AOwner) : TCustomPopupList(AOwner) {
    for (const TCommandItem& item : commandItems)
        Items()->Add(item.Caption);
    SetColor(clBtnFace);
}

// Gives nullptr when the owner is not a TCustomEdit; CommandEnabled and Run both check for it.
TCustomEdit* TEditContextMenu::Edit() const {
    return dynamic_cast<TCustomEdit*>(Owner());
}

bool TEditContextMenu::CommandEnabled(TEditCommand Command) const {
    const TCustomEdit* edit = Edit();
    if (!edit || !edit->Enabled())
        return false;
    const bool selected = edit->SelLength() > 0;
    // Read-only bars the commands that change the text; Copy and SelectAll do not ask for it.
    const bool writable = !edit->ReadOnly();
    switch (Command) {
    case TEditCommand::Undo:
        return writable && edit->CanUndo();
    case TEditCommand::Cut:
    case TEditCommand::Delete:
        return writable && selected;
    case TEditCommand::Copy:
        return selected;
    case TEditCommand::Paste:
        return writable && !ClipboardText().empty();
    case TEditCommand::SelectAll: {
        // Counted in code points, as SelLength is; the byte length of UTF-8 Japanese text would be
        // larger and keep the command enabled with everything selected.
        const int length = static_cast<int>(Utf8Length(edit->EditText()));
        return length > 0 && edit->SelLength() < length;
    }
    }
    return false;
}

void TEditContextMenu::Popup(TPoint At) {
    // A snapshot for this opening: drawing, keys and mouse read these flags and do not ask the
    // edit again.
    for (int i = 0; i < commandCount; ++i)
        FEnabled[i] = CommandEnabled(commandItems[i].Command);
    HandleNeeded();
    TCanvas canvas;
    canvas.SetFont(Font());
    int widest = 0;
    for (const TCommandItem& item : commandItems)
        widest = std::max(widest, canvas.TextWidth(item.Caption));
    // Nothing is highlighted at first, so Enter does nothing until a command is pointed at, as Run
    // turns -1 away.
    SetItemIndex(-1);
    // DrawItem centres the text in its row, which splits the 6 extra pixels into 3 above and 3
    // below.
    SetItemHeight(canvas.TextHeight("Hg") + 6);
    SetClientWidth(textIndent + widest + textTrail);
    SetClientHeight(commandCount * ItemHeight());
    // Needs the outer size, so it comes after the client size is set.
    const TPoint at = PopupPosition(At, {Width(), Height()});
    SetBounds(at.X, at.Y, Width(), Height());
    SetVisible(true);
    // With the capture, mouse input outside the menu arrives here too.
    SetMouseCapture(true);
}

void TEditContextMenu::CloseUp() {
    if (!IsOpen())
        return;
    if (MouseCapture())
        SetMouseCapture(false);
    SetVisible(false);
}

int TEditContextMenu::NextEnabled(int Index, int Step) const {
    // Tries each row once, Index itself first, and wraps at both ends. The added commandCount
    // keeps the remainder from going negative: from Index 0 with Step -1, the second try is (-1 %
    // 6 + 6) % 6 = 5. The result is -1 when no command is enabled.
    for (int k = 0; k < commandCount; ++k) {
        const int i = ((Index + Step * k) % commandCount + commandCount) % commandCount;
        if (FEnabled[i])
            return i;
    }
    return -1;
}

void TEditContextMenu::Run(int Index) {
    if (Index < 0 || Index >= commandCount || !FEnabled[Index])
        return;
    // Closed first, so the capture is released before the edit's code, such as an OnPaste handler,
    // runs.
    CloseUp();
    TCustomEdit* edit = Edit();
    if (!edit)
        return;
    switch (commandItems[Index].Command) {
    case TEditCommand::Undo:
        edit->Undo();
        break;
    case TEditCommand::Cut:
        edit->CutToClipboard();
        break;
    case TEditCommand::Copy:
        edit->CopyToClipboard();
        break;
    case TEditCommand::Paste:
        edit->PasteFromClipboard();
        break;
    case TEditCommand::Delete:
        edit->ClearSelection();
        break;
    case TEditCommand::SelectAll:
        edit->SelectAll();
        break;
    }
}

void TEditContextMenu::MenuKey(int Key, TShiftState Shift) {
    const int current = ItemIndex();
    switch (Key) {
    case VK_ESCAPE:
        CloseUp();
        return;
    case VK_RETURN:
        Run(current);
        return;
    case VK_DOWN:
        // With no highlight, current is -1 and the search starts at row 0; from the last row, 6
        // wraps to 0.
        SetItemIndex(NextEnabled(current + 1, 1));
        return;
    case VK_UP:
        // With no highlight, current - 1 would be -2, which wraps to row 4 and passes over the
        // last row, so that case starts at the last row.
        SetItemIndex(NextEnabled(current < 0 ? commandCount - 1 : current - 1, -1));
        return;
    case VK_HOME:
        SetItemIndex(NextEnabled(0, 1));
        return;
    case VK_END:
        SetItemIndex(NextEnabled(commandCount - 1, -1));
        return;
    default:
        break;
    }
    // A letter picks a command only without Ctrl or Alt, so Ctrl+C does not run Copy from here.
    if (Shift.Contains(ssCtrl) || Shift.Contains(ssAlt))
        return;
    for (int i = 0; i < commandCount; ++i)
        if (commandItems[i].Key == Key) {
            Run(i);
            return;
        }
}

void TEditContextMenu::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
    TCanvas* canvas = Canvas();
    const bool enabled = FEnabled[Index];
    canvas->Brush()->SetColor(State.Contains(odSelected) && enabled ? clHighlight : Color());
    canvas->Font()->SetColor(!enabled                     ? clGrayText
                             : State.Contains(odSelected) ? clHighlightText
                                                          : clMenuText);
    canvas->FillRect(Rect);
    // The clear brush lets the text go over the row's fill without a background of its own; solid
    // is put back for the next FillRect.
    canvas->Brush()->SetStyle(bsClear);
    const int top = Rect.Top + (Rect.Height() - canvas->TextHeight("Hg")) / 2;
    canvas->TextRect(Rect, Rect.Left + textIndent, top, Items()->Get(Index));
    canvas->Brush()->SetStyle(bsSolid);
}

void TEditContextMenu::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (!PtInRect(ClientRect(), {X, Y})) {
        TCustomPopupList::MouseDown(Button, Shift, X, Y);
        return;
    }
    // A press only points at a command; the release runs it.
    MouseMove(Shift, X, Y);
}

void TEditContextMenu::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomPopupList::MouseMove(Shift, X, Y);
    const int index = ItemAtPos({X, Y}, true);
    // Over a greyed row or beside the rows the highlight goes away, so a following Enter runs
    // nothing.
    SetItemIndex(index >= 0 && FEnabled[index] ? index : -1);
}

void TEditContextMenu::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomPopupList::MouseUp(Button, Shift, X, Y);
    // The left and the right button both run the command under the pointer when released.
    if (Button == mbMiddle)
        return;
    // A release on a greyed command, or beside the commands, leaves the menu open.
    const int index = ItemAtPos({X, Y}, true);
    if (index >= 0)
        Run(index);
}

void TEditContextMenu::PressOutside(TMouseButton) {
    CloseUp();
}

WZ_REGISTER(TEditContextMenu) {}
