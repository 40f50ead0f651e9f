/*
 * Decodes pictures and clips that the loaded data names and reports the ones that fail. Run makes
 * one Checker and hands it to four passes in turn: table cells, story pictures, built-in constants
 * and template fields. The Checker turns a path into a file, remembers the outcome by file, and
 * answers with a problem text or an empty string. Defects found in rows join the report entry of
 * their own table, while those from constants and templates are gathered in one extra entry at the
 * end. The passes read loaded tables, so these must be in DataManager before Run.
 */
#include "data/loader/AssetFileCheck.h"

#include "core/ClientConst.h"
#include "data/PlunderTable.h"
#include "data/StoryTable.h"
#include "data/loader/DataManager.h"
#include "data/loader/PackagedPath.h"
#include "data/loader/RawRow.h"
#include "data/loader/TableBase.h"
#include "engine/BoundedFile.h"
#include "engine/JsonText.h"
#include "engine/MediaCheck.h"
#include "engine/PicturePath.h"
#include "engine/Resources.h"
#include "engine/TemplateLibrary.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{

enum class eMedia
{
    Picture,
    Clip,
};

// Icons that a row derives from its icon path (greyed and disabled looks).
struct DerivedIcon
{
    std::string_view table;
    std::string_view column;
    std::string_view replacement;
};
constexpr std::array<DerivedIcon, 3> DerivedIcons{{
    {"CharacterTable", "IconPath", "_Grey.png"},
    {"CharacterSkillTable", "IconPath", "_G.png"},
    {"ResearchTable", "IconPath", "_G.png"},
}};
// Cells that name a clip without extension.
constexpr std::string_view SoundTableName = "SoundTable";
constexpr std::string_view SoundColumn = "ResourcePath";

