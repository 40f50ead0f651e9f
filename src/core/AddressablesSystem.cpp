#include "core/AddressablesSystem.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"

#include <algorithm>
#include <filesystem>

AddressablesSystem::AddressablesSystem() : _self(std::make_shared<AddressablesSystem*>(this))
{
    _current = this;
}

AddressablesSystem::~AddressablesSystem()
{
    if (_current == this)
        _current = nullptr;
}

engine::GameObject* AddressablesSystem::InstantiateAsset(std::string_view address,
                                                         engine::Transform* parent) const
{
    if (!IsCached(address))
        return nullptr;
    const engine::Template* source = engine::TemplateLibrary::Get(address);
    return source ? &source->Instantiate(parent) : nullptr;
}

bool AddressablesSystem::IsCached(std::string_view address) const
{
    return Prototype(address) != nullptr;
}

const std::string* AddressablesSystem::GetIcon(std::string_view address)
{
    if (!_current)
        return nullptr;
    const auto found = _current->_icons.find(address);
    return found == _current->_icons.end() ? nullptr : &*found;
}

const std::string* AddressablesSystem::GetSprite(std::string_view address)
{
    if (!_current)
        return nullptr;
    const auto found = _current->_sprites.find(address);
    return found == _current->_sprites.end() ? nullptr : &*found;
}

void AddressablesSystem::State(eState state)
{
    _state = state;
    OnChangedLoadingState.Raise(state);
    OnChangedLoadingProgress.Raise(state);
}

void AddressablesSystem::Clear()
{
    for (auto& [address, cached] : _templates)
        if (engine::GameObject* prototype = cached.prototype.Get())
            engine::GameObject::DestroyImmediate(prototype);
    _templates.clear();
    _icons.clear();
    _sprites.clear();
    _loadedLabels.clear();
    _state = eState::None;
}

engine::GameObject* AddressablesSystem::Prototype(std::string_view address) const
{
    const auto found = _templates.find(address);
    return found == _templates.end() ? nullptr : found->second.prototype.Get();
}

engine::GameObject* AddressablesSystem::CacheNow(const std::string& address)
{
    const engine::Template* source = engine::TemplateLibrary::Get(address);
    if (!source)
    {
        // The library has logged what is wrong with the file.
        engine::Log::Error("content loader: no usable template at address '{}'", address);
        return nullptr;
    }
    engine::Transform* root = CacheRoot();
    if (!root)
    {
        engine::Log::Error("content loader: template '{}' loaded with no engine running", address);
        return nullptr;
    }
    engine::GameObject& prototype = source->Instantiate(root);
    _templates[address] = CachedTemplate{&prototype};
    return &prototype;
}

std::shared_ptr<engine::AsyncOperation> AddressablesSystem::Later(std::function<void()> work)
{
    auto operation = std::make_shared<engine::AsyncOperation>();
    engine::MainThreadDispatcher::Shared().Post(
        [operation, work = std::move(work)]
        {
            work();
            operation->Complete();
        });
    return operation;
}

std::vector<std::string> AddressablesSystem::AddressesOfLabel(const std::string& label)
{
    std::vector<std::string> addresses;
    const auto templates = engine::Resources::Root() / std::string(engine::TemplateLibrary::kFolder);
    const auto folder = templates / label;
    std::error_code ec;
    if (label.empty() || label.find("..") != std::string::npos || !std::filesystem::is_directory(folder, ec))
    {
        engine::Log::Error("content loader: no label '{}' under {}", label, engine::TemplateLibrary::kFolder);
        return addresses;
    }
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    {
        if (it->is_regular_file() && it->path().extension() == ".json")
            addresses.push_back(
                std::filesystem::relative(it->path(), templates, ec).replace_extension().generic_string());
    }
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

engine::Transform* AddressablesSystem::CacheRoot()
{
    if (engine::GameObject* root = _cacheRoot.Get())
        return &root->transform();
    if (!engine::Engine::HasCurrent())
        return nullptr;
    // Hidden, so that the kept templates never run a hook or touch the physics.
    engine::GameObject& root = engine::GameObject::Create("AddressablesSystem");
    engine::GameObject::DontDestroyOnLoad(root);
    root.SetActive(false);
    _cacheRoot = &root;
    return &root.transform();
}
