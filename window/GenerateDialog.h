#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

#include "solver/Generator.h"

class QComboBox;
class QLineEdit;

namespace tmb {

class RadioGroup;

// What the author asks the generator for: one of New's four sizes, a seed that makes
// the same puzzle again, a difficulty (0: any; 1, 2, 3: easy, medium, hard) and the
// symmetry of the black cells (a quarter turn only for the square sizes).
struct GenerateRequest {
  int sizeIndex = 1;  // 0..3: 10×10, 17×17, 31×45, 50×64
  std::uint64_t seed = 1;
  int difficulty = 0;
  solver::Symmetry symmetry = solver::Symmetry::None;
};

// The dialog of 自動作成: size, seed, difficulty and symmetry.
class GenerateDialog : public QDialog {
  Q_OBJECT

 public:
  GenerateDialog(QWidget* parent, const GenerateRequest& preset);
  GenerateRequest Request() const;
  RadioGroup* sizeChooser() const { return size_; }
  QComboBox* symmetryChooser() const { return symmetry_; }

  // Asks the user; none when cancelled.
  static std::optional<GenerateRequest> Ask(QWidget* parent, const GenerateRequest& preset);

 private:
  // A quarter turn only for a square size.
  void FollowSize();

  RadioGroup* size_ = nullptr;
  QLineEdit* seed_ = nullptr;
  QComboBox* difficulty_ = nullptr;
  QComboBox* symmetry_ = nullptr;
};

}  // namespace tmb
