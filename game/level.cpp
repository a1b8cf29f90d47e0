// The levels: the Level menu's entries, their colours and their rule on doubles.
#include "level.h"

#include "view.h"

namespace pegvault {

std::int16_t levelColorCount(LevelEntry entry)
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

DoublesPolicy policyFromMarks(const LevelMarks& marks)
{
    if (marks.isChecked(LevelEntry::Mnu6Colors1Double) || marks.isChecked(LevelEntry::Mnu7Colors1Double)) {
        return DoublesPolicy::OneDouble;
    }
    if (marks.isChecked(LevelEntry::Mnu6ColorsMoreDoubles) || marks.isChecked(LevelEntry::Mnu7ColorsMoreDoubles)) {
        return DoublesPolicy::MoreDoubles;
    }
    return DoublesPolicy::NoDoubles;
}

std::string levelCaption(std::int16_t colorCount, DoublesPolicy policy)
{
    const std::string colors = " " + std::to_string(colorCount) + " Colors";
    switch (policy) {
    case DoublesPolicy::OneDouble: return colors + CR + "One Double" + CR + "Allowed";
    case DoublesPolicy::MoreDoubles: return colors + CR + "More Doubles" + CR + "Allowed";
    case DoublesPolicy::NoDoubles: break;
    }
    return colors + CR + "No Doubles";
}

} // namespace pegvault
