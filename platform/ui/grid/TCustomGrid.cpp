#include "platform/ui/grid/TCustomGrid.h"

#include "platform/core/TFiler.h"
#include "platform/ui/TCustomForm.h"
#include "platform/ui/TWindowManager.h"
#include "platform/ui/WinApi.h"
#include "platform/ui/edit/TOwnCanvasScope.h"
#include "platform/ui/grid/TGridMessageHint.h"
#include "platform/ui/grid/TInplaceEdit.h"

#include <algorithm>

const char* const SIncompleteValue = "入力が不完全です。Esc キーで元に戻せます。";

namespace {

int scrollBarWidth() {
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    return width > 0 ? width : 17;
}

int scrollBarHeight() {
    const int height = GetSystemMetrics(SM_CYHSCROLL);
    return height > 0 ? height : 17;
}

} // namespace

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
    FCanvas->SetFont(Font());
    SetBounds(0, 0, 320, 120);
}

TCustomGrid::~TCustomGrid() = default;

void TCustomGrid::BeforeDestruction() {
    // The editor and the message are owned components; they go with the grid.
    FInplaceEdit = nullptr;
    FMessageHint = nullptr;
    TWinControl::BeforeDestruction();
}

void TCustomGrid::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.Style |= WS_TABSTOP;
    if (FBorderStyle != bsNone)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomGrid::SetBorderStyle(TBorderStyle Value) {
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    if (HandleAllocated())
        RecreateWnd();
    Invalidate();
}

// ---- sizes -----------------------------------------------------------------------------

void TCustomGrid::SizeChanged(int, int) {
    FCurrent.X = std::clamp(FCurrent.X, FixedCols(), std::max(ColCount() - 1, FixedCols()));
    FCurrent.Y = std::clamp(FCurrent.Y, FixedRows(), std::max(RowCount() - 1, FixedRows()));
    FAnchor.X = std::clamp(FAnchor.X, FixedCols(), std::max(ColCount() - 1, FixedCols()));
    FAnchor.Y = std::clamp(FAnchor.Y, FixedRows(), std::max(RowCount() - 1, FixedRows()));
    if (FOptions.Contains(goRowSelect))
        FAnchor.X = ColCount() - 1;
    UpdateScrollRange();
    InvalidateEditor();
    Invalidate();
}

void TCustomGrid::SetColCount(int Value) {
    Value = std::max(Value, 1);
    if (Value == ColCount())
        return;
    const int oldCols = ColCount();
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
    const bool horz = (FScrollBars == ssBoth || FScrollBars == ssHorizontal) &&
                      FCols.TotalExtent() > client.Width();
    if (horz)
        height -= scrollBarHeight();
    return FRows.TotalExtent() > height || FRows.TopLeft() > FixedRows();
}

bool TCustomGrid::HorzScrollBarVisible() const {
    if (FScrollBars != ssHorizontal && FScrollBars != ssBoth)
        return false;
    const TRect client = ClientRect();
    int width = client.Width();
    if (VertScrollBarVisible())
        width -= scrollBarWidth();
    return FCols.TotalExtent() > width || FCols.TopLeft() > FixedCols();
}

TRect TCustomGrid::CellsRect() const {
    TRect r = ClientRect();
    if (VertScrollBarVisible())
        r.Right = std::max(r.Left, r.Right - scrollBarWidth());
    if (HorzScrollBarVisible())
        r.Bottom = std::max(r.Top, r.Bottom - scrollBarHeight());
    return r;
}

int TCustomGrid::CellsWidth() const {
    return CellsRect().Width();
}
int TCustomGrid::CellsHeight() const {
    return CellsRect().Height();
}

void TCustomGrid::UpdateScrollRange() {
    FCols.SetLineWidth(FGridLineWidth);
    FRows.SetLineWidth(FGridLineWidth);
    const int maxLeft = FCols.MaxTopLeft(CellsWidth());
    const int maxTop = FRows.MaxTopLeft(CellsHeight());
    if (FCols.TopLeft() > maxLeft || FRows.TopLeft() > maxTop) {
        FCols.SetTopLeft(std::min(FCols.TopLeft(), maxLeft));
        FRows.SetTopLeft(std::min(FRows.TopLeft(), maxTop));
        TopLeftChanged();
    }
}

