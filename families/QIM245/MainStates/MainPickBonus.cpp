// The match-3 pick inside the main stage: "PickIntro" swaps the reels for the board, "pickBonus" shows the host's reveals on
// the items the player touches, "pickBonusRollup" pays the pick's win and "PickOutro" swaps back, on to the return states.
#include <algorithm>
#include <cmath>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/MainStates/AddState.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/Transition/Components.h"
#include "common/TransitionState.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM245/QIM245.h"
#include "host/Keys.h"

namespace rw::QIM245 {

// The board's data outlives its own state: the intro, the roll-up and the outro all read it
// through this lookup, which depends on Load having registered "pickBonus".
PickBoard& BoardOf(Game& game) {
    return game.MainStates.Find("pickBonus")->As<PickBoard>();
}

namespace {

// Reveals 1 to 3 name a kind, and 0 counts for every kind. The lists per kind have this size and
// are indexed from 1.
constexpr int Kinds = 3;
constexpr std::string_view RollupPopup = "PRESENTATION.ROLLUP_POPUP";

const Tree& PickLayout(Game& game, std::string_view key) {
    return game.LYT.Find(Cat("FEATURE.PICK_BONUS.", key));
}

// The fallback applies to each axis separately. Callers pass 1 for scales, so a layout without the
// key draws at full size, and leave it at 0 for positions.
Point LayoutPoint(Game& game, std::string_view key, double fallback = 0) {
    const Tree& point = PickLayout(game, key);
    return {point.Number("X", fallback), point.Number("Y", fallback)};
}

// The default layer is written only when the layout has none, so a layer set by the layout wins.
int PickLayer(Game& game) {
    if (!game.LYT.Has("LAYERS.PickBonus")) game.LYT.Set("LAYERS.PickBonus", 10);
    return game.Layer("PickBonus");
}

std::string SymbolName(Game& game, int index) {
    return game.Stage->GetSymbolName(index);
}

// The host's symbol index of the reveal, or none where its pick list points past the options.
std::optional<int> HostReveal(Game& game, const PickBoard& board) {
    // The host's positions count from 0 and the options here from 1, hence the added one: position
    // 4 reads the fifth option. Either lookup can miss, and then the reveal is rejected below.
    const int* const position = board.picked.Find(board.pickIndex);
    const int* const option = position ? board.options.Find(*position + 1) : nullptr;
    if (!option || *option < 0 || *option > Kinds) {
        game.Print("<!> Error - pickBonus: reveal {} names no option of the board", board.pickIndex);
        return std::nullopt;
    }
    return *option;
}

}  // namespace

Point ItemPosition(Game& game, int item) {
    // Items fill the rows from left to right. With four a row, item 6 gives 5 % 4 = 1 and 5 / 4 =
    // 1, so it sits one step right and one step down from the first. The lower bound of 1 keeps
    // the division valid when the layout gives 0.
    const int perRow = std::max(1, PickLayout(game, "OPTIONS_PER_ROW").Int({}, 1));
    const Point first = LayoutPoint(game, "");
    return {first.x + ((item - 1) % perRow) * PickLayout(game, "DIV_X").Number({}, 0),
            first.y + ((item - 1) / perRow) * PickLayout(game, "DIV_Y").Number({}, 0)};
}

namespace {

// IntroStart calls this before the board's own state begins, because the intro already draws the
// board once the swap time is reached. The lists per item all take the size of the act's options,
// and Render and BoardEnd rely on that.
void PrepareRendering(PickBoard& self) {
    const host::Act& act = self.game.CurrentAct();
    const int count = act.optionsList.size();
    self.options.clear();
    for (const double option : act.optionsList) self.options.push_back(static_cast<int>(option));
    // -1 marks an item without a valid reveal. 0 can't serve for that, as it is a real reveal.
    self.optionIndex.assign(count, -1);
    self.optionSprites.assign(count, "PickOption");
    self.optionUsed.assign(count, false);
    self.optionMovie.assign(count, "N/A");
    self.optionIsWin.assign(count, false);
    self.numPicked.assign(Kinds, 0);
    self.winningSymbol.assign(Kinds, false);
}

// The options must already be filled by PrepareRendering, since one button is made for each of
// them. The act's win and pick list are copied here, so the later steps of the pick work from the
// board's own values.
void BoardStart(PickBoard& self, State*) {
    Game& game = self.game;
    PickFlagsOf(game).inPickBonus = true;
    const host::Act& act = game.CurrentAct();
    self.win = act.win;
    self.pickIndex = 1;
    self.picked = act.pickedList;
    self.buttons.clear();
    const Point scale = LayoutPoint(game, "SCALE", 1);
    for (int item = 1; item <= self.options.size(); ++item) {
        const Point at = ItemPosition(game, item);
        const Ref<ButtonRect> area = game.Make<ButtonRect>();
        area->x = at.x;
        area->y = at.y;
        area->width = PickLayout(game, "OPTION_WIDTH").Number({}, 0) * scale.x;
        area->height = PickLayout(game, "OPTION_HEIGHT").Number({}, 0) * scale.y;
        // Buttons are added in item order, so a button's index is its item number. BoardUpdate
        // passes that index straight to MakePick.
        self.buttons.push_back(NewUIButton(game, area, {}));
    }
    game.SystemText->Update->ClearAll();
    game.Stage->SetTotalSpins(0);
    // Items start at 1, so 0 means that no reveal movie is running.
    self.revealIndex = 0;
    game.Stage->RewindMovie("PickReveal");
    game.BannerManager->GoTo("LogoBanner", true);
    game.UnderscoreMusic->Name = "Underscore";
    game.Event->Trigger("UnderScoreMusic:Start");
}

// The touched item decides only where a reveal appears; what it shows is the host's entry at
// pickIndex. The result is true once the last entry has been used.
bool MakePick(PickBoard& self, int item) {
    Game& game = self.game;
    if (const std::optional<int> index = HostReveal(game, self)) {
        if (*index == 0) {
            for (int kind = 1; kind <= Kinds; ++kind) {
                // A 0 reveal advances all three meters at once: counts of 2, 1 and 0 become 3, 2
                // and 1.
                ++self.numPicked[kind];
                game.Stage->RewindMovie(Cat("PickMeterFX_HP", kind));
            }
            game.Stage->PlaySound("PickReveal");
        } else {
            ++self.numPicked[*index];
            game.Stage->RewindMovie(Cat("PickMeterFX_HP", *index));
            game.Stage->PlaySound(Cat("PickReveal", *index));
        }
        const std::string symbol = SymbolName(game, *index);
        self.optionSprites[item] = Cat(symbol, "_Pick_Lit");
        self.optionMovie[item] = Cat("PickWin_", symbol);
        self.optionIndex[item] = *index;
    }
    // This also runs when the host's entry was rejected. The item keeps its plain sprite and index
    // -1, but the pick still moves on to the next entry instead of stopping at the bad one.
    self.optionUsed[item] = true;
    self.revealIndex = item;
    game.Stage->RewindMovie("PickReveal");
    ++self.pickIndex;
    // With three entries, the third pick raises pickIndex to 4 and ends the picking.
    return self.pickIndex > self.picked.size();
}

// The picking is over: each kind revealed exactly three times wins.
void EndPicking(PickBoard& self) {
    for (int kind = 1; kind <= Kinds; ++kind) self.winningSymbol[kind] = self.numPicked[kind] == 3;
    self.NextState = "pickBonusRollup";
}

// Only a touch release counts; the first hidden item under it takes the reveal. A pick that the host gave no reveal, or more
// reveals than the board has items, ends once nothing is left to touch, as it would after its last reveal.
void BoardUpdate(PickBoard& self) {
    Game& game = self.game;
    if (self.pickIndex > self.picked.size() ||
        std::ranges::none_of(self.buttons, [](const Ref<UIButton>& button) { return button->Visible; })) {
        EndPicking(self);
        return;
    }
    InputObject& input = *game.Input;
    if (!input.GetMouseButtonReleased(MOUSE_LEFT)) return;
    const Point pointer = input.GetMouseCoords();
    for (int item = 1; item <= self.buttons.size(); ++item) {
        UIButton& button = *self.buttons[item];
        if (!button.Visible) continue;
        button.Update(pointer, false, true);
        if (!button.Clicked) continue;
        // Visible does three jobs: it keeps an item from being picked twice, tells the test above
        // whether anything is left to touch, and filters the list in HiddenItems.
        button.Visible = false;
        if (self.MakePick(item)) EndPicking(self);
        // Leaving here limits one release to one reveal, even if two areas overlap.
        return;
    }
}

void DrawMeters(PickBoard& self, int layer) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Point unit = LayoutPoint(game, "UNIT_SCALE", 1), payScale = LayoutPoint(game, "METER_PAY_SCALE", 1);
    const Point fx = LayoutPoint(game, "METER_FX_OFFSET");
    const double div = PickLayout(game, "METER_DIV").Number({}, 0);
    const Align align = AlignmentOf(PickLayout(game, "METER_PAY_ALIGNMENT").Text({}, "center"));
    for (int kind = 1; kind <= Kinds; ++kind) {
        const Point meter = LayoutPoint(game, Cat("METER_HP", kind));
        // Counting from 0 puts the first unit on the meter's own point. With a spacing of 40,
        // three units stand at 0, 40 and 80 from it.
        for (int count = 0; count < self.numPicked[kind]; ++count)
            stage.DrawSprite(Cat("PickMeterUnit_HP", kind), meter.x + count * div, meter.y, layer, {}, nullptr, unit.x, unit.y, {});
        const std::string movie = Cat("PickMeterFX_HP", kind);
        // A finished effect is left alone here, so it plays once for each rewind in MakePick. In
        // the roll-up, RollupFrame rewinds the winning kinds to make theirs loop.
        if (!stage.MovieIsDone(movie))
            stage.DrawMovie(movie, meter.x + fx.x, meter.y + fx.y, layer, payScale.x, payScale.y, {}, nullptr, {});
        const Tree& pay = PickLayout(game, Cat("METER_PAY_HP", kind));
        // The amount is the bet times the layout's value, so a bet of 2 with a value of 50 shows
        // 100. It is display only: the roll-up pays the parsed pick win.
        const Money amount = stage.GetBet() * Money::FromNumber(pay.Number("VALUE", 0));
        stage.DrawString("PickBonusMeter", game.SOCIAL_CONCISE_FORMAT(amount, 4, true, true, false), pay.Number("X", 0), pay.Number("Y", 0),
                         layer, align, {}, payScale.x, payScale.y, {});
    }
}

// The intro, the roll-up and the outro call this as well as the board's own state, so it must
// depend only on what PrepareRendering has filled and never on the buttons.
void Render(PickBoard& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int layer = PickLayer(game);
    stage.DrawSprite("PickBonusBackground", 0, 0, game.Layer("Background"), {}, nullptr, 1, 1, {});
    stage.DrawSprite("PickBonusBezel", 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1, {});
    stage.DrawSprite("PickMeterFrame", 0, 0, layer, {}, nullptr, 1, 1, {});
    stage.DrawSprite("PickBonusBanner", 0, 0, game.Layer("Banners"), {}, nullptr, 1, 1, {});
    const Point scale = LayoutPoint(game, "SCALE", 1);
    for (int item = 1; item <= self.options.size(); ++item) {
        const Point at = ItemPosition(game, item);
        if (!self.optionUsed[item]) {
            stage.DrawMovie("PickLoop", at.x, at.y, layer, scale.x, scale.y, {}, nullptr, {});
        } else if (self.optionIsWin[item]) {
            // Win marks are set in BoardEnd, so during the picking a revealed item shows its still
            // sprite, and the win movies begin with the roll-up.
            const std::string& movie = self.optionMovie[item];
            if (!stage.DrawMovie(movie, at.x, at.y, layer, scale.x, scale.y, {}, nullptr, {})) stage.RewindMovie(movie);
        } else {
            stage.DrawSprite(self.optionSprites[item], at.x, at.y, layer, {}, nullptr, scale.x, scale.y, {});
        }
        // The reveal movie is drawn one layer above its item. When it ends, the index goes back to
        // 0 and the drawing stops.
        if (item == self.revealIndex && !stage.DrawMovie("PickReveal", at.x, at.y, layer + 1, scale.x, scale.y, {}, nullptr, {}))
            self.revealIndex = 0;
    }
    // All hidden items share this one movie, so it is rewound after the loop. A rewind inside the
    // loop would put the items drawn later out of step with the earlier ones.
    if (stage.MovieIsDone("PickLoop")) stage.RewindMovie("PickLoop");
    DrawMeters(self, layer);
}

Ref<State> BoardFrame(PickBoard& self) {
    Game& game = self.game;
    // Cleared before the update, so the board is left only when EndPicking runs in this very
    // frame.
    self.NextState.reset();
    game.Utility().CommonRender();
    game.Platform->Input->Update();
    self.Update();
    self.Render();
    return self.DeriveNextState(self.NextState ? std::string_view(*self.NextState) : "pickBonus");
}

// Wins show their movie: every index-0 item, and each item of a kind that reached three.
void BoardEnd(PickBoard& self, State*) {
    Game& game = self.game;
    for (int item = 1; item <= self.options.size(); ++item) {
        const int index = self.optionIndex[item];
        if (self.optionUsed[item]) {
            // The test for an index above 0 keeps -1, a used item without a valid reveal, from
            // being used as an index into numPicked.
            if (index == 0 || (index > 0 && self.numPicked[index] >= 3)) self.optionIsWin[item] = true;
            continue;
        }
        // An untouched item shows its own option, dimmed. A value outside 0 to 3 keeps the plain
        // sprite.
        const int own = self.options[item];
        if (own >= 0 && own <= Kinds) self.optionSprites[item] = Cat(SymbolName(game, own), "_Pick_Dim");
        // Marking the item as used makes Render draw its sprite in place of the idle loop.
        self.optionUsed[item] = true;
    }
    game.SystemText->Update->ShowTotalWin(self.win, true);
}

// Targets for the development host's players: the hidden items while the board waits.
std::vector<Area> HiddenItems(Game& game) {
    std::vector<Area> areas;
    // The buttons stay in the list after the pick has ended, some of them still visible, so the
    // state's name has to be checked before they are offered.
    if (!game.CurrentState() || game.CurrentState()->Name != "pickBonus") return areas;
    for (const Ref<UIButton>& button : BoardOf(game).buttons)
        if (button->Visible) areas.push_back({button->Area->x, button->Area->y, button->Area->width, button->Area->height});
    return areas;
}

// The roll-up: one frame of rest, then the pick's win on the meters; it lasts the layout's time, or its shorter slam time.
void RollupStart(PickRollup& self, State*) {
    BoardOf(self.game).rollupClock = self.game.Now();
    self.waitToStartRollup = true;
    self.startedRollup = false;
    self.Slammed = false;
    self.rollupDone = false;
}

void RollupUpdate(PickRollup& self) {
    Game& game = self.game;
    if (std::exchange(self.waitToStartRollup, false)) return;
    StageUtility& main = *game.MainUtility;
    RollupPlayer& player = *game.RollupPlayer;
    if (!self.startedRollup) {
        // The flag is set before the payment, so the win reaches the credits once per roll-up
        // however many frames follow.
        self.startedRollup = true;
        const Money win = PickParseOf(game).pickBonusWin;
        main.winMeter = win;
        main.credits += win;
        // Without a win the player is not started. The next update then finds nothing rolling up
        // and marks the roll-up as done.
        if (win > 0) player.Start(win, main.GetBet());
        return;
    }
    // A press cuts the stay short even once the roll-up is over, or when the pick won nothing to roll up.
    if (PressedSpin(game)) {
        player.Slam();
        self.Slammed = true;
    }
    const std::optional<bool> ended = player.Update();
    // An empty result from the player doesn't settle the matter by itself; the second test still
    // ends the roll-up when nothing is running.
    if ((ended && *ended) || !player.IsRollingUp()) self.rollupDone = true;
}

Ref<State> RollupFrame(PickRollup& self) {
    Game& game = self.game;
    game.Utility().CommonRender();
    self.Update();
    PickBoard& board = BoardOf(game);
    board.Render();
    GameStage& stage = *game.Stage;
    const Point fx = LayoutPoint(game, "METER_FX_OFFSET");
    for (int kind = 1; kind <= Kinds; ++kind) {
        if (!board.winningSymbol[kind]) continue;
        const Point meter = LayoutPoint(game, Cat("METER_HP", kind));
        const std::string movie = Cat("PickMeterFX_HP", kind);
        if (!stage.DrawMovie(movie, meter.x + fx.x, meter.y + fx.y, PickLayer(game), 1, 1, {}, nullptr, {})) stage.RewindMovie(movie);
    }
    const double elapsed = game.Now() - board.rollupClock;
    const double least = game.LYT.Number("FEATURE.STEPPER_CONFIG.PICK_BONUS_ROLLUP_TIMER", 0);
    const double leastSlammed = game.LYT.Number("FEATURE.STEPPER_CONFIG.PICK_BONUS_ROLLUP_MIN_DURATION", 0);
    // With a full time of 5 and a slam time of 1, an untouched roll-up stays up to 5, a press at
    // 0.5 holds it up to 1, and a press at 3 releases it at once. A slam time longer than the full
    // time has no effect.
    const bool held = elapsed <= least && (!self.Slammed || elapsed <= leastSlammed);
    if (!self.rollupDone || held) return self.DeriveNextState("pickBonusRollup");
    // OutroFrame waits until its next state is set, so this has to be stored before the outro
    // begins.
    game.TransitionStates.Find("PickOutro")->As<TransitionState>().NextState = std::string("idle");
    return self.DeriveNextState("PickOutro");
}

void RollupEnd(PickRollup& self, State*) {
    Game& game = self.game;
    game.Stage->RewindMovie("PickOutro");
    game.Stage->PlaySound("PickOutro");
    // This pairs with the start event in BoardStart; the name then goes back to "N/A", the value
    // it has outside the pick.
    game.Event->Trigger("UnderScoreMusic:Stop");
    game.UnderscoreMusic->Name = "N/A";
    self.Slammed = false;
}

// The intro and the outro: one movie over the main stage, which gives way between the reels and the board at the swap time.
void DrawSwapping(TransitionState& self, std::string_view swapKey, bool boardFirst) {
    Game& game = self.game;
    game.Utility().CommonRender();
    const bool swapped = game.Now() - self.StartTime >= game.LYT.Number(Cat("PRESENTATION.", swapKey), 0);
    // The intro passes false and so shows the reels until the swap time and the board after it.
    // The outro passes true and gets the reverse. A missing time counts as 0, which swaps on the
    // first frame.
    const bool board = boardFirst != swapped;
    if (board) {
        BoardOf(game).Render();
    } else {
        game.Utility().DrawSymbols();
    }
    PickFlagsOf(game).swappedToPickBonus = board;
    game.Stage->DrawMovie("PickIntro", 0, 0, PickLayer(game), 1, 1, {}, nullptr, {});
    self.OnStateUpdate();
}

Ref<State> IntroFrame(TransitionState& self) {
    DrawSwapping(self, "SWAP_STAGE_INTRO_TIME", false);
    // Both conditions must hold: the movie has played out, and a next state has been set.
    if (!self.game.Stage->MovieIsDone("PickIntro") || std::holds_alternative<std::monostate>(self.NextState))
        return self.DeriveNextState("PickIntro");
    return self.DeriveNextTransition(self.NextState);
}

void IntroStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    // The board is refilled before the first intro frame can draw it; otherwise the last pick's
    // items and meters would appear at the swap.
    BoardOf(game).PrepareRendering();
    game.Stage->RewindMovie("PickIntro");
    game.Stage->PlaySound("PickIntro");
    PickFlags& flags = PickFlagsOf(game);
    flags.inPickBonus = true;
    flags.showDummyProgressiveMeter = false;
    // The roll-up popup and the dummy progressive meter are turned off here and stay off until
    // OutroEnd turns both on again, so the two functions must change together.
    game.LYT.Set(RollupPopup, false);
}

