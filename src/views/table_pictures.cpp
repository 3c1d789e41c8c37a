#include "views/table_pictures.h"

#include "model/grelt_player.h"
#include "model/player_color_container.h"

int ranking_trend(const grelt_player& player) noexcept {
    if (player.position < player.last_position)
        return 1;
    if (player.position > player.last_position)
        return -1;
    return 0;
}

int color_image_index(const grelt_player& player) noexcept {
    // A container whose picture is not in the image list yet shows no colours.
    if (player.color && player.color->image_index >= 0)
        return player.color->image_index;
    return table_images::rank_same;
}
