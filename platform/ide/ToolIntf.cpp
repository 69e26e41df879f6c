/*
 * Default destruction and version for objects shared with the host.
 */
#include "platform/ide/ToolIntf.h"

TInterface::~TInterface() = default;

void TInterface::Release() { delete this; }

int32_t TInterface::GetVersion() { return 0; }
