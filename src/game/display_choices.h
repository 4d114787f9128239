// How the player wants the game shown: its language, its motion and the size of its texts, as the
// settings screen offers them and the user data file keeps them (each by a word of its own).
#pragma once

#include <array>
#include <cstdint>
#include <string>

enum class LanguageChoice { System, English, SimplifiedChinese, TraditionalChinese };
enum class MotionChoice { System, Full, Reduced };

struct DisplayChoices {
  LanguageChoice language = LanguageChoice::System;
  MotionChoice motion = MotionChoice::System;
  std::int32_t textSize = 100;  // per cent of every text's own size: one of kTextSizes
  bool operator==(const DisplayChoices&) const = default;
};

inline constexpr std::array<std::int32_t, 3> kTextSizes{100, 125, 150};

// The word each choice is kept as ("system", "English", "full", ...), and back; a word the
// game does not know reads as following the system.
std::string storedWord(LanguageChoice choice);
std::string storedWord(MotionChoice choice);
LanguageChoice languageChoiceOf(const std::string& word);
MotionChoice motionChoiceOf(const std::string& word);
// A kept text size, or 100 for any other number.
std::int32_t textSizeOf(std::int32_t percent);

// The system language name a language choice stands for ("English", "Chinese",
// "ChineseTraditional"); `system` for LanguageChoice::System.
std::string languageNameOf(LanguageChoice choice, const std::string& system);
