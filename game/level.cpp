// The levels: the Level menu's entries, their colours and their rule on doubles.
#include "level.h"

#include "texts.h"
#include "view.h"

#include <algorithm>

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

namespace {

static_assert(texts::LevelCaptions.size() == LevelEntries.size(), "one caption for each level");

const char* captionText(std::int16_t colorCount, DoublesPolicy policy)
{
    const bool allColors = colorCount == ColorTotal;
    switch (policy) {
    case DoublesPolicy::OneDouble: return allColors ? texts::Caption7OneDouble : texts::Caption6OneDouble;
    case DoublesPolicy::MoreDoubles: return allColors ? texts::Caption7MoreDoubles : texts::Caption6MoreDoubles;
    case DoublesPolicy::NoDoubles: break;
    }
    return allColors ? texts::Caption7NoDoubles : texts::Caption6NoDoubles;
}

} // namespace

// The captions are written with their lines apart by line feeds, and handed
// to the window joined by carriage returns.
std::string levelCaption(std::int16_t colorCount, DoublesPolicy policy)
{
    std::string caption = captionText(colorCount, policy);
    std::replace(caption.begin(), caption.end(), '\n', CR);
    return caption;
}

} // namespace pegvault
