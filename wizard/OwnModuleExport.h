// Finding an exported entry point of the module (program or shared library) that holds the
// calling code, by name through the dynamic loader, exactly as any other module finds it.
#pragma once

// The address of the function exported under name by the module holding the wizard;
// nullptr when that module exports none (a program linked without exported symbols).
void* FindOwnModuleExport(const char* name);
