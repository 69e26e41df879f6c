/*
 * Turns BMP bytes into a PixelBuffer and a PixelBuffer into BMP bytes. Decoding gathers the
 * checked facts of the file in a Header, proves that the file holds enough data for the claimed
 * size, and then allocates the picture and fills it from plain or run-length coded rows. Encoding
 * settles on a palette first, because its length decides where the pixels start, and then appends
 * headers, palette and rows to one vector. Malformed input leaves through Invalid, so the callers
 * of the helpers have no error codes to test.
 */
#include "platform/graphics/raster/BmpCodec.h"

#include <algorithm>
#include <bit>
#include <map>

#include "platform/rtl/SysUtils.h"

namespace {

constexpr uint32_t BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3;
constexpr size_t FileHeaderSize = 14, CoreHeaderSize = 12, InfoHeaderSize = 40;
constexpr int32_t PixelsPerMetre = 3780; // 96 pixels per inch

[[noreturn]] void Invalid() { throw EInvalidGraphic("Bitmap image is not valid"); }

// BMP numbers are little-endian; building them byte by byte works on any host and at odd offsets.
// The bounds check here also covers Read32, so header fields can be read without a length test
// first.
uint32_t Read16(std::span<const uint8_t> data, size_t at)
{
    if (at + 2 > data.size())
        Invalid();
    return uint32_t(data[at]) | uint32_t(data[at + 1]) << 8;
}

uint32_t Read32(std::span<const uint8_t> data, size_t at) { return Read16(data, at) | Read16(data, at + 2) << 16; }

// Rows are padded to whole 32-bit units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
// units, 12 bytes. The 64-bit width keeps the product from overflowing.
size_t RowBytes(int64_t width, int bits) { return size_t((width * bits + 31) / 32 * 4); }

// A colour channel stored under a bit mask, widened to 8 bits.
uint32_t Channel(uint32_t value, uint32_t mask)
{
    if (mask == 0)
        return 0;
    // For mask 0x7C00 the shift is 10 and the count 5, so max is 31; a stored 16 becomes (16 * 255
    // + 15) / 31 = 132, and 31 becomes 255. Adding max / 2 rounds to the nearest value.
    int shift = std::countr_zero(mask);
    int bits = std::popcount(mask);
    uint32_t v = (value & mask) >> shift;
    // Shifting a 32-bit value by 32 is undefined, so a full mask gets its maximum directly.
    uint32_t max = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    return uint32_t((uint64_t(v) * 255 + max / 2) / max);
}

// What ReadHeader learned, already checked. Height holds the size without its sign, which TopDown
// keeps. Masks run red, green, blue, and PixelsAt counts from the start of the file.
struct Header {
    int Width = 0;
    int Height = 0;
    bool TopDown = false;
    int Bits = 0;
    uint32_t Compression = BI_RGB;
    uint32_t Masks[3] = {0, 0, 0};
    std::vector<COLORREF> Palette;
    size_t PixelsAt = 0;
};

Header ReadHeader(std::span<const uint8_t> file)
{
    if (file.size() < FileHeaderSize + CoreHeaderSize || file[0] != 'B' || file[1] != 'M')
        Invalid();
    Header h;
    uint32_t offBits = Read32(file, 10);
    uint32_t headerSize = Read32(file, FileHeaderSize);
    size_t at = FileHeaderSize;
    size_t paletteEntry;
    uint32_t colorsUsed = 0;
    // Wide enough that negating the lowest 32-bit height cannot overflow; it is narrowed to int
    // only after the range check.
    int64_t height;
    // The core header has 16-bit sizes, 3-byte palette entries and no compression or colour count,
    // so those two keep their defaults.
    if (headerSize == CoreHeaderSize) {
        h.Width = int(Read16(file, at + 4));
        height = int16_t(Read16(file, at + 6));
        h.Bits = int(Read16(file, at + 10));
        paletteEntry = 3;
    } else if (headerSize >= InfoHeaderSize && headerSize <= 124) {
        h.Width = int32_t(Read32(file, at + 4));
        height = int32_t(Read32(file, at + 8));
        h.Bits = int(Read16(file, at + 14));
        h.Compression = Read32(file, at + 16);
        colorsUsed = Read32(file, at + 32);
        paletteEntry = 4;
    } else {
        Invalid();
    }
    h.TopDown = height < 0;
    if (h.Width < 0 || h.Width > PixelBuffer::MaxSide || height < -PixelBuffer::MaxSide ||
        height > PixelBuffer::MaxSide)
        Invalid();
    h.Height = int(height < 0 ? -height : height);
    bool validDepth = h.Bits == 1 || h.Bits == 4 || h.Bits == 8 || h.Bits == 16 || h.Bits == 24 || h.Bits == 32;
    // Each run-length form belongs to one depth, and masks make sense only for the two depths
    // without a palette.
    bool validCompression = h.Compression == BI_RGB || (h.Compression == BI_RLE8 && h.Bits == 8) ||
                            (h.Compression == BI_RLE4 && h.Bits == 4) ||
                            (h.Compression == BI_BITFIELDS && (h.Bits == 16 || h.Bits == 32));
    // Compressed rows run bottom-up only.
    if (!validDepth || !validCompression || (h.TopDown && h.Compression != BI_RGB && h.Compression != BI_BITFIELDS))
        Invalid();
    // From here on, at is the first byte after the header, and it moves past the masks and the
    // palette as they are read.
    at += headerSize;
    if (h.Compression == BI_BITFIELDS) {
        // The masks follow a plain info header; the longer headers hold them inside.
        size_t masksAt = headerSize == InfoHeaderSize ? at : FileHeaderSize + InfoHeaderSize;
        for (int i = 0; i < 3; ++i)
            h.Masks[i] = Read32(file, masksAt + 4 * i);
        if (headerSize == InfoHeaderSize)
            at += 12;
    } else if (h.Bits == 16) {
        // Without masks in the file, 16-bit pixels hold five bits a channel and the top bit is
        // ignored.
        h.Masks[0] = 0x7C00, h.Masks[1] = 0x03E0, h.Masks[2] = 0x001F;
    } else if (h.Bits == 32) {
        h.Masks[0] = 0xFF0000, h.Masks[1] = 0x00FF00, h.Masks[2] = 0x0000FF;
    }
    if (h.Bits <= 8) {
        // A count of zero, or one above what the depth can index, means a full palette: 256
        // entries for 8 bits. A smaller count is kept, so 10 colours at 4 bits give 10 entries.
        uint32_t entries = colorsUsed == 0 || colorsUsed > (1u << h.Bits) ? 1u << h.Bits : colorsUsed;
        if (at + size_t(entries) * paletteEntry > file.size())
            Invalid();
        // Entries are stored blue, green, red; RGB takes red first.
        for (uint32_t i = 0; i < entries; ++i, at += paletteEntry)
            h.Palette.push_back(RGB(file[at + 2], file[at + 1], file[at]));
    }
    // An offset that points into the headers or the palette, zero included, is replaced by the
    // first byte after them. One beyond the end of the file is refused just below.
    h.PixelsAt = offBits >= at && offBits <= file.size() ? offBits : at;
    if (offBits != 0 && offBits > file.size())
        Invalid();
    return h;
}

// A palette may be shorter than the depth allows, so an index past its end gives black instead of
// a read outside the vector.
COLORREF PaletteColor(const Header& h, uint32_t index) { return index < h.Palette.size() ? h.Palette[index] : 0; }

// Reads without bounds checks: DecodeBmp must first have established that all rows lie inside the
// file.
void DecodeRows(std::span<const uint8_t> file, const Header& h, PixelBuffer& pixels)
{
    size_t rowBytes = RowBytes(h.Width, h.Bits);
    for (int row = 0; row < h.Height; ++row) {
        const uint8_t* in = file.data() + h.PixelsAt + rowBytes * size_t(row);
        // The first row in the file is the bottom one unless the header said top-down.
        uint32_t* out = pixels.Row(h.TopDown ? row : h.Height - 1 - row);
        for (int x = 0; x < h.Width; ++x) {
            switch (h.Bits) {
            // The leftmost pixel sits in the highest bit: x = 10 is in byte 1, shifted down by 5.
            case 1: out[x] = PaletteColor(h, (in[x / 8] >> (7 - x % 8)) & 1); break;
            case 4: out[x] = PaletteColor(h, (in[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F); break;
            case 8: out[x] = PaletteColor(h, in[x]); break;
            case 24: out[x] = RGB(in[3 * x + 2], in[3 * x + 1], in[3 * x]); break;
            default: {
                uint32_t v = h.Bits == 16 ? uint32_t(in[2 * x]) | uint32_t(in[2 * x + 1]) << 8
                                          : uint32_t(in[4 * x]) | uint32_t(in[4 * x + 1]) << 8 |
                                                uint32_t(in[4 * x + 2]) << 16 | uint32_t(in[4 * x + 3]) << 24;
                out[x] = RGB(uint8_t(Channel(v, h.Masks[0])), uint8_t(Channel(v, h.Masks[1])),
                             uint8_t(Channel(v, h.Masks[2])));
            }
            }
        }
    }
}

// Run-length coded rows: runs of one index (two alternating ones for 4 bits), literal runs,
// end of line, end of picture and jumps. put(x, y, index) gets every coded pixel, y counted
// from the bottom row; answers the row the codes end in (Height when they run to the top).
template <typename Put>
int WalkRle(std::span<const uint8_t> file, const Header& h, Put put)
{
    bool nibbles = h.Compression == BI_RLE4;
    size_t at = h.PixelsAt;
    int64_t x = 0, y = 0; // wide: a jump may point far outside
    // Codes that run off the end of the file are refused here, so a truncated picture does not end
    // the walk quietly.
    auto next = [&]() -> uint32_t {
        if (at >= file.size())
            Invalid();
        return file[at++];
    };
    // A pixel outside the picture is dropped but still moves x, so put gets only valid
    // coordinates.
    auto emit = [&](uint32_t index) {
        if (x < h.Width && y < h.Height)
            put(int(x), int(y), index);
        ++x;
    };
    // Reaching the top ends the walk even when no end-of-picture code follows.
    while (y < h.Height) {
        uint32_t count = next(), value = next();
        if (count > 0) {
            // With 4 bits the two halves of value alternate, high half first: count 5 and value
            // 0x3A give 3, A, 3, A, 3.
            for (uint32_t i = 0; i < count; ++i)
                emit(nibbles ? (i % 2 ? value & 0x0F : value >> 4) : value);
        } else if (value == 0) {
            x = 0, ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            // Jumps are unsigned, so they only go right and up.
            x += next();
            y += next();
        } else {
            // Five 4-bit pixels take 3 bytes, and one padding byte follows them.
            size_t bytes = nibbles ? (value + 1) / 2 : value;
            if (at + bytes > file.size())
                Invalid();
            for (uint32_t i = 0; i < value; ++i)
                emit(nibbles ? (i % 2 ? file[at + i / 2] & 0x0F : file[at + i / 2] >> 4) : file[at + i]);
            at += bytes + (bytes % 2); // literal runs end on a 16-bit boundary
        }
    }
    return int(std::min<int64_t>(y, h.Height));
}

// What the codes never reach keeps palette entry 0.
void DecodeRle(std::span<const uint8_t> file, const Header& h, PixelBuffer& pixels)
{
    pixels.Fill(PaletteColor(h, 0));
    // WalkRle counts rows from the bottom, the buffer from the top.
    WalkRle(file, h, [&](int x, int y, uint32_t index) { pixels.Row(h.Height - 1 - y)[x] = PaletteColor(h, index); });
}

void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

std::vector<COLORREF> StandardPalette(int bits)
{
    std::vector<COLORREF> palette = {RGB(0, 0, 0), RGB(255, 255, 255)};
    if (bits == 1)
        return palette;
    palette = {RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
               RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 128),
               RGB(192, 192, 192), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
               RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    if (bits == 4)
        return palette;
    // The sixteen, a colour cube of six levels, then greys, each colour once.
    auto add = [&](COLORREF c) {
        // Eight of the 216 cube colours are already among the sixteen, so the cube brings the
        // palette to 224 entries.
        if (palette.size() < 256 && std::find(palette.begin(), palette.end(), c) == palette.end())
            palette.push_back(c);
    };
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                add(RGB(uint8_t(r * 51), uint8_t(g * 51), uint8_t(b * 51)));
    // The last 32 entries are greys in steps of 5, from 5 to 160; none of these repeats an earlier
    // colour.
    for (int i = 1; palette.size() < 256; ++i)
        add(RGB(uint8_t(i * 5), uint8_t(i * 5), uint8_t(i * 5)));
    return palette;
}

uint32_t NearestIndex(const std::vector<COLORREF>& palette, COLORREF c)
{
    uint32_t best = 0;
    // Larger than any possible distance, which is at most 3 * 255 * 255 = 195075. On a tie the
    // lower index wins.
    int bestDistance = 1 << 30;
    for (uint32_t i = 0; i < palette.size(); ++i) {
        int dr = GetRValue(c) - GetRValue(palette[i]), dg = GetGValue(c) - GetGValue(palette[i]),
            db = GetBValue(c) - GetBValue(palette[i]);
        int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance)
            best = i, bestDistance = distance;
    }
    return best;
}

// The palette for a picture: its own colours in order of appearance when they fit.
std::vector<COLORREF> PaletteFor(const PixelBuffer& pixels, int bits)
{
    std::vector<COLORREF> palette;
    std::map<COLORREF, bool> seen;
    size_t limit = size_t(1) << bits;
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            if (seen.emplace(pixels.Pixel(x, y), true).second) {
                palette.push_back(pixels.Pixel(x, y));
                // One colour too many settles it, so the rest of the picture is not scanned; at 4
                // bits that is the 17th colour.
                if (palette.size() > limit)
                    return StandardPalette(bits);
            }
        }
    }
    // A full palette, as Windows writes one: the standard colours fill the free entries.
    for (COLORREF c : StandardPalette(bits)) {
        if (palette.size() == limit)
            break;
        if (seen.emplace(c, true).second)
            palette.push_back(c);
    }
    return palette;
}

} // namespace

