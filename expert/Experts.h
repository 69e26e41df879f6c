// The two experts the library registers with its host. Both start the same generation run;
// they differ only in where the host offers them (the gallery, the Help menu).
#pragma once

#include "platform/ide/ToolIntf.h"

class TTamrix : public TIExpert {
public:
    std::string ExpertName() override;
    std::string ExpertComment() override;
    // The bitmap "TamrixBMP" of the library's own resources, loaded anew on every call; the
    // null handle when it cannot be loaded. The caller owns the handle.
    HBITMAP ExpertGlyph() override;
    uint8_t ExpertStyle() override;
    uint8_t ExpertState() override;
    std::string ExpertIDString() override;
    // Only an expert of the Help menu has a menu text; a host asking this one gets none.
    std::string ExpertMenuText() override;
    void Execute() override;
};

class TTamrixOnHelpMenu : public TTamrix {
public:
    std::string ExpertName() override;
    uint8_t ExpertStyle() override;
    // TTamrix's identification with ".1" after it, built on every call.
    std::string ExpertIDString() override;
    std::string ExpertMenuText() override;
};
