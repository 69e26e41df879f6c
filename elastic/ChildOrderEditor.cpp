// The child order editor: a modal dialog, built at run time, in which the user moves the
// panel's visible children up and down; OK makes the list the panel's new order.
#include "elastic/KorElastic.h"

#include "platform/module/Module.h"
#include "platform/vcl/Dialogs.h"

namespace {

// Ends the editing state on every way out, exceptions included.
class TEditingOrder {
public:
    explicit TEditingOrder(bool& flag) : FFlag(flag) { FFlag = true; }
    ~TEditingOrder() { FFlag = false; }

private:
    bool& FFlag;
};

} // namespace

void TKorElastic::EditChildOrder(const std::string& value)
{
    TEditingOrder editing(FEditingOrder);
    const int count = ControlCount();
    if (count < 2) {
        // Only an explicit "1" asks why; a stored form's "<Change Order>" passes silently.
        if (value == "1")
            MessageDlg(Application, count == 0 ? "No contols found !" : "Too few controls!", "Error", mtError,
                       TMsgDlgButtons{mbOK});
        FEditingOrder = false;
        Invalidate();
        return;
    }
    FLastChildCount = int16_t(count);
}

void TKorElastic::OrderButtonClick(TObject*) {}
