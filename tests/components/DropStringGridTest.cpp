// The drop-down grid's settings, its editor and the relays of its events, and the drop list.

#include "DropStringGridFixture.h"

#include "platform/core/Rtti.h"
#include "platform/ui/window/WinApi.h"

namespace {

TEST_F(DropGridTest, StartsWithItsDefaultsAndMeasuresTheItemHeightAtEveryParent) {
    auto* grid = new TwzDropStringGrid(Form);
    EXPECT_EQ(grid->DropListRowCount(), 8);
    EXPECT_EQ(grid->InplaceButtonWidth(), 17);
    EXPECT_EQ(grid->DropListWidth(), -1);
    EXPECT_EQ(grid->DropListColor(), clWindow);
    EXPECT_EQ(grid->DropListItemHeight(), 0);
    EXPECT_EQ(grid->EditLeftIndent(), 2);
    EXPECT_EQ(grid->EditRightIndent(), 2);
    EXPECT_EQ(grid->EditDefaultLeftIndent(), 2);
    EXPECT_EQ(grid->EditDefaultRightIndent(), 2);
    EXPECT_EQ(grid->EditVertAlignment(), vaTop);
    EXPECT_EQ(grid->EditDefaultVertAlignment(), vaTop);
    EXPECT_EQ(grid->InplaceEditor(), nullptr);
    EXPECT_EQ(grid->InplaceImage(), nullptr);

    // Written before the grid has a parent, the item height gives way to "gh" in its font.
    grid->Font()->SetHeight(-15);
    grid->SetDropListItemHeight(40);
    grid->SetParent(Form);
    EXPECT_EQ(grid->DropListItemHeight(), 15);
    grid->SetDropListItemHeight(17);
    EXPECT_EQ(grid->DropListItemHeight(), 17) << "stands until the next parent";
    grid->SetParent(nullptr);
    EXPECT_EQ(grid->DropListItemHeight(), 17) << "taking the parent away measures nothing";
    grid->SetParent(Form);
    EXPECT_EQ(grid->DropListItemHeight(), 15);

    // Published: the row count always stored, the ten events streamed with the form.
    const TPropInfo* rows = GetPropInfo(grid, "DropListRowCount");
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(IsStoredProp(grid, rows));
    for (const char* event :
         {"OnEditButtonClick", "OnGetEditStyle", "OnGetPickListItems", "OnDropDownList",
          "OnDropListDrawItem", "OnDropListClick", "OnInplaceEditClose", "OnInplaceImageClick",
          "OnInplaceCanEditShow", "OnInplaceEditFocused"}) {
        const TPropInfo* prop = GetPropInfo(grid, event);
        ASSERT_NE(prop, nullptr) << event;
        EXPECT_EQ(prop->Kind(), tkMethod) << event;
    }
}

// What a setting written before the editor exists makes of the editor at its creation, and
// what the same write does once it exists.
TEST_F(DropGridTest, PropertyWritesReachTheEditorAtCreationOrAtOnce) {
    const int platformButton = GetSystemMetrics(SM_CXVSCROLL);
    struct TCase {
        int Value;
        int ButtonAtCreation;
        int RowsAtCreation;
    };
    for (const TCase c :
         {TCase{0, platformButton, 0}, TCase{-3, platformButton, 0}, TCase{18, 18, 18}}) {
        SCOPED_TRACE(c.Value);
        TwzDropStringGrid* grid = MakeGrid(Form);
        grid->SetInplaceButtonWidth(c.Value);
        grid->SetDropListRowCount(c.Value);
        EXPECT_EQ(grid->InplaceEditor(), nullptr);
        grid->SetFocus();
        grid->SetEditorMode(true);
        ASSERT_NE(grid->InplaceEditor(), nullptr);
        EXPECT_EQ(grid->InplaceEditor()->ButtonWidth(), c.ButtonAtCreation);
        EXPECT_EQ(grid->InplaceEditor()->DropDownRows(), c.RowsAtCreation);

        // Once the editor exists, every value goes through as it is.
        grid->SetInplaceButtonWidth(0);
        grid->SetDropListRowCount(0);
        EXPECT_EQ(grid->InplaceEditor()->ButtonWidth(), 0);
        EXPECT_EQ(grid->InplaceEditor()->DropDownRows(), 0);
        grid->SetInplaceButtonWidth(21);
        grid->SetDropListRowCount(5);
        EXPECT_EQ(grid->InplaceEditor()->ButtonWidth(), 21);
        EXPECT_EQ(grid->InplaceEditor()->DropDownRows(), 5);
        grid->Free();
    }

    // The pick-list items handler goes to the editor at creation and with every write after.
    Grid->SetOnGetPickListItems(TOnGetPickListItems(&Rec, &TGridRecorder::GetPickListItems));
    TwzInplaceEdit* editor = Edit();
    EXPECT_EQ(editor->OnGetPickListItems,
              TOnGetPickListItems(&Rec, &TGridRecorder::GetPickListItems));
    Grid->SetOnGetPickListItems({});
    EXPECT_FALSE(editor->OnGetPickListItems);
}

TEST_F(DropGridTest, WithoutAStyleHandlerEveryCellIsSimple) {
    Grid->SetOnGetEditStyle({});
    TwzInplaceEdit* editor = Edit();
    EXPECT_EQ(editor->EditStyle(), esSimple);
    EXPECT_TRUE(IsRectEmpty(editor->ButtonRect())) << "no button";

    // The handler's answer decides, the platform's rule is not asked.
    Grid->SetOnGetEditStyle(TGetEditStyleEvent(&Rec, &TGridRecorder::GetEditStyle));
    Rec.Style = esEllipsis;
    Grid->SetCol(2);
    Edit();
    EXPECT_EQ(editor->EditStyle(), esEllipsis);
}

TEST_F(DropGridTest, TheEditorIsTheGridsDropListEditorWithItsImage) {
    TwzInplaceEdit* editor = Edit();
    EXPECT_NE(dynamic_cast<TwzInplaceEditList*>(editor), nullptr);
    EXPECT_EQ(editor->Owner(), Grid);
    EXPECT_EQ(editor->Parent(), Grid);

    TImage* image = Grid->InplaceImage();
    ASSERT_NE(image, nullptr) << "made with the editor's window";
    EXPECT_EQ(image->Owner(), Grid);
    EXPECT_EQ(image->Parent(), editor);
    EXPECT_FALSE(image->Visible());

    // The pick list is styled once the window exists.
    TCustomListBox* list = editor->PickList();
    EXPECT_EQ(list->BevelKind(), bkFlat);
    EXPECT_EQ(list->BevelWidth(), 1);
    EXPECT_EQ(list->BevelInner(), bvNone);
    EXPECT_EQ(list->BevelOuter(), bvRaised);
    EXPECT_EQ(list->Style(), lbOwnerDrawVariable);
}

TEST_F(DropGridTest, AnImageGivenBeforeTheEditorsWindowStopsTheGridsOwn) {
    auto* mine = new TImage(Form);
    Grid->SetInplaceImage(mine);
    Edit();
    EXPECT_EQ(Grid->InplaceImage(), mine);
    EXPECT_EQ(mine->Parent(), nullptr) << "neither placed on the editor";
    EXPECT_FALSE(mine->OnClick) << "nor wired";
    // An image destroyed elsewhere does not stay behind as a reference.
    mine->Free();
    EXPECT_EQ(Grid->InplaceImage(), nullptr);
}

TEST_F(DropGridTest, TheImageRelaysItsClickOnlyWhileVisibleAndHandled) {
    RecordAll();
    Grid->SetCol(2);
    Grid->SetRow(3);
    TwzInplaceEdit* editor = Edit();
    TImage* image = Grid->InplaceImage();
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->OnClick);
    Other->SetFocus();

