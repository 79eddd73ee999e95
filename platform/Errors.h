#pragma once

#include <stdexcept>
#include <string>

namespace tmb {

// Every failure the program reports is one of these. The window catches them in
// one place and shows the text; the command-line tool prints it.
class AppError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An index or value outside its declared range.
class RangeError : public AppError {
 public:
  RangeError() : AppError("範囲チェックエラー") {}
};

// A counter or sum that left the range of its integer type.
class OverflowError : public AppError {
 public:
  OverflowError() : AppError("整数のオーバーフロー") {}
};

// A division whose divisor is zero.
class ZeroDivideError : public AppError {
 public:
  ZeroDivideError() : AppError("0 による除算") {}
};

// A floating-point operation without a defined result, such as 0 / 0.
class InvalidOpError : public AppError {
 public:
  InvalidOpError() : AppError("無効な浮動小数点演算") {}
};

// Text that should have held a number but did not.
class ConvertError : public AppError {
 public:
  explicit ConvertError(const std::string& text)
      : AppError("'" + text + "' は有効な整数値ではありません") {}
};

// A file that could not be opened, read, created or written.
class FileError : public AppError {
 public:
  using AppError::AppError;
};

// Puzzle or game text that cannot be loaded; names the line at fault.
class LoadError : public AppError {
 public:
  LoadError(int line, const std::string& what)
      : AppError(std::to_string(line) + " 行目: " + what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

}  // namespace tmb
