// A locked cell animates as the wild in the free games; the solo layer of the winning symbol ends with the animation.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "families/QIM172/QIM172.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const int* const shown = FindCell(game.Utility().VisibleSymbols, reel, segment);
    std::string movie = IsLocked(game, reel, segment) ? "WD1" : shown ? game.Stage->GetSymbolName(*shown) : "";
    if (movie.empty() || !game.Stage->MovieExists(movie)) return std::nullopt;
    return movie;
}

void EndSolo(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    std::string& solo = RandomWildsOf(game.Utility()).soloSound;
    if (solo.empty()) return;
    game.Stage->StopSound(solo);
    game.Stage->PlaySound(Cat(solo, "Term"));
    solo.clear();
}

void Load(Game& game) {
    Animate& animate = *game.BonusStates.animate;
    animate.GetMovieForPosition = GetMovieForPosition;
    animate.OnStateEnd.Wrap(EndSolo);
}

const Module module{"BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw
