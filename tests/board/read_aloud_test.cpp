// Reading aloud on the desktop, through the real settings and play scenes: with the row turned on
// a move and the win are said by the voice, with it off nothing is and no library is mapped; the
// system's voice through a client library of our own (tests/tools/stand_in_speechd.cpp) says
// each sentence at SSIP's priority "text", a busy or hung service holds up neither a frame nor
// turning it off, and where the library or the service is missing the game logs one line and
// stays silent.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "board/tap_play_fixture.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/ui.h"
#include "platform/voice.h"
#include "scenes/boot_scene.h"
#include "screens/load_game.h"

namespace board_test {
namespace {

// Level 1 of order 3: 2 . 6 / 9 . 1 / . 3 . with 7, 5, 4 and 8 to place on cells 1, 4, 6 and 8.
const char* const kPlaced7 = "7 placed. Row 1 complete.";
const char* const kPlaced5 = "5 placed. Row 2 complete. Column 2 complete.";
const char* const kWon = "8 placed. Row 3 complete. Column 3 complete. Diagonal complete. Solved! Every line adds up to 15.";

class ReadAloud : public TapPlayTest {
 protected:
  void SetUp() override {
    TapPlayTest::SetUp();
    said_ = std::filesystem::temp_directory_path() / ("read-aloud-" + std::to_string(::getpid()));
    std::filesystem::remove(said_);
    std::filesystem::remove(go());
  }
  void TearDown() override {
    TapPlayTest::TearDown();
    for (const char* name : {"STAND_IN_SPEECHD_SAID", "STAND_IN_SPEECHD_HOLD_SAY", "STAND_IN_SPEECHD_HOLD_OPEN",
                             "STAND_IN_SPEECHD_REFUSE"}) {
      ::unsetenv(name);
    }
    std::filesystem::remove(said_);
    if (!copy_.empty()) std::filesystem::remove(copy_);
    std::filesystem::remove(go());
  }

  // A desktop run, which has no page mirror: the sentences are made for the voice alone.
  void startDesktop(const std::string& voiceLibrary = "") {
    baseOptions.readerListening = false;
    baseOptions.voiceLibrary = voiceLibrary;
    ::setenv("STAND_IN_SPEECHD_SAID", said_.c_str(), 1);
    startHarness();
  }

  // The settings screen's row, clicked until it shows `on`.
  void chooseReadAloud(bool on) {
    harness->loadScene("settings");
    platform::SceneObject& value = *platform::findObject("Value7");
    const char* shown = on ? "On" : "Off";
    for (int i = 0; i < 2 && value.findChild("Text")->get<platform::UiText>()->text != shown; ++i) {
      harness->click(value);
      harness->step();
    }
    ASSERT_EQ(value.findChild("Text")->get<platform::UiText>()->text, shown);
  }

  // Level 1 played to the win, a move a frame apart.
  void playToTheWin() {
    openLevel(3, 1);
    for (auto [number, k] : {std::pair{7, 1}, {5, 4}, {4, 6}, {8, 8}}) tapPlace(Pointer::Mouse, number, k);
    harness->step(2);
  }

