// The family's door pick re-dressed as a credit pick: the cells show the bonus symbol, resting through the intro and
// animated in the loop; the picked one plays a credit reveal, then one of four frames, then shows its win while the others
// dim to the options after the first. The win rolls up in a state of its own with the celebration and a slam, the character
// reacts to its size, and the game's own outro hands the screen back to the reels.
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM033/QIM033.h"
#include "games/QIM187/QIM187.h"

namespace rw {
namespace {

constexpr int OddReels[] = {1, 3, 5};
constexpr double BigWinBets = 10;
constexpr std::string_view Reveal = "PBCreditReveal";

int PickLayer(Game& game) {
    return game.Layer("BonusUI");
}

int ElementLayer(Game& game, std::string_view name) {
    return game.Layer(Cat("BONUSUIELEMENTS.", name));
}

PickCellLoop& CellLoopOf(Game& game) {
    return game.MainStates.Slot<State>("PickLoop")->Ext<PickCellLoop>();
}

std::string BonusSymbol(Game& game) {
    return game.Stage->GetSymbolName(game.Stage->GetBonusSymbol());
}

// The reel's pick cell, none where the reel showed no bonus symbol as the pick began.
std::optional<int> CellSegment(Game& game, int reel) {
    const std::map<int, int>& cells = PickOf(game).scatterPos;
    const auto found = cells.find(reel);
    if (found == cells.end()) return std::nullopt;
    return found->second;
}

// The intro over the reels, then the pick's background for the rest of the pick.
void DrawBackground(BackgroundRender& self) {
    GameStage& stage = *self.game.Stage;
    const int layer = PickLayer(self.game);
    stage.DrawMovie("PickIntro", 0, 0, layer, 1, 1, {}, nullptr);
    if (stage.MovieIsDone("PickIntro")) stage.DrawSprite("PickLoop", 0, 0, layer, {}, nullptr, 1, 1, {});
}

// The bonus symbol on every cell: its sprite until the loop starts, then its movie, looping.
void DrawCells(DoorRender& self, std::string_view) {
    Game& game = self.game;
    const std::string bonus = BonusSymbol(game);
    const int layer = PickLayer(game) + 1;
    const bool animated = CellLoopOf(game).inPickLoop;
    for (const int reel : OddReels) {
        const std::optional<int> segment = CellSegment(game, reel);
        if (!segment) continue;
        if (!animated) {
            game.Symbol->Draw(reel, *segment, bonus, layer, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        } else if (!game.Symbol->Animate(reel, *segment, bonus, false, layer, std::nullopt, std::nullopt, std::nullopt, std::nullopt)) {
            SymbolSurface(game).RewindMovie(bonus);
        }
    }
}

bool AnimateOn(Game& game, int reel, int segment, std::string_view movie) {
    return game.Symbol->Animate(reel, segment, movie, false, ElementLayer(game, "RevealMovie"), std::nullopt, std::nullopt, std::nullopt,
                                std::nullopt);
}

// The picked cell's reveal, then its frame; once both have played, its win, and on the other cells, left to right, the
// options after the first, whichever was picked. The other cells are dimmed throughout.
void DrawReveal(RevealRender& self) {
    Game& game = self.game;
    Surface& surface = SymbolSurface(game);
    const DoorReveal& reveal = DoorRevealOf(game);
    const int picked = PickOf(game).pick;
    bool revealed = false;
    if (const std::optional<int> segment = CellSegment(game, picked)) {
        if (!surface.MovieIsDone(Reveal)) {
            AnimateOn(game, picked, *segment, Reveal);
        } else {
            AnimateOn(game, picked, *segment, reveal.winMovie);
            revealed = surface.MovieIsDone(reveal.winMovie);
        }
        const std::optional<DoorCell> door = DoorAt(game, picked);
        if (revealed && door) DrawDoorValue(game, "PBCreditValue", door->place->credits_text, ElementLayer(game, "RevealFont"), reveal.win);
    }
    const host::Act& act = game.CurrentAct();
    const Money bet = game.MainUtility->GetBet();
    int other = 0;
    for (const int reel : OddReels) {
        const std::optional<int> segment = CellSegment(game, reel);
        if (reel == picked || !segment) continue;
        game.Symbol->Draw(reel, *segment, "PBCredit_FrameDim", ElementLayer(game, "DimStatic"), std::nullopt, std::nullopt, std::nullopt,
                          std::nullopt, std::nullopt);
        const std::optional<DoorCell> door = DoorAt(game, reel);
        const std::optional<Money> value = UnchosenValue(act, other++, bet);
        if (revealed && door && value)
            DrawDoorValue(game, "PBCreditValueDim", door->place->credits_text, ElementLayer(game, "DimFont"), *value);
    }
}

// Each pick's cells are its own: a reel without the bonus symbol this time has none.
void IntroStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    PickOf(game).scatterPos.clear();
    previous(self, from);
    game.Event->Trigger("UnderScoreMusic:Stop");
    game.Stage->PlaySoundOnce("PickIntro");
    LootFlagsOf(game).IsCharacterAnimating = true;
    CellLoopOf(game).inPickLoop = false;
}

void LoopStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    game.BannerManager->GoTo("Logo", true);
    game.BannerManager->EnableBanner("FGAwardedBanner", false);
    self.Ext<PickCellLoop>().inPickLoop = true;
    SymbolSurface(game).RewindMovie(BonusSymbol(game));
    game.Stage->PlaySound("PickLoop", "loop");
    game.RollupPlayer->UnderscoreName = "PickLoop";
}

void RevealStart(DoorReveal& self, State*) {
    Game& game = self.game;
    self.win = PickWinOf(game.CurrentAct(), game.MainUtility->GetBet());
    self.winMovie = Cat("PBCredit_Frame", game.Random(1, 4));
    SymbolSurface(game).RewindMovie(self.winMovie);
    SymbolSurface(game).RewindMovie(Reveal);
    game.Stage->PlaySound(Reveal);
}

// No roll-up pop-up over the pick.
void RollupStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.game.RollupPlayer->drawRollupPopUp = false;
}

