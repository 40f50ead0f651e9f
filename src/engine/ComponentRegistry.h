#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/JsonMath.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine
{

// Component types by name, with the fields a template may set. Each layer registers its own
// types at start-up (explicitly: static registration would be dropped by the linker).
class ComponentRegistry
{
public:
    struct Field
    {
        std::string name;
        std::function<void(Component&, const nlohmann::json&)> set; // throws on a wrong type
        std::function<nlohmann::json(const Component&)> get;
        std::function<void(const nlohmann::json&)> check; // the type test alone
    };
    struct Type
    {
        std::string name;
        std::type_index type;
        std::function<Component&(GameObject&)> add;
        std::vector<Field> fields;

        const Field* FindField(std::string_view field) const;
    };

    template <typename T>
    class Builder
    {
    public:
        explicit Builder(Type& type) : type_(type) {}
        template <typename M>
        Builder& Field(std::string name, M T::*member);

    private:
        Type& type_;
    };

    // Registers (or replaces) a type under a name; chain .Field(...) for its settable fields.
    template <typename T>
    static Builder<T> Register(std::string name);
    static const Type* Find(std::string_view name);
    static const Type* FindFor(const Component& component);

private:
    static Type& Insert(Type type);
};

template <typename T>
template <typename M>
ComponentRegistry::Builder<T>& ComponentRegistry::Builder<T>::Field(std::string name, M T::*member)
{
    ComponentRegistry::Field field;
    field.name = std::move(name);
    field.set = [member](Component& c, const nlohmann::json& j) { j.get_to(static_cast<T&>(c).*member); };
    field.get = [member](const Component& c) { return nlohmann::json(static_cast<const T&>(c).*member); };
    field.check = [](const nlohmann::json& j) { (void)j.get<M>(); };
    type_.fields.push_back(std::move(field));
    return *this;
}

template <typename T>
ComponentRegistry::Builder<T> ComponentRegistry::Register(std::string name)
{
    static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
    static_assert(std::is_default_constructible_v<T>, "templates build components without arguments");
    Type type{std::move(name),
              std::type_index(typeid(T)),
              [](GameObject& go) -> Component& { return go.template AddComponent<T>(); },
              {}};
    return Builder<T>(Insert(std::move(type)));
}

} // namespace engine
