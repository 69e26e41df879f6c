// The processor-fault support: a fault the system reports becomes the class library's
// exception for it, so a handler up the stack can catch it like any other error.
#include "platform/rtl/SysUtils.h"

#include <cstdio>

// The destructor is each class's only virtual function defined outside the class body, so this
// definition also places the class's type information in the library.
#define TAMRIX_EXCEPTION_DESTRUCTOR(Name) Name::~Name() = default

TAMRIX_EXCEPTION_DESTRUCTOR(EIntError);
TAMRIX_EXCEPTION_DESTRUCTOR(EDivByZero);
TAMRIX_EXCEPTION_DESTRUCTOR(ERangeError);
TAMRIX_EXCEPTION_DESTRUCTOR(EIntOverflow);
TAMRIX_EXCEPTION_DESTRUCTOR(EProcessorException);
TAMRIX_EXCEPTION_DESTRUCTOR(EFault);
TAMRIX_EXCEPTION_DESTRUCTOR(EGPFault);
TAMRIX_EXCEPTION_DESTRUCTOR(EStackFault);
TAMRIX_EXCEPTION_DESTRUCTOR(EPageFault);
TAMRIX_EXCEPTION_DESTRUCTOR(EInvalidOpCode);
TAMRIX_EXCEPTION_DESTRUCTOR(EBreakpoint);
TAMRIX_EXCEPTION_DESTRUCTOR(ESingleStep);

void HandleProcessorFault(uint16_t faultNumber, uint16_t faultSegment, uint16_t faultOffset)
{
    char address[16];
    std::snprintf(address, sizeof address, "%04X:%04X", faultSegment, faultOffset);
    const std::string at = std::string(" at ") + address;
    // Every branch throws, which keeps the [[noreturn]] promise. Faults 0, 4 and 5 raise classes
    // under EIntError, which a handler for EProcessorException does not catch; 6, 12, 13 and 14
    // fall under EFault, while 1 and 3 derive from EProcessorException directly.
    switch (faultNumber) {
    case 0: throw EDivByZero("Division by zero" + at);
    case 1: throw ESingleStep("Single step interrupt" + at);
    case 3: throw EBreakpoint("Breakpoint interrupt" + at);
    case 4: throw EIntOverflow("Integer overflow" + at);
    case 5: throw ERangeError("Range check error" + at);
    case 6: throw EInvalidOpCode("Invalid opcode" + at);
    case 12: throw EStackFault("Stack fault" + at);
    case 13: throw EGPFault("General protection fault" + at);
    case 14: throw EPageFault("Page fault" + at);
    // A number without a class of its own is named in the text: fault 7 at segment 0x1A, offset
    // 0x2F reads "Processor fault 7 at 001A:002F".
    default: throw EProcessorException("Processor fault " + std::to_string(faultNumber) + at);
    }
}
