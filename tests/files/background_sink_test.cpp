#include "files/background_sink.h"
#include "files/byte_writer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Bytes made while the sink writes the ones before: they must reach it in
// order and whole, each buffer reused only once the sink is done with it.
TEST(BackgroundSink, TakesEveryChunkInOrderAndStopsAtTheFirstRefusal) {
    std::vector<std::uint8_t> written;
    int chunks = 0;
    int refuse_at = -1;
    background_sink writing([&](std::span<const std::uint8_t> chunk) {
        if (chunks++ == refuse_at)
            return false;
        written.insert(written.end(), chunk.begin(), chunk.end());
        return true;
    });
    byte_writer out(writing);
    std::vector<std::uint8_t> expected;
    for (std::uint32_t i = 0; i < 100'000; ++i) {
        out.write_u32(i);
        for (int b = 0; b < 4; ++b)
            expected.push_back(static_cast<std::uint8_t>(i >> (8 * b)));
        ASSERT_TRUE(out.pass_on(4096));
    }
    ASSERT_TRUE(out.pass_on());
    ASSERT_TRUE(writing.finish());
    EXPECT_EQ(written, expected);
    EXPECT_GT(chunks, 50);

    // Refused: what follows is not handed on, and the refusal is told.
    refuse_at = chunks + 1;
    out.write_u32(1);
    EXPECT_TRUE(out.pass_on());
    out.write_u32(2);
    out.pass_on();
    out.write_u32(3);
    EXPECT_FALSE(out.pass_on());
    EXPECT_FALSE(writing.finish());
    EXPECT_EQ(written.size(), expected.size() + 4);
}

} // namespace
