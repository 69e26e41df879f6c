// The services object the IDE hands every expert library: the operations of the expert
// interface, answered from what the IDE gives it (TServicesHost), without knowing the IDE.
// The IDE owns it; an expert's Release leaves it alone.
#pragma once

#include "platform/ide/ToolIntf.h"

#include <string>
#include <vector>

// What the services answer from: the IDE, as far as an expert may see it.
class TServicesHost {
public:
    virtual HWND MainWindowHandle() = 0;
    // The project's units, in the order of its uses clause.
    virtual const std::vector<std::string>& HostUnits() const = 0;
    virtual bool OpenNewModule(const std::string& moduleName, TIStream* source, TIStream* form, uint8_t flags) = 0;

protected:
    ~TServicesHost() = default;
};

class TToolServices : public TIToolServices {
public:
    explicit TToolServices(TServicesHost& host) : FHost(host) {}

    void Release() override {}
    HWND MainWindowHandle() override;
    int16_t HostUnitCount() override;
    std::string HostUnitName(int16_t index) override;
    bool OpenNewModule(const std::string& moduleName, TIStream* source, TIStream* form, uint8_t flags) override;

private:
    TServicesHost& FHost;
};
