/*
 * Turns one raw story row into a typed record whose Index is the row key; the number of unlock
 * levels is checked later, in StoryTable::CheckReferences.
 */
#include "data/StoryData.h"

#include "data/loader/RawRow.h"

namespace Data
{

StoryData::StoryData(const RawRow& row)
    : Index(row.Key()), NameKey(row.GetInt("NameKey")), StoryKey(row.GetInt("StoryKey")),
      TypeKey(row.GetInt("TypeKey")), Grade(row.GetInt("Grade")), Age(row.GetInt("Age")),
      Height(row.GetInt("Height")), Habit(row.GetInt("HabitKey")), Favourite(row.GetInt("FavouriteKey")),
      Narrationkeys(row.GetIntList("NarrationKey")), UnlockLevel(row.GetIntList("OpenPortaitLevel"))
{
}

} // namespace Data
