// The window on a screen scaled twice (QT_SCALE_FACTOR=2): the board is drawn at the
// screen's device pixels, its lines one device pixel wide, and a click still lands on
// the cell under the pointer.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "ScratchFolder.h"
#include "window/Application.h"
#include "window/MainWindow.h"

namespace tmb {
namespace {

TEST(AtScaleTwo, BoardIsDrawnAtDevicePixels) {
  test::ScratchFolder folder("tmb-answers-scale", true);
  MainWindow form;
  form.confirm = [](const QString&) { return true; };
  form.setWindowState(Qt::WindowNoState);
  form.resize(900, 600);
  form.show();
  QCoreApplication::processEvents();
  ASSERT_DOUBLE_EQ(form.devicePixelRatioF(), 2.0);

  BoardArea* area = form.boardArea();
  const ImageControl* control = area->surfaceControl();
  const BoardSurface& surface = *area->surface();
  EXPECT_EQ(surface.Width(), control->width() * 2);
  EXPECT_EQ(surface.Height(), control->height() * 2);
  EXPECT_EQ(surface.Picture().devicePixelRatio(), 2.0);
  // The zoom counts the window's pixels: a cell is twice as many device pixels.
  EXPECT_EQ(surface.scale, 2 * area->zoomBar()->value());

  // A grid line between two white cells of the sample is one device pixel wide.
  area->zoomBar()->setValue(20);
  const CellMapping mapping = area->Mapping();
  const QImage& picture = surface.Picture();
  const Board& board = form.session().board();
  int row = 9, col = 8;
  while (col < board.cols() &&
         (board.At(row, col).kind != kWhite || board.At(row, col + 1).kind != kWhite)) {
    ++col;
  }
  ASSERT_LT(col, board.cols());
  const int x = mapping.LineX(col), y = mapping.Centre(row, col).y;
  EXPECT_EQ(picture.pixel(x, y) & 0xFFFFFFu, 0u);
  EXPECT_NE(picture.pixel(x - 1, y) & 0xFFFFFFu, 0u);
  EXPECT_NE(picture.pixel(x + 1, y) & 0xFFFFFFu, 0u);

  // A click on a cell's centre in the window's pixels reaches that cell.
  std::optional<CellPosition> clicked;
  QObject::connect(area, &BoardArea::CellClicked,
                   [&](CellPosition cell, Qt::MouseButton) { clicked = cell; });
  QTest::mouseClick(area->surfaceControl(), Qt::LeftButton, {},
                    area->ToWidget(mapping.Centre(3, 4)));
  EXPECT_EQ(clicked, (CellPosition{3, 4}));

  // The controls scale with the screen: the close button keeps its size in the
  // window's pixels and is twice as many device pixels.
  QPushButton* close = form.commands()->closeButton();
  EXPECT_EQ(close->size(), QSize(96, 30));
  EXPECT_EQ(close->grab().size(), QSize(192, 60));
}

}  // namespace
}  // namespace tmb

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_SCALE_FACTOR", "2", 1);
  tmb::Application app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
