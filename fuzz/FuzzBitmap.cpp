// libFuzzer target: the bitmap reader. Any bytes are a picture or a graphic error; a picture
// read is written and reads back with its size.
#include "platform/classes/Streams.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/SysUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TMemoryStream stream;
    stream.Write(data, int32_t(size));
    stream.SetPosition(0);
    TBitmap bitmap;
    try {
        bitmap.LoadFromStream(&stream);
    } catch (const EInvalidGraphic&) {
        return 0;
    } catch (const EInvalidGraphicOperation&) {
        return 0;
    }
    TMemoryStream written;
    bitmap.SaveToStream(&written);
    written.SetPosition(0);
    TBitmap again;
    again.LoadFromStream(&written);
    if (again.Width() != bitmap.Width() || again.Height() != bitmap.Height()) {
        std::fprintf(stderr, "bitmap reader broken: a written picture reads back at another size\n");
        std::abort();
    }
    return 0;
}
