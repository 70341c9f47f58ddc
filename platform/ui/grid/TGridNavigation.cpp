#include "platform/ui/grid/TGridNavigation.h"

#include "platform/ui/window/Messages.h"

#include <algorithm>

namespace {

// Ctrl with an arrow scrolls (Left and Right by a page, moving the cell along), with Page
// Up/Down goes to the first or last row in view, with Home/End to the first or last cell.
bool ctrlKey(int Key, bool RowSelect, const TGridNavigationView& From, TGridNavigationTarget& To) {
    switch (Key) {
    case VK_UP:
        --To.TopLeft.Y;
        return true;
    case VK_DOWN:
        ++To.TopLeft.Y;
        return true;
    case VK_LEFT:
        if (!RowSelect) {
            To.Current.X -= From.Visible.X;
            To.TopLeft.X -= From.Visible.X;
        }
        return true;
    case VK_RIGHT:
        if (!RowSelect) {
            To.Current.X += From.Visible.X;
            To.TopLeft.X += From.Visible.X;
        }
        return true;
    case VK_PRIOR:
        To.Current.Y = From.TopLeft.Y;
        return true;
    case VK_NEXT:
        To.Current.Y = From.TopLeft.Y + From.Visible.Y - 1;
        return true;
    case VK_HOME:
        To.Current = From.Fixed;
        return true;
    case VK_END:
        To.Current = {From.Count.X - 1, From.Count.Y - 1};
        return true;
    }
    return false;
}

// Tab goes to the next cell of the line, then to the first of the next line, and after the last
// cell to the first; Shift+Tab goes the other way.
void tabKey(bool Back, const TGridNavigationView& From, TGridNavigationTarget& To) {
    TGridCoord& c = To.Current;
    if (Back) {
        if (--c.X < From.Fixed.X) {
            c.X = From.Count.X - 1;
            if (--c.Y < From.Fixed.Y)
                c.Y = From.Count.Y - 1;
        }
        // Shift here means backwards, not a wider selection.
        To.MoveAnchor = true;
    } else if (++c.X >= From.Count.X) {
        c.X = From.Fixed.X;
        if (++c.Y >= From.Count.Y)
            c.Y = From.Fixed.Y;
    }
}

bool plainKey(int Key, TShiftState Shift, TGridOptions Options, const TGridNavigationView& From,
              TGridNavigationTarget& To) {
    const bool rowSelect = Options.Contains(goRowSelect);
    // Along a selected row, the horizontal keys move between rows.
    int& across = rowSelect ? To.Current.Y : To.Current.X;
    switch (Key) {
    case VK_UP:
        --To.Current.Y;
        return true;
    case VK_DOWN:
        ++To.Current.Y;
        return true;
    case VK_LEFT:
        --across;
        return true;
    case VK_RIGHT:
        ++across;
        return true;
    case VK_NEXT:
        To.Current.Y += From.Visible.Y;
        To.TopLeft.Y += From.Visible.Y;
        return true;
    case VK_PRIOR:
        To.Current.Y -= From.Visible.Y;
        To.TopLeft.Y -= From.Visible.Y;
        return true;
    case VK_HOME:
        across = rowSelect ? From.Fixed.Y : From.Fixed.X;
        return true;
    case VK_END:
        across = rowSelect ? From.Count.Y - 1 : From.Count.X - 1;
        return true;
    case VK_TAB:
        if (!Options.Contains(goTabs) || Shift.Contains(ssAlt))
            return false;
        tabKey(Shift.Contains(ssShift), From, To);
        return true;
    }
    return false;
}

} // namespace

TGridNavigationTarget GridNavigationTarget(int Key, TShiftState Shift, TGridOptions Options,
                                           const TGridNavigationView& From) {
    TGridNavigationTarget to{false, From.Current, From.TopLeft, !Shift.Contains(ssShift)};
    to.Handled = Shift.Contains(ssCtrl) ? ctrlKey(Key, Options.Contains(goRowSelect), From, to)
                                        : plainKey(Key, Shift, Options, From, to);
    if (!to.Handled)
        return {false, From.Current, From.TopLeft, true};
    to.Current.X = std::clamp(to.Current.X, From.Fixed.X, std::max(From.Count.X - 1, From.Fixed.X));
    to.Current.Y = std::clamp(to.Current.Y, From.Fixed.Y, std::max(From.Count.Y - 1, From.Fixed.Y));
    to.TopLeft.X =
        std::clamp(to.TopLeft.X, From.Fixed.X, std::max(From.MaxTopLeft.X, From.Fixed.X));
    to.TopLeft.Y =
        std::clamp(to.TopLeft.Y, From.Fixed.Y, std::max(From.MaxTopLeft.Y, From.Fixed.Y));
    return to;
}
