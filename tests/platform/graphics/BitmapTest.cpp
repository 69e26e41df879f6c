/*
 * Exercises bitmap and picture objects through their own drawing calls: a test paints a small
 * picture, sends it through a file, stream, resource, handle or assignment, and compares what
 * comes out with what went in. PaintSample supplies the shared picture and ChangesDuring counts
 * the notifications an action raises. PixelArt turns a bitmap into one string per row, while
 * ScanLine gives the exact pixel values where letters would be too coarse. Failing calls are
 * followed by checks that the earlier picture survived.
 */
#include <gtest/gtest.h>

#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "PixelArt.h"
#include "platform/graphics/Graphics.h"
#include "platform/module/Module.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/TempDir.h"

namespace {

class TempDir {
public:
    // The wrapped directory is a member, so paths stay usable for as long as the test's local
    // object lives.
    std::string File(const char* name) const { return (FDir / name).string(); }

private:
    TTempDir FDir{"tamrix-graphics"};
};

// A picture of all sixteen standard colours and a few others.
void PaintSample(TBitmap& bitmap)
{
    MakeBlank(bitmap, 7, 5);
    const TColor colours[] = {clBlack,  clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clGray,
                              clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};
    // Colour i goes to column i % 7 of row i / 7, so clWhite, index 15, lands at (1, 2) and the
    // remaining pixels stay blank.
    for (int i = 0; i < 16; ++i)
        bitmap.Canvas()->SetPixels(i % 7, i / 7, colours[i]);
}

// Counts how often OnChange fires while the action runs, and checks that the bitmap names itself
// as the sender.
int ChangesDuring(TBitmap& bitmap, const std::function<void()>& action)
{
    int changes = 0;
    bitmap.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &bitmap);
        ++changes;
    };
    action();
    // The handler captures the local counter by reference, so it has to go before this function
    // returns.
    bitmap.OnChange = nullptr;
    return changes;
}

} // namespace

TEST(Bitmap, SizeKeepsThePictureAtTheTopLeft)
{
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.Empty());
    bitmap.SetWidth(3);
    // A width alone makes no picture, since the height is still 0.
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width(), 3);
    bitmap.SetHeight(2);
    ASSERT_FALSE(bitmap.Empty());
    bitmap.Canvas()->Brush()->SetColor(clRed);
    bitmap.Canvas()->FillRect(Rect(0, 0, 3, 2));
    // Growing adds a blank column at the right and shrinking drops the bottom row, so three red
    // pixels and one blank remain.
    bitmap.SetWidth(4);
    bitmap.SetHeight(1);
    EXPECT_EQ(PixelArt(bitmap), std::vector<std::string>{"rrr."});
    // The canvas follows the new size.
    bitmap.Canvas()->FillRect(Rect(0, 0, 9, 9));
    EXPECT_EQ(PixelArt(bitmap), std::vector<std::string>{"rrrr"});
    // A refused size must leave the old one in place, which the width of 4 shows afterwards.
    EXPECT_THROW(bitmap.SetWidth(-1), EInvalidGraphicOperation);
    EXPECT_THROW(bitmap.SetHeight(40000), EInvalidGraphicOperation);
    EXPECT_EQ(bitmap.Width(), 4);
    // With a height of 1 the only valid row is 0.
    EXPECT_THROW(bitmap.ScanLine(1), EInvalidGraphicOperation);
}

TEST(Bitmap, ChangesAreNotifiedOnceEach)
{
    TBitmap bitmap;
    EXPECT_EQ(ChangesDuring(bitmap, [&] { bitmap.SetWidth(5); }), 1);
    // Setting the width it already has is no change.
    EXPECT_EQ(ChangesDuring(bitmap, [&] { bitmap.SetWidth(5); }), 0);
    bitmap.SetHeight(5);
    EXPECT_EQ(ChangesDuring(bitmap, [&] { bitmap.Canvas()->Rectangle(0, 0, 3, 3); }), 1);
    EXPECT_EQ(ChangesDuring(bitmap, [&] { bitmap.Canvas()->TextOut(0, 0, "x"); }), 1);
    TBitmap other;
    PaintSample(other);
    // The size and the pixels both change here, yet listeners hear of it once.
    EXPECT_EQ(ChangesDuring(bitmap, [&] { bitmap.Assign(&other); }), 1);
    EXPECT_TRUE(bitmap.Modified());
}

