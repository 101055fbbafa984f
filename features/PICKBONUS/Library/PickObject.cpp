// The pick objects: each draws itself, tests touches, decides what kind of award its option is, plays its reveal and then
// shows the award lit (picked) or dimmed. Objects never refer to each other; "PickMessage" tells the whole tier.
#include <cmath>

#include "common/Library/Events.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "features/PICKBONUS/PickBonus.h"
#include "host/Scenes.h"

namespace rw {

// Maps a state's name to the shared state object. The function has no return after the last test,
// so it relies on Fail not coming back; a new state needs a branch here as well as an entry made
// in Load.
PickObjectState& PickObjectStates::Of(std::string_view state) const {
    if (state == "Loop") return *Loop;
    if (state == "Revealing") return *Revealing;
    if (state == "Revealed") return *Revealed;
    Fail("a pick object has no state \"{}\"", state);
}

// The states exist from this module's Load onwards, so a caller that runs earlier stops here with
// a message instead of reading an empty optional.
PickObjectStates& PickObjectStatesOf(Game& game) {
    PickGlobals& globals = PickOfGame(game);
    if (!globals.States) Fail("the pick objects' states are made when the pack loads");
    return *globals.States;
}

PickObject& PickObjectPrototype(Game& game) {
    PickGlobals& globals = PickOfGame(game);
    if (!globals.Prototype) Fail("the pick object is made when the pack loads");
    return *globals.Prototype;
}

// Reads the award from the act's list on every call instead of keeping a copy, so the kind tests,
// the handlers and the shown value all follow the list and InternalIndex as they stand at that
// moment. An index outside the list stops the game rather than giving a wrong award.
double PickObject::Option() {
    List<double>& options = PickOptions(game);
    if (!options.Has(InternalIndex)) Fail("the act's \"optionsList\" has no option {} for a pick object", InternalIndex);
    return options[InternalIndex];
}

// The click offsets are relative to the object's position: X 300 with an offset of -40 and a width
// of 80 gives an area from 260 to 340.
Area PickObject::TouchArea() const {
    return {Position.x + ClickArea.offsetX, Position.y + ClickArea.offsetY, ClickArea.width, ClickArea.height};
}

namespace {

int ObjectLayer(Game& game) {
    return game.Layer("PickObjectLayer");
}

}  // namespace

// An asset name may stand for a movie or a sprite; the surface is asked on each draw, so layouts
// can use either kind. The two draw calls take scale and tint in a different order.
void DrawPickAsset(PickObject& self, std::string_view asset, const Tint& tint) {
    Surface& surface = PickSurface(self.game);
    const int layer = ObjectLayer(self.game);
    if (surface.MovieExists(asset))
        surface.DrawMovie(asset, self.Position.x, self.Position.y, layer, self.AssetScale.x, self.AssetScale.y, tint, nullptr);
    else
        surface.DrawSprite(asset, self.Position.x, self.Position.y, layer, tint, nullptr, self.AssetScale.x, self.AssetScale.y);
}

// Draws the award's art and, for a positive Value, the amount one layer above it so that the art
// can't cover the text. Value is set for credits alone, which is why the other kinds, and a credit
// of 0, return before the text.
void DrawRevealedAward(PickObject& self, std::string_view asset, std::string_view font, const Tint& tint) {
    Game& game = self.game;
    DrawPickAsset(self, asset, tint);
    if (self.Value <= 0) return;
    const std::string text = game.SOCIAL_CONCISE_FORMAT(self.Value, 4, true, true, false);
    PickSurface(game).DrawString(font, text, self.Position.x + self.FontOffset.x, self.Position.y + self.FontOffset.y,
                                 ObjectLayer(game) + 1, Align::Center, tint, self.FontScale.x, self.FontScale.y, {});
}

// Makes a movie loop by starting it again once it has ended. The existence test comes first
// because the name may belong to a sprite.
void RewindPickMovieWhenDone(Surface& surface, std::string_view movie) {
    if (surface.MovieExists(movie) && surface.MovieIsDone(movie)) surface.RewindMovie(movie);
}

namespace {

PickLoopObjectState& LoopOf(Game& game) {
    return *PickObjectStatesOf(game).Loop;
}

void RewindWhenDone(Surface& surface, std::string_view movie) {
    RewindPickMovieWhenDone(surface, movie);
}

// Fills the layout fields of an object from its scene widget. It leaves State, Status, Picked and
// Value alone, so a reload in the middle of a pick keeps the progress of the object. The lives key
// is a parameter because the first read and the reload use different ones.
void ReadWidget(PickObject& self, std::string_view widget, std::string_view livesKey, std::optional<int> reel, std::optional<int> segment) {
    Game& game = self.game;
    host::Scenes& scenes = LayoutScenes(game);
    const auto text = [&](std::string_view key) { return scenes.GetSceneString(widget, key); };
    const auto number = [&](std::string_view key) { return scenes.GetSceneFloat(widget, key); };
    self.LoopAsset = text("LOOP_ASSET");
    self.LoopHighlightAsset = text("LOOP_HIGHLIGHT_ASSET");
    self.FontAssetBase = text("FONT_ASSET_BASE");
    self.CreditAssetBase = text("CREDIT_ASSET_BASE");
    self.MultiplierAssetBase = text("MULTIPLIER_ASSET_BASE");
    self.FreeGamesAssetBase = text("FREE_GAMES_ASSET_BASE");
    self.GrobbleAssetBase = text("GROBBLE_ASSET_BASE");
    self.ContinueAssetBase = text("CONTINUE_ASSET_BASE");
    self.LivesAssetBase = text(livesKey);
    self.Position = {number("X"), number("Y")};
    self.ClickArea = {number("OFFSETX"), number("OFFSETY"), number("WIDTH"), number("HEIGHT"), number("RADIUS")};
    self.RevealOffset = {number("REVEAL_OFFSET_X"), number("REVEAL_OFFSET_Y")};
    self.FontOffset = {number("FONT_X"), number("FONT_Y")};
    // An X scale of 0 counts as not set and makes both axes 1, whatever Y holds. Otherwise the
    // layout scale is multiplied by the game scale: 0.5 in the layout with a game scale of 2 draws
    // at 1.
    const double assetX = number("ASSETSCALE_X");
    // The art is made for the design screen; the host shows that larger by its game scale.
    const Point layoutScale = assetX == 0 ? Point{1, 1} : Point{assetX, number("ASSETSCALE_Y")};
    const Point gameScale = GetGameScale(game);
    self.AssetScale = {layoutScale.x * gameScale.x, layoutScale.y * gameScale.y};
    // The same rule for 0 holds for the text, but the font scale is not multiplied by the game
    // scale.
    const double fontX = number("FONTSCALE_X");
    self.FontScale = fontX == 0 ? Point{1, 1} : Point{fontX, number("FONTSCALE_Y")};
    // An object on a reel takes its position from the symbol cell and its touch size from the
    // symbol. This must follow the widget's values, which it overwrites; the click offsets and the
    // radius still come from the widget.
    if (PickBonusOf(game).DrawsOnReel && reel && segment) {
        const Settings& settings = *game.Settings2;
        const CellPoint& cell = settings.Cell(*reel, *segment);
        self.Position = {cell.x, cell.y};
        self.ClickArea.width = settings.symbolWidth;
        self.ClickArea.height = settings.symbolHeight;
    }
}

// Sets up a new object. Without both a reel and a segment the widget's own position stands.
void Make(PickObject& self, int index, std::string_view widget, std::optional<int> reel, std::optional<int> segment) {
    ReadWidget(self, widget, "LIFE_ASSET_BASE", reel, segment);
    self.InternalIndex = index;
}

void Remake(PickObject& self, int index, std::string_view widget, std::optional<int> reel, std::optional<int> segment) {
    // The reload reads the lives base under its other spelling.
    ReadWidget(self, widget, "LIVES_ASSET_BASE", reel, segment);
    self.InternalIndex = index;
}

void Render(PickObject& self) {
    PickObjectStatesOf(self.game).Of(self.State).Render(self);
}

// Carries out a state change asked for since the last update, then updates the state that is now
// current, so a new state gets its start and its first update in the same call. The order is end
// of the old state, message to the tier, change of State, start of the new one. A swap asked for
// inside the last line waits for the next update, and a swap to the current state does nothing.
void Update(PickObject& self) {
    Game& game = self.game;
    const PickObjectStates& states = PickObjectStatesOf(game);
    if (self.NextState != self.State) {
        states.Of(self.State).OnStateEnd(self);
        // The tier is paused as one object begins its reveal and released when an object reaches
        // "Revealed", whether through its movie or through ForceReveal.
        if (self.NextState == "Revealing") game.Event->Trigger("PickMessage", std::string("PauseForReveal"));
        if (self.NextState == "Revealed") game.Event->Trigger("PickMessage", std::string("ClearRevealPause"));
        self.State = self.NextState;
        states.Of(self.State).OnStateStart(self);
    }
    states.Of(self.State).Update(self);
}

// Only notes the wish; Update makes the change, so the object is still drawn in its old state
// until then.
void SwapState(PickObject& self, std::string_view name) {
    self.NextState = name;
}

// Tests a touch against the object. A picked object, or one in a tier paused by a reveal, ignores
// it. Otherwise Picked is overwritten with the result, so a later miss clears a hit that
// LoopUpdate has not handled yet.
void CheckPick(PickObject& self, Point coords) {
    if (self.Status == "Picked" || self.PauseForReveal) return;
    const Area area = self.TouchArea();
    if (PickBonusOf(self.game).UsesCircleButtons) {
        // The circle is centred in the touch area: an area at x 100 with width 80 has its centre
        // at 140. Comparing squares avoids a root, and a touch right on the edge counts.
        const double dx = coords.x - (area.x + area.width / 2), dy = coords.y - (area.y + area.height / 2);
        self.Picked = dx * dx + dy * dy <= self.ClickArea.radius * self.ClickArea.radius;
    } else {
        self.Picked = coords.x >= area.x && coords.x <= area.x + area.width && coords.y >= area.y && coords.y <= area.y + area.height;
    }
    // A hit is reported at once with the object's index, before LoopUpdate looks up the option and
    // acts on it.
    if (self.Picked) PickLoopOf(self.game).HandleIndexSwap(self.InternalIndex);
}

// The revealed asset of the option's kind; for credits also the value shown.
void ChooseRevealed(PickObject& self) {
    // The tests run in the same order as in HandlePickedObject and the first match wins, so both
    // must change together. Unlike that function this one leaves the pick's totals alone, since it
    // serves objects that are merely shown. With the default tests -3 gives the multiplier asset
    // ending in "Loopx3", and 5 gives the credit asset with a Value of five times the bet.
    Game& game = self.game;
    PickLoopObjectState& loop = LoopOf(game);
    const double value = self.Option();
    const std::string magnitude = PlainNumber(std::abs(value));
    if (loop.CheckIsMultiplier(self))
        self.RevealedAsset = Cat(self.MultiplierAssetBase, "Loopx", magnitude);
    else if (loop.CheckIsBonusAward(self))
        self.RevealedAsset = Cat(self.FreeGamesAssetBase, "Loop");
    else if (loop.CheckIsLives(self))
        self.RevealedAsset = Cat(self.LivesAssetBase, PlainNumber(value), "Loop");
    else if (loop.CheckIsGrobble(self))
        self.RevealedAsset = Cat(self.GrobbleAssetBase, "Loop");
    else if (loop.CheckIsContinue(self))
        self.RevealedAsset = Cat(self.ContinueAssetBase, "Loop");
    else {
        self.RevealedAsset = Cat(self.CreditAssetBase, "Loop");
        self.Value = PickBet(game) * Money::FromNumber(value);
    }
}

// Goes straight to "Revealed" without the reveal movie. Status is not touched, so an object that
// was never picked appears dimmed.
void ForceReveal(PickObject& self) {
    ChooseRevealed(self);
    self.SwapState("Revealed");
}

// Loop: the unpicked object.
void LoopRender(PickObjectState&, PickObject& self) {
    // The highlight is drawn after the object and on the same layer, followed by the outline of
    // the touch area when the pick asks for it.
    DrawPickAsset(self, self.LoopAsset);
    const int layer = ObjectLayer(self.game);
    if (self.RenderHighlight)
        PickSurface(self.game).DrawMovie(self.LoopHighlightAsset, self.Position.x, self.Position.y, layer, self.AssetScale.x,
                                         self.AssetScale.y, {}, nullptr);
    if (PickBonusOf(self.game).DrawPickAreas) DrawRectArea(self.game, self.TouchArea());
}

// Picks a delay between the two limits: with 2 and 6, a random value of 0.25 gives 3. Limits that
// are not set count as 0, so with neither set the delay is 0.
double NextHighlightDelay(Game& game) {
    const PickBonus& pick = PickBonusOf(game);
    const double low = pick.HighlightMinDelay.value_or(0), high = pick.HighlightMaxDelay.value_or(0);
    return low + game.Random() * (high - low);
}

void LoopStart(PickObjectState&, PickObject& self) {
    self.FirstLoopRun = false;
    self.HighlightTime = self.game.Now() + NextHighlightDelay(self.game);
}

void LoopUpdate(PickObjectState&, PickObject& self) {
    Game& game = self.game;
    PickLoopObjectState& loop = LoopOf(game);
    // Update calls OnStateStart only on a change of state, so an object that begins its life in
    // "Loop" gets that call here. LoopStart clears the flag, which keeps the highlight time from
    // being drawn again on each update.
    if (self.FirstLoopRun) loop.OnStateStart(self);
    RewindWhenDone(PickSurface(game), self.LoopAsset);
    if (PickBonusOf(game).UsesLoopHighlight) loop.HandleLoopHighlight(self);
    if (self.Picked) loop.HandlePickedObject(self);
}

// Shows the highlight from HighlightTime on, for one run of its movie, and then sets the next
// time. Until that time comes nothing else happens.
void HandleLoopHighlight(PickLoopObjectState&, PickObject& self) {
    Game& game = self.game;
    const double now = game.Now();
    self.RenderHighlight = now > self.HighlightTime;
    if (!self.RenderHighlight) return;
    Surface& surface = PickSurface(game);
    const std::string& movie = self.LoopHighlightAsset;
    if (!PickMovieDone(surface, movie)) return;
    const double duration = surface.GetMovieDuration(movie);
    // A movie that is done this early still stands at the end of its last showing, so it is
    // rewound. With a start at 10 and a duration of 2 this holds before 11.8; from there until 12
    // the finished movie is left as it is.
    if (now < self.HighlightTime + 0.9 * duration) {
        surface.RewindMovie(movie);
        return;
    }
    // Adds random delays until the next showing is not already over. With a start at 10, a
    // duration of 2, a clock at 20 and delays of 3, the time moves to 13, 16 and 19, and stops
    // there because 21 lies ahead of the clock.
    while (now >= self.HighlightTime + duration) {
        const double step = NextHighlightDelay(game);
        // Delays of 0 would never get past the clock.
        if (step <= 0) {
            // Starting from the present instead makes the highlight run again without a gap.
            self.HighlightTime = now;
            break;
        }
        self.HighlightTime += step;
    }
}

// Books a picked award into the pick's record and starts the reveal. The calls go through the loop
// state's members, so a pack can replace a test or a handler by itself. Credit is what remains
// when no test matches.
void HandlePickedObject(PickLoopObjectState&, PickObject& self) {
    Game& game = self.game;
    PickLoopObjectState& loop = LoopOf(game);
    if (loop.CheckIsMultiplier(self))
        loop.HandleMultiplierObject(self);
    else if (loop.CheckIsBonusAward(self))
        loop.HandleBonusObject(self);
    else if (loop.CheckIsLives(self))
        loop.HandleLivesObject(self);
    else if (loop.CheckIsGrobble(self))
        loop.HandleGrobbleObject(self);
    else if (loop.CheckIsContinue(self))
        loop.HandleContinueObject(self);
    else
        loop.HandleCreditObject(self);
    // The handler must have run by now: it sets RevealAsset, which is rewound below so that the
    // movie starts from its beginning. Status "Picked" blocks further touches, lets the reveal
    // sound play and keeps the award lit.
    ++PickBonusOf(game).CurrentPick;
    self.Status = "Picked";
    self.SwapState("Revealing");
    PickSurface(game).RewindMovie(self.RevealAsset);
}

bool IsNegative(PickLoopObjectState&, PickObject& self) {
    return self.Option() < 0;
}

bool Never(PickLoopObjectState&, PickObject&) {
    return false;
}

bool IsZero(PickLoopObjectState&, PickObject& self) {
    return self.Option() == 0;
}

// The intro's name serves for both the reveal movie and its sound, so the two must be named alike
// in the assets.
void SetReveal(PickObject& self, std::string intro, std::string loop) {
    self.RevealSound = self.RevealAsset = std::move(intro);
    self.RevealedAsset = std::move(loop);
}

void HandleMultiplierObject(PickLoopObjectState&, PickObject& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    const double magnitude = std::abs(self.Option());
    const std::string m = PlainNumber(magnitude);
    SetReveal(self, Cat(self.MultiplierAssetBase, "Introx", m), Cat(self.MultiplierAssetBase, "Loopx", m));
    // Multipliers add up: picks of -2 and -3 raise the total by 5. The extra picks go to the
    // current tier only if it has an entry in the list.
    pick.CurrentMultiplierValue += magnitude;
    if (pick.MultiplierAddsPick && pick.PicksPerTier.Has(pick.CurrentTier))
        pick.PicksPerTier[pick.CurrentTier] += LoopOf(game).GetNumberPicksAwarded(self);
}

int GetNumberPicksAwarded(PickLoopObjectState&, PickObject& self) {
    return self.game.LYT.Int("FEATURE.PICK_BONUS.MULTIPLIER_PICK_AWARD_NUMBER");
}

void HandleBonusObject(PickLoopObjectState&, PickObject& self) {
    PickBonus& pick = PickBonusOf(self.game);
    SetReveal(self, Cat(self.FreeGamesAssetBase, "Intro"), Cat(self.FreeGamesAssetBase, "Loop"));
    pick.AfterPickState = "idle";
    pick.GoToBonus = true;
}

// The option replaces the number of lives instead of adding to it, and its value is also part of
// the asset names.
void HandleLivesObject(PickLoopObjectState&, PickObject& self) {
    const double value = self.Option();
    const std::string v = PlainNumber(value);
    SetReveal(self, Cat(self.LivesAssetBase, v, "Intro"), Cat(self.LivesAssetBase, v, "Loop"));
    PickBonusOf(self.game).NumberLives = static_cast<int>(value);
}

void HandleGrobbleObject(PickLoopObjectState&, PickObject& self) {
    PickBonus& pick = PickBonusOf(self.game);
    SetReveal(self, Cat(self.GrobbleAssetBase, "Intro"), Cat(self.GrobbleAssetBase, "Loop"));
    // With lives in use this takes one away and leaves both end flags alone. Without them the loop
    // and the whole pick are marked as ended at once.
    if (pick.UsesGrobbleLives)
        --pick.NumberLives;
    else
        pick.FinishPickLoop = pick.EndPick = true;
}

void HandleContinueObject(PickLoopObjectState&, PickObject& self) {
    SetReveal(self, Cat(self.ContinueAssetBase, "Intro"), Cat(self.ContinueAssetBase, "Loop"));
    // Sets FinishPickLoop but not EndPick, which is what separates this award from the grobble
    // without lives.
    PickBonusOf(self.game).FinishPickLoop = true;
}

void HandleCreditObject(PickLoopObjectState&, PickObject& self) {
    SetReveal(self, Cat(self.CreditAssetBase, "Intro"), Cat(self.CreditAssetBase, "Loop"));
    // The same sum as in ChooseRevealed, so a picked and a merely shown credit agree; only the
    // picked one joins the total.
    self.Value = PickBet(self.game) * Money::FromNumber(self.Option());
    PickBonusOf(self.game).CurrentCreditValue += self.Value;
}

// Revealing: the reveal movie.
void RevealingRender(PickObjectState&, PickObject& self) {
    PickSurface(self.game).DrawMovie(self.RevealAsset, self.Position.x + self.RevealOffset.x, self.Position.y + self.RevealOffset.y,
                                     ObjectLayer(self.game), self.AssetScale.x, self.AssetScale.y, {}, nullptr);
}

void RevealingUpdate(PickObjectState&, PickObject& self) {
    if (PickMovieDone(PickSurface(self.game), self.RevealAsset)) self.SwapState("Revealed");
}

void RevealingStart(PickObjectState&, PickObject& self) {
    // An object brought here without having been picked reveals in silence.
    if (self.Status != "Picked") return;
    Surface& surface = PickSurface(self.game);
    surface.PlaySound(self.RevealSound, std::nullopt);
    if (PickBonusOf(self.game).PlaysExplode) surface.PlaySound("PickExplode", std::nullopt);
}

// Revealed: the award, lit when picked, dimmed when not.
std::string Dimmed(const PickObject& self, std::string_view name) {
    // Award and font both go through this, so each needs a second asset with "Dim" at the end of
    // its name for objects that were not picked.
    return self.Status == "Picked" ? std::string(name) : Cat(name, "Dim");
}

void RevealedRender(PickObjectState&, PickObject& self) {
    DrawRevealedAward(self, Dimmed(self, self.RevealedAsset), Dimmed(self, self.FontAssetBase), {});
}

void RevealedUpdate(PickObjectState&, PickObject& self) {
    RewindWhenDone(PickSurface(self.game), Dimmed(self, self.RevealedAsset));
}

void RevealedStart(PickObjectState&, PickObject& self) {
    Surface& surface = PickSurface(self.game);
    const std::string asset = Dimmed(self, self.RevealedAsset);
    // Starts the award's movie from the beginning on entry; a sprite has nothing to rewind.
    if (surface.MovieExists(asset)) surface.RewindMovie(asset);
}

void Nothing(PickObjectState&, PickObject&) {}

// The first two handlers of "PickMessage": the objects' pause flags of the whole tier.
void HandlePickObjectMessage(Game& game, const EventArgs& event) {
    const std::string_view message = event.p1.Text();
    // Other texts sent under the same event name must not touch the flags, since the assignment
    // below would read them as a release.
    if (message != "PauseForReveal" && message != "ClearRevealPause") return;
    const PickBonus& pick = PickBonusOf(game);
    List<Ref<PickObject>>& objects = TierObjects(game, pick.CurrentTier);
    // Lists count from 1. The smaller of the tier's option count and its list of objects sets the
    // end, so 3 options with 5 objects change the first 3.
    for (int option = 1; option <= pick.OptionsOf(pick.CurrentTier) && option <= objects.size(); ++option)
        objects[option]->PauseForReveal = message == "PauseForReveal";
}

void Load(Game& game) {
    PickGlobals& globals = PickOfGame(game);
    // The prototype carries the functions that MakePickObject copies into each object. Replacing
    // one here affects objects made afterwards, not those that already exist.
    const Ref<PickObject> prototype = game.Make<PickObject>();
    prototype->Render = Render;
    prototype->Update = Update;
    prototype->CheckPick = CheckPick;
    prototype->SwapState = SwapState;
    prototype->ForceReveal = ForceReveal;
    prototype->Remake = Remake;
    prototype->Make = Make;
    globals.Prototype = prototype;

    // One set of states serves all objects; what differs between objects lives in PickObject. The
    // states are looked up on each call, so a replaced member takes effect at once, even for
    // existing objects.
    PickObjectStates& states = globals.States.emplace();
    states.Loop = game.Make<PickLoopObjectState>();
    PickLoopObjectState& loop = *states.Loop;
    loop.Render = LoopRender;
    loop.Update = LoopUpdate;
    loop.OnStateStart = LoopStart;
    loop.OnStateEnd = Nothing;
    loop.HandlePickedObject = HandlePickedObject;
    // By default a negative option is a multiplier and anything else, 0 included, a credit. The
    // remaining kinds stay off until a pack replaces their tests.
    loop.CheckIsMultiplier = IsNegative;
    loop.CheckIsBonusAward = Never;
    loop.CheckIsLives = Never;
    loop.CheckIsGrobble = Never;
    loop.CheckIsContinue = Never;
    loop.HandleMultiplierObject = HandleMultiplierObject;
    loop.HandleBonusObject = HandleBonusObject;
    loop.HandleLivesObject = HandleLivesObject;
    loop.HandleGrobbleObject = HandleGrobbleObject;
    loop.HandleContinueObject = HandleContinueObject;
    loop.HandleCreditObject = HandleCreditObject;
    loop.GetNumberPicksAwarded = GetNumberPicksAwarded;
    loop.HandleLoopHighlight = HandleLoopHighlight;

    states.Revealing = game.Make<PickObjectState>();
    states.Revealing->Render = RevealingRender;
    states.Revealing->Update = RevealingUpdate;
    states.Revealing->OnStateStart = RevealingStart;
    states.Revealing->OnStateEnd = Nothing;
    states.Revealed = game.Make<PickObjectState>();
    states.Revealed->Render = RevealedRender;
    states.Revealed->Update = RevealedUpdate;
    states.Revealed->OnStateStart = RevealedStart;
    states.Revealed->OnStateEnd = Nothing;

    game.Event->Register("PickMessage", HandlePickObjectMessage);
}

const Module module{"Library/PickObject", Load};

}  // namespace

// Switches to another reading of the options: 0 is a grobble, a negative value a continue, and a
// positive one still a credit. The multiplier test has to be turned off, because it comes first
// and would take the negative values.
void ZeroEndsNegativeContinues(PickLoopObjectState& loop) {
    loop.CheckIsMultiplier = Never;
    loop.CheckIsGrobble = IsZero;
    loop.CheckIsContinue = IsNegative;
}

// Makes an object with the prototype's functions but none of its data. Make is one of the copied
// functions, so it can be called only after the copying.
Ref<PickObject> MakePickObject(Game& game, int index, std::string_view widget, std::optional<int> reel, std::optional<int> segment) {
    const PickObject& prototype = PickObjectPrototype(game);
    const Ref<PickObject> object = game.Make<PickObject>();
    object->Render = prototype.Render;
    object->Update = prototype.Update;
    object->CheckPick = prototype.CheckPick;
    object->SwapState = prototype.SwapState;
    object->ForceReveal = prototype.ForceReveal;
    object->Remake = prototype.Remake;
    object->Make = prototype.Make;
    object->Make(index, widget, reel, segment);
    return object;
}

}  // namespace rw
