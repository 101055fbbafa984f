#include "devhost/DevHost.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Share.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "devhost/Evaluate.h"
#include "devhost/Fortune.h"
#include "devhost/Pack.h"
#include "host/Entry.h"
#include "host/Keys.h"
#include "host/Stages.h"

namespace rw::dev {
namespace {

// What the shell around a real-money or web build hears of: the moments of a spin, and of transitions, the bonus and the
// jackpots.
const std::set<std::string, std::less<>>& BridgeEvents() {
    static const std::set<std::string, std::less<>> events = {
        "OnSpinStart",          "OnSpinEnd",         "OnExpRollupStart", "OnRollupStart",         "OnRollupEnd",  "OnBigWinPopup",
        "OnBigBonusWinPopup",   "OnTransitionStart", "OnTransitionEnd",  "OnRetriggerTransStart", "OnBonusStart", "OnBonusEnd",
        "OnProgressiveEnabled", "OnProgressiveSet",  "OnProgressiveWon", "OnProgressivePopupOpen"};
    return events;
}

std::string ValueText(const host::BridgeValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, double>)
                return NumberText(v);
            else if constexpr (std::is_same_v<T, std::string>)
                return Cat("\"", v, "\"");
            else
                return v.ToText();
        },
        value);
}

}  // namespace

DevHost::DevHost(const Config& config, std::string_view platformName, std::uint64_t seed)
    : config(config), seed_(seed), generator_(seed), layout_(config.layout.Clone()), credits_(config.wallet.credits) {
    if (std::find(config.platforms.begin(), config.platforms.end(), platformName) == config.platforms.end())
        throw ConfigError(
            config.file, "platforms",
            fmt::format("the configuration does not run on \"{}\"; it runs on {}", platformName, fmt::join(config.platforms, ", ")));
    std::tie(platform, publisher) = Config::SplitPlatform(platformName);
    betLevel_ = config.wallet.betLevel;
    tournament_ = config.wallet.tournament;
    packs_ = PackMakersOf(config);
    for (const auto& [name, reels] : config.maths.stages) {
        if (name == "Main") mainReels_ = &reels;
        if (name == "Bonus") bonusReels_ = &reels;
    }
    // Like a real host, the maximum-bet feature opens as the bet leaves it, before any layer switches it: on at level 1, the
    // highest, whatever the game's maths pay with it.
    feature_ = betLevel_ == 1;
    for (const auto& [symbol, attributes] : config.maths.attributes) {
        if (symbol < 0) continue;
        if (symbol >= std::ssize(symbolAttributes_)) symbolAttributes_.resize(symbol + 1);
        for (std::size_t start = 0; start < attributes.size();) {
            const std::size_t end = std::min(attributes.find_first_of(", ", start), attributes.size());
            if (end > start) symbolAttributes_[symbol].emplace_back(attributes.substr(start, end - start));
            start = end + 1;
        }
    }

    try {
        if (const std::optional<double> banners = config.layout.FindNumber("LAYERS.Banners"))
            recorder.bannerLayer = static_cast<int>(*banners);
    } catch (const LayoutError& error) {
        // The host reads the layer before the game boots: a value that is no number is the configuration's fault.
        throw ConfigError(config.file, Cat("layout.", error.path), error.what());
    }
    for (const auto& [name, assets] : config.assets)
        screens_[name] = std::make_unique<DevScreen>(name, assets, config.maths.symbols, recorder);
    static const std::vector<AssetDecl> none;
    for (const std::string_view name : {"Main", "Bonus", "Slot"})
        if (!screens_.contains(name))
            screens_[std::string(name)] = std::make_unique<DevScreen>(std::string(name), none, config.maths.symbols, recorder);
    for (const std::string_view stage : {"Main", "Bonus"})
        screens_[std::string(stage)]->paylinePath = [this, stage](int payline) {
            auto& laidOut = paylines_[std::string(stage)];
            const auto found = laidOut.find(payline);
            return found != laidOut.end() ? found->second : laidOut.emplace(payline, PaylinePath(stage, payline)).first->second;
        };
    host.stages["Main"] = screens_["Main"].get();
    if (config.hasBonus) host.stages["Bonus"] = screens_["Bonus"].get();
    host.shared = screens_["Slot"].get();
    for (const auto& [name, screen] : screens_)
        if (name != "Main" && name != "Bonus" && name != "Slot") host.screens[name] = screen.get();
    for (const auto& [name, screen] : screens_) screen->Attach(layout_, textVariables_);
    host.Offer(*this);
    host.bridge = config.bridge ? this : nullptr;
    if (config.hasBonus) host.reelManager = &reelColours;
    if (config.xBridgeScale) {
        xBridge_ = {.Enabled = true, .Scale = *config.xBridgeScale};
        host.xBridge = &xBridge_;
    }
}

