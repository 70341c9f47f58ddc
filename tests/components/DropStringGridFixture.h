#pragma once
// A drop-down string grid on a shown form, the headless backend underneath, and a recorder that
// writes down every grid event with its parameters.

#include "components/wzDropStringGrid.h"
#include "platform/ui/edit/TEdit.h"
#include "tests/platform/ui/UiTestFixture.h"

#include <string>
#include <vector>

// One call of a grid event, as the handler saw it.
struct TGridCall {
    TGridCall(std::string AEvent, TObject* ASender = nullptr, int Col = -1, int Row = -1,
              TRect Rect = {}, TwzInplaceEdit* Editor = nullptr, String AText = {}, int AIndex = -2)
        : Event(std::move(AEvent)), Sender(ASender), ACol(Col), ARow(Row), ARect(Rect),
          InpEdit(Editor), Text(std::move(AText)), Index(AIndex) {}

    std::string Event;
    TObject* Sender;
    int ACol;
    int ARow;
    TRect ARect;
    TwzInplaceEdit* InpEdit;
    String Text; // OnInplaceEditClose: Value; OnDropListClick: ListItem
    int Index;
};

// Handlers for every event of the grid; what they answer is set beforehand.
class TGridRecorder : public TObject {
public:
    std::vector<TGridCall> Calls;
    TEditStyle Style = esSimple;   // OnGetEditStyle's answer for columns 1 and up
    bool DefaultAction = true;     // OnDropDownList's answer
    bool CanNextCell = true;       // OnInplaceEditClose's answer
    bool CloseRaises = false;      // OnInplaceEditClose raises instead of answering
    std::vector<String> PickItems; // OnGetPickListItems's items
    bool CanClose = true;          // OnCloseQuery's answer
    int CloseQueries = 0;

    void EditButtonClick(TObject* Sender, int ACol, int ARow, const TRect& ARect) {
        Calls.push_back({"EditButtonClick", Sender, ACol, ARow, ARect});
    }
    void ImageClick(TObject* Sender, int ACol, int ARow, const TRect& ARect) {
        Calls.push_back({"ImageClick", Sender, ACol, ARow, ARect});
    }
    void GetEditStyle(TObject*, int ACol, int, TEditStyle& EditStyle) {
        if (ACol >= 1)
            EditStyle = Style;
    }
    void GetPickListItems(int, int, TStrings* Items) {
        Items->Clear();
        for (const String& item : PickItems)
            Items->Add(item);
    }
    void DropDownList(TObject* Sender, int ACol, int ARow, const TRect& ARect, bool& Default) {
        Calls.push_back({"DropDownList", Sender, ACol, ARow, ARect});
        EXPECT_TRUE(Default) << "comes in True";
        Default = DefaultAction;
    }
    void DropListDrawItem(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState) {
        Calls.push_back({"DropListDrawItem", Control, -1, -1, Rect, nullptr, String(), Index});
    }
    void DropListClick(TWinControl* Control, int ACol, int ARow, const TRect& ARect, int Index,
                       const String& ListItem, TwzInplaceEdit* InpEdit) {
        Calls.push_back({"DropListClick", Control, ACol, ARow, ARect, InpEdit, ListItem, Index});
    }
    void InplaceEditClose(TObject* Sender, int ACol, int ARow, const String& Value, bool& Next) {
        Calls.push_back({"InplaceEditClose", Sender, ACol, ARow, {}, nullptr, Value});
        EXPECT_TRUE(Next) << "comes in True";
        if (CloseRaises)
            throw Exception("rejected by raising");
        Next = CanNextCell;
    }
    void CanEditShow(TObject* Sender, int ACol, int ARow, const TRect& ARect,
                     TwzInplaceEdit* InpEdit) {
        Calls.push_back({"CanEditShow", Sender, ACol, ARow, ARect, InpEdit});
    }
    void EditFocused(TObject* Sender, int ACol, int ARow, const TRect& ARect,
                     TwzInplaceEdit* InpEdit) {
        Calls.push_back({"EditFocused", Sender, ACol, ARow, ARect, InpEdit});
    }
    bool KeepFormOpen = false; // OnClose answers caNone
    void FormClose(TObject*, TCloseAction& Action) {
        Calls.emplace_back("Close");
        if (KeepFormOpen)
            Action = caNone;
    }
    void CloseQuery(TObject*, bool& CanCloseForm) {
        ++CloseQueries;
        Calls.emplace_back("CloseQuery");
        CanCloseForm = CanClose;
    }

