// The texts that ship: every language has its own text for every id and every key looked up by
// name, so the fallback never shows in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/hint_sentence.h"
#include "i18n/language_manager.h"
#include "platform/harness.h"

namespace {

using Id = LanguageManager::GameLanguageString;
using Table = std::map<std::string, std::string>;

constexpr int kIdCount = 27;  // ids 0 to 26
// Keys the game looks up by name only, outside the ids (progress_not_kept and the reader's: the
// browser build's).
const std::vector<std::string> kNamedKeys = {
    // the calendar of daily boards (screens/calendar_ui_controller.cpp)
    "calendar_title", "calendar_month", "calendar_day", "calendar_streak", "calendar_best",
    "calendar_won_on_the_day", "calendar_won_later", "reader_PrevMonth", "reader_NextMonth", "month_1", "month_2",
    "month_3", "month_4", "month_5", "month_6", "month_7", "month_8", "month_9", "month_10", "month_11", "month_12",
    "weekday_1", "weekday_2", "weekday_3", "weekday_4", "weekday_5", "weekday_6", "weekday_7", "weekday_short_1",
    "weekday_short_2", "weekday_short_3", "weekday_short_4", "weekday_short_5", "weekday_short_6",
    "weekday_short_7", "reader_calendar_cell", "reader_won_on_the_day", "reader_won_later", "reader_list_more",
    "reader_order_size", "reader_day_not_played", "reader_day_closed", "reader_chosen", "reader_calendar_play",
    "reader_labelled",
    "progress_not_kept", "progress_not_saved", "link_copied", "link_opening", "screenshot_saved", "screenshot_not_saved", "already_running", "win_stats",   "best_time",  "difficulty", "new_best", "board_code", "code_copied",  "keys_title", "keys_keyboard", "keys_gamepad",
    "keys_move",   "keys_type",   "keys_pick",  "keys_back", "keys_remove", "keys_peek",    "keys_board",
    "keys_undo",   "keys_win",    "keys_help",
    "tip_title_order_4", "tip_order_4_content_1", "tip_order_4_content_2", "tip_order_4_content_3",
    "tip_title_order_5", "tip_order_5_content_1", "tip_order_5_content_2", "tip_order_5_content_3",
    "keys_step", "win_help", "win_no_help", "best_time_helped",
    "settings_title", "setting_language", "setting_motion", "setting_text_size", "setting_music", "setting_sound",
    "setting_dead_end", "choice_system", "choice_english", "choice_simplified_chinese", "choice_traditional_chinese",
    "choice_full", "choice_reduced", "choice_on", "choice_off", "choice_percent", "setting_theme", "choice_light", "choice_dark",
    "stats_title", "stats_order", "stats_levels_solved", "stats_daily_solved", "stats_daily_on_the_day",
    "stats_current_streak", "stats_best_streak", "stats_best_time", "stats_average_time", "stats_without_help",
    "stats_none", "stats_streak_title", "stats_streak_caption", "stats_streak_best",
    "setting_read_aloud",
    // the code screen's texts and its sentence for each fault of a code (screens/board_code_sentence.cpp)
    "code_title", "code_prompt", "code_open", "code_paste", "code_fault_too_long", "code_fault_bad_character",
    "code_fault_wrong_length", "code_fault_bad_order", "code_fault_bad_check", "code_fault_bad_numbers",
    "code_fault_not_magic", "code_fault_no_blank", "reader_DeleteKey",
    "entry_daily", "entry_new_board", "entry_code", "entry_statistics", "new_board_size", "new_board_difficulty",
    "new_board_not_every", "new_board_in_play", "new_board_none", "new_board_resume", "new_board_fresh",
    // the screen reader's sentences and button names (board/board_reader.cpp, kit/reader_lines.cpp)
    "reader_board", "reader_cell_empty", "reader_cell_given", "reader_cell_placed", "reader_tile",
    "reader_tile_lifted", "reader_placed", "reader_returned", "reader_moved", "reader_swapped", "reader_cleared",
    "reader_row_complete", "reader_column_complete", "reader_diagonal_complete", "reader_won", "reader_BackButton",
    "reader_Back", "reader_Prev", "reader_Next", "reader_HintButton", "reader_EyeButton", "reader_ColorButton",
    "reader_ClearButton", "reader_UndoButton", "reader_RedoButton", "reader_ReplayButton", "reader_MoreButton",
    "reader_NextButton", "reader_Order3", "reader_Order4", "reader_Order5", "reader_SoundButton",
    "reader_MusicButton", "reader_ShareButton", "reader_StepButton", "reader_ShareCodeButton",
    "reader_SettingsButton", "reader_FullscreenButton", "reader_ExitButton", "reader_level_open",
    "reader_level_half_done", "reader_level_solved", "reader_level_locked", "reader_Grade1", "reader_Grade2",
    "reader_Grade3", "reader_Grade4", "reader_Grade5"};
// Named keys whose text is written alike in every language: a language's own name, a percentage,
// a board's size, the dash of a figure not there yet.
const std::vector<std::string> kAlikeInEveryLanguage = {"choice_english", "choice_simplified_chinese",
                                                        "choice_traditional_chinese", "choice_percent",
                                                        "stats_order", "stats_none", "reader_order_size"};

bool alikeInEveryLanguage(size_t text) {
  return text >= kIdCount && text - kIdCount < kNamedKeys.size() &&
         std::ranges::find(kAlikeInEveryLanguage, kNamedKeys[text - kIdCount]) != kAlikeInEveryLanguage.end();
}

// The tables of this run's language manager.
std::map<std::string, const Table*> shippedTables() {
  const LanguageManager& manager = LanguageManager::Instance();
  return {
      {"English", &manager.mEnglish},
      {"Chinese", &manager.mChinese},
      {"ChineseTraditional", &manager.mChineseTraditional},
  };
}

// The texts of the ids in id order, then those of the named keys, as a player of `language` sees them.
std::vector<std::string> textsIn(const std::string& language) {
  LanguageManager::Instance().mSystemLanguage = language;
  const LanguageManager& manager = LanguageManager::Instance();
  std::vector<std::string> texts;
  for (int id = 0; id < kIdCount; ++id) texts.push_back(manager.getStringByEnumValue(static_cast<Id>(id)));
  for (const std::string& key : kNamedKeys) texts.push_back(manager.getStringByKey(key));
  for (const char* key : hint_sentence::keys()) texts.push_back(manager.getStringByKey(key));
  return texts;
}

// A missing text comes back as its key (or the id's number): lower case, digits and "_" only.
bool looksLikeAKey(const std::string& s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

bool hasNonAscii(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool holdsText(const Table& table, const std::string& text) {
  return std::any_of(table.begin(), table.end(), [&](const auto& entry) { return entry.second == text; });
}

TEST(ShippedTextsTest, EveryLanguageHasItsOwnTextForEveryIdAndNamedKey) {
  platform::Harness harness;  // the build's data folder
  for (const auto& [language, table] : shippedTables()) {
    SCOPED_TRACE(language);
    const std::vector<std::string> texts = textsIn(language);
    for (size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_FALSE(texts[i].empty());
      EXPECT_FALSE(looksLikeAKey(texts[i])) << texts[i];
      EXPECT_TRUE(holdsText(*table, texts[i])) << texts[i] << " comes from another language";
      if (language != "English" && !alikeInEveryLanguage(i)) {
        EXPECT_TRUE(hasNonAscii(texts[i])) << texts[i] << " is not translated";
      }
    }
    EXPECT_EQ(table->size(), texts.size()) << "a table holds texts the game never asks for";
    EXPECT_NE(texts[static_cast<int>(Id::rate_content)].find("$$"), std::string::npos);
  }
  EXPECT_FALSE(harness.logged("LanguageManager:"));
}

TEST(ShippedTextsTest, EnglishDiffersFromBothChineseTexts) {
  platform::Harness harness;
  const std::vector<std::string> english = textsIn("English");
  for (const std::string language : {"Chinese", "ChineseTraditional"}) {
    const std::vector<std::string> chinese = textsIn(language);
    for (size_t i = 0; i < english.size(); ++i) {
      if (!alikeInEveryLanguage(i)) {
        EXPECT_NE(english[i], chinese[i]) << language << " text " << i;
      }
    }
  }
}

}  // namespace
