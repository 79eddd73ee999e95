#pragma once

#include <string>

#include "board/Puzzle.h"

namespace tmb::web {

// The puzzle of a text, read as a file is (without its moves).
Puzzle PuzzleOfText(const std::string& text);
// {"rows": R, "cols": C, "cells": [...]}: 255 white, 0..4 a clue, 5 black.
std::string PuzzleJson(const Puzzle& puzzle);
// A puzzle from the page: its cells as one letter each, row by row ('.' white, '0'..'5'
// black), as the page's Puzzle object is handed over. Raises RangeError when the
// letters don't make a puzzle of the size.
Puzzle PuzzleOfCells(int rows, int cols, const std::string& cells);

}  // namespace tmb::web
