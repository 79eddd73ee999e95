#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/Message.h"

namespace tmb {

// The message in Japanese, the program's own language (platform/MessageCatalogue.h).
std::string JapaneseText(const Message& message);

// Every failure the program reports is one of these. It carries its message as an
// identifier with arguments: the window and the command-line tool put it into words
// in their language. what() is the Japanese text, for logs.
class AppError : public std::runtime_error {
 public:
  explicit AppError(Message message)
      : std::runtime_error(JapaneseText(message)), message_(std::move(message)) {}
  const Message& message() const { return message_; }

 private:
  Message message_;
};

// An index or value outside its declared range.
class RangeError : public AppError {
 public:
  RangeError() : AppError(MessageId::RangeCheck) {}
};

// A counter or sum that left the range of its integer type.
class OverflowError : public AppError {
 public:
  OverflowError() : AppError(MessageId::Overflow) {}
};

// A division whose divisor is zero.
class ZeroDivideError : public AppError {
 public:
  ZeroDivideError() : AppError(MessageId::ZeroDivide) {}
};

// A floating-point operation without a defined result, such as 0 / 0.
class InvalidOpError : public AppError {
 public:
  InvalidOpError() : AppError(MessageId::InvalidOperation) {}
};

// Text that should have held a number but did not.
class ConvertError : public AppError {
 public:
  explicit ConvertError(const std::string& text)
      : AppError(Message(MessageId::NotAnInteger, {text})) {}
};

// A file that could not be opened, read, created or written.
class FileError : public AppError {
 public:
  using AppError::AppError;
};

// Puzzle or game text that cannot be loaded; names the line at fault.
class LoadError : public AppError {
 public:
  LoadError(int line, Message what)
      : AppError(Message(MessageId::AtLine, {line, std::move(what)})), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

}  // namespace tmb
