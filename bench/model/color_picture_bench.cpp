#include "model/player_color_container.h"

#include <benchmark/benchmark.h>

namespace {

// Every player merged or read gets a container of his own; its pixels are
// drawn when first looked at, once per colour pair.
void draw_color_picture(benchmark::State& state) {
    for (auto _ : state) {
        player_color_container picture(0x00FFFFFF, 0x000000FF);
        benchmark::DoNotOptimize(picture.bitmap.data());
    }
}
BENCHMARK(draw_color_picture);

} // namespace
