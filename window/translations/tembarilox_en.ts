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
        <source>Tembarilox問題|Tembarilox*.txt|Tembarilox問題(中)|TembariloxG*.txt|Tembarilox問題(大)|TembariloxH*.txt|Tembarilox問題(特大)|TembariloxS*.txt|すべて|*.*</source>
        <translation>Tembarilox puzzle|Tembarilox*.txt|Tembarilox puzzle (medium)|TembariloxG*.txt|Tembarilox puzzle (large)|TembariloxH*.txt|Tembarilox puzzle (huge)|TembariloxS*.txt|All files|*.*</translation>
    </message>
    <message>
        <source>Tembarilox問題|Tembarilox*|Tembarilox問題(中)|TembariloxG*|Tembarilox問題(大)|TembariloxH*|Tembarilox問題(特大)|TembariloxS*|すべて|*.*</source>
        <translation>Tembarilox puzzle|Tembarilox*|Tembarilox puzzle (medium)|TembariloxG*|Tembarilox puzzle (large)|TembariloxH*|Tembarilox puzzle (huge)|TembariloxS*|All files|*.*</translation>
    </message>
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
        <source>&#x3000;&#x3000;&#x3000;ま&#x3000;ち&#x3000;が&#x3000;っ&#x3000;て&#x3000;ま&#x3000;す&#x3000;&#x3000;&#x3000;</source>
        <translation>   That is wrong.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;お&#x3000;め&#x3000;で&#x3000;と&#x3000;う&#x3000;&#x3000;</source>
        <translation>  Congratulations!  </translation>
    </message>
    <message>
        <source>途中ですが，最初からやり直しますか ? </source>
        <translation>A game is under way. Start again from the beginning? </translation>
    </message>
    <message>
        <source>範囲チェックエラー</source>
        <translation>Range check error</translation>
    </message>
    <message>
        <source>整数のオーバーフロー</source>
        <translation>Integer overflow</translation>
    </message>
    <message>
        <source>0 による除算</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>無効な浮動小数点演算</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>ファイル名がありません</source>
        <translation>No file name</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>盤の行がありません</source>
        <translation>the board row is missing</translation>
    </message>
    <message>
        <source>時間の秒数が大きすぎます</source>
        <translation>the seconds of the time are too many</translation>
    </message>
    <message>
        <source>白いマスを指していない手を飛ばしました</source>
        <translation>skipped a move that does not name a white cell</translation>
    </message>
    <message>
        <source>手順が一杯なので残りの手を飛ばしました</source>
        <translation>the list of moves is full, the remaining moves were skipped</translation>
    </message>
    <message>
        <source>%1 行目: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>%1 行目以降: %2</source>
        <translation>line %1 and after: %2</translation>
    </message>
    <message>
        <source>盤の大きさが 1〜252 の範囲にありません (%1 × %2)</source>
        <translation>the board size is not within 1 to 252 (%1 × %2)</translation>
    </message>
    <message>
        <source>盤の行が短すぎます (%1 文字必要なところ %2 文字)</source>
        <translation>the board row is too short (%1 characters needed, %2 found)</translation>
    </message>
    <message>
        <source>手の数に足りない %1 手を飛ばしました</source>
        <translation>skipped %1 moves missing from the count of moves</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は有効な整数値ではありません</source>
        <translation>&apos;%1&apos; is not a valid integer</translation>
    </message>
    <message>
        <source>ファイルを開けません: %1 (%2)</source>
        <translation>Cannot open the file: %1 (%2)</translation>
    </message>
    <message>
        <source>ファイルを読めません: %1</source>
        <translation>Cannot read the file: %1</translation>
    </message>
    <message>
        <source>ファイルを作成できません: %1 (%2)</source>
        <translation>Cannot create the file: %1 (%2)</translation>
    </message>
    <message>
        <source>ファイルに書き込めません: %1 (%2)</source>
        <translation>Cannot write the file: %1 (%2)</translation>
    </message>
    <message>
        <source>%1分%2秒</source>
        <translation>%1m %2s</translation>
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
        <source>小&#x3000;&#x3000;10×10</source>
        <translation>Small  10x10</translation>
    </message>
    <message>
        <source>中&#x3000;&#x3000;17×17</source>
        <translation>Medium 17x17</translation>
    </message>
    <message>
        <source>大&#x3000;&#x3000;31×45</source>
        <translation>Large  31x45</translation>
    </message>
    <message>
        <source>特大&#x3000;50×64</source>
        <translation>Huge   50x64</translation>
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
    <name>tmb::TrianglePicker</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