DecodedBmp DecodeBmp(std::span<const uint8_t> file)
{
    Header h = ReadHeader(file);
    // Coded rows have no fixed length, so only a trial walk with an empty put shows how far they
    // reach. Rows count from 0 and the last needs no end-of-line code: for a height of 10, ending
    // in row 9 passes and in row 8 is refused.
    bool compressed = h.Compression == BI_RLE8 || h.Compression == BI_RLE4;
    // Refused before anything is allocated: pictures too large to keep, and pictures larger
    // than their data: uncompressed rows that the file does not hold, or codes that end
    // before they reach the top row (a few bytes would otherwise claim any size).
    if (int64_t(h.Width) * h.Height > PixelBuffer::MaxPixels ||
        (!compressed && h.PixelsAt + RowBytes(h.Width, h.Bits) * size_t(h.Height) > file.size()) ||
        (compressed && h.Height > 0 && WalkRle(file, h, [](int, int, uint32_t) {}) < h.Height - 1))
        Invalid();
    DecodedBmp result;
    result.BitsPerPixel = h.Bits;
    result.Pixels.Resize(h.Width, h.Height, 0);
    // An empty picture still reports its depth, and the decoders are not asked for rows that do
    // not exist.
    if (result.Pixels.Width() == 0 || result.Pixels.Height() == 0)
        return result;
    if (compressed)
        DecodeRle(file, h, result.Pixels);
    else
        DecodeRows(file, h, result.Pixels);
    return result;
}

