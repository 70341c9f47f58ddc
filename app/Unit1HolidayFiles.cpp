// The main form's part in the holiday files: the calendar asks them, and they are looked at
// again each time it opens.

#include "app/Unit1.h"

#include "app/UserNotice.h"
#include "components/holidays/THolidayFiles.h"

void TForm1::UseHolidayFiles(THolidayFiles& Files) {
    FHolidayFiles = &Files;
    CalForm->SetHolidaySource(&Files.Source());
    RefreshHolidayFiles();
}

void TForm1::RefreshHolidayFiles() {
    if (!FHolidayFiles)
        return;
    for (const TDayFileNotice& notice : FHolidayFiles->Refresh())
        TellUser(this, notice.Line, notice.Message);
}