void DevHost::Started() {
    if (!game_) return;
    // The development platform reads the balance only when a spin starts, and its meter starts at nothing: like a lobby,
    // the host tells it the balance as soon as the game is up, and again after each reload.
    if (game_->IsPrototype()) SyncCredits();
    // The reels rest somewhere before the first spin; from then on the spinner moves the window itself.
    ShowStops("Main", RandomStops(Reels("Main"), [this] { return uniform(); }));
    if (config.hasBonus) ShowStops("Bonus", RandomStops(Reels("Bonus"), [this] { return uniform(); }));
    // Social builds are the social publisher's.
    game_->Social = publisher == "VRX";
    // A real-money host tells the game its player's currency before the interface starts, which copies it.
    game_->RAZ_CURRENCY = config.wallet.currency;
    if (tournament_) {
        host::TournamentSetInitData(*game_, GetActivePaylines(), config.wallet.tournamentSpins, config.wallet.tournamentSeconds);
        betFixed_ = true;
        Standings();
    }
    if (!config.maths.jackpots.empty()) {
        host::ProgressiveSetup setup{.timeToLiveMilliseconds = 30'000, .minimumBet = config.wallet.betLevels.back()};
        for (std::size_t i = 0; i < config.maths.jackpots.size(); ++i) {
            setup.progressiveIDs.push_back(fmt::format("JACKPOT{}", i + 1));
            setup.startingAmounts.push_back(config.maths.jackpots[i].amount);
            setup.nextAmounts.push_back(config.maths.jackpots[i].amount);
        }
        // A game with jackpots presents them only while its host says the progressives are on; their start reads the
        // meters' layout only then.
        game_->PROGRESSIVE_ENABLED = true;
        host::INIT_PROGRESSIVES(*game_, setup);
        if (host.bridge) host::PROGRESSIVE_SET_QUILLON_BOUNDS(*game_);
    }
}

// The jackpots stand still; a won one is reported with its win.
void DevHost::Progressives(const host::Act* won, std::optional<int> packJackpot) {
    if (config.maths.jackpots.empty()) return;
    host::ProgressiveUpdate update{.timeToLiveMilliseconds = 30'000};
    for (std::size_t i = 0; i < config.maths.jackpots.size(); ++i) {
        const Money amount = config.maths.jackpots[i].amount;
        host::ProgressiveChange& change = update.entries.push_back({fmt::format("JACKPOT{}", i + 1), amount, amount});
        if ((won && won->JackpotCreditsValue == amount) || packJackpot == static_cast<int>(i) + 1)
            change.wins.push_back({GetPlayerID(), change.progressiveID, "Player"});
    }
    host::UPDATE_PROGRESSIVES(*game_, update, true);
}

void DevHost::OfferPopups() {
    if (!game_ || (platform != "SMARTPHONE" && platform != "TABLET")) return;
    Game& game = *game_;
    if (config.autoplayTutorial && !RegistryGet("AutoplayTutorial"))
        if (const Ref<State> tutorial = game.MainStates.Find("autoplayTutorial")) {
            Note("the host shows the autoplay tutorial");
            game.CurrentMainState = tutorial;
            return;
        }
    if (sharesToOffer_.empty()) return;
    const Ref<State> found = game.MainStates.Find("share");
    Share* const share = found ? found->TryAs<Share>() : nullptr;
    if (!share) return;
    share->shareQueue.clear();
    for (const auto& [event, params] : std::exchange(sharesToOffer_, {})) share->shareQueue.push_back({event, params});
    Note("the host offers the round's shares");
    game.CurrentMainState = found;
}

namespace {

// The return button of the development platform's pay table while it shows: that state closes by its button alone, so the
// host's Escape and S click it for the player.
const Area* ShownPaytableReturn(Game& game) {
    if (!game.IsPrototype() || host::CurrentStageName(game) != "Main" || host::CurrentStateName(game) != "paytable") return nullptr;
    return &game.Platform->Settings->returnToGameButton;
}

// The level-up state or a layer's copy of it over its own screen ("wheelLevelUp", "PickLevelUp"): a real host closes its
// pop-ups over any of them.
bool IsLevelUpState(std::string_view state) {
    constexpr std::string_view suffix = "levelup";
    if (state.size() < suffix.size()) return false;
    const std::string_view tail = state.substr(state.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

void DevHost::ShowLevelUps(std::string_view state, double since) {
    if (host.bridge || levelUpsToShow_ == 0 || !game_ || !IsLevelUpState(state) || now_ - since < LevelUpSeconds) return;
    --levelUpsToShow_;
    host::EndLevelupPopupDisplay(*game_);
}

host::StageEvaluator* DevHost::GetEvaluator(std::string_view stage) {
    return &stageModules_[std::string(stage)];
}

std::string MoneyText(const Money& cents) {
    const std::string digits = cents.Round().Abs().ToText();
    const std::string whole = digits.size() > 2 ? digits.substr(0, digits.size() - 2) : "0";
    std::string text;
    for (std::size_t i = 0; i < whole.size(); ++i) text += Cat(i > 0 && (whole.size() - i) % 3 == 0 ? "," : "", whole.substr(i, 1));
    return Cat(cents < 0 ? "-" : "", text, ".", digits.size() >= 2 ? digits.substr(digits.size() - 2) : Cat("0", digits));
}

void DevHost::PrintGaffe(std::string_view note) {
    const host::StageResult* result = Result(game_ ? host::CurrentStageName(*game_) : "Main");
    if (!result || result->acts.empty()) return Print(Cat("gaffe: no spin yet. ", note));
    const std::vector<int> stops(result->acts.back().stops.begin(), result->acts.back().stops.end());
    const Picture picture = PictureOf(Reels(host::CurrentStageName(*game_)), stops);
    for (int row = 0; row < Reels(host::CurrentStageName(*game_)).rows; ++row) {
        std::string line;
        for (const std::vector<int>& reel : picture)
            line += fmt::format("{:<4}", row < static_cast<int>(reel.size()) ? config.maths.symbols[reel[row]] : "");
        Print(Cat("gaffe: ", line));
    }
    Print(Cat("gaffe: stops ", fmt::format("{}", fmt::join(stops, " ")), ". ", note));
}

void DevHost::DumpTagLog() {
    Print(Cat("tag log: ", static_cast<int>(spins_.size()), " spins played"));
    for (const std::string& key : layoutKeysRead_) Print(Cat("layout key read: ", key));
}

bool DevHost::IsDebugBuild() const {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void DevHost::FlagGameSceneTagAsUsed(std::string_view tag, std::string_view key) {
    layoutKeysRead_.insert(tag.empty() ? std::string(key) : Cat(tag, ".", key));
}

void DevHost::StartDataScrape(std::string_view state) {
    recorder.Line("scrape", state);
    if (game_) game_->FrameScraped = true;
}

DevScreen& DevHost::Screen(std::string_view name) {
    const auto found = screens_.find(name);
    if (found == screens_.end()) throw std::out_of_range(Cat("there is no screen \"", name, "\""));
    return *found->second;
}

void DevHost::BeginFrame(int frame) {
    frame_ = frame;
    while (!pending_.empty() && pending_.front().due <= frame) {
        const auto deliver = std::move(pending_.front().deliver);
        pending_.pop_front();
        deliver();
    }
    // Those that these ask for come next frame. An empty list is taken without making one.
    for (const std::function<void()>& deliver : std::exchange(callbacks_, {})) deliver();
    EarnElsewhere();
    HandleBuyCreditsWidget();
    if (spoilFrame && game_) spoilFrame(frame, *game_);
    PlayOwnTransition();
    reelColours.Frame();
    // Like a lobby, the host repeats the balance until the meter agrees.
    // The wait that the failure ends may still change the meter, on its last frame.
    // The development platform has no interface switch to wait for: its wait turns UI_ACTIVE off, and only the touch
    // builds' idle turns it on again.
    if (resyncCredits_ && game_ && !(game_->CurrentMainState && game_->CurrentMainState->Name == "wait")) {
        if (game_->MainUtility->credits == credits_)
            resyncCredits_ = false;
        else if ((game_->UI_ACTIVE || game_->IsPrototype()) && !game_->WAIT_FOR_SERVER_RESPONSE && !game_->InBonus()) {
            // A game takes the balance at once or not at all; taken, it is not sent again, or a next request on this
            // frame would leave it armed for a round whose wins the host already holds.
            SyncCredits();
            if (game_->MainUtility->credits == credits_) resyncCredits_ = false;
        }
    }
}

void DevHost::EndFrame() {
    if (consoleShown_) DrawConsole();
    keysPressed_.clear();
    for (const int key : std::exchange(releasedUnseen_, {})) keysHeld_.erase(key);
    buttonsPressed_.clear();
    buttonsReleased_.clear();
    shortcut_ = 0;
    if (game_) {
        game_->PRESSED_BUTTON.clear();
        game_->SWIPE_DATA.reset();
    }
}

// Escape closes the host's open menus, as users expect, by the game's own keys that toggle them: F1 the shortcuts, Ctrl-G
// the gaffes (which also closes the replays), Q the replays. With no menu open, Escape and S leave the pay table by its
// button; otherwise the game has the key.
void DevHost::PressKey(int key) {
    if (recordInput) recordInput(fmt::format("{} key+ {}", frame_ + 1, key));
    releasedUnseen_.erase(key);
    if (key == KEY_ESCAPE && game_ && escapeKeys_.empty()) {
        const DeveloperFlags& open = game_->Utility().flags;
        if (open.shortcuts) escapeKeys_.push_back(KEY_F1);
        if (open.gaffes)
            escapeKeys_.insert(escapeKeys_.end(), {KEY_LCONTROL, KEY_G});
        else if (open.replays)
            escapeKeys_.push_back(KEY_Q);
        for (const int toggle : escapeKeys_)
            if (keysHeld_.insert(toggle).second) keysPressed_.insert(toggle);
        if (!escapeKeys_.empty()) return;
    }
    if ((key == KEY_ESCAPE || key == KEY_S) && game_)
        if (const Area* back = ShownPaytableReturn(*game_)) {
            mouse_ = {back->x + back->width / 2, back->y + back->height / 2};
            buttonsReleased_.insert(MOUSE_LEFT);
            return;
        }
    if (keysHeld_.insert(key).second) keysPressed_.insert(key);
}

// A key pressed since the last frame is held through the next one: a tap shorter than a frame is still a press, and a chord
// tapped within one frame (Ctrl-G, or the one that Escape stands for) is still the chord, not its last key alone.
void DevHost::ReleaseKey(int key) {
    if (recordInput && keysHeld_.contains(key)) recordInput(fmt::format("{} key- {}", frame_ + 1, key));
    const auto release = [this](int released) {
        if (keysPressed_.contains(released))
            releasedUnseen_.insert(released);
        else
            keysHeld_.erase(released);
    };
    release(key);
    if (key == KEY_ESCAPE)
        for (const int toggle : std::exchange(escapeKeys_, {})) release(toggle);
}

void DevHost::MoveMouse(host::Point point) {
    if (recordInput && !(point == mouse_)) recordInput(fmt::format("{} mouse {} {}", frame_ + 1, point.x, point.y));
    mouse_ = point;
}

void DevHost::PressButton(int button) {
    if (recordInput) recordInput(fmt::format("{} button+ {}", frame_ + 1, button));
    if (buttonsHeld_.insert(button).second) buttonsPressed_.insert(button);
}

void DevHost::ReleaseButton(int button) {
    if (recordInput && buttonsHeld_.contains(button)) recordInput(fmt::format("{} button- {}", frame_ + 1, button));
    if (buttonsHeld_.erase(button)) buttonsReleased_.insert(button);
}

void DevHost::SetSwipe(const host::Swipe& swipe) {
    if (recordInput)
        recordInput(fmt::format("{} swipe {} {} {} {} {} {}", frame_ + 1, swipe.startX, swipe.startY, swipe.endX, swipe.endY,
                                swipe.velocityX, swipe.velocityY));
    if (game_) game_->SWIPE_DATA = swipe;
}

void DevHost::PressHostButton(std::string_view id) {
    if (recordInput) recordInput(fmt::format("{} host {}", frame_ + 1, id));
    if (game_) game_->PRESSED_BUTTON = std::string(id);
}

void DevHost::ArmGaffe(std::string_view name) {
    armed_ = config.FindGaffe(name);
    if (!armed_) throw ConfigError(config.file, Cat("gaffes.", name), Cat("there is no such gaffe; its gaffes are ", config.GaffeNames()));
    if (recordInput) recordInput(fmt::format("{} gaffe {}", frame_ + 1, name));
}

bool DevHost::PerformInput(std::string_view action) {
    const std::size_t space = action.find(' ');
    const std::string_view verb = action.substr(0, space), rest = space == action.npos ? "" : action.substr(space + 1);
    std::vector<double> numbers;
    for (std::size_t at = 0; at < rest.size();) {
        const std::size_t end = std::min(rest.find(' ', at), rest.size());
        const std::optional<double> number = ParseNumber(rest.substr(at, end - at));
        if (!number) break;
        numbers.push_back(*number);
        at = end + 1;
    }
    const auto whole = [&] { return static_cast<int>(numbers[0]); };
    if (verb == "host" && !rest.empty()) return PressHostButton(rest), true;
    if (verb == "gaffe" && !rest.empty()) return ArmGaffe(rest), true;
    if (verb == "swipe" && numbers.size() == 6)
        return SetSwipe({numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]}), true;
    if (verb == "mouse" && numbers.size() == 2) return MoveMouse({numbers[0], numbers[1]}), true;
    if (numbers.size() != 1) return false;
    if (verb == "key+") return PressKey(whole()), true;
    if (verb == "key-") return ReleaseKey(whole()), true;
    if (verb == "button+") return PressButton(whole()), true;
    if (verb == "button-") return ReleaseButton(whole()), true;
    return false;
}

std::optional<std::string> DevHost::TakeTransitionRequest() {
    return std::exchange(transitionRequest_, std::nullopt);
}

// Scenes. An item is a dotted tag path; what is missing reads 0, "" or false.

const Tree& DevHost::Item(std::string_view item, std::string_view key) const {
    const Tree& tag = layout_.Find(item);
    return key.empty() ? tag : tag.At(key);
}

Tree DevHost::GetTagAsTable(std::string_view tag) {
    const Tree& found = layout_.Find(tag);
    return found.IsTable() ? found.Clone() : Tree::Table(tag);
}

// The value stored under the key, whichever query asks: settings modules read "HEIGHT" through the width query, or "Y"
// through the x one. Without a key, the query's own axis. Positions and sizes go from the layout's pixels to design pixels
// by the query's axis, whatever the key.
double DevHost::GetSceneX(std::string_view item, std::string_view key) {
    return GetSceneFloat(item, key.empty() ? "X" : key) * config.layoutScaleX;
}

double DevHost::GetSceneY(std::string_view item, std::string_view key) {
    return GetSceneFloat(item, key.empty() ? "Y" : key) * config.layoutScaleY;
}

double DevHost::GetSceneWidth(std::string_view item, std::string_view key) {
    return GetSceneFloat(item, key.empty() ? "WIDTH" : key) * config.layoutScaleX;
}

double DevHost::GetSceneHeight(std::string_view item, std::string_view key) {
    return GetSceneFloat(item, key.empty() ? "HEIGHT" : key) * config.layoutScaleY;
}

int DevHost::GetSceneInt(std::string_view item, std::string_view key) {
    return Floor(GetSceneFloat(item, key));
}

double DevHost::GetSceneFloat(std::string_view item, std::string_view key) {
    const Tree& value = Item(item, key);
    return value.IsTable() ? 0 : ParseNumber(value.Text({}, "")).value_or(0);
}

std::string DevHost::GetSceneString(std::string_view item, std::string_view key) {
    const Tree& value = Item(item, key);
    return value.IsTable() ? "" : std::string(value.Text({}, ""));
}

bool DevHost::GetSceneBool(std::string_view item, std::string_view key) {
    return EqualIgnoringCase(GetSceneString(item, key), "TRUE");
}

void DevHost::SetSceneValue(std::string_view item, std::string_view key, std::string_view value) {
    layout_.Set(key.empty() ? std::string(item) : Cat(item, ".", key), Tree(value));
}

// Evaluator. Reels, rows and strip positions count from 1, symbols and stops from 0.

host::Point DevHost::CellAt(int reel, int row) const {
    const double left = layout_.Number("REELS_TOP_LEFT.X", 0), top = layout_.Number("REELS_TOP_LEFT.Y", 0);
    const double width = layout_.Number("SYMBOL.WIDTH", 0), height = layout_.Number("SYMBOL.HEIGHT", 0);
    const double dividerX = layout_.Number("DIVIDER.WIDTH", 0), dividerY = layout_.Number("DIVIDER.HEIGHT", 0);
    return {(left + reel * (width + dividerX)) * config.layoutScaleX, (top + row * (height + dividerY)) * config.layoutScaleY};
}

// A payline runs through the centres of its cells, by the layout's reel geometry moved by ModifyPaylines, on the layout's
// payline layer, across the reels that the game gave the payline presentation, or all of them.
std::optional<DevScreen::PaylinePath> DevHost::PaylinePath(std::string_view stage, int payline) const {
    const std::vector<std::vector<int>>& lines = Reels(stage).paylines;
    if (payline < 1 || payline > static_cast<int>(lines.size())) return std::nullopt;
    const double width = layout_.Number("SYMBOL.WIDTH", 0) * config.layoutScaleX,
                 height = layout_.Number("SYMBOL.HEIGHT", 0) * config.layoutScaleY;
    DevScreen::PaylinePath path{.layer = static_cast<int>(layout_.Number("LAYERS.Payline", layout_.Number("LAYERS.PAYLINES", 0)))};
    const std::vector<int>& rows = lines[payline - 1];
    double length = 0;
    const std::size_t reels = paylineReels_ ? std::min(rows.size(), static_cast<std::size_t>(std::max(0, *paylineReels_))) : rows.size();
    for (std::size_t reel = 0; reel < reels; ++reel) {
        const host::Point cell = CellAt(static_cast<int>(reel), rows[reel] - 1);
        const host::Point centre{cell.x + width / 2, cell.y + paylineOffset_ + height / 2};
        // A layout whose geometry is no number places no cell, and a host draws no line through cells it cannot place, nor
        // one whose length is beyond any number (a zigzag of cells 1e308 apart).
        if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) return std::nullopt;
        if (!path.points.empty() && !std::isfinite(length += std::hypot(centre.x - path.points.back().x, centre.y - path.points.back().y)))
            return std::nullopt;
        path.points.push_back(centre);
    }
    return path;
}

// An offset that is no finite number leaves the paylines where they are; either way they are laid out afresh.
void DevHost::ModifyPaylines(std::optional<double> offset) {
    if (offset && std::isfinite(*offset)) paylineOffset_ = *offset;
    paylines_.clear();
}

void DevHost::ReelColours::ChangeReels() {
    Game* const game = host_.game();
    if (!game || !game->BonusUtility) return;
    const int reels = host_.GetReelCount("Bonus");
    const VisibleSymbolGrid& visible = game->BonusUtility->VisibleSymbols;
    for (const List<int>& column : visible)
        for (const int symbol : column) {
            if (!host_.CheckSymbolAttr("Bonus", symbol, "Activator")) continue;
            if (steps_ < reels)
                colours_[++steps_] = "BlueReel";
            else
                ++rollover;
        }
}

void DevHost::ReelColours::ResetReels() {
    colours_.clear();
    steps_ = 0;
    playing_ = "BlueReel";
}

void DevHost::ReelColours::Clear() {
    colours_.clear();
    steps_ = 0;
    rollover = 0;
    playing_.clear();
}

void DevHost::ReelColours::HandleOverflow() {
    steps_ = std::clamp(rollover, 0, host_.GetReelCount("Bonus"));
    for (int reel = 1; reel <= steps_; ++reel) colours_[reel] = "GreenReel";
    playing_ = "GreenReel";
}

void DevHost::ReelColours::DrawSrcReel(int reel, int segment, int layer) {
    const std::string_view colour = Colour(reel);
    if (colour.empty() || segment < 1) return;
    const double width = host_.layout_.Number("SYMBOL.WIDTH", 0) * host_.config.layoutScaleX;
    const double height = host_.layout_.Number("SYMBOL.HEIGHT", 0) * host_.config.layoutScaleY;
    const host::Point cell = host_.CellAt(reel - 1, segment - 1);
    host_.Screen("Bonus").DrawSprite(
        colour, {{.x = cell.x, .y = cell.y, .layer = layer}, {}, host::Rect{0, (segment - 1) * height, width, segment * height}});
}

void DevHost::ReelColours::Frame() {
    if (playing_.empty()) return;
    DevScreen& bonus = host_.Screen("Bonus");
    const host::Point top = host_.CellAt(0, 0);
    const int layer = static_cast<int>(host_.layout_.Number("LAYERS.Reels", 0));
    if (!bonus.DrawMovie(playing_, {{.x = top.x, .y = top.y, .layer = layer}})) playing_.clear();
}

std::string_view DevHost::ReelColours::Colour(int reel) const {
    const auto found = colours_.find(reel);
    return found == colours_.end() ? std::string_view() : found->second;
}

const StageMaths& DevHost::Reels(std::string_view stage) const {
    // Asked for every reel of every frame drawn: the five letters are compared in place rather than through a call.
    const bool bonus = stage.size() == 5 && std::memcmp(stage.data(), "Bonus", 5) == 0 && config.hasBonus;
    if (const StageMaths* known = bonus ? bonusReels_ : mainReels_) return *known;
    return config.maths.Stage(bonus ? "Bonus" : "Main");
}

// Through the entry point that every host rests a stage's reels with.
void DevHost::ShowStops(std::string_view stage, const std::vector<int>& stops) {
    const StageMaths& reels = Reels(stage);
    Grid<int> visible, aboveAll, belowAll;
    const auto at = [&](int strip, int offset) {
        const std::vector<int>& symbols = reels.strips[strip];
        const int stop = strip < static_cast<int>(stops.size()) ? stops[strip] : 0;
        return symbols[Modulo(stop + offset, static_cast<int>(symbols.size()))];
    };
    for (int reel = 0; reel < reels.DisplayReels(); ++reel) {
        List<int>& column = visible.push_back({});
        List<int>& above = aboveAll.push_back({});
        List<int>& below = belowAll.push_back({});
        if (reels.independent) {
            // Every cell has the symbols of its own strip beside it.
            for (int row = 0; row < reels.rows; ++row) {
                const int strip = reels.StripOf(reel, row);
                column.push_back(at(strip, 0));
                above.push_back(at(strip, -1));
                below.push_back(at(strip, 1));
            }
            continue;
        }
        for (int row = 0; row < reels.RowsOf(reel); ++row) column.push_back(at(reel, row));
        above.push_back(at(reel, -1));
        below.push_back(at(reel, reels.RowsOf(reel)));
    }
    host::RestReels(*game_, stage, visible, aboveAll, belowAll);
}

int DevHost::GetReelCount(std::string_view stage) {
    return Reels(stage).DisplayReels();
}

int DevHost::GetSegmentCount(std::string_view stage, int reel) {
    // Asked for every reel of every frame drawn: the stage's maths are found once.
    const StageMaths& reels = Reels(stage);
    return reel >= 1 && reel <= reels.DisplayReels() ? reels.RowsOf(reel - 1) : 0;
}

// An independent stage's strips are its cells', by the spinner's numbering.
int DevHost::GetStopCount(std::string_view stage, int reel) {
    const StageMaths& reels = Reels(stage);
    return reel >= 1 && reel <= static_cast<int>(reels.strips.size()) ? static_cast<int>(reels.strips[reel - 1].size()) : 0;
}

int DevHost::GetSymbolFromReel(std::string_view stage, int reel, int position) {
    const int stops = GetStopCount(stage, reel);
    if (stops == 0) return -1;
    return Reels(stage).strips[reel - 1][Modulo(position - 1, stops)];
}

// Every set of auxiliary strips is the bonus stage's strips; the development host has no others.
int DevHost::GetAuxStopCount(int strip, int reel) {
    if (config.fortune && strip == 1 && reel == 1) return static_cast<int>(config.fortune->strip.size());
    return strip >= 1 ? GetStopCount("Bonus", reel) : 0;
}

// A cabinet with a fortune wheel has the wheel's strip there.
int DevHost::GetSymbolFromAuxReel(int strip, int reel, int position) {
    if (config.fortune && strip == 1 && reel == 1) return config.fortune->strip[Modulo(position - 1, GetAuxStopCount(1, 1))];
    return strip >= 1 ? GetSymbolFromReel("Bonus", reel, position) : -1;
}

host::StageResult* DevHost::Result(std::string_view stage) {
    if (!game_) return nullptr;
    if (storingBonus_ && stage == "Bonus" && !game_->StoredBonusSpins.empty()) return &game_->StoredBonusSpins.back();
    const auto found = game_->GameResults.find(stage);
    return found == game_->GameResults.end() ? nullptr : &found->second;
}

std::optional<int> DevHost::GetReelPicture(std::string_view stage, int, int act, int reel, int segment) {
    const host::StageResult* result = Result(stage);
    if (!result || act < 1 || act > result->acts.size()) return std::nullopt;
    return Landed(stage, result->acts[act], reel, segment);
}

std::optional<int> DevHost::Landed(std::string_view stage, const host::Act& played, int reel, int segment) {
    if (reel < 1 || reel > GetReelCount(stage) || segment < 1 || segment > GetSegmentCount(stage, reel)) return std::nullopt;
    // A fortune wheel's act has no stops on the reels.
    const FortuneAct* const fortune = played.FindExt<FortuneAct>();
    if (fortune && !fortune->FortuneSpinReel.empty()) return std::nullopt;
    const StageMaths& reels = Reels(stage);
    if (reels.independent) {
        const int strip = reels.StripOf(reel - 1, segment - 1) + 1;
        if (strip > played.stops.size() || played.stops[strip] < 0) return std::nullopt;
        int symbol = GetSymbolFromReel(stage, strip, played.stops[strip] + 1);
        if (played.replacement && strip <= played.replacement->reels.size()) {
            const auto& replaced = played.replacement->reels[strip];
            if (const auto found = replaced.find(symbol); found != replaced.end()) symbol = found->second;
        }
        return symbol;
    }
    if (reel > played.stops.size() || played.stops[reel] < 0) return std::nullopt;
    const int position = played.stops[reel] + segment;
    std::optional<int> own = FeatureSymbol(played, reel, position);
    for (const PackMaker* pack : packs_)
        if (!own && pack->stripSymbol) own = pack->stripSymbol(played, reel, position);
    int symbol = own.value_or(GetSymbolFromReel(stage, reel, position));
    if (played.replacement && reel <= played.replacement->reels.size()) {
        const auto& replaced = played.replacement->reels[reel];
        if (const auto found = replaced.find(symbol); found != replaced.end()) symbol = found->second;
    }
    return symbol;
}

int DevHost::GetSymbolCount(std::string_view) {
    return static_cast<int>(config.maths.symbols.size());
}

std::string DevHost::GetSymbolName(std::string_view, int symbol) {
    return symbol >= 0 && symbol < static_cast<int>(config.maths.symbols.size()) ? config.maths.symbols[symbol] : "";
}

int DevHost::GetBasicSymbolType(int symbol) {
    const auto found = config.maths.basic.find(symbol);
    return found == config.maths.basic.end() ? symbol : found->second;
}

int DevHost::GetSymbolQuantity(int symbol) {
    if (symbol < 0 || symbol >= static_cast<int>(config.maths.symbols.size())) return 0;
    const auto found = config.maths.quantities.find(symbol);
    return found == config.maths.quantities.end() ? 1 : found->second;
}

int DevHost::GetSymbolWildQuantity(int symbol) {
    return config.maths.IsWild(symbol) ? 1 : 0;
}

bool DevHost::CheckSymbolAttr(std::string_view, int symbol, std::string_view attribute) {
    if (attribute.empty() || symbol < 0 || symbol >= std::ssize(symbolAttributes_)) return false;
    // Asked for every symbol drawn, so the words were split once.
    return std::ranges::any_of(symbolAttributes_[symbol],
                               [attribute](const std::string& word) { return EqualIgnoringCase(word, attribute); });
}

int DevHost::GetSymbolAtAttributeIndex(std::string_view stage, std::string_view attribute, int position) {
    int seen = 0;
    for (int symbol = 0; symbol < GetSymbolCount(stage); ++symbol)
        if (CheckSymbolAttr(stage, symbol, attribute) && seen++ == position) return symbol;
    return -1;
}

std::string DevHost::GetSymbolAttribute(std::string_view, int symbol) {
    const auto found = config.maths.attributes.find(symbol);
    return found == config.maths.attributes.end() ? "" : found->second;
}

int DevHost::GetBonusSymbol(std::string_view) {
    return config.maths.scatter;
}

std::string DevHost::GetMathFlags(std::string_view stage) {
    return Reels(stage).flags;
}

Money DevHost::GetPay(std::string_view stage, int symbol, int count, std::optional<int>) {
    const auto found = config.maths.pays.find(symbol);
    if (found == config.maths.pays.end() || count < 1 || count > static_cast<int>(found->second.size())) return 0;
    return GetBet() / Money(Reels(stage).betUnits) * Money(found->second[count - 1]);
}

List<List<int>> DevHost::GetPaylines(std::string_view stage) {
    List<List<int>> lines;
    for (const std::vector<int>& rows : Reels(stage).paylines) {
        List<int>& line = lines.push_back({});
        for (const int row : rows) line.push_back(row);
    }
    return lines;
}

int DevHost::Latency() {
    switch (network) {
        case Network::Instant:
            return 1;
        case Network::Slow:
            return 60;
        case Network::Flaky:
            return 1 + static_cast<int>(uniform() * 120);
    }
    return 1;
}

void DevHost::Answer(std::function<void()> deliver) {
    if (game_) {
        game_->WAIT_FOR_SERVER_RESPONSE = true;
        game_->SPIN_RESPONSE_RECEIVED = false;
    }
    pending_.push_back({frame_ + Latency(), std::move(deliver)});
}

void DevHost::RefuseBet() {
    if (!game_) return;
    game_->WAIT_FOR_SERVER_RESPONSE = false;
    host::NotEnoughCash(*game_);  // which asks for the credits to be synced
}

host::Act DevHost::Evaluate(std::string_view stage, const std::vector<int>& stops) {
    const std::string_view key = stage == "Bonus" && config.hasBonus ? "Bonus" : "Main";
    // The game's choice of modules must agree with the maths, and the host evaluates lines, ways and scatters only; it says so
    // once for each choice that it cannot follow.
    if (const auto chosen = stageModules_.find(stage); chosen != stageModules_.end()) {
        StageModules& modules = chosen->second;
        const std::string choice = Cat(modules.pre, " ", modules.proc, " ", modules.post);
        if (choice != modules.judged) {
            modules.judged = choice;
            const bool ways = Reels(key).ways;
            if ((modules.proc == "PaylineProcessor" && ways) || (modules.proc == "MultiwayProcessor" && !ways))
                Print(Cat("the game evaluates the ", stage, " stage with ", modules.proc, ", but its maths are ", ways ? "ways" : "lines"));
            for (const std::string& module : {modules.pre, modules.post})
                if (!module.empty() && module != "BasicPreprocessor" && module != "BasicPostprocessor")
                    Print(Cat("the development host has no ", module, "; it evaluates the ", stage, " stage by its maths alone"));
        }
    }
    host::Act act = dev::Evaluate(config.maths, key, stops, roundBet_, GetActivePaylines());
    if (feature_ && Reels(key).featureWays) AddFeatureWays(config.maths, key, act, roundBet_);
    return act;
}

void DevHost::Shape(std::string_view stage, host::StageResult& result, bool again) {
    for (const PackMaker* pack : packs_) {
        if (!pack->shape || (!pack->component.empty() && !Registered(pack->component)) || (again && !pack->shapesAgain)) continue;
        static const Tree none = Tree::Table("features");
        // A component's options are under its own name: [features.BonusMulPC].
        const std::string_view name = pack->component.empty() ? pack->layer.substr(pack->layer.rfind('/') + 1) : pack->component;
        const Tree& options = config.features.At(name);
        PackSpin spin{.host = *this, .stage = stage, .gaffe = inPlay_, .options = options.IsTable() ? options : none, .result = result};
        pack->shape(spin);
    }
    // A real host writes no payline list into a scatter record.
    for (host::Act& act : result.acts)
        for (host::Award& award : act.awards)
            if (award.outcomeType == "ScatterRecord" && award.paylines.empty()) award.paylineList = false;
}

namespace {

// The stops of an act as the packs shaped it, where the answer was spoilt after.
struct ShapedStops {
    List<int> stops;
};

}  // namespace

void DevHost::Spoil(std::string_view stage, host::StageResult& result) {
    if (!spoil && !spoilBeside) return;
    for (host::Act& act : result.acts) act.Ext<ShapedStops>().stops = act.stops;
    if (spoil) spoil(stage, result);
    if (spoilBeside) spoilBeside(*game_, host);
}

std::optional<int> DevHost::ShownAtRest(std::string_view stage, int act, int reel, int row) {
    const host::StageResult* result = Result(stage);
    if (!result || act < 1 || act > result->acts.size()) return std::nullopt;
    const host::Act& played = result->acts[act];
    // The packs made the act, and their records of what a cell shows, from the shaped stops. Where a spoilt answer moved the
    // cell's stop in the first act, a record still holds for a symbol that the pack put there itself, and one that it left as
    // landed is what the new stop brings. Once the stop moved in an earlier act, this act may carry what that one landed (a
    // tumble keeps its symbols, a respin holds its reels), and the cell is known to neither.
    const StageMaths& reels = Reels(stage);
    const int index = reels.StripOf(reel - 1, row - 1) + 1;
    const auto stopAt = [index](const List<int>& stops) { return stops.Has(index) ? std::optional(stops[index]) : std::nullopt; };
    const auto movedIn = [&stopAt](const host::Act& each) {
        const ShapedStops* const shaped = each.FindExt<ShapedStops>();
        return shaped && stopAt(shaped->stops) != stopAt(each.stops);
    };
    for (int earlier = 1; earlier < act; ++earlier)
        if (movedIn(result->acts[earlier])) return std::nullopt;
    const bool moved = movedIn(played);
    // What the stops land on is read in the host's rows, which a pack may show turned.
    int landedRow = row;
    for (const PackMaker* pack : packs_)
        if (pack->hostRow)
            if (const std::optional<int> turned = pack->hostRow(*this, stage, reel, row)) landedRow = *turned;
    for (auto pack = packs_.rbegin(); pack != packs_.rend(); ++pack) {
        if (!(*pack)->shown) continue;
        const std::optional<int> shown = (*pack)->shown(*this, stage, played, reel, row);
        if (!shown) continue;
        if (*shown < 0) return std::nullopt;
        if (!moved) return shown;
        if (act > 1) return std::nullopt;
        host::Act before = played;
        before.stops = played.FindExt<ShapedStops>()->stops;
        // A pack that reads the cell from the stops themselves answers for the moved stop already.
        if ((*pack)->shown(*this, stage, before, reel, row) != shown) return shown;
        if (*shown != Landed(stage, before, reel, landedRow))
            return *shown == Landed(stage, played, reel, landedRow) ? shown : std::nullopt;
        break;
    }
    return Landed(stage, played, reel, landedRow);
}

Money DevHost::LevelStart(const Money& xp) const {
    return xp - xp % config.wallet.xpPerLevel;
}

int DevHost::LevelOf(const Money& xp) const {
    return static_cast<int>((xp / config.wallet.xpPerLevel).Floor().ToInteger()) + 1;
}

// Experience grows by the bet. The game hears of the spin's win and final experience, the bet's experience and any level-up
// before the result. Real money has none, except per act on TALVO and the bet's experience alone on OMRA_EMSCRIPTEN.
void DevHost::AddExperience(host::Act& act, const Money& bet, const Money& win) {
    if (!HasExperience()) return;
    // A player at the top level earns nothing more.
    const Money playerBet = config.wallet.playerXP ? bet : Money();
    if (publisher == "OMRA_EMSCRIPTEN") {
        gameXP_ += bet;
        playerXP_ += playerBet;
        if (playerBet > 0) host::AddBetExp(*game_, playerBet);
        host::AddGameBetExp(*game_, bet);
        return;
    }
    const int gameLevel = GetGameLevel(), playerLevel = GetPlayerLevel();
    gameXP_ += bet;
    playerXP_ += playerBet;
    host::InitRollupTracking(*game_, win, playerXP_, gameXP_);
    if (playerBet > 0) host::AddBetExp(*game_, playerBet);
    host::AddGameBetExp(*game_, bet);
    if (GetGameLevel() > gameLevel) {
        host::GameLevelUp(*game_, GetGameLevel(), GetLastGameLevelXP(), GetNextGameLevelXP(), 0, 0);
    }
    if (GetPlayerLevel() > playerLevel) {
        host::PlayerLevelUp(*game_, GetPlayerLevel(), GetLastPlayerLevelXP(), GetNextPlayerLevelXP(), 0, 0, false);
    }
    // One publisher counts experience per act, the others as totals.
    const bool perAct = publisher == "TALVO";
    act.gameXP = perAct ? bet : gameXP_;
    act.playerXP = perAct ? playerBet : playerXP_;
    act.gameXPPrev = GetLastGameLevelXP();
    act.gameXPNext = GetNextGameLevelXP();
    act.playerXPPrev = GetLastPlayerLevelXP();
    act.playerXPNext = GetNextPlayerLevelXP();
    act.gameLV = GetGameLevel();
    act.playerLV = GetPlayerLevel();
}

void DevHost::ImplicitShare(const Money& bet, std::string_view stage) {
    if (std::exchange(sharedThisGame_, true)) return;
    ++shares_;
    Note(Cat("shares the bet of ", bet.ToText(), " on ", stage));
}

bool DevHost::DoGame(std::string_view stage) {
    if (!game_) return false;
    // A spin starts with no reel marked.
    game_->SmartReels.clear();
    if (stage == "Bonus") {
        if (!config.hasBonus || bonusPlayed_ >= bonusTotal_) return false;
        // The prototype counts its own free spins, and so does a host that counts every free spin it grants; other hosts
        // wait for the game to ask.
        if (platform == "PROTOTYPE" || Reels("Bonus").hostCountsSpins) ++bonusPlayed_;
        Answer([this] { SpinBonus(); });
        return true;
    }
    if (std::exchange(replayQueued_, false)) {
        Answer([this] {
            sharedThisGame_ = false;
            DoReplayProcess(0);
            game_->SPIN_RESPONSE_RECEIVED = true;
        });
        return true;
    }
    replaying_ = false;
    if (credits_ < GetBet()) {
        RefuseBet();
        return true;
    }
    // The request carries the gaffe armed when it was made: the game clears the menu's choice before the answer comes.
    Answer([this, gaffe = std::exchange(armed_, nullptr)] { SpinMain(gaffe); });
    return true;
}

void DevHost::SpinMain(const Gaffe* gaffe) {
    Game& game = *game_;
    // The posts from here on are of this game: the last one's may still come as the request for this one goes out.
    sharedThisGame_ = false;
    if (gaffe) sharesToOffer_ = gaffe->shares;
    game.WAIT_FOR_SERVER_RESPONSE = false;
    requestLost_ = true;
    if (network == Network::Flaky) {
        const double roll = uniform();
        // The development platform hears no refusal: it asks only for bets that the credits cover, and takes the stale
        // result for an answer. Its server fails instead.
        if (roll < 0.05 && platform != "PROTOTYPE") {
            Note("the server refuses the bet");
            RefuseBet();
            return;
        }
        if (roll < 0.12) {
            Note("the server does not answer");
            game.SERVER_ERROR_MESSAGE = "The server did not answer";
            host::ON_CREDITS_SYNC(game, credits_);
            resyncCredits_ = true;
            return;
        }
        // A reconnection loses every outstanding request: nothing is played and the bet stays with the player.
        if (roll < 0.17) {
            Note("the server reconnects and loses the request");
            game.SERVER_ERROR_MESSAGE = "SERVER_RECONNECTED";
            host::ON_CREDITS_SYNC(game, credits_);
            resyncCredits_ = true;
            return;
        }
    }
    const Money bet = GetBet();
    if (credits_ < bet) {
        RefuseBet();
        return;
    }
    roundBet_ = bet;
    roundPick_.reset();
    pickedSpins_.reset();
    requestLost_ = false;
    const Money start = credits_;
    // A meter that has come to show a failure's balance by itself, as the next bet is taken with the answer, needs it no
    // more: the round's answer moves the meter now, and a balance sent mid-round would carry wins that the round has yet
    // to roll up, to be counted twice. A game that took the bet as it asked shows the balance less a bet, which may be
    // this one or the lost one's, and goes on being sent the balance.
    if (resyncCredits_ && game.MainUtility->credits == start) resyncCredits_ = false;
    credits_ -= bet;
    inPlay_ = gaffe;
    gaffeBonusSpin_ = 0;
    host::StageResult result;
    const bool fortune = FortuneChosen();
    if (fortune) {
        result = SpinFortune(inPlay_);
    } else if (inPlay_ && inPlay_->result) {
        result = *inPlay_->result;
    } else {
        const bool stopsGiven = inPlay_ && !inPlay_->fortune;
        const std::vector<int> stops = stopsGiven ? inPlay_->stops : RandomStops(Reels("Main"), [this] { return uniform(); });
        result.acts.push_back(Evaluate("Main", stops));
        result.win = result.acts[1].win;
    }
    if (!fortune) Shape("Main", result);
    Spoil("Main", result);
    if (tournament_) ++tournamentSpins_;
    credits_ += result.win;
    const host::Act* jackpot = nullptr;
    for (const host::Act& act : result.acts)
        if (act.JackpotCreditsValue) credits_ += *act.JackpotCreditsValue, jackpot = &act;
    if (!result.acts.empty()) AddExperience(result.acts[result.acts.size()], bet, result.win);
    std::optional<int> packJackpot;
    for (const PackMaker* pack : packs_)
        if (pack->jackpot && !packJackpot) packJackpot = pack->jackpot(*this, result);
    Progressives(jackpot, packJackpot);
    spins_.push_back({.startCredits = start, .bet = bet, .main = result});
    game.GameResults["Main"] = std::move(result);
    StoreBonus(game.GameResults["Main"]);
    game.SPIN_RESPONSE_RECEIVED = true;
}

void DevHost::SpinBonus() {
    Game& game = *game_;
    game.WAIT_FOR_SERVER_RESPONSE = false;
    // Triggers applied ahead of a swap are the last answer's: a retrigger whose pop-up swaps no stage leaves its own, which
    // this answer's acts replace.
    triggered_.reset();
    const int spin = ++bonusAnswered_;
    List<host::StageResult>& stored = game.StoredBonusSpins;
    // The bonus was stored at its trigger; a game that plays more spins than were stored gets each of the rest as it asks.
    // The count is the one that the game swapped for: where it ends the bonus before the stored results do (the game passed
    // over a retrigger), this spin is evaluated again as the last, and what was stored after it is dropped.
    const auto leads = [](const host::Act& act) { return act.nextStageKey.has_value(); };
    if (spin <= stored.size() && bonusPlayed_ >= bonusTotal_ && std::none_of(stored[spin].acts.begin(), stored[spin].acts.end(), leads))
        stored.resize(spin - 1);
    const bool fresh = spin > stored.size();
    host::StageResult result = fresh ? EvaluateBonusSpin(spin) : stored[spin];
    if (fresh) Spoil("Bonus", result);
    credits_ += result.win;
    if (!result.acts.empty()) credits_ += result.acts[1].JackpotCreditsValue.value_or(0);
    if (config.wallet.freeGamesXP && !result.acts.empty()) AddExperience(result.acts[result.acts.size()], roundBet_, result.win);
    if (!spins_.empty()) {
        spins_.AddBonus(result);
        for (const PackMaker* pack : packs_)
            if (pack->answerBonus && (pack->component.empty() || Registered(pack->component))) pack->answerBonus(*this, result);
    }
    if (fresh) stored.push_back(result);
    game.GameResults["Bonus"] = std::move(result);
    game.SPIN_RESPONSE_RECEIVED = true;
}

const host::Act* DevHost::LeadingAct(const host::StageResult& result) {
    const host::Act* leading = nullptr;
    for (const host::Act& act : result.acts)
        if (act.nextStageKey == "Main" || act.nextStageKey == "Bonus") leading = &act;
    return leading;
}

// No more of a retrigger's spins than the bonus's cap leaves.
int DevHost::SpinsUnderCap(int awarded) const {
    const int cap = Reels("Bonus").spinCap;
    return cap > 0 ? std::min(awarded, std::max(0, cap - bonusTotal_)) : awarded;
}

// What a retrigger adds to the count: its award, which is already what fits unless the host reports it whole.
int DevHost::SpinsAdded(const host::Act& retrigger) const {
    return Reels("Bonus").awardPastCap ? SpinsUnderCap(retrigger.nextStageSpins) : retrigger.nextStageSpins;
}

host::StageResult DevHost::EvaluateBonusSpin(int spin) {
    const std::size_t given = gaffeBonusSpin_;
    if (inPlay_ && given < inPlay_->bonusResults.size()) {
        ++gaffeBonusSpin_;
        return LiteralBonusSpin(inPlay_->bonusResults[given], spin);
    }
    std::vector<int> stops;
    if (inPlay_ && given < inPlay_->bonusStops.size())
        stops = inPlay_->bonusStops[gaffeBonusSpin_++];
    else
        stops = RandomStops(Reels("Bonus"), [this] { return uniform(); });
    host::Act act = Evaluate("Bonus", stops);
    // Jackpots are the main game's: the game presents none in the free spins, so none is won there.
    act.JackpotCreditsValue.reset();
    act.jackpotPairs.reset();
    LeadOn(act, spin);
    host::StageResult result;
    result.win = act.win;
    result.acts.push_back(std::move(act));
    Shape("Bonus", result);
    return result;
}

// A gaffe's whole free spin: its retrigger is held to the cap as an evaluated one is, the last free spin leads back from its
// last act, and the packs add what their presentation components read, as a host's answer carries it.
host::StageResult DevHost::LiteralBonusSpin(host::StageResult result, int spin) {
    host::Act* leading = nullptr;
    for (host::Act& act : result.acts)
        if (act.nextStageKey) leading = &act;
    LeadOn(leading ? *leading : result.acts[result.acts.size()], spin);
    Shape("Bonus", result);
    return result;
}

// Where an act of a free spin leads: a retrigger gets what the cap leaves, or is none, and the last free spin leads back.
void DevHost::LeadOn(host::Act& act, int spin) {
    if (act.nextStageKey == "Bonus") {
        const StageMaths& reels = Reels("Bonus");
        if (!reels.awardPastCap) act.nextStageSpins = SpinsUnderCap(act.nextStageSpins);
        if (act.nextStageSpins == 0 && !reels.retriggerAtCap) act.nextStageKey.reset();
    }
    if (!act.nextStageKey && spin >= bonusTotal_) act.nextStageKey = "Main";
}

// A host evaluates the whole bonus when a spin triggers it, retriggers included, and stores its results for the game to
// read from then on (the intro names their count); it answers the free spins from them one by one.
void DevHost::StoreBonus(const host::StageResult& main) {
    const host::Act* const leading = LeadingAct(main);
    bonusStored_ = false;
    if (!game_ || !config.hasBonus || !leading || leading->nextStageKey != "Bonus") return;
    List<host::StageResult>& stored = game_->StoredBonusSpins;
    stored.clear();
    // While storing, the count and the stage's previous result are those of the bonus as far as it is stored, which is what
    // the packs shape each spin by.
    const int shownTotal = std::exchange(bonusTotal_, pickedSpins_.value_or(leading->nextStageSpins));
    storingBonus_ = true;
    while (stored.size() < std::min(bonusTotal_, MostStoredSpins)) {
        host::StageResult& result = stored.push_back(EvaluateBonusSpin(stored.size() + 1));
        // Spoilt as it is stored, so that the later spins are shaped by what the game will be shown.
        Spoil("Bonus", result);
        const host::Act* const next = LeadingAct(result);
        if (next && next->nextStageKey == "Bonus") bonusTotal_ += std::max(0, SpinsAdded(*next));
        if (next && next->nextStageKey == "Main") break;
    }
    storingBonus_ = false;
    bonusStored_ = true;
    bonusTotal_ = shownTotal;
}

// The game stores a bonus's results from its start to the start of the next, which may be several spins later.
const List<host::StageResult>& DevHost::BonusResults() const {
    static const List<host::StageResult> none;
    return game_ && (storingBonus_ || (!spins_.empty() && spins_.back().bonusSpins > 0)) ? game_->StoredBonusSpins : none;
}

int DevHost::SpinsPlayed(std::string_view stage) {
    return stage == "Bonus" ? bonusPlayed_ : 0;
}

// The spins left stay as they are: a game that starts the count again on entering the bonus plays the spins awarded. A count
// that reaches the spins in all, as a developer's skip sets it, leaves none: the bonus is played out.
void DevHost::SetSpinsPlayed(std::string_view stage, int spins) {
    if (stage != "Bonus") return;
    const int left = spins >= bonusTotal_ ? 0 : std::max(0, bonusTotal_ - bonusPlayed_);
    bonusPlayed_ = std::max(0, spins);
    bonusTotal_ = bonusPlayed_ + left;
}

int DevHost::TotalSpins(std::string_view stage) {
    return stage == "Bonus" ? bonusTotal_ : mainTotal_;
}

void DevHost::SetTotalSpins(std::string_view stage, int spins) {
    (stage == "Bonus" ? bonusTotal_ : mainTotal_) = spins;
}

int DevHost::SpinCap(std::string_view stage) {
    return stage == "Bonus" && config.hasBonus ? Reels("Bonus").spinCap : 0;
}

void DevHost::IncrementSpin() {
    if (platform != "PROTOTYPE" && !Reels("Bonus").hostCountsSpins && bonusPlayed_ < bonusTotal_) ++bonusPlayed_;
}

// A flaky server fails some picks outright, and answers others only long after a game would have stopped waiting. A pick
// sent while an earlier one is unanswered supersedes it: only the latest is answered, so an answer is never taken for
// another request's.
void DevHost::DoPickProcess(int choice) {
    Note(Cat("pick ", choice));
    if (std::erase_if(pending_, [](const struct Answer& answer) { return answer.pick; }) > 0)
        Note("the pick supersedes the unanswered one");
    const double roll = network == Network::Flaky ? uniform() : 1;
    if (roll < 0.08) {
        Note("the server fails the pick");
        Answer([this] {
            game_->SERVER_ERROR_MESSAGE = "The server did not answer";
            game_->WAIT_FOR_SERVER_RESPONSE = false;
        });
        pending_.back().pick = true;
        return;
    }
    Answer([this, choice] {
        if (host::StageResult* result = Result(host::CurrentStageName(*game_)); result && !result->acts.empty())
            AnswerPick(result->acts[result->acts.size()], choice);
        roundPick_ = choice;
        if (host::CurrentStageName(*game_) == "Main" && bonusStored_) StorePickedBonus(choice);
        game_->WAIT_FOR_SERVER_RESPONSE = false;
    });
    pending_.back().pick = true;
    if (roll < 0.14) {
        Note("the server answers the pick late");
        pending_.back().due += LateAnswerFrames;
    }
}

// A pack that deals a board for the pick answers it; otherwise the act records the pick alone.
void DevHost::AnswerPick(host::Act& act, int choice) {
    for (const PackMaker* pack : packs_)
        if (pack->answerPick) {
            PayBesideActs(pack->answerPick(*this, inPlay_, act, choice));
            return;
        }
    act.pickedList.push_back(choice - 1);
}

// A host whose bonus the pick decides answers the pick with that bonus: its count, and spins shaped after the pick. The
// gaffe's free spins are forced on it from its first spin again.
void DevHost::StorePickedBonus(int choice) {
    const host::StageResult* const main = Result("Main");
    const host::Act* const leading = main ? LeadingAct(*main) : nullptr;
    if (!leading || leading->nextStageKey != "Bonus") return;
    for (const PackMaker* pack : packs_)
        if (pack->pickedSpins && (pack->component.empty() || Registered(pack->component)))
            if (const std::optional<int> spins = pack->pickedSpins(*this, *leading, choice)) pickedSpins_ = spins;
    if (!pickedSpins_) return;
    Note(Cat("the pick gives ", *pickedSpins_, " free spins"));
    gaffeBonusSpin_ = 0;
    StoreBonus(*main);
}

// Evaluates the act's picture again, as a pick may have changed what it pays.
void DevHost::RedoChoiceEvaluation(std::string_view stage, int act) {
    host::StageResult* result = Result(stage);
    if (!result || act < 1 || act > result->acts.size()) return;
    host::Act& played = result->acts[act];
    const std::vector<int> stops(played.stops.begin(), played.stops.end());
    host::Act again = Evaluate(stage, stops);
    // The act pays what its cells show at rest, as the packs shaped it, where that is not what its stops land on: the
    // mystery symbols revealed, the random wilds.
    const std::string_view key = stage == "Bonus" && config.hasBonus ? "Bonus" : "Main";
    const Picture landed = PictureOf(Reels(key), stops);
    Picture shown = landed;
    for (int reel = 0; reel < static_cast<int>(shown.size()); ++reel)
        for (int row = 0; row < static_cast<int>(shown[reel].size()); ++row)
            if (const std::optional<int> symbol = ShownAtRest(stage, act, reel + 1, row + 1)) shown[reel][row] = *symbol;
    if (shown != landed) {
        again = EvaluatePicture(config.maths, key, shown, roundBet_, GetActivePaylines());
        if (feature_ && Reels(key).featureWays) AddFeatureWays(config.maths, key, again, roundBet_);
    }
    // A pack that pays by the player's choice pays again as it paid the answer.
    host::StageResult reshaped;
    reshaped.acts.push_back(std::move(again));
    Shape(stage, reshaped, true);
    again = std::move(reshaped.acts[1]);
    // The host pays what it evaluated again, in place of what it answered first: the game reads the act's win after this.
    const Money change = again.win - played.win;
    played.awards = std::move(again.awards);
    played.win = again.win;
    result->win += change;
    if (replaying_ || spins_.empty()) return;
    credits_ += change;
    spins_.Reevaluated(stage == "Main" ? act : 0, played, change);
}

void SpinLog::AddBonus(const host::StageResult& result) {
    SpinRecord& latest = kept_.back();
    ++latest.bonusSpins;
    latest.bonusPaid += result.win;
    won_ += result.win;
    for (const host::Act& act : result.acts) {
        latest.bonusJackpots += act.JackpotCreditsValue.value_or(0);
        won_ += act.JackpotCreditsValue.value_or(0);
    }
}

void SpinLog::PayBeside(const Money& amount) {
    kept_.back().besideActs += amount;
    won_ += amount;
}

void SpinLog::Reevaluated(int mainAct, const host::Act& again, const Money& change) {
    SpinRecord& latest = kept_.back();
    if (mainAct > 0 && latest.main.acts.Has(mainAct)) {
        latest.main.acts[mainAct] = again;
        latest.main.win += change;
    } else {
        latest.bonusPaid += change;
    }
    won_ += change;
}

const SpinRecord& SpinLog::operator[](std::size_t spin) const {
    if (spin < dropped_ || spin >= size()) Fail("spin {} of {} is not kept", spin + 1, size());
    return kept_[spin - dropped_];
}

void SpinLog::push_back(SpinRecord spin) {
    wagered_ += spin.bet;
    won_ += spin.main.win;
    for (const host::Act& act : spin.main.acts) won_ += act.JackpotCreditsValue.value_or(0);
    kept_.push_back(std::move(spin));
    if (kept_.size() > Kept) kept_.pop_front(), ++dropped_;
}

void DevHost::DoReplayProcess(int replay) {
    if (!game_ || spins_.empty()) return;
    // The spin asked for, from 1; else the one chosen on the replay menu; else the last.
    const int asked = replay >= 1 ? replay : chosenReplay_.value_or(0);
    const int oldest = static_cast<int>(spins_.size() - std::min(spins_.size(), SpinLog::Kept)) + 1;
    const int index = asked >= oldest && asked <= static_cast<int>(spins_.size()) ? asked - 1 : static_cast<int>(spins_.size()) - 1;
    chosenReplay_.reset();
    const SpinRecord& record = spins_[index];
    Note(Cat("replay of spin ", index + 1));
    replaying_ = true;
    roundBet_ = record.bet;
    roundPick_.reset();
    pickedSpins_.reset();
    game_->GameResults["Main"] = record.main;
    StoreBonus(game_->GameResults["Main"]);
    game_->REPLAY_START_CREDITS = record.startCredits;
    game_->WAIT_FOR_SERVER_RESPONSE = false;
}

bool DevHost::PrepReplay() {
    replayQueued_ = chosenReplay_.has_value() && !spins_.empty();
    return replayQueued_;
}

void DevHost::EndReplayMode() {
    chosenReplay_.reset();
    replayQueued_ = false;
}

void DevHost::AddPresentationComponent(std::string_view name) {
    Note(Cat("presentation component ", name));
    components_.emplace(name);
}

// MetaGame.

void DevHost::AddCredits(const Money& amount) {
    credits_ += amount;
}

void DevHost::PayBesideActs(const Money& amount) {
    if (spins_.empty()) Fail("the host pays {} beside the acts with no spin in play", amount.ToText());
    credits_ += amount;
    spins_.PayBeside(amount);
}

// A host without a dim layer of its own has the game draw the dim, by the interface's flag.
void DevHost::DrawDim(bool dim) {
    Note(dim ? "dim" : "no dim");
    if (config.dimsGame && game_ && game_->Platform && game_->Platform->UI) game_->Platform->UI->GameIsDimmed = dim;
}

void DevHost::HandleBuyCreditsWidget() {
    if (!game_ || platform != "CANVAS") return;
    if (storeClosesAt_ && now_ >= *storeClosesAt_) {
        storeClosesAt_.reset();
        Note("the coin store closes");
        DrawDim(false);
    }
    if (storeClosesAt_ || !buttonsReleased_.contains(MOUSE_LEFT)) return;
    const std::string_view widget = "BUY_CREDITS_AREA";
    const double x = GetSceneX(widget, "X"), y = GetSceneY(widget, "Y");
    const double width = GetSceneWidth(widget, "WIDTH"), height = GetSceneHeight(widget, "HEIGHT");
    if (width <= 0 || height <= 0 || mouse_.x < x || mouse_.x > x + width || mouse_.y < y || mouse_.y > y + height) return;
    storeClosesAt_ = now_ + StoreSeconds;
    OpenCoinStore();
    DrawDim(true);
}

void DevHost::OpenCoinStore() {
    if (config.wallet.store <= 0) return Note("the coin store opens, with nothing to sell");
    credits_ += config.wallet.store;
    Note(Cat("the coin store sells ", config.wallet.store.ToText()));
    // As after a failure, the balance is sent until the meter agrees: the pop-up that opened the store may not take it yet.
    resyncCredits_ = true;
}

void DevHost::SyncCredits() {
    if (game_) host::ON_CREDITS_SYNC(*game_, credits_);
}

Money DevHost::GetBaseBet() {
    return baseBetOverride_ ? *baseBetOverride_ : config.wallet.betLevels[betLevel_ - 1];
}

Money DevHost::GetBet() {
    return GetBaseBet().Scaled(GetBetMultiplier());
}

// A tournament's bet is the host's: from the tournament's start the game's bet changes leave it as it stands.
bool DevHost::BetFixed(bool changes) {
    if (!betFixed_) return false;
    if (changes) Note("the tournament's bet stands");
    return true;
}

void DevHost::SetBaseBet(const Money& bet) {
    if (!BetFixed(bet != GetBaseBet())) ChooseBaseBet(bet);
}

void DevHost::ChooseBaseBet(const Money& bet) {
    const auto& levels = config.wallet.betLevels;
    const auto found = std::find(levels.begin(), levels.end(), bet);
    if (found != levels.end()) {
        betLevel_ = static_cast<int>(found - levels.begin()) + 1;
        baseBetOverride_.reset();
    } else if (bet > 0 && bet % Reels("Main").betUnits == 0) {
        baseBetOverride_ = bet;
    }
}

double DevHost::GetBetMultiplier() {
    return config.wallet.betOptions[betOption_ - 1];
}

void DevHost::SetBetMultiplier(int option) {
    if (BetFixed(option != betOption_)) return;
    if (option >= 1 && option <= GetNumberOfBetOptions()) betOption_ = option;
}

double DevHost::GetBetOption(int option) {
    return option >= 1 && option <= GetNumberOfBetOptions() ? config.wallet.betOptions[option - 1] : 0;
}

void DevHost::SetBetLevel(int level) {
    if (level < 1 || level > GetNumberOfBetLevels() || BetFixed(level != betLevel_ || baseBetOverride_)) return;
    betLevel_ = level;
    baseBetOverride_.reset();
}

// Every bet level plays every line. Unlike the bet level itself, this level is an index from 0: index 0 is bet level 1.
int DevHost::GetLinesInBetLevel(int level) {
    return level >= 0 && level < GetNumberOfBetLevels() ? GetActivePaylines() : 0;
}

int DevHost::GetActivePaylines() {
    return static_cast<int>(Reels("Main").paylines.size());
}

void DevHost::CalcInitBet() {
    const int level = betLevel_;
    ChooseBaseBet(*config.wallet.openingBet);
    Note(Cat("opening bet ", config.wallet.openingBet->ToText()));
    if (betLevel_ != level) Later([this] { host::OnBetLevelChange(*game_, betLevel_); });
}

void DevHost::EarnElsewhere() {
    const Wallet& wallet = config.wallet;
    if (!game_ || !(wallet.elsewhereSeconds > 0) || tournament_ || !HasExperience() || now_ - elsewhereAt_ < wallet.elsewhereSeconds)
        return;
    elsewhereAt_ = now_;
    gameXP_ += wallet.elsewhereXP;
    playerXP_ += wallet.elsewhereXP;
    Note(Cat("experience earned elsewhere ", wallet.elsewhereXP.ToText()));
    host::ASynchGameXPUp(*game_, GetGameLevel(), gameXP_, GetLastGameLevelXP(), GetNextGameLevelXP());
    host::ASynchPlayerXPUp(*game_, GetPlayerLevel(), playerXP_, GetLastPlayerLevelXP(), GetNextPlayerLevelXP());
}

void DevHost::SendEndOfActPresentation() {
    Note("end of act");
    if (tournament_) Later([this] { Standings(); });
}

void DevHost::Standings() {
    const auto above = std::count_if(config.wallet.tournamentRivals.begin(), config.wallet.tournamentRivals.end(),
                                     [this](const Money& rival) { return rival > credits_; });
    const int rank = static_cast<int>(above) + 1;
    Note(Cat("tournament score ", credits_.ToText(), ", rank ", rank));
    host::TournamentSetScore(*game_, credits_);
    host::TournamentSetRank(*game_, rank);
}

bool DevHost::IsTimeLeft() {
    return !tournament_ || now_ - StartTime < config.wallet.tournamentSeconds;
}

bool DevHost::HasMaxSpins() {
    return tournament_ && config.wallet.tournamentSpins > 0 && tournamentSpins_ >= config.wallet.tournamentSpins;
}

// Control.

std::string DevHost::GetSubDirectory() {
    return platform == "SMARTPHONE" || platform == "TABLET" ? "MOBILE" : platform;
}

void DevHost::StartTransition(std::string_view name) {
    // The game's empty name ends a transition of the host's own at the host's next frame, as its own end would, so that the
    // game's hold on transitions is let go and a stage that the host swapped to starts.
    if (name.empty() && own_) {
        if (own_->endedByGame) return;
        recorder.Line("transition", "end");
        EndOwnTransitionSound();
        own_->sound = {};
        own_->endedByGame = true;
        return;
    }
    recorder.Line("transition", name.empty() ? "end" : name);
    EndOwnTransitionSound();
    transition_ = std::string(name);
    own_.reset();
    if (name.empty()) return;
    const bool legacy = !game_ || game_->SlotStates.Find(Cat(name, "Start")) || game_->SlotStates.Find(name);
    if (legacy) {
        transitionRequest_ = transition_;
        return;
    }
    // The shared screen's movie and sound of the name play for the longer of their lengths.
    DevScreen& shared = Screen("Slot");
    if (shared.MovieExists(name)) shared.RewindMovie(name);
    const double length = std::max(shared.GetMovieDuration(name), shared.GetSoundDuration(name));
    own_ = OwnTransition{
        .start = now_, .duration = length > 0 ? length : OwnTransitionSeconds, .stageAtStart = std::string(host::CurrentStageName(*game_))};
    if (shared.SoundExists(name)) own_->sound = shared.PlaySound(name, {});
    // The key that led the game here says where the transition goes, before the game clears it; a spent bonus's count
    // must not take a pick on its last spin back to the main stage.
    if (const host::StageResult* const result = Result(host::CurrentStageName(*game_)))
        for (const host::Act& act : result->acts)
            if (act.nextStageKey && act.nextStageKey != "Main" && act.nextStageKey != "Bonus") own_->swaps = false;
    // The game holds its own transitions back from the moment it asks.
    game_->TransitionPlaying = true;
}

// A transition ended early, by the game's empty name or another start, silences its sound.
void DevHost::EndOwnTransitionSound() {
    if (own_ && own_->sound) Screen("Slot").StopVoice(own_->sound);
}

void DevHost::PlayOwnTransition() {
    if (!own_ || !game_) return;
    Game& game = *game_;
    if (own_->endedByGame) return EndOwnTransition();
    game.TransitionPlaying = true;
    const double elapsed = now_ - own_->start;
    DevScreen& shared = Screen("Slot");
    if (shared.MovieExists(transition_)) {
        shared.DrawMovie(transition_, {{.x = 0, .y = 0, .layer = 1'000'000}});
    } else {
        recorder.Draw({.kind = DrawCall::Kind::String,
                       .screen = "Host",
                       .name = "transition",
                       .text = transition_,
                       .place = {.x = config.width / 2, .y = config.height / 2, .layer = 1'000'000},
                       .alignment = host::Align::Center,
                       .height = MenuRow * 2,
                       .progress = std::min(1.0, elapsed / own_->duration)});
    }
    if (!own_->swapped && elapsed >= own_->duration / 2) {
        own_->swapped = true;
        // The game did not ask for this swap, so it hears of it, and its symbols follow to the new stage.
        const std::string before(host::CurrentStageName(game));
        if (own_->swaps && Swap()) host::StagesSwappedByHost(game, before);
    }
    if (elapsed < own_->duration) return;
    recorder.Line("transition", "end");
    own_->sound = {};
    EndOwnTransition();
}

void DevHost::EndOwnTransition() {
    Game& game = *game_;
    const std::string stageAtStart = own_->stageAtStart;
    transition_.clear();
    own_.reset();
    game.TransitionPlaying = false;
    if (host::CurrentStageName(game) != stageAtStart) host::OnStageStart(game);
}

// A transition forced to the stage the game is on swaps nothing, whatever stage the acts lead to next: a game that puts its
// main stage back this way takes the way on to a bonus later, by its own transition.
void DevHost::ForceTransition(std::string_view name) {
    StartTransition(name);
    if (own_ && game_ && name == host::CurrentStageName(*game_)) own_->swaps = false;
}

void DevHost::SwapStages() {
    Swap();
}

void DevHost::ProcessTransitionTriggers() {
    triggered_ = ApplyTriggers();
}

bool DevHost::Swap() {
    if (!game_) return false;
    Game& game = *game_;
    const std::string previous(host::CurrentStageName(game));
    // Triggers that the game had applied before its swap are not applied again, while the acts still lead where they led:
    // a retrigger on the last free spin that adds none leads back to the main stage once its pop-up has applied it.
    std::optional<std::string> next = std::exchange(triggered_, std::nullopt);
    if (!next || next != Lead(previous)) next = ApplyTriggers();
    if (!next) return false;
    recorder.Line("swap", Cat(previous, " ", *next));
    // A key of a feature's own stays in the main stage.
    host::SwapToStage(game, *next == "Bonus" ? "Bonus" : "Main");
    return true;
}

// The act of the stage that leads to another stage, if any.
const host::Act* DevHost::LeadingAct(std::string_view stage) {
    const host::StageResult* result = Result(stage);
    return result ? LeadingAct(*result) : nullptr;
}

// Where the stage's acts lead now, applying nothing. The presentation clears an act's key once it has acted on it, so a
// bonus whose spins are spent goes back by the count.
std::optional<std::string> DevHost::Lead(std::string_view stage) {
    if (const host::Act* const leading = LeadingAct(stage)) return *leading->nextStageKey;
    if (stage == "Bonus" && bonusPlayed_ >= bonusTotal_) return "Main";
    return std::nullopt;
}

// What the act that leads to another stage triggers, and that stage's name; none, said on the console, where no act leads
// anywhere.
std::optional<std::string> DevHost::ApplyTriggers() {
    if (!game_) return std::nullopt;
    Game& game = *game_;
    const std::string previous(host::CurrentStageName(game));
    const host::Act* const leading = LeadingAct(previous);
    const std::optional<std::string> lead = Lead(previous);
    if (!lead) {
        Print(Cat("SwapStages: no act of the ", previous, " stage leads to another stage"));
        return std::nullopt;
    }
    std::string next = *lead;
    if (next == "Bonus") {
        if (!game.BonusStage) {
            Print("SwapStages: the game has no bonus stage");
            return std::nullopt;
        }
        // Entering starts a count of free spins, which the game sets back to 0 itself; a retrigger raises it.
        // The stored results are the bonus's own: stored at its trigger, or, for a bonus that the host did not trigger,
        // gathered afresh as it plays.
        if (previous == "Main") {
            bonusAnswered_ = 0;
            // The count carries on from the last bonus, for a game that does not start it again.
            bonusTotal_ = bonusPlayed_ + pickedSpins_.value_or(leading->nextStageSpins);
            if (!std::exchange(bonusStored_, false)) game.StoredBonusSpins.clear();
            // A new bonus has played no spin: the last bonus's result is not its own, and, as before the first bonus, the
            // stage has none until its first free spin is answered.
            game.GameResults.erase("Bonus");
            // The reel colours are the meter of this round, which the game starts empty.
            reelColours.Clear();
        } else {
            bonusTotal_ += SpinsAdded(*leading);
        }
    }
    return next;
}

void DevHost::SwitchAssets(std::string_view assets) {
    recorder.Line("assets", assets);
}

void DevHost::SwitchLanguage(std::string_view language) {
    recorder.Line("language", language);
}

void DevHost::SwitchStageLanguage(std::string_view stage) {
    recorder.Line("language", Cat("stage ", stage));
}

void DevHost::SwitchSlotLanguage() {
    recorder.Line("language", "slot");
}

void DevHost::InvalidatePaylines() {
    paylines_.clear();
}

void DevHost::RefreshAssets() {
    recorder.Line("assets", "refresh");
}

// The real-money publishers format their amounts themselves, from the text that this hands back: the cents as they come.
// The older generation's tournament meters show this text as it is, so its host writes the amount out.
std::string DevHost::MoneyFormat(std::string_view cents, std::string_view currency) {
    const bool realMoney = publisher == "RAZ" || publisher == "TALVO" || publisher == "OMRA_EMSCRIPTEN";
    if (realMoney && config.layers.front().name != "archive") return std::string(cents);
    const Money amount = Money::Parse(cents);
    const Money whole = (amount.Abs() / 100).Floor();
    std::string digits = whole.ToText();
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    const Money hundredths = amount.Abs() - whole * 100;
    return fmt::format("{}{}{}.{:0>2}", amount < 0 ? "-" : "", currency.empty() ? "" : Cat(currency, " "), digits, hundredths.ToText());
}

void DevHost::ShowPopup(std::string_view popup) {
    Note(popup);
    ++levelUpsToShow_;
}

std::optional<std::string> DevHost::RegistryGet(std::string_view key) {
    const auto found = registry_.find(key);
    return found == registry_.end() ? std::nullopt : std::optional(found->second);
}

// The seed that the game gives, often the calendar's or the clock's seconds, is the same on every run; the run's seed
// keeps the runs apart.
void DevHost::Seed(std::uint64_t seed) {
    const auto half = [](std::uint64_t value, int shift) { return static_cast<std::uint32_t>(value >> shift); };
    std::seed_seq sequence{half(seed_, 0), half(seed_, 32), half(seed, 0), half(seed, 32)};
    gameGenerator_.emplace(sequence);
    Note(fmt::format("the game seeds its generator with {}", seed));
}

void DevHost::Print(std::string_view line) {
    constexpr std::size_t Kept = 1000;
    if (console_.size() == Kept) console_.pop_front();
    console_.emplace_back(line);
    recorder.Line("console", line);
    if (printer) printer(line);
}

// Developer menus: a panel at the left, drawn by the host itself, over the game; a click on a row chooses it.

double DevHost::MenuRowHeight(int rows, double top) const {
    // The title and the keys take a row of the full height each, and a margin stays free at the foot, above the meters.
    double bottom = config.height - 16;
    if (game_ && game_->Settings2)
        if (const std::optional<PanelPoint>& credits = game_->Settings2->creditMeter) bottom = std::min(bottom, credits->y - 16);
    const double room = bottom - top - 2 * MenuRow;
    return rows > 0 ? std::min(MenuRow, room / rows) : MenuRow;
}

host::Point DevHost::MenuRowCentre(int row, int rows, host::Point origin) const {
    return {origin.x + 10, origin.y + MenuRow + (row - 0.5) * MenuRowHeight(rows, origin.y)};
}

int DevHost::MenuRowAt(host::Point point, int rows, host::Point origin) const {
    const double top = origin.y + MenuRow;
    if (point.x < origin.x || point.x > origin.x + MenuWidth || point.y < top) return 0;
    const int row = Floor((point.y - top) / MenuRowHeight(rows, origin.y)) + 1;
    return row <= rows ? row : 0;
}

void DevHost::DrawMenu(std::string_view title, const std::vector<MenuRowText>& rows, std::string_view keys, host::Point origin) {
    const double MenuX = origin.x, MenuY = origin.y;
    constexpr int Layer = 1'000'000;
    const int count = static_cast<int>(rows.size());
    const double rowHeight = MenuRowHeight(count, MenuY), text = rowHeight * 0.75;
    // Text is a little over half its height a character wide; the keys stand in a column after the longest label.
    constexpr double Character = 0.58;
    std::size_t label = 0, key = 0;
    for (const MenuRowText& row : rows) label = std::max(label, row.label.size()), key = std::max(key, row.key.size());
    const double keyColumn = MenuX + (static_cast<double>(label) + 2) * text * Character;
    const double width = std::max({MenuWidth, keyColumn - MenuX + static_cast<double>(key) * text * Character,
                                   static_cast<double>(keys.size()) * MenuRow * 0.55 * Character});
    const double bottom = MenuY + MenuRow + count * rowHeight + MenuRow;
    recorder.Draw({.kind = DrawCall::Kind::Box,
                   .screen = "Host",
                   .name = "menu",
                   .place = {.x = MenuX - 10, .y = MenuY - 6, .layer = Layer},
                   .color = host::Color{0.93, 0.06, 0.07, 0.1},
                   .width = width + 20,
                   .height = bottom - MenuY + 12});
    const auto line = [&](std::string_view content, double x, double y, double height, host::Tint color) {
        if (content.empty()) return;
        recorder.Draw({.kind = DrawCall::Kind::String,
                       .screen = "Host",
                       .name = "menu",
                       .text = std::string(content),
                       .place = {.x = x, .y = y, .layer = Layer},
                       .color = color,
                       .height = height});
    };
    line(title, MenuX, MenuY, MenuRow * 0.7, host::Color{1, 1, 0.85, 0.4});
    for (int row = 1; row <= count; ++row) {
        const double y = MenuY + MenuRow + (row - 1) * rowHeight;
        line(rows[row - 1].label, MenuX, y, text, {});
        line(rows[row - 1].key, keyColumn, y, text, host::Color{1, 0.7, 0.85, 1});
    }
    line(keys, MenuX, bottom - MenuRow + 6, MenuRow * 0.55, host::Color{1, 0.75, 0.75, 0.8});
}

void DevHost::UpdateGaffes(bool leftButtonHeld) {
    if (leftButtonHeld && !heldSince_) heldSince_ = now_;
    if (!leftButtonHeld && !buttonsReleased_.contains(0)) heldSince_.reset();
    const int rows = static_cast<int>(config.gaffes.size());
    std::vector<MenuRowText> list;
    for (int row = 1; row <= rows; ++row) {
        const Gaffe& gaffe = config.gaffes[row - 1];
        list.push_back({Cat(&gaffe == armed_ ? "> " : "  ", gaffe.name), row <= 9 ? Cat("Ctrl-", row) : ""});
    }
    if (list.empty()) list.push_back({"  (the configuration has no gaffes)", ""});
    DrawMenu("Gaffes: the armed one plays on the next spin", list, "click: arm    hold 1.5 s: arm and spin    Ctrl-G: close    F12: reload",
             gaffeMenu_);
    if (buttonsReleased_.contains(0))
        if (const int row = MenuRowAt(mouse_, rows, gaffeMenu_)) armed_ = &config.gaffes[row - 1];
}

void DevHost::UpdateReplays(bool) {
    const int rows = std::min<int>(9, static_cast<int>(spins_.size()));
    std::vector<MenuRowText> list;
    for (int row = 1; row <= rows; ++row) {
        const SpinRecord& spin = spins_[spins_.size() - row];
        list.push_back(
            {fmt::format("spin {}: bet {}, won {}", spins_.size() - row + 1, MoneyText(spin.bet), MoneyText(spin.main.win)), ""});
    }
    DrawMenu("Replays: the last spins, latest first", list, "click: play it again as the next spin    Q: close");
    if (buttonsReleased_.contains(0))
        if (const int row = MenuRowAt(mouse_, rows)) {
            PressHostButton("REPLAY");
            chosenReplay_ = static_cast<int>(spins_.size()) - row + 1;
        }
}

// The rows are the platform's own list, blank separators included. The development platform's key 0 skips the free spins
// in the bonus and sets the largest bet multiplier elsewhere: each of its rows says when.
void DevHost::UpdateShortcuts(bool) {
    if (!game_) return;
    std::vector<MenuRowText> list;
    if (game_->IsPrototype())
        for (const Prototype::Shortcut& row : game_->Ext<Prototype>().ShortcutList)
            list.push_back({row.label, row.key == "0(zero)" ? "0, in the free spins" : row.key == "0" ? "0, in the main game" : row.key});
    else if (game_->Platform && game_->Platform->Input)
        for (const MobileInput::Shortcut& row : game_->Platform->Input->Ext<MobileInput>().ShortcutList)
            list.push_back({row.label, row.key});
    DrawMenu("Shortcuts", list, "click: do it    F1: close");
    if (buttonsReleased_.contains(0)) shortcut_ = MenuRowAt(mouse_, static_cast<int>(list.size()));
}

// The console's last lines, over the foot of the main screen.
void DevHost::DrawConsole() {
    constexpr int Lines = 12;
    constexpr double Height = 22;
    const std::size_t first = console_.size() > Lines ? console_.size() - Lines : 0;
    for (std::size_t line = first; line < console_.size(); ++line)
        recorder.Draw({.kind = DrawCall::Kind::String,
                       .screen = "Host",
                       .name = "console",
                       .text = console_[line],
                       .place = {.x = MenuX, .y = config.height - 40 - (console_.size() - line) * Height, .layer = 1'000'001},
                       .height = Height * 0.75});
}

void DevHost::ReloadLayout() {
    try {
        const Config fresh = LoadConfig(config.file, std::filesystem::path(config.file).parent_path());
        layout_ = fresh.layout.Clone();
        paylines_.clear();
        Print(Cat("layout reloaded from ", config.file));
    } catch (const std::exception& error) {
        Print(Cat("layout not reloaded: ", error.what()));
    }
}

void DevHost::CopyKeyListGaffes() {
    gaffeQueue_.clear();
    for (const Gaffe& gaffe : config.gaffes) gaffeQueue_.push_back(&gaffe);
}

void DevHost::SendNextGaffes() {
    if (gaffeQueue_.empty()) return;
    armed_ = gaffeQueue_.front();
    gaffeQueue_.pop_front();
}

// Bridge.

bool DevHost::Offers(std::string_view event) const {
    return config.bridge && BridgeEvents().contains(event) && std::ranges::find(config.bridgeLacks, event) == config.bridgeLacks.end();
}

void DevHost::Send(std::string_view event, std::initializer_list<host::BridgeValue> arguments) {
    std::string line(event);
    for (const host::BridgeValue& argument : arguments) line += Cat(" ", ValueText(argument));
    recorder.Line("bridge", line);
}

}  // namespace rw::dev
