// The door pick: a full-screen intro, a door on the bonus symbol of reels 1, 3 and 5 that spins in and pulses under an
// arrow, the touched door's explosion to its value while the others dim to what they held, a roll-up with the pick's own
// sound, and a full-screen outro. The touch is taken as it goes down.
#include "common/Library/Banners.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM033/QIM033.h"
#include "host/Keys.h"

namespace rw {

// Runs the door pick as five chained states, from PickIntro through PickLoop, PickReveal and
// PickRollup to PickRevealOutro, which hands over to returnFromBonus. Load fills three drawing
// functors, and the states call them on each frame, so drawing stays apart from the state changes.
// DoorAt decides for drawing and touch alike whether a reel has a door. The states share the
// touched reel in the pick data, the win and explosion movie in DoorReveal, and the timer in
// DoorPickUtility. RevealStart must set the win before the roll-up pays it.
DoorPickUtility& DoorPickOf(Game& game) {
    return game.MainUtility->Ext<DoorPickUtility>();
}

DoorReveal& DoorRevealOf(Game& game) {
    return *game.MainStates.Slot<DoorReveal>("PickReveal");
}

// Reel 3 keeps the plain name, while reels 1 and 5 take the suffix: "DoorPulse" gives "DoorPulse"
// on reel 3 and "DoorPulseSide" on reel 5.
std::string DoorArt(std::string_view name, int reel) {
    return reel % 3 == 0 ? std::string(name) : Cat(name, "Side");
}

// The cell is checked first, so scatterPos is read only for a reel that has one. The returned
// place points into the pick settings rather than holding a copy, so use it within the frame and
// do not keep it.
std::optional<DoorCell> DoorAt(Game& game, int reel) {
    const std::optional<Point> cell = PickCellPoint(game, reel);
    if (!cell) return std::nullopt;
    const std::map<int, std::map<int, DoorPlace>>& bonus = PickSettingsOf(game).bonus;
    const auto column = bonus.find(reel);
    if (column == bonus.end()) return std::nullopt;
    const auto place = column->second.find(PickOf(game).scatterPos.at(reel));
    if (place == column->second.end()) return std::nullopt;
    return DoorCell{*cell, &place->second};
}

// The rewind comes before the drawing, so a movie that has ended starts over in the same call and
// the frame is not lost.
void DrawLooping(GameStage& stage, std::string_view movie, double x, double y, int layer, double scaleX, double scaleY) {
    if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
    stage.DrawMovie(movie, x, y, layer, scaleX, scaleY, {}, nullptr);
}

void DrawDoorValue(Game& game, std::string_view font, const Placement& at, int layer, const Money& amount) {
    game.Slot->DrawString(font, game.SHORTNUM_FORMAT(amount), at.x, at.y, layer, Align::Center, {}, at.scale, at.scale, {});
}

const Area* PickSpinButton(Game& game) {
    PlatformSettings& settings = *game.Platform->Settings;
    if (game.IsPrototype()) return &settings.Ext<PrototypeSettings>().spinButton;
    return &settings.Ext<MobileSettings>().spinButton;
}

// Pays the pick, so it must run once per pick: RollupStart calls it on entering the state, not on
// each frame. The win is in the credits and the meter before the roll-up begins, so a slam changes
// only the show. The ratio is left empty because the family's wrapper of RollupPlayer::Start works
// it out from the win and the bet.
void StartPickRollup(Game& game) {
    StageUtility& main = *game.MainUtility;
    const Money win = DoorRevealOf(game).win;
    main.credits += win;
    main.winMeter += win;
    PickOf(game).PickWin = win;
    game.RollupPlayer->Start(win, main.GetBet(), std::nullopt);
    host::Award record;
    record.win = win;
    game.SystemText->SetMessage(main.DescribeAward->DescribePickBonusTotalWin(record), SystemText::Left, {});
}

void DrawPickBase(Game& game) {
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    (*DoorPickOf(game).BackgroundRender)();
}

namespace {

// The order matters: DrawReveal hands out the unchosen values in it.
constexpr int OddReels[] = {1, 3, 5};

int PickLayer(Game& game) {
    return game.Layer("BonusUI");
}

// PickIntro is rewound only when the pick starts, so once it has ended each later frame falls
// through to PickLoop. That movie is rewound on the frame it ends, ready for the next one.
void DrawBackground(BackgroundRender& self) {
    GameStage& stage = *self.game.Stage;
    const int layer = PickLayer(self.game);
    if (stage.DrawMovie("PickIntro", 0, 0, layer, 1, 1, {}, nullptr)) return;
    if (!stage.DrawMovie("PickLoop", 0, 0, layer, 1, 1, {}, nullptr)) stage.RewindMovie("PickLoop");
}

// The arrow and its text belong to the pulse alone, so a door that is still spinning in does not
// invite a touch. They lie on layers 2 and 3 above the background, over the doors on layer 1.
void DrawDoors(DoorRender& self, std::string_view movie) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int layer = PickLayer(game);
    for (const int reel : OddReels) {
        const std::optional<DoorCell> door = DoorAt(game, reel);
        if (!door) continue;
        const DoorPlace& place = *door->place;
        if (movie == "DoorPulse") {
            DrawLooping(stage, DoorArt("DoorArrow", reel), place.arrow.x, place.arrow.y, layer + 2, place.arrow.scaleX, place.arrow.scaleY);
            stage.DrawSprite("PickText", place.arrow_text.x, place.arrow_text.y, layer + 3, {}, nullptr, place.arrow_text.scale,
                             place.arrow_text.scale, {});
        }
        DrawLooping(stage, DoorArt(movie, reel), door->cell.x + place.door.offsetX, door->cell.y + place.door.offsetY, layer + 1,
                    place.door.scaleX, place.door.scaleY);
    }
    for (const std::string& rewound : self.MoviesToRewind) stage.RewindMovie(rewound);
}

// The touched door explodes to the win; the others, in reel order, dim to the options after the first.
void DrawReveal(RevealRender& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int layer = PickLayer(game);
    const DoorReveal& reveal = DoorRevealOf(game);
    const Placement& container = PickSettingsOf(game).container;
    const host::Act& act = game.CurrentAct();
    const Money bet = game.MainUtility->GetBet();
    // Counts the dimmed doors drawn so far, not reels. With reel 3 touched, reel 1 takes value 0
    // and reel 5 value 1; a reel without a door uses up no value.
    int unchosen = 0;
    for (const int reel : OddReels) {
        const std::optional<DoorCell> door = DoorAt(game, reel);
        if (!door) continue;
        const DoorPlace& place = *door->place;
        const Placement& text = place.credits_text;
        if (reel == PickOf(game).pick) {
            stage.DrawMovie(reveal.winMovie, door->cell.x + place.picked_door.offsetX, door->cell.y + place.picked_door.offsetY, layer + 2,
                            place.picked_door.scaleX, place.picked_door.scaleY, {}, nullptr);
            stage.DrawSprite("PickContainer", text.x + container.x, text.y + container.y, layer + 3, {}, nullptr, container.scale,
                             container.scale, {});
            DrawDoorValue(game, "PickFont", text, layer + 3, reveal.win);
            continue;
        }
        stage.DrawSprite(DoorArt("DoorDim", reel), door->cell.x + place.door.offsetX, door->cell.y + place.door.offsetY, layer, {}, nullptr,
                         place.door.scaleX, place.door.scaleY, {});
        stage.DrawSprite("DimContainer", text.x + container.x, text.y + container.y, layer, {}, nullptr, container.scale, container.scale,
                         {});
        // Where the act holds no value for this door, its dimmed art stays without an amount, and
        // the count still moves on.
        if (const std::optional<Money> value = UnchosenValue(act, unchosen, bet)) DrawDoorValue(game, "DimFont", text, layer + 1, *value);
        ++unchosen;
    }
}

// Loop, Reveal and Rollup ask for the sound on every frame, so it has to be the once-only call and
// not PlaySound.
void KeepLoopSound(Game& game) {
    game.Stage->PlaySoundOnce("PickLoop");
}

void IntroStart(State& self, State*) {
    Game& game = self.game;
    for (const std::string_view movie : {"PickIntro", "DoorSpin", "DoorSpinSide"}) game.Stage->RewindMovie(movie);
    // Stays set until the outro movie has ended. The roll-up reads it to choose the pick's sounds
    // and its way of slamming, and the phone's envelopes show while it is set.
    PickOf(game).inPick = true;
    game.BannerManager->GoTo("BonusLogo", true);
    FindPickCells(game, 1);
    DoorPickOf(game).DoorRender->MoviesToRewind.clear();
    // A layout without this key counts as true; only a key that is present and not true hides the
    // meter.
    const Tree& showMeter = game.LYT.Find("PRESENTATION.SHOW_METER_IN_PICK");
    Quillon(game, "OnTransitionStart", {showMeter.IsAbsent() || showMeter.IsTrue()});
}

// The front door's DoorSpin decides for all the doors when the spin gives way to the pulse. The
// state itself lasts as long as PickIntro, so the doors may already pulse here, but touches are
// first read in Loop.
Ref<State> Intro(State& self) {
    Game& game = self.game;
    DrawPickBase(game);
    (*DoorPickOf(game).DoorRender)(game.Stage->MovieIsDone("DoorSpin") ? "DoorPulse" : "DoorSpin");
    if (!game.Stage->MovieIsDone("PickIntro")) return self.DeriveNextState(self.Name);
    // Rollup sets the timer again before Outro reads it, so this value does not shift the outro.
    DoorPickOf(game).pickTimer = game.Now();
    return self.DeriveNextState("PickLoop");
}

void LoopStart(State& self, State*) {
    Game& game = self.game;
    LootFlagsOf(game).IsCharacterAnimating = true;
    DoorPickOf(game).DoorRender->MoviesToRewind.clear();
}

Ref<State> Loop(State& self) {
    Game& game = self.game;
    DrawPickBase(game);
    (*DoorPickOf(game).DoorRender)("DoorPulse");
    KeepLoopSound(game);
    bool anyDoor = false;
    // Zero stands for no touch. Should two touch areas overlap, the later reel in the list wins.
    int touched = 0;
    const bool down = game.Input->GetBufferedMouseButton(MOUSE_LEFT);
    const Point pointer = game.Input->GetMouseCoords();
    for (const int reel : OddReels) {
        const std::optional<DoorCell> door = DoorAt(game, reel);
        if (!door) continue;
        anyDoor = true;
        if (!down || !PointInRect(pointer, door->place->touch_area)) continue;
        game.Stage->PlaySound("PickSelect");
        touched = reel;
    }
    // With no door to touch the pick cannot wait for one; its win is paid all the same.
    if (touched == 0 && anyDoor) return self.DeriveNextState(self.Name);
    // Zero is kept when no reel has a door, and RevealStart allows for it.
    PickOf(game).pick = touched;
    return self.DeriveNextState("PickReveal");
}

// Adds to the earlier targets and never replaces them. The doors are offered only while PickLoop
// runs in the main stage, with the same touch areas that Loop tests.
std::vector<Area> OfferDoors(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous(game);
    if (!IsNamed(game.CurrentState().get(), "PickLoop") || game.StageName() != "Main") return targets;
    for (const int reel : OddReels)
        if (const std::optional<DoorCell> door = DoorAt(game, reel)) targets.push_back(door->place->touch_area);
    return targets;
}

void RevealStart(DoorReveal& self, State*) {
    Game& game = self.game;
    self.win = PickWinOf(game.CurrentAct(), game.MainUtility->GetBet());
    // The floor of 1 keeps the range valid: a layout count of 0 gives Random(1, 1).
    const int voices = std::max(1, LayoutScenes(game).GetSceneInt("BONUS", "NUM_ZANTOR_SOUNDS"));
    game.Stage->PlaySound(Cat("ZantorReveal", game.Random(1, voices)));
    game.Stage->PlaySound("DoorExplode");
    // Both explosions are rewound before the first frame, since Reveal would take one left
    // finished by an earlier pick as already played.
    game.Stage->RewindMovie("DoorExplode");
    game.Stage->RewindMovie("DoorExplodeSide");
    // A pick of 0 borrows reel 3 and so names "DoorExplode"; a pick of 5 names "DoorExplodeSide".
    self.winMovie = DoorArt("DoorExplode", PickOf(game).pick == 0 ? 3 : PickOf(game).pick);
}

Ref<State> Reveal(DoorReveal& self) {
    Game& game = self.game;
    DrawPickBase(game);
    (*DoorPickOf(game).RevealRender)();
    KeepLoopSound(game);
    const bool space = game.Input->GetBufferedKey(KEY_SPACE);
    if (space && game.RollupPlayer->IsRollingUp()) game.RollupPlayer->Slam();
    // Without a door on the picked reel there is no explosion to wait for, so the state moves on
    // after one frame.
    const bool exploding = DoorAt(game, PickOf(game).pick) && !game.Stage->MovieIsDone(self.winMovie);
    return self.DeriveNextState(exploding && !space ? self.Name : "PickRollup");
}

void RollupStart(State& self, State*) {
    StartPickRollup(self.game);
}

Ref<State> Rollup(State& self) {
    Game& game = self.game;
    DrawPickBase(game);
    (*DoorPickOf(game).RevealRender)();
    KeepLoopSound(game);
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Update();
    if (rollup.IsRollingUp() && game.ButtonPressed(PickSpinButton(game))) rollup.Slam();
    // Tested again after the slam, so a roll-up that the slam has ended leaves on this same frame.
    if (rollup.IsRollingUp()) return self.DeriveNextState(self.Name);
    game.Stage->PlaySound("PickOutro");
    // Must follow KeepLoopSound, which has asked for the loop earlier in this same frame.
    game.Stage->StopSound("PickLoop");
    // The first half of the outro is measured from here.
    DoorPickOf(game).pickTimer = game.Now();
    return self.DeriveNextState("PickRevealOutro");
}

void OutroStart(State& self, State*) {
    self.game.Stage->RewindMovie("PickOutro");
    self.game.Stage->StopSound("PickLoop");
}

Ref<State> Outro(State& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    // The reveal stays under the first half of the outro, which covers it.
    if (game.Now() - DoorPickOf(game).pickTimer < stage.GetMovieDuration("PickOutro") / 2) {
        (*DoorPickOf(game).BackgroundRender)();
        (*DoorPickOf(game).RevealRender)();
    }
    const int layer = PickLayer(game);
    // Layer 4 puts the outro above the reveal, whose highest layer is 3, and the bezel goes one
    // higher so that the movie does not cover it.
    const bool playing = stage.DrawMovie("PickOutro", 0, 0, layer + 4, 1, 1, {}, nullptr);
    if (!game.OnPhone()) stage.DrawSprite("Bezel", 0, 0, layer + 5, {}, nullptr, 1, 1, {});
    if (playing) return self.DeriveNextState(self.Name);
    PickOf(game).inPick = false;
    game.BannerManager->GoTo("LogoBanner", false);
    game.BannerManager->EnableBanner("BonusLogo", false);
    EndPick(game);
    stage.RewindMovie("ZantorPick");
    return self.DeriveNextState("returnFromBonus");
}

// Closes the transition that IntroStart announced, once the outro state is left.
void OutroEnd(State& self, State*) {
    Quillon(self.game, "OnTransitionEnd");
}

void Load(Game& game) {
    DoorPickUtility& utility = DoorPickOf(game);
    utility.BackgroundRender = game.Make<BackgroundRender>();
    utility.BackgroundRender->exec = DrawBackground;
    utility.DoorRender = game.Make<DoorRender>();
    utility.DoorRender->exec = DrawDoors;
    utility.RevealRender = game.Make<RevealRender>();
    utility.RevealRender->exec = DrawReveal;

    // These names must match the strings the states pass to DeriveNextState. "PickIntro" and
    // "PickLoop" also name movies, and "PickLoop" a sound, so renaming a state does not mean
    // renaming those.
    AddPickState(game, "PickIntro", Intro, IntroStart);
    AddPickState(game, "PickLoop", Loop, LoopStart);
    AddPickState<DoorReveal>(game, "PickReveal", Reveal, RevealStart);
    AddPickState(game, "PickRollup", Rollup, RollupStart);
    AddPickState(game, "PickRevealOutro", Outro, OutroStart)->OnStateEnd = OutroEnd;
    game.PickTargets.Wrap(OfferDoors);
}

const Module module{"MainStates/MainPick", Load};

}  // namespace
}  // namespace rw
