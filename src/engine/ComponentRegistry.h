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
        // A data member of T or of one of its bases.
        template <typename M, typename Owner>
        Builder& Field(std::string name, M Owner::*member);
        // A field behind a getter and a setter (a member that must do more than store).
        template <typename G, typename M, typename GetOwner, typename SetOwner>
        Builder& Property(std::string name, G (GetOwner::*getter)() const, void (SetOwner::*setter)(M));

    private:
        Type& type_;
    };

    // Registers (or replaces) a type under a name; chain .Field(...) for its settable fields.
    template <typename T>
    static Builder<T> Register(std::string name);
    static const Type* Find(std::string_view name);
    // The engine's own components (colliders, renderers, animators, audio), under their class names.
    static void RegisterEngineComponents();
    static const Type* FindFor(const Component& component);

private:
    static Type& Insert(Type type);
};

template <typename T>
template <typename M, typename Owner>
ComponentRegistry::Builder<T>& ComponentRegistry::Builder<T>::Field(std::string name, M Owner::*member)
{
    static_assert(std::is_base_of_v<Owner, T>, "the field must belong to the type or a base");
    ComponentRegistry::Field field;
    field.name = std::move(name);
    field.set = [member](Component& c, const nlohmann::json& j) { j.get_to(static_cast<T&>(c).*member); };
    field.get = [member](const Component& c) { return nlohmann::json(static_cast<const T&>(c).*member); };
    field.check = [](const nlohmann::json& j) { (void)j.get<M>(); };
    type_.fields.push_back(std::move(field));
    return *this;
}

template <typename T>
template <typename G, typename M, typename GetOwner, typename SetOwner>
ComponentRegistry::Builder<T>& ComponentRegistry::Builder<T>::Property(std::string name,
                                                                       G (GetOwner::*getter)() const,
                                                                       void (SetOwner::*setter)(M))
{
    static_assert(std::is_base_of_v<GetOwner, T> && std::is_base_of_v<SetOwner, T>,
                  "the property must belong to the type or a base");
    ComponentRegistry::Field field;
    field.name = std::move(name);
    field.set = [setter](Component& c, const nlohmann::json& j) { (static_cast<T&>(c).*setter)(j.get<M>()); };
    field.get = [getter](const Component& c) { return nlohmann::json((static_cast<const T&>(c).*getter)()); };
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
