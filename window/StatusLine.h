#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>

namespace tmb {

// A line of text that answers the user without a box: why a key did nothing, what a
// command did. A note shows for a while and then goes; the line takes no focus and
// never moves another control.
class StatusLine : public QLabel {
  Q_OBJECT

 public:
  explicit StatusLine(QWidget* parent = nullptr);

  // Shows the text for a while (replacing any note shown), then clears the line.
  void Note(const QString& text);
  // How long a note stays, in milliseconds: long enough to read a sentence.
  static constexpr int kNoteMilliseconds = 6000;
  void SetNoteLifetime(int milliseconds) { expiry_.setInterval(milliseconds); }
  int noteLifetime() const { return expiry_.interval(); }

 private:
  QTimer expiry_;
};

}  // namespace tmb
