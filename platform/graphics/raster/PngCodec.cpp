/*
 * Feeds a surface row by row to libpng, which hands the finished bytes to AppendBytes to collect
 * in a vector. Errors leave libpng by a long jump from RaiseError back into EncodePng, which frees
 * the write structures and throws a C++ exception instead.
 */
#include "platform/graphics/raster/PngCodec.h"

#include "platform/graphics/raster/GraphicsLibraries.h"

#include <bit>
#include <csetjmp>
#include <string>

#include "platform/rtl/SysUtils.h"

// A pixel's bytes in memory are then red, green, blue and the unused byte, as libpng takes them.
static_assert(std::endian::native == std::endian::little);

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(Png().png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// libpng requires that its error handler not return. The message is copied into EncodePng's string
// first, since the jump carries just a number.
void RaiseError(png_structp png, png_const_charp message)
{
    *static_cast<std::string*>(Png().png_get_error_ptr(png)) = message;
    Png().png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

} // namespace

std::vector<uint8_t> EncodePng(const PixelBuffer& pixels, const PngSettings& settings)
{
    if (pixels.Width() == 0 || pixels.Height() == 0)
        throw EInvalidGraphicOperation("Cannot save an empty bitmap as PNG");
    std::vector<uint8_t> out;
    // Declared before the jump point, as is out, so both are still alive when a failure jumps
    // back.
    std::string error;
    png_structp png = Png().png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, RaiseError, IgnoreWarning);
    png_infop info = png ? Png().png_create_info_struct(png) : nullptr;
    if (!info) {
        Png().png_destroy_write_struct(&png, nullptr);
        throw EOutOfMemory("Out of memory writing a PNG image");
    }
    // Nothing with a destructor lives between here and the end of the writing.
    if (setjmp(*Png().png_set_longjmp_fn(png, longjmp, sizeof(jmp_buf)))) {
        Png().png_destroy_write_struct(&png, &info);
        throw EInvalidGraphicOperation("PNG writing failed: " + error);
    }
    Png().png_set_write_fn(png, &out, AppendBytes, NoFlush);
    Png().png_set_filter(png, PNG_FILTER_TYPE_BASE, settings.FilterRows ? PNG_ALL_FILTERS : PNG_FILTER_NONE);
    Png().png_set_compression_level(png, settings.CompressionLevel);
    Png().png_set_IHDR(png, info, png_uint_32(pixels.Width()), png_uint_32(pixels.Height()), 8, PNG_COLOR_TYPE_RGB,
                       PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    Png().png_write_info(png, info);
    // The header promises three bytes a pixel but rows hold four, so libpng is told to drop the
    // last: a 10-pixel row goes in as 40 bytes and is stored as 30 before filtering. This has to
    // follow the header, which sets the channel count anew.
    Png().png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < pixels.Height(); ++y)
        Png().png_write_row(png, reinterpret_cast<png_const_bytep>(pixels.Row(y)));
    Png().png_write_end(png, info);
    Png().png_destroy_write_struct(&png, &info);
    return out;
}