    image->OnClick(image); // invisible: nothing, and the focus stays where it is
    EXPECT_EQ(Rec.Count("ImageClick"), 0);
    EXPECT_TRUE(Other->Focused());

    Grid->SetOnInplaceImageClick({});
    image->SetVisible(true);
    image->OnClick(image); // no handler: nothing either
    EXPECT_TRUE(Other->Focused());

    Grid->SetOnInplaceImageClick(TOnGridEditButtonClickEvent(&Rec, &TGridRecorder::ImageClick));
    Rec.Calls.clear();
    image->OnClick(image);
    // The event, then the editor takes the focus.
    ASSERT_EQ(Rec.Events(), (std::vector<std::string>{"ImageClick", "EditFocused"}));
    EXPECT_EQ(Rec.Calls[0].Sender, Grid);
    EXPECT_EQ(Rec.Calls[0].ACol, 2);
    EXPECT_EQ(Rec.Calls[0].ARow, 3);
    EXPECT_EQ(Rec.Calls[0].ARect, Grid->CellRect(2, 3));
    EXPECT_TRUE(editor->Focused());
}

TEST_F(DropGridTest, TheEllipsisButtonAndCtrlEnterRaiseOnEditButtonClick) {
    RecordAll();
    Rec.Style = esEllipsis;
    Grid->SetCol(2);
    Grid->SetRow(2);
    TwzInplaceEdit* editor = Edit();
    Rec.Calls.clear();
    Backend->PressKey(VK_RETURN, {ssCtrl});
    const TRect button = editor->ButtonRect();
    ASSERT_FALSE(IsRectEmpty(button));
    Backend->Click(editor->ClientToScreen({button.Left + 3, button.Top + 3}));
    ASSERT_EQ(Rec.Count("EditButtonClick"), 2);
    for (const TGridCall& call : Rec.Calls) {
        if (call.Event != "EditButtonClick")
            continue;
        EXPECT_EQ(call.Sender, Grid);
        EXPECT_EQ(call.ACol, 2);
        EXPECT_EQ(call.ARow, 2);
        EXPECT_EQ(call.ARect, Grid->CellRect(2, 2));
    }
}

TEST_F(DropGridTest, CanEditShowFiresOnlyWhileTheEditorShows) {
    RecordAll();
    Edit(); // created and shown for the first time: its window was not visible yet
    EXPECT_EQ(Rec.Count("CanEditShow"), 0);

    Rec.Calls.clear();
    Grid->SetEditorMode(true); // updated while showing: both checks of the update see it
    ASSERT_EQ(Rec.Events(), (std::vector<std::string>{"CanEditShow", "CanEditShow"}));
    for (const TGridCall& call : Rec.Calls) {
        EXPECT_EQ(call.Sender, Grid);
        EXPECT_EQ(call.ACol, 1);
        EXPECT_EQ(call.ARow, 1);
        EXPECT_EQ(call.ARect, Grid->CellRect(1, 1));
        EXPECT_EQ(call.InpEdit, Grid->InplaceEditor());
    }

    Rec.Calls.clear();
    Grid->SetEditorMode(false);
    Grid->SetEditorMode(true); // shown again from hidden: the first check finds it hidden
    EXPECT_EQ(Rec.Count("CanEditShow"), 0);
}

// ---- the drop list -------------------------------------------------------------------------

class DropListTest : public DropGridTest {
protected:
    void SetUp() override {
        DropGridTest::SetUp();
        RecordAll();
        Rec.Style = esPickList;
        Grid->SetDropListRowCount(10);
        Grid->SetDropListItemHeight(17);
    }
    TCustomListBox* OpenList(int Items) {
        Rec.PickItems.clear();
        for (int i = 0; i < Items; ++i)
            Rec.PickItems.push_back("item " + IntToStr(i));
        TwzInplaceEdit* editor = Edit();
        editor->SetColor(clRed); // the list takes its own colour, not the editor's
        Backend->PressKey(VK_DOWN, {ssAlt});
        return editor->PickList();
    }
};

TEST_F(DropListTest, TheOpenListTakesTheGridsHeightColourAndWidth) {
    struct TCase {
        int Items;
        int DropListWidth;
        int Height;
        int Width;
    };
    // Ten rows at most, each DropListItemHeight high, plus the frame's 4 pixels; the cell's
    // width + 1 unless DropListWidth is positive.
    for (const TCase c : {TCase{4, -1, 4 * 17 + 4, 131}, TCase{12, -1, 10 * 17 + 4, 131},
                          TCase{12, 0, 10 * 17 + 4, 131}, TCase{4, 200, 4 * 17 + 4, 200}}) {
        SCOPED_TRACE(testing::Message() << c.Items << " items, width " << c.DropListWidth);
        Grid->SetDropListWidth(c.DropListWidth);
        TCustomListBox* list = OpenList(c.Items);
        ASSERT_TRUE(Grid->InplaceEditor()->ListVisible());
        EXPECT_EQ(list->ItemHeight(), 17);
        EXPECT_EQ(list->Height(), c.Height);
        EXPECT_EQ(list->Width(), c.Width);
        EXPECT_EQ(list->Color(), clWindow);
        EXPECT_EQ(list->BevelKind(), bkFlat);
        ASSERT_EQ(Rec.Count("DropDownList"), 1);
        EXPECT_EQ(Rec.Calls.back().Sender, Grid);
        EXPECT_EQ(Rec.Calls.back().ARect, Grid->CellRect(1, 1));
        Backend->PressKey(VK_ESCAPE);
        EXPECT_FALSE(Grid->InplaceEditor()->ListVisible());
        Grid->SetEditorMode(false); // the next opening loads the items again
        Rec.Calls.clear();
    }
    // A colour of the application's own, and no row limit: as high as all its items.
    Grid->SetDropListColor(clYellow);
    Grid->SetDropListRowCount(0);
    TCustomListBox* list = OpenList(12);
    EXPECT_EQ(list->Color(), clYellow);
    EXPECT_EQ(list->Height(), 12 * 17 + 4);
}

