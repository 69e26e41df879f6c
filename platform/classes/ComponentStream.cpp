/*
 * Moves whole component trees between streams or module resources and live objects. Reading ends
 * in ReadFormData, which turns text into the binary form first so that TReader handles a single
 * format, and reports how much input was used so that ReadComponent can place the stream.
 */
#include "platform/classes/ComponentStream.h"

#include "platform/classes/Component.h"
#include "platform/classes/FormStream.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"

#include <algorithm>
#include <string>

namespace {

TComponent* ReadFormData(std::string_view data, TComponent* instance, size_t* consumed, bool preview = false)
{
    if (!IsBinaryForm(data)) {
        const std::string binary = ObjectTextToBinary(data);
        TReader reader(binary);
        reader.SetPreview(preview);
        *consumed = data.size();
        return reader.ReadRootComponent(instance);
    }
    TReader reader(data);
    reader.SetPreview(preview);
    TComponent* result = reader.ReadRootComponent(instance);
    *consumed = reader.Position();
    return result;
}

} // namespace

TComponent* ReadComponent(TStream& stream, TComponent* instance)
{
    const int32_t start = stream.Position();
    // The form's length is unknown until it is parsed, so the rest of the stream is read and the
    // position set back afterwards: from 100 in a 500-byte stream, 400 bytes are read, and a
    // binary form of 120 leaves the stream at 220.
    std::string data(static_cast<size_t>(std::max(0, stream.Size() - start)), '\0');
    stream.ReadBuffer(data.data(), static_cast<int32_t>(data.size()));
    size_t consumed = 0;
    try {
        TComponent* result = ReadFormData(data, instance, &consumed);
        stream.SetPosition(start + static_cast<int32_t>(consumed));
        return result;
    } catch (...) {
        stream.SetPosition(start);
        throw;
    }
}

TComponent* ReadComponentPreview(std::string_view data, TComponent* instance)
{
    size_t consumed = 0;
    return ReadFormData(data, instance, &consumed, true);
}

void WriteComponent(TStream& stream, TComponent* instance)
{
    // The form is built in memory first, so an exception while writing the instance leaves the
    // stream untouched.
    TWriter writer;
    writer.WriteRootComponent(instance);
    stream.WriteBuffer(writer.Data().data(), static_cast<int32_t>(writer.Data().size()));
}

TComponent* ReadComponentRes(HINSTANCE module, std::string_view resourceName, TComponent* instance)
{
    TResourceStream stream(module, resourceName);
    return ReadComponent(stream, instance);
}

bool InitComponentRes(HINSTANCE module, TComponent* instance)
{
    // Only the instance's own class name is tried. Testing first turns a missing resource into
    // false, while errors within the form still reach the caller.
    if (!FindResourceData(module, instance->ClassName()).Found)
        return false;
    ReadComponentRes(module, instance->ClassName(), instance);
    return true;
}
