// The levels: the Level menu's entries, their colours and their rule on doubles.
#pragma once

#include "pegcolor.h"

#include <array>
#include <cstdint>
#include <string>

namespace pegvault {

// The six entries of the Level menu, in menu order.
enum class LevelEntry {
    Mnu6ColorsNoDoubles,
    Mnu6Colors1Double,
    Mnu6ColorsMoreDoubles,
    Mnu7ColorsNoDoubles,
    Mnu7Colors1Double,
    Mnu7ColorsMoreDoubles,
};

inline constexpr std::array<LevelEntry, 6> LevelEntries{
    LevelEntry::Mnu6ColorsNoDoubles, LevelEntry::Mnu6Colors1Double, LevelEntry::Mnu6ColorsMoreDoubles,
    LevelEntry::Mnu7ColorsNoDoubles, LevelEntry::Mnu7Colors1Double, LevelEntry::Mnu7ColorsMoreDoubles,
};

// The first three levels leave Purple out; the other three use every colour.
inline constexpr std::int16_t FirstLevelColorCount = ColorTotal - 1;

enum class DoublesPolicy { NoDoubles, OneDouble, MoreDoubles };

/* 6 or 7 */
std::int16_t levelColorCount(LevelEntry entry);

// The rule on repeated colours is kept only as the check marks of the Level
// menu; the rules read it through this.
class LevelMarks {
public:
    virtual ~LevelMarks() = default;
    virtual bool isChecked(LevelEntry entry) const = 0;
};

// Asks, in this order: is a "1 Double" entry checked; else a "More Doubles"
// entry; else it is no doubles.
DoublesPolicy policyFromMarks(const LevelMarks& marks);

// Lines joined by a lone carriage return, e.g. " 6 Colors\rNo Doubles".
std::string levelCaption(std::int16_t colorCount, DoublesPolicy policy);

// Marks held as a value: the one checked entry.
class CheckedEntry : public LevelMarks {
public:
    explicit CheckedEntry(LevelEntry entry = LevelEntry::Mnu6ColorsNoDoubles)
        : m_entry(entry)
    {
    }
    bool isChecked(LevelEntry entry) const override { return entry == m_entry; }
    void check(LevelEntry entry) { m_entry = entry; }

private:
    LevelEntry m_entry;
};

} // namespace pegvault
