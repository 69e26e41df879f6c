#include "platform/vcl/Graphic.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/vcl/SysUtils.h"
#include "platform/vcl/TypInfo.h"

TClass TGraphic::StaticClassType() {
    static const TClassInfo info("TGraphic", "Graphics", TPersistent::StaticClassType(), FactoryOf<TGraphic>(), {});
    return &info;
}

void TGraphic::LoadFromFile(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw EFOpenError("Cannot open file " + fileName);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        throw EInOutError("Cannot read file " + fileName);
    LoadFromBytes(bytes);
}

void TGraphic::SaveToFile(const std::string& fileName) { WriteFileBytes(fileName, SaveToBytes()); }

void TGraphic::WriteFileBytes(const std::string& fileName, const std::vector<uint8_t>& bytes) {
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    if (!file)
        throw EFCreateError("Cannot create file " + fileName);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    file.close();
    if (!file)
        throw EInOutError("Cannot write file " + fileName);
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
