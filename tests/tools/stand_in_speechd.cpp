// stand_in_speechd: a speech-dispatcher client library of our own for the read-aloud tests, which
// the game's voice maps as it maps libspeechd.so.2. It reaches no service; it writes down what the
// game asked of it:
//
//   STAND_IN_SPEECHD_SAID=FILE    each spd_say appends "PRIORITY\tTEXT\n" to FILE as it begins,
//                                 spd_close appends "closed\n"
//   STAND_IN_SPEECHD_SAY_MS=N     each spd_say then takes N milliseconds, as a slow service's does
//   STAND_IN_SPEECHD_REFUSE=1     spd_open answers nothing, as where no service runs
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

int connection = 0;  // what spd_open hands out

void note(const std::string& line) {
  if (const char* file = std::getenv("STAND_IN_SPEECHD_SAID")) std::ofstream(file, std::ios::app) << line << '\n';
}

}  // namespace

extern "C" {

void* spd_open(const char*, const char*, const char*, int) {
  const char* refuse = std::getenv("STAND_IN_SPEECHD_REFUSE");
  return refuse && std::string(refuse) == "1" ? nullptr : &connection;
}

int spd_say(void*, int priority, const char* text) {
  note(std::to_string(priority) + '\t' + text);
  if (const char* ms = std::getenv("STAND_IN_SPEECHD_SAY_MS")) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(ms)));
  }
  return 1;
}

void spd_close(void*) { note("closed"); }

}  // extern "C"
