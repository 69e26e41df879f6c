// The child order and the placement of the ordered children. Both run at every paint, so
// they work on the fixed order list and the child list only and never allocate (the batch
// that moves windowed children keeps its memory from one arrangement to the next).
#include "elastic/KorElastic.h"

#include <algorithm>
#include <bitset>

namespace {

// Geometry is 16-bit at every step, as the panel's properties are. Sums, differences and
// products wrap alike whenever they are cut; a quotient is not, so what is divided is cut first.
constexpr int16_t I16(int value) { return static_cast<int16_t>(value); }

} // namespace

int16_t TKorElastic::BevelThickness() const { return FBevelInner == bvNone ? 0 : BevelWidth(); }

void TKorElastic::RemoveOrderEntry(int index)
{
    for (int i = index; i < MaxOrder - 1; ++i)
        FCtOrd[size_t(i)] = FCtOrd[size_t(i + 1)];
    FCtOrd[MaxOrder - 1] = OrderEnd;
}

void TKorElastic::MaintainChildOrder()
{
    const int count = ControlCount();
    if (count == 0) {
        FOrderCount = 0;
        FCtOrd.fill(OrderEnd);
        return;
    }
    FLastChildCount = I16(count);

    if (FOrderCount == 0) {
        FCtOrd.fill(OrderEnd);
        // Children beyond the list's capacity, or past what a one-byte entry can name,
        // keep their places.
        for (int i = 0; i < count && i <= INT8_MAX && FOrderCount < MaxOrder; ++i)
            if (Controls(i)->Visible())
                FCtOrd[size_t(FOrderCount++)] = static_cast<int8_t>(i);
        return;
    }

    int visible = 0;
    for (int i = 0; i < count; ++i)
        if (Controls(i)->Visible())
            ++visible;
    if (visible == 0) {
        FOrderCount = 0;
        return;
    }

    // A stream can hold any byte: a negative entry (other than the end marker) names no
    // child and a repeated one would place its child twice, so both are stale like an
    // index past the list. The entries kept are marked as they are passed.
    std::bitset<INT8_MAX + 1> listed;
    int kept = 0;
    while (kept < MaxOrder && FCtOrd[size_t(kept)] != OrderEnd) {
        const int entry = FCtOrd[size_t(kept)];
        if (entry < 0 || entry >= count || listed[size_t(entry)] || !Controls(entry)->Visible()) {
            RemoveOrderEntry(kept);
        } else {
            listed[size_t(entry)] = true;
            ++kept;
        }
    }
    for (int i = 0; i < count && i <= INT8_MAX && kept < MaxOrder; ++i)
        if (!listed[size_t(i)] && Controls(i)->Visible())
            FCtOrd[size_t(kept++)] = static_cast<int8_t>(i);
    // Every visible child, as far as the list can name them.
    FOrderCount = I16(kept);
}

void TKorElastic::ArrangeChildren()
{
    const int count = ControlCount();
    if (FControlEnd != 0 && count > FControlEnd)
        FOrderCount = FControlEnd;

    const int16_t b = BevelThickness();
    const int16_t s = FBorderSpacing > 1 ? I16(FBorderSpacing + 1) : FBorderSpacing == 1 ? 2 : 0;
    const int16_t x0 = I16(b + s), y0 = I16(b + s);
    int16_t cols = 0, rows = 0;
    switch (FAlignChildren) {
    case alHorizontal:
        cols = FOrderCount;
        rows = 1;
        break;
    case alVertical:
        cols = 1;
        rows = FOrderCount;
        break;
    case alGrid:
        cols = FNumCols;
        rows = FNumRows;
        break;
    default: break;
    }

    // Children with windows of their own move as one batch, windowless ones at once.
    TChildPlacement placement(*this, FOrderCount);
    // A row or column of no children and a grid of no columns or rows have no cells.
    if (cols > 0 && rows > 0) {
        const int16_t totalH = I16(2 * b + 2 * s + (cols - 1) * FChildSpacing);
        const int16_t totalV = I16(2 * b + 2 * s + (rows - 1) * FChildSpacing);
        const int16_t aw = Width(), ah = I16(Height() - FCaptionHeight);
        const int16_t cellW = I16(I16(aw - totalH) / cols), cellH = I16(I16(ah - totalV) / rows);
        const int16_t remW = I16(aw - (cellW * cols + totalH)), remH = I16(ah - (cellH * rows + totalV));
        const bool grid = FAlignChildren == alGrid;
        int16_t extraW = grid && remW > 1 ? I16(remW / 2) : remW;
        int16_t extraH = grid && remH > 1 ? I16(remH / 2) : remH;
        int16_t offX = 0, offY = 0;
        int k = 0;
        bool done = false;
        for (int row = 0; row < rows && !done; ++row) {
            for (int col = 0; col < cols; ++col) {
                done = k == FOrderCount || k >= count || k >= MaxOrder || FCtOrd[size_t(k)] == OrderEnd;
                if (done)
                    break;
                const int entry = FCtOrd[size_t(k)];
                // The order is maintained before every arrangement; an entry naming no child
                // can only come from a stream read since, and is passed over.
                if (entry >= 0 && entry < count)
                    Controls(entry)->SetBounds(I16(offX + x0 + col * (cellW + FChildSpacing)),
                                               I16(offY + y0 + row * (cellH + FChildSpacing) + FCaptionHeight),
                                               I16(cellW + extraW), I16(cellH + extraH));
                if (!grid) {
                    if (extraW > 0) {
                        offX = extraW;
                        extraW = 0;
                    }
                    if (extraH > 0) {
                        offY = extraH;
                        extraH = 0;
                    }
                }
                ++k;
            }
        }
    }
    placement.Apply();
    if (OnResizeChildren)
        OnResizeChildren(this);
}

void TKorElastic::WMLButtonUp(TWMLButtonUp& Message)
{
    TCustomPanel::WMLButtonUp(Message);
    // A control just dropped into the panel at design time gets its place at once.
    if (ControlCount() != FLastChildCount) {
        FLastChildCount = I16(ControlCount());
        Invalidate();
    }
}