TRect TCustomGrid::CellRect(int ACol, int ARow) const {
    int left = 0;
    int top = 0;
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
    return FCols.LastFullyVisible(CellsWidth()) - FCols.TopLeft() + 1;
}

int TCustomGrid::VisibleRowCount() const {
    return FRows.LastFullyVisible(CellsHeight()) - FRows.TopLeft() + 1;
}

void TCustomGrid::SetLeftCol(int Value) {
    const int old = FCols.TopLeft();
    FCols.SetTopLeft(std::min(Value, FCols.MaxTopLeft(CellsWidth())));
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
    if (FEditorMode && FInplaceEdit)
        UpdateEdit();
}

void TCustomGrid::ClampInView(const TGridCoord& Coord) {
    bool moved = FCols.ScrollInView(Coord.X, CellsWidth());
    moved |= FRows.ScrollInView(Coord.Y, CellsHeight());
    if (moved)
        TopLeftChanged();
}

void TCustomGrid::Resize() {
    UpdateScrollRange();
    TWinControl::Resize();
    if (FEditorMode && FInplaceEdit)
        UpdateEdit();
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
        FEditorMode = true;
    if (!FOptions.Contains(goEditing) || FOptions.Contains(goRowSelect))
        HideEditor();
    else if (FEditorMode)
        UpdateEdit();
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
    return {std::min(FCurrent.X, FAnchor.X), std::min(FCurrent.Y, FAnchor.Y),
            std::max(FCurrent.X, FAnchor.X), std::max(FCurrent.Y, FAnchor.Y)};
}

void TCustomGrid::SetSelection(const TGridRect& Value) {
    MoveCurrent(Value.Left, Value.Top, true, true);
    if (FOptions.Contains(goRangeSelect))
        MoveAnchor({Value.Right, Value.Bottom});
}

void TCustomGrid::SetCol(int Value) {
    if (Value != FCurrent.X)
        FocusCell(Value, FCurrent.Y, true);
}

void TCustomGrid::SetRow(int Value) {
    if (Value != FCurrent.Y)
        FocusCell(FCurrent.X, Value, true);
}

bool TCustomGrid::SelectCell(int ACol, int ARow) {
    bool result = true;
    if (OnSelectCell)
        OnSelectCell(this, ACol, ARow, result);
    return result;
}

void TCustomGrid::MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show) {
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        throw EInvalidGridOperation("Grid index out of range");
    auto alive = AliveToken();
    if (!SelectCell(ACol, ARow) || !*alive)
        return;
    FCurrent = {ACol, ARow};
    if (!FOptions.Contains(goAlwaysShowEditor))
        HideEditor();
    if (!*alive)
        return;
    if (MoveAnchor || !FOptions.Contains(goRangeSelect)) {
        FAnchor = FCurrent;
        if (FOptions.Contains(goRowSelect))
            FAnchor.X = ColCount() - 1;
    }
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
    ClampInView(NewAnchor);
    Invalidate();
}

void TCustomGrid::FocusCell(int ACol, int ARow, bool MoveAnchor) {
    auto alive = AliveToken();
    MoveCurrent(ACol, ARow, MoveAnchor, true);
    if (!*alive)
        return;
    UpdateEdit();
    if (*alive)
        Click();
}

void TCustomGrid::InvalidateCell(int ACol, int ARow) {
    const TRect r = CellRect(ACol, ARow);
    if (!IsRectEmpty(r))
        InvalidateRect(r);
}

// ---- the in-place editor ----------------------------------------------------------------

TInplaceEdit* TCustomGrid::CreateEditor() {
    return new TInplaceEdit(this);
}

bool TCustomGrid::IsActiveControl() const {
    if (TCustomForm* form = GetParentForm(this)) {
        TWinControl* active = form->ActiveControl();
        return active && ContainsControl(active);
    }
    const HWND focus = GetFocus();
    if (!focus)
        return false;
    TWinControl* focused = WindowManager().FindControl(focus);
    return focused && ContainsControl(focused);
}

bool TCustomGrid::CanEditShow() {
    return FOptions.Contains(goEditing) && !FOptions.Contains(goRowSelect) && FEditorMode &&
           !ComponentState().Contains(csDesigning) && HandleAllocated() &&
           (FOptions.Contains(goAlwaysShowEditor) || IsActiveControl());
}

