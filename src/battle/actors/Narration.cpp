/*
 * Times an actor's speech and picks what it says. Type and Index must be set from outside: Type
 * selects the interval, the bubble check and the table, and Index the row. Tick gathers time, and
 * once the interval has passed it asks the HUD for a free bubble and draws a key from the row to
 * show as localized text.
 */
#include "battle/actors/Narration.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/FieldUILink.h"
#include "core/ClientConst.h"
#include "data/CharacterTable.h"
#include "data/loader/DataManager.h"
#include "data/LocalizingManager.h"
#include "data/MonsterTable.h"
#include "data/PartnerTable.h"

Narration::Narration(Actor& actor, bool isUse) : _isUse(isUse), _actor(&actor) {}

// Needs Type to be set already; with None the earlier interval stays. The elapsed time is not
// touched, that is left to Reset.
void Narration::SetNarrationTime()
{
    switch (Type)
    {
    case eCharacterType::Main:
    case eCharacterType::Partner:
        _targetTime = _random.Range(ClientConst::NarrationTargetMinTime, ClientConst::NarrationTargetMaxTime);
        break;
    case eCharacterType::Enemy:
        _targetTime =
            _random.Range(ClientConst::NarrationEnemyTargetMinTime, ClientConst::NarrationEnemyTargetMaxTime);
        break;
    case eCharacterType::None:
        break;
    }
}

void Narration::Reset()
{
    _narrationElapsedTime = 0.0f;
    _isUse = true;
}

void Narration::Tick(float frameTime)
{
    // While speech is off no time is gathered, so switching it on resumes the interval where it
    // stood.
    if (!_isUse)
        return;
    _narrationElapsedTime += frameTime;
    if (_narrationElapsedTime <= _targetTime)
        return;
    // Cleared before the checks below, so a turn lost to a busy bubble costs a whole interval.
    _narrationElapsedTime = 0.0f;

    FieldUILink* hud = ActorManager::Links().FieldUI;
    if (!hud)
        return;
    switch (Type)
    {
    case eCharacterType::Enemy:
        // A dead enemy stays silent; heroes and partners are not asked about death here.
        if (hud->UsedEnemy() || _actor->FSMState() == eFSMState::Death)
            return;
        break;
    case eCharacterType::Partner:
    case eCharacterType::Main:
        if (hud->UsedAlly())
            return;
        break;
    case eCharacterType::None:
        return;
    }
    const std::vector<std::int32_t>* keys = NarrationKeys();
    if (!keys || keys->empty())
        return;
    const std::int32_t key =
        (*keys)[static_cast<std::size_t>(_random.Range(0, static_cast<int>(keys->size())))];
    // A key of 0 is an entry without a line: drawing it uses up the turn in silence.
    if (key != 0)
        hud->SetSpeachBubble(*_actor, LocalizingManager::GetLocalizing(key));
}

// The pointer leads into the table's own row, so the caller must neither free it nor keep it
// beyond the table's life.
const std::vector<std::int32_t>* Narration::NarrationKeys() const
{
    switch (Type)
    {
    case eCharacterType::Enemy:
        if (const MonsterTable* table = DataManager::Find<MonsterTable>())
            if (const Data::MonsterData* row = table->Item(Index))
                return &row->NarrationKey;
        break;
    case eCharacterType::Partner:
        if (const PartnerTable* table = DataManager::Find<PartnerTable>())
            if (const Data::PartnerData* row = table->Item(Index))
                return &row->NarrationKey;
        break;
    case eCharacterType::Main:
        if (const CharacterTable* table = DataManager::Find<CharacterTable>())
            if (const Data::CharacterData* row = table->Item(Index))
                return &row->NarrationKey;
        break;
    case eCharacterType::None:
        break;
    }
    return nullptr;
}
