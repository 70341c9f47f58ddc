/*
 * Keeps a scrolled column of strings with at most one selected, and turns keys, typed text, mouse
 * and wheel into changes of two indices, FItemIndex and FTopIndex. User input ends in
 * SelectByUser, which sets the index and then raises the click; code that calls SetItemIndex
 * raises none. Geometry is computed afresh from the client area, the bevel, FItemHeight and the
 * item count, so whatever changes one of these must clamp FTopIndex to MaxTopIndex again. Painting
 * and hit testing both build on ItemsRect and so agree on where a row lies.
 */
#include "platform/ui/lists/TCustomListBox.h"

#include "platform/ui/graphics/TCanvasDCScope.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/WinApi.h"

#include <algorithm>

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(new TStringList), FCanvas(new TCanvas) {
    // OnClick tells of a change of selection only, not of every press and release.
    SetControlStyle(ControlStyle() + TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks} -
                    TControlStyle{csClickEvents});
    SetTabStop(true);
    SetColor(clWindow);
    FItems->OnChange = TNotifyEvent(this, &TCustomListBox::ItemsChanged);
    // At least 1, because FItemHeight divides in ItemsRect, VisibleCount and ItemAtPos;
    // FontChanged and SetItemHeight keep the same rule.
    FItemHeight = std::max(FCanvas->TextHeight("Hg"), 1);
    SetBounds(0, 0, 121, 97);
}

TCustomListBox::~TCustomListBox() {
    // Items may outlive the body of this destructor by a moment; without the handler no late
    // change can call into a list half destroyed.
    FItems->OnChange = nullptr;
}

// The selection is kept by index, not by text: an item inserted above it leaves the index on
// another string. An index past the end becomes -1, without a click.
void TCustomListBox::ItemsChanged(TObject*) {
    if (FItemIndex >= Count())
        FItemIndex = -1;
    FTopIndex = std::clamp(FTopIndex, 0, MaxTopIndex());
    Invalidate();
}

void TCustomListBox::FontChanged() {
    TWinControl::FontChanged();
    // Owner-draw styles keep the height they were given; only the standard style follows the font.
    if (FStyle == lbStandard) {
        FCanvas->SetFont(Font());
        FItemHeight = std::max(FCanvas->TextHeight("Hg"), 1);
    }
}

void TCustomListBox::Resize() {
    // A taller list fits more rows, so the top may have to move back: with 10 items and top 6,
    // growing from 4 rows to 7 lowers MaxTopIndex to 3.
    FTopIndex = std::clamp(FTopIndex, 0, MaxTopIndex());
    TWinControl::Resize();
}

void TCustomListBox::VisibleChanged() {
    FSearch.clear();
    TWinControl::VisibleChanged();
}

void TCustomListBox::SetItemIndex(int Value) {
    // An index out of range clears the selection rather than failing.
    if (Value < -1 || Value >= Count())
        Value = -1;
    if (Value == FItemIndex)
        return;
    FItemIndex = Value;
    // Scrolls no further than needed: an item above the view becomes the first row, one below it
    // the last. With 5 rows, top 0 and Value 7, the top becomes 7 - 5 + 1 = 3, showing 3 to 7.
    // Where not even one row fits whole, it counts as one.
    if (Value >= 0) {
        if (Value < FTopIndex)
            SetTopIndex(Value);
        else if (Value >= FTopIndex + std::max(VisibleCount(), 1))
            SetTopIndex(Value - std::max(VisibleCount(), 1) + 1);
    }
    Invalidate();
}

void TCustomListBox::SetItemHeight(int Value) {
    if (Value <= 0 || Value == FItemHeight)
        return;
    FItemHeight = Value;
    FTopIndex = std::clamp(FTopIndex, 0, MaxTopIndex());
    Invalidate();
}

void TCustomListBox::SetStyle(TListBoxStyle Value) {
    if (Value == FStyle)
        return;
    FStyle = Value;
    Invalidate();
}

void TCustomListBox::SetTopIndex(int Value) {
    Value = std::clamp(Value, 0, MaxTopIndex());
    if (Value == FTopIndex)
        return;
    FTopIndex = Value;
    Invalidate();
}

void TCustomListBox::BevelChanged() {
    FTopIndex = std::clamp(FTopIndex, 0, MaxTopIndex());
    Invalidate();
}

int TCustomListBox::ScrollBarWidth() const {
    return TScrollBarPart::Thickness(true);
}

TRect TCustomListBox::InsideBevel() const {
    const TRect r = ClientRect();
    const int bevel = BevelInset();
    return {r.Left + bevel, r.Top + bevel, r.Right - bevel, r.Bottom - bevel};
}

TRect TCustomListBox::ItemsRect() const {
    TRect r = InsideBevel();
    // The rows are counted here and not through ScrollBarVisible, which asks VisibleCount and so
    // comes back to this method without end. The bar narrows the area but leaves its height, so
    // VisibleCount gets the same number.
    const int rows = std::max(r.Height(), 0) / FItemHeight;
    if (Count() > rows)
        r.Right = std::max(r.Left, r.Right - ScrollBarWidth());
    return r;
}

