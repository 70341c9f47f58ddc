/*
 * Translates Qt's questions about one node into questions to the control's describer, and a
 * reader's requests into calls on the layer. A node keeps only its control and part number and
 * looks the describer up each time, so its answers follow the control's present state and turn
 * empty once the control is gone. The same class serves controls, parts, edits, tables and cells;
 * interface_cast decides which of those interfaces a given node shows. Text offsets are converted
 * on the way, since Qt counts UTF-16 units and the layer counts code points.
 */
#include "platform/backend/qt/TQtAccessibleNode.h"

#include "platform/backend/qt/QtAccessibleText.h"
#include "platform/backend/qt/TQtAccessibility.h"
#include "platform/ui/access/TEditAccessible.h"
#include "platform/ui/access/TGridAccessible.h"

#include <QGuiApplication>

namespace {

QAccessible::Role qtRole(TAccessibleRole Role) {
    switch (Role) {
    case TAccessibleRole::Frame:
        return QAccessible::Window;
    case TAccessibleRole::Dialog:
        return QAccessible::Dialog;
    case TAccessibleRole::Panel:
        return QAccessible::Pane;
    case TAccessibleRole::Label:
        return QAccessible::StaticText;
    case TAccessibleRole::Table:
        return QAccessible::Table;
    case TAccessibleRole::Cell:
        return QAccessible::Cell;
    case TAccessibleRole::ColumnHeader:
        return QAccessible::ColumnHeader;
    case TAccessibleRole::RowHeader:
        return QAccessible::RowHeader;
    case TAccessibleRole::Text:
        return QAccessible::EditableText;
    case TAccessibleRole::PushButton:
        return QAccessible::Button;
    case TAccessibleRole::PopupMenu:
        return QAccessible::PopupMenu;
    case TAccessibleRole::MenuItem:
        return QAccessible::MenuItem;
    case TAccessibleRole::List:
        return QAccessible::List;
    case TAccessibleRole::ListItem:
        return QAccessible::ListItem;
    case TAccessibleRole::ToolTip:
        return QAccessible::ToolTip;
    case TAccessibleRole::Notification:
        return QAccessible::Notification;
    }
    // Reached only by a value outside the cases above.
    return QAccessible::NoRole;
}

QAccessible::State qtState(const TAccessibleStates& S) {
    QAccessible::State state;
    state.invisible = S.Invisible;
    state.offscreen = S.Invisible;
    state.disabled = S.Disabled;
    state.focusable = S.Focusable;
    state.focused = S.Focused;
    state.selectable = S.Selectable;
    state.selected = S.Selected;
    state.readOnly = S.ReadOnly;
    state.editable = S.Editable;
    // Text can be selected in a read-only edit as well as in an editable one, so either state is
    // enough.
    state.selectableText = S.Editable || S.ReadOnly;
    state.active = S.Active;
    return state;
}

QRect qtRect(const TRect& R) {
    return QRect(R.Left, R.Top, R.Width(), R.Height());
}

QString qtString(const String& Text) {
    return QString::fromStdString(Text);
}

} // namespace

TQtAccessibleNode::TQtAccessibleNode(TQtAccessibility& Owner, TControl* Control, int Part,
                                     QWindow* Window)
    : FOwner(Owner), FControl(Control), FPart(Part), FWindow(Window) {
    // Remember files the node under Control() and Part(), so both must be set by now; the
    // initialiser list has done that.
    FOwner.Remember(this);
}

TQtAccessibleNode::~TQtAccessibleNode() {
    // Takes the raw pointer out of the owner's map however the node comes to be deleted, whether
    // by Qt with its window or by the owner.
    FOwner.Forget(this);
}

TAccessible* TQtAccessibleNode::Describer() const {
    // Not kept in the node: the describer belongs to the owner, which frees it when the control
    // goes. Callers must allow for nullptr.
    return FOwner.Describer(FControl);
}

TEditAccessible* TQtAccessibleNode::Edit() const {
    // Only the control's own node can be an edit; a part never is, even if its control is one.
    return FPart == -1 ? dynamic_cast<TEditAccessible*>(Describer()) : nullptr;
}

TGridAccessible* TQtAccessibleNode::Grid() const {
    // Answers for the grid's parts as well as for the grid itself, since a cell needs its grid.
    // Where only the table is meant, the caller also checks FPart.
    return dynamic_cast<TGridAccessible*>(Describer());
}

