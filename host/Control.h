#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Money.h"
#include "host/Screen.h"

namespace rw::host {

// What the game asks of the host application itself.
class Control {
public:
    virtual std::string GetRuntimePlatform() = 0;
    virtual std::string GetGamePublisher() = 0;
    virtual std::string GetSubDirectory() = 0;
    // The partner firm a web build is made with, whose logo it shows; empty for none.
    virtual std::string GetGamePartner() { return {}; }

    // Runs the host's own transition of that name; an empty name ends it.
    virtual void StartTransition(std::string_view name) = 0;
    // Swaps to the act's next stage; the host then calls PrepStage of the new stage.
    virtual void SwapStages() = 0;
    // Applies what the act's transition triggers (the free spins it awards) ahead of the swap, which then adds nothing more. A
    // host that applies them at the swap alone need not offer it.
    virtual void ProcessTransitionTriggers() {}
    virtual void ForceTransition(std::string_view name) = 0;

    virtual void SwitchAssets(std::string_view assets) = 0;
    virtual void SwitchLanguage(std::string_view language) = 0;
    // The next language for one stage's assets alone, or for the shared ones alone.
    virtual void SwitchStageLanguage(std::string_view) {}
    virtual void SwitchSlotLanguage() {}
    virtual void RefreshAssets() = 0;
    // Reloads the game's modules once the frame has ended.
    virtual void ReloadLua() = 0;
    // The player asked to leave: the host ends the game when it is ready to.
    virtual void Quit() = 0;

    virtual Rect GetWindowRect() = 0;
    // Opens a page in the player's default web browser.
    virtual void OpenInBrowser(std::string_view) {}
    // Switches the host's maximum-bet feature; not every host has one.
    virtual void ToggleFeature(bool) {}
    virtual bool IsFeatureEnabled() { return false; }
    // The device's vibration, where it has one: strength and seconds.
    virtual bool VibrateSupported() { return false; }
    virtual void Vibrate(double, double) {}
    // The cabinet's top glass shows the celebration too, this many pixels above the main screen's.
    virtual bool DrawGlass() { return false; }
    virtual double GlassOffset() { return 0; }
    // Services of store builds; other hosts ignore them.
    virtual void SetBusyState(bool) {}
    // Touch builds: whether the bonus runs, the navigation bar, and the host's own widgets by name.
    virtual void SetInBonus(bool) {}
    virtual void EnableNavBar(bool) {}
    virtual void ShowWidget(std::string_view, bool) {}
    virtual void EnableWidget(std::string_view, bool) {}
    virtual void LogAnalyticsEvent(std::string_view) {}
    virtual void OpenCoinStore() {}
    // Store builds' social services: a post of the bet played on the stage named, whether to ask the player for a rating,
    // the rating prompt itself, and the host's own interface bars shown or hidden.
    virtual void ImplicitShare(const Money&, std::string_view) {}
    virtual bool ShouldWeRate() { return false; }
    virtual void RateMyApp() {}
    virtual void ShowUIBars(bool) {}
    // Touch builds' pop-ups, which the host draws and closes: the level-ups (award credits as text, spins, level), the big win
    // (the win as text, the big-win form, a bonus total), and the dim under them. HidePopup takes "PlayerLevelup" or
    // "GameLevelup".
    virtual void ShowPlayerLevelupPopup(std::string_view, int, int) {}
    virtual void ShowGameLevelupPopup(std::string_view, int, int) {}
    virtual void ShowBigWinPopup(std::string_view, bool, bool) {}
    virtual void HidePopup(std::string_view) {}
    virtual void DrawDim(bool) {}
    // The money text of an amount in cents, written out, with the currency's abbreviation; a host without its own writes the
    // cents as they come.
    virtual std::string MoneyFormat(std::string_view cents, std::string_view) { return std::string(cents); }
    // Exact arithmetic and comparison of decimal texts, for a game's sums beyond a double's digits. What they compute is the
    // host's; a host without its own computes with the exact money type ("+", "-", "*", "/", "%"; "<", "<=", ">", ">=",
    // "==", "~=").
    virtual std::string PreciseOp(std::string_view a, std::string_view operation, std::string_view b) {
        return Operate(Money::Parse(a), operation, Money::Parse(b)).ToText();
    }
    virtual bool PreciseCompare(std::string_view a, std::string_view comparison, std::string_view b) {
        return Compare(Money::Parse(a), comparison, Money::Parse(b));
    }
    // The web canvas's confirmation before maximum-bet play, until the player turns it off.
    virtual bool IsMaxBetPopupEnabled() { return false; }
    virtual void DisableMaxBetPopup() {}
    // Values that outlive the game, such as whether a tutorial has been shown.
    virtual std::optional<std::string> RegistryGet(std::string_view key) = 0;
    virtual void RegistrySet(std::string_view key, std::string_view value) = 0;

protected:
    ~Control() = default;
};

// Seconds and randomness: a game takes both from its host, so that a run can be repeated.
class Clock {
public:
    virtual double Now() = 0;
    // Uniform in [0, 1).
    virtual double Random() = 0;
    // Seconds of the calendar since 1970, which a game may seed by; never a measure of time passed.
    virtual double WallTime() = 0;
    // Starts the generator behind `Random` again from `seed`. The host's own draws, such as its evaluation's, are not the
    // game's and do not follow it.
    virtual void Seed(std::uint64_t seed) = 0;

protected:
    ~Clock() = default;
};

class Console {
public:
    virtual void Print(std::string_view line) = 0;

protected:
    ~Console() = default;
};

}  // namespace rw::host
