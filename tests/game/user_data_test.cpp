// The user data file: defaults of a new player, reading what exists, keeping an unreadable file
// aside, and a rewrite after each change of a stored value.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "game/game.h"
#include "game/game_fixture.h"
#include "game/unkept_progress.h"
#include "platform/core/xml.h"

namespace {

// A snapshot of the stored settings: fields() fills one from the running game, written() turns one
// into the expected file content, and the tables hold expected ones. The tables fill it by
// position, so a new member belongs at the end with a default; put in the middle, it would shift
// every brace list below.
struct Stored {
  int coin, grid;
  bool music, sound, rating, guided, eye;
  bool deadEndWarning = false;
  DisplayChoices display{};
  std::string theme = "system";  // a file from before the choice existed follows the system
  bool readAloud = false;        // and so does one from before reading aloud: it stays off
  // The defaulted comparison covers every member, so a member added later is compared without a
  // change here.
  bool operator==(const Stored&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints named values when a comparison
// fails, instead of raw bytes.
void PrintTo(const Stored& s, std::ostream* os) {
  *os << "coin " << s.coin << " grid " << s.grid << " music " << s.music << " sound " << s.sound << " rating "
      << s.rating << " guided " << s.guided << " eye " << s.eye << " dead-end warning " << s.deadEndWarning
      << " language " << storedWord(s.display.language) << " motion " << storedWord(s.display.motion) << " text size "
      << s.display.textSize << " theme " << s.theme << " read aloud " << s.readAloud;
}

// Reads the game's memory, not the file, in the member order of Stored. Tests compare it with
// fileValues() to tell whether memory and file agree.
Stored fields() {
  return {Game::Instance().mUserCoins, Game::Instance().mGridType, Game::Instance().mMusicStatus, Game::Instance().mSoundStatus,
          Game::Instance().mRating,    Game::Instance().mGuided,   Game::Instance().mEyeOpen,
          Game::Instance().mDeadEndWarning, Game::Instance().mDisplay,
          themeChoiceName(Game::Instance().mThemeChoice), Game::Instance().mReadAloud};
}

// The stored values as written, in the writer's element order.
std::vector<std::pair<std::string, std::string>> fileValues(const std::string& path) {
  platform::XmlDocument doc;
  std::vector<std::pair<std::string, std::string>> values;
  // A file that cannot be loaded gives an empty list, which never equals the thirteen entries of
  // written(), so a missing or broken file fails the comparison.
  if (!doc.loadFile(path, Game::kMaxUserDataBytes)) return values;
  // Children are taken in file order with nothing filtered, so an extra, repeated or misplaced
  // element also makes the comparison fail.
  for (const platform::XmlNode& child : doc.document().child("root").children()) {
    values.emplace_back(child.name(), child.text());
  }
  return values;
}

// The expected counterpart of fileValues(). The order is that of the elements in the file, not of
// the members: read_aloud and theme come before the three display choices. The comparison of the
// vectors depends on it, so a reordered writer needs the same change here.
std::vector<std::pair<std::string, std::string>> written(const Stored& s) {
  auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
  return {{"coin", std::to_string(s.coin)}, {"grid", std::to_string(s.grid)}, {"music", flag(s.music)},
          {"sound", flag(s.sound)},         {"rating", flag(s.rating)},       {"guided", flag(s.guided)},
          {"eye", flag(s.eye)},             {"dead_end_warning", flag(s.deadEndWarning)},
          {"read_aloud", flag(s.readAloud)},
          {"theme", s.theme},
          {"language", storedWord(s.display.language)}, {"motion", storedWord(s.display.motion)},
          {"text_size", std::to_string(s.display.textSize)}};
}

// What a start without a file gives, and also a load of a file with no usable root: 5 coins, grid
// 1, music and sound on.
const Stored kNewPlayer{5, 1, true, true, false, false, false, false};
// What a well-formed file with an empty root gives. It differs from a new player in music and
// sound: a switch missing from an existing file is off, while with no file both are on.
const Stored kMissingElements{5, 1, false, false, false, false, false, false};

class UserData : public GameDataTest {};

TEST_F(UserData, FirstStartWritesTheNewPlayerDefaults) {
  Game::Instance();
  EXPECT_EQ(fields(), kNewPlayer);
  EXPECT_FALSE(Game::Instance().mRateDialogAlreadyShown);
  EXPECT_EQ(fileValues(userDataPath()), written(kNewPlayer));
}

struct ReadCase {
  const char* what;
  std::string content;
  Stored expected;
  bool keptAside;  // unreadable: kept as user_data.xml.bad and rewritten from the fields
};

// Three outcomes are told apart. A broken structure or missing root gives a whole new player and a
// kept copy. One bad number or look falls back alone and still causes a copy: coin "lots" with
// grid 2 and music 1 reads as 5, 2 and on. Odd switch texts and unknown display words just take
// their defaults, with no copy and no rewrite.
const ReadCase kReadCases[] = {
    {"all stored", "<root><coin>7</coin><grid>3</grid><music>1</music><sound>0</sound><rating>1</rating>"
                   "<guided>1</guided><eye>1</eye></root>",
     {7, 3, true, false, true, true, true, false}, false},
    {"the dead-end warning on",
     "<root><eye>1</eye><dead_end_warning>1</dead_end_warning></root>", {5, 1, false, false, false, false, true, true},
     false},
    {"the display choices",
     "<root><language>ChineseTraditional</language><motion> reduced </motion><text_size>150</text_size></root>",
     {5, 1, false, false, false, false, false, false, {LanguageChoice::TraditionalChinese, MotionChoice::Reduced, 150}},
     false},
    {"display words of another version read as following the system",
     "<root><language>Klingon</language><motion>sideways</motion><text_size>130</text_size><music>1</music></root>",
     {5, 1, true, false, false, false, false, false}, false},
    {"a text size that is not a number", "<root><text_size>large</text_size><sound>1</sound></root>",
     {5, 1, false, true, false, false, false, false}, true},
    {"only root", "<root/>", kMissingElements, false},
    {"trimmed switches", "<root><music> 1 </music><sound>\n1\t</sound><eye>  1</eye></root>",
     {5, 1, true, true, false, false, true, false}, false},
    {"other switch texts", "<root><music>true</music><sound>yes</sound><rating>2</rating><guided>on</guided>"
                           "<eye></eye></root>",
     kMissingElements, false},
    {"reordered with extras and a declaration",
     "<?xml version=\"1.0\"?>\n<root>\n  <eye>1</eye>\n  <extra>9</extra>\n  <grid> 4 </grid>\n  <coin>-2</coin>\n"
     "  <music>1</music>\n</root>\n",
     {-2, 4, true, false, false, false, true, false}, false},
    {"grid out of range stays", "<root><grid>9</grid><coin>12</coin></root>", {12, 9, false, false, false, false, false, false},
     false},
    {"not well-formed", "<root><coin>7</coin><music>1</music>", kNewPlayer, true},
    {"empty file", "", kNewPlayer, true},
    {"binary garbage", std::string("\x00\xff<root\x01>\x9c", 9), kNewPlayer, true},
    {"no root", "<settings><coin>7</coin><music>1</music></settings>", kNewPlayer, true},
    {"root not at the top", "<data><root><coin>7</coin></root></data>", kNewPlayer, true},
    {"coin not a number", "<root><coin>lots</coin><grid>2</grid><music>1</music></root>",
     {5, 2, true, false, false, false, false, false}, true},
    {"grid not a number", "<root><coin>3</coin><grid>2.5</grid><sound>1</sound></root>",
     {3, 1, false, true, false, false, false, false}, true},
    {"empty coin", "<root><coin/><eye>1</eye></root>", {5, 1, false, false, false, false, true, false}, true},
    {"dark look", "<root><theme>dark</theme></root>", {5, 1, false, false, false, false, false, false, {}, "dark"}, false},
    {"light look, trimmed", "<root><theme> light\n</theme></root>",
     {5, 1, false, false, false, false, false, false, {}, "light"}, false},
    {"following the system", "<root><theme>system</theme><eye>1</eye></root>",
     {5, 1, false, false, false, false, true, false, {}, "system"}, false},
    {"reading aloud on", "<root><read_aloud>1</read_aloud><eye>1</eye></root>",
     {5, 1, false, false, false, false, true, false, {}, "system", true}, false},
    {"reading aloud of another text stays off", "<root><read_aloud>yes</read_aloud></root>", kMissingElements, false},
    {"a look of no name", "<root><theme>Dark</theme><eye>1</eye></root>", {5, 1, false, false, false, false, true, false},
     true},
};

// Each case is loaded in the same run, after a start that found no file.
TEST_F(UserData, ExistingFilesReadByTheRules) {
  // The same Game serves all the cases, so a load that left a field unset would show the value of
  // the case before.
  Game& game = Game::Instance();
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.what);
    fixture::writeFile(userDataPath(), c.content);
    // The first copy name must be free again, or the next damaged file would be kept under a later
    // name and the check of ".bad" would read an old copy.
    std::filesystem::remove(userDataPath() + ".bad");
    logLines.clear();

    game.loadUserData();

    EXPECT_EQ(fields(), c.expected);
    // The flag has to follow the rating in both directions, since a rated case may be followed by
    // an unrated one in the same run.
    EXPECT_EQ(Game::Instance().mRateDialogAlreadyShown, c.expected.rating);
    if (c.keptAside) {
      EXPECT_EQ(fixture::readFile(userDataPath() + ".bad"), c.content);
      // The copy holds the damaged bytes, while the file itself is already rewritten with the
      // values that could be read plus defaults for the rest.
      EXPECT_EQ(fileValues(userDataPath()), written(c.expected));
      ASSERT_EQ(logLines.size(), 1u);
      EXPECT_NE(logLines[0].find(userDataPath() + ".bad"), std::string::npos) << logLines[0];
    } else {
      EXPECT_EQ(fixture::readFile(userDataPath()), c.content);  // loading writes nothing back
      EXPECT_FALSE(platform::fileExists(userDataPath() + ".bad"));
      EXPECT_TRUE(logLines.empty());
    }
  }
}

namespace fs = std::filesystem;

// Something in the file's place that cannot be read, even by root; `kept` checks what is at a path.
struct UnreadableCase {
  const char* what;
  // Creates the unreadable thing at the path.
  std::function<void(const std::string& path)> make;
  // Takes the path to look at, because the thing is expected under the ".bad" name in one test and
  // still in its first place in another.
  std::function<bool(const std::string& path)> kept;
};

// The folder has to stay the first entry, as a later test takes it by index. Its inner file shows
// that the content moved along. Opening a FIFO for reading would normally block until a writer
// came, so a load that tried it could hang here.
const UnreadableCase kUnreadable[] = {
    {"a folder",
     [](const std::string& p) {
       fs::create_directory(p);
       fixture::writeFile(p + "/inside", "mine");
     },
     [](const std::string& p) { return fixture::readFile(p + "/inside") == "mine"; }},
    {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
     [](const std::string& p) { return fs::is_fifo(fs::symlink_status(p)); }},
    {"a link to nothing", [](const std::string& p) { fs::create_symlink("gone.xml", p); },
     [](const std::string& p) { return fs::is_symlink(p) && fs::read_symlink(p) == "gone.xml"; }},
};

// Read nothing, overwrite nothing: the thing is renamed aside and a new player starts.
TEST_F(UserData, AnUnreadableFileIsMovedAsideUnread) {
  Game& game = Game::Instance();
  for (const UnreadableCase& c : kUnreadable) {
    SCOPED_TRACE(c.what);
    fs::remove_all(userDataPath());
    // A kept folder from the pass before is not empty, so remove_all is needed; a plain remove
    // would fail on it.
    fs::remove_all(userDataPath() + ".bad");
    c.make(userDataPath());
    // A new player has music on, so switching it off first proves that the load sets the defaults
    // rather than leaving the old values in place.
    game.mMusicStatus = false;
    logLines.clear();

    game.loadUserData();

    EXPECT_EQ(fields(), kNewPlayer);
    EXPECT_TRUE(c.kept(userDataPath() + ".bad"));
    EXPECT_EQ(fileValues(userDataPath()), written(kNewPlayer));
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("moved unread to " + userDataPath() + ".bad"), std::string::npos) << logLines[0];
  }
}

