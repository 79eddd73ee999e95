/*
 * Turns a table of command texts, tooltips and keys into QActions and builds buttons that mirror
 * them. The constructor makes an action for each table row, files it under its command's number
 * and adds it to the window, disabled. Refresh then sets enabled state and tooltip from the
 * session, and the buttons follow through the action's signals. A click triggers the action, so
 * clicks and keys end in the same triggered signal.
 */
#include "window/Actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>

#include "play/Session.h"
#include "window/Style.h"

namespace tmb {

namespace {

// A command's face. The texts keep the translation context of the panel that shows
// them.
struct ActionFace {
  Command command;
  const char* context;
  const char* text;
  const char* tip;   // none: the button shows no tooltip
  const char* keys;  // portable key sequences separated by "; "; none: no keys
};

// A row's context must equal the one in its QT_TRANSLATE_NOOP: the macro only marks the text for
// extraction, and the lookup at run time uses this string.
const char* const kColumn = "tmb::CommandColumn";
const char* const kTools = "tmb::SolverTools";
const char* const kAuthor = "tmb::AuthorPanel";

// Rows may stand in any order, since each is filed by its command. A command may have one row at
// most: a second would replace the first in actions_ while the first action stayed on the window
// with its keys.
const ActionFace kFaces[] = {
    {Command::OpenPuzzle, kColumn, QT_TRANSLATE_NOOP("tmb::CommandColumn", "開く"), nullptr,
     nullptr},
    {Command::NewPuzzle, kColumn, QT_TRANSLATE_NOOP("tmb::CommandColumn", "新規"), nullptr,
     nullptr},
    {Command::SavePuzzle, kColumn, QT_TRANSLATE_NOOP("tmb::CommandColumn", "保存"), nullptr,
     nullptr},
    {Command::Start, kColumn, QT_TRANSLATE_NOOP("tmb::CommandColumn", "開始"), nullptr, nullptr},
    {Command::Undo, kColumn, QT_TRANSLATE_NOOP("tmb::CommandColumn", "一手戻る"), nullptr,
     "Ctrl+Z"},
    {Command::Pause, kColumn, QT_TRANSLATE_NOOP("tmb::CommandColumn", "中断"), nullptr, nullptr},
    {Command::Continue, kColumn, QT_TRANSLATE_NOOP("tmb::CommandColumn", "続行"), nullptr, nullptr},
    {Command::SaveGame, kColumn, QT_TRANSLATE_NOOP("tmb::CommandColumn", "保存"), nullptr, nullptr},
    {Command::OpenGame, kColumn, QT_TRANSLATE_NOOP("tmb::CommandColumn", "開く"), nullptr, nullptr},
    {Command::CheckPuzzle, kTools, QT_TRANSLATE_NOOP("tmb::SolverTools", "問題検査"),
     QT_TRANSLATE_NOOP("tmb::SolverTools", "解がひとつだけか調べます (Ctrl+K)"), "Ctrl+K"},
    {Command::Generate, kTools, QT_TRANSLATE_NOOP("tmb::SolverTools", "自動作成"),
     QT_TRANSLATE_NOOP("tmb::SolverTools", "新しい問題を自動で作ります (Ctrl+G)"), "Ctrl+G"},
    {Command::Redo, kTools, QT_TRANSLATE_NOOP("tmb::SolverTools", "やり直す"),
     QT_TRANSLATE_NOOP("tmb::SolverTools", "戻した手をやり直します (Ctrl+Y, Ctrl+Shift+Z)"),
     "Ctrl+Y; Ctrl+Shift+Z"},
    {Command::Hint, kTools, QT_TRANSLATE_NOOP("tmb::SolverTools", "ヒント"),
     QT_TRANSLATE_NOOP("tmb::SolverTools", "次の一手を教えます．記録は残りません (Ctrl+H)"),
     "Ctrl+H"},
    {Command::ShowSolution, kTools, QT_TRANSLATE_NOOP("tmb::SolverTools", "解答表示"),
     QT_TRANSLATE_NOOP("tmb::SolverTools", "解答を盤に並べます．記録は残りません"), nullptr},
    {Command::Print, kTools, QT_TRANSLATE_NOOP("tmb::SolverTools", "印刷"),
     QT_TRANSLATE_NOOP("tmb::SolverTools", "問題や解答を印刷します (Ctrl+P)"), "Ctrl+P"},
    {Command::Export, kTools, QT_TRANSLATE_NOOP("tmb::SolverTools", "書き出し"),
     QT_TRANSLATE_NOOP("tmb::SolverTools", "問題や解答を PDF・SVG・PNG に書き出します (Ctrl+E)"),
     "Ctrl+E"},
    {Command::TakeSuggestion, kAuthor, QT_TRANSLATE_NOOP("tmb::AuthorPanel", "この手がかりを置く"),
     QT_TRANSLATE_NOOP("tmb::AuthorPanel",
                       "枠の提案どおりに数字を置きます．手がかりの選択で元に戻せます (Ctrl+J)"),
     "Ctrl+J"},
    {Command::RemoveSpareClues, kAuthor, QT_TRANSLATE_NOOP("tmb::AuthorPanel", "余分な数字を消す"),
     QT_TRANSLATE_NOOP("tmb::AuthorPanel",
                       "解がひとつで難しさも変わらないまま，消せる数字をできるだけ消します"),
     nullptr},
};

}  // namespace

CommandActions::CommandActions(QWidget* window) : QObject(window) {
  for (const ActionFace& face : kFaces) {
    // The text is translated once, here, so a translator has to be installed before this object is
    // built.
    auto* action = new QAction(QCoreApplication::translate(face.context, face.text), this);
    if (face.tip) {
      // Kept apart from the action because Refresh overwrites the action's tooltip; building on
      // that one would pile up reasons call after call.
      tips_.at(static_cast<std::size_t>(face.command)) =
          QCoreApplication::translate(face.context, face.tip);
      action->setToolTip(tips_.at(static_cast<std::size_t>(face.command)));
    }
    if (face.keys) {
      // Redo's "Ctrl+Y; Ctrl+Shift+Z" becomes two shortcuts, either of which triggers it.
      action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(face.keys)));
    }
    // Every command is the window's, with keys or not: the keys page lists those of
    // its actions that have keys.
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget; the parent given above merely
    // owns it.
    window->addAction(action);
    action->setEnabled(false);
    actions_.at(static_cast<std::size_t>(face.command)) = action;
  }
}

