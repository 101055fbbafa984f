#include "devhost/Run.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>

#include "common/BonusUtility/BonusWinMeter.h"
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainUtility/MainNewBet.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "core/Text.h"
#include "devhost/Fortune.h"
#include "devhost/Pack.h"
#include "devhost/Session.h"

namespace rw::dev {
namespace {

ScreenshotWriter screenshotWriter = nullptr;

constexpr int KeyCoinIn = 'R';

// Acts through input only, once before each frame. Its choices come from a generator of its own, so that its input, replayed,
// meets the same outcomes.
class Player {
public:
    Player(PlayerKind kind, Session& session, std::uint64_t seed)
        : kind_(kind), session_(session), generator_(seed ^ 0x9e3779b97f4a7c15ull) {}

    // `idle`: whether the session is at rest, as the caller has just asked; letting go and the fortune player's keys change
    // only the host's input.
    void Act(bool wantsSpin, bool idle) {
        DevHost& host = session_.host;
        Rest();
        // A held press keeps the finger where it is.
        if (buttonHeld_) return;
        if (fortune_.Act(session_, wantsSpin, static_cast<int>(host.spins().size()), [this] { return uniform(); })) return;
        const double waited = host.Time() - session_.StateSince();
        if (CoinsForTheBet(waited)) return;
        // A press in the main win cycle ends the win and spins again: once its spins are played, the player lets the last
        // win run out, and only picks where the game offers places.
        if (!wantsSpin && session_.LastWinRunsOut()) {
            // A roll-up of the bonus's total that outlasts the player's patience is slammed, as a player would; what has
            // settled is left.
            if (waited > 3 && session_.ReturnRollsUp() && Every(1)) return Spin();
            if (waited > 1 && Offered() && Every(1)) Pick();
            return;
        }
        // The development platform's win cycle takes no press to spin while the credits fall short of the bet (the older one's
        // also at exactly the bet), and leaves only by one: a second after a press that it let pass, the player puts coins in.
        if (!session_.SettledInWinCycle()) {
            ignoredSince_.reset();
        } else if (ignoredSince_ && host.Time() - *ignoredSince_ > 1 && host.platform == "PROTOTYPE" &&
                   host.GetCredits() <= host.GetBet()) {
            ignoredSince_.reset();
            return Press(KeyR);
        }
        if (Presses(idle) || BonusPresses()) return;
        // Touch and web builds ask before play goes on at low credits, and leave the pay table by its button: the player keeps
        // playing (the patient one buys where the coin store sells), and goes back to the game. The host's pop-ups between rounds take
        // their buttons too: the autoplay tutorial its OK; the shares are shared by the patient player and skipped by the others.
        const std::string_view state = session_.MainStateName();
        static constexpr std::string_view popups[] = {"lowCredits", "paytable", "autoplayTutorial", "share"};
        if (std::find(std::begin(popups), std::end(popups), state) != std::end(popups) && waited > 1) {
            if (host.Time() - lastTap_ >= 1) {
                lastTap_ = host.Time();
                if (state == "lowCredits")
                    PressTag(kind_ == PlayerKind::Patient && host.config.wallet.store > 0 ? "BUY_BUTTON" : "PLAY_BUTTON");
                else if (state == "autoplayTutorial")
                    PressTag("AUTOPLAY_OK_BUTTON");
                else if (state == "share")
                    PressTag(kind_ == PlayerKind::Patient ? "SHARE_BUTTON" : "PAYTABLE_RETURN_BUTTON");
                // The cabinet with a button deck names its return button by its own tag, which a game that also plays
                // elsewhere keeps in its layout for that cabinet alone.
                else if (host.publisher != "FERNWICK" || !PressTag("RETURN_TO_GAME_BUTTON"))
                    PressTag("PAYTABLE_RETURN_BUTTON");
            }
            return;
        }
        // A game at rest that offers places to pick needs one before it plays on, as a bet panel with nothing staked.
        if (idle && waited > 0.5 && Offered() && Every(1)) return Pick();
        switch (kind_) {
            case PlayerKind::Patient:
                // Spins from idle; when the game has waited long, it presses spin or picks a cell of the reels, in turn.
                // Where the screen offers picks, it takes one after a look.
                if (idle && wantsSpin && waited > 0.5)
                    Spin();
                else if (!idle && waited > 1 && Offered() && Every(1))
                    Pick();
                else if (!idle && waited > 3 && Every(1))
                    (picked_ = !picked_) ? Pick() : Spin();
                break;
            case PlayerKind::Impatient:
                if ((idle && wantsSpin) || (!idle && Every(0.1))) (picked_ = !picked_) && Offered() ? Pick() : Spin();
                break;
            case PlayerKind::Monkey:
                // A game that waits long for the player (a real-money win cycle takes only the spin button) gets its press,
                // and a pick where it offers one.
                if (!idle && waited > 10 && Every(2)) return Offered() ? Pick() : Spin();
                Monkey(idle, wantsSpin);
                break;
        }
    }

