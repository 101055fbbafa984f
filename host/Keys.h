#pragma once

// Key and mouse-button codes, as every layer passes them to the queries of `Input` and a host answers them. Most are the
// virtual-key codes of the keys that they name, which the host takes as they are. The punctuation marks have their character
// codes instead, so several share a code with another key (Delete reads as KEY_PERIOD too); that is how hosts send them, and
// layers rely on it.
namespace rw {

// Letters: the upper-case letter's code.
inline constexpr int KEY_A = 65;
inline constexpr int KEY_B = 66;
inline constexpr int KEY_C = 67;
inline constexpr int KEY_D = 68;
inline constexpr int KEY_E = 69;
inline constexpr int KEY_F = 70;
inline constexpr int KEY_G = 71;
inline constexpr int KEY_H = 72;
inline constexpr int KEY_I = 73;
inline constexpr int KEY_J = 74;
inline constexpr int KEY_K = 75;
inline constexpr int KEY_L = 76;
inline constexpr int KEY_M = 77;
inline constexpr int KEY_N = 78;
inline constexpr int KEY_O = 79;
inline constexpr int KEY_P = 80;
inline constexpr int KEY_Q = 81;
inline constexpr int KEY_R = 82;
inline constexpr int KEY_S = 83;
inline constexpr int KEY_T = 84;
inline constexpr int KEY_U = 85;
inline constexpr int KEY_V = 86;
inline constexpr int KEY_W = 87;
inline constexpr int KEY_X = 88;
inline constexpr int KEY_Y = 89;
inline constexpr int KEY_Z = 90;

// Digits.
inline constexpr int KEY_0 = 48;
inline constexpr int KEY_1 = 49;
inline constexpr int KEY_2 = 50;
inline constexpr int KEY_3 = 51;
inline constexpr int KEY_4 = 52;
inline constexpr int KEY_5 = 53;
inline constexpr int KEY_6 = 54;
inline constexpr int KEY_7 = 55;
inline constexpr int KEY_8 = 56;
inline constexpr int KEY_9 = 57;

// Function keys.
inline constexpr int KEY_F1 = 112;
inline constexpr int KEY_F2 = 113;
inline constexpr int KEY_F3 = 114;
inline constexpr int KEY_F4 = 115;
inline constexpr int KEY_F5 = 116;
inline constexpr int KEY_F6 = 117;
inline constexpr int KEY_F7 = 118;
inline constexpr int KEY_F8 = 119;
inline constexpr int KEY_F9 = 120;
inline constexpr int KEY_F10 = 121;
inline constexpr int KEY_F11 = 122;
inline constexpr int KEY_F12 = 123;
inline constexpr int KEY_F13 = 124;
inline constexpr int KEY_F14 = 125;
inline constexpr int KEY_F15 = 126;

// Number pad.
inline constexpr int KEY_NUMPAD0 = 96;
inline constexpr int KEY_NUMPAD1 = 97;
inline constexpr int KEY_NUMPAD2 = 98;
inline constexpr int KEY_NUMPAD3 = 99;
inline constexpr int KEY_NUMPAD4 = 100;
inline constexpr int KEY_NUMPAD5 = 101;
inline constexpr int KEY_NUMPAD6 = 102;
inline constexpr int KEY_NUMPAD7 = 103;
inline constexpr int KEY_NUMPAD8 = 104;
inline constexpr int KEY_NUMPAD9 = 105;
inline constexpr int KEY_MULTIPLY = 106;
inline constexpr int KEY_ADD = 107;
inline constexpr int KEY_SUBTRACT = 109;
inline constexpr int KEY_DECIMAL = 110;
inline constexpr int KEY_DIVIDE = 111;
inline constexpr int KEY_NUMLOCK = 144;

// Editing and movement.
inline constexpr int KEY_BACK = 8;
inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_RETURN = 13;
inline constexpr int KEY_PAUSE = 19;
inline constexpr int KEY_CAPITAL = 20;
inline constexpr int KEY_ESCAPE = 27;
inline constexpr int KEY_SPACE = 32;
inline constexpr int KEY_PRIOR = 33;
inline constexpr int KEY_NEXT = 34;
inline constexpr int KEY_END = 35;
inline constexpr int KEY_HOME = 36;
inline constexpr int KEY_LEFT = 37;
inline constexpr int KEY_UP = 38;
inline constexpr int KEY_RIGHT = 39;
inline constexpr int KEY_DOWN = 40;
inline constexpr int KEY_INSERT = 45;
inline constexpr int KEY_DELETE = 46;
inline constexpr int KEY_SCROLL = 145;

// Modifiers and system keys. 16 and 17 stand for either Shift and either Control key, so a test of KEY_LSHIFT or KEY_RSHIFT
// holds for both Shift keys.
inline constexpr int KEY_RSHIFT = 14;
inline constexpr int KEY_LSHIFT = 16;
inline constexpr int KEY_LCONTROL = 17;
inline constexpr int KEY_LWIN = 91;
inline constexpr int KEY_RWIN = 92;
inline constexpr int KEY_APPS = 93;
inline constexpr int KEY_SLEEP = 95;
inline constexpr int KEY_RCONTROL = 163;
inline constexpr int KEY_LMENU = 164;
inline constexpr int KEY_RMENU = 165;

// Punctuation: character codes. KEY_GRAVE is a code that no key sends.
inline constexpr int KEY_APOSTROPHE = 39;
inline constexpr int KEY_COMMA = 44;
inline constexpr int KEY_MINUS = 45;
inline constexpr int KEY_PERIOD = 46;
inline constexpr int KEY_SLASH = 47;
inline constexpr int KEY_COLON = 58;
inline constexpr int KEY_SEMICOLON = 59;
inline constexpr int KEY_EQUALS = 61;
inline constexpr int KEY_LBRACKET = 91;
inline constexpr int KEY_BACKSLASH = 92;
inline constexpr int KEY_RBRACKET = 93;
inline constexpr int KEY_GRAVE = 999;

// Input-method keys.
inline constexpr int KEY_KANA = 21;
inline constexpr int KEY_KANJI = 25;
inline constexpr int KEY_CONVERT = 28;
inline constexpr int KEY_NOCONVERT = 29;
inline constexpr int KEY_AT = 246;

// Browser and media keys.
inline constexpr int KEY_WEBBACK = 166;
inline constexpr int KEY_WEBFORWARD = 167;
inline constexpr int KEY_WEBREFRESH = 168;
inline constexpr int KEY_WEBSTOP = 169;
inline constexpr int KEY_STOP = 169;
inline constexpr int KEY_WEBSEARCH = 170;
inline constexpr int KEY_WEBFAVORITES = 171;
inline constexpr int KEY_WEBHOME = 172;
inline constexpr int KEY_MUTE = 173;
inline constexpr int KEY_VOLUMEDOWN = 174;
inline constexpr int KEY_VOLUMEUP = 175;
inline constexpr int KEY_NEXTTRACK = 176;
inline constexpr int KEY_PREVTRACK = 177;
inline constexpr int KEY_MEDIASTOP = 178;
inline constexpr int KEY_PLAYPAUSE = 179;
inline constexpr int KEY_MAIL = 180;
inline constexpr int KEY_MEDIASELECT = 181;

// Second names.
inline constexpr int KEY_BACKSPACE = KEY_BACK;
inline constexpr int KEY_NUMPADSTAR = KEY_MULTIPLY;
inline constexpr int KEY_LALT = KEY_LMENU;
inline constexpr int KEY_CAPSLOCK = KEY_CAPITAL;
inline constexpr int KEY_NUMPADMINUS = KEY_SUBTRACT;
inline constexpr int KEY_NUMPADPLUS = KEY_ADD;
inline constexpr int KEY_NUMPADPERIOD = KEY_DECIMAL;
inline constexpr int KEY_NUMPADSLASH = KEY_DIVIDE;
inline constexpr int KEY_RALT = KEY_RMENU;
inline constexpr int KEY_UPARROW = KEY_UP;
inline constexpr int KEY_PGUP = KEY_PRIOR;
inline constexpr int KEY_LEFTARROW = KEY_LEFT;
inline constexpr int KEY_RIGHTARROW = KEY_RIGHT;
inline constexpr int KEY_DOWNARROW = KEY_DOWN;
inline constexpr int KEY_CIRCUMFLEX = KEY_PREVTRACK;

// Mouse buttons.
inline constexpr int MOUSE_LEFT = 0;
inline constexpr int MOUSE_RIGHT = 1;
inline constexpr int MOUSE_MIDDLE = 2;
inline constexpr int MOUSE_BACK = 3;

}  // namespace rw
