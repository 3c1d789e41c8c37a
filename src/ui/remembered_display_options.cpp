/*
 * Loads and saves the display options by walking one shared option list, so both directions use
 * the same keys and defaults come from the same place.
 */
#include "remembered_display_options.h"

#include "remembered_settings.h"

#include <QSettings>

namespace {

QString key_of(const display_option& option) {
    return QString::fromLatin1(option.key.data(), static_cast<qsizetype>(option.key.size()));
}

} // namespace

display_options remembered_display_options() {
    const auto settings = remembered_settings();
    display_options options;
    for (const display_option& option : display_option_list)
        options.set(option.flag, settings->value(key_of(option), option.by_default).toBool());
    return options;
}

void remember_display_options(const display_options& options) {
    // One store spans the loop, so the options are written back together when it ends.
    const auto settings = remembered_settings();
    for (const display_option& option : display_option_list)
        settings->setValue(key_of(option), options[option.flag]);
}