TEST_F(DropListTest, ARefusedDefaultActionOpensNothingAndChangesNoLooks) {
    Rec.DefaultAction = false;
    TwzInplaceEdit* editor = Edit();
    TCustomListBox* list = editor->PickList();
    list->SetBevelKind(bkSoft);
    list->SetItemHeight(33);
    list->SetColor(clGreen);
    list->SetWidth(77);
    // Alt+Down and a press of the drop-down button each ask the handler once.
    Backend->PressKey(VK_DOWN, {ssAlt});
    EXPECT_EQ(Rec.Count("DropDownList"), 1);
    const TRect button = editor->ButtonRect();
    ASSERT_FALSE(IsRectEmpty(button));
    Backend->Click(editor->ClientToScreen({button.Left + 3, button.Top + 3}));
    EXPECT_EQ(Rec.Count("DropDownList"), 2);
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(list->BevelKind(), bkSoft);
    EXPECT_EQ(list->ItemHeight(), 33);
    EXPECT_EQ(list->Color(), clGreen);
    EXPECT_EQ(list->Width(), 77);

    // A cell no longer answered as a pick list: no event, no list.
    Rec.DefaultAction = true;
    Rec.Style = esEllipsis;
    editor->DropDown();
    EXPECT_EQ(Rec.Count("DropDownList"), 2);
    EXPECT_FALSE(editor->ListVisible());
}

TEST_F(DropListTest, AClickInTheListReachesOnDropListClickBeforeTheListCloses) {
    Grid->SetOnDropListClick(TOnDropListClickEvent(&Rec, &TGridRecorder::DropListClick));
    Grid->SetRow(2);
    TCustomListBox* list = OpenList(4);
    ASSERT_TRUE(Grid->InplaceEditor()->ListVisible());
    Backend->Click(
        list->ClientToScreen({5, list->ItemRect(2).Top + list->ItemRect(2).Height() / 2}));
    ASSERT_EQ(Rec.Count("DropListClick"), 1);
    const TGridCall& call = Rec.Calls.back();
    EXPECT_EQ(call.Sender, list);
    EXPECT_EQ(call.ACol, 1);
    EXPECT_EQ(call.ARow, 2);
    EXPECT_EQ(call.ARect, Grid->CellRect(1, 2));
    EXPECT_EQ(call.Index, 2);
    EXPECT_EQ(call.Text, "item 2");
    EXPECT_EQ(call.InpEdit, Grid->InplaceEditor());
    EXPECT_FALSE(Grid->InplaceEditor()->ListVisible());
    EXPECT_EQ(Grid->InplaceEditor()->Text(), "item 2");
    EXPECT_EQ(Grid->Cells(1, 2), "item 2");

    // A click notification without a selection passes -1 and an empty item.
    list->SetItemIndex(-1);
    ASSERT_TRUE(list->OnClick);
    list->OnClick(list);
    EXPECT_EQ(Rec.Calls.back().Index, -1);
    EXPECT_EQ(Rec.Calls.back().Text, "");

    // Unassigned, the list is a plain list again; assigned, it relays at once.
    Grid->SetOnDropListClick({});
    EXPECT_FALSE(list->OnClick);
    Grid->SetOnDropListClick(TOnDropListClickEvent(&Rec, &TGridRecorder::DropListClick));
    EXPECT_TRUE(list->OnClick);
}

TEST_F(DropListTest, DrawingGoesToOnDropListDrawItem) {
    // Assigned before the editor's window: the list draws through the editor's relay.
    Grid->SetOnDropListDrawItem(TDrawItemEvent(&Rec, &TGridRecorder::DropListDrawItem));
    TCustomListBox* list = OpenList(3);
    ASSERT_TRUE(Grid->InplaceEditor()->ListVisible());
    Rec.Calls.clear();
    Backend->Paint(list->Handle());
    ASSERT_EQ(Rec.Count("DropListDrawItem"), 3);
    EXPECT_EQ(Rec.Calls[0].Sender, list);
    EXPECT_EQ(Rec.Calls[0].Index, 0);
    EXPECT_EQ(Rec.Calls[0].ARect.Height(), 17);

    // Unassigned after the editor exists: the list draws its own texts again.
    Grid->SetOnDropListDrawItem({});
    EXPECT_FALSE(list->OnDrawItem);
    Rec.Calls.clear();
    Backend->Paint(list->Handle());
    EXPECT_EQ(Rec.Count("DropListDrawItem"), 0);
    Grid->SetOnDropListDrawItem(TDrawItemEvent(&Rec, &TGridRecorder::DropListDrawItem));
    Backend->Paint(list->Handle());
    EXPECT_EQ(Rec.Count("DropListDrawItem"), 3);
}

} // namespace
