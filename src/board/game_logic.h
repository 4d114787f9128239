// The play scene's view and controller over the play session of the level on show: it builds a
// scene object for every cell, tile and sum indicator, turns a released tile's position into a
// drop on the session, draws what the session's answer says changed (placements, the free
// panel's order, the line sums) and runs the board's commands. It owns every board object of the
// level on show; the cards that follow a win and the help are the scene's (PlayDialogs).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/play_dialogs.h"
#include "game/game.h"
#include "platform/font.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "rules/board_geometry.h"
#include "rules/board_model.h"
#include "rules/play_layout.h"
#include "rules/sum_lines.h"
#include "session/play_session.h"

class GameLogic : public platform::Behaviour {
 public:
  using SceneObject = platform::SceneObject;

  // Background cells by cell index, built with each level ("grid" here is the cells, not the
  // colour set Game::mGridType).
  std::vector<SceneObject*> gridlist;

  // --- wired by the scene
  platform::Camera* main_camera = nullptr;  // the board measures through platform::mainCamera()
  SceneObject* Base = nullptr;  // the board base sprite under the cells
  SceneObject* BackButton = nullptr;
  SceneObject* ClearButton = nullptr;
  SceneObject* ColorButton = nullptr;
  SceneObject* EyeButton = nullptr;
  SceneObject* HintButton = nullptr;
  SceneObject* StepButton = nullptr;  // the step hint
  SceneObject* HintStrip = nullptr;   // the step hint's sentence: a UI panel with a UI text
  SceneObject* LevelNumber = nullptr;  // the level header: lock badge image and number text
  SceneObject* HowToPlayButton = nullptr;
  SceneObject* UndoButton = nullptr;
  SceneObject* RedoButton = nullptr;
  PlayDialogs* dialogs = nullptr;  // the cards and the help around the board
  // Where the board of level `number` keeps its progress; unset, the catalogue level's own files
  // (a benchmark hands in a store that writes nothing).
  std::function<std::unique_ptr<ProgressStore>(int number)> progressFor;
  platform::FontRef Font_ARLRDBD;  // the font of every number on the board

  void start() override;
  void update() override;
  // Leaving the scene: the time played since the last move is kept with the board.
  void onDestroy() override;

  // --- the back key (Escape, a phone's back button, the pad's B)
  // Asked first; true when it used the key itself (putting down a tile the keys picked or the
  // pointer holds).
  std::function<bool()> backKeyTaker;
  // Closes the card or dialog on top, else leaves for the level list; nothing while an advert
  // has the key.
  void onBackKey();

  // --- building a level
  // Measures the play area and clears the per-level switches; the level comes with LoadLevel.
  void InitGame();
  void LoadCurrentLevel();
  void LoadLevel(int n);
  // A board that is no catalogue level, kept where `board` says.
  void LoadBoard(const BoardToPlay& board);
  // Destroys every board object of the level on show and closes its dialogs; the time played on
  // it is kept.
  void ResetLevelData();
  void CreateLevelUI();
  // The tile ("grid" is a tile here) of cell `index`, given or free, and its hidden solution tile.
  SceneObject* createPuzzleGridByIndex(int index);
  SceneObject* createSolutionGridByIndex(int index);
  // Fills the level header: the lock badge, the level number and the help button's caption.
  void GetInfo();

  // --- moves: a drag, a key and a pad button all end here
  // Drops free tile `tile` on `target` by the board's rule. A move that changes the board is
  // kept in the level's file and can be undone; nothing moves unless the level is being played
  // and its solution is not on show.
  DropOutcome moveTile(int tile, DropTarget target);
  void undoMove();
  void redoMove();
  // Seconds this board has been played, over every time it was opened: while its scene shows and
  // the window has the focus, until it is won.
  float playSeconds() const { return mSession ? static_cast<float>(mSession->playSeconds()) : 0.0f; }

  // --- drops
  // Free tile `tile` was released where it now lies: over the free side it goes back to the
  // panel, else onto the cell to fill its contact circle touches. False when nothing changed.
  bool onTileReleased(int tile);
  // The clear command: every placed tile goes back to the free panel.
  void moveFreeGridsBackToFreePanel();
  // A free tile started or stopped touching `cell`: lit while any free tile rests on or is held
  // over it.
  void onCellContactChanged(SceneObject* cell);
  bool isBackgroundCell(const SceneObject* o) const;
  // Puts every tile back in its slot without judging the board (a release the input guard drops).
  void layOutTiles();
  // Ends a pointer's hold of a tile before a command: the tile goes back to its slot with its
  // resting look, the cell it was held over goes dark, and the rest of that press moves nothing.
  // A tile lifted by a key or a tap is put down. False when no tile was held or lifted.
  bool putBackHeldTiles();

  // --- the tile lifted by a key or a tap, drawn raised until it is dropped or put down
  // Lifts free tile `tile`, putting down the one lifted before.
  void liftTile(int tile);
  // Nothing once it is dropped or put down, or since the board was rebuilt (a lifted tile goes
  // with its board).
  std::optional<int> liftedTile() const { return mLiftedTile; }
  // Lowers the lifted tile where it lies; false when none was lifted.
  bool putDownLiftedTile();

