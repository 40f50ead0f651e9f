/*
 * Times raising one event to 1 or 16 bound listeners, each adding the raised value to its own sum.
 */
#include "engine/Event.h"

#include <benchmark/benchmark.h>

namespace
{

struct Listener
{
    void OnValue(int v) { sum += v; }
    long sum = 0;
};

void EventRaise(benchmark::State& state)
{
    const auto handlers = static_cast<int>(state.range(0));
    std::vector<Listener> listeners(static_cast<std::size_t>(handlers));
    engine::Event<int> event;
    for (Listener& l : listeners)
        event += engine::Event<int>::Handler::Bind<&Listener::OnValue>(l);
    int v = 0;
    for (auto _ : state)
        event.Raise(++v);
    benchmark::DoNotOptimize(listeners.front().sum);
    // Items are handler calls, not raises: 1,000 iterations with 16 handlers count as 16,000.
    state.SetItemsProcessed(state.iterations() * handlers);
}
BENCHMARK(EventRaise)->Arg(1)->Arg(16);

} // namespace
