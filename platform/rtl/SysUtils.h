// The run-time library, the platform's lowest layer (platform/rtl): exceptions, strings and
// their case rules, formatting and file access, needed by every layer above and needing none.
//
// The class library's exception classes. Every error the platform and the system raise
// derives from Exception and carries its text in Message().
#pragma once

#include "platform/rtl/Export.h"

#include <cstdint>
#include <exception>
#include <string>

class TAMRIX_PLATFORM_EXPORT Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    ~Exception() override;

    const std::string& Message() const { return FMessage; }
    void SetMessage(std::string message) { FMessage = std::move(message); }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

#define TAMRIX_EXCEPTION_CLASS(Name, Base)                                                                             \
    class TAMRIX_PLATFORM_EXPORT Name : public Base {                                                                  \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
        ~Name() override;                                                                                              \
    }

TAMRIX_EXCEPTION_CLASS(EOutOfMemory, Exception);
TAMRIX_EXCEPTION_CLASS(EConvertError, Exception);
TAMRIX_EXCEPTION_CLASS(EInvalidCast, Exception);
TAMRIX_EXCEPTION_CLASS(EInvalidOperation, Exception);
TAMRIX_EXCEPTION_CLASS(EListError, Exception);
TAMRIX_EXCEPTION_CLASS(EStringListError, Exception);
TAMRIX_EXCEPTION_CLASS(EComponentError, Exception);
TAMRIX_EXCEPTION_CLASS(EPropertyError, Exception);
TAMRIX_EXCEPTION_CLASS(EResNotFound, Exception);
TAMRIX_EXCEPTION_CLASS(EInOutError, Exception);
TAMRIX_EXCEPTION_CLASS(EStreamError, Exception);
TAMRIX_EXCEPTION_CLASS(EFCreateError, EStreamError);
TAMRIX_EXCEPTION_CLASS(EFOpenError, EStreamError);
TAMRIX_EXCEPTION_CLASS(EFilerError, EStreamError);
TAMRIX_EXCEPTION_CLASS(EReadError, EFilerError);
TAMRIX_EXCEPTION_CLASS(EWriteError, EFilerError);
TAMRIX_EXCEPTION_CLASS(EClassNotFound, EFilerError);
TAMRIX_EXCEPTION_CLASS(EParserError, Exception);
TAMRIX_EXCEPTION_CLASS(EOutOfResources, EOutOfMemory);
TAMRIX_EXCEPTION_CLASS(EInvalidGraphic, Exception);
TAMRIX_EXCEPTION_CLASS(EInvalidGraphicOperation, Exception);
TAMRIX_EXCEPTION_CLASS(EInvalidGridOperation, Exception);
// A message loop would wait for input that no input source can ever deliver.
TAMRIX_EXCEPTION_CLASS(EInputExhausted, Exception);

// Processor faults, as the fault handler reports them.
TAMRIX_EXCEPTION_CLASS(EIntError, Exception);
TAMRIX_EXCEPTION_CLASS(EDivByZero, EIntError);
TAMRIX_EXCEPTION_CLASS(ERangeError, EIntError);
TAMRIX_EXCEPTION_CLASS(EIntOverflow, EIntError);
TAMRIX_EXCEPTION_CLASS(EProcessorException, Exception);
TAMRIX_EXCEPTION_CLASS(EFault, EProcessorException);
TAMRIX_EXCEPTION_CLASS(EGPFault, EFault);
TAMRIX_EXCEPTION_CLASS(EStackFault, EFault);
TAMRIX_EXCEPTION_CLASS(EPageFault, EFault);
TAMRIX_EXCEPTION_CLASS(EInvalidOpCode, EFault);
TAMRIX_EXCEPTION_CLASS(EBreakpoint, EProcessorException);
TAMRIX_EXCEPTION_CLASS(ESingleStep, EProcessorException);

// The class library's processor-fault handler: raises the exception for the processor's
// fault (interrupt) number, its message naming the faulting address segment:offset.
[[noreturn]] TAMRIX_PLATFORM_EXPORT void HandleProcessorFault(uint16_t faultNumber, uint16_t faultSegment,
                                                              uint16_t faultOffset);

#include <cstdint>
#include <string_view>

// Text helpers. Names compare case-insensitively by upper-casing only the letters a to z,
// as the class library does for identifiers, profile keys and file names.
TAMRIX_PLATFORM_EXPORT char UpCase(char c);
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
int CompareText(std::string_view a, std::string_view b);
TAMRIX_PLATFORM_EXPORT bool SameText(std::string_view a, std::string_view b);
// Windows-1252 aware variants: accented letters fold too. Sorted string lists order by these.
std::string AnsiUpperCase(std::string_view s);
int AnsiCompareText(std::string_view a, std::string_view b);

std::string Trim(std::string_view s);
TAMRIX_PLATFORM_EXPORT std::string IntToStr(int64_t value);
// Decimal with an optional sign, or hexadecimal after '$'; EConvertError when s is not one.
TAMRIX_PLATFORM_EXPORT int32_t StrToInt(std::string_view s);
TAMRIX_PLATFORM_EXPORT int32_t StrToIntDef(std::string_view s, int32_t defaultValue);
TAMRIX_PLATFORM_EXPORT bool IsValidIdent(std::string_view s);
// A message made safe for a terminal, as every program writes its messages: control
// characters (C0, DEL, and C1 encoded in UTF-8) and bytes that are not UTF-8 appear as \xHH
// escapes and a backslash as \\, so that no text taken from a file, a path or an expert can
// send the terminal a command. Line feeds pass.
TAMRIX_PLATFORM_EXPORT std::string EscapeForTerminal(std::string_view text);
