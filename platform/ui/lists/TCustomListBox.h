#pragma once
// A list of strings to pick one from: items of one height from TopIndex down, the selected one
// highlighted, a vertical scroll bar when there are more items than fit (its arrows scroll by an
// item, the track by a page, its thumb follows a drag). Keys and the mouse
// select; each change of selection by the user raises OnClick. With an owner-draw Style,
// OnDrawItem paints each item on Canvas (without a handler the list draws the text).
//
// Typed characters select by the items' beginnings (regardless of ASCII case): characters typed
// within half a second of each other make one prefix, searched from the selected item on; one
// letter typed again and again steps through the items that begin with it.

#include "platform/core/TStringList.h"
#include "platform/ui/controls/TControlBevel.h"
#include "platform/ui/controls/TScrollHost.h"
#include "platform/ui/controls/TWinControl.h"
#include "platform/ui/lists/TOwnerDrawState.h"

#include <chrono>
#include <memory>
#include <string>

WZ_ENUM(TListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable)

using TDrawItemEvent =
    TMethodPointer<void(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State)>;

class TCustomListBox : public TWinControl, public TControlBevel, public TScrollHost {
    WZ_CLASS(TCustomListBox, TWinControl)

public:
    explicit TCustomListBox(TComponent* AOwner);
    ~TCustomListBox() override;

    TStrings* Items() const { return FItems.get(); }
    void SetItems(const TStrings* Value) { FItems->Assign(Value); }
    int Count() const { return FItems->Count(); }
    // -1: nothing selected. Setting it scrolls the item into view; it raises no OnClick.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value);
    TListBoxStyle Style() const { return FStyle; }
    void SetStyle(TListBoxStyle Value);
    int TopIndex() const { return FTopIndex; }
    void SetTopIndex(int Value);
    // Items wholly inside the client area.
    int VisibleCount() const;
    // The item under Pos (client coordinates); -1 when none (Existing), else the nearest one.
    int ItemAtPos(const TPoint& Pos, bool Existing) const;
    // The item's rectangle in client coordinates (empty when it is scrolled out of view).
    TRect ItemRect(int Index) const;
    // Whether the scroll bar shows: more items than fit.
    bool ScrollBarVisible() const;
    int ScrollBarWidth() const;
    // The area the items take: the client area less the bevel and the scroll bar.
    TRect ItemsRect() const;
    // The canvas OnDrawItem paints on (its handle is set while the list paints).
    TCanvas* Canvas() const { return FCanvas.get(); }

    TDrawItemEvent OnDrawItem;

protected:
    void Dispatch(TMessage& Message) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPress(Char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void PaintWindow(HDC DC) override;
    void FontChanged() override;
    void Resize() override;
    // A list shown again (a pick list dropped down anew) starts a new search.
    void VisibleChanged() override;
    void BevelChanged() override;

    // Paints one item; the base raises OnDrawItem for owner-draw styles when assigned, else
    // fills the rectangle and draws the text.
    virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
    // Selects the item as the user did: raises OnClick when the selection changed.
    void SelectByUser(int Index);

private:
    void WMMouseWheel(TMessage& Message);
    void WMGetDlgCode(TMessage& Message);
    void ItemsChanged(TObject* Sender);
    // The first item from Start on (round the end) that begins with Prefix; -1 when none.
    int FindPrefix(std::u32string_view Prefix, int Start) const;
    int MaxTopIndex() const;
    // The client area less the bevel.
    TRect InsideBevel() const;
    // The scroll bar placed along the right of the items, with the items' range.
    TScrollBarPart& ScrollBar();
    // Vertical only.
    TScrollBarPart* ScrollBarAt(bool Vertical) override {
        return Vertical ? &ScrollBar() : nullptr;
    }
    void ScrollTo(bool, int Position) override { SetTopIndex(Position); }
    void ScrollBarChanged() override { Invalidate(); }

    std::unique_ptr<TStringList> FItems;
    std::unique_ptr<TCanvas> FCanvas;
    int FItemIndex = -1;
    int FItemHeight = 16;
    int FTopIndex = 0;
    TListBoxStyle FStyle = lbStandard;
    bool FTracking = false;
    TScrollBarPart FScrollBar;
    std::u32string FSearch;
    std::chrono::steady_clock::time_point FSearchTime;
};

class TListBox : public TCustomListBox {
    WZ_CLASS(TListBox, TCustomListBox)

public:
    explicit TListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}
};