int TCustomListBox::VisibleCount() const {
    return std::max(ItemsRect().Height(), 0) / FItemHeight;
}

bool TCustomListBox::ScrollBarVisible() const {
    return Count() > VisibleCount();
}

int TCustomListBox::MaxTopIndex() const {
    return std::max(Count() - VisibleCount(), 0);
}

// With Existing false, a point above or below gives the item just out of view (top - 1, or top +
// VisibleCount), so each mouse move of a drag past the edge scrolls by one. A point beside the
// items counts by its height alone.
int TCustomListBox::ItemAtPos(const TPoint& Pos, bool Existing) const {
    const TRect r = ItemsRect();
    if (!PtInRect(r, Pos)) {
        if (Existing || Count() == 0)
            return -1;
        if (Pos.Y < r.Top)
            return std::max(FTopIndex - 1, 0);
        if (Pos.Y >= r.Bottom)
            return std::min(FTopIndex + VisibleCount(), Count() - 1);
    }
    const int index = FTopIndex + (Pos.Y - r.Top) / FItemHeight;
    if (index < Count())
        return index;
    return Existing ? -1 : Count() - 1;
}

TRect TCustomListBox::ItemRect(int Index) const {
    const TRect r = ItemsRect();
    if (Index < FTopIndex || Index >= Count())
        return {};
    const int top = r.Top + (Index - FTopIndex) * FItemHeight;
    // A row that only starts inside the area still gets its full rectangle, which may reach below
    // the area.
    if (top >= r.Bottom)
        return {};
    return {r.Left, top, r.Right, top + FItemHeight};
}

void TCustomListBox::SelectByUser(int Index) {
    // Lets callers pass the -1 of ItemAtPos straight in, and keeps a repeated choice from raising
    // a second click.
    if (Index < 0 || Index >= Count() || Index == FItemIndex)
        return;
    // Set before the click, so that its handler reads the new ItemIndex.
    SetItemIndex(Index);
    Click();
}

void TCustomListBox::KeyDown(int& Key, TShiftState Shift) {
    TWinControl::KeyDown(Key, Shift);
    if (Count() == 0)
        return;
    // A page is one row less than fits, so a row of the old view stays in sight: 8 rows move by 7.
    const int page = std::max(VisibleCount() - 1, 1);
    int index = FItemIndex;
    switch (Key) {
    case VK_UP:
        index = index < 0 ? 0 : index - 1;
        break;
    case VK_DOWN:
        // With nothing selected, -1 + 1 gives the first item.
        index = index + 1;
        break;
    case VK_PRIOR:
        index = index < 0 ? 0 : index - page;
        break;
    case VK_NEXT:
        index = index < 0 ? page : index + page;
        break;
    case VK_HOME:
        index = 0;
        break;
    case VK_END:
        index = Count() - 1;
        break;
    default:
        return;
    }
    // The key counts as used even at either end, where the clamped index changes nothing.
    Key = 0;
    SelectByUser(std::clamp(index, 0, Count() - 1));
}

int TCustomListBox::FindPrefix(std::u32string_view Prefix, int Start) const {
    const String prefix = CodePointsToUtf8(Prefix);
    for (int k = 0; k < Count(); ++k) {
        // Start may equal Count, when the last item is selected and the search looks past it; the
        // remainder wraps it to 0. An empty list never gets here.
        const int index = (Start + k) % Count();
        const String item = FItems->Get(index);
        // Lengths are in code points, not bytes, to match Prefix; an item shorter than the prefix
        // cannot begin with it.
        if (Utf8Length(item) >= Prefix.size() && SameText(Utf8Copy(item, 0, Prefix.size()), prefix))
            return index;
    }
    return -1;
}

void TCustomListBox::KeyPress(Char& Key) {
    TWinControl::KeyPress(Key);
    // Runs after the inherited handling, so a Key set to 0 there is ignored here, as control
    // characters are.
    if (Key < 0x20 || Key == 0x7F || Count() == 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - FSearchTime > std::chrono::milliseconds(500))
        FSearch.clear();
    // Renewed by each character, so the half second runs between neighbours, not from the first
    // one. A search that finds nothing keeps its text too.
    FSearchTime = now;
    FSearch += static_cast<char32_t>(Key);
    Key = 0;
    // True for "b" and "bb", false for "be". So "bb" steps to the second item beginning with "b",
    // while "be" stays on the selected item if that still matches.
    const bool oneLetter = FSearch.find_first_not_of(FSearch[0]) == std::u32string::npos;
    // A new search or the same letter again looks past the selected item, a longer prefix
    // from it.
    const int start = oneLetter ? FItemIndex + 1 : std::max(FItemIndex, 0);
    const int found =
        FindPrefix(oneLetter ? std::u32string_view(FSearch).substr(0, 1) : FSearch, start);
    if (found >= 0)
        SelectByUser(found);
}

TScrollBarPart& TCustomListBox::ScrollBar() {
    // Bounds and range are set again on every use, so the bar needs no update when items, size or
    // top change.
    const TRect items = ItemsRect();
    FScrollBar.SetBounds({items.Right, items.Top, InsideBevel().Right, items.Bottom}, true);
    FScrollBar.SetRange(Count(), VisibleCount(), FTopIndex);
    return FScrollBar;
}

void TCustomListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // A press the scroll bar takes neither moves the focus nor starts tracking, but still reaches
    // the inherited MouseDown below.
    if (Button == mbLeft && !(ScrollBarVisible() && ScrollBarPress({X, Y}))) {
        if (TabStop() && CanFocus() && !Focused())
            SetFocus();
        // Set even when the press hits no item, so a drag from the empty space can still select.
        FTracking = true;
        SelectByUser(ItemAtPos({X, Y}, true));
    }
    TWinControl::MouseDown(Button, Shift, X, Y);
}

void TCustomListBox::MouseMove(TShiftState Shift, int X, int Y) {
    if (Shift.Contains(ssLeft))
        ScrollBarDrag({X, Y});
    if (FTracking && Shift.Contains(ssLeft)) {
        const int index = ItemAtPos({X, Y}, false);
        if (index >= 0 && index != FItemIndex)
            SelectByUser(index);
    }
    TWinControl::MouseMove(Shift, X, Y);
}

void TCustomListBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) {
        FTracking = false;
        ScrollBarRelease();
    }
    TWinControl::MouseUp(Button, Shift, X, Y);
}

void TCustomListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
    // An owner-draw style without a handler falls through to the plain text.
    if (FStyle != lbStandard && OnDrawItem) {
        Raise(OnDrawItem, this, Index, Rect, State);
        return;
    }
    FCanvas->FillRect(Rect);
    // The text goes over the background just filled; the solid style is put back for whatever
    // paints next.
    FCanvas->Brush()->SetStyle(bsClear);
    FCanvas->TextRect(Rect, Rect.Left + 2, Rect.Top, FItems->Get(Index));
    FCanvas->Brush()->SetStyle(bsSolid);
}

void TCustomListBox::PaintWindow(HDC DC) {
    const TCanvasDCScope scope(*FCanvas, DC);
    const TRect client = ClientRect();
    FCanvas->Brush()->SetStyle(bsSolid);
    FCanvas->Brush()->SetColor(Color());
    FCanvas->FillRect(client);
    TRect inside = client;
    PaintBevel(*FCanvas, inside);
    const bool focused = Focused();
    for (int i = FTopIndex; i < Count(); ++i) {
        const TRect r = ItemRect(i);
        // Rows run downwards, so the first empty rectangle means that the rest are out of view
        // too.
        if (IsRectEmpty(r))
            break;
        TOwnerDrawState state;
        if (i == FItemIndex) {
            state.Include(odSelected);
            if (focused)
                state.Include(odFocused);
        }
        // Font and brush are set for each item, since the item before, or its OnDrawItem handler,
        // may have left others.
        FCanvas->SetFont(Font());
        FCanvas->Brush()->SetStyle(bsSolid);
        FCanvas->Brush()->SetColor(i == FItemIndex ? clHighlight : Color());
        if (i == FItemIndex)
            FCanvas->Font()->SetColor(clHighlightText);
        DrawItem(i, r, state);
    }
    if (ScrollBarVisible())
        ScrollBar().Paint(*FCanvas);
}

void TCustomListBox::Dispatch(TMessage& Message) {
    static constexpr TMessageHandler<TCustomListBox> handlers[] = {
        {WM_MOUSEWHEEL, &TCustomListBox::WMMouseWheel},
        {WM_GETDLGCODE, &TCustomListBox::WMGetDlgCode},
    };
    if (!DispatchByTable(*this, handlers, Message))
        TWinControl::Dispatch(Message);
}

void TCustomListBox::WMMouseWheel(TMessage& Message) {
    // A delta of 120 moves the top up by 3 items, -120 down by 3; SetTopIndex clamps the result,
    // and the selection stays.
    SetTopIndex(FTopIndex - TWMMouseWheel(Message).WheelDelta() / 120 * 3);
    Message.Result = 1;
}

void TCustomListBox::WMGetDlgCode(TMessage& Message) {
    // Keeps arrows and characters for the list instead of the form, so that KeyDown and KeyPress
    // get them.
    Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
}

// It takes the focus unless told otherwise, so a TabStop of False is what a stream must keep.
WZ_REGISTER(TCustomListBox) {
    Published.Property("TabStop", &TCustomListBox::TabStop, &TCustomListBox::SetTabStop)
        .Default(true);
}

// TCustomListBox publishes only TabStop itself; the rest is published here, so another descendant
// can choose its own set.
WZ_REGISTER(TListBox) {
    PublishBevel(Published);
    Published.Property("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight);
    Published.Property("ItemIndex", &TListBox::ItemIndex, &TListBox::SetItemIndex).Default(-1);
    Published.Property("Items", &TListBox::Items, &TListBox::SetItems);
    Published.Property("Style", &TListBox::Style, &TListBox::SetStyle).Default(lbStandard);
    Published.Property("OnDrawItem", &TListBox::OnDrawItem, &TListBox::OnDrawItem);
}
