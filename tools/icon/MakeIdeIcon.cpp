// Paints the IDE's application icon at the sizes desktops look for and writes it as the icon
// theme's PNG files: FOLDER/hicolor/SIZExSIZE/apps/tamrix-ide.png.
// Usage: make-ide-icon FOLDER
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/graphics/Graphics.h"
#include "tools/icon/ToolkitIcon.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-ide-icon FOLDER\n");
        return 2;
    }
    try {
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const std::string size = std::to_string(side) + "x" + std::to_string(side);
            const std::filesystem::path folder = std::filesystem::path(argv[1]) / "hicolor" / size / "apps";
            std::filesystem::create_directories(folder);
            TBitmap bitmap;
            bitmap.SetWidth(side);
            bitmap.SetHeight(side);
            PaintToolkitIcon(*bitmap.Canvas(), side);
            bitmap.SaveToPNGFile((folder / "tamrix-ide.png").string());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-ide-icon: %s\n", e.what());
        return 1;
    }
    return 0;
}
