#include "cli/Render.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Commands.h"
#include "cli/Options.h"
#include "drawing/DrawingSurface.h"
#include "play/Session.h"
#include "view/BoardView.h"

namespace tmb::cli {

namespace {

const char* const kRenderUsage =
    "usage: tembarilox-cli render FILE --out PNG [--width W] [--height H]\n"
    "  W and H are pixels, 1..16384; 800 x 600 unless given.\n";

constexpr long long kMaxSide = 16384;

// Passes the core's drawing requests to the board view, as the window does.
class RenderHost : public Host {
 public:
  explicit RenderHost(BoardView& view) : view_(view) {}
  void DrawCell(std::int16_t row, std::int16_t col) override { view_.DrawCell(row, col); }
  void RedrawBoard() override { view_.RedrawBoard(); }
  void DrawGrid() override { view_.DrawGrid(); }
  void FitBoard() override { view_.FitBoard(); }

 private:
  BoardView& view_;
};

struct RenderArgs {
  std::string file;
  std::string out;
  int width = 800;
  int height = 600;
};

bool ParseArgs(int argc, char** argv, RenderArgs& args) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  try {
    const CommandLine line =
        ParseCommandLine(words, CommandShape{1, 1, {"--out", "--width", "--height"}, {"--out"}});
    args.file = line.arguments[0];
    args.out = *line.Option("--out");
    long long side = 0;
    if (const auto w = line.Option("--width")) {
      if (!ParseWhole(*w, 1, kMaxSide, side)) return false;
      args.width = static_cast<int>(side);
    }
    if (const auto h = line.Option("--height")) {
      if (!ParseWhole(*h, 1, kMaxSide, side)) return false;
      args.height = static_cast<int>(side);
    }
  } catch (const UsageError& e) {
    std::cerr << e.message << '\n';
    return false;
  }
  return true;
}

}  // namespace

int RunRender(int argc, char** argv) {
  RenderArgs args;
  if (!ParseArgs(argc, argv, args)) {
    std::cerr << kRenderUsage;
    return 2;
  }

  // Fonts need an application object; it draws into pictures only, never a window.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int appArgc = 1;
  char* appArgv[] = {argv[0], nullptr};
  QGuiApplication app(appArgc, appArgv);

  try {
    BoardSurface image(args.width, args.height);
    Session session;
    BoardView view(image, session.board());
    view.SetUp();
    RenderHost host(view);
    session.SetHost(&host);
    if (!LoadForPlay(session, args.file, std::cerr)) return 2;
    session.RedrawBoard();
    if (!image.Picture().save(QString::fromStdString(args.out), "PNG")) {
      std::cerr << args.out << ": 画像を書き込めません\n";
      return 2;
    }
  } catch (const AppError& e) {
    std::cerr << args.file << ": " << e.what() << '\n';
    return 2;
  }
  return 0;
}

}  // namespace tmb::cli
