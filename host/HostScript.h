// The IDE's own script commands, on top of the automation language:
//   menu MENU ITEM        chooses an item of the main window's menu by the captions
//   gallery "NAME"        File > New..., the expert of that name, OK
//   save ["FILE"]         saves the active editor page (FILE relative to the project folder)
//   expect-module "NAME"  checks that an editor page of that name is open
#pragma once

#include "platform/automation/Script.h"

#include <vector>

class TIde;

std::vector<TScriptExtension> HostScriptCommands(TIde& ide);