    // Whether the configuration's presses have begun and some are left: a coin out among them leaves the wallet spent
    // until a later press puts coins in.
    bool Pressing() const { return pressed_ > 0 && pressed_ < session_.host.config.presses.size(); }

    // Lets go of whatever it holds, and does nothing else this frame.
    void Rest() {
        DevHost& host = session_.host;
        for (const int key : held_) host.ReleaseKey(key);
        held_.clear();
        if (buttonHeld_ && host.Time() >= holdUntil_) host.ReleaseButton(0), buttonHeld_ = false;
    }

private:
    bool Every(double seconds) {
        const double now = session_.host.Time();
        if (now - last_ < seconds) return false;
        last_ = now;
        return true;
    }

    void Press(int key) {
        session_.host.PressKey(key);
        held_.push_back(key);
    }

    void Tap(host::Point point) {
        session_.host.MoveMouse(point);
        session_.host.PressButton(0);
        buttonHeld_ = true;
    }

    // A touch screen's spin or autoplay button where the game holds it. The phone reads these rectangles once, so that a
    // layout reload, which reads the file again, leaves them where the game shows them: the player touches them there.
    std::optional<Area> ShownButton(std::string_view tag) {
        Game* const game = session_.game.get();
        PlatformSettings* const settings = game && game->Platform ? game->Platform->Settings.get() : nullptr;
        const MobileSettings* const touch = settings ? settings->FindExt<MobileSettings>() : nullptr;
        if (!touch) return std::nullopt;
        for (const Area* area : {&touch->spinButton, &touch->autoplayToggle})
            if (area->id == tag && area->width > 0 && area->height > 0) return *area;
        return std::nullopt;
    }

    // The spin press of the platform: the host's own button where the bridge owns the buttons, a tap released inside the
    // spin button on touch screens, and the space bar elsewhere.
    void Spin() {
        DevHost& host = session_.host;
        if (!ignoredSince_ && session_.SettledInWinCycle()) ignoredSince_ = host.Time();
        // RAZ plays a tournament with buttons of its own.
        const std::string_view button = host.config.wallet.tournament && host.publisher == "RAZ" ? "TOURNAMENT_SPIN" : "SPIN";
        if (HostOwnsButtons()) return host.PressHostButton(button);
        const bool touchScreen = host.platform == "SMARTPHONE" || host.platform == "TABLET";
        if (const std::optional<Area> shown = touchScreen ? ShownButton(button) : std::nullopt)
            return Tap({shown->x + shown->width / 2, shown->y + shown->height / 2});
        const double width = host.GetSceneWidth(button, {}), height = host.GetSceneHeight(button, {});
        if (touchScreen && width > 0 && height > 0)
            return Tap({host.GetSceneX(button, {}) + width / 2, host.GetSceneY(button, {}) + height / 2});
        Press(KeySpace);
    }

    // A press of a layout button: the host's own where the bridge owns the buttons, else a tap in the middle of its rectangle;
    // false when the layout has none of that name.
    bool PressTag(std::string_view tag) {
        DevHost& host = session_.host;
        const double width = host.GetSceneWidth(tag, {}), height = host.GetSceneHeight(tag, {});
        if (width <= 0 || height <= 0) return false;
        if (HostOwnsButtons()) {
            host.PressHostButton(tag);
            return true;
        }
        if (const std::optional<Area> shown = ShownButton(tag)) {
            Tap({shown->x + shown->width / 2, shown->y + shown->height / 2});
            return true;
        }
        Tap({host.GetSceneX(tag, {}) + width / 2, host.GetSceneY(tag, {}) + height / 2});
        return true;
    }

    // The configuration's presses, one a second from the game's first rest: a key by its name, else a button by its tag.
    bool Presses(bool idle) {
        DevHost& host = session_.host;
        const std::vector<std::string>& presses = host.config.presses;
        if (pressed_ >= presses.size() || !(idle || pressed_ > 0)) return false;
        if (host.Time() - lastPress_ < 1) return true;
        lastPress_ = host.Time();
        PressNamed(presses[pressed_++]);
        return true;
    }

    // The configuration's bonus presses, one a second from the first frame of each bonus.
    bool BonusPresses() {
        DevHost& host = session_.host;
        const std::vector<std::string>& presses = host.config.bonusPresses;
        if (session_.StageName() != "Bonus") {
            bonusPressed_ = 0;
            return false;
        }
        if (bonusPressed_ >= presses.size()) return false;
        if (host.Time() - lastPress_ < 1) return true;
        lastPress_ = host.Time();
        PressNamed(presses[bonusPressed_++]);
        return true;
    }