TAccessiblePart TQtAccessibleNode::ThePart() const {
    TAccessible* describer = Describer();
    // For the control's own node, or once the control is gone, this is a default part, so callers
    // can read its fields without a check.
    return describer && FPart >= 0 ? describer->Part(FPart) : TAccessiblePart();
}

bool TQtAccessibleNode::CellPosition(int& Row, int& Column) const {
    TGridAccessible* grid = Grid();
    // For a node that is no part of a grid, Row and Column keep what the caller put in them.
    return grid && FPart >= 0 && grid->CellOfPart(FPart, Row, Column);
}

// ---- the node ----------------------------------------------------------------------------

bool TQtAccessibleNode::isValid() const {
    TAccessible* describer = Describer();
    // A part is valid while its number is below the part count. If a grid shrinks from 12 parts to
    // 9, the node of part 10 turns invalid, except while FLeaving is set, so that it still answers
    // when its destruction is told.
    return describer && (FPart < describer->PartCount() || FLeaving);
}

QObject* TQtAccessibleNode::object() const {
    // Only a node made for a native window has an object; those made by TQtAccessibility::Node get
    // no window and answer nullptr.
    return FWindow.data();
}

QWindow* TQtAccessibleNode::window() const {
    TControl* top = FControl;
    // Only a control without a parent has a native window here, so a child control or a part
    // climbs to its top-level control first.
    while (top && top->Parent())
        top = top->Parent();
    return isValid() ? FOwner.WindowOf(top) : nullptr;
}

QAccessibleInterface* TQtAccessibleNode::focusChild() const {
    if (!Describer())
        return nullptr;
    QAccessibleInterface* focus = FOwner.FocusNode();
    // Only a node inside this one.
    for (QAccessibleInterface* up = focus; up; up = up->parent())
        if (up == this)
            return focus == this ? nullptr : focus;
    return nullptr;
}

QAccessibleInterface* TQtAccessibleNode::childAt(int x, int y) const {
    // Looks at direct children only and takes the first that contains the point. Parts come before
    // child controls in this order, so a part wins where the two overlap.
    for (int i = 0, n = childCount(); i < n; ++i) {
        QAccessibleInterface* node = child(i);
        if (node && node->rect().contains(x, y))
            return node;
    }
    return nullptr;
}

QAccessibleInterface* TQtAccessibleNode::parent() const {
    if (!isValid())
        return nullptr;
    // The nearest parent is tried first: a part belongs to its control, a control to the container
    // its describer names, then to its parent control, and a top-level control to the application.
    if (FPart >= 0)
        return FOwner.Node(FControl, -1);
    int part = -1;
    // Describer() cannot be nullptr here, as isValid() has just required one.
    if (TControl* container = Describer()->Container(part))
        return FOwner.Node(container, part);
    if (FControl->Parent())
        return FOwner.Node(FControl->Parent(), -1);
    return QAccessible::queryAccessibleInterface(qApp);
}

std::vector<TControl*> TQtAccessibleNode::ChildControls() const {
    std::vector<TControl*> children;
    TAccessible* describer = Describer();
    if (!describer)
        return children;
    for (TControl* child : describer->ChildControls()) {
        TAccessible* inner = FOwner.Describer(child);
        int part = -1;
        const TControl* container = inner ? inner->Container(part) : nullptr;
        // A child whose container is this control is listed under the one part it names: with part
        // 5, under node 5 and not under the control's own node. Any other child is listed under
        // the control's own node only.
        if (container == FControl ? part == FPart : FPart == -1)
            children.push_back(child);
    }
    return children;
}

int TQtAccessibleNode::PartChildren() const {
    TAccessible* describer = Describer();
    // Parts do not nest: only the control's own node has them as children.
    return describer && FPart == -1 ? describer->PartCount() : 0;
}

QAccessibleInterface* TQtAccessibleNode::child(int index) const {
    if (index < 0)
        return nullptr;
    // Children are numbered parts first, then child controls. With 6 parts and 2 child controls,
    // index 5 is the last part, index 7 gives at = 1, the second control, and index 8 gives
    // nullptr.
    const int parts = PartChildren();
    if (index < parts)
        return FOwner.Node(FControl, index);
    const std::vector<TControl*> children = ChildControls();
    const auto at = static_cast<std::size_t>(index - parts);
    return at < children.size() ? FOwner.Node(children[at], -1) : nullptr;
}

int TQtAccessibleNode::childCount() const {
    return PartChildren() + static_cast<int>(ChildControls().size());
}

