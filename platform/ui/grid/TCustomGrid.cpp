/*
 * Draws together two axis objects, a current cell, a selection anchor and an in-place editor into
 * a scrolling grid. FCols and FRows hold counts, sizes and scroll positions; the setters that
 * alter them pass through UpdateScrollRange, which pulls the view back when it is scrolled too
 * far. A key goes from KeyDown to EditorKey and then to NavigateByKey, where the wheel joins in,
 * and on through FocusCell to MoveCurrent. MoveCurrent asks SelectCell before it changes anything,
 * and FocusCell adds the editor update and Click. The selection is not stored but spans FCurrent
 * and FAnchor.
 */
#include "platform/ui/grid/TCustomGrid.h"

#include "platform/core/TFiler.h"
#include "platform/ui/forms/TCustomForm.h"
#include "platform/ui/grid/TInplaceEdit.h"
#include "platform/ui/window/CommandMessage.h"
#include "platform/ui/window/FocusMessages.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/TWindowManager.h"
#include "platform/ui/window/WinApi.h"

#include "platform/ui/grid/TGridNavigation.h"

#include <algorithm>
#include <cstdlib>

TCustomGrid::TCustomGrid(TComponent* AOwner) : TWinControl(AOwner), FCanvas(new TCanvas) {
    // A click is the grid's to raise: when the current cell moves, not at every release.
    SetControlStyle(ControlStyle() + TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks} -
                    TControlStyle{csClickEvents});
    SetTabStop(true);
    SetColor(clWindow);
    FCols.SetCount(5);
    FRows.SetCount(5);
    FCols.SetDefaultSize(64);
    FRows.SetDefaultSize(24);
    FCols.SetFixedCount(1);
    FRows.SetFixedCount(1);
    FOptions = {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    // Given to the canvas here and again in FontChanged, so that the canvas keeps up with the
    // grid's font.
    FCanvas->SetFont(Font());
    SetBounds(0, 0, 320, 120);
}

TCustomGrid::~TCustomGrid() = default;

void TCustomGrid::BeforeDestruction() {
    // The editor and its message window are owned components; they go with the grid.
    FEditor.Release();
    TWinControl::BeforeDestruction();
}

void TCustomGrid::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.Style |= WS_TABSTOP;
    // The sunken edge lies outside the client area, so ClientRect, from which the cells get their
    // room, is smaller with a border.
    if (FBorderStyle != bsNone)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomGrid::SetBorderStyle(TBorderStyle Value) {
    SetWindowProperty(FBorderStyle, Value);
}

// ---- sizes -----------------------------------------------------------------------------

void TCustomGrid::SizeChanged(int, int) {
    // Shrinking from 5 to 3 columns with one fixed moves a current column of 4 to 2. SelectCell is
    // not asked, because the old cell may no longer exist. The inner max keeps the upper bound
    // from falling below the lower one, which std::clamp does not allow.
    FCurrent.X = std::clamp(FCurrent.X, FixedCols(), std::max(ColCount() - 1, FixedCols()));
    FCurrent.Y = std::clamp(FCurrent.Y, FixedRows(), std::max(RowCount() - 1, FixedRows()));
    FAnchor.X = std::clamp(FAnchor.X, FixedCols(), std::max(ColCount() - 1, FixedCols()));
    FAnchor.Y = std::clamp(FAnchor.Y, FixedRows(), std::max(RowCount() - 1, FixedRows()));
    // Clamping can only pull the anchor in. When a row-select grid grows from 5 to 8 columns, the
    // anchor has to go from 4 to 7 to cover the row.
    if (FOptions.Contains(goRowSelect))
        FAnchor.X = ColCount() - 1;
    UpdateScrollRange();
    KeepCurrentInView();
    InvalidateEditor();
    Invalidate();
}

void TCustomGrid::SetColCount(int Value) {
    Value = std::max(Value, 1);
    if (Value == ColCount())
        return;
    const int oldCols = ColCount();
    // Fixed columns must stay fewer than all columns, so they give way before the count shrinks:
    // with 2 fixed, a new count of 2 leaves 1 fixed, and a count of 1 leaves none.
    if (Value <= FixedCols())
        FCols.SetFixedCount(Value - 1);
    FCols.SetCount(Value);
    SizeChanged(oldCols, RowCount());
}

