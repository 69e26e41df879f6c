/*
 * Moves a picture between memory, files, raw streams and form streams. Loading by each of these
 * routes ends in LoadFromBytes and saving starts from SaveToBytes, so the encoding itself is kept
 * apart from where the bytes go. File loading reuses the stream version, while the form stream
 * wraps the same bytes in a length prefix. Changes are reported through Changed, which sets the
 * modified flag and then calls OnChange.
 */
#include "platform/vcl/Graphic.h"

#include <algorithm>
#include <vector>

#include "platform/vcl/Filer.h"
#include "platform/vcl/Reader.h"
#include "platform/vcl/SysUtils.h"
#include "platform/vcl/TypInfo.h"
#include "platform/vcl/Writer.h"

TClass TGraphic::StaticClassType() {
    static const TClassInfo info("TGraphic", "Graphics", TPersistent::StaticClassType(), FactoryOf<TGraphic>(), {});
    return &info;
}

void TGraphic::LoadFromFile(const std::string& fileName) {
    TFileStream stream(fileName, fmOpenRead);
    LoadFromStream(&stream);
}

void TGraphic::SaveToFile(const std::string& fileName) {
    // Encoded before the file is made, so that a failure leaves no empty file behind.
    std::vector<uint8_t> bytes = SaveToBytes();
    TFileStream stream(fileName, fmCreate);
    stream.WriteBuffer(bytes.data(), int32_t(bytes.size()));
}

void TGraphic::LoadFromStream(TStream* stream) {
    // Takes what lies between the current position and the end: a size of 100 at position 40 gives
    // 60 bytes. A position past the end gives an empty buffer, where the negative difference would
    // otherwise become a huge size_t.
    std::vector<uint8_t> bytes(size_t(std::max<int64_t>(0, int64_t(stream->Size()) - stream->Position())));
    stream->ReadBuffer(bytes.data(), int32_t(bytes.size()));
    LoadFromBytes(bytes);
}

void TGraphic::SaveToStream(TStream* stream) {
    std::vector<uint8_t> bytes = SaveToBytes();
    stream->WriteBuffer(bytes.data(), int32_t(bytes.size()));
}

void TGraphic::DefineProperties(TFiler* filer) {
    filer->DefineProperty(
        "Data",
        [this](TReader* reader) {
            const size_t start = reader->Position();
            if (reader->ReadValue() != vaBinary)
                reader->ReadError("Picture data must be binary", start);
            const std::string data = reader->ReadBinaryData();
            const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
            // The count is stored least significant byte first, so 2C 01 00 00 means 300. Data too
            // short to hold it is not indexed at all.
            const uint32_t count = data.size() < 4 ? 0
                                                   : uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 |
                                                         uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
            if (data.size() < 4 || count != data.size() - 4)
                reader->ReadError("Picture data does not hold its own length", start);
            LoadFromBytes(std::vector<uint8_t>(bytes + 4, bytes + data.size()));
        },
        [this](TWriter* writer) {
            const std::vector<uint8_t> picture = SaveToBytes();
            std::string data(4 + picture.size(), '\0');
            const auto count = uint32_t(picture.size());
            for (int i = 0; i < 4; ++i)
                data[size_t(i)] = char((count >> (8 * i)) & 0xFF);
            std::copy(picture.begin(), picture.end(), data.begin() + 4);
            writer->WriteBinary(data);
        },
        !Empty());
}

void TGraphic::SetModified(bool value) {
    // Setting goes through Changed and so fires OnChange; clearing is silent.
    if (value)
        Changed(this);
    else
        FModified = false;
}

void TGraphic::Changed(TObject*) {
    // Set before the handler runs, so that OnChange already sees the picture as modified.
    FModified = true;
    if (OnChange)
        OnChange(this);
}
