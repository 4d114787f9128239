// One level: its record in memory and its file in the persistent data folder. The reader is
// lenient (white space anywhere, entries in any order, unknown or malformed entries skipped, a
// repeated key taking its last value) unless asked to refuse repeated keys; the writer always
// produces the one compact line. The marking operations change the catalogue record first and
// then rewrite its file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Level {
 public:
  // The level file's keys and separators; SLTUNLOCKED is the key of the solution mark.
  static inline const std::string LEVEL_FILE_STRING_SOLUTION = "SOLUTION";
  static inline const std::string LEVEL_FILE_STRING_PUZZLE = "PUZZLE";
  static inline const std::string LEVEL_FILE_STRING_CURRENT = "CURRENT";
  static inline const std::string LEVEL_FILE_STRING_UNLOCKED = "UNLOCKED";
  static inline const std::string LEVEL_FILE_STRING_SLTUNLOCKED = "SLTUNLOCKED";
  static inline const std::string LEVEL_FILE_STRING_COMMA = ",";
  static inline const std::string LEVEL_FILE_STRING_EQUAL = "=";
  static inline const std::string LEVEL_FILE_STRING_SEMICOLON = ";";

  // The largest level file read: an order-5 level is about 300 bytes.
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;

  // What the reader does with a key given twice: the game's own files take the last value (a
  // line appended to a file reads as an update); the editor's icons refuse such a text.
  enum class RepeatedKeys { LastWins, Refuse };

  // The five entries of a level made in memory; an absent one is written with an empty value.
  struct Entries {
    std::optional<std::string> solution = std::nullopt;
    std::optional<std::string> puzzle = std::nullopt;
    std::optional<std::string> current = std::nullopt;
    std::optional<std::string> unlocked = std::nullopt;
    std::optional<std::string> solutionUnlocked = std::nullopt;
  };

  // Text fields are absent until a file sets them; an absent field is written with an empty value.
  std::optional<std::string> mName;      // level number in decimal, from the file name
  std::optional<std::string> mSolution;  // every number, "," between them, in cell order
  std::optional<std::string> mPuzzle;    // as mSolution, "0" for each cell the player fills
  std::optional<std::string> mCurrent;   // a board in the form of mPuzzle, reset to it on a win
  std::optional<std::string> mUnlocked;          // lock mark "0", "1" or "2"
  std::optional<std::string> mSolutionUnlocked;  // solution mark "0" or "1"
  std::vector<std::string> mNumbers;     // puzzle entries in cell order
  std::vector<std::string> mSLTNumbers;  // solution entries in cell order

  // Appends the puzzle and solution entries to the two lists; false when either text is
  // absent or empty.
  bool getNumbers();
  // The compact file form: SOLUTION, PUZZLE, CURRENT, UNLOCKED, SLTUNLOCKED, each ended by ";".
  std::string toFileString() const;

  // The reading of a level file applied to its bytes or to a seed in memory; `level_name` gives
  // the name. Every white-space character of Unicode is dropped first, a byte-order mark with
  // them, so a file and a seed of the same bytes read alike.
  // With RepeatedKeys::Refuse, any key given twice (known to the format or not) gives nothing.
  static std::optional<Level> fromFileString(std::string_view text, std::string_view level_name,
                                             RepeatedKeys repeated = RepeatedKeys::LastWins);
  // A record without a name from entries made in memory (the editor's icons); nothing when the
  // solution is absent or empty, as for the reader. The values are taken as they are.
  static std::optional<Level> fromEntries(Entries entries);

  // The marking operations take the catalogue record (nullptr: there is none, nothing happens)
  // and the order whose folder holds its file.
  // Solved: lock mark "1" becomes "2", solution mark "0" becomes "1", CURRENT becomes PUZZLE;
  // the file is rewritten even when nothing changed.
  static void completeLevel(Level* lv, int order);
  // Opens a locked level ("0" becomes "1"); anything else is left and not written.
  static void unlockLevel(Level* lv, int order);

  // --- kept for the published interface; nothing in the game calls them yet
  // Reads the level file at the full path `level_name`; nothing when the file is unreadable,
  // empty or has no SOLUTION value.
  static std::optional<Level> getLevelFromFile(const std::string& level_name);
  // Writes `lv` into ms3, ms4 or ms5 by the size of its solution; false when nothing was written.
  static bool saveLevel(const Level& lv);
  // Opens a locked solution ("0" becomes "1"); anything else is left and not written.
  static void unlockLevelSolution(Level* lv, int order);
  // The board as the player left it: CURRENT becomes `current` (a board in the form of PUZZLE)
  // and the file is rewritten; false when the write failed (the record keeps the new board).
  static bool saveBoard(Level* lv, int order, const std::string& current);

 private:
  Level() = default;  // records come only from the reader
};

// The number of levels an order's catalogue holds at most: 8 for order 3, 200 for 4 and 5, 1 for
// any other order.
int levelBound(int order);
// The largest board order whose cells `count` numbers fill: 3 from 9 numbers, 4 from 16, 5 from
// 25 on; nothing below 9.
std::optional<int> orderForCount(size_t count);
// "ms3", "ms4" or "ms5"; nothing for any other order.
std::optional<std::string> levelFolderName(int order);
// The persistent data folder, the order's folder and "level_" + number + ".txt".
std::string levelFilePath(std::string_view folderName, std::string_view number);