bool TCustomGrid::CanEditAcceptKey(Char) {
    return true;
}
bool TCustomGrid::CanEditModify() {
    return FCanEditModify;
}
TEditStyle TCustomGrid::GetEditStyle(int, int) {
    return esSimple;
}
int TCustomGrid::GetEditLimit() {
    return 0;
}

String TCustomGrid::GetEditMask(int ACol, int ARow) {
    String result;
    if (OnGetEditMask)
        OnGetEditMask(this, ACol, ARow, result);
    return result;
}

String TCustomGrid::GetEditText(int ACol, int ARow) {
    String result;
    if (OnGetEditText)
        OnGetEditText(this, ACol, ARow, result);
    return result;
}

void TCustomGrid::SetEditText(int ACol, int ARow, const String& Value) {
    if (OnSetEditText)
        OnSetEditText(this, ACol, ARow, Value);
}

String TCustomGrid::EditorValue() const {
    if (!FInplaceEdit)
        return String();
    return FInplaceEdit->IsMasked() && FInplaceEdit->IsBlank() ? String() : FInplaceEdit->Text();
}

void TCustomGrid::UpdateEdit() {
    auto alive = AliveToken();
    auto updateEditor = [&] {
        FInplaceCol = FCurrent.X;
        FInplaceRow = FCurrent.Y;
        FLoadingEditor = true;
        try {
            FInplaceEdit->UpdateContents();
        } catch (...) {
            FLoadingEditor = false;
            throw;
        }
        FLoadingEditor = false;
        FCanEditModify = FInplaceEdit->MaxLength() != -1;
        FInplaceEdit->SelectAll();
    };
    if (!CanEditShow() || !*alive)
        return;
    if (!FInplaceEdit) {
        FInplaceEdit = CreateEditor();
        FInplaceEdit->SetGrid(this);
        FInplaceEdit->SetParent(this);
        updateEditor();
    } else if (FCurrent.X != FInplaceCol || FCurrent.Y != FInplaceRow) {
        HideEdit();
        if (!*alive)
            return;
        updateEditor();
    }
    if (!*alive)
        return;
    if (CanEditShow() && *alive)
        FInplaceEdit->Move(CellRect(FCurrent.X, FCurrent.Y));
}

void TCustomGrid::UpdateText() {
    if (FInplaceEdit && FInplaceCol != -1 && FInplaceRow != -1)
        SetEditText(FInplaceCol, FInplaceRow, EditorValue());
}

void TCustomGrid::HideEdit() {
    if (!FInplaceEdit)
        return;
    HideEditMessage();
    try {
        UpdateText();
    } catch (...) {
        FInplaceCol = FInplaceRow = -1;
        FInplaceEdit->Hide();
        throw;
    }
    FInplaceCol = FInplaceRow = -1;
    FInplaceEdit->Hide();
}

void TCustomGrid::InvalidateEditor() {
    FInplaceCol = FInplaceRow = -1;
    if (FEditorMode && FInplaceEdit)
        UpdateEdit();
}

void TCustomGrid::ShowEditor() {
    FEditorMode = true;
    UpdateEdit();
}

void TCustomGrid::HideEditor() {
    FEditorMode = false;
    HideEdit();
}

void TCustomGrid::ShowEditorChar(Char Ch) {
    ShowEditor();
    if (FInplaceEdit && FInplaceEdit->Visible() && FInplaceEdit->HandleAllocated())
        FInplaceEdit->Perform(WM_CHAR, static_cast<WPARAM>(Ch), 0);
}

void TCustomGrid::SetEditorMode(bool Value) {
    if (!Value) {
        HideEditor();
        return;
    }
    ShowEditor();
    if (FInplaceEdit)
        FInplaceEdit->Deselect();
}

bool TCustomGrid::EditorAllowsLeave() {
    if (!FEditorMode || !FInplaceEdit || !FInplaceEdit->Visible())
        return true;
    if (!FInplaceEdit->IsMasked() || FInplaceEdit->IsBlank() || FInplaceEdit->IsComplete())
        return true;
    EditValueIncomplete();
    return false;
}

