#pragma once
// The edit control's context menu: 元に戻す(U), 切り取り(T), コピー(C), 貼り付け(P), 削除(D),
// すべて選択(A), each enabled only when it applies to the edit as it is when the menu opens.
//
// It opens at a screen point, moved inside that monitor's work area, and holds the mouse: the
// pointer highlights the command under it, a release on an enabled command runs it, a press
// outside closes the menu. The edit keeps the focus and hands the menu its keys while it is open:
// Up, Down, Home and End move over the enabled commands, Enter or a command's letter runs it,
// Escape closes it.

#include "platform/ui/lists/TCustomPopupList.h"

#include <array>

class TCustomEdit;

enum class TEditCommand { Undo, Cut, Copy, Paste, Delete, SelectAll };

class TEditContextMenu : public TCustomPopupList {
    WZ_CLASS(TEditContextMenu, TCustomPopupList)

public:
    // Owned by the edit it serves.
    explicit TEditContextMenu(TComponent* AOwner);

    void Popup(TPoint Screen);
    void CloseUp();
    bool IsOpen() const { return Visible(); }
    bool CommandEnabled(TEditCommand Command) const;
    // A key of the edit while the menu is open; every key is the menu's then.
    void MenuKey(int Key, TShiftState Shift);

protected:
    void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void PressOutside(TMouseButton Button) override;

private:
    TCustomEdit* Edit() const;
    // The next enabled command from Index on, Step 1 or -1, round the ends; -1 when none.
    int NextEnabled(int Index, int Step) const;
    void Run(int Index);

    std::array<bool, 6> FEnabled{};
};