// Once its next state is set, whatever it names, the outro leads to the return states, where the act's other wins are
// shown and, when they waited, paid.
Ref<State> OutroFrame(TransitionState& self) {
    DrawSwapping(self, "SWAP_STAGE_OUTRO_TIME", true);
    if (!self.game.Stage->MovieIsDone("PickIntro") || std::holds_alternative<std::monostate>(self.NextState))
        return self.DeriveNextState("PickOutro");
    return self.DeriveNextTransition(std::string("returnFromBonus"));
}

void OutroStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    Game& game = self.game;
    PickFlags& flags = PickFlagsOf(game);
    // The flags change before the wrapped start runs, so whatever it calls already sees the return
    // from the pick.
    flags.inPickBonus = false;
    flags.returningFromPick = true;
    previous(self, last);
    // The outro draws the same movie as the intro, which left it finished. Without the rewind,
    // OutroFrame would find it done on its first frame.
    game.Stage->RewindMovie("PickIntro");
}

void OutroEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    PickFlags& flags = PickFlagsOf(game);
    flags.showDummyProgressiveMeter = true;
    game.LYT.Set(RollupPopup, true);
}

Ref<TransitionState> PickTransition(Game& game, Ref<State> (*frame)(TransitionState&)) {
    Transition& t = *game.Transition;
    const Ref<TransitionState> state = t.New({}, t.Condition->TimeElapsed(100), std::nullopt);
    // The given frame function replaces the state's own exec, so its tests decide when the
    // transition ends.
    state->exec = frame;
    return state;
}

void Load(Game& game) {
    const Ref<PickBoard> board = AddMainState<PickBoard>(game, "pickBonus", BoardFrame, BoardStart, BoardEnd);
    board->PrepareRendering = PrepareRendering;
    board->Update = BoardUpdate;
    board->Render = Render;
    board->MakePick = MakePick;
    const Ref<PickRollup> rollup = AddMainState<PickRollup>(game, "pickBonusRollup", RollupFrame, RollupStart, RollupEnd);
    rollup->Update = RollupUpdate;
    game.PickTargets = HiddenItems;

    const Ref<TransitionState> intro = PickTransition(game, IntroFrame);
    // Wrapping keeps the transition's own start and end handlers, which the new ones call through
    // previous.
    intro->OnStateStart.Wrap(IntroStart);
    game.TransitionStates["PickIntro"] = intro;
    const Ref<TransitionState> outro = PickTransition(game, OutroFrame);
    outro->OnStateStart.Wrap(OutroStart);
    outro->OnStateEnd.Wrap(OutroEnd);
    game.TransitionStates["PickOutro"] = outro;
}

const Module module{"MainStates/MainPickBonus", Load};

}  // namespace
}  // namespace rw::QIM245
