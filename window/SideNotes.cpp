/*
 * Lets the user choose the board's colours and keeps that choice in the application's settings.
 * The chooser starts on the remembered palette; a new choice is first stored and then announced
 * through PaletteChosen. Chooser rows and palettes are tied together by index alone, so both
 * tables must keep the same order. The status line below takes the height that is left.
 */
#include "window/SideNotes.h"

#include <QComboBox>
#include <QSettings>
#include <QVBoxLayout>

#include "window/Language.h"
#include "window/StatusLine.h"
#include "window/Style.h"

namespace tmb {

namespace {

const char* const kPaletteKey = "palette";

// The palettes' names, in the order of kPalettes.
const char* const kPaletteNames[] = {
    QT_TRANSLATE_NOOP("tmb::SideNotes", "標準の色"),
    QT_TRANSLATE_NOOP("tmb::SideNotes", "色覚に配慮した色"),
    QT_TRANSLATE_NOOP("tmb::SideNotes", "高コントラスト"),
};
// Catches a palette added without a name, or the reverse, at compile time; the order still has to
// be matched by hand.
static_assert(std::size(kPaletteNames) == kPalettes.size());

}  // namespace

const Palette& RememberedPalette() {
  const QSettings settings(SettingsOrganization(), SettingsApplication());
  // With nothing stored yet the settings give an invalid value, which reaches PaletteOf as an
  // empty key.
  return PaletteOf(settings.value(QLatin1String(kPaletteKey)).toString().toStdString());
}

void RememberPalette(const Palette& palette) {
  QSettings settings(SettingsOrganization(), SettingsApplication());
  settings.setValue(
      QLatin1String(kPaletteKey),
      QString::fromLatin1(palette.key.data(), static_cast<qsizetype>(palette.key.size())));
}

SideNotes::SideNotes(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SideNotes"));
  // Only the room the column leaves: never more than the controls above and below need.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 6, 4, 0);
  column->setSpacing(4);

  palettes_ = new QComboBox(this);
  palettes_->setObjectName(QStringLiteral("PaletteChooser"));
  palettes_->setFont(Face(kProportionalFace, 12, false));
  palettes_->setFocusPolicy(Qt::StrongFocus);
  palettes_->setAccessibleName(tr("盤の色"));
  for (const char* name : kPaletteNames) palettes_->addItem(tr(name));
  palettes_->setToolTip(
      tr("盤の色を選びます．色覚に配慮した色と高コントラストでは，そろった数字に下線も"
         "引きます．選んだ色は次の起動でも使います"));
  const Palette& remembered = RememberedPalette();
  // The subtraction yields an index only while the reference points into kPalettes itself, so the
  // remembered palette must not be copied into a local first.
  palettes_->setCurrentIndex(static_cast<int>(&remembered - kPalettes.data()));
  // Connected after the first index is set, so building the chooser neither rewrites the setting
  // nor emits PaletteChosen.
  connect(palettes_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0 || index >= static_cast<int>(kPalettes.size())) return;
    const Palette& chosen = kPalettes.at(static_cast<std::size_t>(index));
    RememberPalette(chosen);
    emit PaletteChosen(chosen);
  });
  column->addWidget(palettes_);
  // The chooser itself always has its room: where the window is too low, the command
  // column scrolls to it rather than cutting it off.
  setMinimumHeight(palettes_->sizeHint().height() + column->contentsMargins().top() + 2);

  status_ = new StatusLine(this);
  status_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  column->addWidget(status_, 1);
}

// Hides QWidget::palette(), so a caller holding a SideNotes gets the board's colours here and not
// the widget's QPalette. An index outside the table, such as the -1 of a chooser without a
// selection, falls back to the default palette.
const Palette& SideNotes::palette() const {
  const int index = palettes_->currentIndex();
  if (index < 0 || index >= static_cast<int>(kPalettes.size())) return kDefaultPalette;
  return kPalettes.at(static_cast<std::size_t>(index));
}

}  // namespace tmb
