// A component read from the text of a stored form, and one written back as text, both through
// the binary form stream as a module's stored forms travel.
#pragma once

#include "platform/classes/ComponentStream.h"
#include "platform/classes/FormStream.h"
#include "platform/classes/Streams.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The root component the text describes (its class registered), or null when it is no T.
template <class T>
std::unique_ptr<T> ReadFromText(const std::string& text)
{
    const std::string binary = ObjectTextToBinary(text);
    TMemoryStream stream;
    stream.WriteBuffer(binary.data(), static_cast<int32_t>(binary.size()));
    stream.SetPosition(0);
    return std::unique_ptr<T>(dynamic_cast<T*>(ReadComponent(stream)));
}

inline std::string WriteAsText(TComponent& component)
{
    TMemoryStream stream;
    WriteComponent(stream, &component);
    return ObjectBinaryToText(std::string_view(static_cast<const char*>(stream.Memory()), stream.Size()));
}