// Earlier kept copies at every name a copy may take: a file holding "copy <k>" at each.
void takeEveryKeptCopyName(const std::string& path) {
  // Copies count from 1 up to and including the bound: number 1 is ".bad", number 2 ".bad.2", and
  // the last ".bad.10".
  for (int k = 1; k <= platform::kMaxKeptCopies; ++k) {
    fixture::writeFile(platform::keptCopyName(path, k), "copy " + std::to_string(k));
  }
}

// With every kept-copy name taken, something unreadable is neither moved nor ever written over:
// the run keeps a new player's settings for itself.
TEST_F(UserData, AnUnreadableFileThatCannotBeMovedIsLeftAsItIs) {
  // One byte over the cap, the smallest size that must be refused.
  const std::string tooLarge(Game::kMaxUserDataBytes + 1, ' ');
  const std::pair<const char*, std::function<void(const std::string&)>> unreadable[] = {
      {"a folder", kUnreadable[0].make},
      {"a file above the cap", [&](const std::string& p) { fixture::writeFile(p, tooLarge); }},
  };
  Game& game = Game::Instance();
  // Done once for both cases, since nothing in the loop may change these files; the checks below
  // confirm it each time.
  takeEveryKeptCopyName(userDataPath());
  for (const auto& [what, make] : unreadable) {
    SCOPED_TRACE(what);
    fs::remove_all(userDataPath());
    make(userDataPath());
    logLines.clear();

    game.loadUserData();
    // A change normally saves at once, so this is the moment when the file would be overwritten if
    // the failed load had not stopped writing for the run.
    game.changeEye();

    // New player values with the eye toggled on: the change works in memory although it is not
    // stored.
    EXPECT_EQ(fields(), (Stored{5, 1, true, true, false, false, true, false}));
    // The name is a plain character pointer, so one side is made a std::string to compare the text
    // and not the addresses.
    if (what == std::string("a folder")) {
      EXPECT_TRUE(kUnreadable[0].kept(userDataPath()));
    } else {
      EXPECT_EQ(fixture::readFile(userDataPath()), tooLarge);
    }
    for (int k = 1; k <= platform::kMaxKeptCopies; ++k) {
      EXPECT_EQ(fixture::readFile(platform::keptCopyName(userDataPath(), k)), "copy " + std::to_string(k));
    }
    // One line covers both the load and the later change; the save that is held back adds none of
    // its own.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("holds an earlier copy); left as it is"), std::string::npos) << logLines[0];
    EXPECT_TRUE(progressNotKept());
  }
}

