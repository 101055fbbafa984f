// "pickIntro": the base game falls silent, the transition into the pick plays, then a loop over the pick screen that the
// player may skip.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/AddState.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

// Counts how often PickInitLoop has played to its end in the current entry. The record stays with
// the state between calls of Exec, so OnStateStart has to zero it, or a second pick would start
// with the first one's count.
struct IntroLoop {
    int tranLoopPlays = 0;
};

void DrawTransition(Game& game, std::string_view movie) {
    const PlaceAndLayer& at = PickBonusOf(game).pickTransition;
    game.TransitionPlaying = game.Stage->DrawMovie(movie, at.x, at.y, at.z, 1, 1, {}, nullptr, {});
}

void OnStateStart(State& self, State*) {
    Game& game = self.game;
    game.Platform->Input->Enable(false);
    game.Stage->RewindMovie("PickInitIntro");
    game.Stage->RewindMovie("PickInitLoop");
    StageUtility& utility = game.Utility();
    // Emptying the handle as well as stopping the sound matters later: the end of pickReveal sets
    // the volume of a voice it still finds here and starts a new loop only when there is none.
    if (utility.UnderscoreVoice) {
        game.Stage->StopSound("Underscore");
        utility.UnderscoreVoice = {};
    }
    game.Stage->StopAllSounds();
    game.Slot->StopAllSounds();
    // Has to follow the two StopAllSounds calls, which would silence it. OnStateEnd stops it
    // whichever way the state is left.
    game.Stage->PlaySound("PBTranLoop", "loop");
    // The win meter moves aside before it is zeroed, so the base win is counted once. With a meter
    // of 5, extraReturnWin becomes 5 and the meter 0; a later bonus total of 20 then reads 25 on
    // the phone.
    if (game.LYT.IsSet("PRESENTATION.PRE_ROLL_UP")) {
        StageUtility& main = *game.MainUtility;
        MainExtrasOf(game).extraReturnWin = main.winMeter;
        main.winMeter = 0;
    }
    self.Ext<IntroLoop>().tranLoopPlays = 0;
    Quillon(game, "OnTransitionStart", {game.LYT.IsSet("PRESENTATION.SHOW_METER_IN_TRANSITION")});
}

// A loop without a limit ends only on a tap: it takes one whatever the layout's skip switch says, so that no layout holds
// the pick's entry for ever.
bool Skipped(Game& game, int limit) {
    if (!game.LYT.IsSet("FEATURE.PICK_BONUS.TRAN_LOOP_SKIPPABLE") && limit != 0) return false;
    const Size screen = ActiveSettings(game).screen;
    const Area whole{0, 0, screen.width, screen.height};
    return game.ButtonPressed(&whole);
}

// Goes through three phases by testing the movies on each call: start the intro, draw it until it
// ends, then draw the loop until its limit or a tap. Returning the state's own name keeps it
// running.
Ref<State> Exec(State& self) {
    Game& game = self.game;
    game.Platform->Input->Update();
    game.Platform->UI->Update();
    if (game.IsPrototype()) DrawPickPlatformPanel(game);
    game.Utility().CommonRender();
    // A reference to the shared flag, so setting it below lasts beyond this call. The end of
    // pickReveal clears it; left set, the next pick would not rewind and start its intro here.
    bool& started = PickTransitionPlaying(game);
    if (!started) {
        const Settings& settings = ActiveSettings(game);
        Point background;
        if (settings.backgroundOffsets)
            if (const auto found = settings.backgroundOffsets->find("Main"); found != settings.backgroundOffsets->end())
                background = found->second;
        game.Stage->DrawSprite("Background", background.x, background.y, game.Layer("Background"), {}, nullptr, 1, 1, {});
        game.Stage->PlaySound("PBTranIntro", std::nullopt);
        game.Stage->RewindMovie("PickInitIntro");
        started = true;
        DrawTransition(game, "PickInitIntro");
        return self.DeriveNextState("pickIntro");
    }
    // MovieEnded also holds for a movie the host lacks, so a missing intro falls through to the
    // loop at once.
    if (!MovieEnded(game, "PickInitIntro")) {
        DrawTransition(game, "PickInitIntro");
        return self.DeriveNextState("pickIntro");
    }
    const PickBonusLayout& layout = PickBonusOf(game);
    game.Stage->DrawSprite("PickBackground", layout.background.x, layout.background.y, layout.background.z, {}, nullptr, 1, 1, {});
    MainPickOf(game).DrawPickMeter();
    DrawTransition(game, "PickInitLoop");
    const int limit = game.LYT.Int("FEATURE.PICK_BONUS.TRAN_LOOP_NUM_PLAYS", 0);
    bool over = false;
    if (MovieEnded(game, "PickInitLoop")) {
        int& plays = self.Ext<IntroLoop>().tranLoopPlays;
        ++plays;
        // A limit of 3 rewinds after the first and second plays and ends on the third, as 3 > 3
        // fails. A limit of 0 rewinds without end and leaves only the tap.
        if (limit == 0 || limit > plays)
            game.Stage->RewindMovie("PickInitLoop");
        else
            over = true;
    }
    if (over || Skipped(game, limit)) {
        // DrawTransition set this flag earlier in the same call, so it has to be cleared on the
        // way out.
        game.TransitionPlaying = false;
        return self.DeriveNextState("mainPick");
    }
    return self.DeriveNextState("pickIntro");
}

void OnStateEnd(State& self, State*) {
    self.game.Stage->StopSound("PBTranLoop");
}

void Load(Game& game) {
    const Ref<State> state = AddMainState(game, "pickIntro");
    state->exec = Exec;
    state->OnStateStart = OnStateStart;
    state->OnStateEnd = OnStateEnd;
}

const Module module{"MainStates/PickIntro", Load};

}  // namespace
}  // namespace rw::QIM199
