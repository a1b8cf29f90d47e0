// Test harness: the environment every window test runs in, and how much it may print.
#pragma once

namespace pegvault::testing {

// Whose language the window tests speak.
enum class TestLanguage {
    English,  // the C locale, whatever LANG, LANGUAGE or LC_* the shell exports
    Desktops, // LANG and LANGUAGE as the test sets them; the LC_* that would override them cleared
};

// The environment of every window test, whatever the shell exports: Qt's
// offscreen platform on a screen of tests/support/screens (the one that
// PEGVAULT_TEST_SCREEN names, the large one unless told), at the scale that
// PEGVAULT_TEST_SCALE gives (1 unless told), with none of the shell's scales,
// font resolution, desktop theme, style, input method or window-system
// session, in the language `language` says. Then each test prints at most a
// bounded number of Qt messages and gtest failures. Call first in main,
// before the QApplication is made and after gtest has taken its arguments.
void setUpTestEnvironment(TestLanguage language);

// The scale a test was asked to run at: PEGVAULT_TEST_SCALE, 1 unless told.
double testScale();

// From here on each test prints at most a bounded number of Qt messages and
// gtest failures (setUpTestEnvironment does this too). Call after gtest has
// taken its arguments.
void boundTestOutput();

} // namespace pegvault::testing
