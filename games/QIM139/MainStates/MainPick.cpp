// The game's door pick in six states of the family's names, with a reveal intro and a character dance of its own: a door
// is picked when the touch is let go over it, and the family's reveal state is not entered. Its win is the family's.
#include <span>

#include "common/Library/Banners.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM033/QIM033.h"
#include "games/QIM139/QIM139.h"
#include "host/Keys.h"

namespace rw {
namespace {

constexpr int DoorReels[] = {1, 3, 5};
// The character animations by the size of the win: small wins, and those of ten times the bet or more.
constexpr int SmallWinDances[] = {1, 2, 3}, BigWinDances[] = {4, 5};
constexpr std::span<const int> PickMovieNumbers[] = {SmallWinDances, BigWinDances};
constexpr double BigWinBets = 10;
constexpr std::string_view Reveal = "PBCreditReveal", DrawBanners = "PRESENTATION.DRAW_BANNERS";

int PickLayer(Game& game) {
    return game.Layer("BonusUI");
}

DoorPulseLoop& LoopOf(Game& game) {
    return *game.MainStates.Slot<DoorPulseLoop>("PickLoop");
}

// The resting symbols, the family's pick background and the interface, which every state but the outros draws first.
void DrawPickStage(Game& game) {
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*DoorPickOf(game).BackgroundRender)();
    (*utility.CommonRender)();
}

void DrawOpened(Game& game, const DoorCell& door, std::string_view movie) {
    const Offsets& opened = door.place->picked_door;
    game.Stage->DrawMovie(movie, door.cell.x + opened.offsetX, door.cell.y + opened.offsetY, PickLayer(game) + 2, opened.scaleX,
                          opened.scaleY, {}, nullptr);
}

void DrawDimmed(Game& game, const DoorCell& door) {
    const Offsets& closed = door.place->door;
    game.Stage->DrawSprite("DoorDim", door.cell.x + closed.offsetX, door.cell.y + closed.offsetY, PickLayer(game), {}, nullptr,
                           closed.scaleX, closed.scaleY, {});
}

// The one movie, looping, at every door.
void DrawDoors(DoorRender& self, std::string_view movie) {
    Game& game = self.game;
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
        const std::optional<DoorCell> door = DoorAt(game, reel);
        if (!door) continue;
        const Offsets& closed = door->place->door;
        DrawLooping(*game.Stage, movie, door->cell.x + closed.offsetX, door->cell.y + closed.offsetY, PickLayer(game) + 1, closed.scaleX,
                    closed.scaleY);
    }
}

void IntroStart(State& self, State*) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    stage.RewindMovie("PickIntro");
    stage.PlaySound("IntroTransition");
    LootFlagsOf(game).IsCharacterAnimating = true;
    PickOf(game).inPick = true;
    game.BannerManager->GoTo("BonusLogo", true);
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel) {
        stage.RewindMovie(Cat("PBCredit_Frame", reel));
        stage.RewindMovie(Cat("PBCharacterAnim", reel));
    }
    FindPickCells(game, 1);
}

Ref<State> Intro(State& self) {
    Game& game = self.game;
    DrawPickStage(game);
    if (!game.Stage->MovieIsDone("PickIntro")) return self.DeriveNextState(self.Name);
    LoopOf(game).Render();
    return self.DeriveNextState("PickLoop");
}

void LoopStart(DoorPulseLoop& self, State*) {
    Game& game = self.game;
    game.Stage->PlaySound("PickLoop", "loop");
    self.drawBanners = game.LYT.Find(DrawBanners);
    game.LYT.Set(DrawBanners, false);
    game.Stage->RewindMovie(Reveal);
}

void RenderLoop(DoorPulseLoop& self) {
    Game& game = self.game;
    DrawPickStage(game);
    (*DoorPickOf(game).DoorRender)("DoorPulse");
}

bool AnyDoor(Game& game) {
    for (const int reel : DoorReels)
        if (DoorAt(game, reel)) return true;
    return false;
}

