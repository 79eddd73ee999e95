#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace tmb {

// Faces standing in for the proportional and the fixed-pitch Japanese Gothic.
inline constexpr const char* kProportionalFace = "IPAPGothic";
inline constexpr const char* kFixedFace = "IPAGothic";

inline const QColor kButtonFace(240, 240, 240);
inline const QColor kInactiveCaption(191, 205, 219);
inline const QColor kPickerColour(0, 255, 255);

QFont Face(const char* family, int pixels, bool bold);
// The widget's text colour while it is enabled; disabled text keeps the grey that
// tells the user the control can't be used now.
void SetTextColour(QWidget* widget, const QColor& colour);
void SetBackground(QWidget* widget, const QColor& colour);
QFrame* Panel(QWidget* parent, const QColor& colour, bool bevel = true);
QPushButton* Button(QWidget* parent, const QString& caption, int left, int top, int width,
                    int height);
// A bold caption centred over a panel.
QLabel* PanelLabel(QWidget* parent, const QString& text);

}  // namespace tmb
