// The peg colours, by number and by name.
#pragma once

#include "texts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pegvault {

// The seven code colours. The number is used only when a code is drawn;
// everywhere else a peg is known by its name.
enum class PegColor : std::int16_t { Red = 1, Green, Blue, Yellow, Orange, Brown, Purple };

inline constexpr int ColorTotal = 7;

// A place on the window, in twips from the top-left corner of the client area.
struct Place {
    double Left = 0;
    double Top = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

struct PegColorInfo {
    PegColor color;
    std::string_view name;
    Place paletteHome;
};

// In colour-number order: Red, Green, Blue, Yellow, Orange, Brown, Purple.
inline constexpr std::array<PegColorInfo, ColorTotal> PegColors{{
    {PegColor::Red, texts::Red, {6600, 4680}},
    {PegColor::Green, texts::Green, {5880, 4080}},
    {PegColor::Blue, texts::Blue, {5880, 3480}},
    {PegColor::Yellow, texts::Yellow, {6600, 4080}},
    {PegColor::Orange, texts::Orange, {5880, 4680}},
    {PegColor::Brown, texts::Brown, {6600, 3480}},
    {PegColor::Purple, texts::Purple, {6240, 2880}},
}};

static_assert(texts::ColorNames.size() == ColorTotal, "one name for each colour");

constexpr const PegColorInfo& colorInfo(PegColor color) { return PegColors[static_cast<std::size_t>(color) - 1]; }

constexpr std::string_view colorName(PegColor color) { return colorInfo(color).name; }

constexpr Place PaletteHome(PegColor color) { return colorInfo(color).paletteHome; }

/* 1 <= number <= 7 */
constexpr PegColor colorOfNumber(int number) { return static_cast<PegColor>(number); }

/* Exact, case-sensitive match; nothing for a name that is no colour. */
constexpr std::optional<PegColor> colorNamed(std::string_view name)
{
    for (const auto& info : PegColors) {
        if (info.name == name) {
            return info.color;
        }
    }
    return std::nullopt;
}

} // namespace pegvault
