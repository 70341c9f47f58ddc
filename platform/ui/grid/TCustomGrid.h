#pragma once
// A grid of cells in rows and columns, the first FixedRows and FixedCols of them fixed (they do
// not scroll and are not selected), one current cell (Col, Row) and a selected rectangle, with
// an in-place editor over the current cell when goEditing is on.
//
// The editor's life cycle, in this order (later parts rely on it; TGridEditorHost runs it):
//   Update: CanEditShow? -> CreateEditor the first time (the grid becomes the editor's grid
//     and parent) or, for another cell, hide the editor and reload it (GetEditStyle, mask, text,
//     all selected) -> CanEditShow again? -> move the editor onto the cell; it takes the focus
//     when the grid has it (EN_SETFOCUS).
//   A mouse press first hides the editor (EN_KILLFOCUS while the current cell is still the old
//     one), then asks SelectCell for the pressed cell.
//   Keyboard navigation moves the current cell first and hides the editor afterwards.
//   EditorMode := False copies the editor's text into the cell and moves the focus to the grid;
//   EditorMode := True loads and shows the editor when editing is allowed.
//   EN_CHANGE from the editor copies its text into the cell.
//   A composition of the input method while the grid itself has the focus opens the editor as
//   a typed character does and goes on in it; on a cell whose editor does not show it is
//   dropped, the input method told to forget it.
//   While the current cell is out of view the editor folds to nothing but keeps the focus and
//   its text: what is typed still goes into the cell, and the first key brings the cell back
//   into view where the cells leave room for it.
//
// A value the grid refuses (EditorRefusal: a masked value whose required positions are only
// partly filled, or what a subclass rejects) is not given up by the user: a press on another
// cell, keyboard navigation or Enter leaves the selection and the editor as they are and shows
// the reason in a short message; Escape brings back the cell's text of when editing began.

#include "platform/ui/controls/TBorderStyle.h"
#include "platform/ui/controls/TScrollHost.h"
#include "platform/ui/controls/TWinControl.h"
#include "platform/ui/graphics/TCanvas.h"
#include "platform/ui/grid/TEditStyle.h"
#include "platform/ui/grid/TGridAxis.h"
#include "platform/ui/grid/TGridCoord.h"
#include "platform/ui/grid/TGridEditorHost.h"
#include "platform/ui/grid/TGridEditorSite.h"
#include "platform/ui/grid/TGridOptions.h"
#include "platform/ui/window/InputMethod.h"

#include <memory>

class TInplaceEdit;

WZ_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)

using TSelectCellEvent = TMethodPointer<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TDrawCellEvent = TMethodPointer<void(TObject* Sender, int ACol, int ARow, const TRect& Rect,
                                           TGridDrawState State)>;
using TGetEditEvent = TMethodPointer<void(TObject* Sender, int ACol, int ARow, String& Value)>;
using TSetEditEvent =
    TMethodPointer<void(TObject* Sender, int ACol, int ARow, const String& Value)>;

// The message shown when a partly filled value would be left.
extern const char* const SIncompleteValue;

// Raised for a grid setting that cannot be met ("Fixed column count must be less than column
// count").
class EInvalidGridOperation : public Exception {
public:
    using Exception::Exception;
};

// The editor hosting is a part the grid owns (TGridEditorHost); the grid keeps the cells, the
// current cell and the selection, and forwards its editing API to the host.
class TCustomGrid : public TWinControl, public TScrollHost, private TGridEditorSite {
    WZ_CLASS(TCustomGrid, TWinControl)

public:
    explicit TCustomGrid(TComponent* AOwner);
    ~TCustomGrid() override;
    void BeforeDestruction() override;

