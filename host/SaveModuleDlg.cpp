/*
 * Describes the save dialog's class and registers its two controls' fields by name.
 */
#include "host/SaveModuleDlg.h"

#include "platform/classes/FieldTable.h"

TClass TSaveModuleDlg::StaticClassType()
{
    static const TClassInfo info("TSaveModuleDlg", "SaveModuleDlg", TForm::StaticClassType(),
                                 FactoryOf<TSaveModuleDlg>(), {});
    // A static's initializer runs once, so repeated calls do not register the fields again.
    static const bool fields =
        (RegisterFields(&info, {Field("FileName", &TSaveModuleDlg::FFileName), Field("OK", &TSaveModuleDlg::FOK)}),
         true);
    (void)fields;
    return &info;
}
