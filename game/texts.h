// The game's texts: every word the rules hand the window, written once.
#pragma once

#include <array>

// Marks one of the game's texts for the translators, with the context the
// window translates it in. The game sees only the text; lupdate, told to read
// this as QT_TRANSLATE_NOOP, finds it here with its context and the `//:`
// comment above it.
#define PEGVAULT_TEXT(context, text) text

namespace pegvault::texts {

// The message boxes. A two-line message is translated line by line.

//: Title of every message box: the game's name.
inline constexpr const char* MessageTitle = PEGVAULT_TEXT("MessageBox", "PegVault");
inline constexpr const char* Winner = PEGVAULT_TEXT("MessageBox", "Yes! You're a winner!");
inline constexpr const char* YouLose = PEGVAULT_TEXT("MessageBox", "Sorry... You lose!");
//: Second line after "Sorry... You lose!"; OK is the box's only button.
inline constexpr const char* WatchTheCode = PEGVAULT_TEXT("MessageBox", "Click OK to watch the code");
//: "realy" is the game's own spelling of the English; translate as "really".
inline constexpr const char* CheatQuestion =
    PEGVAULT_TEXT("MessageBox", "Do you realy want to cheat and watch the code?");
//: Second line after the question whether to cheat.
inline constexpr const char* CheatWarning = PEGVAULT_TEXT("MessageBox", "You will lose this game!");

// The level captions, one for each number of colours and rule on doubles.
// Their lines are written apart by line feeds, which read well in a
// translation file; a caption is translated whole.

//: The level caption, three lines at most of about 120 pixels; keep the leading space.
inline constexpr const char* Caption6NoDoubles = PEGVAULT_TEXT("LevelCaption", " 6 Colors\nNo Doubles");
//: The level caption, three lines at most of about 120 pixels; keep the leading space.
inline constexpr const char* Caption6OneDouble = PEGVAULT_TEXT("LevelCaption", " 6 Colors\nOne Double\nAllowed");
//: The level caption, three lines at most of about 120 pixels; keep the leading space.
inline constexpr const char* Caption6MoreDoubles = PEGVAULT_TEXT("LevelCaption", " 6 Colors\nMore Doubles\nAllowed");
//: The level caption, three lines at most of about 120 pixels; keep the leading space.
inline constexpr const char* Caption7NoDoubles = PEGVAULT_TEXT("LevelCaption", " 7 Colors\nNo Doubles");
//: The level caption, three lines at most of about 120 pixels; keep the leading space.
inline constexpr const char* Caption7OneDouble = PEGVAULT_TEXT("LevelCaption", " 7 Colors\nOne Double\nAllowed");
//: The level caption, three lines at most of about 120 pixels; keep the leading space.
inline constexpr const char* Caption7MoreDoubles = PEGVAULT_TEXT("LevelCaption", " 7 Colors\nMore Doubles\nAllowed");

// The colours' names: the keys the game knows its pegs by, and the words
// the player reads or hears them by.

inline constexpr const char* Red = PEGVAULT_TEXT("PegColor", "Red");
inline constexpr const char* Green = PEGVAULT_TEXT("PegColor", "Green");
inline constexpr const char* Blue = PEGVAULT_TEXT("PegColor", "Blue");
inline constexpr const char* Yellow = PEGVAULT_TEXT("PegColor", "Yellow");
inline constexpr const char* Orange = PEGVAULT_TEXT("PegColor", "Orange");
inline constexpr const char* Brown = PEGVAULT_TEXT("PegColor", "Brown");
inline constexpr const char* Purple = PEGVAULT_TEXT("PegColor", "Purple");

// Every text above, by the context it is translated in.
inline constexpr std::array MessageBoxTexts{MessageTitle, Winner, YouLose, WatchTheCode, CheatQuestion, CheatWarning};
inline constexpr std::array LevelCaptions{Caption6NoDoubles, Caption6OneDouble, Caption6MoreDoubles,
                                          Caption7NoDoubles, Caption7OneDouble, Caption7MoreDoubles};
inline constexpr std::array ColorNames{Red, Green, Blue, Yellow, Orange, Brown, Purple};

} // namespace pegvault::texts
