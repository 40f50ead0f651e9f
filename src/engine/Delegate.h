#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine
{

template <typename Signature>
class Delegate;

namespace detail
{
template <typename F, typename Self, typename R, typename... Args>
concept DelegateCallable =
    !std::is_same_v<std::remove_cvref_t<F>, Self> && std::is_class_v<std::remove_cvref_t<F>> &&
    std::is_invocable_r_v<R, std::remove_cvref_t<F>&, Args...>;

template <typename T, auto Member, typename R, typename... Args>
concept DelegateObject = std::is_member_function_pointer_v<decltype(Member)> && !std::is_pointer_v<T> &&
                         std::is_invocable_r_v<R, decltype(Member), T&, Args...>;
} // namespace detail

// A callable with an identity, so that a handler can be removed from an event by naming it again.
// Two delegates are equal when they call the same free function, the same member function on the
// same object, or when one is a copy of the other (a wrapped lambda keeps its identity when copied;
// wrapping the same lambda twice gives two different delegates).
template <typename R, typename... Args>
class Delegate<R(Args...)>
{
public:
    // An empty delegate; calling it is a programming error.
    Delegate() = default;

    // A free function (or a static member function).
    Delegate(R (*function)(Args...)) noexcept // NOLINT: implicit on purpose, `event += &OnHit`
        : stub_(&CallFunction), function_(reinterpret_cast<void (*)()>(function))
    {
        if (function == nullptr)
            stub_ = nullptr;
    }

    // A lambda or other function object; stored once and shared by the copies. A captureless
    // lambda lands here too (not on the function pointer), so it keeps a per-wrap identity.
    template <detail::DelegateCallable<Delegate, R, Args...> F>
    Delegate(F&& callable) // NOLINT: implicit on purpose, `event += [](int) {}`
    {
        auto owned = std::make_shared<std::remove_cvref_t<F>>(std::forward<F>(callable));
        object_ = owned.get();
        callable_ = std::move(owned);
        stub_ = &CallObject<std::remove_cvref_t<F>>;
    }

    // A member function on an object: `Delegate<void(int)>::Bind<&Foo::OnHit>(foo)` (or `(this)`).
    // The object must outlive the subscription (hold the event's Connection in the object).
    template <auto Member, detail::DelegateObject<Member, R, Args...> T>
    static Delegate Bind(T& object) noexcept
    {
        Delegate d;
        d.object_ = const_cast<void*>(static_cast<const void*>(std::addressof(object)));
        d.tag_ = &memberTag<Member>;
        d.stub_ = &CallMember<Member, T>;
        return d;
    }
    template <auto Member, detail::DelegateObject<Member, R, Args...> T>
    static Delegate Bind(T* object) noexcept
    {
        return Bind<Member>(*object);
    }

    R operator()(Args... args) const { return stub_(*this, std::forward<Args>(args)...); }

    explicit operator bool() const noexcept { return stub_ != nullptr; }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept
    {
        return a.object_ == b.object_ && a.function_ == b.function_ && a.tag_ == b.tag_;
    }

private:
    using Stub = R (*)(const Delegate&, Args...);

    // One distinct address per bound member function; writable variables are never merged by the
    // linker, unlike identical function bodies.
    template <auto Member>
    static inline char memberTag = 0;

    static R CallFunction(const Delegate& self, Args... args)
    {
        return reinterpret_cast<R (*)(Args...)>(self.function_)(std::forward<Args>(args)...);
    }
    template <typename F>
    static R CallObject(const Delegate& self, Args... args)
    {
        return static_cast<R>(std::invoke(*static_cast<F*>(self.object_), std::forward<Args>(args)...));
    }
    template <auto Member, typename T>
    static R CallMember(const Delegate& self, Args... args)
    {
        return static_cast<R>(
            std::invoke(Member, *static_cast<T*>(self.object_), std::forward<Args>(args)...));
    }

    Stub stub_ = nullptr;
    void* object_ = nullptr;         // bound object, or the owned callable
    void (*function_)() = nullptr;   // free function, stored type-erased
    const void* tag_ = nullptr;      // which member function
    std::shared_ptr<void> callable_; // keeps a wrapped callable alive across copies
};

} // namespace engine
