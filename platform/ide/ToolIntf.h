// The IDE's expert interface: what host and expert libraries share.
#pragma once

#include <cstdint>

// Base of every object that crosses between the host and an expert library.
// Release destroys the object; the side that was handed it calls Release when done.
class TInterface {
public:
    TInterface() = default;
    TInterface(const TInterface&) = delete;
    TInterface& operator=(const TInterface&) = delete;
    virtual ~TInterface();

    virtual void Release();
    virtual int32_t GetVersion();
};

// A byte stream as the host reads and writes it.
class TIStream : public TInterface {
public:
    virtual int32_t Read(void* buffer, int32_t count) = 0;
    virtual int32_t Write(const void* buffer, int32_t count) = 0;
    virtual int32_t Seek(int32_t offset, int16_t origin) = 0;
    virtual int32_t GetModifyTime() = 0;
    virtual void SetModifyTime(int32_t time) = 0;
    virtual void Flush() = 0;
};
