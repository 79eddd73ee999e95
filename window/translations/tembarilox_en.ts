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
    <message>
        <source>キー操作</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation>Version</translation>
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
    <name>tmb::Accessibility</name>
    <message>
        <source>左上の縁</source>
        <translation>Left-top triangle</translation>
    </message>
    <message>
        <source>右上の縁</source>
        <translation>Right-top triangle</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>左下の縁</source>
        <translation>Left-bottom triangle</translation>
    </message>
    <message>
        <source>右下の縁</source>
        <translation>Right-bottom triangle</translation>
    </message>
    <message>
        <source>印なし</source>
        <translation>No mark</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>マスに左上の縁を置きます (Q, テンキー7)</source>
        <translation>Puts a left-top triangle in the cell (Q, keypad 7)</translation>
    </message>
    <message>
        <source>マスに右上の縁を置きます (E, テンキー9)</source>
        <translation>Puts a right-top triangle in the cell (E, keypad 9)</translation>
    </message>
    <message>
        <source>マスに点を置きます (Space, ピリオド, テンキー5)</source>
        <translation>Puts a dot in the cell (Space, period, keypad 5)</translation>
    </message>
    <message>
        <source>マスに左下の縁を置きます (Z, テンキー1)</source>
        <translation>Puts a left-bottom triangle in the cell (Z, keypad 1)</translation>
    </message>
    <message>
        <source>マスに右下の縁を置きます (C, テンキー3)</source>
        <translation>Puts a right-bottom triangle in the cell (C, keypad 3)</translation>
    </message>
    <message>
        <source>マスの印を消します (Backspace, Delete)</source>
        <translation>Takes the mark out of the cell (Backspace, Delete)</translation>
    </message>
    <message>
        <source>何も置かずに閉じます (Esc)</source>
        <translation>Closes without a mark (Esc)</translation>
    </message>
    <message>
        <source>柱 数字0</source>
        <translation>Black, clue 0</translation>
    </message>
    <message>
        <source>柱 数字1</source>
        <translation>Black, clue 1</translation>
    </message>
    <message>
        <source>柱 数字2</source>
        <translation>Black, clue 2</translation>
    </message>
    <message>
        <source>柱 数字3</source>
        <translation>Black, clue 3</translation>
    </message>
    <message>
        <source>柱 数字4</source>
        <translation>Black, clue 4</translation>
    </message>
    <message>
        <source>柱 数字なし</source>
        <translation>Black, no number</translation>
    </message>
    <message>
        <source>白マスに戻す</source>
        <translation>White</translation>
    </message>
    <message>
        <source>空欄 (変更なし)</source>
        <translation>Blank (no change)</translation>
    </message>
    <message>
        <source>キー 0</source>
        <translation>Key 0</translation>
    </message>
    <message>
        <source>キー 1</source>
        <translation>Key 1</translation>
    </message>
    <message>
        <source>キー 2</source>
        <translation>Key 2</translation>
    </message>
    <message>
        <source>キー 3</source>
        <translation>Key 3</translation>
    </message>
    <message>
        <source>キー 4</source>
        <translation>Key 4</translation>
    </message>
    <message>
        <source>キー B, 5</source>
        <translation>Keys B, 5</translation>
    </message>
    <message>
        <source>キー W, Backspace, Delete</source>
        <translation>Keys W, Backspace, Delete</translation>
    </message>
    <message>
        <source>マスを変えずに閉じます</source>
        <translation>Closes without changing the cell</translation>
    </message>
    <message>
        <source>縁の選択</source>
        <translation>Choose a mark</translation>
    </message>
    <message>
        <source>矢印で選び，Enterで決めます．Escで閉じます</source>
        <translation>Arrows to move, Enter to choose, Esc to close</translation>
    </message>
    <message>
        <source>柱の選択</source>
        <translation>Choose a clue</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>問題編集かパズル実行を選びます</source>
        <translation>Chooses between editing and playing</translation>
    </message>
    <message>
        <source>拡大・縮小</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>横スクロール</source>
        <translation>Horizontal scroll</translation>
    </message>
    <message>
        <source>盤面を左右に動かします</source>
        <translation>Moves the board left and right</translation>
    </message>
    <message>
        <source>縦スクロール</source>
        <translation>Vertical scroll</translation>
    </message>
    <message>
        <source>盤面を上下に動かします</source>
        <translation>Moves the board up and down</translation>
    </message>
    <message>
        <source>左右に動かします</source>
        <translation>Scrolls left and right</translation>
    </message>
    <message>
        <source>上下に動かします</source>
        <translation>Scrolls up and down</translation>
    </message>
    <message>
        <source>盤面</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Enterでカーソルを出し，矢印で動かします．Escで消します．F1でキー操作の一覧</source>
        <translation>Enter shows the cursor, the arrows move it, Esc hides it. F1 lists the keys</translation>
    </message>
    <message>
        <source>Enterでカーソル，矢印で移動，Q E Z Cで縁，Spaceで点，F1でキー一覧</source>
        <translation>Enter: cursor, arrows: move, Q E Z C: triangles, Space: dot, F1: all keys</translation>
    </message>
    <message>
        <source>Enterでカーソル，矢印で移動，0〜4で数字，Bで数字なしの黒マス，Wで白マス，F1でキー一覧</source>
        <translation>Enter: cursor, arrows: move, 0–4: clue, B: black without number, W: white, F1: all keys</translation>
    </message>
</context>
<context>
    <name>tmb::AuthorPanel</name>
    <message>
        <source>この手がかりを置く</source>
        <translation>Take this clue</translation>
    </message>
    <message>
        <source>枠の提案どおりに数字を置きます．手がかりの選択で元に戻せます (Ctrl+J)</source>
        <translation>Puts the proposed clue on the board; the clue picker changes it back (Ctrl+J)</translation>
    </message>
    <message>
        <source>余分な数字を消す</source>
        <translation>Remove spare clues</translation>
    </message>
    <message>
        <source>解がひとつで難しさも変わらないまま，消せる数字をできるだけ消します</source>
        <translation>Removes as many clues as can go while the puzzle keeps one solution and its difficulty</translation>
    </message>
    <message>
        <source>検査中…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>解はひとつだけです．推理の技だけでは解けず，試しに置いてみる探索が要ります．</source>
        <translation>One solution. The techniques alone don&apos;t solve it: it needs search, trying marks out.</translation>
    </message>
    <message>
        <source>解はひとつだけです．難しさ：%1（レベル %2）．</source>
        <translation>One solution. Difficulty: %1 (level %2).</translation>
    </message>
    <message>
        <source>いちばん難しい技は%1で，枠のマス（%2 行 %3 列）ではじめて要ります．</source>
        <translation> The hardest technique is %1, first needed at the framed cell (row %2, column %3).</translation>
    </message>
    <message>
        <source>解がありません．解をなくしている数字は，時間内に絞りこめませんでした．</source>
        <translation>No solution. The clues that rule it out were not narrowed down in time.</translation>
    </message>
    <message>
        <source>解がありません．数字がなくても，黒マスの並びだけで解がなくなります．</source>
        <translation>The puzzle has no solution. The black cells alone allow none, whatever their numbers.</translation>
    </message>
    <message>
        <source>%1 秒では決まりませんでした．問題検査でもっと長く調べられます．</source>
        <translation>Not decided within %1 seconds. Check looks longer.</translation>
    </message>
    <message>
        <source>解をひとつにする手がかりは，時間内に見つかりませんでした．</source>
        <translation>No clue that makes the solution unique was found in time.</translation>
    </message>
    <message>
        <source>消せる数字を探しています…</source>
        <translation>Looking for spare clues…</translation>
    </message>
    <message>
        <source>消せる数字は，時間内に調べ終わりませんでした．</source>
        <translation>The spare clues were not all checked in time.</translation>
    </message>
    <message>
        <source>消せる数字はありません．</source>
        <translation>No clue can be removed.</translation>
    </message>
    <message numerus="yes">
        <source>解が複数あります．枠で囲んだ %n マスで，二つの解が分かれます．</source>
        <translation>
            <numerusform>Several solutions. Two of them differ in the framed cell.</numerusform>
            <numerusform>Several solutions. Two of them differ in the %n framed cells.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>解がありません．枠で囲んだ %n 個の数字だけで，もう解がなくなります．</source>
        <translation>
            <numerusform>No solution. The framed clue alone already allows none.</numerusform>
            <numerusform>No solution. The %n framed clues alone already allow none.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>緑の枠の %n 個の数字は，どれかひとつなら，解も難しさも変えずに消せます．</source>
        <translation>
            <numerusform>The clue framed in green can be removed without changing the solution or the difficulty.</numerusform>
            <numerusform>Any one of the %n clues framed in green can be removed without changing the solution or the difficulty.</numerusform>
        </translation>
    </message>
    <message>
        <source>提案（紫の点線の枠）：%1 行 %2 列の黒マスに数字 %3 を置きます．見つけた二つの解では，まわりの三角が %3 個と %4 個です．</source>
        <translation>Proposal (dashed violet frame): put %3 on the black cell at row %1, column %2. The two solutions found have %3 and %4 triangles beside it.</translation>
    </message>
    <message numerus="yes">
        <source>提案（紫の点線の枠）：%1 行 %2 列を黒マスにして数字 %3 を置きます．二つの解を分ける黒マスがなく，二つの解は %n マスで違います．</source>
        <translation>
            <numerusform>Proposal (dashed violet frame): make the cell at row %1, column %2 black with %3. No black cell tells the two solutions apart; they differ in %n cell.</numerusform>
            <numerusform>Proposal (dashed violet frame): make the cell at row %1, column %2 black with %3. No black cell tells the two solutions apart; they differ in %n cells.</numerusform>
        </translation>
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
    <name>tmb::ExportDialog</name>
    <message>
        <source>問題</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>解答</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>問題と解答</source>
        <translation>Puzzle and answer</translation>
    </message>
    <message>
        <source>解答は，解がひとつだけの問題のときに付きます</source>
        <translation>The answer comes with a puzzle that has exactly one solution</translation>
    </message>
    <message>
        <source>PDF ファイル (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>SVG ファイル (*.svg)</source>
        <translation>SVG files (*.svg)</translation>
    </message>
    <message>
        <source>PNG ファイル (*.png)</source>
        <translation>PNG files (*.png)</translation>
    </message>
    <message>
        <source>書き出し</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>名前の終わりで形式が決まります: .pdf, .svg, .png</source>
        <translation>The ending of the name decides the format: .pdf, .svg, .png</translation>
    </message>
    <message>
        <source>参照…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>レター</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>用紙</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>縦</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>横</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>向き</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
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
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>点対称（半回転）</source>
        <translation>Half turn</translation>
    </message>
    <message>
        <source>90度回転</source>
        <translation>Quarter turn</translation>
    </message>
    <message>
        <source>左右対称</source>
        <translation>Mirror (left and right)</translation>
    </message>
    <message>
        <source>黒マスの並びの対称です．90度回転は正方形の盤だけで選べます</source>
        <translation>The symmetry of the black cells. A quarter turn is only for square boards</translation>
    </message>
    <message>
        <source>対称</source>
        <translation>Symmetry</translation>
    </message>
</context>
<context>
    <name>tmb::KeyboardInput</name>
    <message>
        <source>黒マス，数字なし</source>
        <translation>black, no number</translation>
    </message>
    <message>
        <source>黒マス，数字 %1</source>
        <translation>clue %1, black</translation>
    </message>
    <message>
        <source>左上の縁</source>
        <translation>left-top triangle</translation>
    </message>
    <message>
        <source>右上の縁</source>
        <translation>right-top triangle</translation>
    </message>
    <message>
        <source>左下の縁</source>
        <translation>left-bottom triangle</translation>
    </message>
    <message>
        <source>右下の縁</source>
        <translation>right-bottom triangle</translation>
    </message>
    <message>
        <source>点</source>
        <translation>dot</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1行 %2列: %3</source>
        <translation>row %1, column %2: %3</translation>
    </message>
    <message>
        <source>盤面</source>
        <translation>Board</translation>
    </message>
</context>
<context>
    <name>tmb::KeysPage</name>
    <message>
        <source>盤面 (パズル実行)</source>
        <translation>Board (playing)</translation>
    </message>
    <message>
        <source>左クリック</source>
        <translation>Left click</translation>
    </message>
    <message>
        <source>縁の選択を開きます</source>
        <translation>Opens the triangle picker</translation>
    </message>
    <message>
        <source>右クリック</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>点を置きます (判定はしません)</source>
        <translation>Puts a dot (the board is not judged)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>カーソルを出します．カーソルのマスでは選択を開きます</source>
        <translation>Shows the cursor; on the cursor, opens the picker</translation>
    </message>
    <message>
        <source>矢印</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>盤面を動かします．カーソルが出ている間はカーソルを動かします</source>
        <translation>Move the board; while the cursor shows, move the cursor</translation>
    </message>
    <message>
        <source>Shift+矢印</source>
        <translation>Shift+Arrows</translation>
    </message>
    <message>
        <source>10マス動かします</source>
        <translation>Ten cells at a time</translation>
    </message>
    <message>
        <source>Ctrl+矢印</source>
        <translation>Ctrl+Arrows</translation>
    </message>
    <message>
        <source>カーソルが出ている間も盤面を動かします</source>
        <translation>Move the board while the cursor shows</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>カーソルを消します</source>
        <translation>Hides the cursor</translation>
    </message>
    <message>
        <source>Q&#x3000;E&#x3000;Z&#x3000;C / テンキー 7&#x3000;9&#x3000;1&#x3000;3</source>
        <translation>Q E Z C / keypad 7 9 1 3</translation>
    </message>
    <message>
        <source>左上・右上・左下・右下の縁を置きます</source>
        <translation>Put the left-top, right-top, left-bottom, right-bottom triangle</translation>
    </message>
    <message>
        <source>Space / ピリオド / テンキー 5</source>
        <translation>Space / period / keypad 5</translation>
    </message>
    <message>
        <source>点を置きます</source>
        <translation>Puts a dot</translation>
    </message>
    <message>
        <source>Backspace / Delete</source>
        <translation>Backspace / Delete</translation>
    </message>
    <message>
        <source>印を消します</source>
        <translation>Takes the mark away</translation>
    </message>
    <message>
        <source>盤面 (問題編集)</source>
        <translation>Board (editing)</translation>
    </message>
    <message>
        <source>クリック</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>柱の選択を開きます</source>
        <translation>Opens the clue picker</translation>
    </message>
    <message>
        <source>0&#x3000;1&#x3000;2&#x3000;3&#x3000;4</source>
        <translation>0 1 2 3 4</translation>
    </message>
    <message>
        <source>数字のある柱にします</source>
        <translation>Black with that clue</translation>
    </message>
    <message>
        <source>B / 5</source>
        <translation>B / 5</translation>
    </message>
    <message>
        <source>数字のない柱にします</source>
        <translation>Black without a number</translation>
    </message>
    <message>
        <source>W / Backspace / Delete</source>
        <translation>W / Backspace / Delete</translation>
    </message>
    <message>
        <source>白マスに戻します</source>
        <translation>White</translation>
    </message>
    <message>
        <source>選択 (縁・柱)</source>
        <translation>Pickers (triangles, clues)</translation>
    </message>
    <message>
        <source>矢印 / Tab</source>
        <translation>Arrows / Tab</translation>
    </message>
    <message>
        <source>選択肢を移ります</source>
        <translation>Move between the choices</translation>
    </message>
    <message>
        <source>Enter / Space</source>
        <translation>Enter / Space</translation>
    </message>
    <message>
        <source>選んだものに決めます</source>
        <translation>Chooses</translation>
    </message>
    <message>
        <source>何もせずに閉じます</source>
        <translation>Closes without a change</translation>
    </message>
    <message>
        <source>コマンド</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>このページ (バージョン，言語)</source>
        <translation>This page (version, language)</translation>
    </message>
    <message>
        <source>Tab / Shift+Tab</source>
        <translation>Tab / Shift+Tab</translation>
    </message>
    <message>
        <source>次・前のボタンへ移ります</source>
        <translation>Next or previous control</translation>
    </message>
    <message>
        <source>Space / Enter</source>
        <translation>Space / Enter</translation>
    </message>
    <message>
        <source>ボタンを押します</source>
        <translation>Presses the button</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>View</translation>
    </message>
    <message>
        <source>ホイール</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>上下に動かします (Shift: 左右)</source>
        <translation>Scrolls up and down (Shift: sideways)</translation>
    </message>
    <message>
        <source>Ctrl+ホイール</source>
        <translation>Ctrl+Wheel</translation>
    </message>
    <message>
        <source>マウスの位置を中心に拡大・縮小します</source>
        <translation>Zooms about the pointer</translation>
    </message>
    <message>
        <source>Ctrl+ドラッグ</source>
        <translation>Ctrl+Drag</translation>
    </message>
    <message>
        <source>盤面を動かします</source>
        <translation>Moves the board</translation>
    </message>
    <message>
        <source>説明表示を押している間</source>
        <translation>Holding Rules</translation>
    </message>
    <message>
        <source>ルールを表示します</source>
        <translation>Shows the rules</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>キーとマウスの操作の一覧です．グループごとに並びます</source>
        <translation>Every key and mouse action, by group</translation>
    </message>
</context>
<context>
    <name>tmb::MainWindow</name>
    <message>
        <source>調べている間に時計が止まったか，パネルが変わったので，結果を使いませんでした．</source>
        <translation>The clock stopped or the panel changed while the work ran, so its result was not used.</translation>
    </message>
    <message>
        <source>解がひとつだけの問題でないか，時間内に調べ終わらなかったので，数字は消しませんでした．</source>
        <translation>No clue was removed: the puzzle does not have exactly one solution, or the check did not finish in time.</translation>
    </message>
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
    <message>
        <source>この問題は解が複数あるので，解答は出せません．問題だけにしますか ? </source>
        <translation>This puzzle has several solutions, so there is no answer to give. Use the puzzle alone?</translation>
    </message>
    <message>
        <source>この問題には解がないので，解答は出せません．問題だけにしますか ? </source>
        <translation>This puzzle has no solution, so there is no answer to give. Use the puzzle alone?</translation>
    </message>
    <message>
        <source>時間内に解がひとつだけか決まらなかったので，解答は出せません．問題だけにしますか ? </source>
        <translation>It was not decided in time whether the puzzle has exactly one solution, so there is no answer to give. Use the puzzle alone?</translation>
    </message>
    <message>
        <source>%1 には書き出せません．名前の終わりを .pdf, .svg, .png のどれかにしてください．</source>
        <translation>Cannot export to %1. End the name with .pdf, .svg or .png.</translation>
    </message>
    <message>
        <source>書き出すファイルの名前を入れてください．</source>
        <translation>Enter the name of the file to export to.</translation>
    </message>
    <message>
        <source>印刷を始められませんでした．</source>
        <translation>Printing could not start.</translation>
    </message>
    <message>
        <source>印刷プレビュー</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>書き出しています…</source>
        <translation>Exporting…</translation>
    </message>
    <message>
        <source>%1 (%2)：%3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>消せる数字を消しています…</source>
        <translation>Removing spare clues…</translation>
    </message>
    <message>
        <source>赤いマス（%1 行 %2 列）の印は，正解と合いません．次の手を打つまで赤く示します．</source>
        <translation>The mark in the red cell (row %1, column %2) is not in the solution. It stays red until your next move.</translation>
    </message>
    <message>
        <source>保存してませんが，この問題を捨てて，新しい問題を自動作成しますか ? </source>
        <translation>Not saved. Discard this puzzle and create a new one automatically? </translation>
    </message>
    <message numerus="yes">
        <source>%n手</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;記録なし</source>
        <translation>  no best time</translation>
    </message>
    <message>
        <source>%1時間%2分%3秒</source>
        <translation>%1h %2m %3s</translation>
    </message>
</context>
<context>
    <name>tmb::PrintDialog</name>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>印刷…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>印刷プレビュー…</source>
        <translation>Print preview…</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tmb::RecoveryKeeper</name>
    <message>
        <source>前回，保存しないまま終わった問題の編集があります．

%1

続きから編集しますか ? </source>
        <translation>A puzzle being edited was left unsaved when the program last ended.

%1

Take the editing up again?</translation>
    </message>
    <message>
        <source>復元用のコピーを書けません: %1</source>
        <translation>The recovery copy cannot be written: %1</translation>
    </message>
    <message>
        <source>復元用のコピーを読めません（%1）: %2</source>
        <translation>The recovery copy cannot be read (%1): %2</translation>
    </message>
    <message>
        <source>続ける</source>
        <translation>Take up</translation>
    </message>
    <message>
        <source>捨てる</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>あとで</source>
        <translation>Later</translation>
    </message>
    <message numerus="yes">
        <source>前回，保存しないまま終わったゲームがあります．

%1&#x3000;%n手&#x3000;%2

続きから始めますか ? </source>
        <translation>
            <numerusform>A game was left unsaved when the program last ended.

%1  %n move  %2

Take it up again?</numerusform>
            <numerusform>A game was left unsaved when the program last ended.

%1  %n moves  %2

Take it up again?</numerusform>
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
    <name>tmb::SideNotes</name>
    <message>
        <source>標準の色</source>
        <translation>Standard colours</translation>
    </message>
    <message>
        <source>色覚に配慮した色</source>
        <translation>Colour-blind safe</translation>
    </message>
    <message>
        <source>高コントラスト</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>盤の色を選びます．色覚に配慮した色と高コントラストでは，そろった数字に下線も引きます．選んだ色は次の起動でも使います</source>
        <translation>Chooses the board&apos;s colours. Colour-blind safe and high contrast also underline the numbers that are met. The choice is kept for the next starts</translation>
    </message>
    <message>
        <source>盤の色</source>
        <translation>Board colours</translation>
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
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>問題や解答を印刷します (Ctrl+P)</source>
        <translation>Prints the puzzle or its answer (Ctrl+P)</translation>
    </message>
    <message>
        <source>書き出し</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>問題や解答を PDF・SVG・PNG に書き出します (Ctrl+E)</source>
        <translation>Exports the puzzle or its answer as PDF, SVG or PNG (Ctrl+E)</translation>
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
