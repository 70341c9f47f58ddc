// The layer's controls on Qt's accessibility bridge, as Qt's AT-SPI adaptor asks them: an edit's
// editable text in Qt's offsets, a grid's in-place editor in the cell it edits, and the events a
// grid's rows send when they come and go.

#include "QtLayerFixture.h"
#include "platform/backend/qt/TQtAccessibility.h"
#include "platform/ui/edit/TEdit.h"
#include "platform/ui/forms/TForm.h"
#include "platform/ui/grid/TInplaceEdit.h"
#include "platform/ui/grid/TStringGrid.h"

#include <QAccessible>

#include <vector>

namespace {

// What the adaptor is handed of each event, read as it reads it: when it is sent.
struct TSeenEvent {
    QAccessible::Event Type;
    QAccessibleInterface* Node;
    bool Valid;                // the adaptor tells nothing of a node that does not answer
    bool Parent;               // nor of one without a parent to tell it to
    int First = -1, Last = -1; // a table model change's rows
};

TSeenEvent seenOf(QAccessibleEvent& Event) {
    QAccessibleInterface* node = Event.accessibleInterface();
    TSeenEvent seen{Event.type(), node, node && node->isValid(), node && node->parent()};
    if (Event.type() == QAccessible::TableModelChanged) {
        auto& change = static_cast<QAccessibleTableModelChangeEvent&>(Event);
        seen.First = change.firstRow();
        seen.Last = change.lastRow();
    }
    return seen;
}

class QtAccessibleBridgeTest : public QtLayerTest {
protected:
    QtAccessibleBridgeTest() {
        Form = new TForm(Application);
        Form->SetBounds(100, 80, 400, 300);
        Form->Show();
    }
    ~QtAccessibleBridgeTest() override { TQtAccessibility::Current()->SetEventWatch(nullptr); }
    template <class T> T* Place(TRect Bounds) {
        auto* control = new T(Form);
        control->SetParent(Form);
        control->SetBoundsRect(Bounds);
        return control;
    }
    static QAccessibleInterface* NodeOf(TControl* Control, int Part = -1) {
        return TQtAccessibility::Current()->Node(Control, Part);
    }
    // The events from here on, as the backend sends them when the loop goes idle.
    void Listen() {
        TQtAccessibility::Current()->SetEventWatch(
            [this](QAccessibleEvent& Event) { Seen.push_back(seenOf(Event)); });
    }
    void Tell() { TQtAccessibility::Current()->Update(); }