    // A key with the modifiers held with it, else a button by its tag.
    void PressNamed(const std::string& press) {
        DevHost& host = session_.host;
        if (const std::optional<std::vector<int>> keys = config::KeysOfPress(press)) {
            for (const int key : *keys) Press(key);
        } else {
            const config::ButtonPress button = config::ButtonOfPress(press);
            PressTag(button.tag);
            // The next press comes a second after the finger is lifted.
            holdUntil_ = lastPress_ = host.Time() + button.seconds.value_or(0);
        }
    }

    bool HostOwnsButtons() const {
        const DevHost& host = session_.host;
        return host.config.bridge && (host.publisher == "RAZ" || host.publisher == "TALVO");
    }

    // The places that the game offers to pick now: only hosts ask it, so the player asks only where it would act on the answer.
    std::vector<Area> Targets() {
        Game* const game = session_.game.get();
        return game && game->PickTargets ? game->PickTargets() : std::vector<Area>{};
    }
    bool Offered() { return !Targets().empty(); }

    // A pick: a tap in the middle of one of the places that the game offers, else on a cell of the reel window, by the
    // layout's geometry.
    void Pick() {
        DevHost& host = session_.host;
        if (const std::vector<Area> targets = Targets(); !targets.empty()) {
            const Area& target = targets[std::min(targets.size() - 1, static_cast<std::size_t>(uniform() * targets.size()))];
            return Tap({target.x + target.width / 2, target.y + target.height / 2});
        }
        const double width = host.GetSceneWidth("SYMBOL", {}), height = host.GetSceneHeight("SYMBOL", {});
        const int reels = host.GetReelCount("Main"), rows = host.GetSegmentCount("Main", 1);
        const int reel = std::min(reels - 1, static_cast<int>(uniform() * reels)),
                  row = std::min(rows - 1, static_cast<int>(uniform() * rows));
        Tap({host.GetSceneX("REELS_TOP_LEFT", {}) + (reel + 0.5) * width, host.GetSceneY("REELS_TOP_LEFT", {}) + (row + 0.5) * height});
    }

    void Monkey(bool idle, bool wantsSpin) {
        DevHost& host = session_.host;
        const double roll = uniform();
        if (idle && wantsSpin && roll < 0.05) return Spin();
        if (roll < 0.10) {
            const host::Point point{uniform() * host.config.width, uniform() * host.config.height};
            // The development platform's credit meter puts coins in, which replace the wallet: in an open round whose wins
            // the meter has yet to show, they could leave it below any bet for good.
            if (!idle && OnCreditMeter(point)) return;
            return Tap(point);
        }
        if (roll < 0.12) {
            const double x = uniform() * host.config.width, y = uniform() * host.config.height;
            const double dx = (uniform() - 0.5) * 800, dy = (uniform() - 0.5) * 800;
            return host.SetSwipe({x, y, x + dx, y + dy, dx * 4, dy * 4});
        }
        if (roll < 0.14) return Press(uniform() < 0.5 ? KeyUp : KeyDown);
        if (roll < 0.16) {
            static constexpr int keys[] = {KeyReturn, KeyLeft, KeyRight, '1', '2', '3', 'P', 'B', 'A', 'S', KeySpace};
            return Press(keys[std::min<int>(std::size(keys) - 1, static_cast<int>(uniform() * std::size(keys)))]);
        }
    }

    // The development platform's main win cycle holds even an act that leads to the bonus while the credits do not cover the
    // bet, and takes no bet key then: the player puts coins in.
    bool CoinsForTheBet(double waited) {
        Game* const game = session_.game.get();
        if (!game || !game->IsPrototype() || game->InBonus() || session_.MainStateName() != "winCycle" || waited < 1) return false;
        if (BetCovered(*game) || !game->Utility().allAwardsShown) return false;
        if (Every(1)) Press(KeyCoinIn);
        return true;
    }

    bool OnCreditMeter(host::Point point) {
        Game* const game = session_.game.get();
        if (!game || !game->IsPrototype() || !game->Platform || !game->Platform->Settings) return false;
        const PrototypeSettings* const settings = game->Platform->Settings->FindExt<PrototypeSettings>();
        if (!settings) return false;
        const Area& meter = settings->creditButton;
        return point.x >= meter.x && point.x <= meter.x + meter.width && point.y >= meter.y && point.y <= meter.y + meter.height;
    }

    double uniform() { return Uniform(generator_); }

