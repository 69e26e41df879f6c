// Conversion of stored forms between the binary form stream and its text form.
#pragma once

#include "platform/rtl/Export.h"

#include <string>
#include <string_view>

class TReader;

// True when data starts with the binary form stream's signature.
TAMRIX_PLATFORM_EXPORT bool IsBinaryForm(std::string_view data);

// The text form of a binary form stream. Raises EReadError, naming the byte offset and
// the component and property, when the stream is malformed.
TAMRIX_PLATFORM_EXPORT std::string ObjectBinaryToText(std::string_view binary);

// The binary form stream of a text form. Raises EParserError, naming the line and the
// component and property, when the text is malformed.
TAMRIX_PLATFORM_EXPORT std::string ObjectTextToBinary(std::string_view text);

// Whether the text form can name a property so: identifiers joined by dots ("Font.Size"),
// the first of them neither "object" nor "end". The binary form's readers refuse any other.
bool IsPropertyNameText(std::string_view name);

// The next value of reader as the text form writes it; its lines after the first start
// at indent.
TAMRIX_PLATFORM_EXPORT std::string ReadValueText(TReader& reader, int indent);
