#pragma once

#include <QString>

struct story_document;

// A story document as rich text for the window: its headings, paragraphs and
// tables in the order the command line prints them, every name escaped.
QString story_html(const story_document& document);
