#include "player/PlayerSkill.h"

PlayerSkill::PlayerSkill(SnapshotDataProperty& owner) : PlayerData(owner) {}
