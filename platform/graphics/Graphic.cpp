/*
 * Moves a picture between its file bytes and files, streams or a stored property. Each route ends
 * in the descendant's LoadFromBytes or SaveToBytes, so a new kind of graphic supplies only those
 * two for its format. Files and streams hold the bare bytes, while the "Data" property puts a byte
 * count in front of them.
 */
#include "platform/graphics/Graphic.h"

#include <algorithm>
#include <vector>

#include "platform/classes/Reader.h"
#include "platform/classes/TypInfo.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/SysUtils.h"

TClass TGraphic::StaticClassType()
{
    static const TClassInfo info("TGraphic", "Graphics", TPersistent::StaticClassType(), FactoryOf<TGraphic>(), {});
    return &info;
}

void TGraphic::LoadFromFile(const std::string& fileName)
{
    TFileStream stream(fileName, fmOpenRead);
    LoadFromStream(&stream);
}

void TGraphic::SaveToFile(const std::string& fileName)
{
    // Encoded before the file is made, so that a failure leaves no empty file behind.
    std::vector<uint8_t> bytes = SaveToBytes();
    TFileStream stream(fileName, fmCreate);
    stream.WriteBuffer(bytes.data(), int32_t(bytes.size()));
}

void TGraphic::LoadFromStream(TStream* stream)
{
    // A position past the end counts as nothing left, which hands LoadFromBytes an empty vector.
    std::vector<uint8_t> bytes(size_t(std::max<int64_t>(0, int64_t(stream->Size()) - stream->Position())));
    stream->ReadBuffer(bytes.data(), int32_t(bytes.size()));
    LoadFromBytes(bytes);
}

void TGraphic::SaveToStream(TStream* stream)
{
    std::vector<uint8_t> bytes = SaveToBytes();
    stream->WriteBuffer(bytes.data(), int32_t(bytes.size()));
}

void TGraphic::SetModified(bool value)
{
    // Setting true raises OnChange even if the picture was already modified; setting false clears
    // the flag silently.
    if (value)
        Changed(this);
    else
        FModified = false;
}

void TGraphic::Changed(TObject*)
{
    // The flag is set before the event, so a handler already sees Modified() as true.
    FModified = true;
    if (OnChange)
        OnChange(this);
}

void TGraphic::DefineProperties(TFiler* filer)
{
    filer->DefineProperty(
        "Data",
        [this](TReader* reader) {
            // The value's type marker has to be read before the binary data that follows it.
            if (reader->ReadValue() != vaBinary)
                reader->ReadError("Invalid property value: picture data expected");
            ReadData(reader->ReadBinaryData());
        },
        [this](TWriter* writer) { writer->WriteBinary(WriteData()); }, !Empty());
}

std::string TGraphic::WriteData()
{
    std::vector<uint8_t> bytes = SaveToBytes();
    std::string data(4, '\0');
    uint32_t size = uint32_t(bytes.size());
    // The count goes out low byte first on any machine: 300 is stored as 2C 01 00 00.
    for (int i = 0; i < 4; ++i)
        data[size_t(i)] = char((size >> (8 * i)) & 0xFF);
    data.append(bytes.begin(), bytes.end());
    return data;
}

void TGraphic::ReadData(std::string_view data)
{
    if (data.size() < 4)
        throw EInvalidGraphic("Picture data is cut short");
    uint32_t size = 0;
    for (int i = 0; i < 4; ++i)
        size |= uint32_t(uint8_t(data[size_t(i)])) << (8 * i);
    // The length check above keeps this subtraction from wrapping below zero. Bytes beyond the
    // count are ignored.
    if (size > data.size() - 4)
        throw EInvalidGraphic("Picture data is cut short");
    LoadFromBytes(std::vector<uint8_t>(data.begin() + 4, data.begin() + 4 + size));
    Changed(this);
}
