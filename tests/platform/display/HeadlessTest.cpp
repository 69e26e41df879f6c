// A program that shows no window to a person never loads the windowing library: forms are
// shown headless, clicked, painted and saved as pictures without it. And when a window is
// asked for, a windowing library that is missing or broken is named in the error.
#include "platform/automation/Automation.h"
#include "platform/controls/Forms.h"
#include "platform/controls/StdCtrls.h"
#include "platform/display/SdlError.h"
#include "platform/display/SdlLibrary.h"
#include "platform/display/SdlWindow.h"
#include "platform/display/Snapshot.h"

#include "LoadedLibraries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A file of this process's own in the temporary folder.
std::filesystem::path TempFile(const std::string& name)
{
    // The process id keeps test processes that run at the same time apart: process 4711 asking for
    // "headless.png" gets "4711-headless.png". Two calls with one name in the same process give
    // the same path, so each test uses a name of its own and removes the file itself.
    return std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name);
}

TEST(Headless, FormsShownClickedAndSnapshottedLeaveTheWindowingLibraryUnloaded)
{
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(10, 10, 200, 120);
    form->SetCaption("Headless");
    auto* button = new TButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(20, 20, 80, 25);
    button->SetCaption("Press");
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    form->Show();
    TAutomation automation;
    automation.Click(button);
    automation.Deliver();
    const std::filesystem::path png = TempFile("headless.png");
    SaveSnapshot(form.get(), png.string());
    std::filesystem::remove(png);
    EXPECT_EQ(clicks, 1);

    // The list is taken after the click and the snapshot and while the form still exists, so a
    // library that any of those steps loaded and kept would be in it.
    const std::vector<std::string> loaded = LoadedLibraries();
    // The list is real: the platform library itself is in it.
    EXPECT_THAT(loaded, testing::Contains(testing::HasSubstr("libplatform.so")));
    // These are parts of file names, so "libSDL2" also matches "libSDL2-2.0.so.0". The check
    // covers the whole process: linking the test program itself against one of these libraries
    // would fail it too.
    for (const char* windowing : {"libSDL2", "libasound", "libpulse", "libdbus", "libX11"})
        EXPECT_THAT(loaded, testing::Not(testing::Contains(testing::HasSubstr(windowing))));
    // The click handler holds a reference to clicks, which is declared after form and so would be
    // destroyed before it. The reset ends the form while the counter still exists.
    form.reset();
}

// The pixels of a PNG file as COLORREFs.
std::vector<uint32_t> PngPixels(const std::string& file, unsigned& width, unsigned& height)
{
    // libpng's simplified reader wants a zeroed image with its version set before the first call.
    // On either failure the result is empty and width and height keep the caller's values.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return {};
    // The four bytes of a pixel land in one uint32_t. On a little-endian machine red is then the
    // low byte, as in a COLORREF: C0 00 80 FF is read as 0xFF8000C0 and masked to 0x008000C0.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint32_t> pixels(size_t(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return {};
    for (uint32_t& p : pixels)
        p &= 0xFFFFFF; // the alpha byte; a COLORREF's high byte is zero
    width = image.width;
    height = image.height;
    return pixels;
}

