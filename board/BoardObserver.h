#pragma once

#include <cstdint>

namespace tmb {

// Told of every cell whose state changed, so that whoever shows the board can draw
// that cell again. Border cells are reported too; they draw as nothing.
class BoardObserver {
 public:
  virtual ~BoardObserver() = default;
  virtual void DrawCell(std::int16_t /*row*/, std::int16_t /*col*/) {}
};

}  // namespace tmb
