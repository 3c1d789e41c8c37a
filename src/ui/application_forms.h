#pragma once

#include "about_dialog.h"
#include "main_window.h"
#include "options_dialog.h"
#include "player_profile.h"

// The four windows of the application, made in this order at start and
// alive until exit: the main window, the player profile, the options and
// the About box. The dialogs belong to the main window.
struct application_forms {
    explicit application_forms(user_prompts& prompts);

    Tfrm_stats_manager frm_stats_manager;
    Tplayer_profile player_profile;
    Tfrm_stats_options frm_stats_options;
    Tfrm_about frm_about;
};
