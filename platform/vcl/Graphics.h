// The class library's graphics: colours, fonts, pens, brushes, the canvas, bitmaps and pictures.
#pragma once

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Brush.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Colors.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/Graphic.h"
#include "platform/vcl/Pen.h"
#include "platform/vcl/Picture.h"
