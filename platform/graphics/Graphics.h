// The graphics layer (platform/graphics), over the object layer: colours, graphics objects,
// bitmaps, pictures and the canvas that draws them; raster/ holds the pixel buffers, font
// faces and image codecs beneath. It knows nothing of controls.
//
// The class library's graphics: colours, fonts, pens, brushes, the canvas, bitmaps and pictures.
#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/Pen.h"
#include "platform/graphics/Picture.h"
