// Runs a fuzz target without a fuzzing engine: its seeds, then systematic
// damage to each (every cut, byte changes, 32-bit counts at every place), then
// every file of the corpus folders given, as they are. So ctest exercises the
// readers on damaged input with any compiler, and every input a fuzzer ever
// crashed on stays a test once it is in the corpus.
//
//   <target> [--places N] [CORPUS...]
//                                replay, exit 0 when nothing crashed
//   <target> --write-seeds DIR   write the seeds as a corpus for libFuzzer

#include "fuzz_seeds.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::size_t runs = 0;

void run(std::span<const std::uint8_t> input) {
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++runs;
}

// When not 0 (--places N), no input is damaged at more than about N places:
// for the sanitizer build, where each run costs many times more.
std::size_t most_places = 0;

// Every place of a small input (a league file seed); an even spread of about
// limit places of a large one (a team file has 75,216 bytes, and each run of
// it costs a full parse and write).
std::vector<std::size_t> places(std::size_t size, std::size_t limit) {
    constexpr std::size_t small = 8192;
    limit = size <= small ? small : limit;
    if (most_places != 0)
        limit = std::min(limit, most_places);
    std::vector<std::size_t> at;
    const std::size_t step = size <= limit ? 1 : size / limit;
    for (std::size_t i = 0; i < size; i += step)
        at.push_back(i);
    return at;
}

// Changes are made in place and undone, so no run copies the input.
void damage(const std::vector<std::uint8_t>& seed) {
    run(seed);
    for (std::size_t cut : places(seed.size(), 2000))
        run(std::span(seed.data(), cut));
    if (!seed.empty())
        run(std::span(seed.data(), seed.size() - 1));

    std::vector<std::uint8_t> changed = seed;
    for (std::size_t at : places(seed.size(), 700)) {
        const std::uint8_t kept = changed[at];
        for (std::uint8_t value : {std::uint8_t(kept ^ 0xFF), std::uint8_t(0), std::uint8_t(0x7F),
                                   std::uint8_t(0x80), std::uint8_t(kept + 1)}) {
            changed[at] = value;
            run(changed);
        }
        changed[at] = kept;
    }

    // Counts and lengths: the values that tempt a parser to allocate or loop.
    for (std::size_t at : places(seed.size() < 4 ? 0 : seed.size() - 3, 300)) {
        std::uint8_t kept[4];
        std::copy_n(changed.begin() + static_cast<std::ptrdiff_t>(at), 4, kept);
        for (std::uint32_t value : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 2000000000u, 48u, 74u}) {
            for (int i = 0; i < 4; ++i)
                changed[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
            run(changed);
        }
        std::copy_n(kept, 4, changed.begin() + static_cast<std::ptrdiff_t>(at));
    }
    changed.insert(changed.end(), 64, 0xAB);
    run(changed);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::vector<std::uint8_t>> seeds = fuzz_seeds();
    if (argc == 3 && std::strcmp(argv[1], "--write-seeds") == 0) {
        std::filesystem::create_directories(argv[2]);
        for (std::size_t i = 0; i < seeds.size(); ++i) {
            std::ofstream out(std::filesystem::path(argv[2]) / ("seed-" + std::to_string(i)),
                              std::ios::binary);
            out.write(reinterpret_cast<const char*>(seeds[i].data()),
                      static_cast<std::streamsize>(seeds[i].size()));
        }
        return 0;
    }
    int first_corpus = 1;
    if (argc >= 3 && std::strcmp(argv[1], "--places") == 0) {
        most_places = std::stoul(argv[2]);
        first_corpus = 3;
    }
    run({});
    for (const auto& seed : seeds)
        damage(seed);
    std::size_t files = 0;
    for (int i = first_corpus; i < argc; ++i) {
        std::vector<std::filesystem::path> paths;
        if (std::filesystem::is_directory(argv[i])) {
            for (const auto& entry : std::filesystem::directory_iterator(argv[i]))
                paths.push_back(entry.path());
        } else {
            paths.emplace_back(argv[i]);
        }
        for (const std::filesystem::path& path : paths) {
            std::ifstream in(path, std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                                  std::istreambuf_iterator<char>()};
            if (!in.is_open() || in.bad()) {
                std::fprintf(stderr, "cannot read %s\n", path.c_str());
                return 1;
            }
            run(bytes);
            ++files;
        }
    }
    std::printf("%zu inputs from %zu seeds and %zu corpus files, no crash\n", runs, seeds.size(),
                files);
    return 0;
}
