/*
 * Drives the real game for the robustness tests: it lays out the shipped and persistent folders,
 * starts the boot scene on a harness, plays a level by dragging tiles, and reads back the log and
 * the on-screen notice. A test prepares the folders first and then calls boot(), which creates the
 * harness that the playing, logging and notice-counting helpers step or read. Solving needs a
 * level opened beforehand, because it works on the live GameLogic object of the current scene.
 */
#include "board/world_point.h"
#include "robustness/robust_fixture.h"

#include "board/game_logic.h"
#include "game/game.h"
#include "i18n/language_manager.h"
#include "platform/core/files.h"
#include "platform/ui.h"
#include "scenes/scenes.h"
#include "screens/unkept_progress_notice.h"

#include "play_scene.h"

namespace robust {

// A pack left out gets no entry at all, not a dangling link. Creating a link that already exists
// throws, so a test calls this at most once, and before boot().
void GameStart::linkShippedPacks(const std::set<std::string>& missing) {
  const fs::path built = fs::path(VELMORA_BINARY_DIR) / "data";
  fs::create_directories(shipped);
  for (const std::string& pack : kPacks) {
    if (!missing.contains(pack)) fs::create_directory_symlink(built / pack, fs::path(shipped) / pack);
  }
}

void GameStart::fillPersistentLikeAFirstStart() {
  const fs::path built = fs::path(VELMORA_BINARY_DIR) / "data";
  for (const char* order : {"ms3", "ms4", "ms5"}) {
    for (const auto& entry : fs::directory_iterator(built / order)) {
      const std::string name = entry.path().filename().string();
      // Only the level files are copied; anything else in a pack's folder stays out of the
      // persistent one.
      if (name.starts_with("level_")) fixture::writeFile(persistent + "/" + order + "/" + name, fixture::readFile(entry.path()));
    }
  }
  // In the writer's own layout, so a rewrite of the same values leaves the bytes as they are.
  fixture::writeFile(persistent + "/user_data.xml",
                     "<root>\n  <coin>5</coin>\n  <grid>1</grid>\n  <music>1</music>\n  <sound>1</sound>\n"
                     "  <rating>0</rating>\n  <guided>1</guided>\n  <eye>0</eye>\n  <dead_end_warning>0</dead_end_warning>\n"
                     "  <read_aloud>0</read_aloud>\n  <theme>system</theme>\n  <language>system</language>\n  <motion>system</motion>\n  <text_size>100</text_size>\n</root>\n");
}

void GameStart::boot() {
  // A test that wants packs missing has made the shipped folder by now, and its choice is kept;
  // otherwise all packs are linked.
  if (!fs::exists(shipped)) linkShippedPacks();
  scenes::registerAllScenes();
  platform::HarnessOptions options;
  options.dataPath = shipped;
  options.persistentPath = persistent;
  harness = std::make_unique<platform::Harness>(options);
  harness->loadScene("boot");
  harness->advance(1.0f);
}

void GameStart::openLevel(int order, int n) {
  // A failed ASSERT here returns from this helper only: the calling test records the failure and
  // carries on.
  ASSERT_NE(play_scene::openPlayLevel(*harness, order, n), nullptr);
  harness->step(2);
}

// Walks the cells whose given number is "0" and drags onto each a panel tile showing the
// solution's number. If cell 4 is "0" and its solution is "7", the tile numbered 7 goes to the
// centre of cell 4. A cell with no matching tile is passed over, and the result then rests on the
// game's own status, not on a count of drops. Without a level on the board it returns false.
bool GameStart::solveCurrentLevel() {
  platform::SceneObject* holder = platform::findObject("GameLogic");
  GameLogic* logic = holder ? holder->get<GameLogic>() : nullptr;
  if (!logic || !logic->level() || !logic->model()) return false;
  const Level& level = *logic->level();
  const BoardModel& board = *logic->model();
  for (size_t k = 0; k < level.mNumbers.size() && k < level.mSLTNumbers.size(); ++k) {
    if (level.mNumbers[k] != "0") continue;
    for (int tile : board.panel()) {
      if (std::to_string(board.tileNumber(tile)) != level.mSLTNumbers[k]) continue;
      const platform::SceneObject* object = logic->tileObjects()[static_cast<size_t>(tile)];
      harness->dragWorld(object->position(), world(logic->geometry().cellCentre(static_cast<int>(k))));
      harness->step();
      // One tile per cell, and the loop ends before going on over a panel that the drag may have
      // changed.
      break;
    }
  }
  return Game::Instance().mGameStatus == Game::GS_Over;
}

// Matches plain substrings, so "user_data.xml" also finds a line about "user_data.xml.bad"; a
// longer fragment narrows it. A line counts once however often it holds the fragment.
std::vector<std::string> GameStart::logged(const std::string& fragment) const {
  std::vector<std::string> found;
  for (const std::string& line : harness->logLines()) {
    if (line.find(fragment) != std::string::npos) found.push_back(line);
  }
  return found;
}

bool GameStart::unkeptProgressNoticeShowing() const {
  const platform::SceneObject* notice = platform::findObject("Notice");
  // A hidden notice object counts as not showing, and so does a visible one with another text.
  const auto* shown = notice && notice->activeInHierarchy() ? notice->getInChildren<platform::UiText>() : nullptr;
  return shown && shown->text == LanguageManager::Instance().getStringByKey("progress_not_saved");
}

int GameStart::unkeptProgressNoticesIn(float seconds) {
  bool was = unkeptProgressNoticeShowing();
  int shows = 0;
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    harness->step();
    const bool now = unkeptProgressNoticeShowing();
    // Counts only the change from hidden to showing: hidden, showing, showing, hidden, showing
    // gives 2. At 60 frames a second, 0.5 seconds is 30 steps.
    shows += now && !was;
    was = now;
  }
  return shows;
}

int GameStart::unkeptProgressNoticesAfterMoreFailures(const std::function<void()>& moreFailedWrites) {
  // Half a second beyond the display time lets the current notice go; one that comes back during
  // this wait is already counted in the result.
  int shows = unkeptProgressNoticesIn(UnkeptProgressNotice::kShowSeconds + 0.5f);
  EXPECT_FALSE(unkeptProgressNoticeShowing()) << "the notice goes by itself";
  moreFailedWrites();
  return shows + unkeptProgressNoticesIn(UnkeptProgressNotice::kShowSeconds);
}

}  // namespace robust
