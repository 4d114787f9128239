#include "game/level.h"

#include <algorithm>
#include <set>
#include <utility>

#include "game/unkept_progress.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace text = platform::text;

namespace {

// The text after the last "_" of a path that names a level file, cut before its first ".".
std::optional<std::string> nameFromPath(std::string_view level_name) {
  if (level_name.find("level_") == std::string_view::npos) return std::nullopt;
  // A path ending in "ms3/level_12.txt" gives "12". The check above ensures there is an underscore
  // to find.
  std::string_view after = level_name.substr(level_name.rfind('_') + 1);
  return std::string(after.substr(0, after.find('.')));
}

// The key's field, or nullptr for a key the format does not know.
std::optional<std::string>* fieldOf(Level& lv, std::string_view key) {
  // The pointer leads into `lv` itself, so an assignment through it changes the record.
  if (key == Level::LEVEL_FILE_STRING_SOLUTION) return &lv.mSolution;
  if (key == Level::LEVEL_FILE_STRING_PUZZLE) return &lv.mPuzzle;
  if (key == Level::LEVEL_FILE_STRING_CURRENT) return &lv.mCurrent;
  if (key == Level::LEVEL_FILE_STRING_UNLOCKED) return &lv.mUnlocked;
  if (key == Level::LEVEL_FILE_STRING_SLTUNLOCKED) return &lv.mSolutionUnlocked;
  return nullptr;
}

// Calls `each` with every item between `sep`s, the empty ones included.
template <class Each>
void forEachItem(std::string_view list, char sep, Each each) {
  for (size_t start = 0;;) {
    size_t end = list.find(sep, start);
    // For the last item `end` is npos, and substr cuts the oversized length at the end of the
    // list. The callback stops the walk early by returning false; an empty list still yields one
    // empty item.
    if (!each(list.substr(start, end - start)) || end == std::string_view::npos) return;
    start = end + 1;
  }
}

// A well-formed entry is "key=value" with exactly one "="; anything else is skipped.
std::optional<size_t> equalSignOf(std::string_view piece) {
  size_t equal = piece.find('=');
  if (equal == std::string_view::npos || piece.find('=', equal + 1) != std::string_view::npos) return std::nullopt;
  return equal;
}

// With LastWins a later entry overrides an earlier one, the way a line appended to the file would
// read; with Refuse the first repeated key (known or not) stops the reading and gives false.
bool readEntries(std::string_view compact, Level& lv, Level::RepeatedKeys repeated) {
  // The set holds views into `compact`, so that text must stay alive and unchanged during the
  // walk. Malformed entries return before the key is recorded and so never count as repeats.
  std::set<std::string_view> seen;
  bool refused = false;
  forEachItem(compact, ';', [&](std::string_view piece) {
    std::optional<size_t> equal = equalSignOf(piece);
    if (!equal) return true;
    const std::string_view key = piece.substr(0, *equal);
    if (repeated == Level::RepeatedKeys::Refuse && !seen.insert(key).second) {
      refused = true;
      return false;
    }
    // "CURRENT=" stores an empty value, which is present rather than absent, and under LastWins it
    // replaces an earlier one.
    if (std::optional<std::string>* field = fieldOf(lv, key)) *field = piece.substr(*equal + 1);
    return true;
  });
  return !refused;
}

// Appends the items of a "," list up to the first empty one.
void appendUntilEmpty(std::string_view list, std::vector<std::string>& out) {
  // One more than the commas is the most items the list can hold. "1,2,,3" appends just 1 and 2,
  // and a trailing comma adds nothing.
  out.reserve(out.size() + std::count(list.begin(), list.end(), ',') + 1);
  forEachItem(list, ',', [&out](std::string_view item) {
    if (item.empty()) return false;
    out.emplace_back(item);
    return true;
  });
}

// An absent value comes out as "CURRENT=;", so after a round trip through the file it is an empty
// string instead of absent.
void appendEntry(std::string& out, const std::string& key, const std::optional<std::string>& value) {
  out += key;
  out += Level::LEVEL_FILE_STRING_EQUAL;
  if (value) out += *value;
  out += Level::LEVEL_FILE_STRING_SEMICOLON;
}

// A level whose file cannot be written plays on from its record; the run notes it for the player.
bool writeLevelFile(const Level& lv, int order) {
  const bool written = platform::writeFileAtomicLogged(levelFilePath(*levelFolderName(order), lv.mName.value_or("")),
                                                       lv.toFileString());
  if (!written) noteProgressNotKept();
  return written;
}

}  // namespace

int levelBound(int order) {
  switch (order) {
    case 3: return 8;
    case 4:
    case 5: return 200;
    default: return 1;
  }
}

// The largest size is tested first, so 20 numbers give order 4, not 3.
std::optional<int> orderForCount(size_t count) {
  if (count >= 25) return 5;
  if (count >= 16) return 4;
  if (count >= 9) return 3;
  return std::nullopt;
}