void TCustomGrid::SetRowCount(int Value) {
    Value = std::max(Value, 1);
    if (Value == RowCount())
        return;
    const int oldRows = RowCount();
    if (Value <= FixedRows())
        FRows.SetFixedCount(Value - 1);
    FRows.SetCount(Value);
    SizeChanged(ColCount(), oldRows);
}

void TCustomGrid::SetFixedCols(int Value) {
    if (Value < 0)
        throw EInvalidGridOperation("Grid index out of range");
    // Here a conflict is refused, while SetColCount resolves it by giving up fixed columns. To
    // raise both numbers, set the column count first.
    if (Value >= ColCount())
        throw EInvalidGridOperation("Fixed column count must be less than column count");
    if (Value == FixedCols())
        return;
    FCols.SetFixedCount(Value);
    SizeChanged(ColCount(), RowCount());
}

void TCustomGrid::SetFixedRows(int Value) {
    if (Value < 0)
        throw EInvalidGridOperation("Grid index out of range");
    if (Value >= RowCount())
        throw EInvalidGridOperation("Fixed row count must be less than row count");
    if (Value == FixedRows())
        return;
    FRows.SetFixedCount(Value);
    SizeChanged(ColCount(), RowCount());
}

void TCustomGrid::SetDefaultColWidth(int Value) {
    FCols.SetDefaultSize(Value);
    UpdateScrollRange();
    InvalidateEditor();
    Invalidate();
}

void TCustomGrid::SetDefaultRowHeight(int Value) {
    FRows.SetDefaultSize(Value);
    UpdateScrollRange();
    InvalidateEditor();
    Invalidate();
}

void TCustomGrid::SetColWidths(int Index, int Value) {
    if (Index < 0 || Index >= ColCount())
        throw EInvalidGridOperation("Grid index out of range");
    if (Value == FCols.Size(Index))
        return;
    FCols.SetSize(Index, Value);
    // A narrower column can leave the view scrolled further than the remaining cells need, so the
    // range is settled before the repaint.
    UpdateScrollRange();
    InvalidateEditor();
    Invalidate();
}

void TCustomGrid::SetRowHeights(int Index, int Value) {
    if (Index < 0 || Index >= RowCount())
        throw EInvalidGridOperation("Grid index out of range");
    if (Value == FRows.Size(Index))
        return;
    FRows.SetSize(Index, Value);
    UpdateScrollRange();
    InvalidateEditor();
    Invalidate();
}

std::vector<int> TCustomGrid::ColWidthList() const {
    std::vector<int> sizes;
    for (int i = 0; i < ColCount(); ++i)
        sizes.push_back(ColWidths(i));
    return sizes;
}

void TCustomGrid::SetColWidthList(const std::vector<int>& Values) {
    FCols.SetSizes(Values);
    UpdateScrollRange();
    InvalidateEditor();
    Invalidate();
}

std::vector<int> TCustomGrid::RowHeightList() const {
    std::vector<int> sizes;
    for (int i = 0; i < RowCount(); ++i)
        sizes.push_back(RowHeights(i));
    return sizes;
}

void TCustomGrid::SetRowHeightList(const std::vector<int>& Values) {
    FRows.SetSizes(Values);
    UpdateScrollRange();
    InvalidateEditor();
    Invalidate();
}

void TCustomGrid::SetGridLineWidth(int Value) {
    Value = std::max(Value, 0);
    if (Value == FGridLineWidth)
        return;
    FGridLineWidth = Value;
    UpdateScrollRange();
    InvalidateEditor();
    Invalidate();
}

void TCustomGrid::DefineProperties(TFiler* Filer) {
    TWinControl::DefineProperties(Filer);
    // Written after the published properties, so that the counts and default sizes they
    // depend on are read first.
    Filer->DefineProperty(
        "ColWidths", [this](TReader& Reader) { SetColWidthList(Reader.ReadIntegerList()); },
        [this](TWriter& Writer) { Writer.WriteIntegerList(ColWidthList()); },
        !FCols.Sizes().empty());
    // The last argument is false for a grid whose row axis holds no sizes of its own, so that such
    // a grid has no list to write.
    Filer->DefineProperty(
        "RowHeights", [this](TReader& Reader) { SetRowHeightList(Reader.ReadIntegerList()); },
        [this](TWriter& Writer) { Writer.WriteIntegerList(RowHeightList()); },
        !FRows.Sizes().empty());
}

// ---- geometry --------------------------------------------------------------------------

