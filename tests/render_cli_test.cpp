// `tembarilox-cli render`: the picture of a loaded game, read back from the PNG.
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "drawing/Colour.h"
#include "files/PuzzleText.h"
#include "play/SamplePuzzle.h"

namespace tmb {
namespace {

std::string Cli() { return TEMBARILOX_CLI; }

// Each test's files live in a scratch folder of its own.
class RenderCommand : public ::testing::Test {
 protected:
  int RunCli(const std::string& args) {
    return test::RunTool(Cli() + " " + args, folder_).exitCode;
  }

  test::ScratchFolder folder_{"tmb-render"};
  const std::string dir = folder_.path().string() + "/";
};

Colour At(const QImage& image, int x, int y) {
  const QRgb p = image.pixel(x, y);
  return Rgb(static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
             static_cast<std::uint8_t>(qBlue(p)));
}

// The colours found strictly inside a cell of the 17 x 17 sample at zoom 16 on an
// 800 x 600 picture: cell (r, c) spans x from 96 + 32c to 128 + 32c.
std::set<Colour> CellColours(const QImage& image, int r, int c) {
  std::set<Colour> colours;
  for (int y = 32 * r - 3; y < 32 * r + 28; ++y) {
    for (int x = 32 * c + 97; x < 32 * c + 128; ++x) colours.insert(At(image, x, y));
  }
  return colours;
}

TEST_F(RenderCommand, DrawsTheSavedGameAsTheWindowShowsIt) {
  const std::string game = dir + "render_game.txt", png = dir + "render_game.png";
  {
    // The sample with a left-top triangle under its clue 1, and a dot set and erased.
    std::ofstream out(game, std::ios::binary);
    std::string text = kSamplePuzzle;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    out << text << "\r\n   3 75\r\n   2   4   1\r\n   5   9   5\r\n   5   9   0\r\n";
  }
  std::remove(png.c_str());
  ASSERT_EQ(RunCli("render " + game + " --out " + png), 0);
  QImage image(QString::fromStdString(png));
  ASSERT_EQ(image.size(), QSize(800, 600));

  EXPECT_EQ(At(image, 0, 0), clMaroon);
  EXPECT_EQ(At(image, 799, 599), clMaroon);
  EXPECT_EQ(At(image, 128, 28), clBlack);  // the frame's top-left corner
  EXPECT_EQ(CellColours(image, 1, 1), (std::set<Colour>{clWhite}));
  EXPECT_EQ(CellColours(image, 1, 4), (std::set<Colour>{clBlack, clWhite}));     // 1, met
  EXPECT_EQ(CellColours(image, 1, 17), (std::set<Colour>{clBlack, clFuchsia}));  // 2, none
  EXPECT_EQ(CellColours(image, 2, 7), (std::set<Colour>{clBlack}));              // no number
  EXPECT_EQ(CellColours(image, 2, 4), (std::set<Colour>{clBlue, clWhite, clBlack}));
  EXPECT_EQ(At(image, 32 * 4 + 100, 32 * 2 - 1), clBlue);            // near the top-left corner
  EXPECT_EQ(At(image, 32 * 4 + 125, 32 * 2 + 25), clWhite);          // near the bottom-right
  EXPECT_EQ(CellColours(image, 5, 9), (std::set<Colour>{clWhite}));  // the dot was erased
}

TEST_F(RenderCommand, SizeAndFailures) {
  const std::string puzzle = dir + "render_small.txt", png = dir + "render_small.png";
  {
    std::ofstream out(puzzle, std::ios::binary);
    out << "   2   3\r\n1..\r\n..5\r\n";
  }
  ASSERT_EQ(RunCli("render " + puzzle + " --out " + png + " --width 320 --height 200"), 0);
  QImage image(QString::fromStdString(png));
  ASSERT_EQ(image.size(), QSize(320, 200));
  // Zoom min(200 / 6, 320 / 8) = 33: the board spans x 160 ± 99 and y 100 ± 66.
  EXPECT_EQ(At(image, 60, 100), clMaroon);
  EXPECT_EQ(At(image, 61, 100), clBlack);
  EXPECT_EQ(At(image, 259, 100), clBlack);
  EXPECT_EQ(At(image, 160, 34), clBlack);
  EXPECT_EQ(At(image, 160, 33), clMaroon);

  EXPECT_EQ(RunCli("render " + dir + "no_such_file.txt --out " + png), 2);
  EXPECT_EQ(RunCli("render " + puzzle), 2);
  EXPECT_EQ(RunCli("render " + puzzle + " --out " + png + " --width 0"), 2);
  EXPECT_EQ(RunCli("render " + puzzle + " --out " + png + " --height x"), 2);
  EXPECT_EQ(RunCli("render " + puzzle + " --out " + dir + "no/such/dir.png"), 2);
  // The sample on an 80 x 80 picture at zoom 3 overhangs it by 11 pixels on every
  // side: the cells cut by the edges are filled, so no background shows at all.
  const std::string sample = dir + "render_sample.txt", cut = dir + "render_cut.png";
  {
    std::ofstream out(sample, std::ios::binary);
    out << kSamplePuzzle;
  }
  ASSERT_EQ(RunCli("render " + sample + " --out " + cut + " --width 80 --height 80"), 0);
  const QImage cutImage(QString::fromStdString(cut));
  ASSERT_EQ(cutImage.size(), QSize(80, 80));
  int maroon = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 80; ++x) maroon += At(cutImage, x, y) == clMaroon;
  }
  EXPECT_EQ(maroon, 0);

  // A small board on a large picture is drawn at the largest zoom.
  EXPECT_EQ(RunCli("render " + puzzle + " --out " + png + " --width 3000 --height 3000"), 0);
}

}  // namespace
}  // namespace tmb