bool EndsWithPng(std::string_view text)
{
    constexpr std::string_view png = ".png";
    // Keeps the iterator below from starting before the text; a text shorter than four characters
    // cannot match.
    if (text.size() < png.size())
        return false;
    // Only the text's side is lowered, as the suffix is lower case already, so "Icon.PNG" matches.
    // The cast is needed because tolower is undefined for negative char values.
    return std::equal(png.begin(), png.end(), text.end() - static_cast<std::ptrdiff_t>(png.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

class Checker
{
public:
    explicit Checker(std::filesystem::path root) : _root(std::move(root)) {}

    // What is wrong with the picture or clip at `path` (a picture's file is the one the sprite
    // loader reads, by PicturePath; a clip without extension is its ".ogg"); empty when it
    // decodes. Each file is decoded once.
    std::string Problem(std::string_view path, eMedia media)
    {
        const char* what = media == eMedia::Picture ? "picture" : "clip";
        // The path is judged before any file is touched. This refusal and the next one are neither
        // cached nor counted, so the counts cover only files that a decoder was given.
        if (std::string problem = PackagedPath::Problem(path); !problem.empty())
            return fmt::format("{} \"{}\": {}", what, path, problem);
        std::string file = media == eMedia::Picture ? engine::PicturePath::File(path) : std::string(path);
        if (file.empty())
            return fmt::format("{} \"{}\": the sprite loader refuses this path", what, path);
        // Done before the lookup, so that "Hit" and "Hit.ogg" share one result and one count.
        // Pictures get their file name from PicturePath alone.
        if (media == eMedia::Clip && std::filesystem::path(file).extension().empty())
            file += ".ogg";
        auto found = _results.find(file);
        // Only a first meeting decodes and counts. A file that fails is counted too, and its
        // problem is kept.
        if (found == _results.end())
        {
            const std::filesystem::path full = _root / file;
            std::string problem = media == eMedia::Picture ? engine::MediaCheck::ImageProblem(full)
                                                           : engine::MediaCheck::ClipProblem(full);
            (media == eMedia::Picture ? _counts.pictures : _counts.clips) += 1;
            found = _results.emplace(file, std::move(problem)).first;
        }
        // A cached failure is given again to each caller, so ten cells naming one bad file make
        // ten defects from a single decode.
        return found->second.empty() ? std::string() : fmt::format("{} {}: {}", what, file, found->second);
    }

    const std::filesystem::path& Root() const { return _root; }
    AssetFileCheck::Counts Counts() const { return _counts; }

private:
    std::filesystem::path _root;
    std::unordered_map<std::string, std::string> _results;
    AssetFileCheck::Counts _counts;
};

void Add(std::vector<TableDefect>& defects, std::string table, std::string column, std::string message,
         std::optional<int32_t> key = {}, uint32_t line = 0)
{
    TableDefect defect;
    defect.table = std::move(table);
    defect.key = key;
    defect.line = line;
    defect.column = std::move(column);
    defect.message = std::move(message);
    defects.push_back(std::move(defect));
}

// Every cell of every loaded table that names a picture (ends in ".png", also inside '|' lists),
// the icons derived from them, and the sound table's clips.
void CheckTableCells(Checker& checker, DataLoadReport& report)
{
    for (auto& entry : report.tables)
    {
        const TableBase* table = DataManager::Find(entry.name);
        if (!table)
            continue;
        const RawTable& raw = table->GetDataDic();
        const auto& columns = raw.GetColumns();
        for (const RawRow row : raw)
        {
            // Adds the defect and carries on, so one row can report several bad cells. It writes
            // to this table's own entry with the row's key and line.
            auto fail = [&](std::string_view column, std::string message)
            {
                Add(entry.defects, std::string(entry.tableName), std::string(column), std::move(message),
                    row.Key(), row.Line());
            };
            for (size_t c = 0; c < columns.size(); ++c)
            {
                const std::string_view column = columns[c];
                const std::string_view cell = row.Cell(c);
                // Clip names carry no extension, so the picture test below would pass them over.
                // The whole cell is one path here and is not split at '|'.
                if (entry.tableName == SoundTableName && column == SoundColumn)
                {
                    if (std::string problem = checker.Problem(cell, eMedia::Clip); !problem.empty())
                        fail(column, std::move(problem));
                    continue;
                }
                for (const std::string_view part : RawRow::SplitList(cell))
                {
                    if (!EndsWithPng(part))
                        continue;
                    if (std::string problem = checker.Problem(part, eMedia::Picture); !problem.empty())
                        fail(column, std::move(problem));
                    // Runs even when the plain icon failed, as each look is a file of its own. A
                    // CharacterTable picture in IconPath is thus checked twice, once as written
                    // and once with "_Grey.png" put in.
                    for (const DerivedIcon& derived : DerivedIcons)
                    {
                        if (derived.table != entry.tableName || derived.column != column)
                            continue;
                        const std::string path = PackagedPath::ReplacePng(part, derived.replacement);
                        if (std::string problem = checker.Problem(path, eMedia::Picture); !problem.empty())
                            fail(column, std::move(problem));
                    }
                }
            }
        }
    }
}

// The story portraits and their icons, which the story table builds from name stems.
void CheckStoryPictures(Checker& checker, DataLoadReport& report)
{
    const StoryTable* story = DataManager::Find<StoryTable>();
    if (!story)
        return;
    for (auto& entry : report.tables)
    {
        if (entry.name != StoryTable::TableName)
            continue;
        // The raw rows (the story table names its typed rows GetDataDic too).
        for (const RawRow row : story->TableBase::GetDataDic())
        {
            try
            {
                // Both lists are built before the loop starts, so a row that throws for either one
                // has none of its pictures checked here.
                for (const auto& [column, paths] :
                     {std::pair{"PortraitPath", story->GetPortraitArray(row.Key())},
                      std::pair{"IconPath", story->GetIconArray(row.Key())}})
                {
                    for (const std::string& path : paths)
                    {
                        if (std::string problem = checker.Problem(path, eMedia::Picture); !problem.empty())
                            Add(entry.defects, std::string(entry.tableName), column, std::move(problem),
                                row.Key(), row.Line());
                    }
                }
            }
            catch (const std::out_of_range&)
            {
                // A row with too few pictures is the story table's own defect.
            }
        }
    }
}

void CheckConstants(Checker& checker, std::vector<TableDefect>& defects)
{
    auto check = [&](std::string_view owner, std::string_view path)
    {
        if (std::string problem = checker.Problem(path, eMedia::Picture); !problem.empty())
            Add(defects, "ClientConst", std::string(owner), std::move(problem));
    };
    for (const auto& [type, data] : ClientConst::AssetData())
        check("AssetData", data.IconPath);
    for (const auto& [grade, path] : ClientConst::TraitGradeSpriteCode())
        check("TraitGradeSpriteCode", path);
    for (const auto& [block, path] : ClientConst::LibraryBlockSpritePath())
        check("LibraryBlockSpritePath", path);
    // Every stat a table can name shows its picture and its locked copy.
    for (int stat = 0; stat < static_cast<int>(eStatusType::End); ++stat)
    {
        for (const bool grey : {false, true})
            check("StatusSpritePath", ClientConst::StatusSpritePath(static_cast<eStatusType>(stat), grey));
    }
    // Every block kind of the library shelf, the bombs included, has its figure.
    for (const std::string_view block :
         {"Empty", "NormalOne", "NormalTwo", "NormalThree", "BeginnerClassBook", "MiddleClassBook",
          "AdvancedClassBook", "Magazine", "Diary", "GrandMagicBook", "VerticalBomb", "HorizontalBomb"})
        check("LibraryBlockFigure", std::string("Sprite/Figure/Library_") + std::string(block) +
                                        std::string(AssetFileCheck::kFigureFile));
    // Four bonuses with three paths each give twelve checks. They are reported under PlunderTable
    // and not ClientConst, so the helper above is not used.
    for (const ePlunderBonusType bonus : {ePlunderBonusType::Dark, ePlunderBonusType::Light,
                                          ePlunderBonusType::Forest, ePlunderBonusType::Battle})
    {
        for (const std::string_view path :
             {PlunderTable::GetIconPath(bonus), PlunderTable::GetDisabledIconPath(bonus),
              PlunderTable::GetSpritePath(bonus)})
        {
            if (std::string problem = checker.Problem(path, eMedia::Picture); !problem.empty())
                Add(defects, "PlunderTable", "bonus pictures", std::move(problem));
        }
    }
}

// The template fields that name pictures: a "sprite" (path without extension), a "figure" folder
// (its body.png; every figure stands on the shared shadow) and any text ending in ".png".
struct TemplateWalk
{
    Checker& checker;
    const std::string& where;
    std::vector<TableDefect>& defects;
    bool anyFigure = false;

    void Check(std::string_view path, const std::string& pointer)
    {
        if (std::string problem = checker.Problem(path, eMedia::Picture); !problem.empty())
            Add(defects, where, pointer, std::move(problem));
    }

    // Iterative, so that the walk's depth never rests on the call stack.
    void Walk(const nlohmann::json& root)
    {
        // The key is the field name that decides how a text is read, and the pointer is the place
        // reported. Nodes are held by address, so the document must stay unchanged during the
        // walk.
        struct Step
        {
            const nlohmann::json* node;
            std::string key;
            std::string pointer;
        };
        std::vector<Step> pending{{&root, "", ""}};
        while (!pending.empty())
        {
            const Step step = std::move(pending.back());
            pending.pop_back();
            const nlohmann::json& node = *step.node;
            if (node.is_string())
                CheckText(node.get_ref<const std::string&>(), step.key, step.pointer);
            else if (node.is_object())
            {
                // Pushed in reverse, so the fields are met (and reported) in document order.
                for (auto it = node.rbegin(); it != node.rend(); ++it)
                    pending.push_back({&it.value(), it.key(), step.pointer + "/" + it.key()});
            }
            else if (node.is_array())
            {
                // Elements keep the key of their array: with "sprite": ["A", "B"] both texts count
                // as sprites, at /sprite/0 and /sprite/1. The loop compares i before lowering it,
                // so the unsigned index visits element 0 and then stops.
                for (size_t i = node.size(); i-- > 0;)
                    pending.push_back({&node[i], step.key, step.pointer + "/" + std::to_string(i)});
            }
        }
    }

    void CheckText(const std::string& text, std::string_view key, const std::string& pointer)
    {
        // A figure names a folder, so it is tried first and gets the body file appended; a figure
        // text ending in ".png" is also read as a folder. Empty figure and sprite fields mean no
        // picture and are passed over.
        if (key == "figure" && !text.empty())
        {
            anyFigure = true;
            if (std::string problem = PackagedPath::Problem(text); !problem.empty())
                Add(defects, where, pointer, fmt::format("figure \"{}\": {}", text, problem));
            else
                Check(text + std::string(AssetFileCheck::kFigureFile), pointer);
        }
        else if ((key == "sprite" && !text.empty()) || EndsWithPng(text))
            Check(text, pointer);
    }
};

// Pictures that the templates name in their fields.
void CheckTemplates(Checker& checker, std::vector<TableDefect>& defects)
{
    const std::filesystem::path folder = checker.Root() / std::string(engine::TemplateLibrary::kFolder);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return;
    std::vector<std::filesystem::path> files;
    // With the error code, a directory that cannot be read ends the listing instead of throwing;
    // files found so far are still checked.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    {
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path());
    }
    // Directory order is unspecified, so sorting keeps the report in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    bool anyFigure = false;
    for (const std::filesystem::path& file : files)
    {
        // Relative to the root because LoadJson takes it so, and with forward slashes on each
        // platform. It also serves as the table name in the defects.
        const std::string where = std::filesystem::relative(file, checker.Root(), ec).generic_string();
        // Read as every template is (bounded in size and depth); one that does not parse is
        // reported by the template check.
        const auto json = engine::Resources::LoadJson(where);
        if (!json)
            continue;
        TemplateWalk walk{checker, where, defects};
        walk.Walk(json.value);
        anyFigure = anyFigure || walk.anyFigure;
    }
    if (anyFigure)
    {
        // Checked once for all templates, not per figure, so a bad shadow gives a single defect.
        if (std::string problem = checker.Problem(AssetFileCheck::kFigureShadow, eMedia::Picture);
            !problem.empty())
            Add(defects, "Templates", "figure", std::move(problem));
    }
}

} // namespace

AssetFileCheck::Counts AssetFileCheck::Run(DataLoadReport& report)
{
    // One Checker for all passes, so a file named by both a table and a template is decoded and
    // counted once.
    Checker checker(engine::Resources::Root());
    CheckTableCells(checker, report);
    CheckStoryPictures(checker, report);
    std::vector<TableDefect> defects;
    CheckConstants(checker, defects);
    CheckTemplates(checker, defects);
    // Without defects the report gets no extra entry, so its absence means these two passes found
    // nothing.
    if (!defects.empty())
    {
        DataLoadReport::Table entry;
        entry.name = static_cast<eTableName>(0); // no table: constants and templates
        entry.tableName = kReportName;
        entry.hasClass = true;
        // Files of all four passes, table cells included, as the counts are shared.
        entry.rowCount = checker.Counts().pictures + checker.Counts().clips;
        entry.defects = std::move(defects);
        // Appended only now because the table passes loop over report.tables, and growing it there
        // would invalidate the references they hold.
        report.tables.push_back(std::move(entry));
    }
    return checker.Counts();
}