    int ColCount() const { return FCols.Count(); }
    void SetColCount(int Value);
    int RowCount() const { return FRows.Count(); }
    void SetRowCount(int Value);
    int FixedCols() const { return FCols.FixedCount(); }
    void SetFixedCols(int Value);
    int FixedRows() const { return FRows.FixedCount(); }
    void SetFixedRows(int Value);
    int DefaultColWidth() const { return FCols.DefaultSize(); }
    // Discards the individual column widths.
    void SetDefaultColWidth(int Value);
    int DefaultRowHeight() const { return FRows.DefaultSize(); }
    // Discards the individual row heights.
    void SetDefaultRowHeight(int Value);
    int ColWidths(int Index) const { return FCols.Size(Index); }
    void SetColWidths(int Index, int Value);
    int RowHeights(int Index) const { return FRows.Size(Index); }
    void SetRowHeights(int Index, int Value);
    // Every width or height, as the layout stores them.
    std::vector<int> ColWidthList() const;
    void SetColWidthList(const std::vector<int>& Values);
    std::vector<int> RowHeightList() const;
    void SetRowHeightList(const std::vector<int>& Values);
    int GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int Value);

    int Col() const { return FCurrent.X; }
    void SetCol(int Value);
    int Row() const { return FCurrent.Y; }
    void SetRow(int Value);
    TGridRect Selection() const;
    void SetSelection(const TGridRect& Value);
    int LeftCol() const { return FCols.TopLeft(); }
    void SetLeftCol(int Value);
    int TopRow() const { return FRows.TopLeft(); }
    void SetTopRow(int Value);
    int VisibleColCount() const;
    int VisibleRowCount() const;

    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions Value);
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);

    bool EditorMode() const { return FEditor.Mode(); }
    void SetEditorMode(bool Value) { FEditor.SetMode(Value); }
    TInplaceEdit* InplaceEditor() const { return FEditor.Editor(); }

    // The cell's rectangle in client coordinates; empty when the cell is out of view.
    TRect CellRect(int ACol, int ARow) const;
    void MouseToCell(int X, int Y, int& ACol, int& ARow) const;
    // -1, -1 when no cell is there.
    TGridCoord MouseCoord(int X, int Y) const;
    // The area the cells take: the client area less the scroll bars.
    TRect CellsRect() const;
    bool VertScrollBarVisible() const;
    bool HorzScrollBarVisible() const;

    TCanvas* Canvas() const { return FCanvas.get(); }
    // The message shown over the editor, empty when none shows.
    String EditMessage() const { return FEditor.Message(); }
    // The hint of a cell (GetCellHint), for those who read it without a pointer resting there.
    String CellHint(int ACol, int ARow) { return GetCellHint(ACol, ARow); }
    // The hint of the cell under the pointer, held while the pointer stays in that cell; off
    // the cells the grid's own Hint.
    String HintAt(const TPoint& Client, TRect& Area) override;

    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;
    TGetEditEvent OnGetEditMask;
    TGetEditEvent OnGetEditText;
    TSetEditEvent OnSetEditText;

