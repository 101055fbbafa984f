// The main stage's music plays inside the pick only.
#include "common/UnderscoreMusic.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "families/QIM245/QIM245.h"

namespace rw::QIM245 {
namespace {

void StartUnderscoreMusic(Previous<&UnderscoreMusic::StartUnderscoreMusic> previous, Game& game, const EventArgs& event) {
    if (PickFlagsOf(game).inPickBonus) previous(game, event);
}

void Load(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    game.Event->Unregister("UnderScoreMusic:Start", music.StartUnderscoreMusic);
    music.StartUnderscoreMusic.Wrap(StartUnderscoreMusic);
    game.Event->Register("UnderScoreMusic:Start", music.StartUnderscoreMusic);
}

const Module module{"UnderscoreMusic", Load};

}  // namespace
}  // namespace rw::QIM245
