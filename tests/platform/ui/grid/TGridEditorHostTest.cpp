// The grid's editor host on its own, over a site that writes down the hooks it is asked, in
// order: when the editor is created, loaded, placed and hidden, what it commits to the cell,
// and when the user may leave it.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/grid/TGridEditorHost.h"
#include "platform/ui/grid/TGridEditorSite.h"
#include "platform/ui/grid/TInplaceEdit.h"
#include "platform/ui/grid/TStringGrid.h"
#include "platform/ui/window/WinApi.h"

#include <map>
#include <memory>

namespace {

using TLog = std::vector<std::string>;

std::string cell(int ACol, int ARow) {
    return std::to_string(ACol) + "," + std::to_string(ARow);
}

// Stands in for the grid behind the host. Hooks whose order matters write themselves to the log;
// the rest give a fixed answer in silence. Text set through SetEditText is kept, so a later load
// of that cell reads it back, while a cell not yet written reads as "text " and its column and
// row.
class TRecordingSite : public TGridEditorSite {
public:
    TRecordingSite(TCustomGrid& Grid, TLog& Log) : FGrid(Grid), FLog(Log) {}

    // What CanEditShow answers, call by call; true once they run out.
    std::vector<bool> Shows;
    String Mask;
    String Refusal;
    // Whether the host said the editor was being shown for a character when CanEditShow ran.
    std::function<bool()> ShowingForChar;

    TInplaceEdit* CreateEditor() override {
        FLog.push_back("CreateEditor");
        return new TInplaceEdit(&FGrid);
    }
    bool CanEditShow() override {
        // FAsked runs on for the life of the site, so a test that assigns Shows a second time has
        // to keep places for the answers already used.
        const bool result = FAsked < Shows.size() ? Shows[FAsked] : true;
        ++FAsked;
        const bool forChar = ShowingForChar && ShowingForChar();
        FLog.push_back(std::string("CanEditShow") + (forChar ? " for a char" : ""));
        return result;
    }
    bool CanEditAcceptKey(Char) override { return true; }
    bool CanEditModify() override { return true; }
    TEditStyle GetEditStyle(int, int) override { return esSimple; }
    String GetEditMask(int ACol, int ARow) override {
        FLog.push_back("GetEditMask " + cell(ACol, ARow));
        return Mask;
    }
    String GetEditText(int ACol, int ARow) override {
        FLog.push_back("GetEditText " + cell(ACol, ARow));
        const auto it = FCells.find(cell(ACol, ARow));
        return it != FCells.end() ? it->second : "text " + cell(ACol, ARow);
    }
    void SetEditText(int ACol, int ARow, const String& Value) override {
        FLog.push_back("SetEditText " + cell(ACol, ARow) + " '" + Value + "'");
        FCells[cell(ACol, ARow)] = Value;
    }
    int GetEditLimit() override {
        FLog.push_back("GetEditLimit");
        return 0;
    }
    String EditorRefusal() override {
        FLog.push_back("EditorRefusal");
        return Refusal;
    }
    void EditValueRefused(const String& Reason) override {
        FLog.push_back("EditValueRefused " + Reason);
    }
    void EditCommitted(int ACol, int ARow, const String& Original) override {
        FLog.push_back("EditCommitted " + cell(ACol, ARow) + " '" + Original + "'");
    }
    void KeyDown(int&, TShiftState) override {}
    void KeyPress(Char&) override {}
    void ScrollEditorInView() override {}

private:
    TCustomGrid& FGrid;
    TLog& FLog;
    std::size_t FAsked = 0;
    std::map<std::string, String> FCells;
};

class GridEditorHostTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Form = new TForm(Application);
        Form->SetBounds(100, 100, 400, 300);
        Grid = new TStringGrid(Form);
        Grid->SetParent(Form);
        Form->Show();
        Pump();
        Grid->SetFocus();
        Site = std::make_unique<TRecordingSite>(*Grid, Log);
        Host = std::make_unique<TGridEditorHost>(*Grid, *Site);
    }
    // The grid's own editor never shows (its EditorMode stays off): what the log holds is the
    // host's alone.
    TLog Take() { return std::exchange(Log, {}); }
    // Sends the host the notification as the editor's window would: the code in wParam, the
    // editor's handle in lParam. The editor has to exist already, so call it after a show that got
    // as far as creating one.
    void Notify(std::uint16_t Code) const {
        const TMessage message{WM_COMMAND, TWMCommand::WParamFor(Code),
                               TWMCommand::LParamFor(Host->Editor()->Handle())};
        Host->EditorCommand(TWMCommand(message));
    }

    TForm* Form = nullptr;
    TStringGrid* Grid = nullptr;
    // Members are destroyed in reverse order, so the host goes before the site it calls, and the
    // site before the log it writes to.
    TLog Log;
    std::unique_ptr<TRecordingSite> Site;
    std::unique_ptr<TGridEditorHost> Host;
};

