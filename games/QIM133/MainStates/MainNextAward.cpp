// The next-award intro and the story scene. The intro plays the segment movie of reel 3's next-award symbol over the
// scene's first frame; the scene then runs with its sound, and once its credit delay has passed it rolls up the win and
// hands the act on to the state that award parsing would have chosen without the next award.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM137/QIM137.h"
#include "games/QIM133/QIM133.h"

namespace rw {
namespace {

constexpr int AwardReel = 3;
// The scene's first frame shows under the intro from this time on.
constexpr double SceneUnderIntroAfter = 0.5;

int SceneNo(Game& game) {
    return StoryWinsOf(*game.MainUtility).SceneNo;
}

std::string SceneAsset(Game& game) {
    return Cat("Scene", SceneNo(game));
}

int SceneLayer(Game& game) {
    return game.Layer("NextAwardUI") + 1;
}

void DrawAtOrigin(Game& game, std::string_view movie) {
    game.Stage->DrawMovie(movie, 0, 0, SceneLayer(game), 1, 1, {}, nullptr);
}

void SetUnderscoreVolume(Game& game, double volume) {
    game.UnderscoreMusic->SetUnderscoreVolume(volume, std::nullopt);
}

std::optional<int> NextAwardSegment(Game& game) {
    const List<int>& reel = game.Utility().VisibleSymbols[AwardReel];
    for (int segment = 1; segment <= game.Stage->GetSegmentCount(AwardReel); ++segment)
        if (reel.Has(segment) && game.Stage->CheckSymbolAttr(reel[segment], "NextAward")) return segment;
    return std::nullopt;
}

void IntroStart(State& self, State*) {
    Game& game = self.game;
    NextAwardIntroState& intro = self.Ext<NextAwardIntroState>();
    game.Stage->RewindMovie(SceneAsset(game));
    intro.sceneStart = game.Now();
    // Without the symbol on reel 3 the previous intro's segment stands.
    if (const std::optional<int> segment = NextAwardSegment(game)) intro.AwardSegment = segment;
    if (intro.AwardSegment) game.Stage->RewindMovie(Cat("NextAward", *intro.AwardSegment));
    game.Stage->PlaySound("NextAwardIntro");
    SetUnderscoreVolume(game, 0);
}

// No skip. Before any intro found its segment there is no movie to show or to wait for.
Ref<State> Intro(State& self) {
    Game& game = self.game;
    const NextAwardIntroState& intro = self.Ext<NextAwardIntroState>();
    (*game.Utility().CommonRender)();
    (*game.Utility().DrawSymbols)();
    if (game.Now() - intro.sceneStart > SceneUnderIntroAfter) {
        DrawAtOrigin(game, SceneAsset(game));
        game.Stage->RewindMovie(SceneAsset(game));
    }
    if (!intro.AwardSegment) return self.DeriveNextState("Scene");
    const std::string movie = Cat("NextAward", *intro.AwardSegment);
    DrawAtOrigin(game, movie);
    return self.DeriveNextState(game.Stage->MovieIsDone(movie) ? "Scene" : std::string_view(self.Name));
}

// The banner strip moves one on, frozen, never past the end of the bonus list: teaser, scene, next teaser.
void AdvanceBanner(Game& game) {
    BannerManager& banners = *game.BannerManager;
    const int index = std::min(banners.currentBanner + 1, banners.BonusBanners.size());
    if (const Banner* const banner = banners.Current().Find(index)) banners.GoTo(banner->tag, true);
}

void SceneStart(State& self, State*) {
    Game& game = self.game;
    SceneState& scene = self.Ext<SceneState>();
    game.Stage->PlaySound(SceneAsset(game));
    scene.sceneStart = game.Now();
    AdvanceBanner(game);
    scene.RollupStarted = false;
}

void SceneEnd(State& self, State*) {
    AdvanceBanner(self.game);
}

const Money& SceneWin(Game& game) {
    return StoryWinsOf(*game.BonusUtility).NextAwardWin;
}

// The state after the scene, prepared, with the underscore back where play goes on: not before a retrigger's animation.
std::string HandOn(Game& game) {
    std::string next = SceneAwardOf(game).stateAfterSceneAward;
    host::Act& act = game.CurrentAct();
    if (next == "idle") {
        if (game.MetaGame && game.MetaGame->Metagame.AdvancedDuringThisAct()) next = "winCycle";
        SetUnderscoreVolume(game, 1);
    } else if (next == "animate" && act.nextStageKey != "Bonus") {
        SetUnderscoreVolume(game, 1);
    }
    game.Utility().parseAwards->Prepare(next, act.awards);
    return next;
}

Ref<State> Scene(State& self) {
    Game& game = self.game;
    SceneState& scene = self.Ext<SceneState>();
    (*game.Utility().CommonRender)();
    DrawAtOrigin(game, SceneAsset(game));
    const double delay = LayoutScenes(game).GetSceneFloat("GAME_FEATURE", Cat("SCENE_CREDIT_DELAY", SceneNo(game)));
    if (game.Now() - scene.sceneStart < delay) return self.DeriveNextState(self.Name);
    if (!scene.RollupStarted) StartRollup(self);
    RollupPlayer& rollup = *game.RollupPlayer;
    game.Slot->DrawString("NextAwardFont", game.MONETARY_FORMAT(SceneWin(game), false), 0, 0, SceneLayer(game), Align::Center, {},
                          std::nullopt, std::nullopt, {});
    rollup.Update();
    if (game.Platform->Input->SpinPressed()) rollup.Slam();
    if (rollup.IsRollingUp()) return self.DeriveNextState(self.Name);
    SetUnderscoreVolume(game, 0);
    // The term sound plays where the roll-up's sounds do.
    if (RollupSoundSurface(rollup).IsSoundPlaying(rollup.rollupTermName)) return self.DeriveNextState(self.Name);
    return self.DeriveNextState(HandOn(game));
}

void Load(Game& game) {
    const Ref<State> intro = game.Make<State>("NextAwardIntro");
    intro->exec = Intro;
    intro->OnStateStart = IntroStart;
    game.MainStates.Add(intro);
    const Ref<State> scene = game.Make<State>("Scene");
    scene->exec = Scene;
    scene->OnStateStart = SceneStart;
    scene->OnStateEnd = SceneEnd;
    game.MainStates.Add(scene);
}

const Module module{"MainStates/MainNextAward", Load};

}  // namespace

void StartRollup(State& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const Money win = SceneWin(game);
    utility.credits += win;
    game.RollupPlayer->Start(win, utility.GetBet(), std::nullopt);
    SetUnderscoreVolume(game, 0);
    game.RollupPlayer->drawRollupPopUp = false;
    utility.winMeter += win;
    game.SystemText->Update->ShowTotalWin(win, false);
    self.Ext<SceneState>().RollupStarted = true;
}

}  // namespace rw
