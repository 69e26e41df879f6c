// The gallery's view of the experts that make new items: a tile for each, with its picture
// and name; a disabled one is greyed and cannot be chosen. A press selects a tile, a double
// click on it chooses it (OnDblClick); the arrows move the selection to the next tile that
// can be chosen in their direction (Enter is the dialog's, for its default button).
#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/ItemViews.h"
#include "platform/graphics/Bitmap.h"

#include <memory>
#include <string>
#include <vector>

struct TGalleryEntry {
    std::string Name;
    std::string Comment;
    std::unique_ptr<TBitmap> Glyph; // nullptr when the expert gave no picture
    bool Enabled = true;
};

class TExpertGallery : public TCustomControl, public IItemView {
public:
    explicit TExpertGallery(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    void Add(TGalleryEntry entry);
    int Count() const { return int(FEntries.size()); }
    // EListError beyond the entries.
    const TGalleryEntry& Entry(int index) const;
    // The entry of that name, -1 when none.
    int IndexOf(const std::string& name) const;
    // The selected entry, -1 when none. Selecting a disabled entry selects nothing.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    // Where an entry's tile lies in client coordinates; empty beyond the entries.
    TRect EntryRect(int index) const;

    // The tiles as items, by their names. Every tile shows: the gallery does not scroll.
    int ItemCount() const override { return Count(); }
    int IndexOfItem(const std::string& text) const override { return IndexOf(text); }
    TRect ItemRect(int index) const override { return EntryRect(index); }
    int ItemAt(TPoint point) const override { return EntryAt(point.X, point.Y); }
    void ScrollIntoView(int) override {}

    // After the selection changed.
    TNotifyEvent OnChange;

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y) override;
    void DblClick() override;
    void KeyDown(uint16_t& key, TShiftState shift) override;
    void Paint() override;

private:
    int EntryAt(int x, int y) const;
    int PerRow() const;

    std::vector<TGalleryEntry> FEntries;
    int FItemIndex = -1;
    bool FPressedOnEntry = false;
};
