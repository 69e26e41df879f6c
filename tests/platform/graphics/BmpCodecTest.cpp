#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/raster/BmpCodec.h"
#include "platform/rtl/SysUtils.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Put(Bytes& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

// A BMP file with an info header around hand-packed pixel bytes (rows in file order, padded).
Bytes InfoBmp(int width, int height, int bits, const std::vector<COLORREF>& palette, const Bytes& pixels,
              uint32_t compression = 0)
{
    Bytes out = {'B', 'M'};
    uint32_t pixelsAt = 14 + 40 + 4 * uint32_t(palette.size());
    Put(out, pixelsAt + uint32_t(pixels.size()), 4);
    Put(out, 0, 4);
    Put(out, pixelsAt, 4);
    Put(out, 40, 4);
    Put(out, uint32_t(width), 4);
    Put(out, uint32_t(height), 4);
    Put(out, 1, 2);
    Put(out, uint32_t(bits), 2);
    Put(out, compression, 4);
    Put(out, uint32_t(pixels.size()), 4);
    Put(out, 0, 4), Put(out, 0, 4);
    Put(out, uint32_t(palette.size()), 4);
    Put(out, 0, 4);
    for (COLORREF c : palette)
        out.insert(out.end(), {GetBValue(c), GetGValue(c), GetRValue(c), 0});
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

std::vector<COLORREF> Pixels(const PixelBuffer& buffer)
{
    std::vector<COLORREF> all;
    for (int y = 0; y < buffer.Height(); ++y)
        for (int x = 0; x < buffer.Width(); ++x)
            all.push_back(buffer.Pixel(x, y));
    return all;
}

constexpr COLORREF K = RGB(0, 0, 0), W = RGB(255, 255, 255), R = RGB(255, 0, 0), G = RGB(0, 128, 0), B = RGB(0, 0, 255);

} // namespace

TEST(BmpCodec, LoadsEachDepthWithTheRightPixels)
{
    struct Case {
        const char* Name;
        Bytes File;
        std::vector<COLORREF> Expected; // top row first
    };
    const std::vector<COLORREF> four = {K, R, G, B};
    const Case cases[] = {
        // 3 x 2, bottom row first in the file; rows padded to 4 bytes.
        {"1 bit", InfoBmp(3, 2, 1, {K, W}, {0b10100000, 0, 0, 0, 0b01000000, 0, 0, 0}), {K, W, K, W, K, W}},
        {"4 bits", InfoBmp(3, 2, 4, four, {0x12, 0x30, 0, 0, 0x01, 0x20, 0, 0}), {K, R, G, R, G, B}},
        {"8 bits", InfoBmp(3, 2, 8, four, {3, 2, 1, 0, 0, 1, 2, 0}), {K, R, G, B, G, R}},
        {"24 bits", InfoBmp(2, 2, 24, {}, {0, 0, 255, 255, 255, 255, 0, 0, 255, 0, 0, 0, 128, 0, 0, 0}), {B, G, R, W}},
        {"top-down", InfoBmp(2, -2, 8, four, {1, 2, 0, 0, 3, 0, 0, 0}), {R, G, B, K}},
        {"RLE8", InfoBmp(4, 2, 8, four, {4, 1, 0, 0, 0, 3, 2, 3, 1, 0, 0, 1}, 1), {G, B, R, K, R, R, R, R}},
        {"RLE4", InfoBmp(4, 1, 4, four, {4, 0x12, 0, 1}, 2), {R, G, R, G}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DecodedBmp decoded = DecodeBmp(c.File);
        EXPECT_EQ(Pixels(decoded.Pixels), c.Expected);
    }
}

TEST(BmpCodec, ReadsTheOldCoreHeader)
{
    Bytes file = {'B', 'M'};
    Put(file, 14 + 12 + 6 + 4, 4), Put(file, 0, 4), Put(file, 14 + 12 + 6, 4);
    Put(file, 12, 4), Put(file, 2, 2), Put(file, 1, 2), Put(file, 1, 2), Put(file, 1, 2);
    file.insert(file.end(), {0, 0, 255, 255, 0, 0}); // red, blue as BGR triples
    file.insert(file.end(), {0b01000000, 0, 0, 0});
    EXPECT_EQ(Pixels(DecodeBmp(file).Pixels), (std::vector<COLORREF>{R, B}));
}

TEST(BmpCodec, RefusesDamagedFiles)
{
    Bytes good = InfoBmp(3, 2, 8, {K, R}, {0, 1, 0, 0, 1, 0, 1, 0});
    std::vector<Bytes> damaged;
    damaged.push_back(Bytes(good.begin(), good.end() - 1)); // a pixel row cut short
    damaged.push_back(Bytes(good.begin(), good.begin() + 20));
    Bytes notBm = good;
    notBm[0] = 'X';
    damaged.push_back(notBm);
    Bytes badDepth = good;
    badDepth[28] = 7;
    damaged.push_back(badDepth);
    Bytes huge = good;
    huge[21] = 0x7F; // width far beyond any surface
    damaged.push_back(huge);
    damaged.push_back(InfoBmp(4, 2, 8, {K}, {4, 0, 0}, 1)); // RLE codes run out
    // Compressed codes that end the picture far below its top: a few bytes claiming
    // 8192 x 8192 (256 MB of pixels) are refused before anything is allocated.
    damaged.push_back(InfoBmp(8192, 8192, 8, {K}, {4, 0, 0, 0, 0, 1}, 1));
    damaged.push_back(InfoBmp(8192, 8192, 4, {K}, {0, 1}, 2));
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_THROW(DecodeBmp(damaged[i]), EInvalidGraphic);
    }
    // Codes that reach the top row, by lines and jumps, may leave the rest to palette entry 0.
    EXPECT_EQ(Pixels(DecodeBmp(InfoBmp(2, 3, 8, {K, R}, {1, 1, 0, 2, 0, 2, 0, 1}, 1)).Pixels),
              (std::vector<COLORREF>{K, K, K, K, R, K}));
    // An index beyond the palette is black rather than a read past it.
    EXPECT_EQ(Pixels(DecodeBmp(InfoBmp(1, 1, 8, {R}, {9, 0, 0, 0})).Pixels), std::vector<COLORREF>{K});
}

