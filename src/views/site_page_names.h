#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

// The file name (without ".html") a name gets in the report's site: ASCII
// letters and digits in lower case, anything else one '-', at most 40
// characters, fallback when nothing is left. Such names carry no dot, space
// or character that some system refuses.
std::string page_slug(std::string_view name, std::string_view fallback);

// Whether Windows takes a file of this base name, whatever follows a dot, for
// a device (CON, PRN, AUX, NUL, COM0-9, LPT0-9; any case).
bool is_device_name(std::string_view base) noexcept;

// Hands out the page names of one folder of the site, each once: the folder's
// own pages (such as "index") and the device names are never given, a
// repeated name gets "-2", "-3"... The same names in the same order get the
// same pages, so the same league gives the same site.
class page_name_book {
public:
    explicit page_name_book(std::initializer_list<std::string_view> site_pages);
    std::string take(std::string_view name, std::string_view fallback);

private:
    std::set<std::string, std::less<>> m_site_pages;
    std::set<std::string, std::less<>> m_taken;
};