void TCustomGrid::EditValueIncomplete() {
    MessageBeep(0);
    if (!FInplaceEdit)
        return;
    if (!FInplaceEdit->Focused() && FInplaceEdit->CanFocus())
        FInplaceEdit->SetFocus();
    if (!FMessageHint)
        FMessageHint = new TGridMessageHint(this);
    const TRect r = FInplaceEdit->BoundsRect();
    FMessageHint->ShowMessage(SIncompleteValue, ClientToScreen({r.Left, r.Bottom + 2}),
                              GetParentForm(this));
}

String TCustomGrid::EditMessage() const {
    return FMessageHint && FMessageHint->Visible() ? FMessageHint->Caption() : String();
}

void TCustomGrid::HideEditMessage() {
    if (FMessageHint && FMessageHint->Visible())
        FMessageHint->SetVisible(false);
}

// ---- messages and input ----------------------------------------------------------------

void TCustomGrid::WMCommand(TMessage& Message) {
    if (!FInplaceEdit || !FInplaceEdit->HandleAllocated() ||
        Message.LParam != static_cast<LPARAM>(FInplaceEdit->Handle()))
        return;
    switch (HIWORD(Message.WParam)) {
    case EN_CHANGE:
        if (!FLoadingEditor && FInplaceCol != -1 && FInplaceRow != -1)
            SetEditText(FInplaceCol, FInplaceRow, EditorValue());
        break;
    case EN_KILLFOCUS:
        HideEditMessage();
        break;
    }
}

void TCustomGrid::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_COMMAND:
        WMCommand(Message);
        return;
    case WM_GETDLGCODE:
        Message.Result = DLGC_WANTARROWS;
        if (FOptions.Contains(goTabs))
            Message.Result |= DLGC_WANTTAB;
        if (FOptions.Contains(goEditing))
            Message.Result |= DLGC_WANTCHARS;
        return;
    case WM_MOUSEWHEEL: {
        const int delta = static_cast<std::int16_t>(HIWORD(Message.WParam));
        SetTopRow(TopRow() - delta / 120 * 3);
        Message.Result = 1;
        return;
    }
    case WM_SETFOCUS: {
        auto alive = AliveToken();
        TWinControl::Dispatch(Message);
        if (!*alive)
            return;
        Invalidate();
        // The focus coming from elsewhere goes on into the editor, when it shows.
        const bool fromEditor = FInplaceEdit && FInplaceEdit->HandleAllocated() &&
                                static_cast<HWND>(Message.WParam) == FInplaceEdit->Handle();
        if (!fromEditor)
            UpdateEdit();
        return;
    }
    case WM_KILLFOCUS:
        TWinControl::Dispatch(Message);
        Invalidate();
        return;
    }
    TWinControl::Dispatch(Message);
}