    // The names of the calls, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const TGridCall& call : Calls)
            names.push_back(call.Event);
        return names;
    }
    int Count(const std::string& Event) const {
        int n = 0;
        for (const TGridCall& call : Calls)
            n += call.Event == Event;
        return n;
    }
};

// The grid as the date-entry form lays it out: 3 x 4 cells, a 10-pixel fixed column, two
// 130-pixel columns, rows 24 pixels high, a 13-pixel font; an edit next to it takes the focus
// away from the grid when a test wants it elsewhere.
class DropGridTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Form = new TForm(Application);
        Form->SetBounds(100, 100, 400, 300);
        Grid = MakeGrid(Form);
        Other = new TEdit(Form);
        Other->SetParent(Form);
        Other->SetBounds(300, 200, 80, 20);
        Other->SetTabStop(true);
        Form->Show();
        Pump();
        Grid->SetFocus();
    }

    TwzDropStringGrid* MakeGrid(TWinControl* Parent) {
        auto* grid = new TwzDropStringGrid(Form);
        grid->Font()->SetHeight(-13);
        grid->SetParent(Parent);
        grid->SetBounds(0, 0, 290, 150);
        grid->SetColCount(3);
        grid->SetRowCount(4);
        grid->SetDefaultColWidth(130);
        grid->SetDefaultRowHeight(24);
        grid->SetColWidths(0, 10);
        grid->SetOptions(grid->Options() + TGridOptions{goEditing});
        grid->SetOnGetEditStyle(TGetEditStyleEvent(&Rec, &TGridRecorder::GetEditStyle));
        return grid;
    }

    // Every event of the grid goes to the recorder.
    void RecordAll() {
        Grid->SetOnEditButtonClick(
            TOnGridEditButtonClickEvent(&Rec, &TGridRecorder::EditButtonClick));
        Grid->SetOnInplaceImageClick(TOnGridEditButtonClickEvent(&Rec, &TGridRecorder::ImageClick));
        Grid->SetOnGetPickListItems(TOnGetPickListItems(&Rec, &TGridRecorder::GetPickListItems));
        Grid->SetOnDropDownList(TOnGridDropDownEvent(&Rec, &TGridRecorder::DropDownList));
        Grid->SetOnInplaceEditClose(
            TOnInplaceEditCloseEvent(&Rec, &TGridRecorder::InplaceEditClose));
        Grid->SetOnInplaceCanEditShow(
            TOnInplaceCanEditShowEvent(&Rec, &TGridRecorder::CanEditShow));
        Grid->SetOnInplaceEditFocused(
            TOnInplaceEditFocusedEvent(&Rec, &TGridRecorder::EditFocused));
    }

    TPoint CellPoint(int ACol, int ARow) const {
        const TRect r = Grid->CellRect(ACol, ARow);
        return Grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    void ClickCell(int ACol, int ARow) { Backend->Click(CellPoint(ACol, ARow)); }
    // The editor open and focused in the current cell (the first time, it is created).
    TwzInplaceEdit* Edit() {
        if (!Grid->InplaceEditor() || !Grid->InplaceEditor()->Focused())
            Grid->SetFocus();
        Grid->SetEditorMode(true);
        TwzInplaceEdit* editor = Grid->InplaceEditor();
        EXPECT_NE(editor, nullptr);
        if (editor) {
            EXPECT_TRUE(editor->Focused());
        }
        return editor;
    }

    TGridRecorder Rec;
    TForm* Form = nullptr;
    TwzDropStringGrid* Grid = nullptr;
    TEdit* Other = nullptr;
};
