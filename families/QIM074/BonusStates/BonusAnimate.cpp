// In the free spins each letter of a bonus award flies from its cell to its place in the crown, and rises there when its
// fly movie ends, or at once on a slam. Each flight ends with its own movie, and a flight still under way when the state
// ends rises then: a letter that landed is never lost.
#include <algorithm>
#include <vector>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM074/QIM074.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM074.animate";

struct LetterCell {
    int letter, reel, segment;
};

bool IsBonusAward(Game& game, const host::Award& award) {
    return award.type && game.Symbol->Attr(*award.type, "Bonus");
}

// The cells of the act's bonus awards that show letters; a bonus symbol that spells none, such as a retrigger's, flies not.
std::vector<LetterCell> LetterCells(Game& game) {
    std::vector<LetterCell> cells;
    for (const host::Award& award : game.CurrentAct().awards) {
        if (!IsBonusAward(game, award)) continue;
        for (const host::Cell& involved : award.involved) {
            const int reel = involved.reel + 1, segment = involved.segment + 1;
            const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
            if (const int letter = symbol ? LetterOf(*symbol) : 0) cells.push_back({letter, reel, segment});
        }
    }
    return cells;
}

LetterFlight& FlightOf(State& self) {
    return self.As<Animate>().Ext<LetterFlight>();
}

void Land(Game& game, int letter) {
    if (!game.Stage->IsSoundPlaying("LetterRise")) game.Stage->PlaySound("LetterRise");
    SpellingCrown& crown = SpellingCrownOf(game);
    crown.RaiseLetter(letter);
    crown.CheckCompletion();
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    LetterFlight& flight = FlightOf(self);
    SpellingCrown& crown = SpellingCrownOf(game);
    flight.InFlight.clear();
    for (const host::Award& award : game.CurrentAct().awards)
        if (IsBonusAward(game, award)) {
            CrownOf(game).FlyTime = game.Now();
            if (!award.involved.empty()) flight.DrawFlyMovie = true;
        }
    for (const LetterCell& cell : LetterCells(game))
        if (crown.GetLetterState(cell.letter) < Active) flight.InFlight.insert(cell.letter);
    crown.BeginAnimating(game);
    host::Scenes& scenes = LayoutScenes(game);
    flight.FlyOffset = {0, 0};
    flight.FlyDuration = 1;
    if (const double x = scenes.GetSceneX("LETTER_FLY_OFFSET", "X")) flight.FlyOffset = {x, scenes.GetSceneY("LETTER_FLY_OFFSET", "Y")};
    if (const double duration = scenes.GetSceneFloat("LETTER_FLY_OFFSET", "DURATION")) flight.FlyDuration = duration;
}

// The earlier body decides whether the state ends; the flights still move in its last frame.
Ref<State> Fly(Previous<&State::exec> previous, State& self) {
    const Ref<State> next = previous(self);
    Game& game = self.game;
    Animate& animate = self.As<Animate>();
    LetterFlight& flight = FlightOf(self);
    Settings& settings = ActiveSettings(game);
    const List<Point>& destinations = settings.Ext<CrownSettings>().FlyDestination;
    const double share = std::min((game.Now() - CrownOf(game).FlyTime) / flight.FlyDuration, 1.0);
    const SpellingCrown& crown = SpellingCrownOf(game);
    // The sounds are asked for every frame while the cell's letter is below Active, its flight over or not.
    for (const LetterCell& cell : LetterCells(game)) {
        if (crown.GetLetterState(cell.letter) >= Active) continue;
        if (!game.Stage->IsSoundPlaying("LetterFly")) game.Stage->PlaySound("LetterFly");
        const std::string movie = Cat("FlyMovie", cell.letter);
        if (flight.InFlight.contains(cell.letter)) {
            const CellPoint& corner = settings.Cell(cell.reel, cell.segment);
            const Point start{corner.x + flight.FlyOffset.x, corner.y + flight.FlyOffset.y};
            const Point& end = destinations[cell.letter];
            game.Stage->DrawMovie(movie, start.x + (end.x - start.x) * share, start.y + (end.y - start.y) * share, game.Layer("Crown") + 1,
                                  1, 1, {}, nullptr);
            animate.Finished = false;
        }
        if (game.Stage->MovieIsDone(movie) || animate.Slammed) {
            flight.InFlight.erase(cell.letter);
            Land(game, cell.letter);
        }
    }
    flight.DrawFlyMovie = !flight.InFlight.empty();
    return next;
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    LetterFlight& flight = FlightOf(self);
    for (const int letter : std::exchange(flight.InFlight, {})) Land(game, letter);
    flight.DrawFlyMovie = false;
    SpellingCrownOf(game).FinishAnimating();
}

void Load(Game& game) {
    game.BonusStates.animate = extendWithId(game.BonusStates.animate, Id);
    Animate& animate = *game.BonusStates.animate;
    animate.OnStateStart.Wrap(OnStateStart);
    animate.exec.Wrap(Fly);
    animate.OnStateEnd.Wrap(OnStateEnd);
}

const Module module{"BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw
