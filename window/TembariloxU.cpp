/*
 * Runs the puzzle's main window: it builds the controls, turns mouse, keys and buttons into calls
 * on the game, and draws what the game asks for as its host. The drawing surface and the view
 * don't exist until the board area gets its first size; FirstResize makes them and then loads the
 * sample puzzle. Zoom, scroll bars, dragging and arrow keys all move the image's origin, and
 * UpdateScrollBars afterwards reads the visible range and centre back from it. The pickers share
 * one remembered cell, pickRow and pickCol, so they are hidden before the board is replaced.
 */
#include "window/TembariloxU.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QFileDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "platform/Rounding.h"
#include "window/Application.h"

namespace tmb {

namespace {

// Faces standing in for the proportional and the fixed-pitch Japanese Gothic.
const char* const kProportionalFace = "IPAPGothic";
const char* const kFixedFace = "IPAGothic";

const QColor kButtonFace(240, 240, 240);
const QColor kInactiveCaption(191, 205, 219);

QFont Face(const char* family, int pixels, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QFrame* Panel(QWidget* parent, const QColor& colour, bool bevel = true) {
  auto* panel = new QFrame(parent);
  if (bevel) panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetBackground(panel, colour);
  return panel;
}

// Stores the tag as a property of the button; the click handlers get their numbers through their
// own captures.
QPushButton* Button(QWidget* parent, const QString& caption, int left, int top, int width,
                    int height, int tag) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(left, top, width, height);
  button->setProperty("Tag", tag);
  return button;
}

QLabel* PanelLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(Face(kFixedFace, 16, true));
  SetTextColour(label, Qt::black);
  return label;
}

// "description|pattern|..." as a list of dialog filters.
QStringList Filters(const QString& pairs) {
  // Takes the parts two at a time, so "A|*.a|B|*.b" becomes "A (*.a)" and "B (*.b)". A last part
  // without a partner is dropped.
  const QStringList parts = pairs.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QStringLiteral(")");
  }
  return filters;
}

const QString kOpenFilter = QStringLiteral(
    "Tembarilox問題|Tembarilox*.txt|Tembarilox問題(中)|TembariloxG*.txt|Tembarilox問題(大)|"
    "TembariloxH*.txt|Tembarilox問題(特大)|TembariloxS*.txt|すべて|*.*");
// The patterns carry no extension; the save dialog adds txt through its default suffix. The order
// of the first four is that of kSizes, which saveFilterIndex relies on.
const QString kSaveFilter = QStringLiteral(
    "Tembarilox問題|Tembarilox*|Tembarilox問題(中)|TembariloxG*|Tembarilox問題(大)|"
    "TembariloxH*|Tembarilox問題(特大)|TembariloxS*|すべて|*.*");

const char* const kOpenQuestion = "保存してませんが，新しい問題を開きますか ? ";
const char* const kCloseQuestion = "保存してませんが，終了しますか";

struct BoardSize {
  std::int16_t rows, cols;
  const char* suffix;
};
// The order must match the items of RadioGroupSize, whose index picks the entry here.
constexpr BoardSize kSizes[4] = {{10, 10, ""}, {17, 17, "G"}, {31, 45, "H"}, {50, 64, "S"}};

