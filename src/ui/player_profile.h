#pragma once

#include "model/grelt_player.h"

#include <QDialog>

class profile_host;
class user_prompts;

// Placeholder until the full profile dialog lands: shows nothing yet, but has
// the constructor and member the main window relies on.
class Tplayer_profile : public QDialog {
public:
    Tplayer_profile(profile_host& host, user_prompts& prompts, QWidget* parent = nullptr);

    grelt_player_ptr player;
};
