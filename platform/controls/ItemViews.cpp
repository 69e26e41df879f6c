#include "platform/controls/ItemViews.h"

// Defined here, so that the interfaces' type information lives in one module and a
// control of any module is found through them.
IItems::~IItems() = default;
IItemView::~IItemView() = default;
IDropDownItems::~IDropDownItems() = default;
ICellView::~ICellView() = default;
