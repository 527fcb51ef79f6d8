#pragma once

// Keys and tags of the timers and routines GamePlayControl starts, shared by the
// source files the class is spread over (private to them).

namespace SolitaireMarlune {

inline constexpr int kComboTimerId = 1;
inline constexpr int kHintLoopTimerId = 2;
inline constexpr const char* kHintTimerTag = "checkHintTimer";

}  // namespace SolitaireMarlune
