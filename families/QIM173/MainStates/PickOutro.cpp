// The outro fades in the pick's total, its multiplier and its credits over the outro movie and out again; the game after it
// shows the first award's blocks lit, and the trigger blocks no longer rest as big symbols.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM173/QIM173.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

// Kept from one frame and one outro to the next.
struct OutroText {
    double opacity = 0;
};

// In and out by the layout's times from the outro's start; at an exact boundary the value stays as it was.
double Opacity(Game& game, double t, double previous) {
    const auto key = [&](std::string_view name) { return game.LYT.Number(Cat("PRESENTATION.TRANSITION.", name), 0); };
    const double in = key("PICK_OUTRO_FONT_FADEIN"), inFor = key("PICK_OUTRO_FONT_FADEIN_DURATION");
    const double out = key("PICK_OUTRO_FONT_FADEOUT"), outFor = key("PICK_OUTRO_FONT_FADEOUT_DURATION");
    if (t < in) return 0;
    if (t > in && t < in + inFor) return (t - in) / inFor;
    if (t > in + inFor && t < out) return 1;
    if (t > out && t < out + outFor) return 1 - (t - out) / outFor;
    if (t > out + outFor) return 0;
    return previous;
}

void DrawTexts(Previous<&PickOutro::RenderSingleMovie> previous, PickOutro& self) {
    previous(self);
    Game& game = self.game;
    const PickBonus& pick = PickBonusOf(game);
    Surface& surface = PickSurface(game);
    const double opacity = game.Ext<OutroText>().opacity;
    const Tint color = Surface::GenerateColor(opacity, 1, 1, 1);
    const int layer = game.Layer("PickOutro");
    const auto text = [&](std::string_view font, const std::string& value, std::string_view key) {
        surface.DrawString(font, value, 0, 0, layer, Align::VCenter, color, 1, 1, key);
    };
    text("TotalBonusWin", game.MONETARY_FORMAT(pick.Win, false), "PICK_TOTAL_WIN");
    text("PB_Mult_Font", Cat("X", PlainNumber(pick.CurrentMultiplierValue)), "PICK_MULTIPLIER_WIN");
    text("PB_Credit_Font", game.MONETARY_FORMAT(pick.CurrentCreditValue, false), "PICK_CREDIT_WIN");
}

void FadeTexts(Previous<&PickOutro::UpdateSingleMovie> previous, PickOutro& self) {
    previous(self);
    Game& game = self.game;
    double& opacity = game.Ext<OutroText>().opacity;
    opacity = Opacity(game, game.Now() - self.StartTime, opacity);
}

void Start(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    BlockUtility& blocks = BlocksOf(utility);
    utility.CurrentAward = 1;
    const List<host::Award>& awards = game.CurrentAct().awards;
    for (const host::Award& award : awards)
        if (IsTrigger(game, award))
            for (const int block : BlocksOf(award)) blocks.BigSymbols[block + 1] = false;
    blocks.InactiveBlocks = BlockFlags::All(true);
    if (!awards.empty()) LightAward(blocks, awards[1]);
}

void End(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    game.UnderscoreMusic->CurrentVolume[std::string(game.StageName())] = 1;
}

void Load(Game& game) {
    PickOutro& outro = *game.MainStates.Slot<PickOutro>("PickOutro");
    outro.RenderSingleMovie.Wrap(DrawTexts);
    outro.UpdateSingleMovie.Wrap(FadeTexts);
    outro.OnStateStart.Wrap(Start);
    outro.OnStateEnd.Wrap(End);
}

const Module module{"MainStates/PickOutro", Load};

}  // namespace
}  // namespace rw
