/*
 * Holds the one definition of ESdlError's destructor, outside the class.
 */
#include "platform/display/SdlError.h"

ESdlError::~ESdlError() = default;