std::vector<uint8_t> EncodeBmp(const PixelBuffer& pixels, int bits)
{
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24)
        throw EInvalidGraphicOperation("Cannot write a bitmap of " + std::to_string(bits) + " bits per pixel");
    std::vector<COLORREF> palette = bits == 24 ? std::vector<COLORREF>{} : PaletteFor(pixels, bits);
    std::map<COLORREF, uint32_t> indexes;
    for (uint32_t i = 0; i < palette.size(); ++i)
        indexes.emplace(palette[i], i);
    size_t rowBytes = RowBytes(pixels.Width(), bits);
    // A 4-bit file has 16 palette entries, so its pixels start at 14 + 40 + 64 = 118; a 24-bit
    // file has none and they start at 54.
    size_t pixelsAt = FileHeaderSize + InfoHeaderSize + 4 * palette.size();
    size_t imageSize = rowBytes * size_t(pixels.Height());
    std::vector<uint8_t> out;
    out.reserve(pixelsAt + imageSize);
    out.push_back('B'), out.push_back('M');
    Put32(out, uint32_t(pixelsAt + imageSize));
    Put32(out, 0);
    Put32(out, uint32_t(pixelsAt));
    Put32(out, InfoHeaderSize);
    Put32(out, uint32_t(pixels.Width()));
    // A positive height declares bottom-up rows, which the loop over the rows below must match.
    Put32(out, uint32_t(pixels.Height()));
    Put16(out, 1);
    Put16(out, uint32_t(bits));
    Put32(out, BI_RGB);
    Put32(out, uint32_t(imageSize));
    Put32(out, PixelsPerMetre), Put32(out, PixelsPerMetre);
    Put32(out, uint32_t(palette.size()));
    Put32(out, 0);
    for (COLORREF c : palette) {
        out.push_back(GetBValue(c)), out.push_back(GetGValue(c)), out.push_back(GetRValue(c));
        out.push_back(0);
    }
    // The picture's own colours are found directly. A colour outside the palette is matched once
    // and then remembered, so the linear search runs once per distinct colour rather than per
    // pixel.
    auto indexOf = [&](COLORREF c) {
        auto found = indexes.find(c);
        if (found == indexes.end())
            found = indexes.emplace(c, NearestIndex(palette, c)).first;
        return found->second;
    };
    for (int row = pixels.Height() - 1; row >= 0; --row) {
        size_t start = out.size();
        // The zeros serve as row padding and as the start value for the 1- and 4-bit cases, which
        // OR their pixels in. The line pointer is taken after the resize, since growing a vector
        // may move its data.
        out.resize(start + rowBytes, 0);
        uint8_t* line = out.data() + start;
        const uint32_t* in = pixels.Row(row);
        for (int x = 0; x < pixels.Width(); ++x) {
            switch (bits) {
            case 1: line[x / 8] |= uint8_t(indexOf(in[x]) << (7 - x % 8)); break;
            case 4: line[x / 2] |= uint8_t(indexOf(in[x]) << (x % 2 ? 0 : 4)); break;
            case 8: line[x] = uint8_t(indexOf(in[x])); break;
            default:
                line[3 * x] = GetBValue(in[x]), line[3 * x + 1] = GetGValue(in[x]);
                line[3 * x + 2] = GetRValue(in[x]);
            }
        }
    }
    return out;
}
