// The development host's fortune games: the wheel's act with its prize, the feature spins that follow, the pick's options;
// and the headless player's way through the side game.
#include "devhost/Fortune.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "common/Game.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "core/Numbers.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"
#include "devhost/Session.h"

namespace rw::dev {
namespace {

constexpr int WildSet = 1;
constexpr int KeyF = 70;

List<int> ListOf(const std::vector<int>& items) {
    List<int> list;
    for (const int item : items) list.push_back(item);
    return list;
}

// The pick's layout: colours, value bands, priorities and spins, as the game decodes an option.
struct PickLayout {
    double colorOffset = 1, multiplier = 1;
    std::vector<double> offsets, priorities, spinsPerSet;
    std::vector<std::string> names;

    explicit PickLayout(const Tree& layout) {
        const Tree pick = ConvertTableTypes(layout.Find("GAME_FEATURE.FORTUNE_PICK").Clone());
        colorOffset = pick.Number("COLOR_OFFSET", 1);
        multiplier = pick.Number("MULTIPLIER", 1);
        for (const Tree& item : pick.Items("FEATURE_OFFSET")) offsets.push_back(item.Number());
        for (const Tree& item : pick.Items("FEATURE_PRIORITY")) priorities.push_back(item.Number());
        for (const Tree& item : pick.Items("NUM_SPINS_PER_SET")) spinsPerSet.push_back(item.Number());
        for (const Tree& item : pick.Items("FEATURE_NAME")) names.emplace_back(item.Text());
    }

