// The boot scene's behaviour: its routine "loadGame" creates the language manager and the game
// state while the loading screen shows for a moment, then the audio manager (the music starts
// with the first screen), and opens the first screen: "start", or the scene a command line
// option asked for. The level files a first start lacks are written from then on
// (LevelSeedWriter); progress that cannot be kept (a run that may write nothing among it) is told
// from the first screen on (UnkeptProgressNotice).
#pragma once

#include <optional>
#include <string>

#include "game/board_to_play.h"

#include "platform/routine.h"
#include "platform/scene.h"

// What the boot opens once loading is done. order 0 leaves the order unset.
struct BootDestination {
  std::string scene = "start";
  int order = 0;
  int level = 0;  // 0: none; otherwise the current level to set before the scene opens
  std::optional<BoardToPlay> board{};  // played instead of a level
};

class LoadGame : public platform::Behaviour {
 public:
  static constexpr float kFirstWait = 0.1f;

  BootDestination mDestination;  // set by the boot scene from the command line

  void start() override;

 private:
  platform::Routine loadGame();
  void openDestination();
};