void TCustomGrid::KeyDown(int& Key, TShiftState Shift) {
    TWinControl::KeyDown(Key, Shift);
    if (Key == 0)
        return;
    auto alive = AliveToken();
    const bool ctrl = Shift.Contains(ssCtrl);
    const bool rowSelect = FOptions.Contains(goRowSelect);
    TGridCoord current = FCurrent;
    int topRow = TopRow();
    int leftCol = LeftCol();
    const int pageHeight = std::max(VisibleRowCount(), 1);
    const int pageWidth = std::max(VisibleColCount(), 1);
    bool handled = true;
    if (ctrl) {
        switch (Key) {
        case VK_UP:
            --topRow;
            break;
        case VK_DOWN:
            ++topRow;
            break;
        case VK_LEFT:
            if (!rowSelect) {
                current.X -= pageWidth;
                leftCol -= pageWidth;
            }
            break;
        case VK_RIGHT:
            if (!rowSelect) {
                current.X += pageWidth;
                leftCol += pageWidth;
            }
            break;
        case VK_PRIOR:
            current.Y = TopRow();
            break;
        case VK_NEXT:
            current.Y = FRows.LastFullyVisible(CellsHeight());
            break;
        case VK_HOME:
            current = {FixedCols(), FixedRows()};
            break;
        case VK_END:
            current = {ColCount() - 1, RowCount() - 1};
            break;
        default:
            handled = false;
        }
    } else {
        switch (Key) {
        case VK_UP:
            --current.Y;
            break;
        case VK_DOWN:
            ++current.Y;
            break;
        case VK_LEFT:
            if (rowSelect)
                --current.Y;
            else
                --current.X;
            break;
        case VK_RIGHT:
            if (rowSelect)
                ++current.Y;
            else
                ++current.X;
            break;
        case VK_NEXT:
            current.Y += pageHeight;
            topRow += pageHeight;
            break;
        case VK_PRIOR:
            current.Y -= pageHeight;
            topRow -= pageHeight;
            break;
        case VK_HOME:
            if (rowSelect)
                current.Y = FixedRows();
            else
                current.X = FixedCols();
            break;
        case VK_END:
            if (rowSelect)
                current.Y = RowCount() - 1;
            else
                current.X = ColCount() - 1;
            break;
        case VK_TAB:
            if (!FOptions.Contains(goTabs) || Shift.Contains(ssAlt)) {
                handled = false;
                break;
            }
            if (Shift.Contains(ssShift)) {
                if (--current.X < FixedCols()) {
                    current.X = ColCount() - 1;
                    if (--current.Y < FixedRows())
                        current.Y = RowCount() - 1;
                }
                Shift.Exclude(ssShift);
            } else if (++current.X >= ColCount()) {
                current.X = FixedCols();
                if (++current.Y >= RowCount())
                    current.Y = FixedRows();
            }
            break;
        case VK_F2:
            Key = 0;
            SetEditorMode(true);
            return;
        case VK_RETURN:
            if (FOptions.Contains(goAlwaysShowEditor) || !FOptions.Contains(goEditing)) {
                handled = false;
                break;
            }
            Key = 0;
            if (FEditorMode) {
                if (EditorAllowsLeave())
                    HideEditor();
            } else {
                ShowEditor();
            }
            return;
        case VK_ESCAPE:
            if (!FEditorMode || FOptions.Contains(goAlwaysShowEditor)) {
                handled = false;
                break;
            }
            Key = 0;
            HideEditor();
            return;
        default:
            handled = false;
        }
    }
    if (!handled)
        return;
    Key = 0;
    current.X = std::clamp(current.X, FixedCols(), ColCount() - 1);
    current.Y = std::clamp(current.Y, FixedRows(), RowCount() - 1);
    if (current != FCurrent && !EditorAllowsLeave())
        return;
    topRow = std::clamp(topRow, FixedRows(), FRows.MaxTopLeft(CellsHeight()));
    leftCol = std::clamp(leftCol, FixedCols(), FCols.MaxTopLeft(CellsWidth()));
    if (topRow != TopRow() || leftCol != LeftCol()) {
        FRows.SetTopLeft(topRow);
        FCols.SetTopLeft(leftCol);
        TopLeftChanged();
        if (!*alive)
            return;
    }
    if (current != FCurrent)
        FocusCell(current.X, current.Y, !Shift.Contains(ssShift));
}

void TCustomGrid::KeyPress(Char& Key) {
    TWinControl::KeyPress(Key);
    if (Key == 0)
        return;
    if (!FOptions.Contains(goEditing) || Key < 0x20 || Key == 0x7F)
        return;
    const Char c = Key;
    if (!FEditorMode) {
        Key = 0;
        ShowEditorChar(c);
    } else if (Focused() && FInplaceEdit && FInplaceEdit->Visible() && FInplaceEdit->CanFocus()) {
        // The grid has the focus while its editor shows: the character belongs to the editor.
        Key = 0;
        FInplaceEdit->SetFocus();
        FInplaceEdit->Perform(WM_CHAR, static_cast<WPARAM>(c), 0);
    }
}

TCustomGrid::TScrollBarParts TCustomGrid::ScrollBarParts(bool Vertical) const {
    const TRect client = ClientRect();
    const TRect cells = CellsRect();
    TScrollBarParts parts;
    parts.Bar = Vertical ? TRect{cells.Right, client.Top, client.Right, cells.Bottom}
                         : TRect{client.Left, cells.Bottom, cells.Right, client.Bottom};
    const int length = Vertical ? parts.Bar.Height() : parts.Bar.Width();
    const int thickness = Vertical ? parts.Bar.Width() : parts.Bar.Height();
    parts.Start = Vertical ? parts.Bar.Top : parts.Bar.Left;
    parts.Arrow = std::min(thickness, length / 2);
    parts.Track = std::max(length - 2 * parts.Arrow, 0);
    const int position = Vertical ? TopRow() - FixedRows() : LeftCol() - FixedCols();
    const int page = Vertical ? VisibleRowCount() : VisibleColCount();
    parts.Span = std::max(Vertical ? RowCount() - FixedRows() : ColCount() - FixedCols(), 1);
    parts.Thumb = parts.Start + parts.Arrow + parts.Track * position / parts.Span;
    parts.ThumbLength =
        std::max(parts.Track * std::min(page, parts.Span) / parts.Span, std::min(parts.Track, 8));
    return parts;
}

