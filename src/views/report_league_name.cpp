/*
 * Chooses the name of a league's site and carries it from one report to the next through a meta
 * line in index.html. One function writes that line; the other looks for it in the folder's
 * existing page when no name is given. The old page therefore has to be read before a new one
 * replaces it.
 */
#include "views/report_league_name.h"

#include "files/file_bytes.h"
#include "files/file_path.h"
#include "views/html_text.h"

namespace {

// Writer and reader share this text, and the reader searches for it byte for byte.
constexpr std::string_view meta_start = "<meta name=\"league\" content=\"";
// The name sits in the head; a name as long as a command line takes
// (128 KiB on Linux), escaped and written twice, still ends within these.
constexpr std::size_t head_bytes = 4 * 1024 * 1024;

// Works in one pass, so a replaced character is not read again: "&amp;lt;" becomes "&lt;", not a
// bare less-than sign.
std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool replaced = false;
        for (const auto& [entity, character] :
             {std::pair{std::string_view("&lt;"), '<'}, {"&amp;", '&'}, {"&quot;", '"'}}) {
            if (text.substr(i).starts_with(entity)) {
                out += character;
                // The loop's own increment takes the last character of the entity.
                i += entity.size() - 1;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += text[i];
    }
    return out;
}

std::string remembered_name(const std::string& folder) {
    std::vector<std::uint8_t> bytes;
    if (!read_file_bytes(folder + "/index.html", bytes, head_bytes))
        return {};
    const std::string_view page(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t start = page.find(meta_start);
    if (start == std::string_view::npos)
        return {};
    const std::string_view rest = page.substr(start + meta_start.size());
    // The first quote ends the name, so a quote inside it has to be stored as an entity.
    const std::size_t end = rest.find('"');
    return end == std::string_view::npos ? std::string() : unescaped(rest.substr(0, end));
}

} // namespace

std::string league_name_meta(std::string_view name) {
    std::string line(meta_start);
    append_html_utf8(line, name);
    line += "\">\n";
    return line;
}

std::string site_league_name(std::string_view given, const std::string& folder,
                             const std::string& league_path) {
    if (!given.empty())
        return std::string(given);
    if (std::string kept = remembered_name(folder); !kept.empty())
        return kept;
    // Reached too when the page keeps an empty name; a path without a stem ends as "League".
    std::string stem = file_path_text(file_path(league_path).stem());
    return stem.empty() ? std::string("League") : stem;
}
