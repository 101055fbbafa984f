#pragma once

#include "features/PICKBONUS/PickBonus.h"
#include "tests/features/TUMBLING/Play.h"

// Picks made as the headless players make them: by touching the objects that the loop offers.
namespace rw::test {

// Touches the middle of a place by pointer alone: pressed for one frame, then let go.
inline void Touch(Play& play, const Area& area) {
    play.Tap({area.x + area.width / 2, area.y + area.height / 2});
}

inline PickObject& Object(Game& game, int tier, int option) {
    return *TierObjects(game, tier)[option];
}

// Plays until the tier's loop offers picks, then touches each object in turn as soon as it does again.
inline void PickObjects(Play& play, int tier, std::initializer_list<int> options, std::string_view loop = "Main:PickLoop") {
    Game& game = play.game();
    const auto offered = [&] {
        return play.session.StateName() == loop && PickBonusOf(game).CurrentTier == tier && !game.PickTargets().empty();
    };
    for (const int option : options) {
        for (int frame = 0; frame < 5000 && !offered(); ++frame) play.session.Step();
        ASSERT_TRUE(offered()) << "tier " << tier << " offers no pick";
        Touch(play, Object(game, tier, option).TouchArea());
    }
}

}  // namespace rw::test
