// The mystery-reel family's spinner: its mystery symbol, by its index in the acts' replacement maps; progressive symbols of
// the act's picture land in their cells whatever the strip holds there; anticipation of several kinds at once, decided as
// each reel lands; and a slam that stops the smart sound and restores the underscore unless the spin teases.
#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "core/Text.h"
#include "families/QIM183/QIM183.h"
#include "features/MYSTERYSTACKS/MysteryStacks.h"
#include "features/RANDOMWILDS/RandomWilds.h"
#include "host/Scenes.h"

namespace rw::QIM183 {

AnticipationKinds& AnticipationOf(Game& game) {
    return game.Ext<AnticipationKinds>();
}

namespace {

int ReelCount(Game& game) {
    return game.SpinnerState.size();
}

// Every member of the spinner section named with "ANTICIPATION", in the section's order; each must be a full kind.
std::vector<AnticipationKind> ReadKinds(Game& game) {
    std::vector<AnticipationKind> kinds;
    const Tree spinner = game.LYT.Section("SPINNER");
    const double length = game.LYT.Number("SOUND.ANTICIPATION_LENGTH");
    for (const Tree::Entry& entry : spinner.Entries()) {
        const std::string name(entry.key);
        if (name.find("ANTICIPATION") == std::string::npos) continue;
        const Tree kind = spinner.Section(name);
        AnticipationKind each{.name = name,
                              .threshold = kind.Int("SYMBOL.THRESHOLD"),
                              .thresholdOffset = kind.Int("SYMBOL.THRESHOLD_OFFSET"),
                              .speed = kind.Number("SYMBOL.SPEED"),
                              .length = length,
                              .symbol = kind.Int("SYMBOL.INDEX"),
                              .smartIntro = std::string(kind.Text("SMART_MOVIE.INTRO")),
                              .smartLoop = std::string(kind.Text("SMART_MOVIE.LOOP"))};
        each.advance = game.SpinnerConfig->CalculateAdvanceCount(length, 0, each.speed, false);
        // Read as text: the loader would make one number of it.
        each.symbolByReel = LayoutScenes(game).GetSceneString(Cat("SPINNER.", name, ".SYMBOL"), "SYMBOL_BY_REEL");
        kinds.push_back(std::move(each));
    }
    return kinds;
}

// The kinds' pictures are the act's final symbols with the act's replacement maps applied, before the mystery reels keep
// theirs. What the landings pass on is kept across spins: each landing reads what the one before it left.
void StartKinds(Previous<&StandardStart::AnticipationHandlerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    AnticipationKinds& anticipation = AnticipationOf(game);
    anticipation.kinds = ReadKinds(game);
    const StandardSpinner& spinner = *game.StandardSpinner;
    const int act = game.Utility().CurrentAct;
    for (AnticipationKind& kind : anticipation.kinds) {
        for (int reel = 1; reel <= ReelCount(game); ++reel) {
            const std::map<int, int>* const map = spinner.replacementData ? spinner.replacementData->Find(reel) : nullptr;
            List<int>& column = kind.ReelPicture.push_back({});
            for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) {
                int symbol = game.Stage->GetReelPicture(act, reel, segment);
                if (map)
                    if (const auto found = map->find(symbol); found != map->end()) symbol = found->second;
                column.push_back(symbol);
                if (game.Stage->GetBasicSymbolType(symbol) == kind.symbol) game.Stage->RewindMovie(Cat(kind.name, "Smart", reel));
            }
        }
        kind.smartSound.assign(ReelCount(game), false);
        kind.antiTrigger.assign(ReelCount(game), false);
    }
}

// The next reel runs the kind's advances at its speed, and every reel after it waits.
void Anticipate(Game& game, const AnticipationKind& kind, int reel) {
    game.Stage->PlaySound(kind.name, {});
    if (game.Utility().UnderscoreVoice) game.UnderscoreMusic->SetUnderscoreVolume(game.LYT.Number("SOUND.UNDERSCORE_DUCKING_ANTICIPATION"));
    SpinRecord& next = *game.SpinnerState[reel + 1];
    next.speed = kind.speed;
    next.state = "Advance";
    next.splineIndex = 1;
    if (next.currentAdvanceCount > kind.advance) {
        next.advances = next.currentAdvanceCount - kind.advance;
    } else {
        const int length = next.advanceReelStrip.size();
        const int extra = length - kind.advance % std::max(1, length);
        next.currentAdvanceCount = kind.advance + extra;
        next.advances = 1 + extra;
    }
    next.dontStop = false;
    for (int later = reel + 2; later <= ReelCount(game); ++later) game.SpinnerState[later]->dontStop = true;
}

void Release(Game& game, int reel) {
    game.Print("*****Aniticipation Cancelled ******* ");
    SpinnerConfig& config = *game.SpinnerConfig;
    for (int later = reel + 1; later <= ReelCount(game); ++later) {
        SpinRecord& record = *game.SpinnerState[later];
        const double gap = ReelStartDelay(game, reel) - ReelStartDelay(game, later);
        ReleaseAt(game, record,
                  later == reel + 1 ? record.currentAdvanceCount - config.CalculateAdvanceCount(gap, 0, record.speed, false)
                                    : game.SpinnerState[later - 1]->advances - config.CalculateAdvanceOffset(gap, 0, record.speed, false));
    }
}

void ReelLand(SpinRecord& self) {
    Game& game = self.game;
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.SettleTrailingRows(self);
    const int reel = self.reelIndex, reels = ReelCount(game);
    const double pan = game.LYT.IsSet("SOUND.PAN_REEL_STOP") && reels > 1 ? -1 + 2.0 * (reel - 1) / (reels - 1) : 0;
    game.Stage->PlaySound(spinner.GetReelStopSound(reel, std::nullopt), Cat("pan=", NumberText(pan)));
    AnticipationKinds& anticipation = AnticipationOf(game);
    for (const AnticipationKind& kind : anticipation.kinds) {
        if (!kind.smartSound.ValueOr(reel)) continue;
        self.smartReel = true;
        anticipation.smartType = kind.name;
        if (reel != 4 || anticipation.antiTriggered) game.Stage->PlaySound(Cat(kind.name, spinner.GetSmartSound(reel, std::nullopt)), {});
        break;
    }
    anticipation.antiTriggered = false;
    const AnticipationKind* triggered = nullptr;
    for (const AnticipationKind& kind : anticipation.kinds)
        if (kind.antiTrigger.ValueOr(reel)) {
            triggered = &kind;
            anticipation.antiTriggered = true;
            anticipation.antiSpeed = kind.speed;
            break;
        }
    const RandomWilds& wilds = game.Ext<RandomWilds>();
    const bool plain = !MysteryOf(game).precog && !(wilds.ActiveThisSpin && wilds.ActiveThisSpin());
    // A landing that starts no anticipation, for whatever reason, lets the reels after an anticipated one go.
    if (triggered && plain && !self.slammed && reel < reels)
        Anticipate(game, *triggered, reel);
    else if (anticipation.antiSpeed && self.speed == *anticipation.antiSpeed)
        Release(game, reel);
}

void InstallReelLand(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnReelLand, ReelLand);
}

