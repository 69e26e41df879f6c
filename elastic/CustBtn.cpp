/*
 * Supplies the one class record for TCustBtn, built on first use.
 */
#include "elastic/CustBtn.h"

TClass TCustBtn::StaticClassType()
{
    static const TClassInfo info("TCustBtn", "Elastic", TSpeedButton::StaticClassType(), FactoryOf<TCustBtn>(), {});
    return &info;
}
