// Every picture the README shows is taken by scripts/pictures, and taking it again with this
// build gives the checked-in picture, pixel for pixel: a change that alters what a person sees
// shows here, and the pictures cannot drift from the programs.
#include "tests/support/RunProgram.h"

#include <gtest/gtest.h>

#include <png.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The pixels count only while Error is empty: a failed start leaves 0 x 0 and no bytes, but a
// failed decode leaves the size and a buffer already set.
struct Picture {
    uint32_t Width = 0, Height = 0;
    std::vector<uint8_t> Rgba;
    std::string Error;
};

Picture ReadPng(const fs::path& file)
{
    Picture picture;
    png_image image{};
    // libpng's simplified API needs the structure zeroed and its version set before the first
    // call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        picture.Error = image.message;
        return picture;
    }
    // libpng converts whatever layout the file stores to RGBA, so pictures compare by pixel and
    // not by encoding. This must precede PNG_IMAGE_SIZE, which depends on the format: 100 x 50
    // gives 20000 bytes.
    image.format = PNG_FORMAT_RGBA;
    picture.Width = image.width;
    picture.Height = image.height;
    picture.Rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.Rgba.data(), 0, nullptr))
        picture.Error = image.message;
    png_image_free(&image);
    return picture;
}

// The pictures the README names, as paths from the source folder.
std::vector<std::string> ReadmePictures()
{
    std::ifstream in(TAMRIX_SOURCE_DIR "/README.md");
    std::stringstream text;
    text << in.rdbuf();
    // The match iterators point into this string, so it must outlive the loop.
    const std::string readme = text.str();
    // From ](docs/main.png) group 1 takes docs/main.png; a link with a title after the path does
    // not match.
    static const std::regex Link(R"(\]\(([^)\s]+\.png)\))");
    std::vector<std::string> pictures;
    for (std::sregex_iterator it(readme.begin(), readme.end(), Link), end; it != end; ++it)
        pictures.push_back((*it)[1].str());
    return pictures;
}

TEST(ReadmePictures, AreTakenByTheScriptsAsTheyAreCheckedIn)
{
    const fs::path out = fs::path(TAMRIX_BINARY_DIR) / "readme-pictures";
    // Pictures left from an earlier run must not pass for ones taken now.
    fs::remove_all(out);
    const TProgramResult taking = RunProgram(TProgram{TAMRIX_SOURCE_DIR "/scripts/pictures", out.string()}
                                                 .WithEnvironment("TAMRIX_BUILD_DIR", TAMRIX_BINARY_DIR)
                                                 .WithErrors(TErrorOutput::WithOutput)
                                                 .WithTimeout(std::chrono::minutes(20)));
    // Written before the status is checked, so a failed run leaves its log too.
    std::ofstream(out.string() + ".log", std::ios::binary) << taking.Problem << taking.Out;
    ASSERT_EQ(taking.Status, 0) << "scripts/pictures failed; see " << out << ".log";

    const std::vector<std::string> pictures = ReadmePictures();
    // Without a minimum, an unreadable README would give an empty list and a loop that checks
    // nothing.
    EXPECT_GE(pictures.size(), 13u);
    for (const std::string& name : pictures) {
        SCOPED_TRACE(name);
        const Picture taken = ReadPng(out / name), kept = ReadPng(fs::path(TAMRIX_SOURCE_DIR) / name);
        ASSERT_EQ(taken.Error, "") << "scripts/pictures does not take " << name;
        ASSERT_EQ(kept.Error, "");
        // The sizes are compared too because the bytes alone cannot tell 2 x 3 from 3 x 2: both
        // take 24.
        const bool same = taken.Width == kept.Width && taken.Height == kept.Height && taken.Rgba == kept.Rgba;
        EXPECT_TRUE(same) << name << " is no longer what the programs show (" << taken.Width << "x" << taken.Height
                          << " taken, " << kept.Width << "x" << kept.Height << " checked in); the new picture is "
                          << (out / name) << ", and scripts/pictures takes them all again into the source tree";
    }
}

} // namespace
