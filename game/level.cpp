#include "level.h"

namespace pegvault {

std::int16_t LevelColorCount(LevelEntry entry)
{
    switch (entry) {
    case LevelEntry::Mnu6ColorsNoDoubles:
    case LevelEntry::Mnu6Colors1Double:
    case LevelEntry::Mnu6ColorsMoreDoubles: return FirstLevelColorCount;
    case LevelEntry::Mnu7ColorsNoDoubles:
    case LevelEntry::Mnu7Colors1Double:
    case LevelEntry::Mnu7ColorsMoreDoubles: return ColorTotal;
    }
    return FirstLevelColorCount;
}

DoublesPolicy PolicyFromMarks(const LevelMarks& marks)
{
    if (marks.IsChecked(LevelEntry::Mnu6Colors1Double) || marks.IsChecked(LevelEntry::Mnu7Colors1Double)) {
        return DoublesPolicy::OneDouble;
    }
    if (marks.IsChecked(LevelEntry::Mnu6ColorsMoreDoubles) || marks.IsChecked(LevelEntry::Mnu7ColorsMoreDoubles)) {
        return DoublesPolicy::MoreDoubles;
    }
    return DoublesPolicy::NoDoubles;
}

std::string LevelCaption(std::int16_t ColorCount, DoublesPolicy policy)
{
    constexpr char CR = '\r';
    const std::string colors = " " + std::to_string(ColorCount) + " Colors";
    switch (policy) {
    case DoublesPolicy::OneDouble: return colors + CR + "One Double" + CR + "Allowed";
    case DoublesPolicy::MoreDoubles: return colors + CR + "More Doubles" + CR + "Allowed";
    case DoublesPolicy::NoDoubles: break;
    }
    return colors + CR + "No Doubles";
}

} // namespace pegvault