// Numbered by the smart reels of the spin so far, whichever reel asks; the kind's name goes before it.
std::string GetSmartSound(StandardSpinner& self, int, std::optional<int>) {
    int smart = 0;
    for (const Ref<SpinRecord>& record : self.game.SpinnerState) smart += record->smartReel;
    return Cat("Smart", smart);
}

// Entry c - s of a reel's strip comes to rest in segment s.
void ForceProgressives(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    const int act = game.Utility().CurrentAct;
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        const int advances = record.currentAdvanceCount;
        for (int segment = 1; segment <= record.segCount; ++segment) {
            const int symbol = game.Stage->GetReelPicture(act, reel, segment);
            if (symbol < 0 || !game.Stage->CheckSymbolAttr(symbol, "Progressive")) continue;
            if (int* const entry = record.advanceReelStrip.Find(advances - segment)) *entry = symbol;
        }
    }
}

// A teasing spin runs longer; otherwise a random-wilds spin has the feature's length, and any other the spinner's.
double PreCogLength(Previous<&StandardSpinner::GetSpinDuration> previous, StandardSpinner& self) {
    Game& game = self.game;
    if (MysteryOf(game).precog) return game.LYT.Number("FEATURE.EXTEND_REELSPIN.PRECOG");
    return previous(self);
}

// The free spins keep the layout's speed: no increase from one to the next.
double LayoutSpeed(StandardStart& self) {
    return self.game.LYT.Number("SPINNER.SPEED");
}

// Every reel goes to its last window; the underscore comes back unless the spin teases, which keeps it silent.
void Slam(SpinnerStep& self) {
    Game& game = self.game;
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
        const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel);
        if (!record) continue;
        List<int>& above = game.Utility().VisibleSymbols.Above.Grow(reel);
        List<int>& below = game.Utility().VisibleSymbols.Below.Grow(reel);
        (*game.Reel->Slam)(*record, game.Utility().VisibleSymbols[reel], above, below);
    }
    if (const std::string& smart = AnticipationOf(game).smartType; !smart.empty()) game.Stage->StopSound(smart);
    // The tease is the main stage's: a slam in the free games gives the bonus music back whatever the trigger's spin did.
    const bool teasing = !game.InBonus() && MysteryOf(game).precog;
    if (const host::Voice voice = game.Utility().UnderscoreVoice; voice && !teasing) game.Stage->SetVoiceVolume(voice, 1);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.Ext<MysteryReplacement>().Replacement = 16;
    spinner.GetSpinDuration.Wrap(PreCogLength);
    spinner.start().SpinnerStart.Wrap(ForceProgressives);
    spinner.Slam->exec = Slam;
    spinner.start().GetSpeed = LayoutSpeed;
    spinner.start().AnticipationHandlerStart.Wrap(StartKinds);
    spinner.start().Init->OnReelLand = InstallReelLand;
    spinner.start().Init->OnSpinDone = InstallSpinDoneWithoutAnticipation;
    spinner.GetSmartSound = GetSmartSound;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw::QIM183
