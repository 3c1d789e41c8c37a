// Histories kept as the league file's bytes until first walked.

#include "files/league_records.h"
#include "files/record_parts.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_team_historical_week.h"

// Both sources are given owner, so the encoded bytes can outlive the caller's own hold on them,
// and players' histories don't depend on the teams' source for that.
history_sources keep_histories_encoded(std::shared_ptr<const void> owner) {
    using player_source = encoded_weeks_source<grelt_player_historical_week>;
    using team_source = encoded_weeks_source<grelt_team_historical_week>;
    // The record size must suit the week type named beside it, as nothing in these lines ties the
    // two together.
    return {std::make_shared<const player_source>(player_source{
                owner, &decode_weeks<grelt_player_historical_week>,
                &decode_week<grelt_player_historical_week>, player_week_record_bytes}),
            std::make_shared<const team_source>(
                team_source{owner, &decode_weeks<grelt_team_historical_week>,
                            &decode_week<grelt_team_historical_week>, team_week_record_bytes})};
}
