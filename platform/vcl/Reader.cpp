/*
 * Decodes a binary form stream held in memory, one tagged value at a time. Payloads are fetched
 * through Take, which checks the remaining length before it moves FPosition, so a truncated stream
 * ends in an EReadError and not in a read past the end. Typed readers such as ReadInteger consume
 * the tag with ReadValue first, while ReadStr, ReadBinaryData and ReadSetItems expect the tag to
 * be gone already. Methods save FPosition before the tag so that an error can name the byte where
 * the value began.
 */
#include "platform/vcl/Reader.h"

#include "platform/vcl/SysUtils.h"

#include <cstring>

TReader::TReader(std::string_view data) : FData(data) {}

TReader::~TReader() = default;

void TReader::ReadError(const std::string& message, size_t offset) const
{
    // Always throws, and callers rely on it: the switch branches that end in an error neither
    // return a value nor break.
    throw EReadError(message + " at byte " + std::to_string(offset) + FPath.Suffix("reading"));
}

void TReader::WrongValue(TValueType found, size_t offset, std::string_view expected) const
{
    ReadError("Invalid property value: expected " + std::string(expected) + ", found " +
                  ValueTypeName(found),
              offset);
}

const uint8_t* TReader::Take(size_t count)
{
    // Compared with the bytes left, since FPosition + count could wrap for a huge count. With 10
    // bytes and position 8, a count of 4 exceeds the 2 left and fails.
    if (count > FData.size() - FPosition)
        ReadError("Unexpected end of stream (" + std::to_string(count) + " bytes needed, " +
                      std::to_string(FData.size() - FPosition) + " left)",
                  FPosition);
    const auto* bytes = reinterpret_cast<const uint8_t*>(FData.data()) + FPosition;
    FPosition += count;
    return bytes;
}

