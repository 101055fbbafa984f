/*
 * Answers which stage is in play and hands out the states, utility, act and result that go with
 * it, and passes random numbers and wall time on from the host's clock. The stage's name makes the
 * choice: "Bonus" picks the bonus members and other names the main ones. The lookups without an
 * argument hand the current name to those that take one, so both forms agree.
 */
#include "common/Game.h"

#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {

Game::Game(host::Host& host, const std::vector<rw::Layer>& layers) : Runtime(*this, layers), host(host) {}

Game::~Game() = default;

std::string_view Game::StageName() const {
    // Without a Stage yet, the name is "Main", so the lookups by name still work.
    return Stage ? Stage->GetName() : std::string_view("Main");
}

bool Game::InBonus() const {
    return StageName() == "Bonus";
}

StageStates& Game::States() {
    return States(StageName());
}

StageStates& Game::States(std::string_view stage) {
    return stage == "Bonus" ? BonusStates : MainStates;
}

StageUtility& Game::Utility() {
    return Utility(StageName());
}

StageUtility& Game::Utility(std::string_view stage) {
    return stage == "Bonus" ? *BonusUtility : *MainUtility;
}

Ref<State>& Game::CurrentState() {
    return InBonus() ? CurrentBonusState : CurrentMainState;
}

host::Act& Game::CurrentAct() {
    return Utility().ActInPlay();
}

host::Act* Game::FindCurrentAct() {
    return FindCurrentAct(StageName());
}

host::Act* Game::FindCurrentAct(std::string_view stage) {
    const auto found = GameResults.find(stage);
    const StageUtility* const utility = stage == "Bonus" ? BonusUtility.get() : MainUtility.get();
    // The utility is tested before its CurrentAct is read: a game without a bonus has no
    // BonusUtility.
    return found == GameResults.end() || !utility ? nullptr : found->second.acts.Find(utility->CurrentAct);
}

host::Award* Game::CurrentAward() {
    StageUtility& utility = Utility();
    return utility.ActInPlay().awards.Find(utility.CurrentAward);
}

host::StageResult& Game::CurrentResult() {
    const auto found = GameResults.find(StageName());
    if (found == GameResults.end()) Fail("the stage \"{}\" has no result yet", StageName());
    return found->second;
}

double Game::StateTime() {
    return Now() - Utility().timer;
}

int Game::Random(int low, int high) {
    if (high < low) Fail("Random({}, {}) has no numbers to choose from", low, high);
    const double span = static_cast<double>(high) - low + 1;
    // Random(2, 4) has a span of 3: a draw of 0.5 gives Floor(1.5) = 1 and so 3. The cap keeps a
    // product rounded up to the span from passing `high`.
    return low + std::min(Floor(Random() * span), high - low);
}

double Game::Random() {
    // A host without a clock draws 0, so Random(low, high) then gives `low`.
    return host.clock ? host.clock->Random() : 0;
}

void Game::Seed(std::uint64_t seed) {
    if (host.clock) host.clock->Seed(seed);
}

double Game::WallTime() const {
    return host.clock ? host.clock->WallTime() : 0;
}

}  // namespace rw
