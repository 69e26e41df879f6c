#include "host/SaveModuleDlg.h"

TClass TSaveModuleDlg::StaticClassType()
{
    static const TClassInfo info("TSaveModuleDlg", "SaveModuleDlg", TForm::StaticClassType(),
                                 FactoryOf<TSaveModuleDlg>(), {});
    return &info;
}