TEST(Snapshot, AShownFormIsPaintedOnlyForWhatWaitsAndLooksAsAFreshPaint)
{
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(10, 10, 160, 90);
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetBounds(8, 8, 100, 16);
    label->SetCaption("Before");
    int paints = 0;
    form->OnPaint = [&](TObject*) { ++paints; };
    form->Show();
    TAutomation().Deliver();
    ASSERT_EQ(paints, 0) << "no one watches the window: its pixels wait until they are wanted";
    const std::filesystem::path png = TempFile("snapshot.png");
    SaveSnapshot(form.get(), png.string());
    ASSERT_EQ(paints, 1);
    SaveSnapshot(form.get(), png.string());
    EXPECT_EQ(paints, 1) << "a form painted just now is not painted again";

    label->SetCaption("After");
    SaveSnapshot(form.get(), png.string());
    EXPECT_EQ(paints, 2) << "what waits to be painted is painted first";
    unsigned width = 0, height = 0;
    const std::vector<uint32_t> shot = PngPixels(png.string(), width, height);
    TBitmap fresh;
    PaintControlPicture(form.get(), fresh);
    // Both sizes start at 0 and a failed read leaves them so, which makes an unreadable file stop
    // the test here, before the pixels are compared.
    ASSERT_EQ(width, 160u);
    ASSERT_EQ(height, 90u);
    std::vector<uint32_t> expected;
    // Rows are copied one at a time, top to bottom, so nothing is assumed about how the bitmap's
    // rows lie in memory relative to each other.
    for (int y = 0; y < fresh.Height(); ++y)
        expected.insert(expected.end(), fresh.ScanLine(y), fresh.ScanLine(y) + fresh.Width());
    EXPECT_TRUE(shot == expected) << "the snapshot is the form as a fresh paint shows it";

    form->Hide();
    // Counted afresh, because the fresh paint above may have run OnPaint too; only the one paint
    // made by the next snapshot matters.
    const int before = paints;
    SaveSnapshot(form.get(), png.string());
    EXPECT_EQ(paints, before + 1) << "a hidden form is painted for its snapshot";
    std::filesystem::remove(png);
    form.reset();
}

TEST(WindowingLibrary, WithoutADesktopNamedItIsNotLoadedAndOnlyTheReasonIsGiven)
{
    // The environment belongs to the whole process, so what is removed here must be put back for
    // later tests. A variable that was not set is not recorded and stays unset.
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(name)) {
            saved.emplace_back(name, value);
            unsetenv(name);
        }
    const std::string reason = "no desktop to show windows on (neither DISPLAY nor XDG_RUNTIME_DIR is set)";
    std::string why;
    EXPECT_FALSE(TSdlVideo::Available(&why));
    EXPECT_EQ(why, reason);
    try {
        TSdlVideo video;
        // ADD_FAILURE lets the test go on, where FAIL would return at once and leave the variables
        // removed. The other checks are EXPECTs for the same effect.
        ADD_FAILURE() << "a display was opened";
    } catch (const ESdlError& e) {
        EXPECT_EQ(e.Message(), "no display: " + reason);
    }
    EXPECT_THAT(LoadedLibraries(), testing::Not(testing::Contains(testing::HasSubstr("libSDL2"))));
    for (const auto& [name, value] : saved)
        setenv(name.c_str(), value.c_str(), 1);
}

TEST(WindowingLibrary, MissingOrBrokenIsNamedWithTheReason)
{
    try {
        TSdlLibrary missing("libtamrix-no-such-library.so.0");
        FAIL() << "a library that does not exist was loaded";
    } catch (const ESdlError& e) {
        // Only the start is compared; the reason that follows the colon is left open.
        EXPECT_THAT(e.Message(), testing::StartsWith("the windowing library libtamrix-no-such-library.so.0 "
                                                     "cannot be loaded: "));
    }
    // A library of SDL's name that holds only SDL_GetError.
    const std::string broken = std::string(TAMRIX_BINARY_DIR) + "/broken-sdl/libSDL2-2.0.so.0";
    try {
        TSdlLibrary library(broken.c_str());
        FAIL() << "a library without SDL's functions was taken";
    } catch (const ESdlError& e) {
        EXPECT_EQ(e.Message(), "the windowing library " + broken + " is broken: it has no SDL_SetHint");
    }
    // The folder name is searched for, not the library's, so an SDL loaded from elsewhere would
    // not disturb this check.
    EXPECT_THAT(LoadedLibraries(), testing::Not(testing::Contains(testing::HasSubstr("broken-sdl"))))
        << "a library refused is unloaded again";
}

} // namespace
