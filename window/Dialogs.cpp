/*
 * Wraps Qt's standard message and file dialogs in plain functions that return a bool or a path.
 * Both file dialogs start in the current folder, so which folder they show depends on what the
 * process has entered before, and both report through Chosen.
 */
#include "window/Dialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "window/BoardSizes.h"

namespace tmb {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Dialogs", text); }

QString Chosen(QFileDialog& dialog) {
  // An empty string stands for cancelling, so callers need no second result.
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
             ? dialog.selectedFiles().first()
             : QString();
}

}  // namespace

QStringList OpenFilters() { return SizeFilters("*.txt"); }

QStringList SaveFilters() { return SizeFilters("*"); }

void ShowMessageBox(QWidget* parent, const QString& text, const QString& title) {
  QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

bool AskYesCancel(QWidget* parent, const QString& text) {
  // Cancel is the default button, and closing the box counts as Cancel, so only a deliberate Yes
  // gives true.
  return QMessageBox::warning(parent, Tr(QT_TRANSLATE_NOOP("Dialogs", "警告")), text,
                              QMessageBox::Yes | QMessageBox::Cancel,
                              QMessageBox::Cancel) == QMessageBox::Yes;
}

QString AskOpenPath(QWidget* parent) {
  QFileDialog dialog(parent, Tr(QT_TRANSLATE_NOOP("Dialogs", "開く")), QStringLiteral("."));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.setNameFilters(OpenFilters());
  dialog.selectFile(QStringLiteral("Tembarilox*"));
  return Chosen(dialog);
}

QString AskSavePath(QWidget* parent, const QString& preset, int filterIndex) {
  QFileDialog dialog(parent, Tr(QT_TRANSLATE_NOOP("Dialogs", "保存")), QStringLiteral("."));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  const QStringList filters = SaveFilters();
  dialog.setNameFilters(filters);
  // filterIndex counts from 1; one outside the list falls back to the first filter.
  dialog.selectNameFilter(filters.value(filterIndex - 1, filters.first()));
  dialog.selectFile(preset);
  return Chosen(dialog);
}

double LocalDays() {
  const QDateTime moment = QDateTime::currentDateTime();
  // Day 0 is 30 December 1899: 1 January 1900 at 18:00 gives 2 + 64800000 / 86400000 = 2.75.
  return static_cast<double>(QDate(1899, 12, 30).daysTo(moment.date())) +
         moment.time().msecsSinceStartOfDay() / 86400000.0;
}

}  // namespace tmb
