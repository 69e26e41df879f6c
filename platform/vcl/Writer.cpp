/*
 * Serialises values by appending them to FData, most of them as a one-byte type tag followed by a
 * payload whose layout the tag decides. Numbers go out low byte first and short texts behind a
 * single length byte, through the shared helpers WriteBytes, WriteUInt32 and WriteStr. Values that
 * the format cannot hold end in WriteError, which throws EWriteError with the suffix that FPath
 * gives for the current place.
 */
#include "platform/vcl/Writer.h"

#include "platform/vcl/SysUtils.h"

#include <cmath>
#include <limits>

TWriter::TWriter() = default;

TWriter::~TWriter() = default;

void TWriter::WriteError(const std::string& message) const
{
    throw EWriteError(message + FPath.Suffix("writing"));
}

void TWriter::WriteBytes(const void* bytes, size_t count)
{
    FData.append(static_cast<const char*>(bytes), count);
}

void TWriter::WriteUInt32(uint32_t value)
{
    // Shifting fixes the byte order whatever the host's own is: 0x01020304 is stored as 04 03 02
    // 01.
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    WriteBytes(bytes, 4);
}

void TWriter::WriteSignature()
{
    WriteBytes(FilerSignature.data(), FilerSignature.size());
}

void TWriter::WriteValue(TValueType value)
{
    FData.push_back(static_cast<char>(value));
}

void TWriter::WriteInteger(int32_t value)
{
    // The narrowest form that holds the value is chosen: 127 takes one byte after its tag, while
    // 128 takes two, 80 00, and -129 is stored as 7F FF.
    if (value >= -128 && value <= 127) {
        WriteValue(vaInt8);
        FData.push_back(static_cast<char>(value));
    } else if (value >= -32768 && value <= 32767) {
        WriteValue(vaInt16);
        const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
        WriteBytes(bytes, 2);
    } else {
        WriteValue(vaInt32);
        WriteUInt32(static_cast<uint32_t>(value));
    }
}

void TWriter::WriteBoolean(bool value)
{
    WriteValue(value ? vaTrue : vaFalse);
}

void TWriter::WriteFloat(double value)
{
    // Checked before the tag is written, so a refused value leaves FData as it was.
    if (!std::isfinite(value))
        WriteError("Invalid floating point value");
    uint8_t bytes[10];
    DoubleToExtended(value, bytes);
    WriteValue(vaExtended);
    WriteBytes(bytes, sizeof bytes);
}

void TWriter::WriteString(std::string_view value)
{
    // 255 is the most a single length byte can count. A text of 256 bytes takes vaLString and the
    // four-byte length 00 01 00 00.
    if (value.size() <= 255) {
        WriteValue(vaString);
        WriteStr(value);
        return;
    }
    if (value.size() > std::numeric_limits<int32_t>::max())
        WriteError("String too long");
    WriteValue(vaLString);
    WriteUInt32(static_cast<uint32_t>(value.size()));
    WriteBytes(value.data(), value.size());
}

void TWriter::WriteIdent(std::string_view ident)
{
    // These three names are complete as a tag and carry no text.
    if (SameText(ident, "False"))
        WriteValue(vaFalse);
    else if (SameText(ident, "True"))
        WriteValue(vaTrue);
    else if (SameText(ident, "nil"))
        WriteValue(vaNil);
    else {
        WriteValue(vaIdent);
        WriteStr(ident);
    }
}

void TWriter::WriteStr(std::string_view text)
{
    if (text.size() > 255)
        WriteError("Name longer than 255 characters: \"" + std::string(text.substr(0, 32)) + "...\"");
    FData.push_back(static_cast<char>(text.size()));
    WriteBytes(text.data(), text.size());
}

void TWriter::WriteBinary(std::string_view data)
{
    if (data.size() > std::numeric_limits<int32_t>::max())
        WriteError("Binary data too long");
    WriteValue(vaBinary);
    WriteUInt32(static_cast<uint32_t>(data.size()));
    WriteBytes(data.data(), data.size());
}

void TWriter::WriteSet(const std::vector<std::string>& items)
{
    WriteValue(vaSet);
    for (const std::string& item : items) {
        // An empty element would be written as a lone zero byte, the same as the mark that ends
        // the set.
        if (item.empty())
            WriteError("Empty set element");
        WriteStr(item);
    }
    // The zero length byte ends the list, so an empty set is just its tag and this byte.
    WriteStr("");
}

void TWriter::DefineProperty(const std::string& name, const TReaderProc& readData,
                             const TWriterProc& writeData, bool hasData)
{
    // Without data not even the name is written, so the property leaves no trace in the output.
    if (!hasData || !writeData)
        return;
    // Set before anything is written, so that an error raised by WriteStr or writeData takes its
    // suffix with this property in the path.
    FPath.SetProperty(name);
    WriteStr(name);
    writeData(this);
    FPath.SetProperty({});
}
