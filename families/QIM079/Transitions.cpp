// The pick's intro, three steps that never swap the stages and end on the board of the first tier, and its outro: the pick's
// total, or with a multiplier the win before it, the multiplier and the total, shown from 2 s to 4 s over the reels.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Helper.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Transition/Components.h"
#include "common/TransitionState.h"
#include "families/QIM079/QIM079.h"

namespace rw::QIM079 {

namespace {

std::string PickMoney(Game& game, const Money& amount) {
    return TournamentEnabled(game) ? MobileMoney(game, amount) : game.MONETARY_FORMAT(amount, false);
}

Money Total(Game& game) {
    return PickProgressionOf(game).TotalWin.value_or(Money(0));
}

double MultiplierOf(Game& game) {
    return PickProgressionOf(game).Multiplier.value_or(1);
}

std::string TotalWinText(Game& game) {
    return PickMoney(game, Total(game));
}

std::string PreMultiplierText(Game& game) {
    return PickMoney(game, (Total(game) / Money::FromNumber(MultiplierOf(game))).Round());
}

std::string MultiplierText(Game& game) {
    return Cat("X", game.PUT_COMMAS(MultiplierOf(game), std::nullopt, false));
}

constexpr double TextFrom = 2, TextUntil = 4;
// The outro plays over the dimmed board for its first second, then over the reels.
constexpr double BoardSeconds = 1;

// The board of the first tier, face down, shows under the intro's last step, with no banner.
void ShowTheBoard(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    self.As<TransitionState>().SubState = game.MainStates.Find("PickLoop");
    game.BannerManager->frozen = true;
    game.BannerManager->currentBanner = 0;
}

// The stage stays, and the pick goes on under the bridge's transition: it hears only that the pick begins.
void EndIntro(TransitionState& self, State*) {
    Game& game = self.game;
    Quillon(game, "OnRetriggerTransStart", {game.LYT.IsSet("PRESENTATION.SHOW_METER_IN_PICK")});
}

int OutroBranch(Game& game) {
    return MultiplierOf(game) > 1 ? 2 : 1;
}

void DropTheBoard(TransitionState& self) {
    Game& game = self.game;
    if (game.Now() - self.StartTime > BoardSeconds) self.SubState = nullptr;
}

void ReleaseBanners(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    BannerManager& banners = *self.game.BannerManager;
    banners.frozen = false;
    banners.currentBanner = 1;
    previous(self, next);
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const Ref<TransitionState> in = t.New({t.Movie("PBIntroIn"), t.Sound("PBIntroIn")}, when.AssetComplete(1), std::nullopt);
    const Ref<TransitionState> loop =
        t.New({t.Movie("PBIntroLoop", true), t.Sound("PBIntroLoop", true)}, when.MovieIterations(1, 2), std::nullopt);
    const Ref<TransitionState> out = t.New({t.Movie("PBIntroOut"), t.Sound("PBIntroOut")}, when.AssetComplete(1), std::nullopt);
    out->NextState = std::string("PickLoop");
    out->OnStateStart.Wrap(ShowTheBoard);
    out->EndTransitionChain = EndIntro;
    in->Chain(loop->Chain(*out));
    game.TransitionStates["PickTransition"] = in;

    const Ref<BranchState> outro = MakePickOutro(game, TextFrom, TextFrom, TextUntil, TextUntil);
    outro->InnerState->OnStateEnd.Wrap(ReleaseBanners);
    game.TransitionStates["PickOutro"] = outro;
}

const Module module{"Transitions", Load};

}  // namespace

Ref<BranchState> MakePickOutro(Game& game, double fadeInStart, double fadeInDone, double fadeOutStart, double fadeOutDone,
                               bool enduringSounds) {
    Transition& t = *game.Transition;
    const auto text = [&](std::string font, std::string (*value)(Game&)) {
        return t.AlphaText(std::move(font), value, fadeInStart, fadeInDone, fadeOutStart, fadeOutDone);
    };
    const auto sound = [&](std::string asset) { return enduringSounds ? t.EnduringSound(std::move(asset)) : t.Sound(std::move(asset)); };
    const Ref<ComponentList> plain =
        game.Make<ComponentList>(Components{t.Movie("PBTotalWin"), sound("PBTotalWin"), text("PBWinFont", TotalWinText)});
    const Ref<ComponentList> multiplied = game.Make<ComponentList>(
        Components{t.Movie("PBTotalWinWithMult"), sound("PBTotalWinWithMult"), text("PBWinPreMultFont", PreMultiplierText),
                   text("PBMultiplierFont", MultiplierText), text("PBTotalWinFont", TotalWinText)});
    const Ref<BranchState> outro = t.Branch(OutroBranch, {{1, plain}, {2, multiplied}}, t.Condition->AssetComplete(1), std::nullopt);
    outro->NextState = std::string("winCycle");
    outro->InnerState->OnStateUpdate = DropTheBoard;
    return outro;
}

}  // namespace rw::QIM079
