// What must hold for any input to the form stream converters: malformed input is
// rejected with the converter's own read or parse error, and whatever is accepted
// converts to the other form and back without change.
#pragma once

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Component.h"
#include "platform/classes/FormStream.h"
#include "platform/classes/Reader.h"
#include "platform/rtl/SysUtils.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace formfuzz {

[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "form round trip broken: %s\n", what);
    std::abort();
}

// Binary input: once accepted, its text must read back to a stream that prints the same text.
inline void CheckBinaryForm(std::string_view data)
{
    std::string text;
    try {
        text = ObjectBinaryToText(data);
    } catch (const EReadError&) {
        return;
    }
    const std::string again = ObjectTextToBinary(text);
    if (ObjectBinaryToText(again) != text)
        Fail("binary -> text -> binary -> text changed the text");
}

// Text input: once accepted, its stream must print as text that reads back to the same stream.
inline void CheckTextForm(std::string_view data)
{
    std::string binary;
    try {
        binary = ObjectTextToBinary(data);
    } catch (const EParserError&) {
        return;
    }
    if (ObjectTextToBinary(ObjectBinaryToText(binary)) != binary)
        Fail("text -> binary -> text -> binary changed the stream");
}

// Binary input read into components: either a whole form comes back, or a filer error
// with every component the reader made destroyed (the leak checker sees any left over).
inline void CheckComponentRead(std::string_view data)
{
    static const bool registered = (RegisterClass(TComponent::StaticClassType()), true);
    (void)registered;
    try {
        TReader reader(data);
        delete reader.ReadRootComponent();
    } catch (const EFilerError&) {
    }
}

} // namespace formfuzz
