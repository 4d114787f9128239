/*
 * Converts the display settings to and from their stored form. One table per choice type serves
 * both directions through a pair of templates, so a listed choice reads back as itself.
 */
#include "game/display_choices.h"

#include <algorithm>
#include <utility>

namespace {

template <typename Choice, std::size_t N>
using Words = std::array<std::pair<Choice, const char*>, N>;

// These words are also the language names languageNameOf returns, so a changed word alters that
// name and makes settings kept under the old one read as System.
constexpr Words<LanguageChoice, 4> kLanguageWords{{{LanguageChoice::System, "system"},
                                                {LanguageChoice::English, "English"},
                                                {LanguageChoice::SimplifiedChinese, "Chinese"},
                                                {LanguageChoice::TraditionalChinese, "ChineseTraditional"}}};
constexpr Words<MotionChoice, 3> kMotionWords{
    {{MotionChoice::System, "system"}, {MotionChoice::Full, "full"}, {MotionChoice::Reduced, "reduced"}}};

template <typename Choice, std::size_t N>
std::string wordOf(const Words<Choice, N>& words, Choice choice) {
  for (const auto& [c, word] : words) {
    if (c == choice) return word;
  }
  // Reached only by a choice missing from its table, which would then read back as System.
  return "system";
}

template <typename Choice, std::size_t N>
Choice choiceOf(const Words<Choice, N>& words, const std::string& word) {
  // The match is exact, case included: "english" gives System.
  for (const auto& [c, w] : words) {
    if (word == w) return c;
  }
  return Choice::System;
}

}  // namespace

std::string storedWord(LanguageChoice choice) { return wordOf(kLanguageWords, choice); }
std::string storedWord(MotionChoice choice) { return wordOf(kMotionWords, choice); }
LanguageChoice languageChoiceOf(const std::string& word) { return choiceOf(kLanguageWords, word); }
MotionChoice motionChoiceOf(const std::string& word) { return choiceOf(kMotionWords, word); }

std::int32_t textSizeOf(std::int32_t percent) {
  // An unlisted size is not rounded to the nearest: 125 stays 125, but 130 becomes 100.
  return std::find(kTextSizes.begin(), kTextSizes.end(), percent) != kTextSizes.end() ? percent : 100;
}

std::string languageNameOf(LanguageChoice choice, const std::string& system) {
  return choice == LanguageChoice::System ? system : storedWord(choice);
}