bool TCustomGrid::VertScrollBarVisible() const {
    if (FScrollBars != ssVertical && FScrollBars != ssBoth)
        return false;
    const TRect client = ClientRect();
    int height = client.Height();
    // The horizontal bar is judged by the column extent alone. Calling HorzScrollBarVisible here
    // would recurse without end, since that method asks this one.
    const bool horz = (FScrollBars == ssBoth || FScrollBars == ssHorizontal) &&
                      FCols.TotalExtent() > client.Width();
    if (horz)
        height -= TScrollBarPart::Thickness(false);
    // With a client height of 100, a bar of 16 and rows of 90 in total, this bar shows only if the
    // horizontal one leaves 84. A scrolled axis keeps its bar even when the rows would fit, so
    // that the user can get back to the top.
    return FRows.TotalExtent() > height || FRows.TopLeft() > FixedRows();
}

bool TCustomGrid::HorzScrollBarVisible() const {
    if (FScrollBars != ssHorizontal && FScrollBars != ssBoth)
        return false;
    const TRect client = ClientRect();
    int width = client.Width();
    // The vertical bar's full answer may be used here, because the dependency runs in this
    // direction only.
    if (VertScrollBarVisible())
        width -= TScrollBarPart::Thickness(true);
    return FCols.TotalExtent() > width || FCols.TopLeft() > FixedCols();
}

TRect TCustomGrid::CellsRect() const {
    TRect r = ClientRect();
    // The bound at r.Left keeps the rectangle from turning inside out when the client area is
    // narrower than the bar.
    if (VertScrollBarVisible())
        r.Right = std::max(r.Left, r.Right - TScrollBarPart::Thickness(true));
    if (HorzScrollBarVisible())
        r.Bottom = std::max(r.Top, r.Bottom - TScrollBarPart::Thickness(false));
    return r;
}

int TCustomGrid::CellsWidth() const {
    return CellsRect().Width();
}
int TCustomGrid::CellsHeight() const {
    return CellsRect().Height();
}

// The room the cells would have if each bar showed only for cells that do not fit. A bar also
// shows while its axis is scrolled, and then takes room from the other axis: two scrolled axes
// would keep each other scrolled after the grid grew back to room for every cell.
TPoint TCustomGrid::RoomWithoutScrolling() const {
    const TRect client = ClientRect();
    const bool canVert = FScrollBars == ssVertical || FScrollBars == ssBoth;
    const bool canHorz = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
    const int vertThickness = TScrollBarPart::Thickness(true);
    const int horzThickness = TScrollBarPart::Thickness(false);
    // The columns are tested twice because the vertical bar takes width from them. In a client of
    // 100 by 100 with bars of 16, columns of 90 fit at first; rows of 120 call for the vertical
    // bar, 84 remain, and now the horizontal bar is needed too, so the room is 84 by 84.
    bool horz = canHorz && FCols.TotalExtent() > client.Width();
    const bool vert = canVert && FRows.TotalExtent() > client.Height() - (horz ? horzThickness : 0);
    horz = horz || (canHorz && vert && FCols.TotalExtent() > client.Width() - vertThickness);
    return {std::max(0, client.Width() - (vert ? vertThickness : 0)),
            std::max(0, client.Height() - (horz ? horzThickness : 0))};
}

void TCustomGrid::UpdateScrollRange() {
    // The axes work with their own line width, so it is passed on before anything is measured.
    // SetGridLineWidth relies on this call for its new value to take effect.
    FCols.SetLineWidth(FGridLineWidth);
    FRows.SetLineWidth(FGridLineWidth);
    const TPoint room = RoomWithoutScrolling();
    const int maxLeft = FCols.MaxTopLeft(room.X);
    const int maxTop = FRows.MaxTopLeft(room.Y);
    // This only lowers scroll positions. Both axes are set before the single TopLeftChanged, so
    // the editor is not placed by a half-updated view.
    if (FCols.TopLeft() > maxLeft || FRows.TopLeft() > maxTop) {
        FCols.SetTopLeft(std::min(FCols.TopLeft(), maxLeft));
        FRows.SetTopLeft(std::min(FRows.TopLeft(), maxTop));
        TopLeftChanged();
    }
}

