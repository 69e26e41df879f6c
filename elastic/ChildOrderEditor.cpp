// The child order editor: a modal dialog, built at run time, in which the user moves the
// panel's visible children up and down; OK makes the list the panel's new order.
#include "elastic/KorElastic.h"

#include "elastic/CustBtn.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/Forms.h"
#include "platform/controls/StdCtrls.h"
#include "platform/module/Module.h"

#include <algorithm>
#include <memory>

namespace {

// The one editor's list and move buttons while it runs, for the move buttons' handler.
TListBox* OrderList = nullptr;
TCustBtn* MoveUpButton = nullptr;
TCustBtn* MoveDownButton = nullptr;

// Ends the editing state on every way out, exceptions included.
class TEditingOrder {
public:
    explicit TEditingOrder(bool& flag) : FFlag(flag) { FFlag = true; }
    ~TEditingOrder()
    {
        FFlag = false;
        OrderList = nullptr;
        MoveUpButton = MoveDownButton = nullptr;
    }

private:
    bool& FFlag;
};

template <typename T>
T* Place(TForm* form, const char* name, int left, int top, int width, int height)
{
    // The form owns what it shows, so freeing it frees them (parents here do not destroy
    // their children) and automation finds them on it by name.
    auto* control = new T(form);
    control->SetName(name);
    control->SetParent(form);
    control->SetBounds(int16_t(left), int16_t(top), int16_t(width), int16_t(height));
    return control;
}

TBitBtn* PlaceButton(TForm* form, const char* name, TBitBtnKind kind, int left)
{
    auto* button = Place<TBitBtn>(form, name, left, 315, 77, 27);
    button->SetKind(kind);
    button->Font()->SetName("Arial");
    button->Font()->SetSize(8);
    button->Font()->SetStyle(button->Font()->Style() - TFontStyles{fsBold});
    button->SetMargin(2);
    button->SetNumGlyphs(2);
    return button;
}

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

    auto form = std::make_unique<TForm>(Application);
    form->SetName("ChildOrderDlg");
    form->SetCaption("Child order");
    form->SetBorderIcons({});
    form->SetBorderStyle(bsDialog);
    form->SetBounds(0, 0, 267, 375);
    form->SetPosition(poScreenCenter);

    TListBox* list = Place<TListBox>(form.get(), "OrderList", 14, 14, 199, 287);
    list->SetIntegralHeight(false);
    list->Font()->SetName("Arial");
    list->Font()->SetSize(10);
    PlaceButton(form.get(), "OK", bkOK, 8);
    PlaceButton(form.get(), "Cancel", bkCancel, 95);
    Place<TBevel>(form.get(), "Frame", 8, 8, 244, 298)->SetStyle(bsLowered);
    const int buttonLeft = form->Width() - 51;
    auto* up = Place<TCustBtn>(form.get(), "MoveUp", buttonLeft, form->Height() / 2 - 90, 29, 29);
    auto* down = Place<TCustBtn>(form.get(), "MoveDown", buttonLeft, form->Height() / 2 - 30, 29, 29);
    up->OnClick = down->OnClick = [this](TObject* sender) { OrderButtonClick(sender); };
    OrderList = list;
    MoveUpButton = up;
    MoveDownButton = down;

    for (int k = 0; k < FOrderCount && k < MaxOrder; ++k) {
        const int entry = FCtOrd[size_t(k)];
        if (entry >= 0 && entry < count && Controls(entry)->Visible())
            list->Items()->Add(Controls(entry)->Name());
    }

    if (form->ShowModal() != mrOk)
        return;

    const int items = std::min(list->Items()->Count(), int(MaxOrder));
    for (int j = 0; j < items; ++j) {
        const std::string name = list->Items()->Strings(j);
        for (int i = 0; i < count; ++i)
            if (Controls(i)->Name() == name) {
                FCtOrd[size_t(j)] = static_cast<int8_t>(i);
                break;
            }
    }
    // The list now holds exactly the listed children.
    std::fill(FCtOrd.begin() + items, FCtOrd.end(), OrderEnd);
    FOrderCount = int16_t(items);
    form.reset();
    Invalidate();
}

void TKorElastic::OrderButtonClick(TObject* Sender)
{
    if (!OrderList || OrderList->ItemIndex() == -1)
        return;
    const int i = OrderList->ItemIndex();
    int target = -1;
    if (Sender == MoveUpButton && i > 0)
        target = i - 1;
    else if (Sender == MoveDownButton && i < OrderList->Items()->Count() - 1)
        target = i + 1;
    if (target < 0)
        return;
    OrderList->Items()->Exchange(i, target);
    OrderList->SetItemIndex(int16_t(target));
    OrderList->SetFocus();
}
