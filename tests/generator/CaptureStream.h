// A TIStream that keeps what is written, for looking at the generator's output in tests.
#pragma once

#include <string>
#include <vector>

#include "platform/ide/ToolIntf.h"

class CaptureStream : public TIStream {
public:
    std::string Bytes;
    int Writes = 0;
    std::vector<size_t> Ends; // where each write ended

    int32_t Read(void*, int32_t) override { return 0; }
    int32_t Write(const void* buffer, int32_t count) override
    {
        ++Writes;
        Bytes.append(static_cast<const char*>(buffer), static_cast<size_t>(count));
        Ends.push_back(Bytes.size());
        return count;
    }
    int32_t Seek(int32_t, int16_t) override { return static_cast<int32_t>(Bytes.size()); }
    int32_t GetModifyTime() override { return 0; }
    void SetModifyTime(int32_t) override {}
    void Flush() override {}
};
