// The act that triggers respins shows the capture frame and the respins-awarded banner while it animates.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "families/QIM188/QIM188.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

Ref<State> ShowTrigger(Previous<&State::exec> previous, State& self) {
    const Ref<State> next = previous(self);
    Game& game = self.game;
    const RespinAct* const respins = game.CurrentAct().FindExt<RespinAct>();
    // Once a retrigger's respins are added, the count and the music follow them.
    if (respins && game.Ext<RespinGlobals>().InRespin && respins->RespinsAwarded.value_or(0) > 0 && !self.Ext<RespinAnimate>().AddSpins) {
        RespinStage& stage = Respins(game);
        stage.remainingSpins = stage.NumberRespins - stage.RespinsPlayed;
        game.Event->Trigger("CheckOverlaySwap");
    }
    if (!respins || !respins->respinTriggered) return next;
    game.Stage->DrawMovie("CaptureFrame", 0, 0, game.Layer("CaptureFrameAnimation"), 1, 1, {}, nullptr, {});
    game.BannerManager->GoTo(respins->RespinsAwarded.value_or(0) > 1 ? "ReSpinsAwarded" : "ReSpinAwarded", false);
    return next;
}

int SymbolAt(Game& game, int reel, int segment) {
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    return symbol ? *symbol : -1;
}

bool Has(Game& game, int symbol, std::string_view attribute) {
    return symbol >= 0 && game.Symbol->Attr(symbol, attribute);
}

// During respins a "Special" symbol animates as "RS<movie>", with "Wild" away from the capture row, any other as
// "<movie>RS"; a name the stage lacks leaves the cell without a movie.
std::optional<std::string> GetMovieForPosition(Previous<&Animate::GetMovieForPosition> previous, Animate& self, int reel, int segment) {
    std::optional<std::string> movie = previous(self, reel, segment);
    Game& game = self.game;
    if (!movie || !game.Ext<RespinGlobals>().InRespin) return movie;
    if (Has(game, SymbolAt(game, reel, segment), "Special"))
        movie = Cat("RS", *movie, segment == QIM188::PickSettingsOf(game).capture.segment ? "" : "Wild");
    else
        movie = Cat(*movie, "RS");
    if (!game.Stage->MovieExists(*movie)) return std::nullopt;
    return movie;
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.exec.Wrap(ShowTrigger);
    animate.GetMovieForPosition.Wrap(GetMovieForPosition);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
