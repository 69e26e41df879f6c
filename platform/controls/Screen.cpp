// The screen: its size, the active form and every form there is.
#include "platform/controls/Forms.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win/SystemMetrics.h"

namespace {

// Has no owner, so it lives as long as the program's static data.
TScreen TheScreen(nullptr);

} // namespace

TScreen* const Screen = &TheScreen;

TClass TScreen::StaticClassType()
{
    // A null factory: this class data offers no way to create another screen.
    static const TClassInfo info("TScreen", "Forms", TComponent::StaticClassType(), nullptr, {});
    return &info;
}

int16_t TScreen::Width() const { return GetSystemMetrics(SM_CXSCREEN); }

int16_t TScreen::Height() const { return GetSystemMetrics(SM_CYSCREEN); }

// Null when the active window's control is not a form, as well as when no control is found.
TCustomForm* TScreen::ActiveForm() const { return dynamic_cast<TCustomForm*>(FindControl(GetActiveWindow())); }

TCustomForm* TScreen::Forms(int index) const
{
    if (index < 0 || index >= FormCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FForms[size_t(index)];
}