// A kept copy is never replaced: each damaged file in turn gets a name of its own, the first one
// staying "user_data.xml.bad". Once all of them are taken the damaged file is left as it is, and
// nothing is written over it for the rest of the run.
TEST_F(UserData, EachDamagedFileGetsAKeptCopyOfItsOwnUpToTheBound) {
  const struct {
    const char* what;
    int taken;           // earlier copies, from the first
    const char* keptAs;  // empty: no copy
  } cases[] = {
      {"the first", 0, ".bad"}, {"the second", 1, ".bad.2"}, {"the last", 9, ".bad.10"}, {"past the bound", 10, ""}};
  Game& game = Game::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the copies of the previous case, so that exactly `taken` names are occupied. With 9
    // taken the next copy is ".bad.10"; with 10 taken no name is left.
    for (int k = 1; k <= platform::kMaxKeptCopies; ++k) fs::remove(platform::keptCopyName(userDataPath(), k));
    for (int k = 1; k <= c.taken; ++k) {
      fixture::writeFile(platform::keptCopyName(userDataPath(), k), "copy " + std::to_string(k));
    }
    // The case name inside the XML comment makes each damaged file different, so a copy left by
    // another case cannot pass for this one. The coin is the damaged part; grid 2 is still
    // readable.
    const std::string damaged = std::string("<root><coin>lots</coin><grid>2</grid><!-- ") + c.what + " --></root>";
    fixture::writeFile(userDataPath(), damaged);
    logLines.clear();

    game.loadUserData();
    // The change after the load shows whether saving still works: it reaches the file when a copy
    // was kept and must leave the file alone when none was.
    game.changeEye();

    for (int k = 1; k <= c.taken; ++k) {
      EXPECT_EQ(fixture::readFile(platform::keptCopyName(userDataPath(), k)), "copy " + std::to_string(k));
    }
    ASSERT_EQ(logLines.size(), 1u);
    // An empty string starts with its terminating zero, so this is false for the case past the
    // bound.
    if (*c.keptAs) {
      EXPECT_EQ(fixture::readFile(userDataPath() + c.keptAs), damaged);
      // The comma after the name matters: without it, a search for ".bad" would also match a line
      // naming ".bad.2".
      EXPECT_NE(logLines[0].find("kept as " + userDataPath() + c.keptAs + ","), std::string::npos) << logLines[0];
      EXPECT_EQ(fileValues(userDataPath()), written(fields()));
    } else {
      EXPECT_EQ(fixture::readFile(userDataPath()), damaged);
      EXPECT_NE(logLines[0].find("nor kept aside (every name from " + userDataPath() + ".bad to " + userDataPath() +
                                 ".bad.10 holds an earlier copy); left as it is, the settings are kept for this run only"),
                std::string::npos)
          << logLines[0];
    }
    // The same in all four cases: 5 coins as the default for "lots", grid 2 from the file, music
    // and sound off because they are missing, and the eye on from the change.
    EXPECT_EQ(fields(), (Stored{5, 2, false, false, false, false, true, false}));
    EXPECT_EQ(progressNotKept(), !*c.keptAs);
  }
}

