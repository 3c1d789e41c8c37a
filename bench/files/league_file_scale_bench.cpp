// The league file of simulated leagues of 1, 10 and 100 seasons: importing
// against reading the same bytes raw, exporting against writing them raw
// (with the same temporary file, sync and rename), and the memory an
// imported league takes against the size of its file.
#include "allocation_counter.h"
#include "files/atomic_file.h"
#include "files/league_file.h"
#include "model/grelt_statistics.h"
#include "support/paired_timing.h"
#include "support/simulated_league.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The league's file in a folder of this process, removed at exit.
class league_files {
public:
    league_files()
        : m_folder(fs::temp_directory_path() / ("grelt-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(m_folder);
    }
    ~league_files() {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    const std::string& saved(int seasons) {
        std::string& path = m_saved[seasons];
        if (path.empty()) {
            path = file("league-" + std::to_string(seasons) + ".sta");
            grelt_statistics& league = shared_league(seasons);
            if (const file_result saved = export_league(league, path); !saved)
                std::fprintf(stderr, "cannot save the league: %s\n", saved.reason.c_str());
        }
        return path;
    }
    std::string file(const std::string& name) const { return (m_folder / name).string(); }

private:
    fs::path m_folder;
    std::map<int, std::string> m_saved;
};

league_files& files() {
    static league_files made;
    return made;
}

std::vector<std::uint8_t> raw_read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(fs::file_size(path));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void import_league(benchmark::State& state) {
    const std::string& path = files().saved(static_cast<int>(state.range(0)));
    paired_timing timing;
    std::size_t size = 0;
    for (auto _ : state) {
        const double raw = paired_timing::seconds([&] {
            auto bytes = raw_read(path);
            size = bytes.size();
            benchmark::DoNotOptimize(bytes.data());
        });
        grelt_statistics_ptr league = new grelt_statistics;
        const double imported = paired_timing::seconds([&] {
            if (const file_result read = import_league(*league, path); !read)
                state.SkipWithError(read.reason.c_str());
        });
        timing.add(state, imported, raw);
    }
    timing.report(state, "raw_read");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void export_league(benchmark::State& state) {
    const int seasons = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t> bytes = raw_read(files().saved(seasons));
    grelt_statistics& league = shared_league(seasons);
    const std::string raw_path = files().file("raw.sta");
    const std::string path = files().file("exported.sta");
    paired_timing timing;
    for (auto _ : state) {
        const double raw = paired_timing::seconds([&] { replace_file(raw_path, bytes); });
        const double exported = paired_timing::seconds([&] {
            if (const file_result saved = export_league(league, path); !saved)
                state.SkipWithError(saved.reason.c_str());
        });
        timing.add(state, exported, raw);
    }
    timing.report(state, "raw_write");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// Not a time: the counters are what matters (peak heap while importing,
// heap kept by the league afterwards, each as a multiple of the file size).
void import_memory(benchmark::State& state) {
    const std::string& path = files().saved(static_cast<int>(state.range(0)));
    const double file_size = static_cast<double>(fs::file_size(path));
    double peak = 0, kept = 0;
    for (auto _ : state) {
        grelt_statistics_ptr league = new grelt_statistics;
        const std::size_t before = allocation_counter::live_bytes();
        allocation_counter::reset_peak();
        import_league(*league, path);
        peak = static_cast<double>(allocation_counter::peak_bytes() - before);
        kept = static_cast<double>(allocation_counter::live_bytes() - before);
    }
    state.counters["file_MB"] = file_size / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["kept_MB"] = kept / 1e6;
    state.counters["peak_x_file"] = peak / file_size;
    state.counters["kept_x_file"] = kept / file_size;
}

BENCHMARK(import_league)
    ->Apply(league_sizes)
    ->MinTime(3) // a 100-season league takes a second: a few rounds at least
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(export_league)->Apply(league_sizes)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(import_memory)->Apply(league_sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
