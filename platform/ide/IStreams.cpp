/*
 * Passes the host's reads, writes and seeks on to a class-library stream. The modification time is
 * kept in the adapter alone and does not reach the stream.
 */
#include "platform/ide/IStreams.h"

TIVCLStreamAdapter::TIVCLStreamAdapter(TStream* stream, bool ownStream) : FStream(stream), FOwnStream(ownStream) {}

TIVCLStreamAdapter::~TIVCLStreamAdapter()
{
    // Checked at destruction, so SetOwnStream can still change who frees the stream until then.
    if (FOwnStream)
        delete FStream;
}

int32_t TIVCLStreamAdapter::Read(void* buffer, int32_t count) { return FStream->Read(buffer, count); }

int32_t TIVCLStreamAdapter::Write(const void* buffer, int32_t count) { return FStream->Write(buffer, count); }

int32_t TIVCLStreamAdapter::Seek(int32_t offset, int16_t origin)
{
    return FStream->Seek(offset, static_cast<uint16_t>(origin));
}

int32_t TIVCLStreamAdapter::GetModifyTime() { return FModifyTime; }

void TIVCLStreamAdapter::SetModifyTime(int32_t time) { FModifyTime = time; }

// Nothing to do: Write holds no bytes back here.
void TIVCLStreamAdapter::Flush() {}

TIMemoryStream::TIMemoryStream(TMemoryStream* stream)
    : TIVCLStreamAdapter(stream ? stream : new TMemoryStream, stream == nullptr)
{
}