void TCustomGrid::ThumbTrack(bool Vertical, int Position) {
    const TScrollBarParts parts = ScrollBarParts(Vertical);
    if (parts.Track <= 0)
        return;
    const int offset = Position - parts.Start - parts.Arrow;
    // The nearest first cell for that thumb start.
    const int first = (offset * parts.Span + parts.Track / 2) / parts.Track;
    if (Vertical)
        SetTopRow(FixedRows() + std::max(first, 0));
    else
        SetLeftCol(FixedCols() + std::max(first, 0));
}

void TCustomGrid::ScrollBarPress(bool Vertical, int Position) {
    const TScrollBarParts parts = ScrollBarParts(Vertical);
    const int page = std::max(Vertical ? VisibleRowCount() : VisibleColCount(), 1);
    const int first = Vertical ? TopRow() : LeftCol();
    auto scrollTo = [&](int Value) { Vertical ? SetTopRow(Value) : SetLeftCol(Value); };
    if (Position < parts.Start + parts.Arrow) {
        scrollTo(first - 1);
    } else if (Position >= parts.Start + parts.Arrow + parts.Track) {
        scrollTo(first + 1);
    } else if (Position >= parts.Thumb && Position < parts.Thumb + parts.ThumbLength) {
        // The thumb follows the pointer until the button is released.
        FGridState = gsThumbTracking;
        FThumbVertical = Vertical;
        FThumbGrab = Position - parts.Thumb;
    } else {
        scrollTo(Position < parts.Thumb ? first - page : first + page);
    }
}

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    auto alive = AliveToken();
    const TRect cells = CellsRect();
    if (Button == mbLeft && !PtInRect(cells, {X, Y}) && PtInRect(ClientRect(), {X, Y})) {
        // The scroll bars: the editor moves with its cell.
        if (X >= cells.Right && Y < cells.Bottom)
            ScrollBarPress(true, Y);
        else if (Y >= cells.Bottom && X < cells.Right)
            ScrollBarPress(false, X);
        return;
    }
    if (!EditorAllowsLeave()) {
        SetMouseCapture(false);
        return;
    }
    HideEdit();
    if (!*alive)
        return;
    if (!ComponentState().Contains(csDesigning) && (CanFocus() || !GetParentForm(this))) {
        if (!Focused() && CanFocus())
            SetFocus();
        if (!*alive)
            return;
        if (!IsActiveControl()) {
            SetMouseCapture(false);
            return;
        }
    }
    if (Button == mbLeft) {
        const TGridCoord hit = MouseCoord(X, Y);
        if (hit.X >= FixedCols() && hit.Y >= FixedRows()) {
            if (FOptions.Contains(goEditing)) {
                if (hit == FCurrent) {
                    ShowEditor();
                } else {
                    MoveCurrent(hit.X, hit.Y, true, true);
                    if (!*alive)
                        return;
                    UpdateEdit();
                }
                if (!*alive)
                    return;
                Click();
                if (!*alive)
                    return;
            } else {
                FGridState = gsSelecting;
                if (Shift.Contains(ssShift))
                    MoveAnchor(hit);
                else
                    MoveCurrent(hit.X, hit.Y, true, true);
                if (!*alive)
                    return;
            }
        }
    }
    TWinControl::MouseDown(Button, Shift, X, Y);
}

