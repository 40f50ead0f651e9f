/*
 * Builds one enemy from its table row, checking the tint colour and deriving the attack range from
 * the attack effect.
 */
#include "data/MonsterData.h"

#include "data/loader/PackagedPath.h"
#include "data/loader/RawRow.h"

#include <fmt/format.h>

namespace
{

engine::Color ReadColor(const RawRow& row, std::string_view column)
{
    const std::vector<float> values = row.GetFloatList(column);
    // The indexing at the end needs four values, so it relies on Fail not returning.
    if (values.size() != 4)
        row.Fail(column,
                 fmt::format("holds {} numbers; a colour is red, green, blue and alpha", values.size()));
    for (const float value : values)
    {
        // Both ends are allowed: 0 and 1 pass, while a channel written on a 0 to 255 scale, such
        // as 128, is refused.
        if (value < 0.0f || value > 1.0f)
            row.Fail(column, fmt::format("{} is outside 0 to 1", value));
    }
    return {values[0], values[1], values[2], values[3]};
}

} // namespace

namespace Data
{

// PathHash is computed from the ResourcePath member, so ResourcePath must stay declared before it:
// members are initialised in declaration order.
MonsterData::MonsterData(const RawRow& row)
    : AttackEffectKey(row.GetInt("AttackEffectKey")), ResourcePath(PackagedPath::Read(row, "ResourcePath")),
      PathHash(PackagedPath::Hash(ResourcePath)), SkinName(row.GetText("SkinName")),
      SpineUIKey(row.GetText("SpineUIKey")), IsBoss(row.GetBool("IsBoss")),
      NarrationKey(row.GetIntList("NarrationKey")), InitColor(ReadColor(row, "TintColor"))
{
    Status.HP = row.GetFloat("HP");
    Status.AttackDamage = row.GetFloat("AttackDamage");
    Status.AttackSpeed = row.GetFloat("AttackSpeed");
    Status.MoveSpeed = row.GetFloat("MoveSpeed");
    Status.GoldAcquisition = row.GetFloat("Gold");
    // Range has no column of its own: effect key 0 gives 5, any other key gives 15.
    Status.Range = AttackEffectKey != 0 ? RangedAttackRange : MeleeAttackRange;
}

} // namespace Data