    struct Decoded {
        int color = 1, priority = 0;
        long long value = 0;
    };
    // Band 1 is credits in cents; band b above it is spins of the feature named at b - 1.
    Decoded Decode(double option, int key) const {
        Decoded decoded;
        decoded.color = static_cast<int>(std::floor(option / colorOffset)) + 1;
        const double rest = option - (decoded.color - 1) * colorOffset;
        for (std::size_t band = 0; band < offsets.size(); ++band) {
            if (rest > offsets[band]) continue;
            if (band > 0) {
                decoded.priority = static_cast<int>(priorities.at(band));
                decoded.value = static_cast<long long>((rest - offsets[band - 1]) * spinsPerSet.at(decoded.priority - 1));
            } else {
                decoded.value = static_cast<long long>(rest);
            }
            break;
        }
        if (decoded.color == key) decoded.value = static_cast<long long>(decoded.value * multiplier);
        return decoded;
    }
};

}  // namespace

std::optional<int> FeatureSymbol(const host::Act& act, int reel, int position) {
    const FortuneAct* const fortune = act.FindExt<FortuneAct>();
    if (!fortune) return std::nullopt;
    const auto strips = fortune->FeatureSpinReel.find(WildSet);
    if (strips == fortune->FeatureSpinReel.end() || !strips->second.Has(reel) || strips->second[reel].empty()) return std::nullopt;
    const List<int>& strip = strips->second[reel];
    return strip[Modulo(position - 1, strip.size()) + 1];
}

void DevHost::AddFeatureSpin(host::StageResult& result, std::string_view feature, bool last) {
    const FortuneMaths& fortune = *config.fortune;
    const bool wild = feature == "FortuneWildSpin";
    Maths maths = config.maths;
    if (wild) maths.stages["Main"].strips = fortune.wildStrips;
    const std::vector<int> stops = RandomStops(maths.Stage("Main"), [this] { return uniform(); });
    host::Act act = dev::Evaluate(maths, "Main", stops, roundBet_, GetActivePaylines());
    if (wild) {
        List<List<int>>& strips = act.Ext<FortuneAct>().FeatureSpinReel[WildSet];
        for (const std::vector<int>& strip : fortune.wildStrips) strips.push_back(ListOf(strip));
    }
    // Free spins are won on the last spin of a run only: a run does not stop half-way for a bonus.
    if (!last) {
        act.nextStageKey.reset();
        act.nextStageSpins = 0;
    }
    // A feature spin is a spin of its own to the packs: on tumbling reels it cascades through acts of its own.
    host::StageResult spin;
    spin.acts.push_back(std::move(act));
    Shape("Main", spin);
    for (host::Act& each : spin.acts) result.acts.push_back(std::move(each));
}

host::StageResult DevHost::SpinFortune(const Gaffe* gaffe) {
    const FortuneMaths& fortune = *config.fortune;
    const int reels = GetReelCount("Main"), length = static_cast<int>(fortune.strip.size());
    const int stop = gaffe && gaffe->fortune ? *gaffe->fortune : std::min(length - 1, static_cast<int>(uniform() * length));
    host::StageResult result;
    host::Act& wheel = result.acts.push_back({});
    wheel.stops = List<int>::Filled(reels, -1);
    wheel.stops[reels] = stop;
    FortuneAct& awarded = wheel.Ext<FortuneAct>();
    awarded.FortuneSpinReel[reels] = ListOf(fortune.strip);
    // The capture segment shows the stop's own symbol.
    const std::string prize = GetSymbolAttribute("Main", fortune.strip[stop]);
    std::vector<std::string> features;
    if (prize == "FortunePickBonus") {
        const PickLayout pick(config.layout);
        const int bands = static_cast<int>(pick.offsets.size());
        std::map<int, long long> spins;
        for (int chest = 1; chest <= fortune.chests; ++chest) {
            const int color = 1 + std::min(fortune.keys - 1, static_cast<int>(uniform() * fortune.keys));
            double rest = 100 * (1 + static_cast<int>(uniform() * std::max(1.0, pick.offsets.front() / 100)));
            if (bands > 1 && uniform() < 0.4) {
                const int band = 1 + std::min(bands - 2, static_cast<int>(uniform() * (bands - 1)));
                rest = pick.offsets[band - 1] + 1 + std::floor(uniform() * (pick.offsets[band] - pick.offsets[band - 1]));
            }
            wheel.optionsList.push_back((color - 1) * pick.colorOffset + rest);
        }
        for (int key = 1; key <= fortune.keys; ++key) {
            wheel.pickedList.push_back(key - 1);
            const PickLayout::Decoded decoded = pick.Decode(wheel.optionsList[key], key);
            if (decoded.priority == 0)
                wheel.win += Money(decoded.value);
            else
                spins[decoded.priority] += decoded.value;
        }
        long long total = 0;
        for (const auto& [priority, count] : spins) {
            total += count;
            for (long long spin = 0; spin < count; ++spin) features.push_back(pick.names.at(priority - 1));
        }
        if (total > 0) awarded.RespinsAwarded = static_cast<int>(total);
    } else if (prize == "FortuneBonusSpin") {
        wheel.nextStageKey = "Bonus";
        wheel.nextStageSpins = fortune.bonusSpins;
    } else if (prize == "FortuneBaseSpin" || prize == "FortuneWildSpin") {
        awarded.RespinsAwarded = fortune.spins;
        features.assign(fortune.spins, prize);
    }
    for (std::size_t spin = 0; spin < features.size(); ++spin) AddFeatureSpin(result, features[spin], spin + 1 == features.size());
    Total(result);
    return result;
}

// The player.

namespace {

double SceneCentre(DevHost& host, std::string_view tag, bool vertical) {
    return vertical ? host.GetSceneY(tag, "Y") + host.GetSceneHeight(tag, "HEIGHT") / 2
                    : host.GetSceneX(tag, "X") + host.GetSceneWidth(tag, "WIDTH") / 2;
}

bool InFortuneState(const std::string& state) {
    return state.starts_with("Main:fortune");
}

}  // namespace

void FortunePlayer::Tap(Session& session, double x, double y) {
    session.host.MoveMouse({x, y});
    session.host.PressButton(0);
    held_ = true;
}

void FortunePlayer::Release(Session& session) {
    if (held_) session.host.ReleaseButton(0);
    held_ = false;
}

// One key at a time: press on its home, move over a chest that is still closed while held, and let go there.
bool FortunePlayer::Pick(Session& session, double roll) {
    DevHost& host = session.host;
    const Tree& layout = host.config.layout;
    const host::StageResult& result = session.game->GameResults.at("Main");
    const host::Act& act = result.acts[session.game->MainUtility->CurrentAct];
    const int keys = std::min(4, act.pickedList.size()), chests = act.optionsList.size();
    if (key_ == 0) {
        if (static_cast<int>(opened_.size()) >= keys) return true;
        key_ = static_cast<int>(opened_.size()) + 1;
        dragFrames_ = 0;
        const double x =
            layout.Number(Cat("GAME_FEATURE.PICK_KEYS.KEY", key_, ".X"), 0) + layout.Number("GAME_FEATURE.PICK_KEYS.WIDTH", 0) / 2;
        const double y =
            layout.Number(Cat("GAME_FEATURE.PICK_KEYS.KEY", key_, ".Y"), 0) + layout.Number("GAME_FEATURE.PICK_KEYS.HEIGHT", 0) / 2;
        std::vector<int> closed;
        for (int chest = 1; chest <= chests; ++chest)
            if (std::find(opened_.begin(), opened_.end(), chest) == opened_.end()) closed.push_back(chest);
        chest_ = closed[std::min(closed.size() - 1, static_cast<std::size_t>(roll * closed.size()))];
        Tap(session, x, y);
        return true;
    }
    const double width = layout.Number("GAME_FEATURE.PICK_BONUS_CHOICES.WIDTH", 0),
                 height = layout.Number("GAME_FEATURE.PICK_BONUS_CHOICES.HEIGHT", 0);
    const double x = layout.Number(Cat("GAME_FEATURE.PICK_BONUS_CHOICES.PICK", chest_, ".X"), 0) + width / 2;
    const double y = layout.Number(Cat("GAME_FEATURE.PICK_BONUS_CHOICES.PICK", chest_, ".Y"), 0) + height / 2;
    if (++dragFrames_ < 4) {
        // Held, on the way to the chest.
        const host::Point from = host.GetMouseCoords();
        host.MoveMouse({from.x + (x - from.x) / (5 - dragFrames_), from.y + (y - from.y) / (5 - dragFrames_)});
        host.PressButton(0);
        return true;
    }
    host.MoveMouse({x, y});
    Release(session);
    opened_.push_back(chest_);
    key_ = 0;
    return true;
}

bool FortunePlayer::Act(Session& session, bool wantsSpin, int round, double roll) {
    DevHost& host = session.host;
    if (!host.config.fortune || !session.game) return false;
    for (const int key : keys_) host.ReleaseKey(key);
    keys_.clear();
    const std::string state = session.StateName();
    if (state == "Main:fortuneSpin") spun_ = true;
    if (state == "Main:lowCredits" && Fortune(*session.game).inFortuneSpin) refusedRound_ = round;
    // The feature spins and the bonus are played as the base game is.
    if (!InFortuneState(state)) {
        Release(session);
        opened_.clear();
        key_ = 0;
        if (!Fortune(*session.game).inFortuneSpin) spun_ = false;
        // Into the fortune game for its gaffes, and every fifth round otherwise.
        // A game whose idle does not answer the fortune key is played as a base game.
        const bool answered = host.Time() - session.StateSince() < 2;
        if (!Fortune(*session.game).inFortuneSpin && session.AtRest() && wantsSpin && answered && round != refusedRound_ &&
            (host.FortuneArmed() || round % 5 == 4) && host.GetSceneBool("GAME_FEATURE", "FORTUNE_SPIN")) {
            host.PressKey(KeyF);
            keys_.push_back(KeyF);
            return true;
        }
        return false;
    }
    if (state == "Main:fortunePick") return Pick(session, roll);
    if (held_) {
        Release(session);
        return true;
    }
    if (host.Time() - lastTap_ < 0.3) return true;
    if (state == "Main:fortuneSpinPickStake" && host.Time() - session.StateSince() > 0.3) {
        lastTap_ = host.Time();
        const std::string_view button = spun_ || round == refusedRound_ ? "RETURN_TO_GAME_BUTTON" : "FORTUNE_STAKE_CONFIRM";
        Tap(session, SceneCentre(host, button, false), SceneCentre(host, button, true));
    } else if (state == "Main:fortuneSpinIdle") {
        // The wheel at rest leaves only by a spin, even when a stray click has confirmed a stake after one fortune game. A stake
        // that the credits do not cover leaves it at rest, and after a second of presses the player puts coins in.
        lastTap_ = host.Time();
        const bool refused = host.GetCredits() < host.GetBet() && host.Time() - session.StateSince() > 1;
        const int key = refused ? KeyR : KeySpace;
        host.PressKey(key);
        keys_.push_back(key);
    }
    return true;
}

}  // namespace rw::dev
