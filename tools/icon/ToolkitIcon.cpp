#include "tools/icon/ToolkitIcon.h"

#include <algorithm>

void PaintToolkitIcon(TCanvas& c, int side)
{
    const auto at = [side](int v) { return (v * side + 16) / 32; };
    const auto fill = [&](TColor color, int left, int top, int right, int bottom) {
        c.Brush()->SetColor(color);
        c.FillRect(Rect(at(left), at(top), at(right), at(bottom)));
    };
    const int thin = std::max(1, at(1));

    fill(clTeal, 0, 0, 32, 32);
    // The dialog: its frame, title bar, an edit and two buttons.
    fill(clBlack, 2, 5, 24, 29);
    c.Brush()->SetColor(clSilver);
    c.FillRect(Rect(at(2) + thin, at(5) + thin, at(24) - thin, at(29) - thin));
    fill(clNavy, 3, 6, 23, 10);
    fill(clWhite, 5, 13, 20, 16);
    fill(clGreen, 5, 20, 12, 25);
    fill(clMaroon, 14, 20, 20, 25);

    // The wand, and the star at its tip with a white spark in the middle.
    const auto line = [&](int x1, int y1, int x2, int y2) {
        c.MoveTo(at(x1), at(y1));
        c.LineTo(at(x2), at(y2));
    };
    c.Pen()->SetColor(clBlack);
    c.Pen()->SetWidth(std::max(1, at(2)));
    line(30, 30, 22, 12);
    c.Pen()->SetColor(clYellow);
    c.Pen()->SetWidth(thin);
    line(22, 4, 22, 13);
    line(18, 8, 27, 8);
    line(19, 5, 26, 12);
    line(25, 5, 18, 12);
    c.Pen()->SetWidth(1);
    c.Brush()->SetColor(clWhite);
    const int spark = at(22) - thin / 2, sparkTop = at(8) - thin / 2;
    c.FillRect(Rect(spark, sparkTop, spark + thin, sparkTop + thin));
}
