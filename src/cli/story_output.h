#pragma once

#include "views/output_formats.h"
#include "views/story_document.h"

#include <ostream>

// A story document in UTF-8. text: underlined headings and aligned tables
// for a terminal; markdown and bbcode to paste into a forum or a chat, with
// every name made inert; html: a whole page, titled with the first heading.
// json is not a form of a document (the commands write their numbers).
void write_story(const story_document& document, output_format format, std::ostream& out);
