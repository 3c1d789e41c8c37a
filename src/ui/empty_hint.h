#pragma once

class QString;
class QWidget;

// A short centred text over an empty page saying what to do; "" hides it.
void show_empty_hint(QWidget& page, const QString& text);