    TForm* Form = nullptr;
    std::vector<TSeenEvent> Seen;
};

TEST_F(QtAccessibleBridgeTest, AnEditsEditableTextTakesQtsOffsetsAndTypesThemIn) {
    auto* edit = Place<TEdit>(Rect(10, 10, 200, 31));
    edit->SetText("a😀b"); // two UTF-16 units for the one code point
    QAccessibleInterface* node = NodeOf(edit);
    ASSERT_NE(node, nullptr);
    QAccessibleEditableTextInterface* editable = node->editableTextInterface();
    ASSERT_NE(editable, nullptr);

    editable->insertText(3, QStringLiteral("xy")); // after the pair
    EXPECT_EQ(edit->EditText(), "a😀xyb");
    editable->deleteText(1, 3);
    EXPECT_EQ(edit->EditText(), "axyb");
    editable->replaceText(0, -1, QString::fromUtf8("né"));
    EXPECT_EQ(edit->EditText(), "né") << "-1: to the end, as the adaptor's SetTextContents asks";
    EXPECT_EQ(node->textInterface()->cursorPosition(), 2) << "the caret after what was typed";

    edit->SetReadOnly(true);
    EXPECT_EQ(node->editableTextInterface(), nullptr) << "a read-only edit is not editable";
    EXPECT_NE(node->textInterface(), nullptr) << "and still readable";
}

TEST_F(QtAccessibleBridgeTest, AnInPlaceEditorSitsInTheCellItEdits) {
    auto* grid = Place<TStringGrid>(Rect(10, 10, 380, 200));
    grid->SetColCount(3);
    grid->SetRowCount(4);
    grid->SetOptions(grid->Options() + TGridOptions{goEditing});
    grid->SetFocus();
    grid->SetCol(2);
    grid->SetRow(1);
    grid->SetEditorMode(true);
    TInplaceEdit* editor = grid->InplaceEditor();
    ASSERT_TRUE(editor && editor->Visible());
    QAccessibleInterface* table = NodeOf(grid);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(0, 1);
    QAccessibleInterface* node = NodeOf(editor);
    ASSERT_TRUE(cell && node);
    EXPECT_EQ(node->parent(), cell);
    ASSERT_EQ(cell->childCount(), 1);
    EXPECT_EQ(cell->child(0), node);
    EXPECT_EQ(cell->indexOfChild(node), 0);
    EXPECT_EQ(table->indexOfChild(node), -1) << "nowhere else in the table";
    EXPECT_EQ(table->childCount(), 3 * 4) << "the cells alone";
    EXPECT_EQ(table->focusChild(), node);
    EXPECT_EQ(table->tableInterface()->cellAt(1, 1)->childCount(), 0);

    grid->SetEditorMode(false);
    EXPECT_FALSE(editor->Visible());
    EXPECT_EQ(cell->childCount(), 0) << "hidden, it edits no cell";
    EXPECT_EQ(NodeOf(editor)->parent(), table);
}

TEST_F(QtAccessibleBridgeTest, RowsGoneAreToldAsRemovedWithTheirCellsWhileTheyStillAnswer) {
    auto* grid = Place<TStringGrid>(Rect(10, 10, 380, 200));
    grid->SetColCount(3);
    grid->SetRowCount(5); // a header row and four rows
    QAccessibleInterface* table = NodeOf(grid);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->tableInterface()->rowCount(), 4);
    // The cells a reader has seen: one in a row that stays, two in rows that go.
    QAccessibleInterface* kept = table->tableInterface()->cellAt(1, 0);
    QAccessibleInterface* goneCell = table->tableInterface()->cellAt(2, 1);
    QAccessibleInterface* goneHeader = NodeOf(grid, 4 * 3); // the last row's header
    ASSERT_TRUE(kept && goneCell && goneHeader);
    const QAccessible::Id goneId = QAccessible::uniqueId(goneCell);
    Listen();
    Tell(); // the first look: nothing to compare with yet
    Seen.clear();

    grid->SetRowCount(3);
    Tell();
    ASSERT_FALSE(Seen.empty());
    EXPECT_EQ(Seen[0].Type, QAccessible::TableModelChanged);
    EXPECT_EQ(Seen[0].Node, table);
    EXPECT_EQ(Seen[0].First * 10 + Seen[0].Last, 23) << "table rows 2 and 3";
    std::vector<QAccessibleInterface*> destroyed;
    for (const TSeenEvent& e : Seen)
        if (e.Type == QAccessible::ObjectDestroyed) {
            EXPECT_TRUE(e.Valid && e.Parent) << "told while it answers, with its table";
            destroyed.push_back(e.Node);
        }
    EXPECT_EQ(destroyed, (std::vector<QAccessibleInterface*>{goneCell, goneHeader}));
    EXPECT_EQ(QAccessible::accessibleInterface(goneId), nullptr) << "and then deleted";
    EXPECT_TRUE(kept->isValid());
    EXPECT_EQ(table->tableInterface()->rowCount(), 2);

    Seen.clear();
    Tell();
    EXPECT_TRUE(Seen.empty()) << "told once";
    grid->SetRowCount(4);
    Tell();
    ASSERT_FALSE(Seen.empty());
    EXPECT_EQ(Seen[0].First * 10 + Seen[0].Last, 22) << "a row added again";
    EXPECT_EQ(Seen.back().Type, QAccessible::ObjectCreated);
}

} // namespace
