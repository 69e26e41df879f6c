// The host's stream objects over the class library's streams: what the expert hands the host
// (a new module's source text) and what the host reads back.
#pragma once

#include "platform/classes/Classes.h"
#include "platform/ide/ToolIntf.h"
#include "platform/rtl/Export.h"

// A TIStream over a class-library stream, which it frees with itself when it owns it.
class TAMRIX_PLATFORM_EXPORT TIVCLStreamAdapter : public TIStream {
public:
    explicit TIVCLStreamAdapter(TStream* stream, bool ownStream = false);
    ~TIVCLStreamAdapter() override;

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int32_t Seek(int32_t offset, int16_t origin) override;
    int32_t GetModifyTime() override;
    void SetModifyTime(int32_t time) override;
    void Flush() override;

    TStream* Stream() const { return FStream; }
    bool OwnStream() const { return FOwnStream; }
    void SetOwnStream(bool value) { FOwnStream = value; }

private:
    TStream* FStream;
    bool FOwnStream;
    int32_t FModifyTime = 0;
};

// Over a memory stream. Created without one, it makes its own and owns it.
class TAMRIX_PLATFORM_EXPORT TIMemoryStream : public TIVCLStreamAdapter {
public:
    explicit TIMemoryStream(TMemoryStream* stream = nullptr);

    TMemoryStream* MemoryStream() const { return static_cast<TMemoryStream*>(Stream()); }
};
