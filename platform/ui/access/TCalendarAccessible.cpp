/*
 * Names a calendar's cells by date instead of by the bare number they show. The base class asks
 * for these texts while it builds a part.
 */
#include "platform/ui/access/TCalendarAccessible.h"

#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/String.h"

String TCalendarAccessible::CellText(int ACol, int ARow) const {
    return Calendar().CellText(ACol, ARow);
}

String TCalendarAccessible::CellName(int ACol, int ARow) const {
    if (ARow < Calendar().FixedRows())
        return CellText(ACol, ARow);
    TDateTime date = 0;
    // Without a date the name stays empty, and CellDescription passes on any hint such a cell has.
    if (!Calendar().DateAt(ACol, ARow, date))
        return String();
    String name = FormatDateTime("yyyy年m月d日 dddd", date);
    const String hint = Calendar().CellHint(ACol, ARow);
    if (!hint.empty())
        name += " " + hint;
    return name;
}

String TCalendarAccessible::CellDescription(int ACol, int ARow) const {
    // A day's hint is part of its name already.
    return Calendar().DayAt(ACol, ARow) == 0 ? TGridAccessible::CellDescription(ACol, ARow)
                                             : String();
}