int TQtAccessibleNode::indexOfChild(const QAccessibleInterface* Child) const {
    auto* node = dynamic_cast<const TQtAccessibleNode*>(Child);
    if (!node)
        return -1;
    // Within the same control only a part can be a child. The control's own node has part -1 and
    // so gives -1, and so does each question put to a part, whose PartChildren() is 0.
    if (node->FControl == FControl)
        return node->FPart < PartChildren() ? node->FPart : -1;
    const std::vector<TControl*> children = ChildControls();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i] == node->FControl && node->FPart == -1)
            return PartChildren() + static_cast<int>(i);
    // The offset added above must match the order in child(), or a reader would find another node
    // at the index it was told.
    return -1;
}

QString TQtAccessibleNode::text(QAccessible::Text t) const {
    TAccessible* describer = Describer();
    if (!describer)
        return QString();
    const TAccessiblePart part = ThePart();
    switch (t) {
    case QAccessible::Name:
        return qtString(FPart >= 0 ? part.Name : describer->Name());
    case QAccessible::Description:
        return qtString(FPart >= 0 ? part.Description : describer->Description());
    case QAccessible::Value:
        // Only an edit has a value, its whole text; other nodes give an empty string.
        return Edit() ? Text() : QString();
    default:
        return QString();
    }
}

// Does nothing; a reader changes text through the editable text interface, which ends in
// replaceText.
void TQtAccessibleNode::setText(QAccessible::Text, const QString&) {}

QRect TQtAccessibleNode::rect() const {
    TAccessible* describer = Describer();
    if (!describer)
        return QRect();
    return qtRect(FPart >= 0 ? ThePart().Bounds : describer->Bounds());
}

QAccessible::Role TQtAccessibleNode::role() const {
    TAccessible* describer = Describer();
    if (!describer)
        return QAccessible::NoRole;
    return qtRole(FPart >= 0 ? ThePart().Role : describer->Role());
}

QAccessible::State TQtAccessibleNode::state() const {
    TAccessible* describer = Describer();
    if (!describer) {
        QAccessible::State gone;
        // A reader may still hold the node after the control has gone; the invalid state tells it
        // so.
        gone.invalid = true;
        return gone;
    }
    return qtState(FPart >= 0 ? ThePart().States : describer->States());
}

void* TQtAccessibleNode::interface_cast(QAccessible::InterfaceType Type) {
    int row = 0;
    int column = 0;
    switch (Type) {
    case QAccessible::ActionInterface:
        // The cast matters: each interface is a separate base with its own address in the object,
        // and Qt turns the returned void pointer straight back into that interface.
        return role() == QAccessible::Button || role() == QAccessible::MenuItem
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    case QAccessible::TextInterface:
        return Edit() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    case QAccessible::EditableTextInterface:
        // A read-only edit still offers the text interface above, so it can be read and selected
        // in, but not this one.
        return Edit() && Edit()->Editable() ? static_cast<QAccessibleEditableTextInterface*>(this)
                                            : nullptr;
    case QAccessible::TableInterface:
        return FPart == -1 && Grid() ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    case QAccessible::TableCellInterface:
        // Only a part for which the grid can give a row and column is a cell; the position itself
        // is not used here.
        return CellPosition(row, column) ? static_cast<QAccessibleTableCellInterface*>(this)
                                         : nullptr;
    default:
        return nullptr;
    }
}

// ---- action ------------------------------------------------------------------------------

QStringList TQtAccessibleNode::actionNames() const {
    TAccessible* describer = Describer();
    if (!describer)
        return {};
    // Having the action interface does not mean there is an action: a button or menu item that
    // cannot be pressed now lists none.
    const bool pressable = FPart >= 0 ? ThePart().Pressable : describer->Pressable();
    return pressable ? QStringList{pressAction()} : QStringList{};
}

void TQtAccessibleNode::doAction(const QString& actionName) {
    // Asked again at the time of the request, as the control may have changed since the reader
    // listed its actions. A control that is gone lists none, so the describer used below exists.
    if (!actionNames().contains(actionName))
        return;
    FOwner.Layer().Press(*Describer(), FPart);
}

QStringList TQtAccessibleNode::keyBindingsForAction(const QString&) const {
    return {};
}

// ---- text --------------------------------------------------------------------------------

QString TQtAccessibleNode::Text() const {
    TEditAccessible* edit = Edit();
    return edit ? qtString(edit->Text().Text) : QString();
}

