/*
 * Renders small hand-made sets of lines with graph_svg and checks the returned SVG as plain text.
 * One test covers colours, escaping, conversion to UTF-8 and repeatability, the other a line
 * without points and a line with a single one. The checks look for exact fragments, so a new
 * attribute order or number format in the output can fail them.
 */
#include "views/svg_graph.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// The texts hold markup characters and a lone \xE9 byte, which is not valid UTF-8 by itself.
graph_lines two_lines() {
    graph_lines lines;
    lines.title = "checking_average";
    lines.lines.push_back({"Blitz <&> \"Ltd\"", 0x0000FF, {{0, 0.25, "0"}, {1, 0.5, "1"}}, 0});
    lines.lines.push_back({"Caf\xE9", 0x00FF00, {{0, 0.75, "0"}, {1, 0.125, "1"}}, 0});
    return lines;
}

TEST(SvgGraph, DrawsEachLineInItsColourWithEscapedUtf8Texts) {
    const std::string svg = graph_svg(two_lines(), {400, 200, ',', "g"});
    EXPECT_TRUE(svg.starts_with("<svg ")) << svg;
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    EXPECT_NE(svg.find(">checking_average</text>"), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#ff0000\""), std::string::npos); // 0x00BBGGRR: red
    EXPECT_NE(svg.find("stroke=\"#00ff00\""), std::string::npos);
    // A bare > is legal in XML text, so it is expected unchanged.
    EXPECT_NE(svg.find("Blitz &lt;&amp;> &quot;Ltd&quot;"), std::string::npos);
    EXPECT_NE(svg.find("Caf\xC3\xA9"), std::string::npos);
    EXPECT_EQ(svg.find("Blitz <"), std::string::npos);
    // Two points per line, the vertical axis in tenths with the given separator.
    const std::regex points("points=\"([0-9.]+,[0-9.]+) ([0-9.]+,[0-9.]+)\"");
    // The pattern takes digits and dots only, so a negative or nan coordinate would lower the
    // count.
    EXPECT_EQ(
        std::distance(std::sregex_iterator(svg.begin(), svg.end(), points), std::sregex_iterator()),
        2);
    EXPECT_NE(svg.find(">0,2</text>"), std::string::npos);
    EXPECT_EQ(svg.find(">0.2</text>"), std::string::npos);
    EXPECT_EQ(svg, graph_svg(two_lines(), {400, 200, ',', "g"}));
}

TEST(SvgGraph, NoPointsAndOnePointStillDrawAGraph) {
    graph_lines empty;
    empty.lines.push_back({"Nobody", 0, {}, -1});
    const std::string none = graph_svg(empty, {}, "Value");
    EXPECT_NE(none.find("no weeks yet"), std::string::npos);
    EXPECT_NE(none.find(">Value</text>"), std::string::npos);

    graph_lines one;
    one.lines.push_back({"Solo", 0xFFFFFFFF, {{3, -2, "3/1"}}, 2});
    const std::string single = graph_svg(one, {}, "Value & <more>");
    EXPECT_NE(single.find("role=\"img\" aria-label=\"Value &amp; &lt;more>\""), std::string::npos);
    // A polyline of one point draws nothing: the point is marked.
    EXPECT_NE(single.find("<circle class=\"graph-halo\" cx=\"344.0\""), std::string::npos) << single;
    EXPECT_EQ(graph_svg(two_lines()).find("<circle"), std::string::npos);
    EXPECT_NE(single.find(">3/1</text>"), std::string::npos);
    EXPECT_NE(single.find(">-2</text>"), std::string::npos) << "a count, in whole numbers";
    EXPECT_EQ(single.find(">-0.5</text>"), std::string::npos);
    // One point spans no range, and scaling by that span would divide by zero. The search covers
    // the whole text, so no label here may contain these letters.
    EXPECT_EQ(single.find("nan"), std::string::npos);
    EXPECT_EQ(single.find("inf"), std::string::npos);
}

} // namespace
