#pragma once
// One node of the accessibility tree as Qt's bridge reads it: a control or one of its parts,
// answered from the control's describer at every question. It offers the action interface to
// what can be pressed, the text interface to edits (and the editable-text interface to those
// that take a reader's edits), the table interface to grids and the table cell interface to
// their cells.

#include "platform/ui/access/TAccessible.h"

#include <QAccessibleInterface>
#include <QPointer>
#include <QWindow>

#include <vector>

// Only pointers and references to these three appear below, so their names are enough here; code
// that calls into them needs their full definitions.
class TQtAccessibility;
class TEditAccessible;
class TGridAccessible;

class TQtAccessibleNode final : public QAccessibleInterface,
                                public QAccessibleActionInterface,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface,
                                public QAccessibleTableInterface,
                                public QAccessibleTableCellInterface {
public:
    // Window: the native window of a top-level control's node, nullptr for the others.
    TQtAccessibleNode(TQtAccessibility& Owner, TControl* Control, int Part, QWindow* Window);
    // Public here, while QAccessibleInterface keeps its own destructor protected: a plain delete
    // has to go through this concrete type.
    ~TQtAccessibleNode() override;

    TControl* Control() const { return FControl; }
    int Part() const { return FPart; }
    // The part is gone (a removed row's cell): the node still answers while its going is told.
    void SetLeaving() { FLeaving = true; }

    // QAccessibleInterface
    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    // The result travels as void*, so it must point at the base subobject of the requested
    // interface. With several bases these addresses differ, and a bare this would make the caller
    // use the wrong vtable.
    void* interface_cast(QAccessible::InterfaceType Type) override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    // Differs from text(QAccessible::Text) by its two offsets alone, and from the private Text()
    // by case.
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface: UTF-16 offsets, typed in as the user would type.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    // Selection is reported by cell only. The zero counts here, the empty lists and the false
    // answers below have to agree, so support for whole rows or columns means changing them
    // together.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // No table data is kept in the node, so a model change leaves nothing here to invalidate.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    // Each cell covers exactly one column and one row; merged cells are not expressed.
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    TAccessible* Describer() const;
    TEditAccessible* Edit() const;
    TGridAccessible* Grid() const;
    // The table row and column of a cell node; false for any other node.
    bool CellPosition(int& Row, int& Column) const;
    TAccessiblePart ThePart() const;
    QString Text() const;
    // The children: the control's parts, then its child controls; those that sit in one of its
    // parts are that part's children (TAccessible::Container).
    int PartChildren() const;
    std::vector<TControl*> ChildControls() const;

    TQtAccessibility& FOwner;
    TControl* FControl;
    int FPart;
    QPointer<QWindow> FWindow;
    bool FLeaving = false;
};
