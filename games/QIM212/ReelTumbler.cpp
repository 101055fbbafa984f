// The tumbling reels draw each reel's oversized symbols after its ordinary ones, so that they cover them. With line-triggered
// bonuses, a bonus symbol that lands on an active payline joins a queue instead of sounding at once; the queue sounds its
// entries one after another, "BonusStop1", "BonusStop2" and so on, and plays their smart movies without holding the tumble.
#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"
#include "games/QIM212/QIM212.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {

bool OversizedSymbol(Game& game, int symbol) {
    return game.LYT.Find("SPRITE_PROPERTIES").At(game.Stage->GetSymbolName(symbol)).IsTable();
}

namespace {

// Seconds between the starts of two queued stop sounds.
constexpr double QueueSpacing = 0.2;

ReelTumbler& TumblerOf(Game& game) {
    return game.ReelTumbler->As<ReelTumbler>();
}

BonusQueue& QueueOf(Game& game) {
    return TumblerOf(game).Ext<BonusQueue>();
}

void TumblerDraw(Reel& self, TumbleReel& record, int, const Column& visible) {
    const bool hideBonus = SmartMovieHidesBonus(self, record);
    const int bonus = self.game.Stage->GetBonusSymbol();
    List<int> oversized;
    for (int segment = 1; segment <= visible.size(); ++segment) {
        if (hideBonus && visible[segment] == bonus) continue;
        if (OversizedSymbol(self.game, visible[segment]))
            oversized.push_back(segment);
        else
            DrawFallingSymbol(self, record, segment, visible[segment]);
    }
    for (const int segment : oversized) DrawFallingSymbol(self, record, segment, visible[segment]);
}

// Entry k sounds "BonusStop<k>" and then draws its reel's smart movie, which turns it done on a frame on which the movie's
// drawer answers true and every reel has finished.
void SoundTheQueue(Game& game, bool allDone) {
    BonusQueue& queue = QueueOf(game);
    TumblerState& state = game.Ext<TumblerState>();
    const double now = game.Now();
    for (int k = 1; k <= queue.smartAnimsToPlay.size(); ++k) {
        QueuedBonus& entry = queue.smartAnimsToPlay[k];
        switch (entry.state) {
            case QueuedBonus::Sounding::idle:
                if (now - queue.smartTimer <= QueueSpacing) break;
                entry.state = QueuedBonus::Sounding::play;
                state.Reel(entry.reel).smartReel = true;
                game.Stage->PlaySound(Cat("BonusStop", k));
                state.SmartSoundPlayed = true;
                queue.smartTimer = now;
                break;
            case QueuedBonus::Sounding::play: {
                const bool answer =
                    (*game.Reel->DrawSmartAnimation)(state.Reel(entry.reel), game.Utility().VisibleSymbols.ValueOr(entry.reel), true);
                if (answer && allDone) entry.state = QueuedBonus::Sounding::done;
                break;
            }
            case QueuedBonus::Sounding::done:
                break;
        }
    }
}

// The game's own tumble step: the smart movies of landed reels play through the queue alone, and the answer does not wait
// for them, so the spin moves on once every reel has landed and entries still idle start in the next tumble of the spin.
bool TumbleAndSound(SpinnerUpdate& self) {
    Game& game = self.game;
    TumblerState& state = game.Ext<TumblerState>();
    StageUtility& utility = game.Utility();
    TumblingReel& reels = game.Reel->Ext<TumblingReel>();
    bool allDone = true;
    utility.timer = game.Now();
    state.ReelFinished.resize(state.reels.size());
    const Column none;
    for (int reel = 1; reel <= state.reels.size(); ++reel) {
        TumbleReel& record = state.Reel(reel);
        state.ReelFinished[reel] = reels.Tumble(record);
        allDone = allDone && state.ReelFinished[reel];
        const Column* const column = utility.VisibleSymbols.Find(reel);
        const ColumnDraw scope(*game.Reel);
        reels.TumblerDraw(record, reel, column ? *column : none);
    }
    // On the music's voice itself: the music player's volume and fades are left as they are.
    if (const host::Voice voice = utility.UnderscoreVoice) {
        const bool ducked = TumblerOf(game).SmartSoundPlaying(state.reels.size()) && !allDone;
        game.Stage->SetVoiceVolume(voice, ducked ? game.LYT.Number("SOUND.UNDERSCORE_DUCKING_SMART") : 1);
    }
    SoundTheQueue(game, allDone);
    // A layout refresh that came while the reels tumbled rebuilds the tumbler once they rest.
    ReelTumbler& tumbler = TumblerOf(game);
    if (allDone && std::exchange(tumbler.RefreshLayout, false)) tumbler.start().OnFirstCall(nullptr);
    return allDone;
}

// Each reel lands at once and then runs its cells' smart sounds, so that a slammed tumble still queues its bonus symbols.
void SlamAndSound(SpinnerStep& self) {
    Game& game = self.game;
    TumblerState& state = game.Ext<TumblerState>();
    for (int reel = 1; reel <= state.reels.size(); ++reel) {
        game.Reel->Ext<TumblingReel>().TumblerSlam(state.Reel(reel));
        for (int segment = 1; segment <= state.Reel(reel).symbols.size(); ++segment)
            TumblerOf(game).HandleSmartSoundsForReel(reel, segment);
    }
}

// In the free games the bonus symbol never shows: its cells hold symbol 0.
void StartTumble(Previous<&TumblerStart::TumblerStart> previous, TumblerStart& self, const Grid<bool>* pops) {
    previous(self, pops);
    Game& game = self.game;
    QueueOf(game).smartTimer = 0;
    if (game.InBonus()) {
        TumblerState& state = game.Ext<TumblerState>();
        const int bonus = game.Stage->GetBonusSymbol();
        VisibleSymbolGrid& visible = game.BonusUtility->VisibleSymbols;
        for (int reel = 1; reel <= state.reels.size(); ++reel) {
            List<FallingSymbol>& symbols = state.Reel(reel).symbols;
            for (int segment = 1; segment <= symbols.size(); ++segment)
                if (symbols[segment].symbolNumber == bonus) symbols[segment].symbolNumber = visible[reel][segment] = 0;
        }
    }
    game.Stage->RewindMovie("B1SmartLoop");
}

// A re-tumble numbers its entries on from those of the spin's earlier acts.
void DoFreshTumble(Previous<&TumblerStart::DoFreshTumble> previous, TumblerStart& self) {
    previous(self);
    BonusQueue& queue = QueueOf(self.game);
    queue.smartAnimsToPlay.clear();
    queue.runningBonusSymbols = 0;
}

// A reel's smart sound is handled once. Without line-triggered bonuses a landed bonus symbol sounds its reel's stop sound at
// once, and the reel is a smart reel from then on; with them, one that lands on an active payline joins the queue.
bool HandleSmartSoundsForReel(ReelTumbler& self, int reel, int segment) {
    Game& game = self.game;
    TumblerState& state = game.Ext<TumblerState>();
    AnticipationHandler& record = *state.SmartSoundHandler;
    SmartSounds& smart = record.Ext<SmartSounds>();
    TumbleReel& tumbleReel = state.Reel(reel);
    if (!record.smartSound.ValueOr(reel, false) || !smart.smartSoundFinished.Has(reel)) return false;
    if (!smart.lineTriggeredBonus) {
        if (tumbleReel.smartReel) return true;
        const FallingSymbol* const symbol = tumbleReel.symbols.Find(segment);
        const bool previousFinished = reel == 1 || state.ReelFinished.ValueOr(reel - 1, false);
        bool handled = false;
        if (symbol && (symbol->normalBonus || (symbol->specialSmartDetected && previousFinished)) && !smart.smartSoundFinished[reel]) {
            game.Stage->PlaySound(Cat("BonusStop", reel));
            handled = smart.smartSoundFinished[reel] = state.SmartSoundPlayed = true;
        }
        if (handled || smart.smartSoundFinished[reel]) tumbleReel.smartReel = true;
        return handled || tumbleReel.smartReel;
    }
    // The reel's bonus symbol is queued or settled. Whether the reel is smart tells nothing here: it turns smart only when
    // its entry sounds, and an entry of an earlier act that sounds in a re-tumble marks it before a bonus symbol dropping
    // onto it has been queued or settled, which the tumbler would then try without end.
    if (smart.smartSoundFinished[reel]) return true;
    const List<int> rows = BonusPositions(record, reel);
    const int active = Require(game.host.metaGame, "the host's meta-game").GetActivePaylines();
    const bool onLine = PaylineActive(game.Stage->GetPaylines(), rows, active);
    // The reel turns smart when its entry starts to sound: with its statics hidden under a smart movie, a smart reel whose
    // entry has not yet played would show nothing, and the reels can come to rest before it plays.
    if (onLine && segment - 1 == rows[reel]) {
        smart.smartSoundFinished[reel] = true;
        BonusQueue& queue = QueueOf(game);
        queue.smartAnimsToPlay.Grow(++queue.runningBonusSymbols) = {.reel = reel, .segment = segment};
        return true;
    }
    if (smart.smartAnimFinished.Has(reel)) smart.smartAnimFinished[reel] = true;
    // A landed bonus symbol off every active payline settles its reel: the tumbler would otherwise try it again and again,
    // and hold the reel, and the reel after it, unfinished.
    if (!onLine && record.ReelPicture.ValueOr(reel).ValueOr(segment, -1) == record.Symbol()) smart.smartSoundFinished[reel] = true;
    return true;
}

// The reel's landings click once its bonus symbol is queued or settled, as they would if the reel turned smart then rather
// than when its entry sounds.
bool QueuedOrSmart(Previous<&ReelTumbler::IsSmartReel> previous, ReelTumbler& self, int reel) {
    SmartSounds& smart = self.game.Ext<TumblerState>().SmartSoundHandler->Ext<SmartSounds>();
    return previous(self, reel) || (smart.lineTriggeredBonus && smart.smartSoundFinished.ValueOr(reel, false));
}

void Load(Game& game) {
    ReelTumbler& tumbler = TumblerOf(game);
    tumbler.Ext<BonusQueue>() = {};
    tumbler.HandleSmartSoundsForReel = HandleSmartSoundsForReel;
    tumbler.IsSmartReel.Wrap(QueuedOrSmart);
    tumbler.Update->exec = TumbleAndSound;
    tumbler.Slam->exec = SlamAndSound;
    TumblerStart& start = tumbler.start();
    start.TumblerStart.Wrap(StartTumble);
    start.DoFreshTumble.Wrap(DoFreshTumble);
    game.Reel->Ext<TumblingReel>().TumblerDraw = TumblerDraw;
}

const Module module{"ReelTumbler", Load};

}  // namespace
}  // namespace rw