TEST_F(GridEditorHostTest, CreatesLoadsPlacesAndReloadsForAnotherCellInOrder) {
    Host->Show();
    // CanEditShow is asked twice: before anything is created or loaded, and again before the
    // editor is placed over the cell.
    EXPECT_EQ(Take(), (TLog{"CanEditShow", "CreateEditor", "GetEditMask 1,1", "GetEditText 1,1",
                            "GetEditLimit", "CanEditShow"}));
    TInplaceEdit* editor = Host->Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Grid(), Grid);
    EXPECT_EQ(editor->Parent(), Grid);
    EXPECT_TRUE(Host->Shows());
    EXPECT_TRUE(editor->Focused()) << "the grid had the focus";
    EXPECT_EQ(editor->BoundsRect(), Grid->CellRect(1, 1));
    // Loading selects the whole text. SelLength counts characters, not bytes, hence Utf8Length.
    EXPECT_EQ(editor->SelLength(), static_cast<int>(Utf8Length(editor->Text())));

    Host->Update();
    EXPECT_EQ(Take(), (TLog{"CanEditShow", "CanEditShow"})) << "the same cell is not reloaded";

    // Another cell: the old one gets the editor's text before the new one loads.
    Grid->SetCol(2);
    // Moving the grid's cell does not move this host's editor; it holds cell 1,1 until Update.
    EXPECT_FALSE(Host->ShowsCurrentCell());
    Take();
    Host->Update();
    EXPECT_EQ(Take(), (TLog{"CanEditShow", "SetEditText 1,1 'text 1,1'", "GetEditMask 2,1",
                            "GetEditText 2,1", "GetEditLimit", "CanEditShow"}));
    EXPECT_EQ(Host->Editor(), editor) << "one editor for every cell";
    EXPECT_TRUE(Host->ShowsCurrentCell());

    // Hidden, the mode off: the text goes back into the cell once.
    Host->SetMode(false);
    // The text is written back, but no EditCommitted follows, because it is the text that was
    // loaded.
    EXPECT_EQ(Take(), (TLog{"SetEditText 2,1 'text 2,1'"}));
    EXPECT_FALSE(Host->Shows());
    EXPECT_FALSE(Host->Mode());
    EXPECT_TRUE(Grid->Focused()) << "the focus goes back to the grid";
    Host->UpdateText();
    EXPECT_EQ(Take(), TLog{}) << "nothing to commit once hidden";
}

TEST_F(GridEditorHostTest, EachAnswerOfCanEditShowStopsWhereItSays) {
    Site->Shows = {false};
    Host->Show();
    // A no to the first question stops the host before it creates an editor.
    EXPECT_EQ(Take(), (TLog{"CanEditShow"}));
    EXPECT_EQ(Host->Editor(), nullptr);
    EXPECT_TRUE(Host->Mode()) << "the mode stays on for the next update";

    // Loaded, then refused the place over the cell: the editor stays hidden.
    Site->Shows = {false, true, false};
    // Show above used up the first answer, so this update gets the second, true, and then the
    // third, false.
    Host->Update();
    EXPECT_EQ(Take(), (TLog{"CanEditShow", "CreateEditor", "GetEditMask 1,1", "GetEditText 1,1",
                            "GetEditLimit", "CanEditShow"}));
    ASSERT_NE(Host->Editor(), nullptr);
    EXPECT_FALSE(Host->Shows());
}

TEST_F(GridEditorHostTest, ShownForACharacterTheEditorTakesIt) {
    Site->ShowingForChar = [this] { return Host->ShowingForChar(); };
    // Loading selects the old text, so the character put in afterwards replaces it. ShowingForChar
    // holds only during the call, where both questions can see it.
    Host->ShowForChar(U'7');
    EXPECT_EQ(Take(), (TLog{"CanEditShow for a char", "CreateEditor", "GetEditMask 1,1",
                            "GetEditText 1,1", "GetEditLimit", "CanEditShow for a char"}));
    EXPECT_FALSE(Host->ShowingForChar());
    EXPECT_EQ(Host->Editor()->Text(), "7") << "the character replaced the selected text";
}

