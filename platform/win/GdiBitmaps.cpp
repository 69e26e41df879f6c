/*
 * Keeps BMP files in one process-wide map under 16-bit handles. LoadBitmap copies a resource in
 * through CreateBitmapHandle, BitmapHandleFile lends out the stored bytes, and DeleteObject drops
 * them.
 */
#include "platform/win/GdiBitmaps.h"

#include <map>

namespace {

// One table for the process, as the display's objects are shared by every module.
struct BitmapTable {
    std::map<HBITMAP, std::vector<uint8_t>> Bitmaps;
    HBITMAP Next = 1;
};

BitmapTable& Table()
{
    static BitmapTable table;
    return table;
}

} // namespace

HBITMAP CreateBitmapHandle(std::vector<uint8_t> bmpFile)
{
    BitmapTable& table = Table();
    // Handles are reused once freed; 0 is never a handle.
    for (int tries = 0; tries < 0xFFFF; ++tries) {
        HBITMAP handle = table.Next;
        // After 0xFFFF the counter goes back to 1, stepping over 0, so a freed number comes up
        // again only once the counter has gone round.
        table.Next = HBITMAP(table.Next == 0xFFFF ? 1 : table.Next + 1);
        if (table.Bitmaps.emplace(handle, std::move(bmpFile)).second)
            return handle;
    }
    return 0;
}

HBITMAP LoadBitmap(HINSTANCE instance, std::string_view name)
{
    TResourceData resource = FindResourceData(instance, name);
    if (!resource.Found || resource.Bytes.size() < 2 || resource.Bytes[0] != 'B' || resource.Bytes[1] != 'M')
        return 0;
    return CreateBitmapHandle(std::vector<uint8_t>(resource.Bytes.begin(), resource.Bytes.end()));
}

bool DeleteObject(HBITMAP bitmap) { return Table().Bitmaps.erase(bitmap) == 1; }

std::span<const uint8_t> BitmapHandleFile(HBITMAP bitmap)
{
    auto found = Table().Bitmaps.find(bitmap);
    if (found == Table().Bitmaps.end())
        return {};
    // The span points into the table's own vector: it ends with DeleteObject, while adding other
    // handles leaves it valid.
    return found->second;
}
