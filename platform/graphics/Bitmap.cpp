/*
 * Holds the picture as 32-bit pixels whatever its depth; the depth matters only when BMP bytes are
 * written. Each path that replaces or resizes the pixels ends in Resized, which first points the
 * canvas at the new bounds and then reports the change. The canvas is made on first use, and its
 * drawing is reported through the same Changed. Bitmap handles go through BMP bytes in both
 * directions, so they share the decoder and encoder used for files.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/classes/TypInfo.h"
#include "platform/graphics/raster/BmpCodec.h"
#include "platform/graphics/raster/PngCodec.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr COLORREF NewPixel = RGB(255, 255, 255);

int BitsOf(TPixelFormat format)
{
    switch (format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    default: return 24;
    }
}

// Any depth but 1, 4 or 8 becomes pf24bit: a decoded depth of 32 would be written back as 24.
TPixelFormat FormatOf(int bits)
{
    switch (bits) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    default: return pf24bit;
    }
}

} // namespace

TClass TBitmap::StaticClassType()
{
    static const TClassInfo info("TBitmap", "Graphics", TGraphic::StaticClassType(), FactoryOf<TBitmap>(), {});
    return &info;
}

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() = default;

void TBitmap::Assign(TPersistent* source)
{
    if (!source) {
        // Only a 0 x 0 bitmap skips the notification; one of 0 x 5 is Empty() too, but is still
        // reset and reported. The depth stays as it was.
        if (FPixels.Width() == 0 && FPixels.Height() == 0)
            return;
        FPixels = PixelBuffer();
        Resized();
        return;
    }
    auto* bitmap = dynamic_cast<TBitmap*>(source);
    if (!bitmap) {
        TGraphic::Assign(source);
        return;
    }
    if (bitmap == this)
        return;
    FPixels = bitmap->FPixels;
    FPixelFormat = bitmap->FPixelFormat;
    Resized();
}

void TBitmap::SetWidth(int value)
{
    if (value == FPixels.Width())
        return;
    FPixels.Resize(value, FPixels.Height(), NewPixel);
    Resized();
}

void TBitmap::SetHeight(int value)
{
    if (value == FPixels.Height())
        return;
    FPixels.Resize(FPixels.Width(), value, NewPixel);
    Resized();
}

// Converts no pixels: the new depth takes effect when SaveToBytes encodes them. The surface is the
// same, so Resized is not needed.
void TBitmap::SetPixelFormat(TPixelFormat value)
{
    if (value == FPixelFormat)
        return;
    FPixelFormat = value;
    Changed(this);
}

void TBitmap::Resized()
{
    // The canvas keeps its own copy of the bounds: without this, a bitmap widened from 10 to 20
    // would still clip drawing at 10.
    if (FCanvas)
        FCanvas->SetSurface(&FPixels, TPoint{}, FPixels.Bounds());
    Changed(this);
}

TCanvas* TBitmap::Canvas()
{
    if (!FCanvas) {
        FCanvas = std::make_unique<TCanvas>();
        FCanvas->SetSurface(&FPixels, TPoint{}, FPixels.Bounds());
        // Drawing on the canvas changes the picture.
        FCanvas->OnChange = [this](TObject*) { Changed(this); };
    }
    return FCanvas.get();
}

uint32_t* TBitmap::ScanLine(int row)
{
    // A bitmap with rows but no width has no pixel to point at, so every row is refused there.
    if (row < 0 || row >= FPixels.Height() || FPixels.Width() == 0)
        throw EInvalidGraphicOperation("Scan line index out of range");
    return FPixels.Row(row);
}

const uint32_t* TBitmap::ScanLine(int row) const { return const_cast<TBitmap*>(this)->ScanLine(row); }

void TBitmap::LoadFromResourceName(HINSTANCE instance, const std::string& name)
{
    TResourceStream stream(instance, name);
    LoadFromStream(&stream);
}

void TBitmap::SetHandle(HBITMAP handle)
{
    std::span<const uint8_t> file = BitmapHandleFile(handle);
    if (file.empty())
        throw EInvalidGraphic("Invalid bitmap handle");
    LoadFromBytes(std::vector<uint8_t>(file.begin(), file.end()));
    // Freed last: when decoding throws, the handle is still the caller's and the old picture is
    // untouched.
    DeleteObject(handle);
}

HBITMAP TBitmap::ReleaseHandle()
{
    HBITMAP handle = CreateBitmapHandle(SaveToBytes());
    if (handle == 0)
        throw EOutOfResources("Out of bitmap handles");
    return handle;
}

void TBitmap::LoadFromBytes(const std::vector<uint8_t>& bytes)
{
    // Decoded into a local first, so that a failure changes neither pixels nor depth.
    DecodedBmp decoded = DecodeBmp(bytes);
    FPixels = std::move(decoded.Pixels);
    FPixelFormat = FormatOf(decoded.BitsPerPixel);
    Resized();
}

std::vector<uint8_t> TBitmap::SaveToBytes() { return EncodeBmp(FPixels, BitsOf(FPixelFormat)); }

void TBitmap::SaveToPNGStream(TStream* stream)
{
    std::vector<uint8_t> png = EncodePng(FPixels);
    stream->WriteBuffer(png.data(), int32_t(png.size()));
}

void TBitmap::SaveToPNGFile(const std::string& fileName)
{
    std::vector<uint8_t> png = EncodePng(FPixels);
    // A write that fails leaves the picture that was there, never a part of the new one.
    WriteFileAtomically(fileName, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

void TBitmap::Draw(TCanvas* canvas, const TRect& rect) { canvas->StretchFrom(rect, FPixels, FPixels.Bounds()); }
