// How fast the world paints, steps and loads, next to copying the same pixels with memcpy.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench_world.h"
#include "shell/game_state.h"
#include "world/form1.h"
#include "world/world.h"

namespace {

// DrawMap paints 345 tiles and the hero, 32 x 32 pixels each.
constexpr std::size_t kMapPixels = (23 * 15 + 1) * 32 * 32;

void onGrass() {
    LoadMap("west.wmp");  // grass, no encounters
    GameState.HeroX = 2;
    GameState.HeroY = 8;
    GameState.Facing = 2;
}

// DrawMap and a memcpy of the same pixels, timed in alternating blocks in one run, so that both
// see the same machine; the ratio is reported as a counter.
void BM_DrawMapVsMemcpy(benchmark::State& state) {
    onGrass();
    std::vector<uint32_t> from(kMapPixels, 0x336633), to(kMapPixels);
    constexpr int kBlock = 20;
    double drawNs = 0, copyNs = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kBlock; ++i) {
            DrawMap();
            benchmark::ClobberMemory();
        }
        auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < kBlock; ++i) {
            std::memcpy(to.data(), from.data(), kMapPixels * 4);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }
        auto t2 = std::chrono::steady_clock::now();
        drawNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        copyNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double blocks = double(state.iterations()) * kBlock;
    state.counters["draw_us"] = drawNs / blocks / 1e3;
    state.counters["memcpy_us"] = copyNs / blocks / 1e3;
    state.counters["ratio"] = copyNs > 0 ? drawNs / copyNs : 0;
}

// One press of the arrow the hero already faces: a step, the cell left repainted.
void BM_HeroStep(benchmark::State& state) {
    onGrass();
    for (auto _ : state) {
        if (GameState.HeroX >= 22) GameState.HeroX = 2;
        HandleWorldKey(39, 0);
    }
}

// One press of the arrow the other way: a turn in place and then the step.
void BM_HeroTurnAndStep(benchmark::State& state) {
    onGrass();
    int16_t key = 37;
    for (auto _ : state) {
        HandleWorldKey(key, 0);
        key = key == 37 ? 39 : 37;
    }
}

// A whole load: reading the file, music, 5 encounter spots and the painting.
void BM_LoadMap(benchmark::State& state) {
    onGrass();
    for (auto _ : state) LoadMap("walk.wmp");
}

BENCHMARK(BM_DrawMapVsMemcpy);
BENCHMARK(BM_HeroStep);
BENCHMARK(BM_HeroTurnAndStep);
BENCHMARK(BM_LoadMap);

// Prints the usual table, then the figures against their targets.
class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) {
                ns_[r.benchmark_name()] = r.GetAdjustedRealTime() * scale(r.time_unit);
                for (const auto& [name, c] : r.counters) counters_[name] = c.value;
            }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto at = [&](const char* name) { return ns_.count(name) ? ns_[name] : 0.0; };
        std::printf("\nDrawMap %.1f us, memcpy of the same pixels %.1f us, in alternating blocks: %.2fx (target within 4x)\n",
                    counters_["draw_us"], counters_["memcpy_us"], counters_["ratio"]);
        std::printf("hero step %.2f us, turn and step %.2f us (target under 50 us)\n", at("BM_HeroStep") / 1e3,
                    at("BM_HeroTurnAndStep") / 1e3);
        std::printf("LoadMap %.1f us (target under 1000 us)\n", at("BM_LoadMap") / 1e3);
    }

private:
    static double scale(benchmark::TimeUnit u) {
        switch (u) {
        case benchmark::kNanosecond: return 1;
        case benchmark::kMicrosecond: return 1e3;
        case benchmark::kMillisecond: return 1e6;
        default: return 1e9;
        }
    }
    std::map<std::string, double> ns_, counters_;
};

}  // namespace

int main(int argc, char** argv) {
    BenchWorld world(argc, argv);
    benchmark::Initialize(&argc, argv);
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    benchmark::Shutdown();
    return 0;
}
