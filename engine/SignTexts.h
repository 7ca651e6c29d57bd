#pragma once
// PLACEHOLDER while the texts are written.
#include <array>
#include <string_view>
namespace SignTexts {
inline constexpr std::array<std::string_view, 12> FamousPeople{"", "", "", "", "", "", "", "", "", "", "", ""};
inline constexpr std::array<std::string_view, 12> PositiveTraits{"", "", "", "", "", "", "", "", "", "", "", ""};
inline constexpr std::string_view LeoPositiveOpening = "";
inline constexpr std::string_view LeoPositiveClosing = "";
inline constexpr std::array<std::string_view, 12> NegativeTraits{"", "", "", "", "", "", "", "", "", "", "", ""};
inline constexpr std::array<std::string_view, 12> FlagDescriptions{"", "", "", "", "", "", "", "", "", "", "", ""};
}