TEST(BmpCodec, AnyDamageToAFileIsRefusedOrRead)
{
    // Every byte of a few files set to telling values: each decode either succeeds within the
    // surface limits or raises EInvalidGraphic (the sanitizer build catches stray reads).
    const std::vector<Bytes> files = {
        InfoBmp(3, 2, 4, {K, R, G, B}, {0x12, 0x30, 0, 0, 0x01, 0x20, 0, 0}),
        InfoBmp(4, 2, 8, {K, R, G, B}, {4, 1, 0, 0, 0, 3, 2, 3, 1, 0, 0, 1}, 1),
        InfoBmp(4, 1, 4, {K, R, G, B}, {4, 0x12, 0, 2, 3, 3, 0, 1}, 2),
        InfoBmp(2, 2, 16, {}, {1, 2, 3, 4, 5, 6, 7, 8}),
    };
    int refused = 0;
    for (const Bytes& file : files) {
        for (size_t at = 0; at < file.size(); ++at) {
            for (uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
                Bytes damaged = file;
                damaged[at] = value;
                try {
                    DecodedBmp decoded = DecodeBmp(damaged);
                    EXPECT_LE(int64_t(decoded.Pixels.Width()) * decoded.Pixels.Height(), PixelBuffer::MaxPixels);
                } catch (const EInvalidGraphic&) {
                    ++refused;
                }
            }
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(BmpCodec, WritesEachDepthAndReadsItBack)
{
    PixelBuffer picture;
    picture.Resize(5, 3, W);
    const COLORREF colours[] = {K, R, G, B};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture.Row(y)[x] = colours[(x + y) % 4];
    for (int bits : {4, 8, 24}) {
        SCOPED_TRACE(bits);
        DecodedBmp back = DecodeBmp(EncodeBmp(picture, bits));
        EXPECT_EQ(back.BitsPerPixel, bits);
        EXPECT_EQ(back.Pixels, picture);
    }
    // Two colours fit one bit exactly; more fall onto the nearest of black and white.
    PixelBuffer twoColours;
    twoColours.Resize(9, 2, R);
    twoColours.Row(1)[8] = B;
    EXPECT_EQ(DecodeBmp(EncodeBmp(twoColours, 1)).Pixels, twoColours);
    PixelBuffer greys;
    greys.Resize(3, 1, RGB(30, 30, 30));
    greys.Row(0)[1] = RGB(220, 220, 220);
    greys.Row(0)[2] = RGB(10, 10, 10);
    EXPECT_EQ(Pixels(DecodeBmp(EncodeBmp(greys, 1)).Pixels), (std::vector<COLORREF>{K, W, K}));
    EXPECT_THROW(EncodeBmp(picture, 16), EInvalidGraphicOperation);
}