TRect TCustomGrid::CellRect(int ACol, int ARow) const {
    int left = 0;
    int top = 0;
    // The result is the visible part of the cell, not its full size: a column from 60 to 124 in an
    // area 100 wide yields 60 to 100. An empty rectangle stands for a cell that cannot be seen.
    if (!FCols.Start(ACol, left) || !FRows.Start(ARow, top))
        return {};
    const TRect cell{left, top, left + FCols.Size(ACol), top + FRows.Size(ARow)};
    TRect visible;
    if (!IntersectRect(visible, cell, CellsRect()))
        return {};
    return visible;
}

TGridCoord TCustomGrid::MouseCoord(int X, int Y) const {
    if (!PtInRect(CellsRect(), {X, Y}))
        return {-1, -1};
    const int col = FCols.CellAt(X);
    const int row = FRows.CellAt(Y);
    // A miss on one axis voids both, so a caller never gets a valid column with an invalid row.
    // Points on a scroll bar were already turned away above.
    if (col < 0 || row < 0)
        return {-1, -1};
    return {col, row};
}

void TCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    const TGridCoord coord = MouseCoord(X, Y);
    ACol = coord.X;
    ARow = coord.Y;
}

int TCustomGrid::VisibleColCount() const {
    // With the first scrolled column at 3 and the last one fully in view at 7, this gives 5. A
    // column cut off at the edge does not count.
    return FCols.LastFullyVisible(CellsWidth()) - FCols.TopLeft() + 1;
}

int TCustomGrid::VisibleRowCount() const {
    return FRows.LastFullyVisible(CellsHeight()) - FRows.TopLeft() + 1;
}

void TCustomGrid::SetLeftCol(int Value) {
    const int old = FCols.TopLeft();
    FCols.SetTopLeft(std::min(Value, FCols.MaxTopLeft(CellsWidth())));
    // Compared after the assignment, so a value that the limit brings back to the old column
    // causes no repaint.
    if (FCols.TopLeft() != old)
        TopLeftChanged();
}

void TCustomGrid::SetTopRow(int Value) {
    const int old = FRows.TopLeft();
    FRows.SetTopLeft(std::min(Value, FRows.MaxTopLeft(CellsHeight())));
    if (FRows.TopLeft() != old)
        TopLeftChanged();
}

void TCustomGrid::TopLeftChanged() {
    Invalidate();
    // The editor is a window of its own and does not move with the painted cells, so it is told
    // after each scroll.
    FEditor.FollowCells();
}

void TCustomGrid::ClampInView(const TGridCoord& Coord) {
    bool moved = FCols.ScrollInView(Coord.X, CellsWidth());
    // The row call must run even when the columns have moved. Written with a short-circuiting ||,
    // it would be skipped and a cell outside on both axes would stay hidden.
    moved |= FRows.ScrollInView(Coord.Y, CellsHeight());
    if (moved)
        TopLeftChanged();
}

void TCustomGrid::KeepCurrentInView() {
    // Until the window exists and loading is over, the client size and the cell sizes may still
    // change, and a scroll made now could be left over from sizes that no longer hold.
    if (HandleAllocated() && !ComponentState().Contains(csLoading))
        ClampInView(FCurrent);
}

void TCustomGrid::Resize() {
    // A larger window may allow a smaller scroll position, so the range comes first and the
    // current cell is brought into what results.
    UpdateScrollRange();
    KeepCurrentInView();
    TWinControl::Resize();
    // Needed even if nothing scrolled: the visible part of the editor's cell can change with the
    // window.
    FEditor.FollowCells();
}

void TCustomGrid::FontChanged() {
    TWinControl::FontChanged();
    FCanvas->SetFont(Font());
    InvalidateEditor();
}

// ---- current cell and selection --------------------------------------------------------

void TCustomGrid::SetOptions(TGridOptions Value) {
    if (Value == FOptions)
        return;
    FOptions = Value;
    if (FOptions.Contains(goRowSelect)) {
        FCurrent.X = FixedCols();
        FAnchor.X = ColCount() - 1;
    }
    if (FOptions.Contains(goAlwaysShowEditor))
        FEditor.EnterMode();
    // This test comes after EnterMode on purpose of order: without goEditing, or with goRowSelect,
    // the editor is hidden even if goAlwaysShowEditor has just entered the mode.
    if (!FOptions.Contains(goEditing) || FOptions.Contains(goRowSelect))
        HideEditor();
    else if (FEditor.Mode())
        FEditor.Update();
    Invalidate();
}

void TCustomGrid::SetDefaultDrawing(bool Value) {
    if (Value == FDefaultDrawing)
        return;
    FDefaultDrawing = Value;
    Invalidate();
}

