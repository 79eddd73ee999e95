/*
 * Holds the words of the messages in both languages and turns a message with its arguments into
 * one string. FormatMessage fetches the pattern through CatalogueText, copies it byte by byte and
 * swaps placeholders for arguments; an argument that is itself a message sends it back into
 * FormatMessage in the same language. The table is constant and indexed directly by the
 * identifier's value, so its order has to match the enumeration in platform/Message.h.
 */
#include "platform/MessageCatalogue.h"

#include <cstring>

#include "platform/Errors.h"

namespace tmb {

namespace {

using enum MessageId;

// An entry with its identifier's name, which the web page looks its words up by.
#define Entry(id, japanese, english) \
  CatalogueEntry { (id), #id, (japanese), (english) }

// A new identifier goes to the same position here as in the enumeration. One entry out of place
// shifts those after it, and CatalogueText then gives nullptr for them. The two languages may use
// the arguments in a different order, as LinesNotRead does: Japanese starts with %1, English with
// %2. A percent sign has no escape, so a pattern can't show one directly followed by a digit from
// 1 to 9.
const CatalogueEntry kEntries[] = {
    Entry(RangeCheck, "範囲チェックエラー", "Range check error"),
    Entry(Overflow, "整数のオーバーフロー", "Integer overflow"),
    Entry(ZeroDivide, "0 による除算", "Division by zero"),
    Entry(InvalidOperation, "無効な浮動小数点演算", "Invalid floating-point operation"),
    Entry(NotAnInteger, "'%1' は有効な整数値ではありません", "'%1' is not a valid integer"),
    Entry(SystemReason, "%1", "%1"),
    Entry(IsFolder, "フォルダです", "it is a folder"),
    Entry(NotRegularFile, "通常のファイルではありません", "it is not a regular file"),
    Entry(ReadOnly, "読み取り専用です", "it is read-only"),
    Entry(TooManyLinks, "シンボリックリンクが多すぎます", "too many symbolic links"),
    Entry(NoSuchFile, "そのようなファイルやフォルダはありません", "No such file or directory"),
    Entry(PermissionDenied, "許可がありません", "Permission denied"),
    Entry(NoSpace, "ディスクに空きがありません", "No space left on device"),
    Entry(ReadOnlyFileSystem, "読み取り専用のファイルシステムです", "Read-only file system"),
    Entry(NoFileName, "ファイル名がありません", "No file name"),
    Entry(CannotOpen, "ファイルを開けません: %1 (%2)", "Cannot open the file: %1 (%2)"),
    Entry(CannotRead, "ファイルを読めません: %1 (%2)", "Cannot read the file: %1 (%2)"),
    Entry(CannotCreate, "ファイルを作成できません: %1 (%2)", "Cannot create the file: %1 (%2)"),
    Entry(CannotWrite, "ファイルに書き込めません: %1 (%2)", "Cannot write the file: %1 (%2)"),
    Entry(CannotCreateInFolder, "フォルダにファイルを作成できません: %1 (%2)",
          "Cannot create a file in the folder: %1 (%2)"),
    Entry(FileTooLarge, "ファイルが大きすぎます: %1 (%2 バイト、読めるのは %3 バイトまで)",
          "The file is too large: %1 (%2 bytes, at most %3 can be read)"),
    Entry(FileGrewTooLarge, "ファイルが大きすぎます: %1 (読めるのは %2 バイトまで)",
          "The file is too large: %1 (at most %2 bytes can be read)"),
    Entry(AtLine, "%1 行目: %2", "line %1: %2"),
    Entry(FromLine, "%1 行目以降: %2", "line %1 and after: %2"),
    Entry(Utf16, "UTF-16 で書かれたファイルには対応していません",
          "files written in UTF-16 are not supported"),
    Entry(BoardSize, "盤の大きさが 1〜252 の範囲にありません (%1)",
          "the board size is not within 1 to 252 (%1)"),
    Entry(BoardRowShort, "盤の行が短すぎます (%1 文字必要なところ %2 文字)",
          "the board row is too short (%1 characters needed, %2 found)"),
    Entry(BoardRowMissing, "盤の行がありません", "the board row is missing"),
    Entry(MovesNegative, "手の数が負の数です (%1)", "the number of moves is negative (%1)"),
    Entry(MovesTooMany, "手の数が大きすぎます (%1 手まで)",
          "the number of moves is too large (at most %1)"),
    Entry(SecondsNegative, "時間の秒数が負の数です (%1)",
          "the seconds of the time are negative (%1)"),
    Entry(SecondsTooMany, "時間の秒数が大きすぎます (%1 秒まで)",
          "the seconds of the time are too many (at most %1)"),
    Entry(SkippedNotWhite, "白いマスを指していない手を飛ばしました",
          "skipped a move that does not name a white cell"),
    Entry(SkippedBadMark, "印の番号が 0〜5 にない手を飛ばしました",
          "skipped a move whose mark is not 0 to 5"),
    Entry(MoreNotWhite, "%1 行目まで: ほかにも白いマスを指していない手を %2 手飛ばしました",
          "up to line %1: skipped %2 more %{2:move|moves} that do not name a white cell"),
    Entry(MoreBadMark, "%1 行目まで: ほかにも印の番号が 0〜5 にない手を %2 手飛ばしました",
          "up to line %1: skipped %2 more %{2:move|moves} whose mark is not 0 to 5"),
    Entry(LinesNotRead, "手の数 %1 を超える %2 行を読みませんでした",
          "%2 %{2:line|lines} beyond the %1 %{1:move|moves} announced were not read"),
    Entry(MovesMissing, "手の数に足りない %1 手を飛ばしました",
          "skipped %1 %{1:move|moves} missing from the count of moves"),
    Entry(MovesFull, "手順が一杯なので残りの手を飛ばしました",
          "the list of moves is full, the remaining moves were skipped"),
    Entry(RecordsUnusable, "最高記録を使えません: %1", "Best times cannot be used: %1"),
    Entry(RecordsNotStored, "最高記録を保存できません: %1", "The best time cannot be stored: %1"),
    Entry(RecordsLine, "%1 %2 行目: %3", "%1 line %2: %3"),
    Entry(RecordsRepeated, "最高記録の行が重なっています: %1 %2 行目 (速いほうの時間を使います)",
          "Best times: one puzzle on several lines: %1 lines %2 (the better time counts)"),
    Entry(NameHasLineBreak, "問題の名前に改行が入っています", "the puzzle name holds a line break"),
    Entry(NameEndsInBlank, "問題の名前が空白で終わっています (%1)",
          "the puzzle name ends in a blank (%1)"),
    Entry(Wrong, "　　　ま　ち　が　っ　て　ま　す　　　", "   That is wrong.   "),
    Entry(Solved, "　　お　め　で　と　う　　", "  Congratulations!  "),
    Entry(SolvedHelped,
          "　　お　め　で　と　う　　\n（ヒントや解答を使ったので，記録は残りません）",
          "  Congratulations!  \n(A hint or the solution was used, so no record is kept.)"),
    Entry(RestartQuestion, "途中ですが，最初からやり直しますか ? ",
          "A game is under way. Start again from the beginning? "),
    Entry(Clock, "%1分%2秒", "%1m %2s"),
    Entry(MovesDropped, "編集した問題に置けなくなった手を棋譜から外しました (%1手)",
          "Moves the edited puzzle no longer allows were taken out of the game: %1"),
    Entry(CannotMakeImage, "画像を作れません", "Cannot make the image"),
    Entry(CannotMakePdf, "PDF を作れません", "Cannot make the PDF"),
    Entry(CannotMakeSvg, "SVG を作れません", "Cannot make the SVG"),
    Entry(NoApplication, "文字を描く前にアプリケーションを初期化してください",
          "Set up the application before drawing text"),
    Entry(RecoveryCut, "復元用のコピーが途中で切れています", "the recovery copy is cut short"),
    Entry(RecoveryNotCopy, "復元用のコピーではありません", "this is not a recovery copy"),
    Entry(RecoveryNoMode, "復元用のコピーに mode の行がありません",
          "the recovery copy has no mode line"),
    Entry(NoSolution, "解がありません", "the puzzle has no solution"),
    Entry(SeveralSolutions, "解が複数あります", "the puzzle has more than one solution"),
    Entry(NotSolvedInTime, "%1 秒では解けませんでした", "not solved within %1 %{1:second|seconds}"),
    Entry(NoAnswerToDraw, "%1: 描く解答がありません (%2)", "%1: no answer to draw (%2)"),
    Entry(NotNow, "いまは使えません．", "Not available now."),
    Entry(NothingToUndo, "戻す手がありません．", "There is no move to undo."),
    Entry(NothingToRedo, "やり直す手がありません．", "There is no move to redo."),
    Entry(OnlyEditing, "問題編集のときに使えます．", "Available while editing a puzzle."),
    Entry(OnlyPlaying, "パズル実行中で，時計が動いているときに使えます．",
          "Available while playing with the clock running."),
    Entry(SolverBusy, "いまの仕事が終わるまで使えません．",
          "Available once the work in progress has ended."),
    Entry(ClockRunning, "時計が動いている間は使えません．中断すると使えます．",
          "Not while the clock runs: pause first."),
    Entry(NotWhiteCell, "(%1, %2) は盤面の白いマスではありません",
          "(%1, %2) is not a white cell of the board"),
    Entry(NotAMark, "印 %1 はありません", "There is no mark %1"),
    Entry(MoveRefused, "この三角はここに置けません (ルール違反)",
          "The rules refuse this triangle here"),
    Entry(LinkBad, "問題のリンクではありません", "This is not a puzzle link"),
    Entry(LinkVersion, "新しい版で作られたリンクです (版 %1)",
          "The link was made by a newer version (version %1)"),
    Entry(LinkDamaged, "リンクが壊れています (途中で切れたか書き換えられています)",
          "The link is damaged (cut short or changed)"),
    Entry(InternalError, "%1", "%1"),
};

#undef Entry

}  // namespace

// The span views the static table, so it stays valid while the program runs and nothing is copied.
std::span<const CatalogueEntry> MessageCatalogue() { return kEntries; }

const char* CatalogueText(MessageId id, Language language) {
  // A negative value becomes a huge index here and fails the range test below.
  const auto index = static_cast<std::size_t>(id);
  // The range test has to come first, as the second test reads the entry. Comparing the
  // identifiers makes a table out of step with the enumeration give nullptr instead of the words
  // of another message.
  if (index >= std::size(kEntries) || kEntries[index].id != id) return nullptr;
  return language == Language::English ? kEntries[index].english : kEntries[index].japanese;
}

namespace {

// The words of argument n: its text, or its message put together in the language.
std::string ArgumentWords(const Message& message, std::size_t n, Language language) {
  // A missing argument leaves its placeholder empty instead of failing: Clock without arguments
  // reads "m s" in English.
  if (n >= message.args.size()) return {};
  const Argument& a = message.args[n];
  // The recursion ends because a message owns its arguments by value and so can't contain itself.
  // CannotOpen with a.txt and NoSuchFile gives "Cannot open the file: a.txt (No such file or
  // directory)".
  return a.message.empty() ? a.text : FormatMessage(a.message.front(), language);
}

}  // namespace

std::string FormatMessage(const Message& message, Language language) {
  const char* text = CatalogueText(message.id, language);
  // This also stops the outer message when a nested one has an identifier without an entry.
  if (!text) throw RangeError();
  std::string out;
  // Going byte by byte suits UTF-8, where no byte of a Japanese character equals an ASCII one such
  // as '%'.
  for (const char* p = text; *p; ++p) {
    // Reading p[1] is within bounds because p[0] is not the terminator. A placeholder has one
    // digit, so a pattern reaches nine arguments at most, and "%10" means argument 1 followed by a
    // 0.
    if (p[0] == '%' && p[1] >= '1' && p[1] <= '9') {
      out += ArgumentWords(message, static_cast<std::size_t>(p[1] - '1'), language);
      // Steps onto the digit; the loop's own step then passes it.
      ++p;
      continue;
    }
    // "%{N:one|other}": the word for a count of one or for any other count, by
    // argument N ("1 move", "2 moves").
    if (p[0] == '%' && p[1] == '{' && p[2] >= '1' && p[2] <= '9' && p[3] == ':') {
      // Both searches take the first match, so the first word can't contain '|' nor the second
      // '}'. The search for the bar runs on to the end of the pattern, so a choice needs a bar of
      // its own or it would take a later one's.
      const char* bar = std::strchr(p, '|');
      const char* end = bar ? std::strchr(bar, '}') : nullptr;
      // Without a bar and a closing brace the '%' is copied as plain text below, and so is what
      // follows it.
      if (end) {
        const bool one =
            ArgumentWords(message, static_cast<std::size_t>(p[2] - '1'), language) == "1";
        // p + 4 skips the four characters of "%{N:". The chosen word is copied as it stands, so a
        // placeholder inside it would not be filled.
        out += one ? std::string(p + 4, bar) : std::string(bar + 1, end);
        // Leaves p on the closing brace, which the loop's step passes.
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

// Stays Japanese whatever the locale says; ClockText in play/Clock.cpp gets its text this way.
std::string JapaneseText(const Message& message) {
  return FormatMessage(message, Language::Japanese);
}

}  // namespace tmb