// The face of a triangle button: a square whose named half is black, outlined on
// its top, left and bottom edges, above a row the button shows as transparent.
QIcon TriangleIcon(std::uint8_t mark) {
  // The square fills rows 0 to 40 of the 42, and row 41 stays transparent.
  QImage picture(40, 42, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.fillRect(0, 0, 40, 41, Qt::white);
  QPolygon half;
  switch (mark) {
    case FuchiLT:
      half << QPoint(0, 0) << QPoint(40, 0) << QPoint(0, 41);
      break;
    case FuchiRT:
      half << QPoint(0, 0) << QPoint(40, 0) << QPoint(40, 41);
      break;
    case FuchiLB:
      half << QPoint(0, 0) << QPoint(40, 41) << QPoint(0, 41);
      break;
    default:
      half << QPoint(40, 0) << QPoint(40, 41) << QPoint(0, 41);
      break;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(half);
  p.setPen(Qt::black);
  p.drawLine(0, 0, 39, 0);
  p.drawLine(0, 0, 0, 40);
  p.drawLine(0, 40, 39, 40);
  p.end();
  return QIcon(QPixmap::fromImage(picture));
}

}  // namespace

QStringList TFormMain::RulesText() {
  const QString six = QStringLiteral("      ");
  QStringList lines;
  lines
      << QString() << QStringLiteral("    Vantoroパズル　Tembarilox")
      << six + QStringLiteral("(1) いくつかの白マスに三角の縁（マスの半分の三角形）を置く．")
      << six + QStringLiteral("(2) 縁はマスの左上，左下，右上，右下の三角の４種類がある．")
      << six + QStringLiteral(
                   "(3) 黒マスに書いてある数は，まわりの４マスのうち縁が置かれるマスの個数である．")
      << six + QStringLiteral("(4) 数が書いてない黒マスのまわりにはいくつあるかわからない．")
      << six + QStringLiteral("(5) 縁の斜辺で囲まれた内部が（斜めの）長方形になるようにする．")
      << six + QStringLiteral(
                   "(6) また， 外部に残った白マスのかたまりも（直立の）長方形になるようにする．")
      << QStringLiteral("          （たとえば凸のような形になってはいけない）")
      << six + QStringLiteral(
                   "(7) 縁を置けず，直立の長方形の一部になるマスには・を書くと考えやすい．")
      << six + QStringLiteral("(8) 正方形も長方形に含まれる．") << QString()
      << QStringLiteral("    問題作成の操作")
      << six + QStringLiteral("(1) 変更したいマスをクリックして，条件の数を選択肢から選ぶ．")
      << QString() << QStringLiteral("    パズル実行時の操作")
      << six + QStringLiteral("(1) 変更したいマスを左クリックして，４種類の縁を選択する．")
      << six + QStringLiteral("(2) 右クリックすると・になる．") << QString()
      << QStringLiteral("    画面の操作")
      << six + QStringLiteral("(1) 左端にあるトラックバーの爪を移動すると，拡大縮小する。")
      << six + QStringLiteral("(2) 右端にあるスクロールバーの爪を移動すると，盤が上下に移動する。")
      << six + QStringLiteral("(3) 下端にあるスクロールバーの爪を移動すると，盤が左右に移動する。")
      << six + QStringLiteral("(4) 爪を端まで移動すると，盤の端が中央にくる。")
      << six + QStringLiteral("(5) CTRLキーを押しながらドラッグしても移動で切る．")
      << six + QStringLiteral("(6) 矢印キーでも移動できる．");
  for (int i = 27; i <= 30; ++i) lines << QString();
  for (int i = 31; i <= 45; ++i) lines << QStringLiteral(" ");
  return lines;
}

// The order of the steps matters. The message and dialog functions and the game's host are set
// first, then the widgets are built, and only then can the button array copy their pointers. The
// surface isn't made here, because its size is unknown until the window is laid out.
TFormMain::TFormMain(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(QStringLiteral("Vantoroパズル　Tembarilox"));
  resize(926, 544);
  SetBackground(this, kButtonFace);
  setFont(Face(kProportionalFace, 12, false));
  SetTextColour(this, Qt::yellow);

  // The commands reach boxes and file dialogs through these members, so another function can be
  // put in their place without touching the commands.
  showMessage = [this](const QString& text) {
    QMessageBox::information(this, windowTitle(), text, QMessageBox::Ok);
  };
  // Cancel is the default button, so pressing Enter at once or closing the box counts as a no.
  confirm = [this](const QString& text) {
    return QMessageBox::warning(this, QStringLiteral("警告"), text,
                                QMessageBox::Yes | QMessageBox::Cancel,
                                QMessageBox::Cancel) == QMessageBox::Yes;
  };
  openDialog = [this]() {
    QFileDialog dialog(this, QStringLiteral("開く"), QStringLiteral("."));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setNameFilters(Filters(kOpenFilter));
    // An empty string stands for a cancelled dialog, and the callers return on it.
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
  };
  saveDialog = [this](const QString& preset) {
    QFileDialog dialog(this, QStringLiteral("保存"), QStringLiteral("."));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    const QStringList filters = Filters(kSaveFilter);
    dialog.setNameFilters(filters);
    // saveFilterIndex counts from 1: 2 selects the second filter. An index outside the list falls
    // back to the first.
    dialog.selectNameFilter(filters.value(saveFilterIndex - 1, filters.first()));
    dialog.selectFile(preset);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
  };

  game.SetHost(this);
  BuildBoardArea();
  BuildCommandColumn();

  // FormCreate: a 10 x 10 board, maximised, the buttons collected in mask order.
  game.board.rows = 10;
  game.board.cols = 10;
  setWindowState(Qt::WindowMaximized);
  // SetButtonEnabled takes a position in this array, so its order is part of the agreement with
  // the game: 0 is ButtonOpen and 3 is ButtonStart. Moving an entry would enable the wrong button.
  buttons = {ButtonOpen,  ButtonNew,      ButtonSave,    ButtonStart,  ButtonUndo,
             ButtonPause, ButtonContinue, ButtonSaveAll, ButtonOpenAll};
  for (QPushButton* button : buttons) {
    button->setEnabled(false);
    button->setFocusPolicy(Qt::ClickFocus);
  }

  Timer.setInterval(1000);
  On(&Timer, &QTimer::timeout, [this] { game.TimerTimer(); });
  // Acts only when the focus comes into the command column from elsewhere; a move between two of
  // its controls is not an entry.
  On(qApp, &QApplication::focusChanged, [this](QWidget* old, QWidget* now) {
    if (now && PanelMain->isAncestorOf(now) && !(old && PanelMain->isAncestorOf(old))) {
      PanelMainEnter();
    }
  });
  // On the application the filter sees key events before the control that has the focus, which
  // lets the window take them first.
  qApp->installEventFilter(this);

  // Best times are known from the start, so a puzzle named by New or Save keeps its
  // record like any opened one.
  try {
    game.LoadRecords();
  } catch (const AppError& e) {
    // Reported from the event loop, after the constructor has returned. The text is copied, since
    // the exception is gone by then.
    QTimer::singleShot(0, this, [text = QString::fromUtf8(e.what())] { ReportError(text); });
  }
}

TFormMain::~TFormMain() {
  // Both ties are cut before the members go, so neither an application event nor the game can call
  // into a window that is being destroyed.
  qApp->removeEventFilter(this);
  game.SetHost(nullptr);
}

void TFormMain::BuildBoardArea() {
  PanelImage = new QWidget(this);
  PanelImage->setObjectName(QStringLiteral("PanelImage"));
  PanelImage->installEventFilter(this);

  ScrollBarYoko = new QScrollBar(Qt::Horizontal, PanelImage);
  ScrollBarTate = new QScrollBar(Qt::Vertical, PanelImage);
  for (QScrollBar* bar : {ScrollBarYoko, ScrollBarTate}) {
    bar->setSingleStep(1);
    bar->setPageStep(5);
    bar->setRange(0, 100);
    // The view follows a thumb when its drag ends, and every click at once.
    bar->setTracking(false);
    // settingBars_ is set while the program itself moves the bars; without the test that would
    // scroll the view a second time, to a rounded place. One handler serves both bars because it
    // reads both values.
    On(bar, &QScrollBar::valueChanged, [this] {
      if (!settingBars_) ScrollBarTateScroll();
    });
  }

  TrackBarUnit = new QSlider(Qt::Vertical, PanelImage);
  TrackBarUnit->setRange(kMinZoom, kMaxZoom);
  // Set before the handler is connected, so this first value causes no zoom.
  TrackBarUnit->setValue(20);
  TrackBarUnit->setPageStep(4);
  TrackBarUnit->setTickInterval(1);
  TrackBarUnit->setTickPosition(QSlider::TicksLeft);
  // A vertical slider normally has its smallest value at the bottom; inverted, the smallest zoom
  // is at the top.
  TrackBarUnit->setInvertedAppearance(true);
  TrackBarUnit->setToolTip(QStringLiteral("爪を移動すると拡大・縮小します"));
  On(TrackBarUnit, &QSlider::valueChanged, [this] { TrackBarUnitChange(); });

  MemoSetsumei = new QPlainTextEdit(PanelImage);
  MemoSetsumei->setGeometry(48, 3, 665, 519);
  MemoSetsumei->setReadOnly(true);
  MemoSetsumei->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoSetsumei->setFont(Face(kProportionalFace, 17, true));
  MemoSetsumei->setFocusPolicy(Qt::NoFocus);
  SetTextColour(MemoSetsumei, Qt::black);
  MemoSetsumei->setPlainText(RulesText().join(QLatin1Char('\n')));
  MemoSetsumei->hide();

  // The item's index itself goes to SetClue as the value: 0 to 4 for the digits, 5 for なし and 6
  // for 取消. Reordering the items would change what is stored.
  RadioGroupHasira =
      new RadioGroup(QStringLiteral("柱"),
                     {QStringLiteral("０"), QStringLiteral("１"), QStringLiteral("２"),
                      QStringLiteral("３"), QStringLiteral("４"), QStringLiteral("なし"),
                      QStringLiteral("取消"), QString(), QString(), QString()},
                     2, PanelImage);
  RadioGroupHasira->resize(105, 121);
  SetBackground(RadioGroupHasira, QColor(0, 255, 255));
  RadioGroupHasira->setFont(Face(kProportionalFace, 12, false));
  SetTextColour(RadioGroupHasira, Qt::black);
  RadioGroupHasira->hide();
  On(RadioGroupHasira, &RadioGroup::Click, [this] { RadioGroupHasiraClick(); });

  PanelFuchi = Panel(PanelImage, QColor(0, 255, 255));
  PanelFuchi->resize(185, 161);
  PanelFuchi->setFont(Face(kProportionalFace, 12, false));
  SetTextColour(PanelFuchi, Qt::black);
  struct ButtonFace {
    int left, top, width, tag;
    const char* caption;
  };
  // The tag is the value handed to ApplyMove. A null caption asks for a triangle icon, while an
  // empty one is a real, blank caption, so the two must not be mixed up.
  const ButtonFace faces[7] = {{16, 8, 41, FuchiLT, nullptr},  {72, 8, 41, FuchiRT, nullptr},
                               {128, 8, 41, Dot, "●"},         {16, 56, 41, FuchiLB, nullptr},
                               {72, 56, 41, FuchiRB, nullptr}, {128, 56, 41, Empty, ""},
                               {48, 112, 97, 9, "キャンセル"}};
  const char* names[7] = {"BitBtnFuchiLT", "BitBtnRT",   "BitBtnDot",   "BitBtnLB",
                          "BitBtnRB",      "BitBtnNone", "BitBtnCancel"};
  for (int i = 0; i < 7; ++i) {
    const ButtonFace& f = faces[i];
    QPushButton* button = Button(PanelFuchi, f.caption ? QString::fromUtf8(f.caption) : QString(),
                                 f.left, f.top, f.width, 41, f.tag);
    button->setObjectName(QString::fromLatin1(names[i]));
    if (!f.caption) {
      button->setIcon(TriangleIcon(static_cast<std::uint8_t>(f.tag)));
      button->setIconSize(QSize(40, 42));
    }
    if (f.tag == Dot) button->setFont(Face(kProportionalFace, 8, false));
    // The tag is copied into the handler, because f refers to a local array that is gone when the
    // button is clicked.
    On(button, &QPushButton::clicked, [this, tag = f.tag] { BitBtnFuchiLTClick(tag); });
    fuchiButtons[static_cast<std::size_t>(i)] = button;
  }
  PanelFuchi->hide();
}

// Stacks the mode chooser, the editing panel, the size chooser, the playing panel and the closing
// panel. Their heights are fixed, and a hidden one takes no room in the layout, so the controls
// below it move up.
void TFormMain::BuildCommandColumn() {
  PanelMain = Panel(this, kButtonFace);
  PanelMain->setObjectName(QStringLiteral("PanelMain"));
  PanelMain->setFont(Face(kFixedFace, 16, true));
  SetTextColour(PanelMain, Qt::black);
  auto* column = new QVBoxLayout(PanelMain);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  RadioGroupMenu = new RadioGroup(
      QString(), {QStringLiteral("問題編集"), QStringLiteral("パズル実行")}, 1, PanelMain);
  RadioGroupMenu->setFixedHeight(65);
  On(RadioGroupMenu, &RadioGroup::Click, [this] { RadioGroupMenuClick(); });

  PanelMondai = Panel(PanelMain, kInactiveCaption);
  PanelMondai->setFixedHeight(143);
  PanelLabel(PanelMondai, QStringLiteral("問題編集"))->setGeometry(0, 0, 134, 27);
  ButtonOpen = Button(PanelMondai, QStringLiteral("開く"), 8, 26, 120, 29, 1);
  ButtonNew = Button(PanelMondai, QStringLiteral("新規"), 8, 60, 120, 29, 0);
  ButtonSave = Button(PanelMondai, QStringLiteral("保存"), 8, 94, 120, 29, 1);
  PanelMondai->hide();

  RadioGroupSize = new RadioGroup(QStringLiteral("サイズ"),
                                  {QStringLiteral("小　　10×10"), QStringLiteral("中　　17×17"),
                                   QStringLiteral("大　　31×45"), QStringLiteral("特大　50×64")},
                                  1, PanelMain);
  RadioGroupSize->setFixedHeight(129);
  RadioGroupSize->setFont(Face(kFixedFace, 16, false));
  RadioGroupSize->hide();
  On(RadioGroupSize, &RadioGroup::Click, [this] { RadioGroupSizeClick(); });

  PanelPuzzle = Panel(PanelMain, kInactiveCaption);
  PanelPuzzle->setFixedHeight(328);
  PanelLabel(PanelPuzzle, QStringLiteral("パズル実行"))->setGeometry(0, 0, 134, 27);
  ButtonOpenAll = Button(PanelPuzzle, QStringLiteral("開く"), 8, 31, 120, 28, 2);
  ButtonStart = Button(PanelPuzzle, QStringLiteral("開始"), 8, 64, 120, 28, 0);
  ButtonContinue = Button(PanelPuzzle, QStringLiteral("続行"), 8, 98, 120, 28, 0);
  ButtonUndo = Button(PanelPuzzle, QStringLiteral("一手戻る"), 8, 131, 120, 28, 0);
  PanelNKifu = new QLabel(QStringLiteral("0000手"), PanelPuzzle);
  PanelNKifu->setGeometry(4, 161, 120, 28);
  PanelNKifu->setAlignment(Qt::AlignCenter);
  PanelNKifu->setFont(Face(kFixedFace, 16, true));
  SetTextColour(PanelNKifu, Qt::blue);
  ButtonPause = Button(PanelPuzzle, QStringLiteral("中断"), 8, 197, 120, 28, 0);
  ButtonSaveAll = Button(PanelPuzzle, QStringLiteral("保存"), 8, 230, 120, 28, 2);
  PanelTime = new QLabel(QStringLiteral("  00分00秒"), PanelPuzzle);
  PanelTime->setGeometry(7, 265, 120, 28);
  PanelTime->setAlignment(Qt::AlignCenter);
  PanelTime->setFont(Face(kFixedFace, 16, true));
  SetTextColour(PanelTime, Qt::red);
  PanelPuzzle->hide();

  PanelClose = Panel(PanelMain, kButtonFace, false);
  PanelClose->setFixedHeight(80);
  ButtonSetsumei = Button(PanelClose, QStringLiteral("説明表示"), 19, 7, 96, 30, 0);
  // The rules show while the button is held, so eventFilter watches its press and release instead
  // of a click.
  ButtonSetsumei->installEventFilter(this);
  ButtonClose = Button(PanelClose, QStringLiteral("終了 (&X)"), 20, 41, 96, 30, 0);
  ButtonClose->setFocusPolicy(Qt::ClickFocus);

  column->addWidget(RadioGroupMenu);
  column->addWidget(PanelMondai);
  column->addWidget(RadioGroupSize);
  column->addWidget(PanelPuzzle);
  // Takes up the spare height and so keeps the closing panel at the bottom whichever panels are
  // shown.
  column->addStretch(1);
  column->addWidget(PanelClose);

  // 1 stands for the editing panel's file commands and 2 for the playing panel's.
  On(ButtonOpen, &QPushButton::clicked, [this] { ButtonOpenClick(1); });
  On(ButtonOpenAll, &QPushButton::clicked, [this] { ButtonOpenClick(2); });
  On(ButtonSave, &QPushButton::clicked, [this] { ButtonSaveClick(1); });
  On(ButtonSaveAll, &QPushButton::clicked, [this] { ButtonSaveClick(2); });
  On(ButtonNew, &QPushButton::clicked, [this] { ButtonNewClick(); });
  On(ButtonStart, &QPushButton::clicked, [this] {
    // An open picker still points at a cell chosen before the start, so it goes before the game
    // begins.
    HideTrianglePicker();
    game.ButtonStartClick();
  });
  On(ButtonUndo, &QPushButton::clicked, [this] { game.ButtonUndoClick(); });
  On(ButtonPause, &QPushButton::clicked, [this] { game.ButtonPauseClick(); });
  On(ButtonContinue, &QPushButton::clicked, [this] { game.ButtonContinueClick(); });
  On(ButtonClose, &QPushButton::clicked, [this] { ButtonCloseClick(); });
}

// ---------------------------------------------------------------------------
// Errors

void TFormMain::Guard(const std::function<void()>& handler) {
  // Turns an exception into a report, since one that escaped from a handler into Qt's event loop
  // would not be dealt with there. bad_alloc has to be caught first: it derives from
  // std::exception, and the general branch would otherwise take it.
  try {
    handler();
  } catch (const std::bad_alloc&) {
    ReportError(QStringLiteral("メモリが足りません"));
  } catch (const std::exception& e) {
    ReportError(QString::fromUtf8(e.what()));
  }
}

// ---------------------------------------------------------------------------
// Layout and start-up

void TFormMain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // At the starting width of 926 this leaves 792 for the board area. Setting that area's geometry
  // raises the resize event from which eventFilter lays out its inside.
  const int columnWidth = 134;
  PanelImage->setGeometry(0, 0, std::max(0, width() - columnWidth), height());
  PanelMain->setGeometry(std::max(0, width() - columnWidth), 0, columnWidth, height());
}