void TCustomGrid::SetScrollBars(TScrollStyle Value) {
    if (Value == FScrollBars)
        return;
    FScrollBars = Value;
    UpdateScrollRange();
    Invalidate();
}

TGridRect TCustomGrid::Selection() const {
    // The anchor may lie on either side of the current cell, so the corners are sorted: current
    // row 2 with anchor row 5 gives Top 2 and Bottom 5, both included.
    return {std::min(FCurrent.X, FAnchor.X), std::min(FCurrent.Y, FAnchor.Y),
            std::max(FCurrent.X, FAnchor.X), std::max(FCurrent.Y, FAnchor.Y)};
}

void TCustomGrid::SetSelection(const TGridRect& Value) {
    MoveCurrent(Value.Left, Value.Top, true, true);
    // Without goRangeSelect the right and bottom edges are ignored and only the top left cell
    // becomes current.
    if (FOptions.Contains(goRangeSelect))
        MoveAnchor({Value.Right, Value.Bottom});
}

void TCustomGrid::SetCol(int Value) {
    // An assignment from code takes the same way as a keyboard step and raises Click; assigning
    // the present column stays silent.
    if (Value != FCurrent.X)
        FocusCell(Value, FCurrent.Y, true);
}

void TCustomGrid::SetRow(int Value) {
    if (Value != FCurrent.Y)
        FocusCell(FCurrent.X, Value, true);
}

bool TCustomGrid::SelectCell(int ACol, int ARow) {
    // Starts as true, so a grid without an OnSelectCell handler accepts the cell. A handler
    // refuses by setting it to false.
    bool result = true;
    Raise(OnSelectCell, this, ACol, ARow, result);
    return result;
}

void TCustomGrid::MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show) {
    // Checks against the whole grid, so fixed cells pass here; keeping them out is left to the
    // callers and to SelectCell.
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        throw EInvalidGridOperation("Grid index out of range");
    if (!SelectCell(ACol, ARow))
        return;
    FCurrent = {ACol, ARow};
    if (!FOptions.Contains(goAlwaysShowEditor))
        HideEditor();
    // With goRangeSelect and MoveAnchor false the anchor stays behind: a move from row 2 to row 3
    // then selects both rows.
    if (MoveAnchor || !FOptions.Contains(goRangeSelect)) {
        FAnchor = FCurrent;
        if (FOptions.Contains(goRowSelect))
            FAnchor.X = ColCount() - 1;
    }
    // Done after the anchor has been set. With 5 columns and one fixed, a move to column 3 ends
    // with the current column at 1 and the anchor at 4, which spans the row.
    if (FOptions.Contains(goRowSelect))
        FCurrent.X = FixedCols();
    if (Show)
        ClampInView(FCurrent);
    Invalidate();
}

void TCustomGrid::MoveAnchor(const TGridCoord& NewAnchor) {
    if (!FOptions.Contains(goRangeSelect)) {
        MoveCurrent(NewAnchor.X, NewAnchor.Y, true, true);
        return;
    }
    FAnchor = NewAnchor;
    if (FOptions.Contains(goRowSelect))
        FAnchor.X = ColCount() - 1;
    // The view follows the cell asked for, not FAnchor: under goRowSelect FAnchor is in the last
    // column and would drag the view to the right.
    ClampInView(NewAnchor);
    Invalidate();
}

void TCustomGrid::FocusCell(int ACol, int ARow, bool MoveAnchor) {
    MoveCurrent(ACol, ARow, MoveAnchor, true);
    // The editor update and Click follow even when SelectCell has refused the move, so a Click
    // handler must read Col and Row and not assume that the target was reached.
    FEditor.Update();
    Click();
}

void TCustomGrid::InvalidateCell(int ACol, int ARow) {
    const TRect r = CellRect(ACol, ARow);
    if (!IsRectEmpty(r))
        InvalidateRect(r);
}

// ---- focus -----------------------------------------------------------------------------
bool TCustomGrid::IsActiveControl() const {
    // A child control such as the editor counts as the grid itself. Inside a form its
    // ActiveControl decides, so the answer does not hang on which window has the focus; the focus
    // is asked only when there is no form.
    if (TCustomForm* form = GetParentForm(this)) {
        TWinControl* active = form->ActiveControl();
        return active && ContainsControl(active);
    }
    const HWND focus = GetFocus();
    if (!focus)
        return false;
    TWinControl* focused = FindControl(focus);
    return focused && ContainsControl(focused);
}

