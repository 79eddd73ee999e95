<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>Tembarilox について</source>
        <translation>About Tembarilox</translation>
    </message>
    <message>
        <source>Vantoroパズル&#x3000;Tembarilox
バージョン %1

問題編集とパズル実行
説明表示を押している間，ルールと操作が表示されます．</source>
        <translation>Vantoro Puzzle  Tembarilox
Version %1

Edit and play Tembarilox puzzles.
Hold the Rules button to read the rules and the controls.</translation>
    </message>
    <message>
        <source>MIT ライセンスの下で，誰でも自由に使用・複製・改変・再配布できます．</source>
        <translation>Free software under the MIT License: anyone may use, copy, modify and redistribute it.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>Out of memory</translation>
    </message>
</context>
<context>
    <name>BoardSizes</name>
    <message>
        <source>小&#x3000;&#x3000;10×10</source>
        <translation>Small  10x10</translation>
    </message>
    <message>
        <source>Tembarilox問題</source>
        <translation>Tembarilox puzzle</translation>
    </message>
    <message>
        <source>中&#x3000;&#x3000;17×17</source>
        <translation>Medium 17x17</translation>
    </message>
    <message>
        <source>Tembarilox問題(中)</source>
        <translation>Tembarilox puzzle (medium)</translation>
    </message>
    <message>
        <source>大&#x3000;&#x3000;31×45</source>
        <translation>Large  31x45</translation>
    </message>
    <message>
        <source>Tembarilox問題(大)</source>
        <translation>Tembarilox puzzle (large)</translation>
    </message>
    <message>
        <source>特大&#x3000;50×64</source>
        <translation>Huge   50x64</translation>
    </message>
    <message>
        <source>Tembarilox問題(特大)</source>
        <translation>Tembarilox puzzle (huge)</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All files</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>フォルダを作成できません: %1</source>
        <translation>Cannot create the folder: %1</translation>
    </message>
    <message>
        <source>フォルダに移れません: %1</source>
        <translation>Cannot work in the folder: %1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>数字の数</source>
        <translation>clue count</translation>
    </message>
    <message>
        <source>格子点</source>
        <translation>grid point</translation>
    </message>
    <message>
        <source>二つ合わせ</source>
        <translation>pair</translation>
    </message>
    <message>
        <source>小さな範囲</source>
        <translation>small area</translation>
    </message>
    <message>
        <source>仮定の連鎖</source>
        <translation>what-if</translation>
    </message>
    <message>
        <source>やさしい</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>むずかしい</source>
        <translation>Hard</translation>
    </message>
</context>
<context>
    <name>tmb::BackgroundTask</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1  %2 秒</source>
        <translation>%1  %2 s</translation>
    </message>
</context>
<context>
    <name>tmb::BoardArea</name>
    <message>
        <source>爪を移動すると拡大・縮小します</source>
        <translation>Move the thumb to zoom in and out</translation>
    </message>
</context>
<context>
    <name>tmb::CluePicker</name>
    <message>
        <source>柱</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>０</source>
        <translation>0</translation>
    </message>
    <message>
        <source>１</source>
        <translation>1</translation>
    </message>
    <message>
        <source>２</source>
        <translation>2</translation>
    </message>
    <message>
        <source>３</source>
        <translation>3</translation>
    </message>
    <message>
        <source>４</source>
        <translation>4</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Del</translation>
    </message>