void TCustomGrid::MouseMove(TShiftState Shift, int X, int Y) {
    if (FGridState == gsThumbTracking) {
        ThumbTrack(FThumbVertical, (FThumbVertical ? Y : X) - FThumbGrab);
        TWinControl::MouseMove(Shift, X, Y);
        return;
    }
    if (FGridState == gsSelecting && Shift.Contains(ssLeft)) {
        const TRect cells = CellsRect();
        const TGridCoord hit = MouseCoord(std::clamp(X, cells.Left, cells.Right - 1),
                                          std::clamp(Y, cells.Top, cells.Bottom - 1));
        if (hit.X >= FixedCols() && hit.Y >= FixedRows() && hit.X >= 0 && hit.Y >= 0) {
            const TGridCoord far = FOptions.Contains(goRangeSelect) ? FAnchor : FCurrent;
            if (hit != far) {
                if (FOptions.Contains(goRangeSelect))
                    MoveAnchor(hit);
                else
                    MoveCurrent(hit.X, hit.Y, true, true);
            }
        }
    }
    TWinControl::MouseMove(Shift, X, Y);
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    auto alive = AliveToken();
    if (FGridState == gsThumbTracking) {
        FGridState = gsNormal;
        TWinControl::MouseUp(Button, Shift, X, Y);
        return;
    }
    const bool selecting = FGridState == gsSelecting;
    if (selecting)
        MouseMove(Shift, X, Y);
    FGridState = gsNormal;
    if (!*alive)
        return;
    UpdateEdit();
    if (!*alive)
        return;
    if (selecting) {
        Click();
        if (!*alive)
            return;
    }
    TWinControl::MouseUp(Button, Shift, X, Y);
}

// ---- painting --------------------------------------------------------------------------

void TCustomGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    if (OnDrawCell)
        OnDrawCell(this, ACol, ARow, ARect, AState);
}

void TCustomGrid::PaintWindow(HDC DC) {
    TCanvas& canvas = *FCanvas;
    const TOwnCanvasScope scope(*this, canvas, DC);
    auto alive = AliveToken();
    const TRect client = ClientRect();
    const TRect cells = CellsRect();
    const bool active = IsActiveControl();
    const TGridRect selection = Selection();
    const bool editorShows = FInplaceEdit && FInplaceEdit->Visible();
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(client);
    auto paintCell = [&](int col, int row) {
        int left = 0;
        int top = 0;
        if (!FCols.Start(col, left) || !FRows.Start(row, top))
            return;
        const TRect rect{left, top, left + FCols.Size(col), top + FRows.Size(row)};
        TRect visible;
        if (!IntersectRect(visible, rect, cells))
            return;
        const bool fixed = col < FixedCols() || row < FixedRows();
        TGridDrawState state;
        if (fixed)
            state.Include(gdFixed);
        const bool focused = active && col == FCurrent.X && row == FCurrent.Y;
        if (focused)
            state.Include(gdFocused);
        if (!fixed && col >= selection.Left && col <= selection.Right && row >= selection.Top &&
            row <= selection.Bottom)
            state.Include(gdSelected);
        canvas.SetFont(Font());
        canvas.Brush()->SetStyle(bsSolid);
        if (FDefaultDrawing) {
            const bool highlight =
                state.Contains(gdSelected) && (!focused || FOptions.Contains(goDrawFocusSelected) ||
                                               FOptions.Contains(goRowSelect));
            canvas.Brush()->SetColor(fixed ? clBtnFace : highlight ? clHighlight : Color());
            if (highlight)
                canvas.Font()->SetColor(clHighlightText);
            canvas.FillRect(rect);
        }
        DrawCell(col, row, rect, state);
        if (!*alive)
            return;
        if (FDefaultDrawing && fixed) {
            canvas.Brush()->SetColor(clBtnHighlight);
            canvas.FillRect({rect.Left, rect.Top, rect.Right, rect.Top + 1});
            canvas.FillRect({rect.Left, rect.Top, rect.Left + 1, rect.Bottom});
            canvas.Brush()->SetColor(clBtnShadow);
            canvas.FillRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom});
            canvas.FillRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom});
        }
        if (FDefaultDrawing && focused && !editorShows && !FOptions.Contains(goRowSelect)) {
            // A dotted focus rectangle just inside the cell.
            canvas.Brush()->SetColor(clWindowFrame);
            const TRect f{rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
            for (int x = f.Left; x < f.Right; x += 2) {
                canvas.FillRect({x, f.Top, x + 1, f.Top + 1});
                canvas.FillRect({x, f.Bottom - 1, x + 1, f.Bottom});
            }
            for (int y = f.Top; y < f.Bottom; y += 2) {
                canvas.FillRect({f.Left, y, f.Left + 1, y + 1});
                canvas.FillRect({f.Right - 1, y, f.Right, y + 1});
            }
        }
    };
    const int lastRow = std::min(FRows.LastFullyVisible(cells.Height()) + 1, RowCount() - 1);
    const int lastCol = std::min(FCols.LastFullyVisible(cells.Width()) + 1, ColCount() - 1);
    auto forRows = [&](auto&& body) {
        for (int row = 0; row < FixedRows(); ++row)
            body(row);
        for (int row = TopRow(); row <= lastRow; ++row)
            body(row);
    };
    auto forCols = [&](auto&& body) {
        for (int col = 0; col < FixedCols(); ++col)
            body(col);
        for (int col = LeftCol(); col <= lastCol; ++col)
            body(col);
    };
    forRows([&](int row) { forCols([&](int col) { paintCell(col, row); }); });
    if (!*alive)
        return;
    // Grid lines after each cell: the fixed ones dark, the others light.
    if (FGridLineWidth > 0) {
        int fixedBottom = FRows.FixedExtent();
        int gridBottom = 0;
        int gridRight = 0;
        forRows([&](int row) {
            int top = 0;
            if (FRows.Start(row, top))
                gridBottom = std::max(gridBottom, top + FRows.Size(row) + FGridLineWidth);
        });
        forCols([&](int col) {
            int left = 0;
            if (FCols.Start(col, left))
                gridRight = std::max(gridRight, left + FCols.Size(col) + FGridLineWidth);
        });
        gridBottom = std::min(gridBottom, cells.Bottom);
        gridRight = std::min(gridRight, cells.Right);
        const int fixedRight = std::min(FCols.FixedExtent(), gridRight);
        fixedBottom = std::min(fixedBottom, gridBottom);
        forCols([&](int col) {
            int left = 0;
            if (!FCols.Start(col, left))
                return;
            const int x = left + FCols.Size(col);
            const bool fixedCol = col < FixedCols();
            if (FOptions.Contains(goFixedVertLine)) {
                canvas.Brush()->SetColor(clWindowFrame);
                canvas.FillRect({x, 0, x + FGridLineWidth, fixedCol ? gridBottom : fixedBottom});
            }
            if (!fixedCol && FOptions.Contains(goVertLine)) {
                canvas.Brush()->SetColor(clSilver);
                canvas.FillRect({x, fixedBottom, x + FGridLineWidth, gridBottom});
            }
        });
        forRows([&](int row) {
            int top = 0;
            if (!FRows.Start(row, top))
                return;
            const int y = top + FRows.Size(row);
            const bool fixedRow = row < FixedRows();
            if (FOptions.Contains(goFixedHorzLine)) {
                canvas.Brush()->SetColor(clWindowFrame);
                canvas.FillRect({0, y, fixedRow ? gridRight : fixedRight, y + FGridLineWidth});
            }
            if (!fixedRow && FOptions.Contains(goHorzLine)) {
                canvas.Brush()->SetColor(clSilver);
                canvas.FillRect({fixedRight, y, gridRight, y + FGridLineWidth});
            }
        });
    }
    PaintScrollBars(canvas);
}

