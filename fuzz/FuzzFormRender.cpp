// libFuzzer target: the path a stored form takes through formtool render. Any bytes are
// read as a text or binary form with every control class registered; a form that reads is
// created, shown headless and painted. Only the reader's, the parser's and the controls'
// own errors may end it, and everything it made is gone afterwards (the leak checker sees).
#include "platform/rtl/SysUtils.h"
#include "platform/win/WinUserTesting.h"
#include "tools/formtool/FormLoad.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        std::unique_ptr<TForm> form = LoadStoredForm(input);
        TBitmap picture;
        ShowAndPaint(*form, picture);
    } catch (const Exception&) {
    }
    ResetWindowSystem();
    return 0;
}
