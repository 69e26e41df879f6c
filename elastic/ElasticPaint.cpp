// The panel paints itself completely: background, bevel, caption band, bitmap, then the
// children are ordered and placed, then their labels and the caption text are drawn.
#include "elastic/KorElastic.h"

#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Geometry is 16-bit at every step; what is divided is cut to 16 bits first.
constexpr int16_t I16(int value) { return static_cast<int16_t>(value); }

struct TOffset {
    int16_t X, Y;
};

// The shadow's offset for each LabelFont3D, l3None first.
constexpr TOffset ShadowOffsets[] = {{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {2, 0}, {1, 1}, {0, 1}, {-1, 0}};

} // namespace

void TKorElastic::Paint()
{
    // While the order editor is open nothing is painted, so the order list is not rebuilt behind
    // the dialog either.
    if (FEditingOrder)
        return;
    PaintOn(*Canvas());
}

// Does the layout part of a paint without drawing. The pending flag is cleared first, so that if
// placing the children sets it again, it stays set.
void TKorElastic::PaintUnseen()
{
    if (FEditingOrder)
        return;
    FPaintPending = false;
    PlaceChildren();
}

void TKorElastic::PlaceChildren()
{
    // The order is maintained even when no arrangement is chosen, because PaintLabels walks the
    // same list in just that case.
    MaintainChildOrder();
    if (FOrderCount > 0 && FAlignChildren != acNone)
        ArrangeChildren();
}

// The order of steps matters: the background covers what was there, the bitmap goes over it, and
// the labels read the children's bounds, so the children must be in place first. The editing state
// is not tested here but in Paint.
void TKorElastic::PaintOn(TCanvas& canvas)
{
    FPaintPending = false;
    canvas.Brush()->SetColor(Color());
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Pen()->SetStyle(psSolid);

    // The frame's allowance, taken off at the right and bottom by the steps that receive f.
    const int16_t f = BorderStyle() == bsSingle ? 2 : 0;
    const int16_t b = BevelThickness();
    PaintBackground(canvas, b, f);
    PaintBitmap(canvas, b, f);

    PlaceChildren();

    PaintLabels(canvas);
    if (FCaptionPos != ctNone)
        PaintCaption(canvas, b);
}

void TKorElastic::PaintBackground(TCanvas& canvas, int16_t b, int16_t f)
{
    const int16_t w = Width(), h = Height();
    if (BorderStyle() == bsSingle) {
        canvas.Pen()->SetColor(clWindowFrame);
        canvas.Rectangle(0, 0, w, h);
    } else {
        canvas.Pen()->SetColor(Color());
        canvas.Rectangle(1, 1, I16(w - 1), h);
    }

    if (b > 0) {
        const bool raised = FBevelInner == bvRaised;
        // The light comes from the top left: a raised bevel has the high colour there and the low
        // one at the bottom right. The other bevel style swaps them.
        const TColor light = raised ? FShadowHighColor : FShadowLowColor;
        const TColor dark = raised ? FShadowLowColor : FShadowHighColor;
        canvas.Pen()->SetColor(light);
        for (int16_t i = 0; i < b; ++i) {
            canvas.MoveTo(i, i);
            canvas.LineTo(I16(w - i - 1), i);
            canvas.MoveTo(i, i);
            canvas.LineTo(i, I16(h - i - 1));
        }
        // The lines of i = 0 lie just outside the client area; those of 1 to b show.
        canvas.Pen()->SetColor(dark);
        // One pass more than the light lines. With h = 100, b = 2 and no frame, the horizontal
        // lines fall on rows 100, 99 and 98, the first of them below the last visible row.
        for (int16_t i = 0; i <= b; ++i) {
            canvas.MoveTo(i, I16(h - i - f));
            canvas.LineTo(I16(w - i + 1), I16(h - i - f));
            canvas.MoveTo(I16(w - i - f), i);
            canvas.LineTo(I16(w - i - f), I16(h - i - f));
        }
    }

    // Pen and brush stay in the caption colour after this method. PaintBitmap leaves them so, and
    // the caption text may be drawn with that brush.
    canvas.Pen()->SetColor(FCaptionColor);
    canvas.Brush()->SetColor(FCaptionColor);
    canvas.Pen()->SetStyle(psSolid);
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Rectangle(b, b, I16(w - b - f), I16(b + FCaptionHeight));
}

