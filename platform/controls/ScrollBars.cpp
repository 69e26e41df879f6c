/*
 * Lays out, paints and hit-tests a scroll bar that keeps no state: the caller passes rectangle,
 * position and maximum on each call. Painting and hit-testing share Layout, so a press lands on
 * what was drawn as long as both get the same values. A press goes through ScrollBarPartAt to a
 * part and through ScrollPosition to a new position, which the caller keeps and paints with.
 */
#include "platform/controls/ScrollBars.h"

#include "platform/controls/Controls.h"

#include <algorithm>

namespace {

struct TBarLayout {
    TRect Up, Down, Thumb;
    int TrackStart = 0, TrackEnd = 0;
};

// Positions run along the bar's length; a horizontal bar is a vertical one turned.
TBarLayout Layout(const TRect& bar, TScrollBarKind kind, int position, int maxPosition)
{
    bool vertical = kind == sbVertical;
    int length = vertical ? bar.Height() : bar.Width();
    int start = vertical ? bar.Top : bar.Left;
    // On a short bar the arrows shrink to half its length so that they cannot overlap: a length of
    // 20 gives two of 10 and no thumb.
    int arrow = std::min(ScrollBarSize, length / 2);
    int thumb = std::min(ScrollBarSize, std::max(0, length - 2 * arrow));
    int track = length - 2 * arrow - thumb;
    // With length 117, the arrows and thumb take 17 each and 66 remain; position 5 of 10 puts the
    // thumb 17 + 33 = 50 from the start. Multiplying first keeps the fraction, and the test avoids
    // dividing by a zero maximum.
    int at =
        start + arrow + (maxPosition > 0 && track > 0 ? track * std::clamp(position, 0, maxPosition) / maxPosition : 0);
    auto span = [&](int from, int to) {
        return vertical ? TRect{bar.Left, from, bar.Right, to} : TRect{from, bar.Top, to, bar.Bottom};
    };
    TBarLayout l;
    l.Up = span(start, start + arrow);
    l.Down = span(start + length - arrow, start + length);
    l.Thumb = span(at, at + thumb);
    l.TrackStart = start + arrow;
    l.TrackEnd = start + length - arrow;
    return l;
}

void PaintButton(TCanvas* canvas, TRect r)
{
    canvas->Brush()->SetColor(clBtnFace);
    canvas->Pen()->SetColor(clWindowFrame);
    canvas->Rectangle(r);
    TRect inner{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    if (inner.Width() > 2 && inner.Height() > 2)
        Frame3D(canvas, inner, clBtnHighlight, clBtnShadow, 1);
}

// A solid black triangle pointing up, down, left or right, centred in r.
void PaintArrow(TCanvas* canvas, const TRect& r, int dx, int dy)
{
    int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    TColor black = ColorToRGB(clBtnText);
    // Row i of the triangle is 2i + 1 pixels wide; the tip lies towards the direction.
    for (int i = 0; i < 4; ++i)
        for (int j = -i; j <= i; ++j) {
            // Exactly one of dx and dy may be non-zero. For up, dy is -1 and along is i - 2, so
            // the one-pixel row lies at -2 and the seven-pixel row at 1.
            int along = (i - 2) * -(dx + dy);
            if (dy)
                canvas->SetPixels(cx + j, cy + along, black);
            else
                canvas->SetPixels(cx + along, cy + j, black);
        }
}

} // namespace

void PaintScrollBar(TCanvas* canvas, const TRect& bar, TScrollBarKind kind, int position, int maxPosition)
{
    TBarLayout l = Layout(bar, kind, position, maxPosition);
    canvas->Brush()->SetColor(clScrollBar);
    canvas->Pen()->SetColor(clWindowFrame);
    canvas->Rectangle(bar);
    PaintButton(canvas, l.Up);
    PaintButton(canvas, l.Down);
    if (kind == sbVertical) {
        PaintArrow(canvas, l.Up, 0, -1);
        PaintArrow(canvas, l.Down, 0, 1);
    } else {
        PaintArrow(canvas, l.Up, -1, 0);
        PaintArrow(canvas, l.Down, 1, 0);
    }
    if (!l.Thumb.IsEmpty())
        PaintButton(canvas, l.Thumb);
}

TScrollBarPart ScrollBarPartAt(const TRect& bar, TScrollBarKind kind, int position, int maxPosition, TPoint point)
{
    if (!bar.Contains(point.X, point.Y))
        return spNone;
    TBarLayout l = Layout(bar, kind, position, maxPosition);
    if (l.Up.Contains(point.X, point.Y))
        return spLineUp;
    if (l.Down.Contains(point.X, point.Y))
        return spLineDown;
    if (l.Thumb.Contains(point.X, point.Y))
        return spThumb;
    // The point is now on the track and off the thumb, so comparing with the thumb's start is
    // enough.
    int along = kind == sbVertical ? point.Y : point.X;
    int thumbStart = kind == sbVertical ? l.Thumb.Top : l.Thumb.Left;
    return along < thumbStart ? spPageUp : spPageDown;
}

int ScrollPosition(TScrollBarPart part, int position, int maxPosition, int pageSize)
{
    switch (part) {
    case spLineUp: position -= 1; break;
    case spLineDown: position += 1; break;
    case spPageUp: position -= std::max(1, pageSize); break;
    case spPageDown: position += std::max(1, pageSize); break;
    default: break;
    }
    // The inner max keeps the bounds in order, as std::clamp requires, when maxPosition is
    // negative. A page of 5 down from 8 with a maximum of 10 gives 13, cut to 10.
    return std::clamp(position, 0, std::max(0, maxPosition));
}
