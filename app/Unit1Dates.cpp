// The main form's part in keeping the dates: the grid's cells to and from the kept file.

#include "app/Unit1.h"

#include "app/UserNotice.h"
#include "platform/rtl/DateConversion.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TMessageForm.h"

#include <algorithm>

namespace {

// A cell as the file keeps it: its date, or what the file held when the cell holds no date (a
// blank inside the text is a position of the editor's mask not yet filled).
String keptCell(const String& cell, const String& saved) {
    TDateTime date = 0;
    if (cell.empty())
        return cell;
    return TryStrToDate(cell, date) ? DateCellText(date) : saved;
}

} // namespace

void TForm1::KeepDatesIn(std::unique_ptr<TDateStore> Store) {
    FDateStore = std::move(Store);
    FSavedDates = FDateStore->Rows();
    wzDropGrid1->SetDates(FSavedDates);
    if (FDateStore->ReadOnly())
        wzDropGrid1->SetOptions(wzDropGrid1->Options() - TGridOptions{goEditing});
    if (!FDateStore->Notice().empty())
        TellUser(this, FDateStore->Notice());
}

void TForm1::SaveDates() {
    if (!FDateStore || FDateStore->ReadOnly())
        return;
    TDateRows kept = wzDropGrid1->Dates();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const TDateRow saved = i < FSavedDates.size() ? FSavedDates[i] : TDateRow();
        kept[i] = {keptCell(kept[i].Start, saved.Start), keptCell(kept[i].End, saved.End)};
    }
    while (!kept.empty() && kept.back().Empty())
        kept.pop_back();
    if (kept == FSavedDates)
        return;
    try {
        FDateStore->Save(kept);
        FSavedDates = kept;
        FSaveError.clear();
    } catch (const EFileError& e) {
        if (e.Message() != FSaveError)
            TellUser(this, e.Message() + "; the dates are not saved");
        FSaveError = e.Message();
    }
}

namespace {

bool userAgrees(const String& question) {
    return MessageDlg(Application->Title(), question, {{"はい", mrYes}, {"いいえ", mrNo}}, 1) ==
           mrYes;
}

} // namespace

// The grid's parent-form hook has closed and reopened the editor before this runs, so a date
// typed into the open editor is in its cell, and saved, by now. The hook asks before the
// platform's close does, so one close asks twice: the user is asked once.
void TForm1::FormCloseQuery(TObject*, bool& CanClose) {
    if (FCloseAgreed)
        return;
    if (!wzDropGrid1->OpenEditorRefusal().empty() &&
        !userAgrees("入力中の日付は不完全です。破棄して閉じますか？")) {
        CanClose = false;
        return;
    }
    SaveDates();
    if (!FSaveError.empty() &&
        !userAgrees("日付を保存できません（" + FSaveError + "）。保存せずに閉じますか？")) {
        CanClose = false;
        return;
    }
    FCloseAgreed = true;
}

void TForm1::GridSetEditText(TObject*, int, int, const String&) {
    SaveDates();
}

void TForm1::GridDatesChanged(TObject*) {
    SaveDates();
}
