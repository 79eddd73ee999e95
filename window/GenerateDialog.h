#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QComboBox;
class QLineEdit;

namespace tmb {

class RadioGroup;

// What the author asks the generator for: one of New's four sizes, a seed that makes
// the same puzzle again, and a difficulty (0: any; 1, 2, 3: easy, medium, hard).
struct GenerateRequest {
  int sizeIndex = 1;  // 0..3: 10×10, 17×17, 31×45, 50×64
  std::uint64_t seed = 1;
  int difficulty = 0;
};

// The dialog of 自動作成: size, seed and difficulty.
class GenerateDialog : public QDialog {
  Q_OBJECT

 public:
  GenerateDialog(QWidget* parent, const GenerateRequest& preset);
  GenerateRequest Request() const;

  // Asks the user; none when cancelled.
  static std::optional<GenerateRequest> Ask(QWidget* parent, const GenerateRequest& preset);

 private:
  RadioGroup* size_ = nullptr;
  QLineEdit* seed_ = nullptr;
  QComboBox* difficulty_ = nullptr;
};

}  // namespace tmb