// The picture starts below the caption band and inside the bevel. With baNone it keeps its own
// size and is not cut at the far bevel.
void TKorElastic::PaintBitmap(TCanvas& canvas, int16_t b, int16_t f)
{
    if (FBitMap->Empty())
        return;
    const int16_t w = Width(), h = Height(), ch = FCaptionHeight;
    const int16_t bw = I16(FBitMap->Width()), bh = I16(FBitMap->Height());
    const TRect source{0, 0, bw, bh};
    switch (FBitMapAlign) {
    case baNone:
        canvas.CopyRect(TRect{b, I16(b + ch), I16(b + bw), I16(b + ch + bh)}, FBitMap->Canvas(), source);
        break;
    case baCenter: {
        // With w = 200, b = 2 and a picture 100 wide, dx is 48 and the picture spans 50 to 150.
        // One larger than the space gets a negative dx or dy and overhangs both sides.
        const int16_t dx = I16(I16(w - 2 * b - bw) / 2), dy = I16(I16(h - (2 * b + ch) - bh) / 2);
        canvas.CopyRect(TRect{I16(dx + b), I16(dy + b + ch), I16(dx + b + bw), I16(dy + b + ch + bh)},
                        FBitMap->Canvas(), source);
        break;
    }
    case baTiled:
        // A tile no wider or higher than the bevel on both sides has no tile step.
        if (bw > I16(2 * b) && bh > I16(2 * b)) {
            // The test above also keeps both divisors in PaintTiled above zero.
            PaintTiled(canvas, b);
            break;
        }
        [[fallthrough]];
    case baStretch:
        canvas.CopyRect(TRect{b, I16(b + ch), I16(w - f - b), I16(h - b)}, FBitMap->Canvas(), source);
        break;
    }
}

// Tiles the picture on an off-screen surface of the panel's size, then copies all of it into the
// area inside the bevel. With w = 200 and b = 2, 200 columns are drawn into 196, so the result is
// slightly shrunk.
void TKorElastic::PaintTiled(TCanvas& canvas, int16_t b)
{
    const int16_t w = Width(), h = Height(), ch = FCaptionHeight;
    const int16_t bw = I16(FBitMap->Width()), bh = I16(FBitMap->Height());
    const TRect source{0, 0, bw, bh};
    // Only the panel-sized corner of the tiled picture is ever shown, so that is all the
    // surface holds: a large picture needs no surface larger than the panel.
    TBitmap tiles;
    // A 16-bit width or height can be negative; the surface then gets size 0.
    tiles.SetWidth(std::max<int>(w, 0));
    tiles.SetHeight(std::max<int>(h, 0));
    // The count divides by a step shortened by the bevels, though tiles are laid at their full
    // size, and the loops include the last index. For w = 200, bw = 50 and b = 2, nx is 200 / 46 +
    // 1 = 5, so six columns cover 300 pixels and the surplus falls outside the surface.
    const int16_t nx = I16(w / I16(bw - 2 * b) + 1), ny = I16(I16(h - ch) / I16(bh - 2 * b) + 1);
    canvas.SetCopyMode(cmSrcCopy);
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j)
            tiles.Canvas()->CopyRect(TRect{I16(bw * i), I16(bh * j), I16(bw * (i + 1)), I16(bh * (j + 1))},
                                     FBitMap->Canvas(), source);
    // Unlike the stretched picture, the tiled one reaches the right bevel regardless of the frame.
    canvas.CopyRect(TRect{b, I16(b + ch), I16(w - b), I16(h - b)}, tiles.Canvas(), TRect{0, 0, w, h});
}