// The game writes only regular files: a link in the settings' place is read through, never written
// over, and one line says so truthfully; no copy is claimed, none is made.
TEST_F(UserData, ALinkIsReadThroughAndNeverWrittenOver) {
  const struct {
    const char* what;
    std::string content;
    int coins;
    // The part of the log line that tells of damage, placed between the fixed texts before and
    // after it; empty when the target reads whole.
    std::string said;
  } cases[] = {
      {"to readable settings", "<root><coin>7</coin><music>1</music></root>", 7, ""},
      {"to damaged settings", "<root><coin>lots</coin><music>1</music></root>", 5,
       "; it cannot be read whole (\"coin\" is not a whole number)"},
  };
  Game& game = Game::Instance();
  const std::string elsewhere = root.path() + "/elsewhere.xml";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the link itself, not its target, so a new link can be made in the same place.
    fs::remove(userDataPath());
    fixture::writeFile(elsewhere, c.content);
    fs::create_symlink(elsewhere, userDataPath());
    logLines.clear();

    game.loadUserData();
    game.changeEye();

    EXPECT_EQ(game.mUserCoins, c.coins);
    // Music is on in both targets, so even the damaged one is read for what it holds; only its
    // coins fall back to 5.
    EXPECT_TRUE(game.mMusicStatus);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], userDataPath() + " is a symbolic link, which the game reads through and never writes over" +
                               c.said + "; the settings are kept for this run only");
    // The two checks catch different mistakes: replacing the path by a rename would turn the link
    // into a regular file, and writing through it would change the target.
    EXPECT_TRUE(fs::is_symlink(userDataPath()));
    EXPECT_EQ(fixture::readFile(elsewhere), c.content);
    // symlink_status does not follow links, so a dangling link under the copy name would be
    // noticed as well.
    EXPECT_FALSE(fs::exists(fs::symlink_status(userDataPath() + ".bad")));
    EXPECT_TRUE(progressNotKept());
  }
}

