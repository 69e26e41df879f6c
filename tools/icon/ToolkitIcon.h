// The toolkit's icon: a dialog with a wand over it, on the teal of the welcome picture. The
// wizard's form shows it at 32 pixels, the desktop's menu shows the IDE with it at every size.
#pragma once

#include "platform/graphics/Graphics.h"

// Paints the icon into the square (0, 0, side, side) of the canvas. It is drawn on a grid of
// 32, which other sides scale, pens included: at 32 every pixel is the grid's.
void PaintToolkitIcon(TCanvas& c, int side);