void TCustomGrid::Dispatch(TMessage& Message) {
    static constexpr TMessageHandler<TCustomGrid> handlers[] = {
        {WM_COMMAND, &TCustomGrid::WMCommand},
        {WM_GETDLGCODE, &TCustomGrid::WMGetDlgCode},
        {WM_IME_REQUEST, &TCustomGrid::WMImeRequest},
        {WM_IME_COMPOSITION, &TCustomGrid::WMImeComposition},
        {WM_MOUSEWHEEL, &TCustomGrid::WMMouseWheel},
        {WM_SETFOCUS, &TCustomGrid::WMSetFocus},
        {WM_KILLFOCUS, &TCustomGrid::WMKillFocus},
    };
    // A handler in the table takes the place of the base handling. One that still needs it calls
    // TWinControl::Dispatch by name, since a plain Dispatch would find the same handler again.
    if (!DispatchByTable(*this, handlers, Message))
        TWinControl::Dispatch(Message);
}

void TCustomGrid::WMCommand(TMessage& Message) {
    // Windows sends a child control's notifications to its parent, which is how the editor's reach
    // the grid.
    FEditor.EditorCommand(TWMCommand(Message));
}

void TCustomGrid::WMGetDlgCode(TMessage& Message) {
    // Without these answers a dialog's keyboard handling would use the arrows, and Tab, to move
    // between controls before the grid saw them.
    Message.Result = DLGC_WANTARROWS;
    if (FOptions.Contains(goTabs))
        Message.Result |= DLGC_WANTTAB;
    if (FOptions.Contains(goEditing))
        Message.Result |= DLGC_WANTCHARS;
}

void TCustomGrid::WMImeRequest(TMessage& Message) {
    if (!OffersComposition()) {
        TWinControl::Dispatch(Message);
        return;
    }
    AnswerIme(*TWMImeRequest(Message).Pointer());
    Message.Result = 1;
}

void TCustomGrid::WMImeComposition(TMessage& Message) {
    Compose(*TWMImeComposition(Message).Pointer());
}

void TCustomGrid::WMMouseWheel(TMessage& Message) {
    // Fine-grained wheels send parts of a notch, 120 being a whole one. Three turns of 50 add up
    // to 150, which gives one notch and keeps 30 for later. Division towards zero treats the other
    // direction alike: -150 gives -1 and keeps -30.
    FWheelDelta += TWMMouseWheel(Message).WheelDelta();
    const int notches = FWheelDelta / 120;
    FWheelDelta -= notches * 120;
    if (notches != 0)
        WheelTurned(notches);
    Message.Result = 1;
}

void TCustomGrid::WMSetFocus(TMessage& Message) {
    TWinControl::Dispatch(Message);
    Invalidate();
    // The focus coming from elsewhere goes on into the editor, when it shows.
    if (!FEditor.IsEditorWindow(TWMFocus(Message).OtherWnd()))
        FEditor.Update();
}

void TCustomGrid::WMKillFocus(TMessage& Message) {
    TWinControl::Dispatch(Message);
    Invalidate();
    // A message below a cell goes with the focus; one below the editor goes with the editor's.
    if (!FEditor.IsEditorWindow(TWMFocus(Message).OtherWnd()))
        FEditor.HideMessage();
}

// The steps enter at NavigateByKey and not at KeyDown, so EditorKey and the key handling of
// TWinControl do not see them. A derived grid can give the wheel another meaning by overriding
// this.
void TCustomGrid::WheelTurned(int Notches) {
    // Each notch moves the current row by one, as the arrow keys do, and the view with it.
    for (int i = 0; i < std::abs(Notches); ++i)
        NavigateByKey(Notches > 0 ? VK_UP : VK_DOWN, {});
}