void TQtAccessibleNode::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    TEditAccessible* edit = Edit();
    // An edit has one selection, number 0; for any other number both offsets stay 0.
    if (!edit || selectionIndex != 0)
        return;
    const TAccessibleText text = edit->Text();
    // The offsets are converted against the same text the selection was read with. If the first
    // character takes two UTF-16 units, a selection at code point 1 of length 1 is reported as 2
    // to 3.
    const QString shown = qtString(text.Text);
    *startOffset = Utf16Offset(shown, text.SelStart);
    *endOffset = Utf16Offset(shown, text.SelStart + text.SelLength);
}

int TQtAccessibleNode::selectionCount() const {
    TEditAccessible* edit = Edit();
    // A caret without selected text counts as no selection.
    return edit && edit->Text().SelLength > 0 ? 1 : 0;
}

void TQtAccessibleNode::addSelection(int startOffset, int endOffset) {
    // With room for one selection only, an added one replaces the one there is.
    setSelection(0, startOffset, endOffset);
}

void TQtAccessibleNode::removeSelection(int selectionIndex) {
    // Selecting nothing at the caret drops the selection and leaves the caret where it was.
    if (selectionIndex == 0)
        setCursorPosition(cursorPosition());
}

void TQtAccessibleNode::setSelection(int selectionIndex, int startOffset, int endOffset) {
    TEditAccessible* edit = Edit();
    if (!edit || selectionIndex != 0)
        return;
    const QString shown = Text();
    // The offsets may come in either order, and the layer wants a start and a length: 7 and 3, in
    // text of single-unit characters, become start 3 and length 4.
    const int start = CodePointOffset(shown, std::min(startOffset, endOffset));
    const int end = CodePointOffset(shown, std::max(startOffset, endOffset));
    FOwner.Layer().Select(*edit, start, end - start);
}

int TQtAccessibleNode::cursorPosition() const {
    TEditAccessible* edit = Edit();
    return edit ? Utf16Offset(Text(), edit->Text().Caret) : 0;
}

void TQtAccessibleNode::setCursorPosition(int position) {
    TEditAccessible* edit = Edit();
    if (!edit)
        return;
    const int at = CodePointOffset(Text(), position);
    // The layer has one call for both: moving the caret is a selection of length 0.
    FOwner.Layer().Select(*edit, at, 0);
}

QString TQtAccessibleNode::text(int startOffset, int endOffset) const {
    const QString shown = Text();
    // Both offsets are brought into the text and a negative end means its end. In "hello", 2 and
    // -1 give "llo", while 4 and 2 give an empty string, because the end is never put before the
    // start.
    const int start = std::clamp(startOffset, 0, static_cast<int>(shown.size()));
    const int end = endOffset < 0 ? static_cast<int>(shown.size())
                                  : std::clamp(endOffset, start, static_cast<int>(shown.size()));
    return shown.mid(start, end - start);
}

QString TQtAccessibleNode::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    // The number before the two offsets picks the stretch: -1 for the one before, 0 for the one at
    // the offset, 1 for the one after. Both offset pointers must be set, as they are passed on as
    // references.
    return TextBeside(Text(), offset, boundaryType, -1, *startOffset, *endOffset);
}

QString TQtAccessibleNode::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    return TextBeside(Text(), offset, boundaryType, 1, *startOffset, *endOffset);
}

QString TQtAccessibleNode::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    return TextBeside(Text(), offset, boundaryType, 0, *startOffset, *endOffset);
}

int TQtAccessibleNode::characterCount() const {
    // Counted in UTF-16 units, like the offsets Qt passes in, not in code points.
    return static_cast<int>(Text().size());
}

QRect TQtAccessibleNode::characterRect(int offset) const {
    TEditAccessible* edit = Edit();
    return edit ? qtRect(edit->CharacterBounds(CodePointOffset(Text(), offset))) : QRect();
}

int TQtAccessibleNode::offsetAtPoint(const QPoint& point) const {
    TEditAccessible* edit = Edit();
    const int at = edit ? edit->CharacterAt({point.x(), point.y()}) : -1;
    // The -1 for no character at the point, or no edit, must be kept apart: it is an answer, not
    // an offset to convert.
    return at < 0 ? -1 : Utf16Offset(Text(), at);
}

// Does nothing: a request to scroll is ignored.
void TQtAccessibleNode::scrollToSubstring(int, int) {}

