// A test expert library whose entry point raises the IDE's own end-of-input signal, as if
// no more input could come: it must not end the IDE.
#include "TestExpert.h"

#include "platform/rtl/SysUtils.h"

EXPERT_ENTRY bool INITEXPERT0012(TIToolServices*, TExpertRegisterProc, TExpertTerminateProc*)
{
    throw EInputExhausted("the input ended, says the expert");
}
