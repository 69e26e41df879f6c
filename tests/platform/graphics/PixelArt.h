// Pictures of small bitmaps as rows of characters, so that raster tests read like the pixels.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/Graphics.h"

// One character per pixel colour: '.' white, '#' black, 'r' red, 'g' lime, 'b' blue, 'y' yellow,
// '?' anything else.
inline std::vector<std::string> PixelArt(TBitmap& bitmap)
{
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.Width(); ++x) {
            switch (TColor(bitmap.ScanLine(y)[x])) {
            case clWhite: row += '.'; break;
            case clBlack: row += '#'; break;
            case clRed: row += 'r'; break;
            case clLime: row += 'g'; break;
            case clBlue: row += 'b'; break;
            case clYellow: row += 'y'; break;
            default: row += '?';
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// A white bitmap of the given size.
inline void MakeBlank(TBitmap& bitmap, int width, int height)
{
    bitmap.SetWidth(width);
    bitmap.SetHeight(height);
    bitmap.Canvas()->Brush()->SetColor(clWhite);
    bitmap.Canvas()->FillRect(Rect(0, 0, width, height));
}
