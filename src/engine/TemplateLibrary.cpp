#include "engine/TemplateLibrary.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <filesystem>

namespace engine
{

std::map<std::string, TemplateLibrary::Entry, std::less<>>& TemplateLibrary::Cache()
{
    static std::map<std::string, Entry, std::less<>> cache;
    return cache;
}

const TemplateLibrary::Entry& TemplateLibrary::Load(const std::string& path)
{
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    Entry entry;
    const std::string resource = std::string(kFolder) + path;
    auto json = Resources::LoadJson(resource);
    if (!json.Ok())
    {
        entry.errors.push_back(json.message);
    }
    else
    {
        auto loaded = Template::FromJson(std::move(json.value), resource);
        entry.value = std::move(loaded.value);
        entry.errors = std::move(loaded.errors);
    }
    for (const auto& e : entry.errors)
        Log::Error("template {}", e);
    return cache.emplace(path, std::move(entry)).first->second;
}

const Template* TemplateLibrary::Get(std::string_view path)
{
    const Entry& entry = Load(std::string(path));
    return entry.value ? &*entry.value : nullptr;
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
        auto relative = std::filesystem::relative(it->path(), root, ec).replace_extension().generic_string();
        const Entry& entry = Load(relative);
        problems.insert(problems.end(), entry.errors.begin(), entry.errors.end());
    }
    return problems;
}

void TemplateLibrary::Clear()
{
    Cache().clear();
}

} // namespace engine