TEST_F(UserData, ARatedPlayerIsNeverAskedAgainNextStart) {
  // The file must be in place before the first Instance() call, which is what loads it.
  fixture::writeFile(userDataPath(), "<root><rating>1</rating></root>");
  Game::Instance();
  EXPECT_TRUE(Game::Instance().mRating);
  EXPECT_TRUE(Game::Instance().mRateDialogAlreadyShown);
}

// Callers rely on the file holding every stored field as soon as a change returns.
TEST_F(UserData, EveryChangeIsInTheFileAtOnce) {
  Game& game = Game::Instance();
  // The changes run in this order on one game and add up to the final check, so moving or adding
  // an entry may change the expected values there.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"eye on", [] { Game::Instance().changeEye(); }},
      {"eye off again", [] { Game::Instance().changeEye(); }},
      {"dead-end warning on", [] { Game::Instance().changeDeadEndWarning(); }},
      {"colour set", [] { Game::Instance().changeGridType(); }},
      {"dark look", [] { Game::Instance().setThemeChoice(ThemeChoice::Dark); }},
      {"number shown (not stored)", [] { Game::Instance().changeNumber(); }},
      {"coins spent", [&] { game.ConsumeCoins(2); }},
      {"coins rewarded", [&] { game.RewardVideoCoins(4); }},
      {"guided by the board", [&] {
         // The field is set directly, which saves nothing, so the save has to be called by hand as
         // part of this change.
         Game::Instance().mGuided = true;
         game.saveUserData();
       }},
  };
  for (const auto& [what, change] : changes) {
    // With the file gone before every change, whatever is found afterwards was written by that
    // change. Even the one that is not stored has to write the whole file again.
    std::filesystem::remove(userDataPath());
    change();
    EXPECT_EQ(fileValues(userDataPath()), written(fields())) << what;
  }
  // The sum of the changes: 5 coins less 2 plus 4 is 7, the grid went from 1 to 2, the eye was
  // toggled twice and is off, and the warning, guided and the dark look are set.
  EXPECT_EQ(fields(), (Stored{7, 2, true, true, false, true, false, true, {}, "dark"}));
}

