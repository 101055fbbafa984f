// The outro shows the total win, or, while lives remain, the credits earned and the credits added; half-way through it the
// main game comes back with the act's first award marked for its return win cycle. Its end brings the main music back and
// lets the pick's win raise the big-win pop-up.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM206/QIM206.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

// Drives the pick's outro from its start time: UpdateSingleMovie handles the half-way change and
// the end, and RenderSingleMovie draws the movie and its texts. Both ask Variant anew on each
// call, so the number of lives must not change while the outro runs, or timing and drawing would
// switch movies midway. OnStateStart stops the music by its current name, and OnStateEnd then puts
// the main name in its place.
std::string_view Variant(Game& game) {
    return PickBonusOf(game).NumberLives > 0 ? "PickOutroLives" : "PickOutro";
}

void OnStateStart(Previous<&PickOutro::OnStateStart> previous, PickOutro& self, rw::State* from) {
    previous(self, from);
    Game& game = self.game;
    PickSurface(game).RewindMovie("PickOutroLives");
    game.Slot->PlaySound("PBBonusToMathscreen", std::nullopt);
    // The name must be read here, while it is still the pick's, such as "PickUnderscore1";
    // OnStateEnd overwrites it.
    game.Stage->StopSound(game.UnderscoreMusic->Name);
}

void UpdateSingleMovie(PickOutro& self) {
    Game& game = self.game;
    Surface& surface = PickSurface(game);
    const std::string_view movie = Variant(game);
    // Stays true from the half-way point on, past 2 seconds of a 4-second movie, so the steps
    // below run again on each update until the state ends.
    if (game.Now() - self.StartTime > surface.GetMovieDuration(movie) / 2) {
        self.DrawPickBackground = false;
        game.VisibleSymbolAttr->ShowAll();
        StageUtility& main = *game.MainUtility;
        main.CurrentAward = main.CurrentLine = 1;
        WinCycle& returnWinCycle = *game.MainStates.returnFromBonusWinCycle;
        returnWinCycle.animateStartTime = game.Now();
        // Awards count from 1, so this is the same award that CurrentAward was just set to.
        returnWinCycle.MarkWinningSegments(main.ActInPlay().awards.Find(1));
    }
    if (PickMovieDone(surface, movie)) self.GoToNextState = true;
}

double TextAlpha(Game& game, double elapsed) {
    const Tree& lyt = game.LYT;
    const double fadeOut = lyt.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEOUT", 0);
    const double fadeIn = lyt.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEIN", 0);
    double alpha = 0;
    // The fade-out is tested first because a time past it is normally past the fade-in too, and
    // would otherwise stay in that branch.
    if (elapsed > fadeOut)
        alpha = 1 - (elapsed - fadeOut) / lyt.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEOUT_DURATION", 1);
    else if (elapsed > fadeIn)
        alpha = (elapsed - fadeIn) / lyt.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEIN_DURATION", 1);
    // The clamp holds the text fully opaque between the two fades, where the fade-in ratio grows
    // beyond 1, and keeps it at 0 once the fade-out has run its course.
    return std::clamp(alpha, 0.0, 1.0);
}

void RenderSingleMovie(PickOutro& self) {
    Game& game = self.game;
    const PickBonus& pick = PickBonusOf(game);
    const std::string_view movie = Variant(game);
    PickSurface(game).DrawMovie(movie, 0, 0, game.Layer("PickOutro"), 1, 1, {}, nullptr);
    const host::Tint color = Surface::GenerateColor(TextAlpha(game, game.Now() - self.StartTime), 1, 1, 1);
    const int layer = game.Layer("TransitionFromBonus");
    const Money& meter = game.MainUtility->winMeter;
    Surface& slot = *game.Slot;
    const auto text = [&](std::string_view font, const std::string& value) {
        slot.DrawString(font, value, 0, 0, layer, host::Align::Center, color, {}, {}, {});
    };
    if (movie == "PickOutro") return text("PBTotalWin", game.MONETARY_FORMAT(meter + pick.Win, false));
    // The three amounts add up: with a meter of 10, a pick win of 50 and 30 credits, earned is 40,
    // added is 20 and the total is 60.
    text("PBCreditsEarned", game.SHORTNUM_FORMAT(pick.CurrentCreditValue + meter));
    text("PBAddCredits", game.SHORTNUM_FORMAT(pick.Win - pick.CurrentCreditValue));
    text("PBLivesWin", game.SHORTNUM_FORMAT(meter + pick.Win));
}

void OnStateEnd(Previous<&PickOutro::OnStateEnd> previous, PickOutro& self, rw::State* next) {
    previous(self, next);
    Game& game = self.game;
    game.UnderscoreMusic->Name = game.RollupPlayer->UnderscoreName = "Underscore";
    game.UnderscoreMusic->StartUnderscoreMusic();
    // A game without a levelUp state has no flag to clear.
    if (const Ref<rw::State> levelUp = game.MainStates.Find("levelUp")) levelUp->Ext<LevelUpPopup>().BigWinPopupDone = false;
}

void Load(Game& game) {
    PickOutro& outro = *game.MainStates.Slot<PickOutro>("PickOutro");
    outro.OnStateStart.Wrap(OnStateStart);
    outro.UpdateSingleMovie = UpdateSingleMovie;
    outro.RenderSingleMovie = RenderSingleMovie;
    outro.OnStateEnd.Wrap(OnStateEnd);
}

const Module module{"MainStates/PickOutro", Load};

}  // namespace
}  // namespace rw
