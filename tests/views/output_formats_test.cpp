#include "views/output_formats.h"

#include <gtest/gtest.h>

namespace {

// The window saves a table in the form its file's suffix names.
TEST(OutputFormats, AFileIsWrittenInTheFormItsSuffixNames) {
    const struct {
        const char* file;
        output_format format;
    } cases[] = {
        {"t.csv", output_format::csv},
        {"T.HTML", output_format::html},
        {"/tmp/a b/t.htm", output_format::html},
        {"t.md", output_format::markdown},
        {"t.Markdown", output_format::markdown},
        {"t.tar.md", output_format::markdown},
        // No suffix of a form the window saves: csv, as before there were others.
        {"t.json", output_format::csv},
        {"t", output_format::csv},
        {"t.", output_format::csv},
        {"site.html/t", output_format::csv},
        {"site.md\\t", output_format::csv},
    };
    for (const auto& [file, format] : cases)
        EXPECT_EQ(output_format_of_file(file).format, format) << file;
}

} // namespace
