// While a reel anticipates in a first act, the bonus symbol's anticipation movie covers that reel, centred on its column and
// its cells, until the reel lands. A respin shows none.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "core/Maybe.h"
#include "games/QIM231/QIM231.h"

namespace rw {
namespace {

// The reel that anticipates and its movie.
struct AnticipatedReel : Extension<ShadowEvent> {
    Maybe<int> reel;
    std::string movie;
};

ShadowEvent& OverlayOf(Game& game) {
    return game.ShadowStates.find("AnticipationOverlay")->second->As<ShadowEvent>();
}

// The landed reel sets off the next one.
void SetAntiOverlay(Game& game, const EventArgs& event) {
    AnticipatedReel& anticipated = OverlayOf(game).Ext<AnticipatedReel>();
    anticipated.reel = event.p1.Int() + 1;
    anticipated.movie = Cat(game.Stage->GetSymbolName(game.Stage->GetBonusSymbol()), "Anticipation");
}

void Start(ShadowEvent& self) {
    Game& game = self.game;
    game.Slot->RewindMovie(self.Ext<AnticipatedReel>().movie);
    if (InRespin(game)) self.SetExitCondition(true);
}

void Update(ShadowEvent& self) {
    Game& game = self.game;
    const AnticipatedReel& anticipated = self.Ext<AnticipatedReel>();
    const int reel = anticipated.reel.value_or(0);
    const Settings& settings = ActiveSettings(game);
    // A reel that the window lacks has nothing to cover.
    if (reel < 1 || reel > settings.reel.size()) return self.SetExitCondition(true);
    Surface& slot = *game.Slot;
    const std::string& movie = anticipated.movie;
    const double k = SymbolSceneScale(game), kx = game.LYT.Number("FEATURE.ANTI_OVERLAY_RESCALE", k);
    const CellPoint& top = settings.Cell(reel, 1);
    const double x = top.x - (slot.GetMovieWidth(movie) * kx - settings.symbolWidth) / 2;
    const double y = top.y - (slot.GetMovieHeight(movie) * k - settings.reel[reel].size() * settings.symbolHeight) / 2;
    if (slot.MovieIsDone(movie)) slot.RewindMovie(movie);
    slot.DrawMovie(movie, x, y, game.Layer("SymbolAnimation") + 1, kx, k, {}, nullptr);
    // Drawn once more over the landed reel; gone from the next frame.
    if (reel <= game.SpinnerState.size() && game.SpinnerState[reel]->state == "Done") self.SetExitCondition(true);
}

void Load(Game& game) {
    if (game.ShadowStates.contains("AnticipationOverlay")) return;
    const Ref<ShadowEvent> overlay = game.ShadowState->CustomEvent("AnticipationTriggered", "AnticipationCancelled");
    overlay->OnStateStart = Start;
    overlay->OnStateUpdate = Update;
    overlay->OnStateEnd = [](ShadowEvent&) {};
    game.ShadowStates["AnticipationOverlay"] = overlay;
    game.Event->Register("AnticipationTriggered", SetAntiOverlay);
}

const Module module{"AnticipationOverlay", Load};

}  // namespace
}  // namespace rw