std::optional<std::string> levelFolderName(int order) {
  if (order < 3 || order > 5) return std::nullopt;
  return "ms" + std::to_string(order);
}

std::string levelFilePath(std::string_view folderName, std::string_view number) {
  std::string path = platform::persistentDataPath();
  path += platform::kDirSeparator;
  path += folderName;
  path += platform::kDirSeparator;
  path += "level_";
  path += number;
  path += ".txt";
  return path;
}

bool Level::getNumbers() {
  if (!mPuzzle || mPuzzle->empty() || !mSolution || mSolution->empty()) return false;
  // Both lists are appended to, not replaced, so this belongs once on a fresh record; a second
  // call would double every entry.
  appendUntilEmpty(*mPuzzle, mNumbers);
  appendUntilEmpty(*mSolution, mSLTNumbers);
  return true;
}

// The name is left out because it lives in the file name, from which the reader recovers it.
std::string Level::toFileString() const {
  std::string out;
  appendEntry(out, Level::LEVEL_FILE_STRING_SOLUTION, mSolution);
  appendEntry(out, Level::LEVEL_FILE_STRING_PUZZLE, mPuzzle);
  appendEntry(out, Level::LEVEL_FILE_STRING_CURRENT, mCurrent);
  appendEntry(out, Level::LEVEL_FILE_STRING_UNLOCKED, mUnlocked);
  appendEntry(out, Level::LEVEL_FILE_STRING_SLTUNLOCKED, mSolutionUnlocked);
  return out;
}

std::optional<Level> Level::getLevelFromFile(const std::string& level_name) {
  // `level_name` serves twice: as the path to open and as the source of the level's name.
  const platform::FileBytes content = platform::readFileBytes(level_name, kMaxFileBytes);
  if (!content) return std::nullopt;
  return fromFileString(*content, level_name);
}

std::optional<Level> Level::fromFileString(std::string_view text, std::string_view level_name,
                                           RepeatedKeys repeated) {
  Level lv;
  if (!readEntries(text::removeWhitespace(text), lv, repeated)) return std::nullopt;
  lv.mName = nameFromPath(level_name);
  // The result is ignored on purpose of the format's leniency: a level without PUZZLE is still
  // accepted, with both number lists empty. Just a missing or empty SOLUTION rejects it.
  lv.getNumbers();
  if (!lv.mSolution || lv.mSolution->empty()) return std::nullopt;
  return lv;
}

std::optional<Level> Level::fromEntries(Entries entries) {
  // Checked before anything is moved out of the entries. The finished record has no name, so
  // saveLevel refuses it until one is set.
  if (!entries.solution || entries.solution->empty()) return std::nullopt;
  Level lv;
  lv.mSolution = std::move(entries.solution);
  lv.mPuzzle = std::move(entries.puzzle);
  lv.mCurrent = std::move(entries.current);
  lv.mUnlocked = std::move(entries.unlocked);
  lv.mSolutionUnlocked = std::move(entries.solutionUnlocked);
  lv.getNumbers();
  return lv;
}

bool Level::saveLevel(const Level& lv) {
  // The order is derived from the solution alone: nine numbers give order 3 and the folder "ms3".
  // orderForCount gives just 3, 4 or 5, so the folder name below always exists.
  std::optional<int> order = orderForCount(text::split(lv.mSolution.value_or(""), ',').size());
  if (!order) return false;
  // Without a name the file would be "level_.txt", which no start ever reads.
  if (!lv.mName || lv.mName->empty()) {
    platform::log("cannot save a level without a name");
    return false;
  }
  return platform::writeFileAtomicLogged(levelFilePath(*levelFolderName(*order), *lv.mName), lv.toFileString());
}

void Level::completeLevel(Level* lv, int order) {
  if (!lv) return;
  // An absent mark equals no text, so it stays absent, and a level still locked at "0" stays
  // locked.
  if (lv->mUnlocked == "1") lv->mUnlocked = "2";
  if (lv->mSolutionUnlocked == "0") lv->mSolutionUnlocked = "1";
  lv->mCurrent = lv->mPuzzle;
  writeLevelFile(*lv, order);
}

void Level::unlockLevel(Level* lv, int order) {
  // An absent mark also differs from "0", so such a level is neither changed nor written.
  if (!lv || lv->mUnlocked != "0") return;
  lv->mUnlocked = "1";
  writeLevelFile(*lv, order);
}

void Level::unlockLevelSolution(Level* lv, int order) {
  // Same rule as unlockLevel, applied to the solution mark; the lock mark is not touched.
  if (!lv || lv->mSolutionUnlocked != "0") return;
  lv->mSolutionUnlocked = "1";
  writeLevelFile(*lv, order);
}

bool Level::saveBoard(Level* lv, int order, const std::string& current) {
  // The order is checked before the record changes, so a refused call leaves CURRENT as it was and
  // the write helper gets a folder that exists in the naming scheme.
  if (!lv || !levelFolderName(order)) return false;
  lv->mCurrent = current;
  return writeLevelFile(*lv, order);
}
