#include "cli/Render.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

#include "cli/Commands.h"
#include "drawing/MyImageU.h"
#include "play/Game.h"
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

bool ParseSide(std::string_view text, int& side) {
  long long value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || value < 1 || value > kMaxSide) {
    return false;
  }
  side = static_cast<int>(value);
  return true;
}

struct RenderArgs {
  std::string file;
  std::string out;
  int width = 800;
  int height = 600;
};

bool ParseArgs(int argc, char** argv, RenderArgs& args) {
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--out" && hasValue) {
      args.out = argv[++i];
    } else if (arg == "--width" && hasValue) {
      if (!ParseSide(argv[++i], args.width)) return false;
    } else if (arg == "--height" && hasValue) {
      if (!ParseSide(argv[++i], args.height)) return false;
    } else if (args.file.empty() && !arg.starts_with("--")) {
      args.file = arg;
    } else {
      return false;
    }
  }
  return !args.file.empty() && !args.out.empty();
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
    TMyImage image(args.width, args.height);
    Game game;
    BoardView view(image, game.board);
    view.SetUp();
    RenderHost host(view);
    game.SetHost(&host);
    if (!LoadForPlay(game, args.file, std::cerr)) return 2;
    game.RedrawBoard();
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
