#include "player_profile.h"

Tplayer_profile::Tplayer_profile(profile_host&, user_prompts&, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Player Profile");
}