    PlayerKind kind_;
    Session& session_;
    std::mt19937_64 generator_;
    std::vector<int> held_;
    bool buttonHeld_ = false, picked_ = false;
    double last_ = 0, lastTap_ = 0, lastPress_ = 0, holdUntil_ = 0;
    // When the player first pressed spin in a settled win cycle that has not left since.
    std::optional<double> ignoredSince_;
    std::size_t pressed_ = 0, bonusPressed_ = 0;
    FortunePlayer fortune_;
};

std::string Json(const Session& session, std::uint64_t seed, int spins, const Money& wagered, const Money& won, std::string_view shown) {
    std::string states;
    for (const auto& [name, times] : session.states) states += fmt::format("{}\"{}\": {}", states.empty() ? "" : ", ", name, times);
    return fmt::format(
        "{{\"config\": \"{}\", \"platform\": \"{}\", \"seed\": {}, \"spins\": {}, \"frames\": {}, \"seconds\": {:.3f}, \"states\": "
        "{{{}}}, \"wagered\": \"{}\", \"won\": \"{}\", \"host_credits\": \"{}\", \"shown_credits\": \"{}\", \"digest\": \"{:016x}\"}}",
        session.host.config.id, session.host.platform + (session.host.publisher.empty() ? "" : "/" + session.host.publisher), seed, spins,
        session.frame, session.host.Time() - DevHost::StartTime, states, wagered, won, const_cast<Session&>(session).host.GetCredits(),
        shown, session.host.recorder.Digest());
}

struct RoundTotal {
    Money paid, jackpots;
};

// What one spin paid, with its free spins: the wins, and the jackpots on top of them.
RoundTotal Totals(const SpinRecord& spin) {
    RoundTotal total{spin.main.win + spin.besideActs + spin.bonusPaid, spin.bonusJackpots};
    for (const host::Act& act : spin.main.acts) total.jackpots += act.JackpotCreditsValue.value_or(0);
    return total;
}

struct ScreenshotAt {
    std::string state;
    double seconds = 0;
};

ScreenshotAt ParseAt(std::string_view at) {
    const std::size_t plus = at.find('+');
    ScreenshotAt parsed{std::string(at.substr(0, plus))};
    if (parsed.state.empty() || parsed.state.back() == ':')
        throw ConfigError("run", "--at", Cat("\"", at, "\" names no state: it is STATE[+SECONDS], as in Main:spin+0.5"));
    if (parsed.state.find(':') == std::string::npos) parsed.state = Cat("Main:", parsed.state);
    if (plus != at.npos) {
        const auto seconds = ParseNumber(at.substr(plus + 1));
        if (!seconds || !(*seconds >= 0))
            throw ConfigError("run", "--at", Cat("\"", at.substr(plus + 1), "\" after the state is no number of seconds, 0 or more"));
        parsed.seconds = *seconds;
    }
    return parsed;
}

void Screenshot(Session& session, const std::string& file) {
    std::string error;
    if (!screenshotWriter) throw ConfigError(file, "--screenshot", "this build has no window to draw with");
    if (!screenshotWriter(session, file, error)) throw ConfigError(file, "--screenshot", error);
}

// The symbol whose assets a name belongs to: the longest symbol name that begins it.
int SymbolOfAsset(const Maths& maths, std::string_view name) {
    int found = -1;
    for (int symbol = 0; symbol < static_cast<int>(maths.symbols.size()); ++symbol)
        if (name.starts_with(maths.symbols[symbol]) && (found < 0 || maths.symbols[symbol].size() > maths.symbols[found].size()))
            found = symbol;
    return found;
}

// The part of an asset of that size that a source rectangle's span shows: no more than the asset has.
double SourceSpan(double from, double to, double size) {
    return size > 0 ? std::min(to, size) - std::max(from, 0.0) : to - from;
}

// At rest, each cell of the reel window shows the symbol that the last act's stops put there: the uppermost symbol asset
// whose centre lies in the cell, or a part of one whose source runs past the art (as a panned picture's) that covers the
// cell's centre: where the game's settings place the cell, else by the layout's reel geometry. A cell of a symbol that
// the game leaves blank may show anything.
std::optional<std::string> PictureMismatch(Session& session) {
    const Config& config = session.host.config;
    const Game& game = *session.game;
    const auto found = game.GameResults.find("Main");
    if (found == game.GameResults.end() || found->second.acts.empty()) return std::nullopt;
    const Tree& layout = config.layout;
    const double left = layout.Number("REELS_TOP_LEFT.X", 0), top = layout.Number("REELS_TOP_LEFT.Y", 0);
    const double width = layout.Number("SYMBOL.WIDTH", 0), height = layout.Number("SYMBOL.HEIGHT", 0);
    const double dividerX = layout.Number("DIVIDER.WIDTH", 0), dividerY = layout.Number("DIVIDER.HEIGHT", 0);
    if (width <= 0 || height <= 0) return std::nullopt;
    DevHost& host = session.host;
    // A symbol by its name, or by its number where the host shows a code beyond the symbols, such as a larger picture's.
    const auto SymbolName = [&config](int symbol) {
        return symbol >= 0 && symbol < static_cast<int>(config.maths.symbols.size()) ? config.maths.symbols[symbol]
                                                                                     : std::to_string(symbol);
    };
    // The symbols drawn, each with the centre and size of what it shows, in the order drawn.
    struct Drawn {
        const DrawCall* draw;
        int symbol;
        double cx, cy, w, h;
        // Whether the source rectangle runs past the art's edge, as a panned picture's does by its nudge.
        bool runsPast;
        // Such a part shows less than the place it is drawn over, and its centre moves off the cell that it would mark: a
        // part of two rows, whose centre lies on the edge between them, a few pixels into the row above. It still shows
        // over the cells whose centres it covers.
        bool Covers(double x, double y) const { return runsPast && x >= cx - w / 2 && x < cx + w / 2 && y >= cy - h / 2 && y < cy + h / 2; }
    };
    const auto RunsPast = [](const DrawCall& draw) {
        const std::optional<host::Rect>& source = draw.source;
        return source && ((draw.width > 0 && (source->left < 0 || source->right > draw.width)) ||
                          (draw.height > 0 && (source->top < 0 || source->bottom > draw.height)));
    };
    std::vector<Drawn> symbols;
    for (const DrawCall& draw : host.recorder.draws) {
        // Symbols are the stage's assets, or the shared ones where the game draws them so.
        if (draw.kind == DrawCall::Kind::String || draw.kind == DrawCall::Kind::Line || (draw.screen != "Main" && draw.screen != "Slot"))
            continue;
        const int symbol = SymbolOfAsset(config.maths, draw.name);
        if (symbol < 0) continue;
        const double w = (draw.source ? SourceSpan(draw.source->left, draw.source->right, draw.width) : draw.width) * draw.place.scaleX;
        const double h = (draw.source ? SourceSpan(draw.source->top, draw.source->bottom, draw.height) : draw.height) * draw.place.scaleY;
        // An asset of no area shows nothing, such as the blank that covered cells of a larger picture draw.
        if (w <= 0 || h <= 0) continue;
        symbols.push_back({&draw, symbol, draw.place.x + w / 2, draw.place.y + h / 2, w, h, RunsPast(draw)});
    }
    for (int reel = 1; reel <= host.GetReelCount("Main"); ++reel)
        for (int row = 1; row <= host.GetSegmentCount("Main", reel); ++row) {
            double x = left + (reel - 1) * (width + dividerX), y = top + (row - 1) * (height + dividerY);
            // Settings may place reels apart from the grid, such as shorter reels centred on the others.
            if (const Settings* const settings = game.Settings2.get();
                settings && settings->reel.Has(reel) && settings->reel[reel].Has(row))
                x = settings->Cell(reel, row).x, y = settings->Cell(reel, row).y;
            const DrawCall* shown = nullptr;
            int shownSymbol = -1;
            for (const Drawn& drawn : symbols) {
                const bool centred = drawn.cx >= x && drawn.cx < x + width && drawn.cy >= y && drawn.cy < y + height;
                if (!centred && !drawn.Covers(x + width / 2, y + height / 2)) continue;
                if (!shown || drawn.draw->place.layer >= shown->place.layer) shown = drawn.draw, shownSymbol = drawn.symbol;
            }
            const std::optional<int> expected = host.ShownAtRest("Main", found->second.acts.size(), reel, row);
            if (!expected || std::ranges::find(config.blankStatics, *expected) != config.blankStatics.end()) continue;
            if (!shown) return fmt::format("reel {} row {} shows no symbol, where the act has {}", reel, row, SymbolName(*expected));
            if (shownSymbol != *expected)
                return fmt::format("reel {} row {} shows {} (\"{}\"), where the act has {}", reel, row, SymbolName(shownSymbol),
                                   shown->name, SymbolName(*expected));
        }
    return std::nullopt;
}

// An input log: a header that names the run, then "FRAME ACTION" lines in frame order.
struct InputLog {
    std::string platform, network;
    std::optional<std::uint64_t> seed;
    std::vector<std::pair<int, std::string>> actions;
    std::size_t next = 0;
};

InputLog ReadInputLog(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw ConfigError(file, "--replay", "cannot be read");
    InputLog log;
    int number = 0, last = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty()) continue;
        if (line.starts_with("#")) {
            if (const std::size_t at = line.find(" platform "); at != line.npos)
                log.platform = line.substr(at + 10, line.find(' ', at + 10) - at - 10);
            if (const std::size_t at = line.find(" network "); at != line.npos)
                log.network = line.substr(at + 9, line.find(' ', at + 9) - at - 9);
            if (const std::size_t at = line.find(" seed "); at != line.npos)
                if (const auto seed = ParseNumber(line.substr(at + 6, line.find(' ', at + 6) - at - 6)))
                    log.seed = static_cast<std::uint64_t>(*seed);
            continue;
        }
        const std::size_t space = line.find(' ');
        const std::optional<double> frame = ParseNumber(line.substr(0, space));
        if (!frame || space == line.npos || *frame < last)
            throw ConfigError(file, fmt::format("line {}", number), "is not \"FRAME ACTION\", in frame order");
        last = static_cast<int>(*frame);
        log.actions.emplace_back(last, line.substr(space + 1));
    }
    return log;
}

}  // namespace

