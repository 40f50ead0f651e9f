#pragma once

#include "player/SnapshotData.h"

#include <cstdint>
#include <optional>
#include <string>

// One character's level in a save record, for a reader that asks every frame: the level map is
// looked up by name again only when it was written, another record is read or another character
// asked for.
class KeptCharacterLevel
{
public:
    // The level of the character stored under `key`; nullopt while it is not owned.
    std::optional<std::int64_t> Of(const SnapshotData& record, const std::string& key)
    {
        const std::uint64_t revision = SnapshotData::Revision(SnapshotField::CharacterLevelDictionary);
        if (&record != _record || revision != _revision || key != _key)
        {
            const auto& levels = record.CharacterLevelDictionary();
            const auto found = levels.find(key);
            _level = found != levels.end() ? std::optional<std::int64_t>(found->second) : std::nullopt;
            _record = &record;
            _revision = revision;
            _key = key;
        }
        return _level;
    }

private:
    const SnapshotData* _record = nullptr;
    std::uint64_t _revision = 0;
    std::string _key;
    std::optional<std::int64_t> _level;
};
