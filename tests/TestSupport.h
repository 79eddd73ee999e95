#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/Errors.h"
#include "play/Session.h"

namespace tmb::test {

using enum Mark;

// A host that remembers what the session asked of the screen, answers questions as
// told and keeps a settable clock. When it watches a session, every state change
// copies the texts the window would show.
class RecordingHost : public Host {
 public:
  void Watch(const Session* session) { session_ = session; }

  void DrawCell(std::int16_t row, std::int16_t col) override { drawn.emplace_back(row, col); }
  void RedrawBoard() override { ++redraws; }
  void DrawGrid() override { ++grids; }
  void FitBoard() override { ++fits; }
  void StateChanged() override {
    ++changes;
    if (!session_) return;
    moveText = std::to_string(session_->history().Count()) + "手";
    clockText = ClockText(session_->clock().Elapsed());
    timer = session_->clock().Running();
  }
  // Messages are kept in Japanese, the core's own words.
  void ShowMessage(const Message& message) override {
    const std::string text = JapaneseText(message);
    messages.push_back(text);
    if (onMessage) onMessage(text);
  }
  void ShowWrongCell(std::int16_t row, std::int16_t col, const Message& message) override {
    wrongCells.emplace_back(row, col);
    ShowMessage(message);
  }
  void ShowNote(const Message& message) override { notes.push_back(JapaneseText(message)); }
  bool Confirm(const Message& question) override {
    questions.push_back(JapaneseText(question));
    return answer;
  }
  double Now() override { return now; }
  std::string ShortDate() override { return date; }

  // Moves the clock on by whole seconds.
  void Advance(double seconds) { now += seconds / 86400.0; }

  std::vector<std::pair<int, int>> drawn;
  // The cells each ShowWrongCell pointed at.
  std::vector<std::pair<int, int>> wrongCells;
  int redraws = 0, grids = 0, fits = 0, changes = 0;
  std::string moveText, clockText, date = "2026/12/15";
  std::vector<std::string> messages, questions, notes;
  std::function<void(const std::string&)> onMessage;
  bool answer = true, timer = false;
  double now = 46000.5;

