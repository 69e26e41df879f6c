// Every control and form class of the platform is in the class registry from the moment
// the platform is loaded, so that stored forms, formtool and any module create them by name.
// A table is built when its class's name is first asked for: a program builds only those of
// the classes it uses.
#include "platform/controls/StandardClasses.h"

#include "platform/classes/Persistent.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Grids.h"
#include "platform/controls/Mask.h"
#include "platform/controls/Menus.h"
#include "platform/controls/Outline.h"

namespace {

// With every ancestor of each class, so that a look-up of an ancestor's name finds it.
constexpr TWaitingClass Standard[] = {
    {"TPersistent", &TPersistent::StaticClassType},
    {"TComponent", &TComponent::StaticClassType},
    {"TControl", &TControl::StaticClassType},
    {"TWinControl", &TWinControl::StaticClassType},
    {"TGraphicControl", &TGraphicControl::StaticClassType},
    {"TCustomControl", &TCustomControl::StaticClassType},
    {"THintWindow", &THintWindow::StaticClassType},
    {"TCustomLabel", &TCustomLabel::StaticClassType},
    {"TLabel", &TLabel::StaticClassType},
    {"TCustomEdit", &TCustomEdit::StaticClassType},
    {"TEdit", &TEdit::StaticClassType},
    {"TCustomMaskEdit", &TCustomMaskEdit::StaticClassType},
    {"TCustomMemo", &TCustomMemo::StaticClassType},
    {"TMemo", &TMemo::StaticClassType},
    {"TCustomComboBox", &TCustomComboBox::StaticClassType},
    {"TComboBox", &TComboBox::StaticClassType},
    {"TButtonControl", &TButtonControl::StaticClassType},
    {"TButton", &TButton::StaticClassType},
    {"TCustomCheckBox", &TCustomCheckBox::StaticClassType},
    {"TCheckBox", &TCheckBox::StaticClassType},
    {"TRadioButton", &TRadioButton::StaticClassType},
    {"TCustomGroupBox", &TCustomGroupBox::StaticClassType},
    {"TGroupBox", &TGroupBox::StaticClassType},
    {"TCustomListBox", &TCustomListBox::StaticClassType},
    {"TListBox", &TListBox::StaticClassType},
    {"TCustomGrid", &TCustomGrid::StaticClassType},
    {"TStringGrid", &TStringGrid::StaticClassType},
    {"TCustomOutline", &TCustomOutline::StaticClassType},
    {"TOutline", &TOutline::StaticClassType},
    {"TCustomPanel", &TCustomPanel::StaticClassType},
    {"TPanel", &TPanel::StaticClassType},
    {"TBevel", &TBevel::StaticClassType},
    {"TImage", &TImage::StaticClassType},
    {"TPage", &TPage::StaticClassType},
    {"TNotebook", &TNotebook::StaticClassType},
    {"TCustomRadioGroup", &TCustomRadioGroup::StaticClassType},
    {"TBitBtn", &TBitBtn::StaticClassType},
    {"TSpeedButton", &TSpeedButton::StaticClassType},
    {"TCustomForm", &TCustomForm::StaticClassType},
    {"TForm", &TForm::StaticClassType},
    {"TMenu", &TMenu::StaticClassType},
    {"TMainMenu", &TMainMenu::StaticClassType},
    {"TMenuItem", &TMenuItem::StaticClassType},
};

const bool Registered = (RegisterClassesWhenAsked(Standard), true);

} // namespace

std::span<const TWaitingClass> StandardClasses() { return Standard; }