// Returns true with Key set to 0 when the key is used up. On false the key is untouched and
// KeyDown offers it to navigation.
bool TCustomGrid::EditorKey(int& Key, TShiftState Shift) {
    const bool alwaysShows = FOptions.Contains(goAlwaysShowEditor);
    switch (Key) {
    case VK_BACK:
        // As a typed character does: the editor opens on the cell's text, all of it selected,
        // and the key takes it away.
        if (FEditor.Mode() || !FOptions.Contains(goEditing) || !Shift.Empty())
            return false;
        Key = 0;
        ShowEditor();
        // Both tests are needed: after ShowEditor there may still be no editor in view, and the
        // text may be one that must not be changed.
        if (FEditor.Shows() && CanEditModify())
            FEditor.Editor()->ClearSelection();
        return true;
    case VK_F2:
        Key = 0;
        SetEditorMode(true);
        return true;
    case VK_F1:
        if (!Shift.Empty())
            return false;
        Key = 0;
        ExplainCurrentCell();
        return true;
    case VK_RETURN:
        if (alwaysShows || !FOptions.Contains(goEditing))
            return false;
        Key = 0;
        // Enter opens the editor and, pressed again, closes it. If EditorAllowsLeave refuses, the
        // editor stays open and the key is still used up, so it does nothing else.
        if (!FEditor.Mode())
            ShowEditor();
        else if (EditorAllowsLeave())
            HideEditor();
        return true;
    case VK_ESCAPE:
        if (!FEditor.Mode() || alwaysShows)
            return false;
        Key = 0;
        // As in the editor: first the cell's text of before, then the editor closes.
        if (!FEditor.Shows() || !FEditor.Editor()->RestoreOriginalText())
            HideEditor();
        return true;
    }
    return false;
}

void TCustomGrid::KeyDown(int& Key, TShiftState Shift) {
    FEditor.HideMessage();
    TWinControl::KeyDown(Key, Shift);
    // The handling above may have taken the key by setting it to 0; the grid then leaves it alone.
    if (Key == 0)
        return;
    // With Ctrl held the editor keys are passed over, but navigation still gets the key.
    if (!Shift.Contains(ssCtrl) && EditorKey(Key, Shift))
        return;
    if (NavigateByKey(Key, Shift))
        Key = 0;
}

bool TCustomGrid::NavigateByKey(int Key, TShiftState Shift) {
    const TGridNavigationView from{
        {ColCount(), RowCount()},
        {FixedCols(), FixedRows()},
        FCurrent,
        {LeftCol(), TopRow()},
        {VisibleColCount(), VisibleRowCount()},
        {FCols.MaxTopLeft(CellsWidth()), FRows.MaxTopLeft(CellsHeight())}};
    const TGridNavigationTarget to = GridNavigationTarget(Key, Shift, FOptions, from);
    if (!to.Handled)
        return false;
    // Asked only when the current cell would change. A refusal counts as handled and comes before
    // any scrolling, so neither the cell nor the view moves.
    if (to.Current != FCurrent && !EditorAllowsLeave())
        return true;
    // The view is set before the cell, so that the ClampInView inside FocusCell starts from the
    // new position and corrects it only if the cell is still outside.
    if (to.TopLeft != from.TopLeft) {
        FCols.SetTopLeft(to.TopLeft.X);
        FRows.SetTopLeft(to.TopLeft.Y);
        TopLeftChanged();
    }
    if (to.Current != FCurrent)
        FocusCell(to.Current.X, to.Current.Y, to.MoveAnchor);
    return true;
}

void TCustomGrid::ScrollEditorInView() {
    if (FEditor.ShowsCurrentCell())
        ClampInView(FCurrent);
}

void TCustomGrid::KeyPress(Char& Key) {
    TWinControl::KeyPress(Key);
    if (Key == 0)
        return;
    // Control characters are no text for a cell; Backspace, Enter and Escape have had their turn
    // in EditorKey.
    if (!FOptions.Contains(goEditing) || Key < 0x20 || Key == 0x7F)
        return;
    // Copied first, because Key is set to 0 below to mark the character as used.
    const Char c = Key;
    if (!FEditor.Mode()) {
        Key = 0;
        FEditor.ShowForChar(c);
    } else if (Focused() && FEditor.Shows() && FEditor.Editor()->CanFocus()) {
        // The grid has the focus while its editor shows: the character belongs to the editor.
        Key = 0;
        // The character was sent to the grid's window, so moving the focus alone would lose it; it
        // is handed to the editor directly afterwards.
        FEditor.Editor()->SetFocus();
        FEditor.Editor()->Perform(WM_CHAR, static_cast<WPARAM>(c), 0);
    }
}

// It takes the focus unless told otherwise, so a TabStop of False is what a stream must keep.
WZ_REGISTER(TCustomGrid) {
    Published.Property("TabStop", &TCustomGrid::TabStop, &TCustomGrid::SetTabStop).Default(true);
}