QString TQtAccessibleNode::attributes(int, int* startOffset, int* endOffset) const {
    // One run without attributes over the whole text: a reader walking the runs goes on from
    // its end.
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

// ---- editable text -----------------------------------------------------------------------

void TQtAccessibleNode::deleteText(int startOffset, int endOffset) {
    // Deleting is replacing with nothing, so deletion, insertion and replacement share one path to
    // the layer.
    replaceText(startOffset, endOffset, QString());
}

void TQtAccessibleNode::insertText(int offset, const QString& text) {
    // An empty range at the offset: nothing is removed and the text goes in there.
    replaceText(offset, offset, text);
}

void TQtAccessibleNode::replaceText(int startOffset, int endOffset, const QString& text) {
    TEditAccessible* edit = Edit();
    if (!edit)
        return;
    const QString shown = Text();
    // The bridge passes -1 for the end of the text.
    const int end = endOffset < 0 ? static_cast<int>(shown.size()) : endOffset;
    // Both ends are converted against the text as it stood before the change, and the new text
    // goes to the layer as UTF-8.
    FOwner.Layer().ReplaceText(*edit, CodePointOffset(shown, startOffset),
                               CodePointOffset(shown, end), text.toStdString());
}

// ---- table -------------------------------------------------------------------------------

QAccessibleInterface* TQtAccessibleNode::cellAt(int row, int column) const {
    TGridAccessible* grid = Grid();
    // Without a grid, or where the grid answers with a negative part, there is no cell and the
    // answer is nullptr.
    const int part = grid ? grid->CellPart(row, column) : -1;
    return part >= 0 ? FOwner.Node(FControl, part) : nullptr;
}

QList<QAccessibleInterface*> TQtAccessibleNode::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    TGridAccessible* grid = Grid();
    if (!grid)
        return cells;
    // Asks the grid about each cell, so the cost grows with rows times columns: 1000 rows of 10
    // columns take 10000 questions. The state is read from the part directly, so that nodes are
    // made only for the cells that are selected.
    for (int row = 0; row < grid->RowCount(); ++row)
        for (int column = 0; column < grid->ColumnCount(); ++column)
            if (grid->Part(grid->CellPart(row, column)).States.Selected)
                cells.append(cellAt(row, column));
    return cells;
}

int TQtAccessibleNode::selectedCellCount() const {
    // Counting does the full walk and makes the nodes of the selected cells.
    return static_cast<int>(selectedCells().size());
}

QString TQtAccessibleNode::columnDescription(int column) const {
    TGridAccessible* grid = Grid();
    // A negative part means the column has no header; its description is then empty.
    const int header = grid ? grid->ColumnHeaderPart(column) : -1;
    return header >= 0 ? qtString(grid->Part(header).Name) : QString();
}

QString TQtAccessibleNode::rowDescription(int row) const {
    TGridAccessible* grid = Grid();
    const int header = grid ? grid->RowHeaderPart(row) : -1;
    return header >= 0 ? qtString(grid->Part(header).Name) : QString();
}

int TQtAccessibleNode::columnCount() const {
    TGridAccessible* grid = Grid();
    return grid ? grid->ColumnCount() : 0;
}

int TQtAccessibleNode::rowCount() const {
    TGridAccessible* grid = Grid();
    return grid ? grid->RowCount() : 0;
}

// ---- table cell --------------------------------------------------------------------------

bool TQtAccessibleNode::isSelected() const {
    // On a node that is not a part this reads a default part, not the control's own state.
    return ThePart().States.Selected;
}

QList<QAccessibleInterface*> TQtAccessibleNode::columnHeaderCells() const {
    int row = 0;
    int column = 0;
    if (!CellPosition(row, column))
        return {};
    // CellPosition succeeded, so Grid() is not nullptr here. There is at most one header for a
    // column, hence a list of one node or none.
    const int header = Grid()->ColumnHeaderPart(column);
    if (header < 0)
        return {};
    return {FOwner.Node(FControl, header)};
}

QList<QAccessibleInterface*> TQtAccessibleNode::rowHeaderCells() const {
    int row = 0;
    int column = 0;
    if (!CellPosition(row, column))
        return {};
    // As for the column header, but looked up by the cell's row.
    const int header = Grid()->RowHeaderPart(row);
    if (header < 0)
        return {};
    return {FOwner.Node(FControl, header)};
}

int TQtAccessibleNode::columnIndex() const {
    // Starting from -1 makes that the answer for a node without a position in a grid, as
    // CellPosition then leaves both numbers alone.
    int row = -1;
    int column = -1;
    CellPosition(row, column);
    return column;
}

int TQtAccessibleNode::rowIndex() const {
    int row = -1;
    int column = -1;
    CellPosition(row, column);
    return row;
}

QAccessibleInterface* TQtAccessibleNode::table() const {
    // A cell shares its control with the table, so the table is the same control's node with part
    // -1.
    return Grid() ? FOwner.Node(FControl, -1) : nullptr;
}
