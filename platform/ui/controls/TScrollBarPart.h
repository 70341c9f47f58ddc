#pragma once
// A scroll bar that a control draws inside its own client area (it is no window of its own):
// an arrow button at each end and a thumb on the track between them. The control places it,
// tells it the range (items in all, items one page shows, the first one shown), asks what a
// press hits and where the thumb's drag has got to, and has it paint; what scrolling by an
// item or a page means stays with the control. "Back" is up or left, "forward" down or right.

#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"

class TCanvas;

enum TScrollBarZone { szNone, szLineBack, szPageBack, szThumb, szPageForward, szLineForward };

class TScrollBarPart {
public:
    // The system's width of a vertical bar, or height of a horizontal one.
    static int Thickness(bool Vertical);

    // Where the bar lies, in the control's client coordinates, and which way it runs.
    void SetBounds(const TRect& Bounds, bool Vertical);
    // Count items in all, Page of them in view at once, the first in view at Position.
    void SetRange(int Count, int Page, int Position);

    const TRect& Bounds() const { return FBounds; }
    bool Vertical() const { return FVertical; }
    int Position() const { return FPosition; }

    TRect ArrowRect(bool Forward) const;
    // Empty when the arrows leave no track.
    TRect ThumbRect() const;
    TScrollBarZone HitTest(const TPoint& P) const;
    // Where a press in Zone scrolls to: an item or a page on from Position, not before 0; the
    // control clamps the far end, which it alone knows exactly.
    int ScrollTarget(TScrollBarZone Zone) const;

    // The mouse button pressed in Zone at P: a press on the thumb starts dragging it, one on an
    // arrow holds the arrow down (drawn pushed in). True when the bar looks different for it.
    bool Press(TScrollBarZone Zone, const TPoint& P);
    // The button released: the drag ends and nothing stays held. True when the bar looks
    // different for it.
    bool Release();
    TScrollBarZone Pressed() const { return FPressed; }

    // The thumb follows the pointer from a press on it until the release: the position that
    // puts the thumb's start as near the pointer less where it was grabbed as the items allow.
    bool Dragging() const { return FPressed == szThumb; }
    int DragTarget(const TPoint& P) const;

    void Paint(TCanvas& Canvas) const;

private:
    // A point's or a rectangle's coordinate along the bar.
    int Along(const TPoint& P) const { return FVertical ? P.Y : P.X; }
    // The piece of the bar from From to To along it, across its whole thickness.
    TRect Piece(int From, int To) const;
    int Start() const { return FVertical ? FBounds.Top : FBounds.Left; }
    int Length() const;
    int ArrowLength() const;
    int TrackStart() const { return Start() + ArrowLength(); }
    int TrackLength() const;
    int Span() const; // the items, at least 1
    int ThumbStart() const;
    int ThumbLength() const;

    TRect FBounds;
    bool FVertical = true;
    int FCount = 0;
    int FPage = 0;
    int FPosition = 0;
    int FGrab = 0; // from the thumb's start to where it was grabbed
    TScrollBarZone FPressed = szNone;
};