// Draws each listed child's hint beside it. This happens only when the children are not arranged,
// so labels go with children placed freely.
void TKorElastic::PaintLabels(TCanvas& canvas)
{
    if (FLabelType == lbNone || ControlCount() == 0 || FOrderCount <= 0 || FAlignChildren != acNone)
        return;
    // A clear brush keeps the text's background from wiping out the shadow copies drawn under it.
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->Assign(FLabelFont.get());
    // A font's height may be negative, which by the platform's convention measures the characters
    // alone, so the sign is dropped.
    const int16_t th = I16(std::abs(FLabelFont->Height()));
    const TOffset shadow = ShadowOffsets[FLabelFont3D];
    for (int k = 0; k < FOrderCount && k < MaxOrder; ++k) {
        const int entry = FCtOrd[size_t(k)];
        if (entry < 0 || entry >= ControlCount())
            continue;
        TControl* child = Controls(entry);
        const std::string& text = child->Hint();
        if (text.empty())
            continue;
        const int16_t l = child->Left(), t = child->Top(), wc = child->Width(), hc = child->Height();
        const int16_t tw = I16(canvas.TextWidth(text));
        int16_t x = 0, y = 0;
        // The first word of each name is the side of the child, the second the alignment along it.
        // For a child at 100, 50 that is 81 wide and 20 high, with text 30 by 12, lbTopCenter
        // gives 125, 38 and lbRightBottom gives 181, 58.
        switch (FLabelType) {
        case lbTopLeft:
            x = l;
            y = I16(t - th);
            break;
        case lbTopCenter:
            x = I16(l + wc / 2 - tw / 2);
            y = I16(t - th);
            break;
        case lbTopRight:
            x = I16(l + wc - tw);
            y = I16(t - th);
            break;
        case lbLeftTop:
            x = I16(l - tw);
            y = t;
            break;
        case lbLeftCenter:
            x = I16(l - tw);
            y = I16(t + hc / 2 - th / 2);
            break;
        case lbLeftBottom:
            x = I16(l - tw);
            y = I16(t + hc - th);
            break;
        case lbRightTop:
            x = I16(l + wc);
            y = t;
            break;
        case lbRightCenter:
            x = I16(l + wc);
            y = I16(t + hc / 2 - th / 2);
            break;
        case lbRightBottom:
            x = I16(l + wc);
            y = I16(t + hc - th);
            break;
        case lbBottomLeft:
            x = l;
            y = I16(t + hc);
            break;
        case lbBottomCenter:
            x = I16(l + wc / 2 - tw / 2);
            y = I16(t + hc);
            break;
        case lbBottomRight:
            x = I16(l + wc - tw);
            y = I16(t + hc);
            break;
        case lbNone: break;
        }
        // The offsets are subtracted, so positive values move the label left and up.
        x = I16(x - FLabelXOfs);
        y = I16(y - FLabelYOfs);
        // The shadow goes first and the text last, on top. The strong form adds a black copy on
        // the opposite side: with l3ShadowRightBottom the shadow lies at +1, +1 and the black copy
        // at -1, -1.
        if (FLabelFont3D != l3None) {
            canvas.Font()->SetColor(FLabelFont3DColor);
            canvas.TextOut(x + shadow.X, y + shadow.Y, text);
            if (FLabelFont3DStrong) {
                canvas.Font()->SetColor(clBlack);
                canvas.TextOut(x - shadow.X, y - shadow.Y, text);
            }
            canvas.Font()->SetColor(FLabelFont->Color());
        }
        canvas.TextOut(x, y, text);
    }
}

void TKorElastic::PaintCaption(TCanvas& canvas, int16_t b)
{
    // The brush is what the earlier steps left: the caption band's, or clear after labels.
    canvas.Font()->Assign(Font());
    // The text height includes the bevel and one pixel, which bottom positions leave free below
    // the text. Font height -13 and b = 2 give 16, so in a band of 20 bottom is 4 and middle is 2.
    const int16_t cth = I16(std::abs(Font()->Height()) + b + 1);
    // Without a caption band the text is placed over the whole panel's height.
    const int16_t rw = Width(), rh = FCaptionHeight != 0 ? FCaptionHeight : Height();
    const std::string& text = Caption();
    const int16_t tw = I16(canvas.TextWidth(text));
    // Each half is rounded down by itself. With rw = 200, tw = 60 and b = 2, centre is 70 and
    // right is 138.
    const int16_t centre = I16(rw / 2 - tw / 2), right = I16(rw - (tw + b));
    const int16_t middle = I16(rh / 2 - cth / 2), bottom = I16(rh - cth);
    int16_t x = b, y = b;
    switch (FCaptionPos) {
    case ctTopLeft:
        x = b;
        y = b;
        break;
    case ctTopCenter:
        x = centre;
        y = b;
        break;
    case ctTopRight:
        x = right;
        y = b;
        break;
    case ctRightCenter:
        x = right;
        y = middle;
        break;
    case ctRightBottom:
        x = right;
        y = bottom;
        break;
    case ctBottomLeft:
        x = b;
        y = bottom;
        break;
    case ctBottomCenter:
        x = centre;
        y = bottom;
        break;
    case ctLeftCenter:
        x = b;
        y = middle;
        break;
    case ctCenter:
        x = centre;
        y = middle;
        break;
    case ctNone: return;
    }
    canvas.TextOut(x, y, text);
}