void CommandActions::Refresh(const Session& session,
                             const std::function<QString(Command)>& whyNot) {
  for (int i = 0; i < kCommandCount; ++i) {
    QAction* action = actions_.at(static_cast<std::size_t>(i));
    // A command without a row in kFaces has a null entry.
    if (!action) continue;
    const auto command = static_cast<Command>(i);
    const bool allowed = session.Allowed(command);
    action->setEnabled(allowed);
    // A greyed button says why on its tooltip, after what it does.
    QString tip = tips_.at(static_cast<std::size_t>(i));
    // A refused Hint shows its own tip, a line break and the reason; a refused Undo, which has no
    // tip, shows the reason alone. An empty whyNot must not be called, as std::function would
    // throw.
    if (!allowed && whyNot) {
      const QString why = whyNot(command);
      if (!why.isEmpty()) tip = tip.isEmpty() ? why : tip + QLatin1Char('\n') + why;
    }
    // Falling back to the text, not to an empty string, is what lets ActionButton recognise an
    // action that has no tip.
    action->setToolTip(tip.isEmpty() ? action->text() : tip);
  }
}

QPushButton* ActionButton(QWidget* parent, QAction* action, int left, int top, int width,
                          int height) {
  QPushButton* button = Button(parent, action->text(), left, top, width, height);
  // An action without a tooltip of its own reads its text as one; the button then
  // shows none, as before.
  const auto followTip = [action, button] {
    button->setToolTip(action->toolTip() != action->text() ? action->toolTip() : QString());
  };
  followTip();
  // The button is the connection's context, so the lambda is dropped with the button and never
  // touches a dead one.
  QObject::connect(action, &QAction::changed, button, followTip);
  button->setEnabled(action->isEnabled());
  QObject::connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
  QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
  return button;
}

}  // namespace tmb