 private:
  const Session* session_ = nullptr;
};

// A session shown through a recording host.
struct Watched {
  RecordingHost host;
  Session session{&host};
  Watched() { host.Watch(&session); }
};

// Puzzle text from rows of '.', '0'..'5' (header made from the rows' sizes).
inline std::string PuzzleOf(const std::vector<std::string>& lines) {
  char header[64];
  std::snprintf(header, sizeof header, "%4zu%4zu", lines.size(),
                lines.empty() ? std::size_t{0} : lines[0].size());
  std::string text = std::string(header) + "\r\n";
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}
inline std::string PuzzleOf(std::initializer_list<const char*> rows) {
  return PuzzleOf(std::vector<std::string>(rows.begin(), rows.end()));
}

// The 4 × 4 diamond: a 5 in each corner.
inline const std::string kDiamond = PuzzleOf({"5..5", "....", "....", "5..5"});

// The puzzle value of rows of '.', '0'..'5'.
inline Puzzle PuzzleFromRows(std::initializer_list<const char*> rows) {
  const std::vector<std::string> lines(rows.begin(), rows.end());
  Puzzle puzzle(static_cast<int>(lines.size()),
                lines.empty() ? 0 : static_cast<int>(lines[0].size()));
  for (int r = 1; r <= puzzle.rows; ++r)
    for (int c = 1; c <= puzzle.cols; ++c) {
      const char ch = lines[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
      if (ch >= '0' && ch <= '5') puzzle.At(r, c) = static_cast<std::uint8_t>(ch - '0');
    }
  return puzzle;
}

// Loads a puzzle given as rows into game.
inline void LoadRows(Session& game, std::initializer_list<const char*> rows) {
  game.LoadText(PuzzleOf(rows), false);
}

// An empty white board of the given size.
inline void LoadEmpty(Session& game, int rows, int cols) {
  std::string text;
  char header[32];
  std::snprintf(header, sizeof header, "%4d%4d\r\n", rows, cols);
  text = header;
  for (int r = 0; r < rows; ++r) text += std::string(static_cast<std::size_t>(cols), '.') + "\r\n";
  game.LoadText(text, false);
}

}  // namespace tmb::test

namespace tmb::test {

// A diagonal rectangle's triangles in forward order: top corner at the top-left
// corner of (y0, x0), a triangles on the top-left and bottom-right edges, b on the
// other two.
struct Placed {
  int row, col;
  Mark mark;
};
inline std::vector<Placed> RectangleTriangles(int y0, int x0, int a, int b) {
  std::vector<Placed> out;
  for (int k = 0; k < a; ++k) out.push_back({y0 + k, x0 - 1 - k, FuchiLT});
  for (int k = 0; k < b; ++k) out.push_back({y0 + a + k, x0 - a + k, FuchiLB});
  for (int k = 0; k < a; ++k) out.push_back({y0 + a + b - 1 - k, x0 - a + b + k, FuchiRB});
  for (int k = 0; k < b; ++k) out.push_back({y0 + b - 1 - k, x0 + b - 1 - k, FuchiRT});
  return out;
}

// Cells strictly inside the rectangle.
inline std::vector<std::pair<int, int>> RectangleInside(int y0, int x0, int a, int b) {
  std::vector<std::pair<int, int>> out;
  const auto tri = RectangleTriangles(y0, x0, a, b);
  for (int r = y0 + 1; r <= y0 + a + b - 2; ++r) {
    int lo = 1 << 30, hi = -(1 << 30);
    for (const auto& t : tri) {
      if (t.row == r) {
        lo = std::min(lo, t.col);
        hi = std::max(hi, t.col);
      }
    }
    for (int c = lo + 1; c < hi; ++c) out.emplace_back(r, c);
  }
  return out;
}

// Recounts everything the rule engine keeps incrementally and checks the link
// structure. Returns an empty string when all holds, else what is wrong.
inline std::string CheckInvariants(const Board& b) {
  struct Step {
    int dr, dc;
    Mark mark;
  };
  static const Step kNext[5][2] = {{},
                                   {{1, -1, FuchiLT}, {1, 0, FuchiLB}},
                                   {{-1, 1, FuchiRB}, {-1, 0, FuchiRT}},
                                   {{1, 1, FuchiLB}, {0, 1, FuchiRB}},
                                   {{-1, -1, FuchiRT}, {0, -1, FuchiLT}}};
  auto at = [&](int r, int c) -> const Cell& { return b.At(r, c); };
  auto where = [](int r, int c) {
    return "(" + std::to_string(r) + "," + std::to_string(c) + ") ";
  };
  int black = 0, free = 0, unmet = 0, triangles = 0;
  for (int r = 1; r <= b.rows(); ++r) {
    for (int c = 1; c <= b.cols(); ++c) {
      const Cell& cell = at(r, c);
      if (cell.kind == kBlack) {
        ++black;
        if (cell.clue == 0 || cell.clue == kNoClue) ++free;
        auto faces = [&](int dr, int dc, Mark m1, Mark m2) {
          const Mark m = at(r + dr, c + dc).mark;
          return m == m1 || m == m2;
        };
        const int facing = faces(-1, 0, FuchiRB, FuchiLB) + faces(1, 0, FuchiLT, FuchiRT) +
                           faces(0, -1, FuchiRB, FuchiRT) + faces(0, 1, FuchiLT, FuchiLB);
        if (cell.remaining != cell.clue - facing) return where(r, c) + "remaining";
        if (cell.clue >= 1 && cell.clue <= 4 && cell.remaining != 0) ++unmet;
        if (cell.mark != Wall) return where(r, c) + "black cell without Wall";
        continue;
      }
      if (cell.mark > Dot) return where(r, c) + "white cell holds Wall";
      if (!IsTriangle(cell.mark)) {
        if (cell.regionId || cell.nextRow || cell.nextCol || cell.prevRow || cell.prevCol)
          return where(r, c) + "links on a cell without triangle";
        continue;
      }
      ++triangles;
      if (cell.regionId == 0) return where(r, c) + "triangle without id";
      if (cell.nextRow) {
        const Cell& n = at(cell.nextRow, cell.nextCol);
        if (n.prevRow != r || n.prevCol != c) return where(r, c) + "next link not mutual";
        bool step = false;
        for (const Step& s : kNext[MarkCode(cell.mark)])
          step |= cell.nextRow - r == s.dr && cell.nextCol - c == s.dc && n.mark == s.mark;
        if (!step) return where(r, c) + "next link is no chain step";
        if (n.regionId != cell.regionId) return where(r, c) + "id differs along chain";
      }
      if (cell.prevRow) {
        const Cell& p = at(cell.prevRow, cell.prevCol);
        if (p.nextRow != r || p.nextCol != c) return where(r, c) + "prev link not mutual";
      }
    }
  }
  // Neighbours across a side, stated from the shapes rather than the rules' table: a
  // triangle's leg side never faces the white half of another triangle, a triangle's
  // white side only faces an empty cell or another triangle's white side, and a dot
  // never faces a triangle's white half. The editor may put a black cell anywhere, so
  // black cells take no part.
  enum Side { kLeg, kWhiteHalf, kOpen, kDot, kSolid, kAny };
  auto side = [](const Cell& cell, int dr, int dc) {
    const Mark mark = cell.mark;
    if (cell.kind == kBlack) return kAny;
    if (mark == Empty) return kOpen;
    if (mark == Dot) return kDot;
    if (!IsTriangle(mark)) return kSolid;
    const bool top = mark == FuchiLT || mark == FuchiRT, left = mark == FuchiLT || mark == FuchiLB;
    const bool leg = dr == -1 ? top : dr == 1 ? !top : dc == -1 ? left : !left;
    return leg ? kLeg : kWhiteHalf;
  };
  for (int r = 0; r <= b.rows(); ++r) {
    for (int c = 0; c <= b.cols(); ++c) {
      for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
        const Side s1 = side(at(r, c), dr, dc), s2 = side(at(r + dr, c + dc), -dr, -dc);
        auto bad = [](Side x, Side y) {
          return (x == kLeg && y == kWhiteHalf) ||
                 (x == kWhiteHalf && y != kWhiteHalf && y != kOpen && y != kAny);
        };
        if (bad(s1, s2) || bad(s2, s1)) {
          return where(r, c) + "and " + where(r + dr, c + dc) +
                 "are neighbours no rectangle allows";
        }
      }
    }
  }
  if (black != b.blackCount() || free != b.freeBlackCount()) return "black counts";
  if (unmet != b.unmetClueCount()) return "unmetClueCount()";
  if (triangles != b.triangleCount()) return "triangleCount()";

