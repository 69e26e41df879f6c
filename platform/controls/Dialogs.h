// The class library's Dialogs unit: message boxes, modal forms built at run time with a
// text, an icon and a row of buttons.
#pragma once

#include "platform/controls/Forms.h"
#include "platform/rtl/Export.h"

enum TMsgDlgType : uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : uint8_t { mbYes, mbNo, mbOK, mbCancel, mbHelp, mbAbort, mbRetry, mbIgnore, mbAll };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

// A message form: its label is named "Message", its icon "Image" and each button after
// its caption without "&" ("OK", "Cancel", "Yes" ...), so that scripts can find them.
// Owned by owner (the application); the caller shows it modally and frees it.
TAMRIX_PLATFORM_EXPORT TForm* CreateMessageDialog(TComponent* owner, const std::string& text,
                                                  const std::string& caption, TMsgDlgType type, TMsgDlgButtons buttons);
// Shows a message form modally and answers the modal result of the pressed button.
TAMRIX_PLATFORM_EXPORT TModalResult MessageDlg(TComponent* owner, const std::string& text, const std::string& caption,
                                               TMsgDlgType type, TMsgDlgButtons buttons);
// The Windows message box over the active window: MB_ flags in, ID of the button out.
int16_t ShowMessageBox(TComponent* owner, const std::string& text, const std::string& caption, uint16_t flags);