void TFormMain::LayOutBoardArea() {
  // For an area of 792 x 544 the surface gets 742 x 527: 33 for the zoom slider and 17 for the
  // scroll bar make the 50 taken from the width. At least one pixel is kept in both directions, so
  // the image never gets an empty size.
  const int w = PanelImage->width(), h = PanelImage->height();
  ScrollBarYoko->setGeometry(0, h - 17, w, 17);
  TrackBarUnit->setGeometry(0, 0, 33, std::max(0, h - 17));
  ScrollBarTate->setGeometry(std::max(0, w - 17), 0, 17, std::max(0, h - 17));
  if (imageControl) imageControl->setGeometry(33, 0, std::max(1, w - 50), std::max(1, h - 17));
}

void TFormMain::FirstResize() {
  // Makes the surface for the size computed as in LayOutBoardArea. The image comes first, because
  // the control and the view both refer to it, and the sample puzzle comes last, because before
  // the view exists the drawing calls return without doing anything.
  const int w = std::max(1, PanelImage->width() - 50), h = std::max(1, PanelImage->height() - 17);
  image = std::make_unique<TMyImage>(w, h);
  imageControl = new ImageControl(*image, PanelImage);
  imageControl->setObjectName(QStringLiteral("image"));
  imageControl->setGeometry(33, 0, w, h);
  // Put below its siblings, so the bars, the pickers and the rules stay on top of the board.
  imageControl->lower();
  // A child made after its parent is already visible has to be shown explicitly.
  imageControl->show();
  view_ = std::make_unique<BoardView>(*image, game.board);
  view_->SetUp();
  On(imageControl, &ImageControl::MouseDown,
     [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
       ImageMouseDown(b, m, x, y);
     });
  On(imageControl, &ImageControl::MouseMove,
     [this](Qt::KeyboardModifiers m, int x, int y) { ImageMouseMove(m, x, y); });
  On(imageControl, &ImageControl::MouseUp,
     [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
       ImageMouseUp(b, m, x, y);
     });
  game.EnableButtons(kMaskStartUp);
  game.LoadSamplePuzzle();
}

