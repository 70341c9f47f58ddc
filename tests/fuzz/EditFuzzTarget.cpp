/*
 * Turns the input bytes into a series of editing steps on one TEditEngine and checks the edit
 * after each of them. Run notes the text, Step decodes and applies one action, and Check compares
 * the outcome with the noted text and the reported result. The first problem ends the run and is
 * returned with the log of the steps that led to it. The bytes have no format but the order in
 * which the steps read them, so changing that order, a range or a table changes what the kept
 * inputs do.
 */
#include "tests/fuzz/EditFuzzTarget.h"

#include "platform/ui/edit/TEditEngine.h"
#include "platform/ui/window/Messages.h"
#include "tests/fuzz/FuzzInput.h"

#include <exception>
#include <vector>

namespace {

// The masks of the program's date columns and others of every kind; an input may also build
// its own from the mask notation's characters.
const char* const masks[] = {
    "!0000年00月00\\日;1; ", "",     "000-0000;0;_", ">LL<ll;1;*",  "!999;0; ", "##.##;1;_",
    "aaAA\\-cc;0;#",         "C;1;", "\\;0;0;",      "!>cc<>CC;1;0"};
const char* const maskAlphabet[] = {"0", "9", "#", "L", "l", "A",  "a", "C", "c", "\\",
                                    "!", ">", "<", "-", ";", "年", "_", " ", "1", "0"};
const char* const characters[] = {"0",  "1",  "5",  "9",  "a", "Z",  "é",  "+",  "-", " ", "_",
                                  "年", "月", "日", "\\", ";", "\n", "\r", "\t", "😀", "ｶ"};
const int keys[] = {VK_BACK, VK_DELETE, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_INSERT,
                    'A',     'C',       'V',     'X',      'Z',     VK_F5,  VK_RETURN};

// Stands in for the system clipboard, in memory, so a run depends on its input alone. Text is
// public so that a program step can fill it without the edit.
class TestClipboard : public TEditClipboard {
public:
    String Get() override { return Text; }
    void Set(const String& Value) override { Text = Value; }
    String Text;
};

class TEditRun {
public:
    TEditRun(const std::uint8_t* Data, std::size_t Size) : FIn(Data, Size) {}
    std::string Run();

private:
    // Runs one step; true when it was the user's (which ReadOnly bounds). FInserting tells
    // whether it put text in (which MaxLength bounds; an Undo brings back what was, whatever
    // the limit is now).
    bool Step(TEditResult& result);
    // Steps 0 to 6: typing, keys, pasting, the mouse and Undo.
    void UserStep(int kind, int position, TEditResult& result);
    // Steps 7 and on: the program selects, sets the mask, the text, the limits, the clipboard
    // or the selected text.
    void ProgramStep(int kind, int position, TEditResult& result);
    TShiftState Shift();
    String Mask();
    std::string Check(const String& before, bool byUser, const TEditResult& result) const;
    std::string CheckMask() const;
    std::string CheckUndo() const;