void TCustomGrid::PaintScrollBars(TCanvas& Canvas) {
    auto bar = [&](bool vertical) {
        const TScrollBarParts parts = ScrollBarParts(vertical);
        const TRect& r = parts.Bar;
        auto along = [&](int from, int to) {
            return vertical ? TRect{r.Left, from, r.Right, to} : TRect{from, r.Top, to, r.Bottom};
        };
        Canvas.Brush()->SetColor(clScrollBar);
        Canvas.FillRect(r);
        Canvas.Brush()->SetColor(clBtnFace);
        const TRect first = along(parts.Start, parts.Start + parts.Arrow);
        const int end = parts.Start + 2 * parts.Arrow + parts.Track;
        const TRect last = along(end - parts.Arrow, end);
        const TRect thumb = along(parts.Thumb, parts.Thumb + parts.ThumbLength);
        Canvas.FillRect(first);
        Canvas.FillRect(last);
        Canvas.FillRect(thumb);
        Canvas.Brush()->SetColor(clBtnShadow);
        Canvas.FrameRect(first);
        Canvas.FrameRect(last);
        Canvas.FrameRect(thumb);
    };
    if (VertScrollBarVisible())
        bar(true);
    if (HorzScrollBarVisible())
        bar(false);
}

WZ_REGISTER(TCustomGrid) {}
