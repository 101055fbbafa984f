// A spin that makes a block of plain symbols skips its animation, shows the free spins awarded, and goes into the bonus's
// transition without the win cycle. The animation never dims the reels.
#include "common/Library/Banners.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

void SkipForABlock(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    const List<host::Award>& awards = game.CurrentAct().awards;
    if (awards.empty()) return;
    const Block block = CheckReel(game).GetWidth();
    const std::optional<int> type = awards[1].type;
    if (block.width > 2 && !block.isWild && type && *type != 0 && *type < 4) {
        self.As<Animate>().Finished = true;
        game.VisibleSymbolAttr->ShowAll();
        game.BannerManager->GoTo("FGAwardedBanner", true);
    }
}

std::string IntoTheTransition(Previous<&Animate::FinishState> previous, Animate& self, std::string_view next) {
    if (!self.Finished && !self.Slammed) return std::string(next);
    std::string finished = previous(self, next);
    if (self.game.CurrentAct().nextStageKey == "Bonus") return "TransitionIntro";
    return finished;
}

void NoFade(Animate&) {}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(SkipForABlock);
    animate.FinishState.Wrap(IntoTheTransition);
    animate.DrawFade = NoFade;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
