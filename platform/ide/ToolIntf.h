// The IDE's expert interface: what host and expert libraries share. Both sides are built from
// this header, so the virtual operations below are the slots each side calls in the other.
#pragma once

#include "platform/rtl/Export.h"
#include "platform/win/GdiBitmaps.h"
#include "platform/win/WinUser.h"

#include <cstdint>
#include <string>

// Base of every object that crosses between the host and an expert library. Release destroys
// the object; the side that was handed it calls Release when done. Release and GetVersion are
// the first two slots; the destructor comes after them.
class TAMRIX_PLATFORM_EXPORT TInterface {
public:
    TInterface() = default;
    TInterface(const TInterface&) = delete;
    TInterface& operator=(const TInterface&) = delete;

    virtual void Release();
    virtual int32_t GetVersion();
    virtual ~TInterface();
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

// Values of ExpertStyle.
enum : uint8_t {
    esStandard = 0, // an item of the Help menu, with the expert's menu text
    esForm = 1,     // an entry of the gallery, with the expert's glyph, name and comment
    esProject = 2,
    esAddIn = 3,
};
// Flags of ExpertState (bit 0 is the first).
enum : uint8_t {
    esEnabled = 1 << 0,
    esChecked = 1 << 1,
};

// An expert as the host sees it. Texts are short strings (at most 255 characters).
class TIExpert : public TInterface {
public:
    virtual std::string ExpertName() = 0;
    virtual std::string ExpertComment() = 0;
    // A new bitmap handle on every call; the caller deletes it.
    virtual HBITMAP ExpertGlyph() = 0;
    virtual uint8_t ExpertStyle() = 0;
    virtual uint8_t ExpertState() = 0;
    virtual std::string ExpertIDString() = 0;
    virtual std::string ExpertMenuText() = 0;
    virtual void Execute() = 0;
};

// Bits of OpenNewModule's flags as the host reads them.
enum : uint8_t {
    cmAddToProject = 1 << 0,
    cmShowSource = 1 << 1,
    cmUnNamed = 1 << 3,
    cmMarkModified = 1 << 7,
};

// What the host offers the experts it loaded.
class TIToolServices : public TInterface {
public:
    // The window that owns every window an expert shows.
    virtual HWND MainWindowHandle() = 0;
    // The units of the open project, 0-based.
    virtual int16_t HostUnitCount() = 0;
    virtual std::string HostUnitName(int16_t index) = 0;
    // Opens a new module named moduleName with the text of source (read whole during the
    // call, from its current position) and the form of form (may be null).
    virtual bool OpenNewModule(const std::string& moduleName, TIStream* source, TIStream* form, uint8_t flags) = 0;
};

// The host's registration procedure: the host owns expert from then on.
using TExpertRegisterProc = bool (*)(TIExpert* expert);
// The host's termination slot: the expert library stores a procedure the host calls before it
// unloads the library.
using TExpertTerminateProc = void (*)();
// An expert library's entry point, exported by the name INITEXPERT0012.
using TExpertInitProc = bool (*)(TIToolServices* services, TExpertRegisterProc registerProc,
                                 TExpertTerminateProc* terminate);
inline constexpr const char* ExpertEntryPointName = "INITEXPERT0012";