  // Chains: walk each from its head (open) or find cycles (closed).
  std::vector<std::vector<int>> seen(static_cast<std::size_t>(b.rows() + 2),
                                     std::vector<int>(static_cast<std::size_t>(b.cols() + 2), 0));
  std::vector<int> ids;
  std::vector<std::vector<bool>> inside(static_cast<std::size_t>(b.rows() + 2),
                                        std::vector<bool>(static_cast<std::size_t>(b.cols() + 2)));
  int closed = 0;
  for (int r = 1; r <= b.rows(); ++r) {
    for (int c = 1; c <= b.cols(); ++c) {
      const Cell& cell = at(r, c);
      if (!IsTriangle(cell.mark) || seen[r][c]) continue;
      // Find the head, or detect a cycle.
      int hr = r, hc = c, steps = 0;
      while (at(hr, hc).prevRow && steps <= b.rows() * b.cols()) {
        const Cell& h = at(hr, hc);
        hr = h.prevRow;
        hc = h.prevCol;
        ++steps;
        if (hr == r && hc == c) break;
      }
      const bool cycle = at(hr, hc).prevRow != 0;
      std::vector<std::pair<int, int>> chain;
      int cr = hr, cc = hc;
      do {
        chain.emplace_back(cr, cc);
        seen[cr][cc] = 1;
        const Cell& x = at(cr, cc);
        const int nr = x.nextRow;
        cc = x.nextCol;
        cr = nr;
      } while (cr != 0 && !(cr == hr && cc == hc) && chain.size() <= 70000u);
      const int id = cell.regionId;
      for (int other : ids)
        if (other == id) return where(r, c) + "two chains share an id";
      ids.push_back(id);
      for (auto [x, y] : chain) {
        if (at(x, y).regionId != id) return where(x, y) + "id differs along chain";
        if (at(x, y).settled != (cycle ? 1 : 0)) return where(x, y) + "triangle settled wrong";
      }
      if (cycle) {
        closed += static_cast<int>(chain.size());
        std::vector<int> lo(static_cast<std::size_t>(b.rows() + 2), 1 << 20);
        std::vector<int> hi(static_cast<std::size_t>(b.rows() + 2), -1);
        for (auto [x, y] : chain) {
          lo[x] = std::min(lo[x], y);
          hi[x] = std::max(hi[x], y);
        }
        for (int x = 1; x <= b.rows(); ++x)
          for (int y = lo[x] + 1; y < hi[x]; ++y) inside[x][y] = true;
      }
    }
  }
  for (int i = 1; i <= b.regionIds().releasedCount; ++i)
    for (int id : ids)
      if (b.regionIds().releasedIds[i] == id) return "id in use lies on the pool's stack";
  if (closed != b.closedTriangleCount()) return "closedTriangleCount()";
  for (int r = 1; r <= b.rows(); ++r)
    for (int c = 1; c <= b.cols(); ++c) {
      const Cell& cell = at(r, c);
      if (cell.kind == kWhite && !IsTriangle(cell.mark) && cell.settled && !inside[r][c])
        return where(r, c) + "settled outside every closed chain";
    }
  return {};
}

}  // namespace tmb::test
