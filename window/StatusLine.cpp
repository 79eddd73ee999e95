/*
 * Shows short notes that vanish by themselves: Note sets the text and starts a single-shot timer,
 * whose timeout clears the label.
 */
#include "window/StatusLine.h"

#include "window/Style.h"

namespace tmb {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("StatusLine"));
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFont(Face(kProportionalFace, 12, false));
  setFocusPolicy(Qt::NoFocus);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setContentsMargins(4, 2, 4, 2);
  SetTextColour(this, Qt::black);
  expiry_.setSingleShot(true);
  expiry_.setInterval(kNoteMilliseconds);
  connect(&expiry_, &QTimer::timeout, this, &QLabel::clear);
}

void StatusLine::Note(const QString& text) {
  setText(text);
  // Starting a running timer restarts it, so a note that replaces another after four seconds still
  // gets its own full six.
  expiry_.start();
}

}  // namespace tmb