void TFormMain::SurfaceResized() {
  const int w = imageControl->width(), h = imageControl->height();
  // A resize of PanelImage arrives twice, through the application's filter and through the panel's
  // own. The second finds the size already matching and ends here.
  if (w == image->Width() && h == image->Height()) return;
  image->Resize(w, h);
  // The world point in the middle before the resize is looked up in the new image and brought back
  // to the middle, so the same part of the board stays in view.
  const auto [sx, sy] = image->WorldToScreen(viewCenterX, viewCenterY);
  PlaceSurfaceCentre(sx, sy);
  UpdateScrollBars();
  game.RedrawBoard();
}

// Shifts the origin so that the pixel (sx, sy) comes to the surface's centre pixel.
void TFormMain::PlaceSurfaceCentre(std::int32_t sx, std::int32_t sy) {
  // With a width of 742 and sx at 500 the origin moves by 371 - 500 = -129. The sums are checked,
  // so a value beyond 32 bits raises an error instead of wrapping.
  image->ShiftOrigin(SumChecked<std::int32_t>(image->Width() / 2, -sx),
                     SumChecked<std::int32_t>(image->Height() / 2, -sy));
}

// Does three jobs: it lays out the board area on a resize, shows the rules while their button is
// held, and takes the keys when keyPreview is on. The first two return false, so the widgets still
// handle those events themselves.
bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PanelImage && event->type() == QEvent::Resize) {
    Guard([this] {
      LayOutBoardArea();
      if (!image) {
        FirstResize();
      } else {
        SurfaceResized();
      }
    });
    return false;
  }
  if (watched == ButtonSetsumei) {
    if (event->type() == QEvent::MouseButtonPress) {
      MemoSetsumei->show();
      MemoSetsumei->raise();
    } else if (event->type() == QEvent::MouseButtonRelease) {
      MemoSetsumei->hide();
    }
    return false;
  }
  if (keyPreview && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys are taken only for controls of this window and while it is active; an open dialog is a
    // window of its own and keeps its keys.
    if (widget && widget->window() == this && isActiveWindow()) {
      auto* key = static_cast<QKeyEvent*>(event);
      Guard([&] {
        if (event->type() == QEvent::KeyPress) {
          // FormKeyDown takes the code by reference and sets it to 0, so it gets a variable of its
          // own.
          int code = key->key();
          FormKeyDown(code, key->modifiers());
        } else if (!key->isAutoRepeat()) {
          FormKeyUp();
        }
      });
      // The window takes every key: no control receives it.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Host

void TFormMain::DrawCell(std::int16_t row, std::int16_t col) {
  // The game may ask for drawing before the first resize has made the view. The drawing goes into
  // the image, and update then has the control paint it.
  if (!view_) return;
  view_->DrawCell(row, col);
  imageControl->update();
}

void TFormMain::RedrawBoard() {
  if (!view_) return;
  view_->RedrawBoard();
  imageControl->update();
}

void TFormMain::DrawGrid() {
  if (!view_) return;
  view_->DrawGrid();
  imageControl->update();
}

// Centres the board and picks the zoom that fits it. A cell is two world units wide with the
// origin in the middle, so 10 rows reach from -10 to 10, which is also the bar's range.
void TFormMain::FitBoard() {
  if (!image) return;
  const int rows = game.board.rows, cols = game.board.cols;
  viewCenterX = 0;
  viewCenterY = 0;
  // A new range can push a bar's value and raise valueChanged, so the flag covers setRange as well
  // as setValue.
  settingBars_ = true;
  ScrollBarTate->setRange(-rows, rows);
  ScrollBarTate->setValue(0);
  ScrollBarYoko->setRange(-cols, cols);
  ScrollBarYoko->setValue(0);
  settingBars_ = false;
  const int zoom = BoardView::FitZoom(image->Width(), image->Height(), rows, cols);
  // Setting a slider to the value it already has raises no event, so in that case the handler is
  // called directly; otherwise the new board would keep the old origin.
  if (TrackBarUnit->value() != zoom) {
    TrackBarUnit->setValue(zoom);  // its change event applies the zoom and re-centres
  } else {
    TrackBarUnitChange();
  }
}

void TFormMain::ShowMoveCount(const std::string& text) {
  PanelNKifu->setText(QString::fromStdString(text));
}

void TFormMain::ShowClock(const std::string& text) {
  PanelTime->setText(QString::fromStdString(text));
}

void TFormMain::SetButtonEnabled(int index, bool enabled) {
  buttons.at(static_cast<std::size_t>(index))->setEnabled(enabled);
}

void TFormMain::SetCaption(const std::string& text) {
  setWindowTitle(QString::fromStdString(text));
}

void TFormMain::ShowMessage(const std::string& text) { showMessage(QString::fromStdString(text)); }

bool TFormMain::Confirm(const std::string& text) { return confirm(QString::fromStdString(text)); }

void TFormMain::StartTimer() { Timer.start(); }

void TFormMain::StopTimer() { Timer.stop(); }

double TFormMain::Now() {
  // Gives the days since 30 December 1899 with the time of day as a fraction: noon on 1 January
  // 1900 is 2.5. It uses local time.
  const QDateTime now = QDateTime::currentDateTime();
  return static_cast<double>(QDate(1899, 12, 30).daysTo(now.date())) +
         now.time().msecsSinceStartOfDay() / 86400000.0;
}

std::string TFormMain::ShortDate() {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

void TFormMain::SetHintDisplay(bool on) { showHint = on; }

void TFormMain::SetKeyPreview(bool on) { keyPreview = on; }

void TFormMain::ProcessMessages() {
  // Paint the new board; input waits until the load has finished.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormMain::Beep() { QApplication::beep(); }

// ---------------------------------------------------------------------------
// View navigation

void TFormMain::UpdateScrollBars() {
  // Brings the stored view in line with the image after a move or a zoom. The centre keeps its
  // fraction, while the bars take whole numbers, so the bars can't replace viewCenterX and
  // viewCenterY as the exact position.
  const WorldPoint topLeft = image->ScreenToWorld(0, 0);
  const WorldPoint bottomRight = image->ScreenToWorld(image->Width(), image->Height());
  viewLeft = topLeft.x;
  viewTop = topLeft.y;
  viewRight = bottomRight.x;
  viewBottom = bottomRight.y;
  viewCenterX = (viewLeft + viewRight) / 2;
  viewCenterY = (viewTop + viewBottom) / 2;
  settingBars_ = true;
  ScrollBarTate->setValue(RoundHalfEven(viewCenterY));
  ScrollBarYoko->setValue(RoundHalfEven(viewCenterX));
  settingBars_ = false;
}

void TFormMain::ScrollViewTo(double x, double y) {
  // The centre may go as far as the board's edge: with 10 rows, a y of 12 becomes 10.
  x = std::clamp(x, static_cast<double>(-game.board.cols), static_cast<double>(game.board.cols));
  y = std::clamp(y, static_cast<double>(-game.board.rows), static_cast<double>(game.board.rows));
  // Puts the world point (x, y) in the middle of the surface. With a width of 742, a scale of 20
  // and x at 10, the origin's x becomes 371 - 200 = 171.
  image->SetOrigin(RoundHalfEven(image->Width() / 2 - image->scale * x),
                   RoundHalfEven(image->Height() / 2 - image->scale * y));
  UpdateScrollBars();
  // Draws just the grid during the movement; the full redraw follows when the mouse button or the
  // key is released.
  DrawGrid();
}

void TFormMain::TrackBarUnitChange() {
  if (!view_) return;
  // Zooms about the current centre, so the middle of the view stays put while the scale changes.
  view_->ApplyZoom(TrackBarUnit->value(), viewCenterX, viewCenterY);
  UpdateScrollBars();
  game.RedrawBoard();
}

void TFormMain::ScrollBarTateScroll() {
  if (!image) return;
  // Computed in 64 bits so that the product can't overflow before the test below, which refuses an
  // origin that doesn't fit in 32 bits. With a width of 742, a bar at 5 and a scale of 20 the
  // result is 371 - 100 = 271.
  const std::int64_t x = static_cast<std::int64_t>(image->Width() / 2) -
                         static_cast<std::int64_t>(ScrollBarYoko->value()) * image->scale;
  const std::int64_t y = static_cast<std::int64_t>(image->Height() / 2) -
                         static_cast<std::int64_t>(ScrollBarTate->value()) * image->scale;
  if (!std::in_range<std::int32_t>(x) || !std::in_range<std::int32_t>(y)) throw OverflowError();
  image->SetOrigin(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
  UpdateScrollBars();
  game.RedrawBoard();
}

void TFormMain::ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers shift, int x, int y) {
  // Only a press with Ctrl does something here, and it starts a drag. An ordinary click waits for
  // the release in ImageMouseUp.
  if (shift & Qt::ControlModifier) {
    dragging = true;
    lastMouseX = x;
    lastMouseY = y;
  }
}

void TFormMain::ImageMouseMove(Qt::KeyboardModifiers, int x, int y) {
  if (!dragging) return;
  // The board follows the mouse, so the centre goes the other way: 40 pixels to the right at a
  // scale of 20 move it two units, or one cell, to the left.
  ScrollViewTo(
      viewCenterX - static_cast<double>(SumChecked<std::int32_t>(x, -lastMouseX)) / image->scale,
      viewCenterY - static_cast<double>(SumChecked<std::int32_t>(y, -lastMouseY)) / image->scale);
  // The next move is measured from here; left at the press, the same distance would be added again
  // and again.
  lastMouseX = x;
  lastMouseY = y;
}

QPoint TFormMain::PickerPlace(QSize picker, int ax, int ay) const {
  // The anchor is taken relative to the surface but used as a place in the board
  // area, as the pickers have always been placed.
  const QRect s = imageControl->geometry();
  int left = ax - picker.width() / 2;
  int top = ay - picker.height() / 2;
  // Keeps the picker inside the surface. With the surface from 33 to 775 and a picker 185 wide, an
  // anchor at 40 gives -52 and is raised to 33, and the largest left is 590. The right and bottom
  // tests come second, so they win if the picker is larger than the surface.
  if (left < s.left()) left = s.left();
  if (left > s.left() + s.width() - picker.width()) left = s.left() + s.width() - picker.width();
  if (top < s.top()) top = s.top();
  if (top > s.top() + s.height() - picker.height()) top = s.top() + s.height() - picker.height();
  return {left, top};
}

void TFormMain::ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  // The release that ends a drag draws the board in full and does not count as a click.
  if (dragging) {
    dragging = false;
    game.RedrawBoard();
    return;
  }
  const Board& board = game.board;
  const WorldPoint w = image->ScreenToWorld(x, y);
  // The centre of row r lies at 2r - 1 - rows, so adding rows + 1 and halving gives r back. With
  // 10 rows, y = -9 gives row 1 and y = 9 gives row 10. A click outside the board comes out below
  // 1 or above the size.
  const std::int32_t row = RoundHalfEven((board.rows + w.y + 1) / 2);
  const std::int32_t col = RoundHalfEven((board.cols + w.x + 1) / 2);
  if (row < 1 || row > board.rows || col < 1 || col > board.cols) return;
  // Two units right of the cell's centre and one below it: the middle of the next column, at the
  // cell's bottom edge.
  const auto [ax, ay] = image->WorldToScreen(2.0 * col + 1 - board.cols, 2.0 * row - board.rows);
  if (game.mode == kPlaying) {
    if (board.At(row, col).kind != kWhite) return;
    // A button other than the left one sets the dot at once, without the picker.
    if (button != Qt::LeftButton) {
      game.ApplyMove(static_cast<std::int16_t>(row), static_cast<std::int16_t>(col), Dot);
      return;
    }
    PanelFuchi->move(PickerPlace(PanelFuchi->size(), ax, ay));
    pickRow = static_cast<std::int16_t>(row);
    pickCol = static_cast<std::int16_t>(col);
    PanelFuchi->show();
    PanelFuchi->raise();
  } else if (game.mode == kEditing) {
    // Only one picker is open at a time, so a triangle pick never lands on the cell
    // the clue picker is editing.
    HideTrianglePicker();
    RadioGroupHasira->move(PickerPlace(RadioGroupHasira->size(), ax, ay));
    pickRow = static_cast<std::int16_t>(row);
    pickCol = static_cast<std::int16_t>(col);
    // Clears the choice left over from the cell edited before.
    RadioGroupHasira->SetItemIndex(-1);
    RadioGroupHasira->show();
    RadioGroupHasira->raise();
    RadioGroupHasira->setFocus();
    // With the focus inside the picker, a click on a focusable control of the command column
    // counts as entering that column, and this closes the picker.
    if (RadioGroupHasira->Count() > 0) RadioGroupHasira->Item(0)->setFocus();
  }
}

void TFormMain::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
  // An arrow moves the view by two units, one cell, and by ten cells with Shift. The amounts are
  // subtracted from the centre, which is why Left and Up are positive.
  double dx = 0, dy = 0;
  switch (key) {
    case Qt::Key_Left:
      dx = 2;
      break;
    case Qt::Key_Up:
      dy = 2;
      break;
    case Qt::Key_Right:
      dx = -2;
      break;
    case Qt::Key_Down:
      dy = -2;
      break;
    default:
      break;
  }
  if (shift & Qt::ShiftModifier) {
    dx *= 10;
    dy *= 10;
  }
  if ((dx != 0 || dy != 0) && image) {
    ScrollViewTo(viewCenterX - dx, viewCenterY - dy);
    // Only a scroll has left the board with just its grid drawn, so FormKeyUp redraws for that and
    // not for other keys.
    keyScrolled = true;
  }
  // The code is cleared for any key, not just the arrows.
  key = 0;
}

void TFormMain::FormKeyUp() {
  if (keyScrolled) game.RedrawBoard();
  keyScrolled = false;
}

// ---------------------------------------------------------------------------
// Commands

void TFormMain::HideTrianglePicker() { PanelFuchi->hide(); }

void TFormMain::RadioGroupMenuClick() {
  const int index = RadioGroupMenu->ItemIndex();
  PanelMondai->setVisible(index == 0);
  PanelPuzzle->setVisible(index == 1);
  // Hidden on each change of mode, so a triangle can't be picked for a cell chosen in the earlier
  // mode.
  HideTrianglePicker();
  game.RadioGroupMenuClick(index);
}

void TFormMain::ButtonOpenClick(int tag) {
  // The question comes before the dialog, and the file is read before the game is touched, so up
  // to that point the current puzzle is unchanged. LoadText gets true when the playing panel's
  // button was used.
  if (game.modified && !confirm(QString::fromUtf8(kOpenQuestion))) return;
  const QString path = openDialog();
  if (path.isEmpty()) return;
  const std::string file = path.toStdString();
  const std::string text = ReadWholeFile(file);
  game.LoadRecords();
  const std::vector<std::string> notes = game.LoadText(text, tag == 2);
  RadioGroupHasira->hide();
  HideTrianglePicker();
  if (!notes.empty()) {
    QString message = QStringLiteral("読み込めなかった手があります:\n");
    for (const std::string& note : notes)
      message += QString::fromStdString(note) + QLatin1Char('\n');
    showMessage(message);
  }
  game.SetPuzzleName(file);
  // Cleared last, when the loaded puzzle and its name are in place, so a failure on the way
  // doesn't mark unsaved work as saved.
  game.modified = false;
}

void TFormMain::ButtonSaveClick(int tag) {
  // Tag 2 proposes the name with an underscore, for instance TembariloxG_, so the proposed file
  // differs from the puzzle's own.
  const QString preset = QString::fromStdString(game.puzzleName + (tag == 2 ? "_" : ""));
  const QString path = saveDialog(preset);
  if (path.isEmpty()) return;
  const std::string file = path.toStdString();
  if (tag == 2) {
    game.SavePuzzleText(file, true);
  } else {
    game.SavePuzzleText(file, false);
    // Only the puzzle's own save renames it; saving from the playing panel leaves the name as it
    // was.
    game.SetPuzzleName(file);
  }
}

void TFormMain::ButtonNewClick() {
  // Offers the sizes with none selected. The current board stays until one is chosen in
  // RadioGroupSizeClick.
  RadioGroupSize->SetItemIndex(-1);
  RadioGroupSize->show();
}

void TFormMain::RadioGroupSizeClick() {
  const int i = RadioGroupSize->ItemIndex();
  // The index is used on the four entries of kSizes below, so -1 or a number above 3 must not get
  // through.
  CheckRange(i, 0, 3);
  // A new board throws the current one away: ask first when it has unsaved changes.
  if (game.modified && !confirm(QString::fromUtf8(kOpenQuestion))) {
    // The refused size is deselected, and the chooser stays open for another try.
    RadioGroupSize->SetItemIndex(-1);
    return;
  }
  const BoardSize& size = kSizes[i];
  // Neither picker may act on a cell of the board that is being replaced.
  HideTrianglePicker();
  RadioGroupHasira->hide();
  game.NewBoard(size.rows, size.cols);
  game.SetPuzzleName(std::string("Tembarilox") + size.suffix);
  // Item 1, for example, gives a 17 x 17 board named TembariloxG and the second save filter.
  saveFilterIndex = i + 1;
  RadioGroupSize->hide();
  SetHintDisplay(false);
}

void TFormMain::RadioGroupHasiraClick() {
  const int v = RadioGroupHasira->ItemIndex();
  game.SetClue(pickRow, pickCol, static_cast<std::uint8_t>(v));
  RadioGroupHasira->hide();
  // Puts the mouse pointer in the same row, one column to the right of the edited cell: for column
  // 3 of 10, x is -3, the centre of column 4.
  const auto [sx, sy] = image->WorldToScreen(2.0 * pickCol + 1 - game.board.cols,
                                             2.0 * pickRow - 1 - game.board.rows);
  QCursor::setPos(imageControl->mapToGlobal(QPoint(sx, sy)));
  game.modified = true;
}

void TFormMain::BitBtnFuchiLTClick(int tag) {
  // Closes the picker, plays the chosen mark on the remembered cell and then has the game test the
  // result, which needs the move to be in place.
  PanelFuchi->hide();
  game.ApplyMove(pickRow, pickCol, static_cast<std::uint8_t>(tag));
  game.CheckSolution();
}

// Goes through close(), so the question about unsaved work in closeEvent is asked here too.
void TFormMain::ButtonCloseClick() { close(); }

void TFormMain::closeEvent(QCloseEvent* event) {
  // Unsaved work is asked about however the window is closed.
  if (game.modified && !confirm(QString::fromUtf8(kCloseQuestion))) {
    // An ignored close event keeps the window open, and the clock runs on.
    event->ignore();
    return;
  }
  Timer.stop();
  event->accept();
}

// The clue picker would otherwise stay open over the board while a command in the column changes
// it.
void TFormMain::PanelMainEnter() { RadioGroupHasira->hide(); }

}  // namespace tmb
