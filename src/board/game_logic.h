// The play scene's view and controller over the board model of the level on show: it builds a
// scene object for every cell, tile and sum indicator, turns a released tile's position into a
// drop on the model, draws what the model then holds (placements, the free panel's order, the
// line sums) and runs the board's commands. It owns every board object of the level on show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/board_geometry.h"
#include "board/board_model.h"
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
  // Free tile `tile` was released where it now lies: over the free side it goes back to the
  // panel, else onto the cell to fill its contact circle touches. False when nothing changed.
  bool onTileReleased(int tile);
  void moveFreeGridsBackToFreePanel();
  // The same release judged by position: within a third of a cell of a cell to fill's centre,
  // or right of the board.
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
  // The rules of the level on show; nothing while no level is built.
  const BoardModel* model() const { return mModel ? &*mModel : nullptr; }
  // The tile object on each cell, given or placed (nullptr for an empty cell).
  std::vector<SceneObject*> blocks() const;
  // The free tiles in the free panel, in panel order.
  std::vector<SceneObject*> freeTiles() const;
  // Every free tile's object, by tile id.
  const std::vector<SceneObject*>& tileObjects() const { return mTiles; }
  const std::vector<SceneObject*>& solutionTiles() const { return solutionlist; }
  const std::vector<SceneObject*>& sumIndicators() const { return sumlist; }
  std::pair<float, float> playArea() const { return cameraSize; }
  float blockWidth() const { return block_width; }
  const BoardGeometry& geometry() const { return mGeometry; }
  const Level* level() const { return mLevel; }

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
  SceneObject* tileObjectOn(int k) const;
  int tileOf(const SceneObject* o) const;
  DropTarget contactTarget(const SceneObject& tile) const;
  platform::Vec3 cellOffset(const SceneObject* o) const;
  int cellUnderPosition(const SceneObject* o) const;
  void setCellLit(SceneObject* cell, bool lit);

  // following the window
  void followWindowShape();
  void relayBoard();
  void letGoOfHeldTiles();

  // panels, sums, win
  void updateAllPanels();
  void updateSumPanel(bool isUrgent);
  bool checkSuccess() const;
  void onLevelSolved();
  void waveTiles();

  static bool backKeyIsTheAdvertsThisFrame();

  // commands
  platform::Routine hideSolutionLater();
  void checkGuided();
  void setTilesShown(bool shown);
  void setCommandsEnabled(bool enabled);

  std::optional<BoardModel> mModel;
  std::vector<SceneObject*> mGivenTiles;  // by cell index, nullptr for a cell to fill
  std::vector<SceneObject*> mTiles;       // the free tiles by tile id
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