// A touch let go over a door opens it; where areas overlap each door under the point opens in reel order, and the later
// reel is the pick.
Ref<State> Loop(DoorPulseLoop& self) {
    Game& game = self.game;
    self.Render();
    int picked = 0;
    if (game.Input->GetMouseButtonReleased(MOUSE_LEFT)) {
        const Point pointer = game.Input->GetMouseCoords();
        for (const int reel : DoorReels) {
            const std::optional<DoorCell> door = DoorAt(game, reel);
            if (!door || !PointInRect(pointer, door->place->touch_area)) continue;
            picked = reel;
            DrawOpened(game, *door, Reveal);
            game.Stage->PlaySound(Reveal);
        }
    }
    // A pick whose reels 1, 3 and 5 never showed the bonus symbol has no door to wait for: it goes on, and pays.
    if (picked == 0 && AnyDoor(game)) return self.DeriveNextState(self.Name);
    PickOf(game).pick = picked;
    return self.DeriveNextState("PickRevealIntro");
}

void RevealIntroStart(State& self, State*) {
    Game& game = self.game;
    DoorRevealOf(game).win = PickWinOf(game.CurrentAct(), game.MainUtility->GetBet());
}

Ref<State> RevealIntro(State& self) {
    Game& game = self.game;
    DrawPickStage(game);
    const std::optional<DoorCell> picked = DoorAt(game, PickOf(game).pick);
    for (const int reel : DoorReels)
        if (const std::optional<DoorCell> door = DoorAt(game, reel))
            reel == PickOf(game).pick ? DrawOpened(game, *door, Reveal) : DrawDimmed(game, *door);
    const bool revealing = picked && !game.Stage->MovieIsDone(Reveal);
    return self.DeriveNextState(revealing ? self.Name : "PickRollup");
}

std::string CreditFrame(const CreditFrameRollup& self) {
    return Cat("PBCredit_Frame", self.RevealFrame);
}

void RollupStart(CreditFrameRollup& self, State*) {
    Game& game = self.game;
    StartPickRollup(game);
    // No roll-up pop-up over the doors.
    game.RollupPlayer->drawRollupPopUp = false;
    self.RevealFrame = game.Random(1, 4);
    game.Stage->PlaySound(CreditFrame(self));
}

// The picked door's frame rests on its last picture once played; the others show, in reel order, the options after the first.
void RenderPicks(CreditFrameRollup& self) {
    Game& game = self.game;
    const int layer = PickLayer(game);
    const Money bet = game.MainUtility->GetBet();
    int counter = 0;
    for (const int reel : DoorReels) {
        const std::optional<DoorCell> door = DoorAt(game, reel);
        if (!door) continue;
        const Placement& text = door->place->credits_text;
        if (reel == PickOf(game).pick) {
            DrawOpened(game, *door, CreditFrame(self));
            DrawDoorValue(game, "PickFont", text, layer + 3, DoorRevealOf(game).win);
            continue;
        }
        DrawDimmed(game, *door);
        if (const std::optional<Money> value = UnchosenValue(game.CurrentAct(), counter, bet))
            DrawDoorValue(game, "PickFont", text, layer + 3, *value);
        ++counter;
    }
}

Ref<State> Rollup(CreditFrameRollup& self) {
    Game& game = self.game;
    DrawPickStage(game);
    self.RenderPicks();
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Update();
    if (rollup.IsRollingUp() && game.ButtonPressed(PickSpinButton(game))) rollup.Slam();
    if (rollup.IsRollingUp()) return self.DeriveNextState(self.Name);
    game.Stage->StopSound(CreditFrame(self));
    return self.DeriveNextState("PickRevealOutro");
}

std::string DanceMovie(const CharacterDance& self) {
    return Cat("PBCharacterAnim", self.EndCharacterNum);
}