TEST_F(GridEditorHostTest, ChangesReachTheCellOnlyFromALoadedEditor) {
    Site->Mask = "!00;1; ";
    Host->Show();
    Take();
    Notify(EN_CHANGE);
    EXPECT_EQ(Take(), (TLog{"SetEditText 1,1 ''"})) << "a mask left blank commits nothing";
    Host->Editor()->SetText("12");
    // Drops whatever SetText itself may have logged, so that the next check sees the
    // notification's write alone.
    Take();
    Notify(EN_CHANGE);
    EXPECT_EQ(Take(), (TLog{"SetEditText 1,1 '12'"}));

    Host->Invalidate();
    EXPECT_EQ(Take(), (TLog{"CanEditShow", "GetEditMask 1,1", "GetEditText 1,1", "GetEditLimit",
                            "CanEditShow"}))
        << "the same cell loaded again, its text already in the cell";

    // A notification of another window is not the editor's.
    const TMessage other{WM_COMMAND, TWMCommand::WParamFor(EN_CHANGE),
                         TWMCommand::LParamFor(Grid->Handle())};
    Host->EditorCommand(TWMCommand(other));
    EXPECT_EQ(Take(), TLog{});
}

TEST_F(GridEditorHostTest, TheRefusalKeepsTheUserInTheEditorWithAMessage) {
    EXPECT_TRUE(Host->AllowsLeave());
    EXPECT_EQ(Take(), TLog{}) << "no editor: nothing to ask";
    Host->Show();
    Take();
    EXPECT_TRUE(Host->AllowsLeave());
    EXPECT_EQ(Take(), (TLog{"EditorRefusal"}));

    Site->Refusal = "not yet";
    EXPECT_FALSE(Host->AllowsLeave());
    // AllowsLeave asks for the refusal and passes a reason on to the site, which is told through
    // EditValueRefused.
    EXPECT_EQ(Take(), (TLog{"EditorRefusal", "EditValueRefused not yet"}));

    Host->ShowRefusal("not yet");
    EXPECT_EQ(Host->Message(), "not yet");
    Notify(EN_KILLFOCUS);
    EXPECT_EQ(Host->Message(), "") << "the message goes with the editor's focus";
    Host->ShowRefusal("not yet");
    // Hiding the editor clears the message as losing the focus does. Unlike SetMode(false) it
    // leaves the mode on, so a later update may show the editor again.
    Host->HideEdit();
    EXPECT_EQ(Host->Message(), "");
    EXPECT_TRUE(Host->Mode()) << "hiding the editor keeps the mode";
}

TEST_F(GridEditorHostTest, AnEditGoesOnAcrossReloadsOfItsCellAndEndsInOneCommit) {
    Host->Show();
    TInplaceEdit* editor = Host->Editor();
    // The notification writes "typed" into the cell, so the reloads below read the user's text and
    // not the first one. OriginalText must still hold what was there before the edit.
    editor->SetText("typed");
    Notify(EN_CHANGE);
    Site->Refusal = "not yet";
    const struct {
        const char* Name;
        std::function<void()> Reload;
    } reloads[] = {
        {"a reload", [this] { Host->Invalidate(); }},
        {"hidden on a refused value and shown again",
         [this] {
             // With a refusal standing, the edit is held and not committed, so showing the editor
             // again continues it.
             Host->SetMode(false);
             Host->SetMode(true);
         }},
    };
    for (const auto& reload : reloads) {
        reload.Reload();
        EXPECT_EQ(editor->Text(), "typed") << reload.Name;
        EXPECT_EQ(editor->OriginalText(), "text 1,1") << reload.Name << ": Escape's text";
    }
    // The result tells whether there was a different text to bring back, so a second call answers
    // false.
    EXPECT_TRUE(editor->RestoreOriginalText());
    EXPECT_EQ(editor->Text(), "text 1,1");
    EXPECT_FALSE(editor->RestoreOriginalText()) << "nothing more to bring back";

    editor->SetText("done");
    Site->Refusal = "";
    Take();
    Host->SetMode(false);
    // The order matters: the cell gets the text first, then the refusal is asked, and only an
    // accepted edit is reported, with the text from before it.
    EXPECT_EQ(Take(),
              (TLog{"SetEditText 1,1 'done'", "EditorRefusal", "EditCommitted 1,1 'text 1,1'"}));
    Host->SetMode(true);
    EXPECT_EQ(editor->OriginalText(), "done") << "the next edit starts from the committed text";
    Take();
    Host->SetMode(false);
    EXPECT_EQ(Take(), (TLog{"SetEditText 1,1 'done'"})) << "unchanged: nothing to commit";

    // A held edit is dropped when the cell changed meanwhile.
    Host->SetMode(true);
    // This text reaches the cell although it is refused, since the write comes before the
    // question. The program's write then makes the cell differ from the held edit, so the next
    // load starts a new edit.
    editor->SetText("half");
    Site->Refusal = "not yet";
    Host->SetMode(false);
    Site->SetEditText(1, 1, "changed by program");
    Host->SetMode(true);
    EXPECT_EQ(editor->OriginalText(), "changed by program");
}

} // namespace
