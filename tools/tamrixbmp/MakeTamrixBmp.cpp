// Paints the library's 60 x 40 picture "TamrixBMP" (expert glyph and welcome page) and writes
// it as a 16-colour BMP file. Usage: make-tamrixbmp OUTPUT.bmp
#include <cstdio>
#include <exception>

#include "platform/graphics/Graphics.h"

namespace {

// Later shapes cover earlier ones, so the calls run from back to front: desk, form, panel, wand,
// sparks.
void Paint(TCanvas& c)
{
    // A small form on a teal desk, with a wand that makes components.
    c.Pen()->SetColor(clTeal);
    c.Brush()->SetColor(clTeal);
    c.Rectangle(0, 0, 60, 40);

    c.Pen()->SetColor(clBlack);
    c.Brush()->SetColor(clSilver);
    c.Rectangle(3, 4, 41, 35);
    c.Brush()->SetColor(clNavy);
    // Right and bottom edges are exclusive: the form covers x 3 to 40 and this bar 4 to 39, which
    // leaves the black outline intact.
    c.FillRect(Rect(4, 5, 40, 11));
    c.Brush()->SetColor(clSilver);
    c.FillRect(Rect(35, 6, 39, 10));

    c.Pen()->SetColor(clWhite);
    c.MoveTo(7, 30);
    c.LineTo(7, 14);
    c.LineTo(37, 14);
    // Only the colour changes here; the line goes on from (37, 14). White left and top edges with
    // grey right and bottom ones make the panel look raised.
    c.Pen()->SetColor(clGray);
    c.LineTo(37, 30);
    c.LineTo(7, 30);

    c.Brush()->SetColor(clWhite);
    c.FillRect(Rect(10, 17, 34, 21));
    c.Brush()->SetColor(clMaroon);
    c.FillRect(Rect(10, 24, 20, 28));
    c.Brush()->SetColor(clGreen);
    c.FillRect(Rect(23, 24, 34, 28));

    c.Pen()->SetColor(clBlack);
    c.Pen()->SetWidth(2);
    c.MoveTo(55, 37);
    c.LineTo(44, 14);
    c.Pen()->SetWidth(1);
    c.Pen()->SetColor(clYellow);
    const TPoint star[][2] = {{{43, 7}, {43, 16}}, {{39, 11}, {48, 11}}, {{40, 8}, {47, 15}}, {{46, 8}, {39, 15}}};
    // LineTo leaves out its end point, so the ray from (39, 11) to (48, 11) paints x 39 to 47,
    // centred on 43.
    for (const auto& ray : star) {
        c.MoveTo(ray[0].X, ray[0].Y);
        c.LineTo(ray[1].X, ray[1].Y);
    }
    c.SetPixels(43, 11, clWhite);
    c.SetPixels(52, 5, clYellow);
    c.SetPixels(56, 12, clYellow);
    c.SetPixels(50, 22, clWhite);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-tamrixbmp OUTPUT.bmp\n");
        return 2;
    }
    try {
        TBitmap bitmap;
        bitmap.SetWidth(60);
        bitmap.SetHeight(40);
        bitmap.SetPixelFormat(pf4bit);
        // Paint uses fixed coordinates, so the bitmap needs its full size first.
        Paint(*bitmap.Canvas());
        bitmap.SaveToFile(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-tamrixbmp: %s\n", e.what());
        return 1;
    }
    return 0;
}
