// The root of the class library: TObject with its class reference, and Pascal sets.
#pragma once

#include "platform/rtl/Export.h"

#include <cstdint>
#include <initializer_list>
#include <string>

class TClassInfo;
// A class reference: the class's run-time type information (TypInfo.h).
using TClass = const TClassInfo*;

class TAMRIX_PLATFORM_EXPORT TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();

    static TClass StaticClassType();
    virtual TClass ClassType() const { return StaticClassType(); }

    const std::string& ClassName() const;
    TClass ClassParent() const;
    bool InheritsFrom(TClass ancestor) const;
};

// A Pascal set of up to 32 elements of an enumeration, held as its bit mask, which is
// also how type information and streams pass it.
template <typename E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> elements)
    {
        for (E e : elements)
            Include(e);
    }
    static constexpr TSet FromMask(uint32_t mask)
    {
        TSet s;
        s.FMask = mask;
        return s;
    }

    constexpr uint32_t Mask() const { return FMask; }
    constexpr bool Empty() const { return FMask == 0; }
    constexpr bool Contains(E e) const { return (FMask & Bit(e)) != 0; }
    constexpr TSet& Include(E e)
    {
        FMask |= Bit(e);
        return *this;
    }
    constexpr TSet& Exclude(E e)
    {
        FMask &= ~Bit(e);
        return *this;
    }

    friend constexpr TSet operator+(TSet a, TSet b) { return FromMask(a.FMask | b.FMask); }
    friend constexpr TSet operator-(TSet a, TSet b) { return FromMask(a.FMask & ~b.FMask); }
    friend constexpr TSet operator*(TSet a, TSet b) { return FromMask(a.FMask & b.FMask); }
    friend constexpr bool operator==(TSet a, TSet b) { return a.FMask == b.FMask; }

private:
    static constexpr uint32_t Bit(E e)
    {
        auto ordinal = static_cast<uint32_t>(e);
        return ordinal < 32 ? (uint32_t(1) << ordinal) : 0;
    }
    uint32_t FMask = 0;
};