TEST(Bitmap, AssignCopiesThePicture)
{
    TBitmap source;
    PaintSample(source);
    TBitmap copy;
    copy.Assign(&source);
    // Taken before the source is repainted, so the second comparison proves that the copy does not
    // follow later drawing on the source.
    std::vector<std::string> before = PixelArt(source);
    EXPECT_EQ(PixelArt(copy), before);
    source.Canvas()->Brush()->SetColor(clBlue);
    source.Canvas()->FillRect(Rect(0, 0, 7, 5));
    EXPECT_EQ(PixelArt(copy), before);
    copy.Assign(nullptr);
    EXPECT_TRUE(copy.Empty());
    TFont font;
    EXPECT_THROW(copy.Assign(&font), EConvertError);
}

TEST(Bitmap, BmpFilesOfEachDepthKeepThePixels)
{
    TempDir dir;
    TBitmap sample;
    PaintSample(sample);
    for (TPixelFormat format : {pf4bit, pf8bit, pf24bit}) {
        SCOPED_TRACE(int(format));
        // The same sample is converted again each round, and the loaded file is compared with the
        // converted sample, so only the trip through the file is under test.
        sample.SetPixelFormat(format);
        sample.SaveToFile(dir.File("sample.bmp"));
        TBitmap loaded;
        loaded.LoadFromFile(dir.File("sample.bmp"));
        EXPECT_EQ(loaded.PixelFormat(), format);
        EXPECT_EQ(PixelArt(loaded), PixelArt(sample));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                ASSERT_EQ(loaded.ScanLine(y)[x], sample.ScanLine(y)[x]);
    }
    TBitmap missing;
    EXPECT_THROW(missing.LoadFromFile(dir.File("none.bmp")), EFOpenError);
    EXPECT_THROW(sample.SaveToFile(dir.File("no/such/dir.bmp")), EFCreateError);
}

TEST(Bitmap, PngFilesDecodeToTheSamePixels)
{
    TempDir dir;
    TBitmap sample;
    PaintSample(sample);
    sample.Canvas()->Font()->SetHeight(-9);
    sample.Canvas()->TextOut(0, 0, "Ag"); // shades that no palette holds
    sample.SaveToPNGFile(dir.File("sample.png"));

    // libpng reads the file back, so the writer is not checked against a decoder of its own. Its
    // simplified interface needs a zeroed structure with the version set first.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, dir.File("sample.png").c_str())) << image.message;
    // Must be set before the buffer is sized, because PNG_IMAGE_SIZE depends on it: 7 x 5 pixels
    // of 3 bytes make 105.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
    // These stop the test on a wrong size, before the loop indexes by a fixed 7 x 5.
    ASSERT_EQ(image.width, 7u);
    ASSERT_EQ(image.height, 5u);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            // Rows are packed without padding, so pixel (2, 1) starts at byte (7 + 2) * 3 = 27.
            const uint8_t* p = &rgb[size_t(y * 7 + x) * 3];
            ASSERT_EQ(RGB(p[0], p[1], p[2]), sample.ScanLine(y)[x]) << x << "," << y;
        }
    TBitmap empty;
    EXPECT_THROW(empty.SaveToPNGFile(dir.File("empty.png")), EInvalidGraphicOperation);
    // The refusal must come without leaving a file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.File("empty.png")));
}

TEST(Bitmap, StreamsHoldTheBmpFile)
{
    TBitmap sample;
    PaintSample(sample);
    sample.SetPixelFormat(pf8bit);
    TMemoryStream stream;
    sample.SaveToStream(&stream);
    // File header, info header, a full palette of 256 four-byte entries, then five rows of 7 bytes
    // padded to 8: 1118 bytes.
    EXPECT_EQ(stream.Size(), 14 + 40 + 4 * 256 + 8 * 5);
    stream.SetPosition(0);
    TBitmap loaded;
    loaded.LoadFromStream(&stream);
    EXPECT_EQ(PixelArt(loaded), PixelArt(sample));
    EXPECT_EQ(stream.Position(), stream.Size());
    // Loading starts at the current position, and from byte 3 there is no BMP signature. The
    // picture loaded before has to survive the failure.
    stream.SetPosition(3);
    EXPECT_THROW(loaded.LoadFromStream(&stream), EInvalidGraphic);
    EXPECT_EQ(PixelArt(loaded), PixelArt(sample));
}

