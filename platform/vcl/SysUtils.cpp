#include "platform/vcl/SysUtils.h"

// Out-of-line destructors give each exception class one home for its type information,
// so that a class raised in one module is caught by its name in every other.
Exception::~Exception() = default;

#define TAMRIX_EXCEPTION_DESTRUCTOR(Name) Name::~Name() = default

TAMRIX_EXCEPTION_DESTRUCTOR(EOutOfMemory);
TAMRIX_EXCEPTION_DESTRUCTOR(EConvertError);
TAMRIX_EXCEPTION_DESTRUCTOR(EInvalidCast);
TAMRIX_EXCEPTION_DESTRUCTOR(EInvalidOperation);
TAMRIX_EXCEPTION_DESTRUCTOR(EListError);
TAMRIX_EXCEPTION_DESTRUCTOR(EStringListError);
TAMRIX_EXCEPTION_DESTRUCTOR(EComponentError);
TAMRIX_EXCEPTION_DESTRUCTOR(EPropertyError);
TAMRIX_EXCEPTION_DESTRUCTOR(EResNotFound);
TAMRIX_EXCEPTION_DESTRUCTOR(EInOutError);
TAMRIX_EXCEPTION_DESTRUCTOR(EStreamError);
TAMRIX_EXCEPTION_DESTRUCTOR(EFCreateError);
TAMRIX_EXCEPTION_DESTRUCTOR(EFOpenError);
TAMRIX_EXCEPTION_DESTRUCTOR(EFilerError);
TAMRIX_EXCEPTION_DESTRUCTOR(EReadError);
TAMRIX_EXCEPTION_DESTRUCTOR(EWriteError);
TAMRIX_EXCEPTION_DESTRUCTOR(EClassNotFound);
TAMRIX_EXCEPTION_DESTRUCTOR(EParserError);
