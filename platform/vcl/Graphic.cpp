#include "platform/vcl/Graphic.h"

#include <algorithm>
#include <vector>

#include "platform/vcl/SysUtils.h"
#include "platform/vcl/TypInfo.h"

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
    std::vector<uint8_t> bytes(size_t(std::max<int64_t>(0, int64_t(stream->Size()) - stream->Position())));
    stream->ReadBuffer(bytes.data(), int32_t(bytes.size()));
    LoadFromBytes(bytes);
}

void TGraphic::SaveToStream(TStream* stream) {
    std::vector<uint8_t> bytes = SaveToBytes();
    stream->WriteBuffer(bytes.data(), int32_t(bytes.size()));
}

void TGraphic::SetModified(bool value) {
    if (value)
        Changed(this);
    else
        FModified = false;
}

void TGraphic::Changed(TObject*) {
    FModified = true;
    if (OnChange)
        OnChange(this);
}
