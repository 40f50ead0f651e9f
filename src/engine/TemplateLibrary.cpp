/*
 * Loads templates by path, checks them and keeps the outcome, failures included, in a cache shared
 * by the whole process. Load works through a stack of documents: Push reads one and lists its
 * references, those are loaded first, and Finish then checks the document. During that check
 * Template calls back into Resolve, which answers from the cache or reports a cycle for a path
 * still on the stack.
 */
#include "engine/TemplateLibrary.h"

#include "engine/Log.h"
#include "engine/QuotedText.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>

namespace engine
{

namespace
{
// The paths a document refers to, met the way the template check meets them.
void ReferencesOf(const nlohmann::json& node, int depth, std::vector<std::string>& out)
{
    // The depth limit and the stop at a reference match Template's check, so the paths it will
    // resolve have been read beforehand.
    if (depth > Template::kMaxDepth || !node.is_object())
        return;
    if (auto it = node.find("template"); it != node.end())
    {
        if (it->is_string())
            out.push_back(it->get<std::string>());
        return;
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children)
            ReferencesOf(child, depth + 1, out);
}
} // namespace

std::map<std::string, TemplateLibrary::Entry, std::less<>>& TemplateLibrary::Cache()
{
    // Never torn down: at the process's end taking apart every parsed template is work nobody sees.
    static auto* cache = new std::map<std::string, Entry, std::less<>>;
    return *cache;
}

std::vector<TemplateLibrary::Pending>& TemplateLibrary::Loading()
{
    static std::vector<Pending> loading;
    return loading;
}

// The stack keeps long chains of files from deepening the call stack. The returned entry stays in
// place while others are added, since std::map does not move its nodes, and lasts until Clear.
const TemplateLibrary::Entry& TemplateLibrary::Load(const std::string& path)
{
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    auto& loading = Loading();
    // Resolve may call Load during an outer load, so each call works off only what it pushed
    // itself.
    const std::size_t base = loading.size();
    Push(path);
    while (loading.size() > base)
    {
        Pending& top = loading.back();
        if (top.next < top.references.size())
        {
            // Copied, with next already advanced, because Push may move the stack's elements and
            // leave top dangling; the next turn fetches it anew. If A names B and C, they finish
            // in the order B, C, A.
            const std::string reference = top.references[top.next++];
            const bool reading = std::any_of(loading.begin(), loading.end(),
                                             [&](const Pending& p) { return p.path == reference; });
            // One being read is a cycle, which its check reports.
            if (!reading && !cache.contains(reference))
                Push(reference);
            continue;
        }
        // The document stays on the stack during its check, so a template that names itself is
        // found as a cycle.
        Finish();
        loading.pop_back();
    }
    return cache.find(path)->second;
}

void TemplateLibrary::Push(const std::string& path)
{
    Pending pending;
    pending.path = path;
    pending.document = Resources::LoadJson(std::string(kFolder) + path);
    // A document that failed to load lists no references, so the loop finishes it on its next
    // turn.
    if (pending.document.Ok())
        ReferencesOf(pending.document.value, 1, pending.references);
    Loading().push_back(std::move(pending));
}

void TemplateLibrary::Finish()
{
    auto& loading = Loading();
    const std::size_t index = loading.size() - 1;
    const std::string path = loading[index].path;
    Resources::Result<nlohmann::json> document = std::move(loading[index].document);
    Entry entry;
    if (!document.Ok())
    {
        entry.missing = document.status == Resources::Status::Missing;
        entry.errors.push_back(document.message);
    }
    else
    {
        // Its references are read already; Resolve finds them in the cache.
        auto loaded = Template::FromJson(std::move(document.value), std::string(kFolder) + path,
                                         &TemplateLibrary::Resolve);
        if (loaded.value)
            entry.value = std::make_shared<const Template>(std::move(*loaded.value));
        entry.errors = std::move(loaded.errors);
    }
    const std::vector<std::string>& causes = loading[index].causes;
    // An inherited cause goes before the entry's own error. If A names B, B names C and C has a
    // bad field, then both A and B carry C's message. Without a value there is at least one error,
    // so front is valid.
    if (!entry.value)
        entry.cause = causes.empty() ? entry.errors.front() : causes.front();
    for (const auto& e : entry.errors)
        Log::Error("template {}", e);
    // Failures are stored too, so a broken template is read and logged once until Clear.
    Cache().emplace(path, std::move(entry));
}

Template::Reference TemplateLibrary::Resolve(const std::string& path)
{
    auto& loading = Loading();
    const auto reading =
        std::find_if(loading.begin(), loading.end(), [&](const Pending& p) { return p.path == path; });
    // The chain starts at the repeated path, leaving out what led to it: with X, A, B on the stack
    // and B naming A, it reads A → B → A.
    if (reading != loading.end())
    {
        std::string chain;
        for (auto it = reading; it != loading.end(); ++it)
            chain += QuotedText::Of(it->path) + " → ";
        return {nullptr, fmt::format("templates refer to each other: {}{}", chain, QuotedText::Of(path))};
    }
    const Entry& entry = Load(path);
    if (entry.value)
        return {entry.value, {}};
    const std::string shown = QuotedText::Of(path);
    // No cause is passed on for a missing file; the asking template's own message already names
    // it.
    if (entry.missing)
        return {nullptr, fmt::format("no template '{}' ({}{}.json)", shown, kFolder, shown)};
    // The template whose check asks (the innermost being read) passes the cause on.
    if (!loading.empty())
        loading.back().causes.push_back(entry.cause);
    return {nullptr, fmt::format("template '{}' is not usable ({})", shown, entry.cause)};
}

// Gives nullptr for a template that is missing or has problems. The cache holds the template, so
// the pointer should not be kept across Clear.
const Template* TemplateLibrary::Get(std::string_view path)
{
    return Load(std::string(path)).value.get();
}

GameObject* TemplateLibrary::Instantiate(std::string_view path, Transform* parent)
{
    const Template* t = Get(path);
    return t ? &t->Instantiate(parent) : nullptr;
}

std::vector<std::string> TemplateLibrary::CheckAll()
{
    std::vector<std::string> problems;
    const auto root = Resources::Root() / std::string(kFolder);
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec))
        return problems;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    {
        if (ec || !it->is_regular_file() || it->path().extension() != ".json")
            continue;
        // Gives the form references use: "UI/Rows/QuestRect.json" below the folder becomes
        // "UI/Rows/QuestRect", with forward slashes on every platform, so both share one cache
        // entry.
        auto relative = it->path().lexically_relative(root).replace_extension().generic_string();
        const Entry& entry = Load(relative);
        problems.insert(problems.end(), entry.errors.begin(), entry.errors.end());
    }
    return problems;
}

// Ends the entries Load returned. A template survives only while another owner, such as a template
// referring to it, still shares it.
void TemplateLibrary::Clear()
{
    Cache().clear();
}

} // namespace engine