Ref<State> Rollup(State& self) {
    Game& game = self.game;
    DrawPickBase(game);
    (*DoorPickOf(game).RevealRender)();
    game.Stage->PlaySoundOnce("PickLoop");
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Update();
    if (rollup.IsCelebrating()) game.MainStates.winCycle->DoCelebration();
    if (rollup.IsRollingUp() && game.ButtonPressed(PickSpinButton(game))) rollup.Slam();
    return self.DeriveNextState(rollup.IsRollingUp() ? self.Name : "PickRevealOutro");
}

std::string DancePrefix(Game& game) {
    return LootConfig::Asset(game, "CHARACTER_DANCE_PREFIX").value_or("");
}

void CharacterStart(State& self, State*) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    CharacterOutro& outro = self.Ext<CharacterOutro>();
    const bool big = DoorRevealOf(game).win >= Money::FromNumber(BigWinBets) * stage.GetBet();
    const std::vector<int>& numbers = outro.PickMovieNumbers.at(big ? 1 : 0);
    outro.EndCharacterNum = numbers.at(game.Random(1, static_cast<int>(numbers.size())) - 1);
    outro.PickMovieName = Cat("PB", DancePrefix(game), outro.EndCharacterNum);
    stage.RewindMovie(outro.PickMovieName);
    stage.PlaySoundOnce(outro.PickMovieName);
    const std::optional<double> ducked = game.LYT.FindNumber("SOUND.UNDERSCORE_DUCKING_PICK_CHARACTER");
    if (ducked && stage.IsSoundPlaying("PickLoop")) stage.SetSoundVolume("PickLoop", *ducked);
}

// The revealed values are gone; the character reacts in its own place.
Ref<State> Character(State& self) {
    Game& game = self.game;
    DrawPickBase(game);
    const CharacterOutro& outro = self.Ext<CharacterOutro>();
    const bool playing = DrawCharacterAnimation(game, outro.PickMovieName, outro.EndCharacterNum, game.Layer("BonusCharacterAnims"));
    return self.DeriveNextState(playing ? self.Name : "PickOutro");
}

void CharacterEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    self.game.Stage->StopSound("PickLoop");
}

void OutroStart(State& self, State*) {
    Game& game = self.game;
    game.SystemText->Update->ShowTotalWin(game.CurrentAct().win, true);
    game.RollupPlayer->UnderscoreName = "Underscore";
    game.Stage->RewindMovie("PickOutro");
    game.Stage->PlaySoundOnce("PickOutro");
}

// Once the outro has played, the return credits the rest of the act and settles the pick's award.
Ref<State> Outro(State& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    if (game.Stage->DrawMovie("PickOutro", 0, 0, PickLayer(game), 1, 1, {}, nullptr)) return self.DeriveNextState(self.Name);
    LootPick& pick = PickOf(game);
    pick.inPick = false;
    pick.returning = true;
    game.BannerManager->GoTo("Logo", false);
    game.MainUtility->UnderscoreVoice = {};
    LootFlagsOf(game).IsCharacterAnimating = false;
    return self.DeriveNextState("returnFromBonus");
}

void OutroEnd(State& self, State*) {
    Game& game = self.game;
    game.MainUtility->UnderscoreVoice = game.Stage->PlaySound("Underscore", "loop");
    CellLoopOf(game).inPickLoop = false;
}

void Load(Game& game) {
    DoorPickUtility& utility = DoorPickOf(game);
    utility.BackgroundRender->exec = DrawBackground;
    utility.DoorRender->exec = DrawCells;
    utility.RevealRender->exec = DrawReveal;

    StageStates& states = game.MainStates;
    states.Slot<State>("PickIntro")->OnStateStart.Wrap(IntroStart);
    states.Slot<State>("PickLoop")->OnStateStart.Wrap(LoopStart);
    states.Slot<DoorReveal>("PickReveal")->OnStateStart = RevealStart;
    State& rollup = *states.Slot<State>("PickRollup");
    rollup.exec = Rollup;
    rollup.OnStateStart.Wrap(RollupStart);
    State& character = *states.Slot<State>("PickRevealOutro");
    character.exec = Character;
    character.OnStateStart = CharacterStart;
    character.OnStateEnd.Wrap(CharacterEnd);
    AddPickState(game, "PickOutro", Outro, OutroStart)->OnStateEnd = OutroEnd;
}

const Module module{"MainStates/MainPick", Load};

}  // namespace
}  // namespace rw
