/*
 * Builds the main window first, because the dialogs take it as parent and two also use it or its
 * options, then gives it their addresses. Members are destroyed in reverse order, so the dialogs
 * are gone before their parent would delete them.
 */
#include "application_forms.h"

application_forms::application_forms(user_prompts& prompts)
    : frm_stats_manager(prompts), player_profile(frm_stats_manager, prompts, &frm_stats_manager),
      frm_stats_options(frm_stats_manager.options(), &frm_stats_manager), frm_about(&frm_stats_manager) {
    frm_stats_manager.set_dialogs(&player_profile, &frm_stats_options, &frm_about);
}
