#pragma once

#include <string_view>

// The two files every page of the league report shares.
extern const std::string_view report_stylesheet; // report.css
extern const std::string_view report_script;     // report.js: tables, filters, search