protected:
    void Dispatch(TMessage& Message) override;
    // The in-place editor's hooks (TGridEditorSite).
    TInplaceEdit* CreateEditor() override;
    bool CanEditShow() override;
    bool CanEditAcceptKey(Char Key) override;
    bool CanEditModify() override;
    TEditStyle GetEditStyle(int ACol, int ARow) override;
    String GetEditMask(int ACol, int ARow) override;
    String GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const String& Value) override;
    int GetEditLimit() override;
    // Whether the current cell may move to (ACol, ARow); asks OnSelectCell.
    virtual bool SelectCell(int ACol, int ARow);
    virtual void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState);
    // The frame that marks the focused cell, on its edge after DrawCell: in Color, on the
    // Background the grid filled the cell with. A grid whose DrawCell marks the cell itself
    // draws its own.
    virtual void DrawFocusFrame(const TRect& ARect, TColor Color, TColor Background);
    // Why the editor's value may not be left yet, empty when it may: the base refuses a masked
    // value that is only partly filled (SIncompleteValue). Asked only while the editor shows.
    String EditorRefusal() override;
    // A refused value would be left: beeps and shows Reason below the editor.
    void EditValueRefused(const String& Reason) override;
    // The editor closed on a new value the grid took; Original was the cell's text when the
    // edit began. The base: nothing.
    void EditCommitted(int ACol, int ARow, const String& Original) override;
    // What a small hint window shows when the pointer rests on the cell; the base: nothing.
    // When what the cells show changes under the pointer (a calendar turned its month), the
    // grid calls HintsChanged: the cell now under the pointer shows its own after the pause.
    virtual String GetCellHint(int ACol, int ARow);
    // Shows Text below the editor, or below the current cell when the editor does not show,
    // without a beep, until the next key, press or loss of focus.
    void ShowEditMessage(const String& Text);

    void ShowEditor() { FEditor.Show(); }
    void HideEditor() { FEditor.Hide(); }
    // True while the editor is shown for a typed character (CanEditShow may keep the
    // whole-text selection then, so that the character replaces the cell's text).
    bool ShowingEditorForChar() const { return FEditor.ShowingForChar(); }
    // Reloads the editor from its cell at the next update.
    void InvalidateEditor() { FEditor.Invalidate(); }
    void FocusCell(int ACol, int ARow, bool MoveAnchor);
    void MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show);
    void MoveAnchor(const TGridCoord& NewAnchor);
    void InvalidateCell(int ACol, int ARow);
    // Whether the user may leave the editor now; shows the message when not.
    bool EditorAllowsLeave() { return FEditor.AllowsLeave(); }
    // The grid is its form's active control (or holds the focus, off a form).
    bool IsActiveControl() const;

    void CreateParams(TCreateParams& Params) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPress(Char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void PaintWindow(HDC DC) override;
    void FontChanged() override;
    void Resize() override;
    void DefineProperties(TFiler* Filer) override;

    // The wheel turned by whole notches, positive away from the user. The base moves the
    // current row a row up per notch away, down per notch towards the user.
    virtual void WheelTurned(int Notches);
    // After the first visible scrollable cells changed: the editor follows.
    virtual void TopLeftChanged();
    virtual void SizeChanged(int OldColCount, int OldRowCount);

private:
    enum TGridState { gsNormal, gsSelecting };
    // The vertical or horizontal bar, placed beside the cells, its range the scrollable rows or
    // columns (empty bounds while it does not show).
    TScrollBarPart& ScrollBar(bool Vertical);
    TScrollBarPart* ScrollBarAt(bool Vertical) override { return &ScrollBar(Vertical); }
    // Makes the scrollable row or column Position (from the first after the fixed ones) the
    // first in view, as far as the cells allow.
    void ScrollTo(bool Vertical, int Position) override;
    void ScrollBarChanged() override { Invalidate(); }

    // The messages the grid handles itself (Dispatch's table).
    void WMCommand(TMessage& Message);
    void WMGetDlgCode(TMessage& Message);
    void WMImeRequest(TMessage& Message);
    void WMImeComposition(TMessage& Message);
    void WMMouseWheel(TMessage& Message);
    void WMSetFocus(TMessage& Message);
    void WMKillFocus(TMessage& Message);
    void ClampInView(const TGridCoord& Coord);
    // A new size of the grid or of its cells, or a scroll bar that came with them, never hides
    // the current cell: it comes whole into view, above the bars, as far as the cells leave
    // room.
    void KeepCurrentInView();
    void UpdateScrollRange();
    TPoint RoomWithoutScrolling() const;
    int CellsWidth() const;
    int CellsHeight() const;
    // What every cell of one paint shares.
    struct TCellPaint {
        TRect Cells;
        TGridRect Selection;
        bool Active = false;
        bool EditorShows = false;
    };
    TGridDrawState CellDrawState(const TCellPaint& Paint, int ACol, int ARow) const;
    void PaintCell(TCanvas& Canvas, const TCellPaint& Paint, int ACol, int ARow);
    void PaintGridLines(TCanvas& Canvas, const TRect& Cells);
    void PaintScrollBars(TCanvas& Canvas);
    // F2, Enter and Escape open and close the editor, Backspace opens it and deletes, F1 says
    // why the value is refused or shows the cell's hint; true when Key did that.
    bool EditorKey(int& Key, TShiftState Shift);
    // F1: the keyboard's way to what a refusal said or a resting pointer would show.
    void ExplainCurrentCell();
    // Moves the current cell as the navigation key does; true when Key is one.
    bool NavigateByKey(int Key, TShiftState Shift);
    // Whether a composition would open the current cell's editor, as far as the grid can tell
    // without asking CanEditShow (which raises events).
    bool OffersComposition() const;
    void AnswerIme(TImeQuery& Query) const;
    void Compose(const TImeComposition& Composition);
    void ScrollEditorInView() override;

    TGridAxis FCols;
    TGridAxis FRows;
    TGridCoord FCurrent{1, 1};
    TGridCoord FAnchor{1, 1};
    TGridOptions FOptions;
    bool FDefaultDrawing = true;
    int FGridLineWidth = 1;
    TScrollStyle FScrollBars = ssBoth;
    TBorderStyle FBorderStyle = bsSingle;
    TGridState FGridState = gsNormal;
    int FWheelDelta = 0; // what the wheel turned short of a whole notch
    TScrollBarPart FVertBar;
    TScrollBarPart FHorzBar;
    std::unique_ptr<TCanvas> FCanvas;
    TGridEditorHost FEditor{*this, *this};
};
