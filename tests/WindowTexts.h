#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

namespace tmb::test {

// One line per text a widget shows: its kind and the text in quotes, with backslashes
// and line breaks escaped, so that trailing spaces stay visible.
inline QString TextLine(const char* kind, const QString& text) {
  QString escaped = text;
  escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  return QString::fromLatin1(kind) + QStringLiteral(" \"") + escaped + QLatin1Char('"');
}

// Every text of a widget and of all its children, shown or hidden: window titles,
// tooltips, button and label texts, group captions and text areas.
inline QStringList WindowTexts(QWidget* top) {
  QStringList lines;
  QList<QWidget*> widgets{top};
  widgets += top->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (w->isWindow() && !w->windowTitle().isEmpty()) lines << TextLine("title", w->windowTitle());
    if (!w->toolTip().isEmpty()) lines << TextLine("tooltip", w->toolTip());
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
      lines << TextLine("button", b->text());
    }
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
      lines << TextLine("label", l->text());
    }
    if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
      lines << TextLine("group", g->title());
    }
    if (auto* t = qobject_cast<QPlainTextEdit*>(w); t && !t->toPlainText().isEmpty()) {
      lines << TextLine("text", t->toPlainText());
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      if (!e->text().isEmpty()) lines << TextLine("line", e->text());
      if (!e->placeholderText().isEmpty()) lines << TextLine("placeholder", e->placeholderText());
    }
  }
  return lines;
}

}  // namespace tmb::test