    TFuzzInput FIn;
    TEditEngine FEdit;
    TestClipboard FClipboard;
    // One line for each step so far. The user's steps add theirs before they call the edit, so a
    // step that throws is in the log too.
    std::string FLog;
    bool FInserting = false;
};

TShiftState TEditRun::Shift() {
    // Only the three low bits count: 3 gives Shift and Ctrl, and so does 11.
    const int bits = FIn.Byte();
    TShiftState shift;
    if (bits & 1)
        shift.Include(ssShift);
    if (bits & 2)
        shift.Include(ssCtrl);
    if (bits & 4)
        shift.Include(ssAlt);
    return shift;
}

String TEditRun::Mask() {
    // The table has ten masks, so 0 to 9 take one of them and 10 to 15 build one, which need not
    // be well formed.
    const int choice = FIn.Below(16);
    if (choice < static_cast<int>(std::size(masks)))
        return masks[choice];
    return FIn.Text(maskAlphabet, 20);
}

bool TEditRun::Step(TEditResult& result) {
    // Read before the kind, even for steps that have no use for it, so every step starts with the
    // same two reads.
    const int position = FIn.Below(24) - 2; // also just outside the text
    // Cleared for each step, or the MaxLength check would also judge a later step that puts
    // nothing in.
    FInserting = false;
    const int kind = FIn.Below(14);
    if (kind < 7) {
        UserStep(kind, position, result);
        return true;
    }
    ProgramStep(kind, position, result);
    return false;
}

void TEditRun::UserStep(int kind, int position, TEditResult& result) {
    switch (kind) {
    case 0: {
        const String c = FIn.Text(characters, 3);
        FLog += "type '" + c + "'\n";
        FInserting = true;
        result = FEdit.KeyChar(c);
        return;
    }
    case 1: {
        const int key = keys[FIn.Below(static_cast<int>(std::size(keys)))];
        const TShiftState shift = Shift();
        FLog += "key " + std::to_string(key) + " shift " + std::to_string(shift.Bits()) + "\n";
        // The modifiers are not looked at: a V or Insert that puts nothing in does not lengthen
        // the text, and Check objects only to growth. Ctrl+Z stays out, since an undo may exceed
        // the limit.
        FInserting = key == 'V' || key == VK_INSERT;
        result = FEdit.KeyDown(key, shift, FClipboard);
        return;
    }
    case 2: {
        const String text = FIn.Text(characters, 14);
        FLog += "paste '" + text + "'\n";
        FInserting = true;
        result = FEdit.PasteText(text);
        return;
    }
    case 3:
        FLog += "press " + std::to_string(position) + "\n";
        // The mouse steps give no result, so Changed stays true as Run set it and only the other
        // checks apply to them.
        FEdit.PressAt(position, FIn.Flag());
        return;
    case 4:
        FLog += "drag " + std::to_string(position) + "\n";
        FEdit.DragTo(position);
        return;
    case 5:
        FLog += "double-click " + std::to_string(position) + "\n";
        FEdit.SelectWordAt(position);
        return;
    case 6:
        FLog += "undo\n";
        result = FEdit.Undo();
        return;
    }
}

void TEditRun::ProgramStep(int kind, int position, TEditResult& result) {
    switch (kind) {
    case 7: {
        // From -2 to 21, so negative lengths and ones past the end of the text are tried as well.
        const int length = FIn.Below(24) - 2;
        FLog += "select " + std::to_string(position) + " " + std::to_string(length) + "\n";
        FEdit.SetSelStart(position);
        FEdit.SetSelLength(length);
        return;
    }
    case 8: {
        const String mask = Mask();
        FLog += "mask '" + mask + "'\n";
        FEdit.SetEditMask(mask);
        return;
    }
    case 9: {
        const String text = FIn.Text(characters, 20);
        FLog += "text '" + text + "'\n";
        FEdit.SetText(text);
        return;
    }
    case 10:
        FEdit.SetReadOnly(!FEdit.ReadOnly());
        FLog += FEdit.ReadOnly() ? "read-only\n" : "writable\n";
        return;
    case 11:
        // From -1 to 12; Check treats only values above 0 as a limit.
        FEdit.SetMaxLength(FIn.Below(14) - 1);
        FLog += "max length " + std::to_string(FEdit.MaxLength()) + "\n";
        return;
    case 12:
        FClipboard.Text = FIn.Text(characters, 14);
        FLog += "clipboard '" + FClipboard.Text + "'\n";
        return;
    default: {
        const String text = FIn.Text(characters, 6);
        FLog += "program sets selection to '" + text + "'\n";
        // Unlike the other program steps this one returns a result, so a change it makes must be
        // reported, though neither ReadOnly nor MaxLength is held against it.
        result = FEdit.SetSelText(text);
        return;
    }
    }
}

std::string TEditRun::CheckMask() const {
    const TMaskEngine& mask = FEdit.Mask();
    const std::u32string& chars = FEdit.Buffer().Chars();
    // Compared first because the loop below indexes the characters by mask position.
    if (static_cast<int>(chars.size()) != mask.Length())
        return "the edit text has " + std::to_string(chars.size()) + " characters, the mask " +
               std::to_string(mask.Length());
    for (int i = 0; i < mask.Length(); ++i) {
        const char32_t c = chars[i];
        // A literal position must hold exactly its literal; another one holds either the blank or
        // a character the mask accepts there.
        if (mask.IsLiteral(i) ? c != mask.Position(i).Literal
                              : c != mask.BlankChar() && !mask.Accepts(i, c))
            return "position " + std::to_string(i) + " holds a character it does not take";
    }
    // The value without the mask must be enough to rebuild the display: a new edit given the same
    // mask and Text() has to show the same EditText().
    TEditEngine loaded;
    loaded.SetEditMask(FEdit.EditMask());
    loaded.SetText(FEdit.Text());
    if (loaded.EditText() != FEdit.EditText())
        return "the value '" + FEdit.Text() + "' loads back as '" + loaded.EditText() + "'";
    return std::string();
}

std::string TEditRun::CheckUndo() const {
    if (!FEdit.CanUndo() || FEdit.ReadOnly())
        return std::string();
    // Tried on a copy, so the edit under test keeps its state for the next step. Undo works as a
    // toggle: if typing made "1" into "15", the first undo may give "1", but the second must give
    // "15" again.
    TEditEngine twice = FEdit;
    twice.Undo();
    twice.Undo();
    if (twice.EditText() != FEdit.EditText())
        return "undo of the undo gives '" + twice.EditText() + "'";
    return std::string();
}

std::string TEditRun::Check(const String& before, bool byUser, const TEditResult& result) const {
    const TEditBuffer& buffer = FEdit.Buffer();
    // Both ends may equal the length: in a text of 3 characters 0 to 3 are valid. The anchor may
    // lie after the caret.
    if (buffer.Anchor() < 0 || buffer.Anchor() > buffer.Length() || buffer.Caret() < 0 ||
        buffer.Caret() > buffer.Length())
        return "the selection " + std::to_string(buffer.Anchor()) + ".." +
               std::to_string(buffer.Caret()) + " leaves the text";
    const String after = FEdit.EditText();
    // Works one way only: a change reported although the text stayed the same is accepted.
    if (after != before && !result.Changed)
        return "the text changed without a change reported";
    if (byUser && FEdit.ReadOnly() && after != before)
        return "a read-only edit changed";
    // Only growth is a fault, since the limit may have been set below the present length: with 10
    // characters and a limit of 5, typing over a selection down to 8 passes, while reaching 11
    // fails. Lengths are counted in code points, so "年" is one. Masked edits are exempt.
    if (byUser && FInserting && !FEdit.IsMasked() && FEdit.MaxLength() > 0 &&
        Utf8ToCodePoints(after).size() > Utf8ToCodePoints(before).size() &&
        buffer.Length() > FEdit.MaxLength())
        return "the text grew past MaxLength";
    if (FEdit.IsMasked())
        if (std::string problem = CheckMask(); !problem.empty())
            return problem;
    return CheckUndo();
}

std::string TEditRun::Run() {
    // The step limit bounds the time a long input takes. An empty input runs no step and passes.
    for (int steps = 0; !FIn.AtEnd() && steps < 200; ++steps) {
        const String before = FEdit.EditText();
        TEditResult result;
        result.Changed = true; // a step without a result may change the text
        // An exception out of the edit is a fault as well, told with the steps that led to it.
        std::string problem;
        try {
            const bool byUser = Step(result);
            // Inside the try as well, so an exception from the checks, which also call the edit,
            // is reported with the log.
            problem = Check(before, byUser, result);
        } catch (const std::exception& Error) {
            problem = std::string("the edit threw: ") + Error.what();
        }
        if (!problem.empty())
            return problem + "\nafter:\n" + FLog + "edit text '" + FEdit.EditText() + "'";
    }
    return std::string();
}

} // namespace

std::string RunEditOnce(const std::uint8_t* Data, std::size_t Size) {
    // Each call builds its own edit, clipboard and log, so no input affects the next in a corpus
    // replay.
    return TEditRun(Data, Size).Run();
}
