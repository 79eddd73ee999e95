#include "window/Dialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace tmb {

namespace {

// "description|pattern|..." as a list of dialog filters.
QStringList Filters(const QString& pairs) {
  const QStringList parts = pairs.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QStringLiteral(")");
  }
  return filters;
}

const char* const kOpenFilter = QT_TRANSLATE_NOOP(
    "Dialogs",
    "Tembarilox問題|Tembarilox*.txt|Tembarilox問題(中)|TembariloxG*.txt|Tembarilox問題(大)|"
    "TembariloxH*.txt|Tembarilox問題(特大)|TembariloxS*.txt|すべて|*.*");
const char* const kSaveFilter = QT_TRANSLATE_NOOP(
    "Dialogs",
    "Tembarilox問題|Tembarilox*|Tembarilox問題(中)|TembariloxG*|Tembarilox問題(大)|"
    "TembariloxH*|Tembarilox問題(特大)|TembariloxS*|すべて|*.*");

QString Tr(const char* text) { return QCoreApplication::translate("Dialogs", text); }

QString Chosen(QFileDialog& dialog) {
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
             ? dialog.selectedFiles().first()
             : QString();
}

}  // namespace

QStringList OpenFilters() { return Filters(Tr(kOpenFilter)); }

QStringList SaveFilters() { return Filters(Tr(kSaveFilter)); }

void ShowMessageBox(QWidget* parent, const QString& text) {
  QMessageBox::information(parent, parent ? parent->windowTitle() : QString(), text,
                           QMessageBox::Ok);
}

bool AskYesCancel(QWidget* parent, const QString& text) {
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
  dialog.selectNameFilter(filters.value(filterIndex - 1, filters.first()));
  dialog.selectFile(preset);
  return Chosen(dialog);
}

double LocalDays() {
  const QDateTime moment = QDateTime::currentDateTime();
  return static_cast<double>(QDate(1899, 12, 30).daysTo(moment.date())) +
         moment.time().msecsSinceStartOfDay() / 86400000.0;
}

}  // namespace tmb
