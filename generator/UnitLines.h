// Lines the generator writes the same in every unit, named once: the writers write them and the
// reader knows a unit's parts by them.
#pragma once

#include <string_view>

namespace UnitLines {
// The reader accepts a banner only where BannerTop is directly followed by BannerTitle.
inline constexpr std::string_view BannerTop = "{ ----------------------------------------------------";
inline constexpr std::string_view BannerTitle = "  Code created with Tamrix ToolKit";
inline constexpr std::string_view BannerBottom = "  ----------------------------------------------------}";
// The reader takes the rest of the line after the label as the date, so the blank after the colon
// belongs to the label.
inline constexpr std::string_view CreatedLabel = "  Create on   : ";
inline constexpr std::string_view UpdatedLabel = "  Last update : ";
inline constexpr std::string_view Uses = "Uses";
inline constexpr std::string_view Const = "Const";
// The four part headings and ClassEnd are sought in this order as whole lines, indentation
// included.
inline constexpr std::string_view Private = "  Private";
inline constexpr std::string_view Protected = "  Protected";
inline constexpr std::string_view Public = "  Public";
inline constexpr std::string_view Published = "  Published";
inline constexpr std::string_view ClassEnd = "  End;";
inline constexpr std::string_view LoadedDeclaration = "    Procedure Loaded; Override;";
inline constexpr std::string_view PaintDeclaration = "    Procedure Paint; Override;";
inline constexpr std::string_view ConstructorDeclaration = "    Constructor Create ( AOwner : TComponent); Override;";
inline constexpr std::string_view DestructorDeclaration = "    Destructor Destroy; Override;";
inline constexpr std::string_view Implementation = "Implementation";
// Without its two leading blanks this is 17 characters long, the 17 that ReadControlStyle adds to
// the indent of the items: change both together.
inline constexpr std::string_view ControlStyleOpening = "  ControlStyle := [";
// Its presence after Implementation is what sets CreateInitSection when a unit is read.
inline constexpr std::string_view InitModuleHead = "Procedure InitModule;";
} // namespace UnitLines