  // What the stand-in library was asked, a line each.
  std::vector<std::string> said() const {
    const std::string text = platform::readTextFile(said_.string(), 64 * 1024).value_or("");
    std::vector<std::string> lines = platform::text::split(text, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }

  // Steps frames until `done` holds or ten seconds of real time have passed: the voice's thread
  // answers in its own time.
  bool waitFor(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
      harness->step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }

  bool closed() const {
    const std::vector<std::string> lines = said();
    return !lines.empty() && lines.back() == "closed";
  }
  // The file the stand-in's held calls wait for, and its making, which lets them go on.
  std::string go() const { return said_.string() + ".go"; }
  void release() const { platform::writeFileAtomic(go(), ""); }

  static bool mapped(const std::string& library) {
    const std::string maps = platform::readTextFile("/proc/self/maps", 16 * 1024 * 1024).value_or("");
    return maps.find(library) != std::string::npos;
  }

  int readAloudLogLines() const {
    int lines = 0;
    for (const std::string& line : harness->logLines()) lines += line.starts_with("read aloud:");
    return lines;
  }

  std::filesystem::path said_;
  std::string copy_;  // the copy of the stand-in a test mapped, if any
};

TEST_F(ReadAloud, EachMoveAndTheWinAreSaidOnceTheRowIsOn) {
  startDesktop();
  chooseReadAloud(true);
  playToTheWin();
  EXPECT_EQ(harness->spoken(),
            (std::vector<std::string>{kPlaced7, kPlaced5, "4 placed. Column 1 complete. Diagonal complete.", kWon}));
}

TEST_F(ReadAloud, NothingIsSaidOrOpenedWhileTheRowIsOff) {
  startDesktop(std::string(VELMORA_BINARY_DIR) + "/libstand_in_speechd.so");
  chooseReadAloud(true);
  chooseReadAloud(false);
  ASSERT_TRUE(waitFor([&] { return closed(); }));  // the voice had its moment while on
  const std::size_t before = said().size();
  playToTheWin();
  EXPECT_TRUE(harness->spoken().empty());
  EXPECT_EQ(said().size(), before);
  EXPECT_FALSE(platform::readingAloud());

  // A run that never turns it on never maps the library (a copy of the stand-in's at a path no
  // earlier run of this process mapped); turned on, it does.
  static int copies = 0;
  const std::string copy = said_.string() + "." + std::to_string(++copies) + ".so";
  copy_ = copy;
  std::filesystem::copy_file(std::string(VELMORA_BINARY_DIR) + "/libstand_in_speechd.so", copy,
                             std::filesystem::copy_options::overwrite_existing);
  baseOptions.voiceLibrary = copy;
  startHarness();
  scenes::registerBootScene({.scene = "start"});
  harness->loadScene("boot");  // the real start puts the stored choice into effect
  ASSERT_TRUE(waitFor([] { return platform::currentSceneName() == "start"; }));
  playToTheWin();
  EXPECT_FALSE(mapped(copy));
  chooseReadAloud(true);
  EXPECT_TRUE(waitFor([&] { return mapped(copy); }));
  EXPECT_EQ(readAloudLogLines(), 0);
  chooseReadAloud(false);
  EXPECT_TRUE(waitFor([&] { return closed(); }));
}

TEST_F(ReadAloud, TheSystemVoiceSaysEachSentenceAtPriorityTextAndCloses) {
  startDesktop(std::string(VELMORA_BINARY_DIR) + "/libstand_in_speechd.so");
  chooseReadAloud(true);
  playToTheWin();
  ASSERT_TRUE(waitFor([&] { return said().size() == 4; })) << said().size();
  EXPECT_EQ(said().front(), std::string("3\t") + kPlaced7);
  EXPECT_EQ(said().back(), std::string("3\t") + kWon);
  chooseReadAloud(false);
  EXPECT_TRUE(waitFor([&] { return closed(); })) << "off lets the connection go";
  EXPECT_EQ(said().size(), 5u);
  EXPECT_EQ(readAloudLogLines(), 0);
}

// A service that keeps the voice waiting on a sentence: the moves go on meanwhile, and of the
// sentences that came while one was being said only the newest is said next.
TEST_F(ReadAloud, ABusyServiceHoldsUpNoFrameAndHearsOnlyTheNewestSentence) {
  ::setenv("STAND_IN_SPEECHD_HOLD_SAY", go().c_str(), 1);
  startDesktop(std::string(VELMORA_BINARY_DIR) + "/libstand_in_speechd.so");
  chooseReadAloud(true);
  openLevel(3, 1);
  tapPlace(Pointer::Mouse, 7, 1);
  ASSERT_TRUE(waitFor([&] { return said().size() == 1; }));
  tapPlace(Pointer::Mouse, 5, 4);
  tapPlace(Pointer::Mouse, 4, 6);
  tapPlace(Pointer::Mouse, 8, 8);
  harness->step(2);
  EXPECT_EQ(said().size(), 1u) << "the frames waited for the first sentence";
  release();
  ASSERT_TRUE(waitFor([&] { return said().size() == 2; }));
  EXPECT_EQ(said().back(), std::string("3\t") + kWon);
  chooseReadAloud(false);
  EXPECT_TRUE(waitFor([&] { return closed(); }));
  EXPECT_EQ(readAloudLogLines(), 0);
}

// A service that never answers the connection: the game plays on, turning reading aloud off
// returns at once, and once the service answers the voice's thread says nothing it was handed and
// lets the connection go.
TEST_F(ReadAloud, AHungServiceHoldsUpNeitherTheFramesNorTurningItOff) {
  ::setenv("STAND_IN_SPEECHD_HOLD_OPEN", go().c_str(), 1);
  startDesktop(std::string(VELMORA_BINARY_DIR) + "/libstand_in_speechd.so");
  chooseReadAloud(true);
  ASSERT_TRUE(waitFor([&] { return said() == std::vector<std::string>{"held open"}; }));
  playToTheWin();
  chooseReadAloud(false);
  EXPECT_EQ(said(), std::vector<std::string>{"held open"}) << "turning it off waited for the service";
  release();
  EXPECT_TRUE(waitFor([&] { return closed(); }));
  EXPECT_EQ(said(), (std::vector<std::string>{"held open", "closed"}));
  EXPECT_EQ(readAloudLogLines(), 0);
}

struct MissingCase {
  const char* what;
  bool libraryThere;  // else a name no library has
  const char* logged;
};

const MissingCase kMissing[] = {
    {"NoLibrary", false, "read aloud: libvelmora-no-such-speechd.so.2 cannot be opened ("},
    {"NoService", true, "read aloud: no speech service answered; the game stays silent"},
};

class ReadAloudWithout : public ReadAloud, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(ReadAloudWithout, OneLogLineAndSilence) {
  const MissingCase& c = GetParam();
  ::setenv("STAND_IN_SPEECHD_REFUSE", "1", 1);
  startDesktop(c.libraryThere ? std::string(VELMORA_BINARY_DIR) + "/libstand_in_speechd.so"
                              : "libvelmora-no-such-speechd.so.2");
  chooseReadAloud(true);
  playToTheWin();
  ASSERT_TRUE(waitFor([&] { return readAloudLogLines() > 0; }));
  harness->step(10);
  EXPECT_EQ(readAloudLogLines(), 1);
  EXPECT_TRUE(harness->logged(c.logged));
  EXPECT_TRUE(said().empty());
  EXPECT_EQ(platform::currentSceneName(), "main");  // the game plays on
}

INSTANTIATE_TEST_SUITE_P(Desktop, ReadAloudWithout, ::testing::ValuesIn(kMissing),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace board_test
