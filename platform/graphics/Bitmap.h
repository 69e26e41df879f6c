// TBitmap: a picture of 32-bit RGB pixels with its own canvas, read from and written to
// Windows BMP files, and written as PNG.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/raster/PixelBuffer.h"
#include "platform/rtl/Export.h"
#include "platform/win/GdiBitmaps.h"
#include "platform/win/Resources.h"

// The depth a bitmap is written with; loading a file sets it to the file's depth.
enum TPixelFormat : uint8_t { pf1bit, pf4bit, pf8bit, pf24bit };

class TAMRIX_PLATFORM_EXPORT TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // Copies another bitmap's picture and depth; nullptr makes this bitmap empty.
    void Assign(TPersistent* source) override;

    bool Empty() const override { return FPixels.Width() == 0 || FPixels.Height() == 0; }
    int Width() const override { return FPixels.Width(); }
    // Keeps the picture at the top-left; new pixels are white. Raises
    // EInvalidGraphicOperation for a negative side or one beyond 32767.
    void SetWidth(int value) override;
    int Height() const override { return FPixels.Height(); }
    void SetHeight(int value) override;
    TPixelFormat PixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat value);

    TCanvas* Canvas();

    // The pixels of one row (COLORREF values), for code that reads or writes a whole picture;
    // raises EInvalidGraphicOperation for a row outside the bitmap.
    uint32_t* ScanLine(int row);
    const uint32_t* ScanLine(int row) const;

    // The bitmap resource of that name bundled into the module; EResNotFound when missing.
    void LoadFromResourceName(HINSTANCE instance, const std::string& name);

    // Takes the picture of a bitmap handle and frees the handle; EInvalidGraphic for a value
    // that names no bitmap (the bitmap keeps its picture then).
    void SetHandle(HBITMAP handle);
    // A new handle of this picture as SaveToStream writes it, owned by the caller
    // (DeleteObject); EOutOfResources when no handle is left.
    HBITMAP ReleaseHandle();

    void SaveToPNGStream(TStream* stream);
    void SaveToPNGFile(const std::string& fileName);

protected:
    void Draw(TCanvas* canvas, const TRect& rect) override;
    void LoadFromBytes(const std::vector<uint8_t>& bytes) override;
    std::vector<uint8_t> SaveToBytes() override;

private:
    void Resized();

    PixelBuffer FPixels;
    TPixelFormat FPixelFormat = pf24bit;
    std::unique_ptr<TCanvas> FCanvas;
};

inline constexpr TTypeInfo TBitmapTypeInfo{
    tkClass, "TBitmap", "Graphics", otSLong, 0, 0, {}, nullptr, &TBitmap::StaticClassType};
