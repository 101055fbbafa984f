#pragma once

#include <array>
#include <map>
#include <string>

#include "common/Library/State.h"
#include "core/List.h"
#include "core/Money.h"

// The capture of the free games: when an act carries new values for the capture meters, "webCapture" plays the intro of
// the act's capture type, and "webCaptureRollUp" counts the meters up to the new values under the type's loop. The
// centre-capture pack and the older generation build these states each their own way.
namespace rw {

// What the capture adds to the bonus stage record: the shown value of meters 1 to 4, and each one's value as its roll-up
// began.
struct CaptureMeters {
    std::array<Money, 4> captureMeters, oldCaptureMeters;
    Money& Shown(int meter);
    Money& Old(int meter);
};
CaptureMeters& CaptureMetersOf(Game& game);

// Of the meters listed, each that the act's values name rises from its start toward its value by the fraction of the
// roll-up that has passed; one whose value is not higher waits for the end.
void RollCaptureMeters(Game& game, const List<int>& meters, const std::map<int, Money>& next, double fraction);
// Each such meter shows its value, which the next roll-up starts from.
void SetCaptureMeters(Game& game, const List<int>& meters, const std::map<int, Money>& next);

// "webCapture": the capture intro, until the roll-up's time.
struct WebCapture : Kind<WebCapture, State> {
    using Kind::Kind;
    double CaptureTime = 0;
    HOOK(GetMovieForCapture, std::string(int type));
    HOOK(GetSoundForCapture, std::string(int type));
    HOOK(GetTimeUntilRollup, double(int type));
};

// "webCaptureRollUp": the meters count up to their new values.
struct WebCaptureRollUp : Kind<WebCaptureRollUp, State> {
    using Kind::Kind;
    bool ContinueIntroAnimation = false;
    bool RollupSlammed = false;
    double TotalRollupTime = 3.0;
    HOOK(GetMovieForCapture, std::string(int type));
    HOOK(GetSoundForCapture, std::string(int type));
};

WebCaptureRollUp& WebCaptureRollUpOf(Game& game);

// The current act's capture type, and the intro and the loop of a type, movie and sound alike: "CaptureM<type>Intro" and
// "CaptureM<type>Loop".
int CaptureType(Game& game);
std::string CaptureIntro(int type);
std::string CaptureLoop(int type);

// The start of "webCapture": the intro's sound of the act's type, the roll-up's time, and every symbol shown.
void StartCaptureIntro(WebCapture& self, State* previous);
// The capture's end: both movies rewound and both sounds stopped.
void StopCapture(Game& game, std::string_view intro, std::string_view introSound, std::string_view loop, std::string_view loopSound);

}  // namespace rw
