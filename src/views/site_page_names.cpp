/*
 * Turns names into page names: a name is cut down to a plain slug, and the book then adds endings
 * until the result is neither a device name nor already given out.
 */
#include "views/site_page_names.h"

#include <array>

namespace {

constexpr std::size_t longest_slug = 40;

// Changes ASCII letters only, whatever the locale; in a slug, bytes beyond ASCII end up as '-'.
char lower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string page_slug(std::string_view name, std::string_view fallback) {
    std::string slug;
    for (const char c : name) {
        const char l = lower(c);
        // A '-' is added only after a letter or digit, so "Orcs & Elves" gives "orcs-elves" and no
        // slug starts with one.
        if ((l >= 'a' && l <= 'z') || (l >= '0' && l <= '9'))
            slug += l;
        else if (!slug.empty() && slug.back() != '-')
            slug += '-';
        if (slug.size() >= longest_slug)
            break;
    }
    // The name's end or the cut at the longest length can leave a '-' behind.
    while (!slug.empty() && slug.back() == '-')
        slug.pop_back();
    return slug.empty() ? std::string(fallback) : slug;
}

bool is_device_name(std::string_view base) noexcept {
    base = base.substr(0, base.find('.'));
    while (!base.empty() && (base.back() == ' ' || base.back() == '.'))
        base.remove_suffix(1);
    std::string folded;
    for (const char c : base)
        folded += lower(c);
    for (const std::string_view device : {"con", "prn", "aux", "nul"})
        if (folded == device)
            return true;
    return folded.size() == 4 && (folded.starts_with("com") || folded.starts_with("lpt")) &&
           folded[3] >= '0' && folded[3] <= '9';
}

page_name_book::page_name_book(std::initializer_list<std::string_view> site_pages) {
    for (const std::string_view page : site_pages) {
        m_site_pages.emplace(page);
        m_taken.emplace(page);
    }
}

std::string page_name_book::take(std::string_view name, std::string_view fallback) {
    std::string base = page_slug(name, fallback);
    if (is_device_name(base) || m_site_pages.contains(base))
        base += '-' + std::string(fallback); // "con-team", "index-player"
    std::string slug = base;
    // insert both tests and reserves the name, and a device name is skipped before it gets there.
    // A second "bob" becomes "bob-2".
    for (int n = 2; is_device_name(slug) || !m_taken.insert(slug).second; ++n)
        slug = base + '-' + std::to_string(n);
    return slug;
}
