/*
 * Answers the host's questions about two experts and starts the generation run. The Help menu
 * expert overrides only its name, style, identification and menu text, so changes to the other
 * answers or to Execute affect both.
 */
#include "expert/Experts.h"

#include "expert/GenerationRun.h"
#include "platform/module/Module.h"

std::string TTamrix::ExpertName() { return "Tamrix"; }

std::string TTamrix::ExpertComment() { return "Tamrix ToolKit Expert"; }

HBITMAP TTamrix::ExpertGlyph() { return LoadBitmap(HInstance, "TamrixBMP"); }

uint8_t TTamrix::ExpertStyle() { return esForm; }

uint8_t TTamrix::ExpertState() { return esEnabled; }

std::string TTamrix::ExpertIDString() { return "Ostrel.Tamrix"; }

std::string TTamrix::ExpertMenuText() { return {}; }

void TTamrix::Execute() { RunGeneration(); }

std::string TTamrixOnHelpMenu::ExpertName() { return "Tamrix ToolKit (File)"; }

uint8_t TTamrixOnHelpMenu::ExpertStyle() { return esStandard; }

// The qualified call reaches the base version; an unqualified one would call itself without end.
std::string TTamrixOnHelpMenu::ExpertIDString() { return TTamrix::ExpertIDString() + ".1"; }

std::string TTamrixOnHelpMenu::ExpertMenuText() { return "&Tamrix ToolKit..."; }