uint32_t TReader::ReadUInt32()
{
    const uint8_t* b = Take(4);
    // Least significant byte first. The top byte is made unsigned before the shift, since a value
    // of 0x80 or more would reach the sign bit of an int.
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

std::string TReader::ReadCounted(size_t count)
{
    // Take checks the count before the string is made, so a corrupt length fails without a large
    // allocation.
    const uint8_t* bytes = Take(count);
    return std::string(reinterpret_cast<const char*>(bytes), count);
}

void TReader::ReadSignature()
{
    const size_t start = FPosition;
    if (FData.size() - FPosition < FilerSignature.size() ||
        FData.substr(FPosition, FilerSignature.size()) != FilerSignature)
        ReadError("Invalid stream format: the form stream does not begin with \"TPF0\"", start);
    FPosition += FilerSignature.size();
}

TValueType TReader::ReadValue()
{
    const size_t start = FPosition;
    const uint8_t tag = ReadByte();
    if (tag > vaLastValueType)
        ReadError("Invalid stream format: " + ValueTypeName(tag), start);
    return static_cast<TValueType>(tag);
}

TValueType TReader::NextValue()
{
    const size_t start = FPosition;
    const TValueType value = ReadValue();
    // Puts the tag back, so that the next ReadValue returns the same one.
    FPosition = start;
    return value;
}

void TReader::EnterNesting()
{
    // Also bounds the recursion of SkipValue, since each nested list enters through ReadListBegin.
    if (FNesting >= MaxFormNesting)
        ReadError("Nesting deeper than " + std::to_string(MaxFormNesting) + " levels");
    ++FNesting;
}

void TReader::LeaveNesting()
{
    if (FNesting > 0)
        --FNesting;
}

void TReader::ReadListBegin()
{
    const size_t start = FPosition;
    const TValueType value = ReadValue();
    if (value != vaList)
        WrongValue(value, start, "a list");
    EnterNesting();
}

void TReader::ReadListEnd()
{
    const size_t start = FPosition;
    const TValueType value = ReadValue();
    if (value != vaNull)
        WrongValue(value, start, "the end of the list");
    LeaveNesting();
}

bool TReader::EndOfList()
{
    // Looks at the raw byte: before a name (of a property or a class) the end of a list
    // is the empty name, and any other byte is that name's length.
    const bool end = *Take(1) == vaNull;
    --FPosition;
    return end;
}

int32_t TReader::ReadInteger()
{
    const size_t start = FPosition;
    const TValueType value = ReadValue();
    switch (value) {
    case vaInt8:
        // The signed cast keeps negative values: the byte FF gives -1, not 255. The two-byte case
        // does the same.
        return static_cast<int8_t>(ReadByte());
    case vaInt16: {
        const uint8_t* b = Take(2);
        return static_cast<int16_t>(b[0] | (b[1] << 8));
    }
    case vaInt32:
        return static_cast<int32_t>(ReadUInt32());
    default:
        WrongValue(value, start, "an integer");
    }
}

bool TReader::ReadBoolean()
{
    const size_t start = FPosition;
    const TValueType value = ReadValue();
    if (value != vaTrue && value != vaFalse)
        WrongValue(value, start, "a boolean");
    return value == vaTrue;
}

double TReader::ReadFloat()
{
    const size_t start = FPosition;
    // For any other tag the position still stands on it, so ReadInteger reads the tag itself and
    // rejects what is not an integer.
    if (NextValue() != vaExtended)
        return ReadInteger(); // an integer is a valid floating point value
    FPosition++;
    double result = 0;
    if (!ExtendedToDouble(Take(10), result))
        ReadError("Invalid floating point value", start);
    return result;
}

std::string TReader::ReadString()
{
    const size_t start = FPosition;
    const TValueType value = ReadValue();
    switch (value) {
    case vaString:
        // The length is a single byte here, so this form holds at most 255 characters; vaLString
        // carries a four-byte length.
        return ReadCounted(ReadByte());
    case vaLString:
        return ReadCounted(ReadUInt32());
    default:
        WrongValue(value, start, "a string");
    }
}

std::string TReader::ReadIdent()
{
    const size_t start = FPosition;
    const TValueType value = ReadValue();
    switch (value) {
    case vaIdent:
        return ReadStr();
    // These three values are tags alone, with no text after them, so their names are supplied
    // here.
    case vaFalse:
        return "False";
    case vaTrue:
        return "True";
    case vaNil:
        return "nil";
    default:
        WrongValue(value, start, "an identifier");
    }
}

std::string TReader::ReadStr()
{
    return ReadCounted(ReadByte());
}

std::string TReader::ReadBinaryData()
{
    return ReadCounted(ReadUInt32());
}

std::vector<std::string> TReader::ReadSetItems()
{
    // Names follow one another until an empty one, which is a single zero length byte, closes the
    // set.
    std::vector<std::string> items;
    for (;;) {
        std::string item = ReadStr();
        if (item.empty())
            return items;
        items.push_back(std::move(item));
    }
}

void TReader::SkipValue()
{
    const size_t start = FPosition;
    switch (ReadValue()) {
    case vaNull:
        ReadError("Invalid property value: unexpected end of list", start);
    case vaList:
        // Goes back to the tag so that ReadListBegin can consume it and count the nesting level.
        FPosition = start;
        ReadListBegin();
        while (!EndOfList())
            SkipValue();
        ReadListEnd();
        break;
    case vaInt8:
        Take(1);
        break;
    case vaInt16:
        Take(2);
        break;
    case vaInt32:
        Take(4);
        break;
    case vaExtended:
        Take(10);
        break;
    case vaString:
    case vaIdent:
        Take(ReadByte());
        break;
    case vaFalse:
    case vaTrue:
    case vaNil:
        break;
    case vaBinary:
    case vaLString:
        Take(ReadUInt32());
        break;
    case vaSet:
        ReadSetItems();
        break;
    }
}

void TReader::DefineProperty(const std::string& name, const TReaderProc& readData,
                             const TWriterProc& writeData, bool hasData)
{
}
