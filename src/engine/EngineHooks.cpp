#include "engine/Component.h"
#include "engine/Engine.h"

#include <cstdint>
#include <cstring>
#include <iterator>

// Kept apart and built without link-time optimisation: it names the base class's table of
// virtual functions by its mangled name, which the optimiser would take for a clash of two
// definitions.

#if defined(__GXX_ABI_VERSION)
// The base class's own table of hooks, to tell an overridden hook from the empty default.
extern "C" const void* const _ZTVN6engine9ComponentE[];
#endif

namespace engine
{

std::uint8_t Engine::HooksOf(const Component& component)
{
    constexpr std::uint8_t kAll = (1u << kPhaseCount) - 1;
#if defined(__GXX_ABI_VERSION)
    using Hook = void (Component::*)();
    struct Representation
    {
        std::uintptr_t ptr;
        std::ptrdiff_t adjust;
    };
    static_assert(sizeof(Hook) == sizeof(Representation));
    const void* const* own = *reinterpret_cast<const void* const* const*>(&component);
    const void* const* base = _ZTVN6engine9ComponentE + 2; // past offset-to-top and type info
    std::uint8_t hooks = 0;
    const Hook phaseHooks[] = {&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    for (std::size_t phase = 0; phase < std::size(phaseHooks); ++phase)
    {
        Representation r{};
        std::memcpy(&r, &phaseHooks[phase], sizeof r);
        if ((r.ptr & 1u) == 0)
            return kAll;
        const std::size_t slot = (r.ptr - 1) / sizeof(void*);
        if (own[slot] != base[slot])
            hooks |= static_cast<std::uint8_t>(1u << phase);
    }
    return hooks;
#else
    (void)component;
    return kAll;
#endif
}

} // namespace engine
