// The class library's exception classes. Every error the platform and the system raise
// derives from Exception and carries its text in Message().
#pragma once

#include <exception>
#include <string>

// Message() and what() read the same stored string, so a text changed with SetMessage shows
// through both. The pointer from what() holds only until the message is next changed or the
// exception is destroyed.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    ~Exception() override;

    const std::string& Message() const { return FMessage; }
    void SetMessage(std::string message) { FMessage = std::move(message); }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

// The base's constructors are inherited, so each class is built from a message alone. The
// destructor is only declared here, so a class on this list needs one definition of it in a source
// file to link.
#define TAMRIX_EXCEPTION_CLASS(Name, Base)                  \
    class Name : public Base {                              \
    public:                                                 \
        using Base::Base;                                   \
        ~Name() override;                                   \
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
// A handler for EStreamError also catches EFilerError and the classes below that. A handler for
// EReadError or EWriteError must therefore stand before one for either base, or it is never
// reached.
TAMRIX_EXCEPTION_CLASS(EFCreateError, EStreamError);
TAMRIX_EXCEPTION_CLASS(EFOpenError, EStreamError);
TAMRIX_EXCEPTION_CLASS(EFilerError, EStreamError);
TAMRIX_EXCEPTION_CLASS(EReadError, EFilerError);
TAMRIX_EXCEPTION_CLASS(EWriteError, EFilerError);
TAMRIX_EXCEPTION_CLASS(EClassNotFound, EFilerError);
TAMRIX_EXCEPTION_CLASS(EParserError, Exception);
// A handler for EOutOfMemory catches this one too.
TAMRIX_EXCEPTION_CLASS(EOutOfResources, EOutOfMemory);
TAMRIX_EXCEPTION_CLASS(EInvalidGraphic, Exception);
TAMRIX_EXCEPTION_CLASS(EInvalidGraphicOperation, Exception);