TEST_F(UserData, AFailedWriteIsLoggedAndTheGameKeepsItsValues) {
  Game::Instance();
  const std::string before = fixture::readFile(userDataPath());
  {
    // The block limits the failure to this one change; the object is gone again before the checks.
    DiskFull full;
    Game::Instance().changeEye();
  }
  EXPECT_TRUE(Game::Instance().mEyeOpen);
  // The old content is still whole, so a failed write must not have truncated or partly replaced
  // the file.
  EXPECT_EQ(fixture::readFile(userDataPath()), before);
  ASSERT_EQ(logged("cannot write " + userDataPath() + " (").size(), 1u);
}

// A file over the cap is not read: it is moved aside as it is and the settings start afresh; one
// of exactly the cap is read.
TEST_F(UserData, AFileAboveTheCapIsMovedAsideUnread) {
  const std::string stored = "<root><coin>7</coin><music>1</music></root>";
  // Padded with newlines, which XML allows after the root, to exactly the cap. One more newline
  // puts it over, so the two files differ in size alone and not in what they store.
  const std::string atCap = stored + std::string(Game::kMaxUserDataBytes - stored.size(), '\n');
  fixture::writeFile(userDataPath(), atCap + "\n");

  Game& game = Game::Instance();

  // The file stores 7 coins, so getting 5 here shows that its content was not used even though it
  // is well-formed.
  EXPECT_EQ(fields(), kNewPlayer);
  EXPECT_EQ(fixture::readFile(userDataPath() + ".bad"), atCap + "\n");
  EXPECT_EQ(fileValues(userDataPath()), written(kNewPlayer));
  ASSERT_EQ(logged("user_data.xml").size(), 1u);
  EXPECT_NE(logLines[0].find("moved unread"), std::string::npos) << logLines[0];

  // Now exactly at the cap and loaded in the same run: the limit is inclusive, and the earlier
  // refusal does not stop a later load.
  fixture::writeFile(userDataPath(), atCap);
  game.loadUserData();
  EXPECT_EQ(game.mUserCoins, 7);
  EXPECT_TRUE(game.mMusicStatus);
}

// A private settings file stays private: its rewrite and the copy of it kept aside take its mode,
// whatever the umask would give a new file.
TEST_F(UserData, APrivateFileAndItsCopyStayPrivate) {
  // The bad coin makes the start produce both files under test, the kept copy and the rewrite.
  fixture::writeFile(userDataPath(), "<root><coin>lots</coin></root>");
  std::filesystem::permissions(userDataPath(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // With this umask a new file would usually get 0644, so owner-only permissions afterwards must
  // come from the original file. The umask belongs to the whole process, hence the old one is put
  // back right after the start.
  const mode_t saved = ::umask(022);

  Game::Instance();

  ::umask(saved);
  const auto perms = [](const std::string& path) { return std::filesystem::status(path).permissions(); };
  const auto owner = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
  EXPECT_EQ(perms(userDataPath()), owner);
  EXPECT_EQ(perms(userDataPath() + ".bad"), owner);
  // The copy still has the original content, so keeping the mode did not come at the cost of the
  // data.
  EXPECT_EQ(fixture::readFile(userDataPath() + ".bad"), "<root><coin>lots</coin></root>");
}

}  // namespace
