// "PickReveal": the picked choice's reveal plays, and a free-games prize its own movie; then the next pick, or, after the
// last, the untouched choices take the options that nobody picked, in order, for the end reveal.
#include "common/Library/Stage.h"
#include "common/SystemText.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

// Must give the same name that the loop state rewinds when it takes a free-games prize.
std::string FreeGamesMovie(Game& game) {
    return Tiered(game) ? Cat("FGAward", PickCount(game)) : std::string("FGAward");
}

void OnStateStart(SelectReveal& self, State*) {
    Game& game = self.game;
    game.Stage->RewindMovie(RevealMovie(game));
    const SelectList& list = PickListOf(game);
    // The index is checked first, since -1 stands for no pick waiting to be revealed.
    if (Tiered(game) && list.choices.Has(list.justPickedIndex) && list.choices[list.justPickedIndex].bonus)
        game.Stage->RewindMovie(FreeGamesMovie(game));
}

// Runs once per pick, on the way out after the last choice's reveal, and prepares what the end
// reveal relies on: the restarted timer, the rewound movie and the choices marked for it.
void EndPicking(SelectReveal& self, SelectList& list) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const StackPickOptions& options = PickOptionsOf(game);
    list.PickingDone = true;
    game.SystemText->Update->ShowTotalWin(PickStageOf(game).pickWinAmount, false);
    // From here on the timer measures REVEAL_TIME for the end reveal, no longer the intro.
    list.pickTimer = game.Now();
    // The last pick has just played this movie to its end; left there, the end reveal would count
    // as done in its first frame.
    stage.RewindMovie(RevealMovie(game));
    if (options.Switch("USES_LEFT_BANNER") != true && game.CurrentAct().nextStageKey == "Bonus") list.Banner = "FGAwardedBanner";
    stage.StopSound("PickLoop");
    // With sounds by type, the end reveal uses the credits sound whatever the remaining prizes
    // are.
    stage.PlaySound(options.On("PLAY_REVEAL_TYPE_SOUND") ? Cat("CreditsReveal", list.MaxPicks) : std::string("PickReveal"), std::nullopt);
    // The marks select what the end reveal draws; choices that were picked have lost theirs by
    // now.
    for (SelectChoice* choice : GiveTheRestTheirPrizes(game, list)) choice->isReveal = true;
}

// Stays here frame after frame until the choice's reveal, and where needed its free-games movie,
// is over. Then it goes back for the next pick or ends the picking.
Ref<State> Frame(SelectReveal& self) {
    Game& game = self.game;
    RenderPickFrame(game);
    SelectList& list = PickListOf(game);
    const StackPickOptions& options = PickOptionsOf(game);
    const bool leftBanner = options.Switch("USES_LEFT_BANNER") != false;
    // A reference into the main utility, so that the assignments below change the banner itself.
    // Once it reads "FGAwardedBanner", this state and the following ones leave it alone.
    std::string& left = SuperSelectOf(*game.MainUtility).LeftBanner;
    if (!leftBanner)
        list.Banner = "NoBanner";
    else if (left != "FGAwardedBanner")
        left = "none";
    // With no pick waiting to be revealed, the count alone decides where to go.
    if (!list.choices.Has(list.justPickedIndex))
        return self.DeriveNextState(list.PickedCount < list.MaxPicks ? "PickLoop" : "PickRevealAll");
    SelectChoice& choice = list.choices[list.justPickedIndex];
    const int p = PickTier(game), depth = game.Layer("PICKBG");
    const double bridge = XBridgeScale(game);
    // The flag doubles as the progress of the reveal: set when the choice is taken, cleared when
    // the movie is done, and not drawn after that.
    if (choice.isReveal) {
        const PickPlacement entry = PickEntry(game, "pickRevealAnim", p);
        const std::string movie = RevealMovie(game);
        game.Stage->DrawMovie(movie, choice.left + entry.x, choice.top + entry.y, depth + 3, entry.scaleX * bridge, entry.scaleY * bridge,
                              {});
        if (game.Stage->MovieIsDone(movie)) choice.isReveal = false;
    }
    bool freeGamesDone = false;
    // Plays alongside the reveal, not after it, and goes on being drawn while this state lasts.
    // Whether it is done is asked anew in each frame.
    if (choice.bonus) {
        const PickPlacement entry = PickEntry(game, "bonusRevealAnim", p);
        const std::string movie = FreeGamesMovie(game);
        game.Stage->DrawMovie(movie, choice.left + entry.x, choice.top + entry.y, depth + 2, entry.scaleX * bridge, entry.scaleY * bridge,
                              {});
        freeGamesDone = game.Stage->MovieIsDone(movie);
    }
    // Both have to agree before play moves on: the reveal must be over, and the check must find no
    // free-games movie left to wait for.
    if (choice.isReveal || !SelectReveal::CheckWaitForBonus(options.On("WAIT_FOR_BONUS_REVEAL"), choice.bonus, freeGamesDone))
        return self.DeriveNextState(self.Name);
    if (choice.bonus && options.On("FG_BANNER_OVERRIDE") && options.Switch("USES_LEFT_BANNER") == true) {
        left = "FGAwardedBanner";
        list.FGBannerStartTime = game.Now();
    }
    // Marks the pick as shown. With 3 picks, the first two return to the loop from here and the
    // third goes on to end the picking.
    list.justPickedIndex = -1;
    if (list.PickedCount < list.MaxPicks) return self.DeriveNextState("PickLoop");
    EndPicking(self, list);
    return self.DeriveNextState("PickRevealAll");
}

void Load(Game& game) {
    const Ref<SelectReveal> state = game.Make<SelectReveal>("PickReveal");
    state->exec = Frame;
    state->OnStateStart = OnStateStart;
    game.MainStates.Add(state);
}

const Module module{"PickBonus/PickReveal", Load};

}  // namespace
}  // namespace rw
