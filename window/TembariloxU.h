#pragma once

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <type_traits>

#include "board/Host.h"
#include "drawing/ImageControl.h"
#include "drawing/MyImageU.h"
#include "play/Game.h"
#include "view/BoardView.h"
#include "window/RadioGroup.h"

class QPlainTextEdit;
class QFrame;

namespace tmb {

// The program's one window: the board area on the left (zoom bar, scroll bars, the
// drawing surface, the rules text and the two pickers) and the command column on the
// right. It holds the game and shows it: the game reaches the widgets only through
// the Host requests implemented here.
class TFormMain : public QWidget, public Host {
  Q_OBJECT

 public:
  explicit TFormMain(QWidget* parent = nullptr);
  ~TFormMain() override;

  Game game;

  // Dialogs and message boxes go through these, so tests can answer them.
  std::function<void(const QString&)> showMessage;  // OK box
  std::function<bool(const QString&)> confirm;      // warning, Yes / Cancel
  std::function<void(const QString&)> showError;    // the error box
  std::function<QString()> openDialog;              // chosen path, empty if cancelled
  std::function<QString(const QString& preset)> saveDialog;

  // Controls, named as the window's parts are known.
  QWidget* PanelImage = nullptr;
  QSlider* TrackBarUnit = nullptr;
  QScrollBar* ScrollBarYoko = nullptr;
  QScrollBar* ScrollBarTate = nullptr;
  std::unique_ptr<TMyImage> image;
  ImageControl* imageControl = nullptr;
  QPlainTextEdit* MemoSetsumei = nullptr;
  RadioGroup* RadioGroupHasira = nullptr;
  QFrame* PanelFuchi = nullptr;
  std::array<QPushButton*, 7> fuchiButtons{};

  QFrame* PanelMain = nullptr;
  RadioGroup* RadioGroupMenu = nullptr;
  QFrame* PanelMondai = nullptr;
  RadioGroup* RadioGroupSize = nullptr;
  QFrame* PanelPuzzle = nullptr;
  QFrame* PanelClose = nullptr;
  QPushButton *ButtonOpen = nullptr, *ButtonNew = nullptr, *ButtonSave = nullptr;
  QPushButton *ButtonStart = nullptr, *ButtonUndo = nullptr, *ButtonPause = nullptr;
  QPushButton *ButtonContinue = nullptr, *ButtonSaveAll = nullptr, *ButtonOpenAll = nullptr;
  QLabel* PanelNKifu = nullptr;
  QLabel* PanelTime = nullptr;
  QPushButton* ButtonSetsumei = nullptr;
  QPushButton* ButtonClose = nullptr;
  QTimer Timer;
  std::array<QPushButton*, kButtonCount> buttons{};

  // View state.
  bool dragging = false;
  bool keyScrolled = false;
  std::int32_t lastMouseX = 0, lastMouseY = 0;
  double viewLeft = 0, viewTop = 0, viewRight = 0, viewBottom = 0;
  double viewCenterX = 0, viewCenterY = 0;
  bool keyPreview = true;
  bool showHint = true;

  // Picker state.
  std::int16_t pickRow = 0, pickCol = 0;
  // The save dialog's preselected filter entry, 1..5.
  int saveFilterIndex = 1;

  // Host.
  void DrawCell(std::int16_t row, std::int16_t col) override;
  void RedrawBoard() override;
  void DrawGrid() override;
  void FitBoard() override;
  void ShowMoveCount(const std::string& text) override;
  void ShowClock(const std::string& text) override;
  void SetButtonEnabled(int index, bool enabled) override;
  void SetCaption(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  bool Confirm(const std::string& text) override;
  void StartTimer() override;
  void StopTimer() override;
  double Now() override;
  std::string ShortDate() override;
  void SetHintDisplay(bool on) override;
  void SetKeyPreview(bool on) override;
  void ProcessMessages() override;
  void Beep() override;

  // View navigation.
  void UpdateScrollBars();
  void ScrollViewTo(double x, double y);
  void TrackBarUnitChange();
  void ScrollBarTateScroll();
  void ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void ImageMouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void FormKeyDown(int& key, Qt::KeyboardModifiers shift);
  void FormKeyUp();

  // Commands.
  void RadioGroupMenuClick();
  void ButtonOpenClick(int tag);
  void ButtonSaveClick(int tag);
  void ButtonNewClick();
  void RadioGroupSizeClick();
  void RadioGroupHasiraClick();
  void BitBtnFuchiLTClick(int tag);
  void ButtonCloseClick();
  void PanelMainEnter();

  // The rules text, one entry a line.
  static QStringList RulesText();
  // Where a picker of the given size goes for an anchor pixel of the surface.
  QPoint PickerPlace(QSize picker, int ax, int ay) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Every handler runs through here: an error abandons the handler, its text is shown
  // in the error box, and the window goes on.
  static void Guard(const std::function<void()>& handler);
  template <class Sender, class Signal, class Handler>
  void On(Sender* sender, Signal signal, Handler handler) {
    connect(sender, signal, this, [handler](auto&&... args) {
      Guard([&] {
        if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>) {
          handler(args...);
        } else {
          handler();
        }
      });
    });
  }

  void BuildBoardArea();
  void BuildCommandColumn();
  void LayOutBoardArea();
  void FirstResize();
  void SurfaceResized();
  void HideTrianglePicker();
  void PlaceSurfaceCentre(std::int32_t sx, std::int32_t sy);

  std::unique_ptr<BoardView> view_;
  bool settingBars_ = false;
};

}  // namespace tmb
