// Interim: the dialog comes with the forms and standard controls of the platform.
#include "elastic/KorElastic.h"

void TKorElastic::EditChildOrder(const std::string&)
{
    FEditingOrder = true;
    FEditingOrder = false;
    Invalidate();
}

void TKorElastic::OrderButtonClick(TObject*) {}