  // --- kept for the published interface; nothing in the game calls them yet
  // The same release judged by position: within a third of a cell of a cell to fill's centre,
  // or right of the board.
  void onGridDrop(SceneObject* o);
  // Lights the background cell under `o` (and puts out the one lit before).
  void onGridDragging(SceneObject* o);

  // One wave of pulses across the board, as the win card shows.
  void waveTiles();

  // --- commands
  void hint();  // switches the solution view on or off
  // The step hint: the next step's line or cell, then its number, then it is placed; at a dead
  // end it says so, and the next press undoes back to the last board that could be completed.
  void stepHint();
  // The step hint's sentence as the strip shows it; empty while no hint shows.
  std::string hintSentence() const;
  // The marks of the step hint and of a dead end, as drawn.
  const std::vector<SceneObject*>& hintMarks() const { return mHintMarks; }
  void ShowSolution(bool show);
  bool solutionShown() const { return mSession && mSession->solutionShown(); }
  void changeEyeMode();
  void updateEyeButton();
  void changeColor();
  void Replay();
  void NextLevel();
  // Both leave for the level list (for a board that is no level, the start screen): Back from the
  // back button, close when there is no next level.
  void Back();
  void close();

  // --- read-only views of the board
  // The rules of the level on show; nothing while no level is built.
  const BoardModel* model() const { return mSession ? &mSession->board() : nullptr; }
  // The session of the board on show; nothing while no level is built.
  const PlaySession* session() const { return mSession ? &*mSession : nullptr; }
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
  // Where the board and the controls sit in the window, in window pixels.
  const play_layout::PlayLayout& layout() const { return mLayout; }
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
  // Drawn a little smaller than `slot`, a cell's side or the free panel's slot.
  void scaleTile(SceneObject& tile, float slot) const;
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
  bool anyTileTouches(const SceneObject& cell) const;  // a shown free tile, resting or held

  // following the window
  void followWindowShape();
  void fitBoardToPlayArea();
  void placeControls();
  bool letGoOfHeldTiles();  // false when no tile was held

  // moves
  bool acceptsMoves() const;
  // Draws what a session operation changed; a win goes on to the scene's cards.
  void show(const SessionChange& change);
  // `name` says in the log which board it is.
  void openSession(const Puzzle& puzzle, std::unique_ptr<ProgressStore> store, const std::string& name);
  // Builds the board of the session just opened and starts its play.
  void showBoard();
  // Play of the board on show stops: its time so far is kept.
  void suspendSession();
  void updateHistoryButtons();

  // panels, sums, win
  void updateAllPanels();
  // Redraws the sum ring; a call that is not urgent redraws only once in a while.
  void updateSumPanel(bool isUrgent);
  // Shows `mark` on a sum badge: `sprite` (the mark's, looked up once for the whole ring), and its
  // number clear of the mark's chevron.
  void showSumMark(SceneObject& indicator, SumMark mark, const platform::Sprite* sprite) const;
  void onBoardWon();
  bool backKeyIsTheAdvertsThisFrame() const;

  // the step hint
  void showHint();
  SceneObject& hintMark(const char* sprite, const char* sheet, float side, platform::Vec3 at);
  SceneObject& markCell(int k, const char* sprite);
  void markBadges(int line, const char* sprite, float share, bool onCorner);
  void addGhost(SceneObject& ring, int number);
  void showSentence(const std::string& sentence);

  // commands
  platform::Routine hideSolutionLater();
  void setTilesShown(bool shown);
  void setCommandsEnabled(bool enabled);
  void fadeBlockedIcons();

  std::optional<int> mLiftedTile;

  std::unique_ptr<ProgressStore> mStore;  // where the board on show keeps its progress
  std::optional<PlaySession> mSession;
  std::vector<SceneObject*> mGivenTiles;  // by cell index, nullptr for a cell to fill
  std::vector<SceneObject*> mTiles;       // the free tiles by tile id
  std::vector<SceneObject*> solutionlist;  // the solution tile of each cell to fill, by cell index
  std::vector<SceneObject*> sumlist;       // the sum ring's (n + 2) x (n + 2) slots; only the outer ones hold one
  std::vector<SceneObject*> mHintMarks;    // the step hint's and a dead end's marks, drawn afresh with each change
  std::pair<float, float> cameraSize{0, 0};  // the play area's width and height in world units
  const Level* mLevel = nullptr;
  float block_width = 0;       // the side of one cell in world units
  int frames = 0;              // counts sum refresh calls: a throttled one runs at every 50th
  int lastFocusGridIndex = 0;  // the cell onGridDragging lit last
  BoardGeometry mGeometry;
  play_layout::PlayLayout mLayout;
  std::uint64_t mMeasuredShape = 0;  // the window shape cameraSize was measured at
};