void DanceStart(CharacterDance& self, State*) {
    Game& game = self.game;
    LootFlagsOf(game).IsCharacterAnimating = true;
    StageUtility& main = *game.MainUtility;
    const bool big = PickOf(game).PickWin >= Money::FromNumber(BigWinBets * main.GetBetMultiplier()) * main.GetBet();
    const std::span<const int> dances = PickMovieNumbers[big ? 1 : 0];
    self.EndCharacterNum = dances[game.Random(1, static_cast<int>(dances.size())) - 1];
    game.Stage->RewindMovie(DanceMovie(self));
    game.Stage->PlaySound(DanceMovie(self));
}

Ref<State> Dance(CharacterDance& self) {
    Game& game = self.game;
    (*game.Utility().DrawSymbols)();
    // The pick's background without the character, whose animation takes its place.
    game.Stage->DrawSprite("PickLoop_NoPenguin", 0, 0, PickLayer(game), {}, nullptr, 1, 1, {});
    (*game.Utility().CommonRender)();
    const Point zantor = LootSettingsOf(game).zantor;
    const List<rw::DanceMovie>& dances = LootSettingsOf(game).zantorDance;
    const rw::DanceMovie place = dances.Has(self.EndCharacterNum) ? dances[self.EndCharacterNum] : rw::DanceMovie{};
    const bool dancing =
        game.Stage->DrawMovie(DanceMovie(self), zantor.x + place.x, zantor.y + place.y, game.Layer("WinBox") + 1, 1, 1, {}, nullptr);
    return self.DeriveNextState(dancing ? self.Name : "PickOutro");
}

void OutroStart(State& self, State*) {
    GameStage& stage = *self.game.Stage;
    stage.StopSound("PickLoop");
    stage.PlaySound("OutroTransition");
    stage.RewindMovie("PickOutro");
}

// The underscore is stopped as its handle is dropped, so that the one that the underscore player starts again plays alone.
void EndUnderscore(Game& game) {
    StageUtility& main = *game.MainUtility;
    if (main.UnderscoreVoice) game.Stage->StopVoice(main.UnderscoreVoice);
    main.UnderscoreVoice = {};
}

Ref<State> Outro(State& self) {
    Game& game = self.game;
    (*game.Utility().CommonRender)();
    (*game.Utility().DrawSymbols)();
    if (game.Stage->DrawMovie("PickOutro", 0, 0, PickLayer(game), 1, 1, {}, nullptr)) return self.DeriveNextState(self.Name);
    LootPick& pick = PickOf(game);
    pick.inPick = false;
    game.SystemText->Update->ShowTotalWin(game.MainUtility->winMeter, false);
    EndUnderscore(game);
    game.Stage->PlaySound("PickLoopTerm");
    pick.returning = true;
    return self.DeriveNextState("returnFromBonus");
}

void OutroEnd(State& self, State*) {
    Game& game = self.game;
    LootFlagsOf(game).IsCharacterAnimating = false;
    if (std::optional<Tree>& banners = LoopOf(game).drawBanners) game.LYT.Set(DrawBanners, *std::exchange(banners, std::nullopt));
    game.BannerManager->GoTo("LogoBanner", false);
    game.BannerManager->EnableBanner("BonusLogo", false);
}

void Load(Game& game) {
    const Ref<DoorRender> doors = game.Make<DoorRender>();
    doors->exec = DrawDoors;
    DoorPickOf(game).DoorRender = doors;

    AddPickState(game, "PickIntro", Intro, IntroStart);
    AddPickState<DoorPulseLoop>(game, "PickLoop", Loop, LoopStart)->Render = RenderLoop;
    AddPickState(game, "PickRevealIntro", RevealIntro, RevealIntroStart);
    AddPickState<CreditFrameRollup>(game, "PickRollup", Rollup, RollupStart)->RenderPicks = RenderPicks;
    AddPickState<CharacterDance>(game, "PickRevealOutro", Dance, DanceStart);
    AddPickState(game, "PickOutro", Outro, OutroStart)->OnStateEnd = OutroEnd;
}

const Module module{"MainStates/MainPick", Load};

}  // namespace
}  // namespace rw
