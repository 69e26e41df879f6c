/*
 * Describes the hidden server form to the class system and keeps it minimised.
 */
#include "expert/Frmdll.h"

#include "platform/classes/MethodTable.h"

TFrmContainer* FrmContainer = nullptr;

TClass TFrmContainer::StaticClassType()
{
    static const TClassInfo info("TFrmContainer", "Frmdll", TForm::StaticClassType(), FactoryOf<TFrmContainer>(), {});
    // The static initialiser registers the handler by name just once, however often the class is
    // asked for.
    static const bool methods = (RegisterMethods(&info, {Method("FormResize", &TFrmContainer::FormResize)}), true);
    (void)methods;
    return &info;
}

void TFrmContainer::FormResize(TObject*)
{
    // Without this check, a resize caused by minimising could set the state again.
    if (WindowState() != wsMinimized)
        SetWindowState(wsMinimized);
}