</context>
<context>
    <name>tmb::CommandColumn</name>
    <message>
        <source>問題編集</source>
        <translation>Edit puzzle</translation>
    </message>
    <message>
        <source>パズル実行</source>
        <translation>Play puzzle</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>続行</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>一手戻る</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>0000手</source>
        <translation>0000 moves</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>  00分00秒</source>
        <translation>  00m 00s</translation>
    </message>
    <message>
        <source>説明表示</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>終了 (&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>tmb::GenerateDialog</name>
    <message>
        <source>自動作成</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>同じサイズと番号からは同じ問題ができます</source>
        <translation>The same size and number always make the same puzzle</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>指定なし</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>やさしい・ふつう・むずかしいは，推理だけで解けて，その難しさの技が要る問題です</source>
        <translation>Easy, Medium and Hard puzzles are solved by reasoning alone and need a technique of their level</translation>
    </message>
    <message>
        <source>難しさ</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tmb::MainWindow</name>
    <message>
        <source>Vantoroパズル&#x3000;Tembarilox</source>
        <translation>Vantoro Puzzle  Tembarilox</translation>
    </message>
    <message>
        <source>Vantoroパズル&#x3000;Tembarilox&#x3000;&#x3000;&#x3000;</source>
        <translation>Vantoro Puzzle  Tembarilox      </translation>
    </message>
    <message>
        <source>保存してませんが，新しい問題を開きますか ? </source>
        <translation>Not saved. Open another puzzle anyway? </translation>
    </message>
    <message>
        <source>保存してませんが，終了しますか</source>
        <translation>Not saved. Quit anyway?</translation>
    </message>
    <message>
        <source>%1分%2秒</source>
        <translation>%1m %2s</translation>
    </message>
    <message>
        <source>%1手</source>
        <translation>%1 moves</translation>
    </message>
    <message>
        <source>読み込めなかった手があります:
</source>
        <translation>Some moves could not be loaded:
</translation>
    </message>
    <message>
        <source>解はひとつだけです．</source>
        <translation>The puzzle has exactly one solution.</translation>
    </message>
    <message>
        <source>解が複数あります．枠で囲んだマスで解が分かれます．</source>
        <translation>The puzzle has several solutions. They differ in the framed cells.</translation>
    </message>
    <message>
        <source>解がありません．</source>
        <translation>The puzzle has no solution.</translation>
    </message>
    <message>
        <source>解がありません．枠で囲んだ数字だけで，もう解がなくなります．</source>
        <translation>The puzzle has no solution. The framed clues alone already allow none.</translation>
    </message>
    <message>
        <source>解がありません．数字がなくても，黒マスの並びだけで解がなくなります．</source>
        <translation>The puzzle has no solution. The black cells alone allow none, whatever their numbers.</translation>
    </message>
    <message>
        <source>時間内に調べ終わりませんでした．</source>
        <translation>Not decided in time.</translation>
    </message>
    <message>
        <source>この問題は解が複数あるので，ヒントを出せません．</source>
        <translation>The puzzle has several solutions, so no hint can be given.</translation>
    </message>
    <message>
        <source>この問題には解がありません．</source>
        <translation>The puzzle has no solution.</translation>
    </message>
    <message>
        <source>このマスの印は，正解と合いません．</source>
        <translation>The mark in this cell is not in the solution.</translation>
    </message>
    <message>
        <source>ヒントはありません．縁はもう全部そろっています．</source>
        <translation>No hint: every triangle is in place.</translation>
    </message>
    <message>
        <source>解答を表示すると，このゲームの記録は残りません．表示しますか ? </source>
        <translation>Showing the solution keeps no record of this game. Show it? </translation>
    </message>
    <message>
        <source>調べている間に盤が変わったので，結果を使いませんでした．</source>
        <translation>The board changed meanwhile, so the result was not used.</translation>
    </message>
    <message>
        <source>パズル実行中で，時計が動いているときに使えます．</source>
        <translation>Available while playing with the clock running.</translation>
    </message>
    <message>
        <source>問題編集のときに使えます．</source>
        <translation>Available while editing a puzzle.</translation>
    </message>
    <message>
        <source>左上の縁</source>
        <translation>a top-left triangle</translation>
    </message>
    <message>
        <source>右下の縁</source>
        <translation>a bottom-right triangle</translation>
    </message>
    <message>
        <source>左下の縁</source>
        <translation>a bottom-left triangle</translation>
    </message>
    <message>
        <source>右上の縁</source>
        <translation>a top-right triangle</translation>
    </message>
    <message>
        <source>（技：%1）</source>
        <translation> (technique: %1)</translation>
    </message>
    <message>
        <source>（技：%1，その前に%2）</source>
        <translation> (technique: %1, after %2)</translation>
    </message>
    <message>
        <source>解を調べています…</source>
        <translation>Looking for solutions…</translation>
    </message>
    <message>
        <source>ヒントを探しています…</source>
        <translation>Looking for a hint…</translation>
    </message>
    <message>
        <source>枠のマス（%1 行 %2 列）には，%3が入ります．%4</source>
        <translation>The framed cell (row %1, column %2) holds %3.%4</translation>
    </message>
    <message>
        <source>問題を作っています…</source>
        <translation>Making a puzzle…</translation>
    </message>
</context>
<context>
    <name>tmb::RulesPanel</name>
    <message>
        <source>    Vantoroパズル&#x3000;Tembarilox</source>
        <translation>    Vantoro Puzzle  Tembarilox</translation>
    </message>
    <message>
        <source>(1) いくつかの白マスに三角の縁（マスの半分の三角形）を置く．</source>
        <translation>(1) Put triangles (half a cell, cut corner to corner) into some white cells.</translation>
    </message>
    <message>
        <source>(2) 縁はマスの左上，左下，右上，右下の三角の４種類がある．</source>
        <translation>(2) A triangle fills the top-left, bottom-left, top-right or bottom-right half.</translation>
    </message>
    <message>
        <source>(3) 黒マスに書いてある数は，まわりの４マスのうち縁が置かれるマスの個数である．</source>
        <translation>(3) A number in a black cell counts the triangles in its 4 neighbours.</translation>
    </message>
    <message>
        <source>(4) 数が書いてない黒マスのまわりにはいくつあるかわからない．</source>
        <translation>(4) A black cell without a number may have any number of them.</translation>
    </message>
    <message>
        <source>(5) 縁の斜辺で囲まれた内部が（斜めの）長方形になるようにする．</source>
        <translation>(5) The area enclosed by the triangles&apos; long sides forms (tilted) rectangles.</translation>
    </message>
    <message>
        <source>(6) また， 外部に残った白マスのかたまりも（直立の）長方形になるようにする．</source>
        <translation>(6) The white areas left outside form (upright) rectangles too</translation>
    </message>
    <message>
        <source>          （たとえば凸のような形になってはいけない）</source>
        <translation>          (a shape with a bump on one side, for example, is not allowed).</translation>
    </message>
    <message>
        <source>(7) 縁を置けず，直立の長方形の一部になるマスには・を書くと考えやすい．</source>
        <translation>(7) A dot in each cell that can hold no triangle helps to think it through.</translation>
    </message>
    <message>
        <source>(8) 正方形も長方形に含まれる．</source>
        <translation>(8) A square is a rectangle too.</translation>
    </message>
    <message>
        <source>    問題作成の操作</source>
        <translation>    Making a puzzle</translation>
    </message>
    <message>
        <source>(1) 変更したいマスをクリックして，条件の数を選択肢から選ぶ．</source>
        <translation>(1) Click the cell to change and choose its clue in the picker.</translation>
    </message>
    <message>
        <source>    パズル実行時の操作</source>
        <translation>    Playing</translation>
    </message>
    <message>
        <source>(1) 変更したいマスを左クリックして，４種類の縁を選択する．</source>
        <translation>(1) Left-click the cell to change and choose one of the 4 triangles.</translation>
    </message>
    <message>
        <source>(2) 右クリックすると・になる．</source>
        <translation>(2) A right click puts a dot.</translation>
    </message>
    <message>
        <source>    画面の操作</source>
        <translation>    Moving the view</translation>
    </message>
    <message>
        <source>(1) 左端にあるトラックバーの爪を移動すると，拡大縮小する。</source>
        <translation>(1) The thumb of the bar on the left zooms in and out.</translation>
    </message>
    <message>
        <source>(2) 右端にあるスクロールバーの爪を移動すると，盤が上下に移動する。</source>
        <translation>(2) The thumb of the scroll bar on the right moves the board up and down.</translation>
    </message>
    <message>
        <source>(3) 下端にあるスクロールバーの爪を移動すると，盤が左右に移動する。</source>
        <translation>(3) The thumb of the scroll bar at the bottom moves it left and right.</translation>
    </message>
    <message>
        <source>(4) 爪を端まで移動すると，盤の端が中央にくる。</source>
        <translation>(4) With a thumb at the end of its bar, that edge of the board is in the middle.</translation>
    </message>
    <message>
        <source>(5) CTRLキーを押しながらドラッグしても移動で切る．</source>
        <translation>(5) Dragging with the Ctrl key held moves the board too.</translation>
    </message>
    <message>
        <source>(6) 矢印キーでも移動できる．</source>
        <translation>(6) So do the arrow keys.</translation>
    </message>
</context>
<context>
    <name>tmb::SolverTools</name>
    <message>
        <source>問題検査</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>解がひとつだけか調べます (Ctrl+K)</source>
        <translation>Checks that the puzzle has one solution (Ctrl+K)</translation>
    </message>
    <message>
        <source>自動作成</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>新しい問題を自動で作ります (Ctrl+G)</source>
        <translation>Makes a new puzzle (Ctrl+G)</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>戻した手をやり直します (Ctrl+Y, Ctrl+Shift+Z)</source>
        <translation>Makes an undone move again (Ctrl+Y, Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>次の一手を教えます．記録は残りません (Ctrl+H)</source>
        <translation>Shows the next move; no record is kept (Ctrl+H)</translation>
    </message>
    <message>
        <source>解答表示</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>解答を盤に並べます．記録は残りません</source>
        <translation>Puts the solution on the board; no record is kept</translation>
    </message>
</context>
<context>
    <name>tmb::TrianglePicker</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
