#pragma once

#include <string_view>

// The two files every page of the league report shares, carried in the
// program as the bytes of site_assets/report.css and site_assets/report.js.
extern const std::string_view report_stylesheet; // report.css
extern const std::string_view report_script;     // report.js: tables, filters, search
