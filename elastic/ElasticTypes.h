// The enumerations of the elastic panel and their type information. Each is stored in one
// byte and streamed by its identifier.
#pragma once

#include "platform/classes/TypInfo.h"

#include <cstdint>
#include <string_view>

// The picture's placement below the caption band. A baTiled picture too small for the bevel is
// drawn as baStretch.
enum TBitMapAlign : uint8_t { baNone, baCenter, baStretch, baTiled };

// The child arrangement; alNone here is TAlignChild's own, the same ordinal as TAlign's.
enum TAlignChild : uint8_t { acNone = 0, alHorizontal = 1, alVertical = 2, alGrid = 3 };

// The ordinal indexes ShadowOffsets in the painting code, so a value added or moved here needs the
// same change there.
enum TLabelFont3D : uint8_t {
    l3None,
    l3ShadowTopLeft,
    l3ShadowTopCenter,
    l3ShadowTopRight,
    l3ShadowRightCenter,
    l3ShadowRightBottom,
    l3ShadowBottomCenter,
    l3ShadowLeftCenter,
};

// Where the caption text goes: within the caption band if it has a height, otherwise within the
// whole panel.
enum TCaptionType : uint8_t {
    ctNone,
    ctTopLeft,
    ctTopCenter,
    ctTopRight,
    ctRightCenter,
    ctRightBottom,
    ctBottomLeft,
    ctBottomCenter,
    ctLeftCenter,
    ctCenter,
};

// The side of the child comes first, then the alignment along that side.
enum TLabelType : uint8_t {
    lbNone,
    lbTopLeft,
    lbTopCenter,
    lbTopRight,
    lbLeftTop,
    lbLeftCenter,
    lbLeftBottom,
    lbRightTop,
    lbRightCenter,
    lbRightBottom,
    lbBottomLeft,
    lbBottomCenter,
    lbBottomRight,
};

// awTopBottom docks the panel at the top or bottom and goes with a row of children; awLeftRight
// docks it at the left or right and goes with a column.
enum TAutoWrap : uint8_t { awNone, awTopBottom, awLeftRight };

// Each name's position is its value's ordinal, so these lists must keep the order of their
// enumerations.
inline constexpr std::string_view BitMapAlignNames[] = {"baNone", "baCenter", "baStretch", "baTiled"};
// The first value is acNone in code but alNone by name, so its published identifier differs from
// the C++ one.
inline constexpr std::string_view AlignChildNames[] = {"alNone", "alHorizontal", "alVertical", "alGrid"};
inline constexpr std::string_view LabelFont3DNames[] = {"l3None",
                                                        "l3ShadowTopLeft",
                                                        "l3ShadowTopCenter",
                                                        "l3ShadowTopRight",
                                                        "l3ShadowRightCenter",
                                                        "l3ShadowRightBottom",
                                                        "l3ShadowBottomCenter",
                                                        "l3ShadowLeftCenter"};
inline constexpr std::string_view CaptionTypeNames[] = {
    "ctNone",        "ctTopLeft",    "ctTopCenter",    "ctTopRight",   "ctRightCenter",
    "ctRightBottom", "ctBottomLeft", "ctBottomCenter", "ctLeftCenter", "ctCenter"};
inline constexpr std::string_view LabelTypeNames[] = {
    "lbNone",     "lbTopLeft",     "lbTopCenter",   "lbTopRight",   "lbLeftTop",      "lbLeftCenter", "lbLeftBottom",
    "lbRightTop", "lbRightCenter", "lbRightBottom", "lbBottomLeft", "lbBottomCenter", "lbBottomRight"};
inline constexpr std::string_view AutoWrapNames[] = {"awNone", "awTopBottom", "awLeftRight"};

// The two numbers are the lowest and highest ordinals. The highest is one less than the count of
// names, 3 for four names here, and has to change along with the enumeration and its list.
inline constexpr TTypeInfo TBitMapAlignTypeInfo{tkEnumeration,   "TBitMapAlign", "Elastic", otUByte, 0, 3,
                                                BitMapAlignNames};
inline constexpr TTypeInfo TAlignChildTypeInfo{tkEnumeration, "TAlignChild", "Elastic", otUByte, 0, 3, AlignChildNames};
inline constexpr TTypeInfo TLabelFont3DTypeInfo{tkEnumeration,   "TLabelFont3D", "Elastic", otUByte, 0, 7,
                                                LabelFont3DNames};
inline constexpr TTypeInfo TCaptionTypeTypeInfo{tkEnumeration,   "TCaptionType", "Elastic", otUByte, 0, 9,
                                                CaptionTypeNames};
// Thirteen names, so the highest ordinal is 12.
inline constexpr TTypeInfo TLabelTypeTypeInfo{tkEnumeration, "TLabelType", "Elastic", otUByte, 0, 12, LabelTypeNames};
inline constexpr TTypeInfo TAutoWrapTypeInfo{tkEnumeration, "TAutoWrap", "Elastic", otUByte, 0, 2, AutoWrapNames};
