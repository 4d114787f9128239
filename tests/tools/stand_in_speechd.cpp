// stand_in_speechd: a speech-dispatcher client library of our own for the read-aloud tests, which
// the game's voice maps as it maps libspeechd.so.2. It reaches no service; it writes down what the
// game asked of it:
//
//   STAND_IN_SPEECHD_SAID=FILE       each spd_say appends "PRIORITY\tTEXT\n" to FILE as it begins,
//                                    spd_close appends "closed\n"
//   STAND_IN_SPEECHD_HOLD_SAY=FILE   each spd_say then waits until FILE exists (at most 10 s), as a
//                                    busy service keeps its client waiting
//   STAND_IN_SPEECHD_HOLD_OPEN=FILE  spd_open appends "held open\n" and waits the same way, as a
//                                    hung service does
//   STAND_IN_SPEECHD_REFUSE=1        spd_open answers nothing, as where no service runs
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

int connection = 0;  // what spd_open hands out

void note(const std::string& line) {
  if (const char* file = std::getenv("STAND_IN_SPEECHD_SAID")) std::ofstream(file, std::ios::app) << line << '\n';
}

// Waits until the file named by `variable` exists, when the variable is set.
void hold(const char* variable) {
  const char* file = std::getenv(variable);
  if (!file) return;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

extern "C" {

void* spd_open(const char*, const char*, const char*, int) {
  if (std::getenv("STAND_IN_SPEECHD_HOLD_OPEN")) note("held open");
  hold("STAND_IN_SPEECHD_HOLD_OPEN");
  const char* refuse = std::getenv("STAND_IN_SPEECHD_REFUSE");
  return refuse && std::string(refuse) == "1" ? nullptr : &connection;
}

int spd_say(void*, int priority, const char* text) {
  note(std::to_string(priority) + '\t' + text);
  hold("STAND_IN_SPEECHD_HOLD_SAY");
  return 1;
}

void spd_close(void*) { note("closed"); }

}  // extern "C"