TEST(Bitmap, TheBundledPictureLoadsByName)
{
    TBitmap bitmap;
    bitmap.LoadFromResourceName(HInstance, "TamrixBMP");
    EXPECT_EQ(bitmap.Width(), 60);
    EXPECT_EQ(bitmap.Height(), 40);
    EXPECT_EQ(bitmap.PixelFormat(), pf4bit);
    std::set<uint32_t> colours;
    for (int y = 0; y < 40; ++y)
        colours.insert(bitmap.ScanLine(y), bitmap.ScanLine(y) + 60);
    // A 4-bit picture can hold no more than 16 colours, and more than two shows that real content
    // was decoded.
    EXPECT_LE(colours.size(), 16u);
    EXPECT_GT(colours.size(), 2u);
    EXPECT_THROW(bitmap.LoadFromResourceName(HInstance, "NoSuchBitmap"), EResNotFound);
    EXPECT_EQ(bitmap.Width(), 60);
}

TEST(Bitmap, HandlesCarryAPictureBetweenModules)
{
    HBITMAP glyph = LoadBitmap(HInstance, "tamrixbmp");
    ASSERT_NE(glyph, 0);
    // The lookup ignores case, as both spellings find the picture.
    HBITMAP again = LoadBitmap(HInstance, "TamrixBMP");
    EXPECT_NE(again, glyph); // a new handle on every call
    EXPECT_EQ(LoadBitmap(HInstance, "NoSuchBitmap"), 0);

    TBitmap bitmap;
    bitmap.SetHandle(glyph);
    EXPECT_EQ(bitmap.Width(), 60);
    EXPECT_EQ(bitmap.Height(), 40);
    EXPECT_FALSE(DeleteObject(glyph)); // the bitmap took the handle over
    // A handle that was already taken over is no longer valid, and the failed call keeps the
    // current picture.
    EXPECT_THROW(bitmap.SetHandle(glyph), EInvalidGraphic);
    EXPECT_EQ(bitmap.Width(), 60);
    EXPECT_TRUE(DeleteObject(again));

    bitmap.Canvas()->SetPixels(0, 0, clRed);
    // The handle carries the edited pixels, while the bitmap still shows the same picture, as the
    // last comparison checks.
    HBITMAP released = bitmap.ReleaseHandle();
    TBitmap copy;
    copy.SetHandle(released);
    EXPECT_EQ(copy.Canvas()->Pixels(0, 0), clRed);
    EXPECT_EQ(PixelArt(copy), PixelArt(bitmap));
}

TEST(Picture, HoldsABitmapAndPassesOnItsChanges)
{
    TempDir dir;
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &picture);
        ++changes;
    };
    EXPECT_EQ(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Width(), 0);
    // The first request creates a bitmap where there was no graphic, and later requests return
    // that same object.
    TBitmap* bitmap = picture.Bitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(picture.Bitmap(), bitmap);
    // Restarting the count leaves just the three edits below: two size changes and one fill.
    changes = 0;
    bitmap->SetWidth(2);
    bitmap->SetHeight(3);
    bitmap->Canvas()->FillRect(Rect(0, 0, 1, 1));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(picture.Height(), 3);

    picture.SaveToFile(dir.File("p.bmp"));
    TPicture loaded;
    loaded.LoadFromFile(dir.File("p.bmp"));
    EXPECT_EQ(loaded.Width(), 2);
    // No such file was written, yet the error is not EFOpenError: the unknown extension is refused
    // first.
    EXPECT_THROW(loaded.LoadFromFile(dir.File("p.gif")), EInvalidGraphic);

    TPicture copy;
    copy.Assign(&picture);
    // The copy holds a bitmap of its own, not a reference to the source's.
    EXPECT_NE(copy.Bitmap(), bitmap);
    EXPECT_EQ(copy.Width(), 2);
    copy.Assign(nullptr);
    EXPECT_EQ(copy.Graphic(), nullptr);
    EXPECT_THROW(copy.SaveToFile(dir.File("e.bmp")), EInvalidGraphicOperation);
}