void SetScreenshotWriter(ScreenshotWriter writer) {
    screenshotWriter = writer;
}

RunOutcome Run(const Config& config, const RunOptions& options) {
    if (options.spins < 0) throw ConfigError("run", "--spins", fmt::format("is {}; a run plays 0 spins or more", options.spins));
    if (!options.at.empty() && options.screenshot.empty())
        throw ConfigError("run", "--at", "names the frame of --screenshot, which is missing");
    std::optional<InputLog> replay;
    if (!options.replay.empty()) replay = ReadInputLog(options.replay);
    const std::string platform = !options.platform.empty()             ? options.platform
                                 : replay && !replay->platform.empty() ? replay->platform
                                                                       : config.platforms.front();
    const std::uint64_t seed = options.seed ? *options.seed : replay && replay->seed ? *replay->seed : config.seed;
    Session session(config, platform, seed, options.fps);
    DevHost& host = session.host;
    host.network = options.network;
    host.spoil = options.spoil;
    host.spoilBeside = options.spoilBeside;
    host.spoilFrame = options.spoilFrame;
    host.recorder.spoil = options.spoilCall;
    host.recorder.recording = !options.drawNothing;
    session.probe = options.probe;
    if (replay && !replay->network.empty())
        host.network = replay->network == "flaky" ? Network::Flaky : replay->network == "slow" ? Network::Slow : Network::Instant;
    // Without --at the screenshot shows the last frame.
    const std::optional<ScreenshotAt> shotAt = options.at.empty() ? std::nullopt : std::optional(ParseAt(options.at));

    std::ofstream record;
    if (!options.record.empty()) {
        record.open(options.record);
        if (!record) throw ConfigError(options.record, "--record", "cannot be written");
        static constexpr std::string_view networks[] = {"instant", "slow", "flaky"};
        record << fmt::format("# reelwright input log: config {} platform {} seed {} fps {} network {}\n", config.id, platform, seed,
                              options.fps, networks[static_cast<int>(options.network)]);
        host.recordInput = [&record](const std::string& line) { record << line << '\n'; };
    }

    if (!options.gaffe.empty()) host.ArmGaffe(options.gaffe);

    std::ofstream trace;
    if (!options.trace.empty()) {
        trace.open(options.trace);
        if (!trace) throw ConfigError(options.trace, "--trace", "cannot be written");
        host.recorder.trace = [&trace](const std::string& line) { trace << line << '\n'; };
    }

    RunOutcome outcome;
    Money wagered, won;
    const auto fail = [&](std::string_view check) {
        outcome.exitCode = 1;
        outcome.failure = fmt::format("check failed: {}\n  spin {}, frame {}, state {}\n  reproduce: {}", check, host.spins().size(),
                                      session.frame, session.StateName(), options.command);
    };

    // What stops the boot is nearly always the configuration: a missing layout value, a settings module that is not there.
    try {
        session.Boot();
    } catch (const Error& error) {
        throw ConfigError(config.file, "", Cat("the game does not boot: ", error.what()));
    }
    if (!config.plays) {
        // A base whose states are still to come boots and stops there.
        outcome.summary = Json(session, seed, 0, wagered, won, session.game->MainUtility->credits.ToText());
        return outcome;
    }
    if (!session.game->CurrentMainState) fail("the game has no main state after it booted");

    const int budget = options.frameBudget > 0 ? options.frameBudget : static_cast<int>(session.fps * 600);
    Player player(options.player, session, seed);
    std::size_t roundSpins = 0;
    // The frame of the round's last answer: a long bonus is no hang while the host goes on answering it, nor is a round of
    // several spins, each with its bonus, while the host answers the later ones.
    int roundStart = 0;
    // The answers seen: the spins played, and the free spins of the last.
    std::pair<std::size_t, int> answers{0, 0};
    bool shot = false;
    // How long the screenshot's state has lasted at most, once it was reached.
    std::optional<double> shotStateLasted;
    const auto wallStart = std::chrono::steady_clock::now();
    auto lastProgress = wallStart;
    const bool terminal = options.progress && isatty(fileno(stderr));

    // Asked again after each frame: between two frames the run only reads the game, and the player only gives the host input.
    bool atRest = session.AtRest();
    // Whether the game has offered the coin store since the balance last changed.
    Money balance = host.GetCredits();
    bool storeOffered = false;
    // A round closes on the frame that enters idle, which the state before it drew. That state shows the reels nearly always;
    // one that ends the round on a full screen of its own (a story scene) leaves them to idle, whose first frame is checked.
    bool pictureDue = false;
    const auto checkPicture = [&] {
        try {
            return PictureMismatch(session);
        } catch (const LayoutError& error) {
            // The check places the cells by the layout's reel geometry, which is as much input as what the game reads.
            throw ConfigError(config.file, Cat("layout.", error.path), error.what());
        }
    };
    while (outcome.exitCode == 0) {
        const std::size_t played = host.spins().size();
        const bool roundOpen = played > roundSpins;
        // The player holds still while the screenshot's state lasts towards its time, so that it lasts as long as the game
        // keeps it.
        const bool shotPending = shotAt && !shot && session.StateName() == shotAt->state;
        if (!roundOpen && host.TournamentExited()) break;  // the host has left the game
        if (replay) {
            if (!roundOpen && replay->next == replay->actions.size() && atRest && !shotPending && !pictureDue) break;
            for (; replay->next < replay->actions.size() && replay->actions[replay->next].first <= session.frame + 1; ++replay->next)
                if (!host.PerformInput(replay->actions[replay->next].second))
                    throw ConfigError(options.replay, replay->actions[replay->next].second, "is no input action");
        } else {
            // Whether the game rests is asked only once its spins are played: the questions merely read the game.
            // The player holds still for idle's first frame too, unless a pop-up that the host offers at rest comes first.
            const bool still = shotPending || (pictureDue && session.MainStateName() == "idle");
            if (!roundOpen && static_cast<int>(played) >= options.spins && (atRest || session.SettledInWinCycle()) && !still) break;
            // The wallet is spent; where the coin store sells, once the game has offered it at this balance.
            if (!roundOpen && atRest && host.GetCredits() < host.GetBet() && !still && (config.wallet.store <= 0 || storeOffered) &&
                !player.Pressing())
                break;
            if (still)
                player.Rest();
            else
                player.Act(static_cast<int>(played) < options.spins, atRest);
        }
        try {
            session.Step();
        } catch (const ConfigError&) {
            throw;
        } catch (const LayoutError& error) {
            // A value that the game reads only while it plays is bad input as much as one it reads at boot.
            throw ConfigError(config.file, Cat("layout.", error.path), error.what());
        } catch (const Error& error) {
            fail(Cat("the game stopped with an error: ", error.what()));
            break;
        } catch (const std::exception& error) {
            fail(Cat("the game stopped with a ", NameOf(typeid(error)), ", not an error of its own: ", error.what()));
            break;
        }
        if (session.LostState()) {
            fail("the game returned an empty state");
            break;
        }
        if (host.recorder.nonFinite) {
            fail(Cat("a draw call has a number that is not finite: ", *host.recorder.nonFinite));
            break;
        }
        // The spins that the host has answered: no other is answered before the next frame.
        const std::size_t answered = host.spins().size();
        if (answered > roundSpins) {
            const std::pair<std::size_t, int> seen{answered, host.spins().back().bonusSpins};
            if (seen != answers) roundStart = session.frame, answers = seen;
        }
        // The host closes the game once it has left the tournament, and the run ends after its last spin. No spin follows
        // then, so a round whose last spin won ends in the win cycle, where the game would wait for ever for a press. A
        // round also closes once its win cycle has settled: a player who spins again from there never lets it rest in
        // idle, and its meters would go unchecked.
        const bool closed =
            answered > roundSpins && ((host.TournamentExited() && session.AtRestInWinCycle()) || session.SettledInWinCycle());
        // What follows only reads the game, so whether it rests is asked once.
        atRest = session.AtRest();
        if (host.GetCredits() != balance) balance = host.GetCredits(), storeOffered = false;
        if (session.MainStateName() == "lowCredits") storeOffered = true;
        if (pictureDue && session.IdleDrew()) {
            pictureDue = false;
            if (const std::optional<std::string> mismatch = checkPicture())
                fail(Cat("the reels do not show the act's picture: ", *mismatch));
        }
        if (answered > roundSpins && (atRest || closed)) {
            // The round is over: the meters, as the game computed them, against the host's own figures.
            // A player who spins again before the game rests in idle plays several spins in one round: each counts.
            wagered = host.spins().Wagered();
            won = host.spins().Won();
            const SpinRecord& spin = host.spins().back();
            const auto [paid, jackpots] = Totals(spin);
            // Credits take the bet, every win and every jackpot; the win meter shows the wins.
            const Money expected = host.Replaying() ? spin.startCredits - spin.bet + paid + jackpots : host.GetCredits();
            // A game that rolls the trigger's win up before the bonus shows only the free spins' wins afterwards, unless its
            // free games carried the main win meter in all the same; and only the win of a pack's own stage (a pick) that
            // the spin entered after its win cycle.
            Money shownWin = paid;
            const CarriedWinMeter* const carried =
                session.game->BonusUtility ? session.game->BonusUtility->FindExt<CarriedWinMeter>() : nullptr;
            if (config.layout.Is("PRESENTATION.PRE_ROLL_UP", "TRUE")) {
                if (spin.bonusSpins > 0 && !(carried && carried->carried)) shownWin = paid - spin.main.win;
                if (spin.bonusSpins == 0)
                    for (const PackMaker* pack : PackMakersOf(config))
                        if (const std::optional<Money> alone = pack->stageWin ? pack->stageWin(host, spin.main) : std::nullopt)
                            shownWin = *alone;
            }
            for (const PackMaker* pack : PackMakersOf(config)) {
                if (pack->winMeterShowsBonusJackpots) shownWin += spin.bonusJackpots;
                if (const std::optional<Money> shows = pack->winMeterShows ? pack->winMeterShows(host, spin) : std::nullopt)
                    shownWin = *shows;
            }
            // A later request that came to nothing has cleared the win meter for a spin that never was.
            if (host.RequestLost()) shownWin = 0;
            const StageUtility& main = *session.game->MainUtility;
            std::optional<std::string> mismatch = !options.drawNothing && atRest ? checkPicture() : std::nullopt;
            if (mismatch && !session.IdleDrew()) pictureDue = true, mismatch.reset();
            if (mismatch)
                fail(Cat("the reels do not show the act's picture: ", *mismatch));
            else if (main.credits != expected)
                fail(fmt::format("the credit meter shows {} but the host holds {}", main.credits, expected));
            else if (main.winMeter != shownWin)
                fail(fmt::format("the win meter shows {} but the round paid {}", main.winMeter, shownWin));
            roundSpins = host.spins().size();
        } else if (session.frame - roundStart > budget && answered > roundSpins) {
            fail(fmt::format("the round has not come back to idle within {} frames of the host's last answer", budget));
        } else if (!atRest && answered == roundSpins && session.host.Time() - session.StateSince() > budget / session.fps) {
            fail(fmt::format("the game has stayed in one state for {} frames", budget));
        } else if (!replay && atRest && static_cast<int>(answered) < options.spins &&
                   host.Time() - session.StateSince() > budget / session.fps) {
            fail("the game stays idle: the player's presses start no spin");
        }
        if (shotAt && !shot && session.StateName() == shotAt->state) {
            const double lasted = host.Time() - session.StateSince();
            shotStateLasted = std::max(shotStateLasted.value_or(0), lasted);
            if (lasted >= shotAt->seconds - 1e-9) {
                Screenshot(session, options.screenshot);
                shot = true;
            }
        }
        if (terminal && std::chrono::steady_clock::now() - lastProgress > std::chrono::milliseconds(500)) {
            lastProgress = std::chrono::steady_clock::now();
            std::fprintf(stderr, "\r%s: spin %zu of %d, frame %d, %s   ", config.id.c_str(), host.spins().size(), options.spins,
                         session.frame, session.StateName().c_str());
        }
    }
    if (terminal && lastProgress != wallStart) std::fprintf(stderr, "\n");
    if (outcome.exitCode == 0 && shotAt && !shot) {
        std::string seen;
        for (const auto& [name, times] : session.states) seen += Cat(seen.empty() ? "" : ", ", name);
        fail(shotStateLasted ? fmt::format("{} lasted {:.3f} s at most, short of the {} s that --at asks for the screenshot", shotAt->state,
                                           *shotStateLasted, NumberText(shotAt->seconds))
                             : fmt::format("the run never reached {} for the screenshot; its states were {}", shotAt->state, seen));
    }
    if (!options.screenshot.empty() && !shotAt) Screenshot(session, options.screenshot);
    // The stages and the shared screen take the assets of [assets]; a cabinet's extra screens those of their own tables.
    for (const auto& [screen, banner] : host.recorder.undeclaredBanners) {
        const std::string table = screen == "Main" || screen == "Bonus" || screen == "Slot" ? "assets" : Cat("assets.", screen);
        outcome.notes.push_back(
            fmt::format("{}: nothing is drawn of \"{}\" on the Banners layer of the {} screen, which declares no "
                        "such asset: declare it under [{}.sprites], or [{}.movies] where it moves",
                        config.file, banner, screen, table, table));
    }
    outcome.summary = Json(session, seed, static_cast<int>(host.spins().size()), wagered, won,
                           session.game ? session.game->MainUtility->credits.ToText() : "");
    return outcome;
}

}  // namespace rw::dev
