// Every control and form class of the platform is in the class registry from the moment
// the platform is loaded, so that stored forms, formtool and any module create them by name.
// Their tables are built when the registry is first asked.
#include "platform/classes/ClassRegistry.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Grids.h"
#include "platform/controls/Mask.h"
#include "platform/controls/Outline.h"

namespace {

const bool Registered = [] {
    RegisterClassesWhenAsked({
        &TControl::StaticClassType, &TWinControl::StaticClassType, &TGraphicControl::StaticClassType,
        &TCustomControl::StaticClassType, &THintWindow::StaticClassType,
        &TCustomLabel::StaticClassType, &TLabel::StaticClassType,
        &TCustomEdit::StaticClassType, &TEdit::StaticClassType, &TCustomMaskEdit::StaticClassType,
        &TCustomMemo::StaticClassType, &TMemo::StaticClassType,
        &TCustomComboBox::StaticClassType, &TComboBox::StaticClassType,
        &TButtonControl::StaticClassType, &TButton::StaticClassType,
        &TCustomCheckBox::StaticClassType, &TCheckBox::StaticClassType, &TRadioButton::StaticClassType,
        &TCustomGroupBox::StaticClassType, &TGroupBox::StaticClassType,
        &TCustomListBox::StaticClassType, &TListBox::StaticClassType,
        &TCustomGrid::StaticClassType, &TStringGrid::StaticClassType,
        &TCustomOutline::StaticClassType, &TOutline::StaticClassType,
        &TCustomPanel::StaticClassType, &TPanel::StaticClassType, &TBevel::StaticClassType,
        &TImage::StaticClassType, &TPage::StaticClassType, &TNotebook::StaticClassType,
        &TCustomRadioGroup::StaticClassType,
        &TBitBtn::StaticClassType, &TSpeedButton::StaticClassType,
        &TCustomForm::StaticClassType, &TForm::StaticClassType,
        &TMenu::StaticClassType, &TMainMenu::StaticClassType, &TMenuItem::StaticClassType,
    });
    return true;
}();

} // namespace
