/*
 * Turns a story document, a list of headings, paragraphs and tables, into text for a stream. Text,
 * Markdown and BBCode share one loop, write_plain, which calls the functions held in a plain_form
 * for each kind of block; another plain form needs a constant of that type and a case in
 * write_story. HTML has its own function, because the page start needs the title before any block
 * is written, and it builds the whole page in a string first.
 */
#include "cli/story_output.h"

#include "views/html_text.h"
#include "views/safe_text.h"
#include "views/table_writers.h"

#include <string>
#include <string_view>

namespace {

// How one plain form writes each kind of block.
struct plain_form {
    // A heading function writes its own line ends, while words only returns the converted text and
    // write_plain ends the line.
    void (*heading)(const story_block& block, std::ostream& out);
    std::string (*words)(std::string_view windows1252);
    void (*rows)(const table& t, std::ostream& out);
    // A form that leaves this out gets the blank lines; BBCode turns them off and starts its lower
    // headings with a line break instead.
    bool blank_line_between = true;
};

void write_plain(const story_document& document, const plain_form& form, std::ostream& out) {
    bool first = true;
    for (const story_block& block : document.blocks) {
        // The gap goes before each block but the first, so none is left at the end of the
        // document.
        if (!first && form.blank_line_between)
            out << '\n';
        first = false;
        switch (block.what) {
        case story_block::kind::heading:
            form.heading(block, out);
            break;
        case story_block::kind::paragraph:
            out << form.words(block.text) << '\n';
            break;
        case story_block::kind::table:
            form.rows(block.rows, out);
            break;
        }
    }
}

const plain_form text_form = {
    [](const story_block& block, std::ostream& out) {
        out << terminal_text(block.text) << '\n';
        // A level 1 heading of 12 characters gets 12 equals signs under it, a level 2 heading 12
        // hyphens, and deeper levels get no line.
        if (block.level <= 2) // every byte is one character on screen
            out << std::string(block.text.size(), block.level == 1 ? '=' : '-') << '\n';
    },
    terminal_text, write_table_text};

const plain_form markdown_form = {[](const story_block& block, std::ostream& out) {
                                      // Level 3 gives "### ". The level must not be negative, as
                                      // the cast would make it a huge count.
                                      out << std::string(static_cast<std::size_t>(block.level), '#')
                                          << ' ' << markdown_text(block.text) << '\n';
                                  },
                                  markdown_text, write_table_markdown};

const plain_form bbcode_form = {[](const story_block& block, std::ostream& out) {
                                    // Forums disagree on what a size means;
                                    // underlining marks the title everywhere.
                                    if (block.level == 1)
                                        out << "[b][u]" << bbcode_text(block.text)
                                            << "[/u][/b]\n";
                                    else
                                        out << "\n[b]" << bbcode_text(block.text) << "[/b]\n";
                                },
                                bbcode_text, write_table_bbcode, false};

void write_html(const story_document& document, std::ostream& out) {
    std::string title;
    // The first heading of any level becomes the title; a document without headings leaves it
    // empty.
    for (const story_block& block : document.blocks)
        if (block.what == story_block::kind::heading) {
            title = block.text;
            break;
        }
    std::string page = html_page_start(title);
    for (const story_block& block : document.blocks) {
        switch (block.what) {
        case story_block::kind::heading: {
            // The level goes into the tag as it is, 2 giving h2, so it must stay within 1 to 6 to
            // be valid HTML.
            const std::string tag = "h" + std::to_string(block.level);
            page += '<' + tag + '>';
            append_html_text(page, block.text);
            page += "</" + tag + ">\n";
            break;
        }
        case story_block::kind::paragraph:
            page += "<p>";
            append_html_text(page, block.text);
            page += "</p>\n";
            break;
        case story_block::kind::table:
            append_html_table(page, block.rows);
            break;
        }
    }
    page += html_page_end;
    out << page;
}

} // namespace

void write_story(const story_document& document, output_format format, std::ostream& out) {
    switch (format) {
    case output_format::markdown:
        write_plain(document, markdown_form, out);
        return;
    case output_format::bbcode:
        write_plain(document, bbcode_form, out);
        return;
    case output_format::html:
        write_html(document, out);
        return;
    // CSV and JSON have no document form, so they leave the switch and are written as plain text.
    // With each format listed and no default, a compiler can warn when a new one is not handled.
    case output_format::text:
    case output_format::csv:
    case output_format::json:
        break;
    }
    write_plain(document, text_form, out);
}
