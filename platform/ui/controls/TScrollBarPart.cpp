/*
 * Computes, hit-tests and paints a scroll bar that is only a part of some control, with no window
 * of its own. The owner gives it bounds and a range; arrows, track and thumb are derived from
 * these on each call, so nothing cached can go stale. A mouse press goes through HitTest and
 * Press, then ScrollTarget or DragTarget yields a position, which the owner must hand back through
 * SetRange because neither stores it. Only the pressed zone and the grab offset last between
 * calls.
 */
#include "platform/ui/controls/TScrollBarPart.h"

#include "platform/ui/graphics/DrawArrow.h"
#include "platform/ui/graphics/DrawButtonFace.h"
#include "platform/ui/graphics/TBrushScope.h"
#include "platform/ui/window/WinApi.h"

#include <algorithm>

namespace {

// The thumb never gets shorter than this, so that it can still be grabbed.
constexpr int minThumbLength = 8;

} // namespace

int TScrollBarPart::Thickness(bool Vertical) {
    const int thickness = GetSystemMetrics(Vertical ? SM_CXVSCROLL : SM_CYHSCROLL);
    // GetSystemMetrics returns 0 on failure.
    return thickness > 0 ? thickness : 17;
}

void TScrollBarPart::SetBounds(const TRect& Bounds, bool Vertical) {
    FBounds = Bounds;
    FVertical = Vertical;
}

void TScrollBarPart::SetRange(int Count, int Page, int Position) {
    FCount = std::max(Count, 0);
    FPage = std::max(Page, 0);
    FPosition = std::max(Position, 0);
}

TRect TScrollBarPart::Piece(int From, int To) const {
    return FVertical ? TRect{FBounds.Left, From, FBounds.Right, To}
                     : TRect{From, FBounds.Top, To, FBounds.Bottom};
}

int TScrollBarPart::Length() const {
    return std::max(FVertical ? FBounds.Height() : FBounds.Width(), 0);
}

int TScrollBarPart::ArrowLength() const {
    const int thickness = std::max(FVertical ? FBounds.Width() : FBounds.Height(), 0);
    // In a short bar the arrows share the length: 20 long and 17 thick gives two arrows of 10 and
    // no track.
    return std::min(thickness, Length() / 2);
}

int TScrollBarPart::TrackLength() const {
    return std::max(Length() - 2 * ArrowLength(), 0);
}

int TScrollBarPart::Span() const {
    // At least 1, because it is used as a divisor and the list may be empty.
    return std::max(FCount, 1);
}

int TScrollBarPart::ThumbLength() const {
    const int track = TrackLength();
    // Track 100, count 50 and page 10 give 20. The result never exceeds the track, which keeps the
    // clamp range in ThumbStart valid.
    return std::max(track * std::min(FPage, Span()) / Span(), std::min(track, minThumbLength));
}

int TScrollBarPart::ThumbStart() const {
    // Where the position puts it, but never past the track's end (a thumb at its least length
    // would reach into the arrow).
    const int track = TrackLength();
    // Track 100, count 1000 and page 10 give a thumb of 8; position 990 maps to 99 and is held at
    // 92.
    const int at = track * std::min(FPosition, Span()) / Span();
    return TrackStart() + std::clamp(at, 0, track - ThumbLength());
}

TRect TScrollBarPart::ArrowRect(bool Forward) const {
    const int arrow = ArrowLength();
    const int end = Start() + Length();
    return Forward ? Piece(end - arrow, end) : Piece(Start(), Start() + arrow);
}

TRect TScrollBarPart::ThumbRect() const {
    if (TrackLength() <= 0)
        return {};
    return Piece(ThumbStart(), ThumbStart() + ThumbLength());
}

TScrollBarZone TScrollBarPart::HitTest(const TPoint& P) const {
    if (!PtInRect(FBounds, P))
        return szNone;
    const int at = Along(P);
    // The arrows are tested first, so the tests below run only with a track longer than 0.
    if (at < TrackStart())
        return szLineBack;
    if (at >= TrackStart() + TrackLength())
        return szLineForward;
    if (TrackLength() > 0 && at >= ThumbStart() && at < ThumbStart() + ThumbLength())
        return szThumb;
    return at < ThumbStart() ? szPageBack : szPageForward;
}

int TScrollBarPart::ScrollTarget(TScrollBarZone Zone) const {
    const int page = std::max(FPage, 1);
    switch (Zone) {
    case szLineBack:
        return std::max(FPosition - 1, 0);
    case szLineForward:
        // Forward targets are not limited to the count; the caller has to cap them.
        return FPosition + 1;
    case szPageBack:
        return std::max(FPosition - page, 0);
    case szPageForward:
        return FPosition + page;
    case szNone:
    case szThumb:
        break;
    }
    return FPosition;
}

bool TScrollBarPart::Press(TScrollBarZone Zone, const TPoint& P) {
    // Keeps the distance from the thumb's start to the mouse, so the thumb does not jump when a
    // drag begins.
    if (Zone == szThumb)
        FGrab = Along(P) - ThumbStart();
    if (Zone != szThumb && Zone != szLineBack && Zone != szLineForward)
        Zone = szNone;
    // True means an arrow's look may have changed; the thumb is painted the same whether held or
    // not.
    const bool changed = Zone != FPressed && Zone != szThumb;
    FPressed = Zone;
    return changed;
}

bool TScrollBarPart::Release() {
    const bool changed = FPressed == szLineBack || FPressed == szLineForward;
    FPressed = szNone;
    return changed;
}

int TScrollBarPart::DragTarget(const TPoint& P) const {
    const int track = TrackLength();
    if (!Dragging() || track <= 0)
        return FPosition;
    const int offset = Along(P) - FGrab - TrackStart();
    // The nearest first item for that thumb start.
    return std::max((offset * Span() + track / 2) / track, 0);
}

void TScrollBarPart::Paint(TCanvas& Canvas) const {
    if (IsRectEmpty(FBounds))
        return;
    {
        const TBrushScope brush(Canvas);
        Canvas.Brush()->SetColor(clScrollBar);
        Canvas.FillRect(FBounds);
    }
    for (const bool forward : {false, true}) {
        const TRect arrow = ArrowRect(forward);
        const bool down = FPressed == (forward ? szLineForward : szLineBack);
        const TRect glyph = DrawButtonFace(Canvas, arrow, down);
        const TArrowDirection direction =
            FVertical ? (forward ? adDown : adUp) : (forward ? adRight : adLeft);
        DrawArrow(Canvas, glyph, direction, clBtnText);
    }
    const TRect thumb = ThumbRect();
    if (!IsRectEmpty(thumb))
        DrawButtonFace(Canvas, thumb, false);
}
