/*
 * Reads one trait row into typed fields, mapping the grade text through a small fixed table. The
 * "StatusKey" cell is read twice, as text and as a status type, so Key and StatusType describe the
 * same stat.
 */
#include "data/TraitData.h"

#include "core/ClientConst.h"
#include "data/loader/RawRow.h"

#include <array>
#include <utility>

namespace Data
{

TraitData::TraitData(const RawRow& row)
    : Index(row.GetLong("Index")), Grade(GradeOf(row.GetText("Grade"))), Key(row.GetText("StatusKey")),
      Coefficient(row.GetFloat("Coefficient")), InfoKey(row.GetInt("InfoKey")),
      StatusType(row.GetEnum(ClientConst::StringToStatusType(), "StatusKey"))
{
}

eTraitGrade TraitData::GradeOf(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, eTraitGrade>, 8> grades{{
        {"F", eTraitGrade::F},
        {"E", eTraitGrade::E},
        {"D", eTraitGrade::D},
        {"C", eTraitGrade::C},
        {"B", eTraitGrade::B},
        {"A", eTraitGrade::A},
        {"S", eTraitGrade::S},
        {"SS", eTraitGrade::SS},
    }};
    // The match is exact and case-sensitive, so "ss" falls through to F.
    for (const auto& [name, grade] : grades)
    {
        if (name == text)
            return grade;
    }
    return eTraitGrade::F;
}

} // namespace Data
