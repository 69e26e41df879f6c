/*
 * Lays the entries out as fixed-size tiles, row by row, and keeps at most one of them selected.
 * Painting and hit testing both take a tile's place from EntryRect, which follows the current
 * client width, so a press finds what is drawn there. Presses and arrow keys change the selection
 * through SetItemIndex, which repaints and then raises OnChange.
 */
#include "host/ExpertGallery.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>

namespace {

constexpr int TileWidth = 110, TileHeight = 84, Gap = 6;

} // namespace

TExpertGallery::TExpertGallery(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetBounds(0, 0, 300, 200);
    SetColor(clWindow);
    SetTabStop(true);
}

TClass TExpertGallery::StaticClassType()
{
    static const TClassInfo info(
        "TExpertGallery", "ExpertGallery", TCustomControl::StaticClassType(), FactoryOf<TExpertGallery>(),
        TPublishedList()
            .Inherited({"Align", "Color", "Font", "ParentColor", "ParentFont", "TabOrder", "TabStop", "Visible"})
            .Add(EventProperty("OnChange", TNotifyEventTypeInfo, &TExpertGallery::OnChange))
            .Inherited({"OnDblClick"})
            .Default("ParentColor", 0)
            .Default("TabStop", 1)
            .List());
    return &info;
}

void TExpertGallery::Add(TGalleryEntry entry)
{
    // Moved, since an entry owns its glyph. Growing the vector can move the entries, so a
    // reference from Entry must not be kept across an Add.
    FEntries.push_back(std::move(entry));
    Invalidate();
}

const TGalleryEntry& TExpertGallery::Entry(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FEntries[size_t(index)];
}

int TExpertGallery::IndexOf(const std::string& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (FEntries[size_t(i)].Name == name)
            return i;
    return -1;
}

void TExpertGallery::SetItemIndex(int value)
{
    if (value < -1 || value >= Count())
        throw EListError("List index out of bounds (" + std::to_string(value) + ")");
    // Turned into -1 before the comparison below, so choosing a disabled entry while nothing is
    // selected raises no OnChange.
    if (value >= 0 && !FEntries[size_t(value)].Enabled)
        value = -1;
    if (value == FItemIndex)
        return;
    // Stored before OnChange runs, because a handler reads the new selection from ItemIndex.
    FItemIndex = value;
    Invalidate();
    if (OnChange)
        OnChange(this);
}

// A client width of 300 gives (300 - 6) / 116 = 2 tiles. The minimum of 1 keeps the divisions in
// EntryRect valid and the arrow steps nonzero in a very narrow control.
int TExpertGallery::PerRow() const { return std::max(1, (ClientWidth() - Gap) / (TileWidth + Gap)); }

TRect TExpertGallery::EntryRect(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    const int perRow = PerRow();
    // With two tiles per row, index 3 is column 1 of row 1: x = 6 + 116 = 122, y = 6 + 90 = 96.
    const int x = Gap + (index % perRow) * (TileWidth + Gap), y = Gap + (index / perRow) * (TileHeight + Gap);
    return TRect{x, y, x + TileWidth, y + TileHeight};
}

int TExpertGallery::EntryAt(int x, int y) const
{
    for (int i = 0; i < Count(); ++i)
        if (EntryRect(i).Contains(x, y))
            return i;
    return -1;
}

void TExpertGallery::MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    if (CanFocus() && !Focused())
        SetFocus();
    const int index = EntryAt(x, y);
    // Noted for every press, the second of a double click included, because DblClick reads it; the
    // selection changes only on a left press that is not a double one.
    FPressedOnEntry = index >= 0 && FEntries[size_t(index)].Enabled;
    if (button == mbLeft && !shift.Contains(ssDouble))
        SetItemIndex(FPressedOnEntry ? index : -1);
    TCustomControl::MouseDown(button, shift, x, y);
}

void TExpertGallery::DblClick()
{
    // Only a double click on the chosen tile chooses it.
    if (FPressedOnEntry && FItemIndex >= 0)
        TCustomControl::DblClick();
}

void TExpertGallery::KeyDown(uint16_t& key, TShiftState shift)
{
    int step = 0;
    switch (key) {
    case VK_LEFT: step = -1; break;
    case VK_RIGHT: step = 1; break;
    case VK_UP: step = -PerRow(); break;
    case VK_DOWN: step = PerRow(); break;
    default: TCustomControl::KeyDown(key, shift); return;
    }
    // Without a selection any arrow selects the first tile that can be chosen.
    const int from = FItemIndex;
    if (from < 0)
        step = 1;
    // Up and Down move by whole rows, so they pass disabled tiles within their column: with two
    // per row and five entries, Down from 1 tries 3 and stops at 5. When no enabled tile is found,
    // the selection stays.
    for (int i = from < 0 ? 0 : from + step; i >= 0 && i < Count(); i += step)
        if (FEntries[size_t(i)].Enabled) {
            SetItemIndex(i);
            return;
        }
}

void TExpertGallery::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());
    canvas->Font()->Assign(Font());
    for (int i = 0; i < Count(); ++i) {
        const TGalleryEntry& entry = FEntries[size_t(i)];
        TRect tile = EntryRect(i);
        if (entry.Glyph && !entry.Glyph->Empty()) {
            int gx = tile.Left + (tile.Width() - entry.Glyph->Width()) / 2;
            canvas->Draw(gx, tile.Top + 4, entry.Glyph.get());
        }
        const int textTop = tile.Top + 50;
        const TRect label{tile.Left + 2, textTop - 1, tile.Right - 2, textTop + canvas->TextHeight("0") + 1};
        const bool selected = i == FItemIndex;
        if (selected) {
            canvas->Brush()->SetColor(clHighlight);
            canvas->FillRect(label);
        }
        canvas->Font()->SetColor(!entry.Enabled ? clGrayText : selected ? clHighlightText : Font()->Color());
        // A clear brush keeps the text from painting over the highlight; it is solid again before
        // the next tile's fill.
        canvas->Brush()->SetStyle(bsClear);
        const int width = canvas->TextWidth(entry.Name);
        canvas->SetClipRect(label);
        // A name too wide to centre starts at the label's left edge, and the clip cuts off its
        // end.
        canvas->TextOut(std::max(label.Left, tile.Left + (tile.Width() - width) / 2), textTop, entry.Name);
        canvas->SetClipRect(ClientRect());
        canvas->Brush()->SetStyle(bsSolid);
        if (selected && Focused())
            PaintFocusRect(canvas, label);
    }
}

namespace {

// The gallery's stored form names the class.
const bool Registered = (RegisterClass(TExpertGallery::StaticClassType()), true);

} // namespace
