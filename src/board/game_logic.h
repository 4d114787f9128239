// The play scene's controller: builds the board of the current level, applies the drops of its
// free tiles, keeps the free panel, the placed tiles and the sum ring up to date, tells a win and
// runs the board's commands. It owns every board object of the level on show.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board/board_geometry.h"
#include "game/game.h"
#include "platform/font.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/world.h"

class GameLogic : public platform::Behaviour {
 public:
  using SceneObject = platform::SceneObject;

  // Background cells by cell index, built with each level.
  std::vector<SceneObject*> gridlist;

  // --- wired by the scene
  platform::Camera* main_camera = nullptr;  // the board measures through platform::mainCamera()
  SceneObject* Base = nullptr;
  SceneObject* ClearButton = nullptr;
  SceneObject* ColorButton = nullptr;
  SceneObject* EyeButton = nullptr;
  SceneObject* HintButton = nullptr;
  SceneObject* WinUI = nullptr;
  SceneObject* WinDialog = nullptr;
  SceneObject* ReplayButton = nullptr;
  SceneObject* MoreButton = nullptr;
  SceneObject* NextButton = nullptr;
  SceneObject* LevelNumber = nullptr;
  SceneObject* HowToPlayButton = nullptr;
  SceneObject* HelpPanel = nullptr;
  SceneObject* RatePanel = nullptr;
  SceneObject* RatePanelContent = nullptr;
  SceneObject* RateButton = nullptr;
  platform::FontRef Font_ARLRDBD;
  bool mIsSolutionShown = false;

  void start() override;
  void update() override;

  // --- building a level
  void InitGame();
  void LoadCurrentLevel();
  void LoadLevel(int n);
  void ResetLevelData();
  void CreateLevelUI();
  SceneObject* createPuzzleGridByIndex(int index);
  SceneObject* createSolutionGridByIndex(int index);
  void GetInfo();

  // --- drops
  bool onGridDropByCollision(SceneObject* o);
  void moveFreeGridsBackToFreePanel();
  void onGridDrop(SceneObject* o);
  void onGridDragging(SceneObject* o);
  // A free tile started or stopped touching `cell`: lit while any free tile rests on or is held
  // over it.
  void onCellContactChanged(SceneObject* cell);
  bool isBackgroundCell(const SceneObject* o) const;
  // Puts every tile back in its slot without judging the board (a release the input guard drops).
  void layOutTiles();

  // --- panels
  void showWinUI(bool visible);

  // --- commands
  void hint();
  void ShowSolution(bool show);
  void changeEyeMode();
  void updateEyeButton();
  void changeColor();
  void Replay();
  void NextLevel();
  void Back();
  void close();
  void OnHelpPanelBackButtonClicked();
  void ShowRatePanel(bool visible);
  void OnRateButtonClicked();
  // Whole seconds as minutes and seconds: 605.7 gives "10:5".
  static std::string getTimeStringFromValue(float v);

  // --- read-only views of the board
  const std::vector<SceneObject*>& blocks() const { return blocklist; }
  const std::vector<SceneObject*>& freeTiles() const { return freelist; }
  const std::vector<SceneObject*>& solutionTiles() const { return solutionlist; }
  const std::vector<SceneObject*>& sumIndicators() const { return sumlist; }
  std::pair<float, float> playArea() const { return cameraSize; }
  float blockWidth() const { return block_width; }
  const BoardGeometry& geometry() const { return mGeometry; }
  const Level* level() const { return mLevel; }
  // The number a tile or indicator shows.
  static int numberOf(const SceneObject* o);

 private:
  // building
  void measurePlayArea();
  void CreateBackgroundGrids();
  void CreatePuzzleGrids();
  void CreateSumGrids();
  void CreateFreeGrids();
  void CreateSolutionGrids();
  SceneObject& createTile(int index, int spriteOrder, int labelOrder);
  SceneObject& createNumberLabel(SceneObject& parent, const std::string& text, int fontSize,
                                 platform::Color color, int sortingOrder);
  void fitBase();
  void fitCell(SceneObject& cell, int k) const;
  void scaleTile(SceneObject& tile) const;
  void fitIndicator(SceneObject& indicator, int i, int j) const;
  bool isCellToFill(int k) const;
  int order() const;
  void destroyAll(std::vector<SceneObject*>& list);

  // drops
  int getPuzzleGridIndex(const SceneObject* o) const;
  bool placeOnCell(SceneObject* o, int i);
  void returnToFreePanel(SceneObject* o, int idx);
  platform::Vec3 cellOffset(const SceneObject* o) const;
  int cellUnderPosition(const SceneObject* o) const;
  void setCellLit(SceneObject* cell, bool lit);

  // following the window
  void followWindowShape();
  void relayBoard();
  void letGoOfHeldTiles();

  // panels, sums, win
  void updateAllPanels();
  void updateFreePanel();
  void updatePuzzlePanel();
  void updateSumPanel(bool isUrgent);
  int getSumOfRow() const;
  bool checkSuccess() const;
  void onLevelSolved();
  void waveTiles();
  int lineSum(int ringI, int ringJ, const std::vector<int>& cellNumbers) const;

  static bool backKeyIsTheAdvertsThisFrame();

  // commands
  platform::Routine hideSolutionLater();
  void checkGuided();
  void setTilesShown(bool shown);
  void setCommandsEnabled(bool enabled);

  std::vector<SceneObject*> blocklist;
  std::vector<SceneObject*> freelist;
  std::vector<SceneObject*> solutionlist;
  std::vector<SceneObject*> sumlist;
  std::pair<float, float> cameraSize{0, 0};
  const Level* mLevel = nullptr;
  float block_width = 0;
  int frames = 0;
  int lastFocusGridIndex = 0;
  BoardGeometry mGeometry;
  std::uint64_t mMeasuredShape = 0;  // the window shape cameraSize was measured at
};
