// The services object the IDE hands every expert library: the operations of the expert
// interface, answered by the IDE. The IDE owns it; an expert's Release leaves it alone.
#pragma once

#include "platform/ide/ToolIntf.h"

class TIde;

class TToolServices : public TIToolServices {
public:
    explicit TToolServices(TIde& ide) : FIde(ide) {}

    void Release() override {}
    HWND MainWindowHandle() override;
    int16_t HostUnitCount() override;
    std::string HostUnitName(int16_t index) override;
    bool OpenNewModule(const std::string& moduleName, TIStream* source, TIStream* form, uint8_t flags) override;

private:
    TIde& FIde;
};
