<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>Quillaby</name>
    <message id="89">
        <source>ENU</source>
        <translation>JPN</translation>
    </message>
    <message id="91">
        <source>Thanks to everyone who sized a pipe with it.</source>
        <translation>ご利用いただいた皆様に感謝いたします。</translation>
    </message>
    <message id="92">
        <source>Quillaby_Help_en.html</source>
        <translation>Quillaby_Help_ja.html</translation>
    </message>
    <message id="93">
        <source>Quillaby.dat</source>
        <translation>Quillaby.dat</translation>
    </message>
    <message id="94">
        <source>Quillaby.cfg</source>
        <translation>Quillaby.cfg</translation>
    </message>
    <message id="96">
        <source>\Norvane\Quillaby</source>
        <translation>\Norvane\Quillaby</translation>
    </message>
    <message id="100">
        <source>Version information</source>
        <translation>バージョン情報</translation>
    </message>
    <message id="112">
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message id="117">
        <source>Quillaby - Error</source>
        <translation>Quillaby - エラー</translation>
    </message>
    <message id="201">
        <source>Style Name:
  [</source>
        <translation>選定条件名：
  [</translation>
    </message>
    <message id="202">
        <source>] has already been registered!</source>
        <translation>] はすでに登録されています。</translation>
    </message>
    <message id="203">
        <source>Style Name:</source>
        <translation>選定条件名：</translation>
    </message>
    <message id="204">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="302">
        <source>New Style Name</source>
        <translation>新しい選定条件名</translation>
    </message>
    <message id="305">
        <source>Rename Style Name</source>
        <translation>選定条件名の変更</translation>
    </message>
    <message id="306">
        <source>Coefficients Value is illegitimate</source>
        <translation>流速係数の値が正しくありません。</translation>
    </message>
    <message id="307">
        <source>Roughness Value is illegitimate</source>
        <translation>粗度の値が正しくありません。</translation>
    </message>
    <message id="308">
        <source>Selective conditions Value is illegitimate</source>
        <translation>選定基準値（上下限値）が正しくありません。</translation>
    </message>
    <message id="310">
        <source>Size</source>
        <translation>管径</translation>
    </message>
    <message id="311">
        <source>Style</source>
        <translation>選定条件</translation>
    </message>
    <message id="313">
        <source>Vel.</source>
        <translation>流速</translation>
    </message>
    <message id="314">
        <source>Quillaby - Warning</source>
        <translation>Quillaby - 警告</translation>
    </message>
    <message id="320">
        <source>Selection Style Name</source>
        <translation>選定条件名</translation>
    </message>
    <message id="321">
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message id="322">
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message id="323">
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message id="324">
        <source>Pipe Material</source>
        <translation>配管材料</translation>
    </message>
    <message id="325">
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message id="326">
        <source>Flow Rate</source>
        <translation>流量</translation>
    </message>
    <message id="327">
        <source>Friction loss</source>
        <translation>摩擦損失</translation>
    </message>
    <message id="328">
        <source>Flow Velocity</source>
        <translation>流速</translation>
    </message>
    <message id="329">
        <source>Size</source>
        <translation>管径</translation>
    </message>
    <message id="330">
        <source>Temp.</source>
        <translation>水温</translation>
    </message>
    <message id="331">
        <source>Calculation Method</source>
        <translation>計算式</translation>
    </message>
    <message id="332">
        <source>Hazen-Williams equation</source>
        <translation>ヘーゼン・ウィリアムス式</translation>
    </message>
    <message id="333">
        <source>Coefficient</source>
        <translation>流速係数</translation>
    </message>
    <message id="334">
        <source>Darcy-Weisbach equation</source>
        <translation>ダルシー・ワイスバッハ式</translation>
    </message>
    <message id="335">
        <source>Rough.</source>
        <translation>粗度</translation>
    </message>
    <message id="336">
        <source>Water temp.</source>
        <translation>水温</translation>
    </message>
    <message id="337">
        <source>Selective Standard Value</source>
        <translation>選定基準値</translation>
    </message>
    <message id="338">
        <source>Highest Friction Loss</source>
        <translation>最大摩擦損失</translation>
    </message>
    <message id="339">
        <source>or more</source>
        <translation>以上</translation>
    </message>
    <message id="340">
        <source>or less</source>
        <translation>以下</translation>
    </message>
    <message id="341">
        <source>Highest Velocity</source>
        <translation>最大流速</translation>
    </message>
    <message id="342">
        <source>Lowest Velocity</source>
        <translation>最小流速</translation>
    </message>
    <message id="343">
        <source>Lowest Friction Loss</source>
        <translation>最小摩擦損失</translation>
    </message>
    <message id="344">
        <source>Select with Recommendation Velocity</source>
        <translation>管径別推奨流速</translation>
    </message>
    <message id="345">
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message id="346">
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message id="347">
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message id="348">
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message id="349">
        <source>By limit-velocity and friction-loss</source>
        <translation>流速と摩擦損失の上下限で選定</translation>
    </message>
    <message id="350">
        <source>By each recommendation velocity</source>
        <translation>管径ごとの推奨流速で選定</translation>
    </message>
    <message id="351">
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message id="352">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="353">
        <source>User interface(common)</source>
        <translation>画面設定(共通)</translation>
    </message>
    <message id="354">
        <source>English</source>
        <translation>英語 (English)</translation>
    </message>
    <message id="355">
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message id="356">
        <source>&amp;Default</source>
        <translation>標準(&amp;D)</translation>
    </message>
    <message id="357">
        <source>Save to &amp;File</source>
        <translation>ファイル保存(&amp;F)</translation>
    </message>
    <message id="358">
        <source>&amp;Load from File</source>
        <translation>ファイル読込(&amp;L)</translation>
    </message>
    <message id="359">
        <source>Config-file (*.cfg)|*.CFG|All files (*.*)|*.*</source>
        <translation>設定ファイル (*.cfg)|*.CFG|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message id="360">
        <source>Select file for exported settings</source>
        <translation>設定の書き出し先ファイルの選択</translation>
    </message>
    <message id="361">
        <source>Select file to import settings</source>
        <translation>設定を読み込むファイルの選択</translation>
    </message>
    <message id="362">
        <source>Unable to open [%s] for reading.</source>
        <translation>[%s] を読み込めません。</translation>
    </message>
    <message id="363">
        <source>The file [%s] already exists. Do you wish
to overwrite it?</source>
        <translation>ファイル [%s] はすでに存在します。
上書きしますか？</translation>
    </message>
    <message id="364">
        <source>Weston eq.(dia&lt;=2in) and Hazen-Williams eq.(dia&gt;2in)</source>
        <translation>ウェストン式(50A以下)+H-W式(65A以上)</translation>
    </message>
    <message id="365">
        <source>Font:</source>
        <translation>フォント</translation>
    </message>
    <message id="366">
        <source>Chinese-simp</source>
        <translation>中国語 (简体中文)</translation>
    </message>
    <message id="501">
        <source>Fixture Unit is to be too large.</source>
        <translation>器具給水負荷単位が大きすぎます。</translation>
    </message>
    <message id="502">
        <source>Pipe selection style number is illegitimate. Number is 1 or more.</source>
        <translation>管径選定条件の番号が正しくありません。番号は 1 以上にしてください。</translation>
    </message>
    <message id="503">
        <source>Pipe selection style is not registered.</source>
        <translation>管径選定条件が登録されていません。</translation>
    </message>
    <message id="504">
        <source>Size</source>
        <translation>管径</translation>
    </message>
    <message id="505">
        <source>(MIN)</source>
        <translation>最小</translation>
    </message>
    <message id="506">
        <source>(MAX)</source>
        <translation>最大</translation>
    </message>
    <message id="507">
        <source>(valve)</source>
        <translation>洗浄弁</translation>
    </message>
    <message id="508">
        <source>(tank)</source>
        <translation>タンク</translation>
    </message>
    <message id="509">
        <source>Appropriate pipe size is not found!</source>
        <translation>適合する管径が見つかりません。</translation>
    </message>
    <message id="510">
        <source>[A]</source>
        <translation>[A]</translation>
    </message>
    <message id="511">
        <source>[Su]</source>
        <translation>[Su]</translation>
    </message>
    <message id="512">
        <source>[B]</source>
        <translation>[B]</translation>
    </message>
    <message id="513">
        <source>User-config file is broken.</source>
        <translation>ユーザー設定ファイルが壊れています。</translation>
    </message>
    <message id="514">
        <source>Friction Loss</source>
        <translation>摩擦損失</translation>
    </message>
    <message id="515">
        <source>Flow Velocity</source>
        <translation>流速</translation>
    </message>
    <message id="516">
        <source>Pipe Size</source>
        <translation>管径</translation>
    </message>
    <message id="517">
        <source>&amp;Pipe Size</source>
        <translation>管径選定(&amp;P)</translation>
    </message>
    <message id="518">
        <source>Flow &amp;List</source>
        <translation>流量表(&amp;L)</translation>
    </message>
    <message id="519">
        <source>Settings</source>
        <translation>選定条件の設定</translation>
    </message>
    <message id="520">
        <source>Flow Rate</source>
        <translation>流量</translation>
    </message>
    <message id="521">
        <source>Fixture Units</source>
        <translation>給水負荷単位</translation>
    </message>
    <message id="522">
        <source>(1) for flushometer valves</source>
        <translation>(1) 大便器洗浄弁の多い場合</translation>
    </message>
    <message id="523">
        <source>(2) for flush tank</source>
        <translation>(2) 大便器洗浄タンクの多い場合</translation>
    </message>
    <message id="524">
        <source>Configurations to select PIPE size</source>
        <translation>管径選定条件の設定</translation>
    </message>
    <message id="525">
        <source>need files-[</source>
        <translation>必要なファイル [</translation>
    </message>
    <message id="526">
        <source>] are not found.
Can not start.</source>
        <translation>] が見つかりません。
起動できません。</translation>
    </message>
    <message id="527">
        <source>The file [</source>
        <translation>ファイル [</translation>
    </message>
    <message id="528">
        <source>] can&apos;t be saved.</source>
        <translation>] を保存できません。</translation>
    </message>
    <message id="559">
        <source>&amp;Theme</source>
        <translation>テーマ(&amp;T)</translation>
    </message>
    <message id="560">
        <source>Pipe Size</source>
        <translation>選定管径</translation>
    </message>
    <message id="561">
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message id="562">
        <source>View on Top &amp;Most</source>
        <translation>常に手前に表示(&amp;M)</translation>
    </message>
    <message id="563">
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message id="564">
        <source>Flow</source>
        <translation>流量</translation>
    </message>
    <message id="565">
        <source>Fixture Units</source>
        <translation>負荷単位</translation>
    </message>
    <message id="566">
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message id="568">
        <source>Outside Diameter</source>
        <translation>外径</translation>
    </message>
    <message id="569">
        <source>Inside Diameter</source>
        <translation>内径</translation>
    </message>
    <message id="570">
        <source>Wall Thickness</source>
        <translation>肉厚</translation>
    </message>
    <message id="571">
        <source>Quillaby_Help_en.html</source>
        <translation>Quillaby_Help_ja.html</translation>
    </message>
    <message id="572">
        <source>&amp;Language</source>
        <translation>言語 (Language)(&amp;L)</translation>
    </message>
    <message id="573">
        <source>&amp;English</source>
        <translation>英語 (English)(&amp;E)</translation>
    </message>
    <message id="574">
        <source>&amp;Japanese</source>
        <translation>日本語(&amp;J)</translation>
    </message>
    <message id="575">
        <source>Please re-install Quillaby!</source>
        <translation>Quillaby を再インストールしてください。</translation>
    </message>
    <message id="576">
        <source>&amp;Chinese-simp</source>
        <translation>中国語 (简体中文)(&amp;C)</translation>
    </message>
    <message id="610">
        <source>The settings file could not be read. It has been kept as
[%s]
and the settings start afresh.</source>
        <translation>設定ファイルを読み込めませんでした。このファイルは
[%s]
として退避し、設定を初期状態に戻します。</translation>
    </message>
    <message id="620">
        <source>Can not delete all Styles.</source>
        <translation>すべての選定条件を削除することはできません。</translation>
    </message>
    <message id="621">
        <source>Style Name
  [</source>
        <translation>選定条件名
  [</translation>
    </message>
    <message id="622">
        <source>]
 Do you really want to delete selected style?</source>
        <translation>]
 選択した選定条件を削除しますか？</translation>
    </message>
    <message id="623">
        <source>Select Pipe Material</source>
        <translation>配管材料を選択</translation>
    </message>
    <message id="660">
        <source>Quillaby needs a desktop session (DISPLAY or WAYLAND_DISPLAY); quillaby-cli does the same calculations without one, for example: quillaby-cli losses --material SGP --flow 60</source>
        <translation>Quillaby にはデスクトップ セッション (DISPLAY または WAYLAND_DISPLAY) が必要です。同じ計算は quillaby-cli で画面なしに行えます。例：quillaby-cli losses --material SGP --flow 60</translation>
    </message>
    <message id="700">
        <source>Friction &amp;Chart...</source>
        <translation>摩擦損失線図(&amp;C)...</translation>
    </message>
    <message id="701">
        <source>Calculation &amp;Sheet...</source>
        <translation>計算書(&amp;S)...</translation>
    </message>
    <message id="702">
        <source>Friction Loss Chart</source>
        <translation>摩擦損失線図</translation>
    </message>
    <message id="703">
        <source>Save as &amp;PNG...</source>
        <translation>PNG 形式で保存(&amp;P)...</translation>
    </message>
    <message id="704">
        <source>Save as S&amp;VG...</source>
        <translation>SVG 形式で保存(&amp;V)...</translation>
    </message>
    <message id="705">
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message id="706">
        <source>SVG image (*.svg)</source>
        <translation>SVG 画像 (*.svg)</translation>
    </message>
    <message id="707">
        <source>Design flow</source>
        <translation>設計流量</translation>
    </message>
    <message id="710">
        <source>not found</source>
        <translation>該当なし</translation>
    </message>
    <message id="711">
        <source>The line has more fields than the header names</source>
        <translation>この行の項目数が見出し行の列数を超えています</translation>
    </message>
    <message id="712">
        <source>Give a flow or a number of fixture units</source>
        <translation>流量または器具給水負荷単位を入力してください</translation>
    </message>
    <message id="713">
        <source>Give either a flow or fixture units, not both</source>
        <translation>流量と器具給水負荷単位はどちらか一方だけを入力してください</translation>
    </message>
    <message id="714">
        <source>The flow is not a number greater than 0</source>
        <translation>流量が 0 より大きい数値ではありません</translation>
    </message>
    <message id="715">
        <source>The fixture units are not a number greater than 0</source>
        <translation>器具給水負荷単位が 0 より大きい数値ではありません</translation>
    </message>
    <message id="716">
        <source>The curve is neither valve nor tank</source>
        <translation>curve 列が valve (洗浄弁) でも tank (洗浄タンク) でもありません</translation>
    </message>
    <message id="717">
        <source>The length is not a number of 0 or more</source>
        <translation>管長が 0 以上の数値ではありません</translation>
    </message>
    <message id="718">
        <source>The first line must name the columns: section, flow or fixture_units, curve, length</source>
        <translation>1 行目には列名を記入してください：section, flow または fixture_units, curve, length</translation>
    </message>
    <message id="719">
        <source>Column not known, ignored:</source>
        <translation>不明な列のため無視します：</translation>
    </message>
    <message id="720">
        <source>A column is named twice:</source>
        <translation>列名が重複しています：</translation>
    </message>
    <message id="721">
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message id="730">
        <source>Calculation Sheet</source>
        <translation>計算書</translation>
    </message>
    <message id="731">
        <source>Project</source>
        <translation>件名</translation>
    </message>
    <message id="732">
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message id="733">
        <source>Project title:</source>
        <translation>件名：</translation>
    </message>
    <message id="734">
        <source>Selection style</source>
        <translation>管径選定条件</translation>
    </message>
    <message id="737">
        <source>Formula</source>
        <translation>摩擦損失算定式</translation>
    </message>
    <message id="738">
        <source>Hazen-Williams coefficient C</source>
        <translation>流速係数 C</translation>
    </message>
    <message id="739">
        <source>Absolute roughness</source>
        <translation>絶対粗度</translation>
    </message>
    <message id="740">
        <source>Water temperature</source>
        <translation>水温</translation>
    </message>
    <message id="741">
        <source>kinematic viscosity</source>
        <translation>動粘性係数</translation>
    </message>
    <message id="742">
        <source>density</source>
        <translation>密度</translation>
    </message>
    <message id="743">
        <source>Selection</source>
        <translation>選定方法</translation>
    </message>
    <message id="745">
        <source>Input</source>
        <translation>入力条件</translation>
    </message>
    <message id="746">
        <source>Design flow</source>
        <translation>設計流量</translation>
    </message>
    <message id="748">
        <source>Load curve</source>
        <translation>同時使用流量曲線</translation>
    </message>
    <message id="749">
        <source>Every size</source>
        <translation>各管径の計算結果</translation>
    </message>
    <message id="750">
        <source>Fits</source>
        <translation>適合</translation>
    </message>
    <message id="751">
        <source>Chosen size</source>
        <translation>選定管径</translation>
    </message>
    <message id="752">
        <source>Program</source>
        <translation>使用プログラム</translation>
    </message>
    <message id="753">
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message id="754">
        <source>Save Calculation Sheet</source>
        <translation>計算書の保存</translation>
    </message>
    <message id="755">
        <source>Table of sections</source>
        <translation>区間表</translation>
    </message>
    <message id="756">
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message id="757">
        <source>&amp;Save PDF...</source>
        <translation>PDF 形式で保存(&amp;S)...</translation>
    </message>
    <message id="758">
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message id="760">
        <source>Loss over length</source>
        <translation>区間損失</translation>
    </message>
    <message id="761">
        <source>Section</source>
        <translation>区間</translation>
    </message>
    <message id="762">
        <source>Length</source>
        <translation>管長</translation>
    </message>
    <message id="763">
        <source>line</source>
        <translation>行</translation>
    </message>
    <message id="764">
        <source>Hazen-Williams: h = 10.666 × Q^1.85 × C^-1.85 × D^-4.87</source>
        <translation>ヘーゼン・ウィリアムス式：h = 10.666 × Q^1.85 × C^-1.85 × D^-4.87</translation>
    </message>
    <message id="765">
        <source>Darcy-Weisbach: h = λ × (1/D) × V²/(2g) × ρ/1000; Re = V×D/ν; laminar below Re 2000: λ = 64/Re; otherwise λ from an explicit three-step Colebrook approximation with ε/D/3.77 and 5.02/Re</source>
        <translation>ダルシー・ワイスバッハ式：h = λ × (1/D) × V²/(2g) × ρ/1000、Re = V×D/ν。Re 2000 未満は層流として λ = 64/Re、それ以外は ε/D/3.77 と 5.02/Re を用いたコールブルック式の 3 段階陽解近似式により λ を求める</translation>
    </message>
    <message id="766">
        <source>Weston below D = 0.06 m: λ = 0.0126 + (0.01739 - 0.1087×D)/√V, h = λ × V²/(2g×D)</source>
        <translation>D = 0.06 m 未満はウェストン式：λ = 0.0126 + (0.01739 - 0.1087×D)/√V、h = λ × V²/(2g×D)</translation>
    </message>
    <message id="767">
        <source>Q flow [m³/s], D inside diameter [m], V velocity [m/s], g = 9.80665 m/s²; h in m of water per m of pipe, × 1000 = mmAq/m</source>
        <translation>Q：流量 [m³/s]、D：内径 [m]、V：流速 [m/s]、g = 9.80665 m/s²、h：管長 1 m あたりの損失水頭 [m]、× 1000 = mmAq/m</translation>
    </message>
    <message id="800">
        <source>This theme file cannot be used; the look stays as it is:
</source>
        <translation>このテーマ ファイルは使用できません。表示は変更されません：
</translation>
    </message>
    <message id="801">
        <source>No program could open the page. It is here:
</source>
        <translation>ページを開けるプログラムがありません。ページの場所：
</translation>
    </message>
    <message id="830">
        <source>Recommended velocity is not a number.
Style: %1
Size: %2
Value: [%3]</source>
        <translation>推奨流速が数値ではありません。
選定条件：%1
管径：%2
入力値：[%3]</translation>
    </message>
    <message id="831">
        <source>Units Value is illegitimate</source>
        <translation>単位の値が正しくありません。</translation>
    </message>
    <message id="832">
        <source>These styles name a pipe material that the catalogue does not list. They keep it, but size nothing until a listed material is chosen:</source>
        <translation>次の選定条件は、管材データにない配管材料を指定しています。配管材料はそのまま残りますが、登録済みの材料を選ぶまで管径は選定されません：</translation>
    </message>
    <message id="860">
        <source>The loss over this length is too large to be a number</source>
        <translation>管長が長すぎて、その区間の損失水頭を数値で表せません</translation>
    </message>
    <message id="920">
        <source>Now Recalc!</source>
        <translation>再計算</translation>
    </message>
    <message id="921">
        <source>version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message id="922">
        <source>Qt ver.%1</source>
        <translation>Qt バージョン %1</translation>
    </message>
    <message id="923">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="924">
        <source>Blueprint</source>
        <translation>ブループリント</translation>
    </message>
    <message id="925">
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message id="926">
        <source>High Contrast</source>
        <translation>ハイコントラスト</translation>
    </message>
    <message id="927">
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message id="930">
        <source>Carbon steel pipe for ordinary piping (SGP)</source>
        <translation>配管用炭素鋼鋼管 (SGP)</translation>
    </message>
    <message id="931">
        <source>Rigid PVC pipe, thick wall (VP)</source>
        <translation>硬質ポリ塩化ビニル管 (VP)</translation>
    </message>
    <message id="932">
        <source>Rigid PVC pipe, thin wall (VU)</source>
        <translation>硬質ポリ塩化ビニル管 (VU)</translation>
    </message>
    <message id="933">
        <source>Impact-resistant rigid PVC pipe for water (HIVP)</source>
        <translation>水道用耐衝撃性硬質ポリ塩化ビニル管 (HIVP)</translation>
    </message>
    <message id="934">
        <source>Light-gauge stainless steel pipe (SUS-TPD)</source>
        <translation>一般配管用ステンレス鋼鋼管 (SUS-TPD)</translation>
    </message>
    <message id="935">
        <source>Copper tube, type M (CUP-M)</source>
        <translation>銅管 Mタイプ (CUP-M)</translation>
    </message>
    <message id="936">
        <source>PVC-lined steel pipe for water (SGP-VA)</source>
        <translation>水道用硬質塩化ビニルライニング鋼管 (SGP-VA)</translation>
    </message>
    <message id="940">
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
    <message id="941">
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message id="942">
        <source>Minimum flow</source>
        <translation>最小流量</translation>
    </message>
    <message id="943">
        <source>Maximum flow</source>
        <translation>最大流量</translation>
    </message>
    <message id="944">
        <source>Fixture units</source>
        <translation>器具給水負荷単位</translation>
    </message>
    <message id="945">
        <source>, </source>
        <translation>、</translation>
    </message>
    <message id="946">
        <source>; </source>
        <translation>、</translation>
    </message>
    <message id="947">
        <source>: </source>
        <translation>：</translation>
    </message>
    <message id="948">
        <source>yyyy-MM-dd</source>
        <translation>yyyy年M月d日</translation>
    </message>
    <message id="950">
        <source>%1 line %2: %3</source>
        <translation>%1 の %2 行目：%3</translation>
    </message>
    <message id="951">
        <source>The file %1 cannot be opened for reading.</source>
        <translation>ファイル %1 を読み込めません。</translation>
    </message>
    <message id="952">
        <source>%1: the file is empty; %2.</source>
        <translation>%1：ファイルが空です。%2。</translation>
    </message>
    <message id="953">
        <source>The pipe catalogue %1 cannot be read or holds no material.</source>
        <translation>配管材料データ %1 を読み込めないか、材料が一つもありません。</translation>
    </message>
    <message id="1000">
        <source>The first line must name the columns, among them section</source>
        <translation>1 行目には列名を並べてください (section を含めること)</translation>
    </message>
    <message id="1001">
        <source>The line has more fields than the header names</source>
        <translation>この行にはヘッダーより多くの項目があります</translation>
    </message>
    <message id="1002">
        <source>The table has more sections than a system may hold:</source>
        <translation>区間の数が 1 系統の上限を超えています：</translation>
    </message>
    <message id="1003">
        <source>The section has no id</source>
        <translation>区間に ID がありません</translation>
    </message>
    <message id="1004">
        <source>The section id is used twice; it was first used on line</source>
        <translation>区間 ID が重複しています。最初の使用は行</translation>
    </message>
    <message id="1005">
        <source>No section has the id that from names:</source>
        <translation>from に指定された ID の区間がありません：</translation>
    </message>
    <message id="1006">
        <source>The section is fed from itself through a loop:</source>
        <translation>区間がループを介して自分自身から給水されています：</translation>
    </message>
    <message id="1007">
        <source>Neither fixture units nor a flow lie at or below the section</source>
        <translation>この区間およびその下流に器具給水負荷単位も流量もありません：</translation>
    </message>
    <message id="1008">
        <source>not a number:</source>
        <translation>数値ではありません：</translation>
    </message>
    <message id="1009">
        <source>not a number of 0 or more:</source>
        <translation>0 以上の数値ではありません：</translation>
    </message>
    <message id="1010">
        <source>not a whole number of 0 or more:</source>
        <translation>0 以上の整数ではありません：</translation>
    </message>
    <message id="1011">
        <source>The curve is neither valve nor tank:</source>
        <translation>曲線が valve (洗浄弁) でも tank (洗浄タンク) でもありません：</translation>
    </message>
    <message id="1012">
        <source>Fixture units need a curve: valve or tank</source>
        <translation>器具給水負荷単位には曲線 (valve または tank) が必要です</translation>
    </message>
    <message id="1013">
        <source>No size keeps the loss rate within the allowable rate of</source>
        <translation>許容摩擦損失以内に収まる管径がありません。許容摩擦損失：</translation>
    </message>
    <message id="1014">
        <source>The supply pressure cannot serve this fixture; allowable loss rate:</source>
        <translation>給水圧力が不足し、この器具の最低必要圧力を確保できません。許容摩擦損失：</translation>
    </message>
    <message id="1015">
        <source>The figures of the section run out of range</source>
        <translation>区間の計算値が範囲を超えています</translation>
    </message>
    <message id="1016">
        <source>The sizes still changed after 20 rounds: not settled</source>
        <translation>20 回の反復後も管径が変化しています：収束していません</translation>
    </message>
    <message id="1017">
        <source>Fitting not known:</source>
        <translation>不明な継手：</translation>
    </message>
    <message id="1018">
        <source>The ratio L/D is not a number of 0 or more:</source>
        <translation>L/D 比が 0 以上の数値ではありません：</translation>
    </message>
    <message id="1019">
        <source>further errors in the table:</source>
        <translation>表のその他のエラー件数：</translation>
    </message>
    <message id="1020">
        <source>Standard input is closed.</source>
        <translation>標準入力が閉じられています。</translation>
    </message>
    <message id="1021">
        <source>%1: the input cannot be read to its end: %2</source>
        <translation>%1：入力を最後まで読み込めません：%2</translation>
    </message>
    <message id="1022">
        <source>%1: the input is larger than a command reads (64 MiB).</source>
        <translation>%1：入力がコマンドで読み込める大きさ（64 MiB）を超えています。</translation>
    </message>
    <message id="1023">
        <source>Style %1 &quot;%2&quot; cannot be used: %3 &quot;%4&quot;</source>
        <translation>選定条件 %1「%2」は使用できません：%3「%4」</translation>
    </message>
    <message id="1024">
        <source>the friction formula is not 0, 1 or 2:</source>
        <translation>摩擦損失の計算式が 0、1、2 のいずれでもありません：</translation>
    </message>
    <message id="1025">
        <source>the coefficient is not a number above 0:</source>
        <translation>流速係数が 0 より大きい数値ではありません：</translation>
    </message>
    <message id="1026">
        <source>the roughness is not a number of 0 or more:</source>
        <translation>粗度が 0 以上の数値ではありません：</translation>
    </message>
    <message id="1027">
        <source>a limit of friction loss or velocity is not a number of 0 or more:</source>
        <translation>摩擦損失または流速の上下限値が 0 以上の数値ではありません：</translation>
    </message>
    <message id="1028">
        <source>the water temperature is not one of the table (0 to 10):</source>
        <translation>水温が表の値（0～10）ではありません：</translation>
    </message>
    <message id="1029">
        <source>the selection type is neither 1 (limits) nor 2 (recommended velocities):</source>
        <translation>選定方法が 1（上下限値）でも 2（推奨流速）でもありません：</translation>
    </message>
    <message id="1030">
        <source>a unit is not one of its table:</source>
        <translation>単位が表にない値です：</translation>
    </message>
    <message id="1031">
        <source>a recommended velocity is not a number above 0:</source>
        <translation>推奨流速が 0 より大きい数値ではありません：</translation>
    </message>
    <message id="1100">
        <source>the file is damaged: it is not a complete JSON document.</source>
        <translation>ファイルが壊れています：JSON 文書として完結していません。</translation>
    </message>
    <message id="1101">
        <source>The file is not a Quillaby system project.</source>
        <translation>このファイルは Quillaby の給水系統プロジェクトではありません。</translation>
    </message>
    <message id="1102">
        <source>The project was written by a newer version of Quillaby and cannot be opened with this one</source>
        <translation>このプロジェクトは新しいバージョンの Quillaby で保存されたため、このバージョンでは開けません</translation>
    </message>
    <message id="1103">
        <source>format version</source>
        <translation>形式のバージョン</translation>
    </message>
    <message id="1104">
        <source>The file is too large to be a system project.</source>
        <translation>ファイルが大きすぎ、給水系統プロジェクトとは見なせません。</translation>
    </message>
    <message id="1105">
        <source>The file cannot be read.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message id="1106">
        <source>the value is not of the expected kind.</source>
        <translation>値の種類が正しくありません。</translation>
    </message>
    <message id="1107">
        <source>an object { } is expected here.</source>
        <translation>ここにはオブジェクト { } が必要です。</translation>
    </message>
    <message id="1108">
        <source>a list [ ] is expected here.</source>
        <translation>ここにはリスト [ ] が必要です。</translation>
    </message>
    <message id="1110">
        <source>The pressure unit is none of kPa, psi and mAq:</source>
        <translation>圧力の単位が kPa、psi、mAq のいずれでもありません：</translation>
    </message>
    <message id="1111">
        <source>The supply pressure does not read as a pressure:</source>
        <translation>給水圧力が圧力として読めません：</translation>
    </message>
    <message id="1112">
        <source>The mode is neither limits nor budget:</source>
        <translation>計算方法が limits でも budget でもありません：</translation>
    </message>
    <message id="1113">
        <source>The required pressure does not read as a pressure:</source>
        <translation>最低必要圧力が圧力として読めません：</translation>
    </message>
    <message id="1114">
        <source>Not settled after 20 rounds: sizes still change.</source>
        <translation>20 回繰り返しても管径が定まりません。</translation>
    </message>
    <message id="1117">
        <source>Type the supply pressure to size the system.</source>
        <translation>系統を計算するには給水圧力を入力してください。</translation>
    </message>
    <message id="1120">
        <source>Supply pressure</source>
        <translation>給水圧力</translation>
    </message>
    <message id="1121">
        <source>Sizing</source>
        <translation>管径決定方法</translation>
    </message>
    <message id="1122">
        <source>Default required pressure, flushometer valves</source>
        <translation>既定の最低必要圧力（洗浄弁）</translation>
    </message>
    <message id="1123">
        <source>Default required pressure, tanks and flows</source>
        <translation>既定の最低必要圧力（洗浄タンク・一般水栓・連続流量）</translation>
    </message>
    <message id="1124">
        <source>Equivalent length ratios L/D (multiples of the inside diameter)</source>
        <translation>相当長比 L/D（内径の倍数）</translation>
    </message>
    <message id="1125">
        <source>Pressure budget along the critical path</source>
        <translation>最不利経路の圧力収支</translation>
    </message>
    <message id="1131">
        <source>Critical section</source>
        <translation>最不利器具</translation>
    </message>
    <message id="1132">
        <source>System project</source>
        <translation>給水系統プロジェクト</translation>
    </message>
    <message id="1200">
        <source>Section</source>
        <translation>区間</translation>
    </message>
    <message id="1201">
        <source>From</source>
        <translation>上流区間</translation>
    </message>
    <message id="1202">
        <source>Fixture
units</source>
        <translation>給水
負荷単位</translation>
    </message>
    <message id="1203">
        <source>Curve</source>
        <translation>流量曲線</translation>
    </message>
    <message id="1204">
        <source>Flow</source>
        <translation>流量</translation>
    </message>
    <message id="1205">
        <source>Length</source>
        <translation>管長</translation>
    </message>
    <message id="1206">
        <source>Rise</source>
        <translation>高低差</translation>
    </message>
    <message id="1207">
        <source>90°
elbows</source>
        <translation>90°
エルボ</translation>
    </message>
    <message id="1208">
        <source>45°
elbows</source>
        <translation>45°
エルボ</translation>
    </message>
    <message id="1209">
        <source>Tees
run</source>
        <translation>チーズ
直流</translation>
    </message>
    <message id="1210">
        <source>Tees
branch</source>
        <translation>チーズ
分流</translation>
    </message>
    <message id="1211">
        <source>Gate
valves</source>
        <translation>仕切弁
個数</translation>
    </message>
    <message id="1212">
        <source>Ball
valves</source>
        <translation>ボール弁
個数</translation>
    </message>
    <message id="1213">
        <source>Globe
valves</source>
        <translation>玉形弁
個数</translation>
    </message>
    <message id="1214">
        <source>Check
valves</source>
        <translation>逆止弁
個数</translation>
    </message>
    <message id="1215">
        <source>Extra equiv.
length</source>
        <translation>追加
相当長</translation>
    </message>
    <message id="1216">
        <source>Device
loss</source>
        <translation>機器
損失</translation>
    </message>
    <message id="1217">
        <source>Required
pressure</source>
        <translation>最低必要
圧力</translation>
    </message>
    <message id="1218">
        <source>Σ fixture
units</source>
        <translation>Σ 給水
負荷単位</translation>
    </message>
    <message id="1219">
        <source>Design
flow</source>
        <translation>設計
流量</translation>
    </message>
    <message id="1220">
        <source>Size</source>
        <translation>管径</translation>
    </message>
    <message id="1221">
        <source>Velocity</source>
        <translation>流速</translation>
    </message>
    <message id="1222">
        <source>Loss
rate</source>
        <translation>摩擦
損失</translation>
    </message>
    <message id="1223">
        <source>Equivalent
length</source>
        <translation>継手の
相当長</translation>
    </message>
    <message id="1224">
        <source>Section
loss</source>
        <translation>区間
損失</translation>
    </message>
    <message id="1225">
        <source>Pressure
at end</source>
        <translation>末端
圧力</translation>
    </message>
    <message id="1226">
        <source>Margin</source>
        <translation>余裕</translation>
    </message>
    <message id="1227">
        <source>&amp;Fitting Columns</source>
        <translation>継手の列(&amp;F)</translation>
    </message>
    <message id="1230">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="1231">
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message id="1232">
        <source>Insert rows</source>
        <translation>行の挿入</translation>
    </message>
    <message id="1233">
        <source>Delete rows</source>
        <translation>行の削除</translation>
    </message>
    <message id="1234">
        <source>Move rows</source>
        <translation>行の移動</translation>
    </message>
    <message id="1235">
        <source>Duplicate with subtree</source>
        <translation>下流ごと複製</translation>
    </message>
    <message id="1236">
        <source>Import</source>
        <translation>取り込み</translation>
    </message>
    <message id="1237">
        <source>Change settings</source>
        <translation>設定の変更</translation>
    </message>
    <message id="1240">
        <source>Distance from the supply</source>
        <translation>給水点からの距離</translation>
    </message>
    <message id="1241">
        <source>Pressure</source>
        <translation>圧力</translation>
    </message>
    <message id="1242">
        <source>Static pressure</source>
        <translation>静水圧</translation>
    </message>
    <message id="1243">
        <source>Required pressure at the end</source>
        <translation>末端の最低必要圧力</translation>
    </message>
    <message id="1250">
        <source>S&amp;ystem...</source>
        <translation>給水系統(&amp;Y)...</translation>
    </message>
    <message id="1251">
        <source>System</source>
        <translation>給水系統</translation>
    </message>
    <message id="1252">
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message id="1253">
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message id="1254">
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message id="1255">
        <source>&amp;Save</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message id="1256">
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message id="1257">
        <source>&amp;Recent Projects</source>
        <translation>最近使ったプロジェクト(&amp;R)</translation>
    </message>
    <message id="1258">
        <source>&amp;Import CSV...</source>
        <translation>CSV の取り込み(&amp;I)...</translation>
    </message>
    <message id="1259">
        <source>&amp;Export CSV...</source>
        <translation>CSV の書き出し(&amp;E)...</translation>
    </message>
    <message id="1260">
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message id="1261">
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message id="1262">
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message id="1263">
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message id="1264">
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message id="1265">
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message id="1266">
        <source>&amp;Add Row</source>
        <translation>行の追加(&amp;A)</translation>
    </message>
    <message id="1267">
        <source>&amp;Insert Row Below</source>
        <translation>下に行を挿入(&amp;I)</translation>
    </message>
    <message id="1268">
        <source>&amp;Delete Rows</source>
        <translation>行の削除(&amp;D)</translation>
    </message>
    <message id="1269">
        <source>Move &amp;Up</source>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message id="1270">
        <source>Move Do&amp;wn</source>
        <translation>下へ移動(&amp;W)</translation>
    </message>
    <message id="1271">
        <source>D&amp;uplicate with Subtree</source>
        <translation>下流ごと複製(&amp;U)</translation>
    </message>
    <message id="1273">
        <source>Supply pressure:</source>
        <translation>給水圧力：</translation>
    </message>
    <message id="1274">
        <source>Unit:</source>
        <translation>単位：</translation>
    </message>
    <message id="1275">
        <source>Sizing:</source>
        <translation>管径決定方法：</translation>
    </message>
    <message id="1276">
        <source>by the style&apos;s limits</source>
        <translation>選定条件の制限値による</translation>
    </message>
    <message id="1277">
        <source>by the pressure budget</source>
        <translation>許容摩擦損失（圧力収支）による</translation>
    </message>
    <message id="1278">
        <source>Required, valves:</source>
        <translation>最低必要圧力 洗浄弁：</translation>
    </message>
    <message id="1279">
        <source>Required, tanks:</source>
        <translation>洗浄タンク・一般水栓：</translation>
    </message>
    <message id="1280">
        <source>Style:</source>
        <translation>選定条件：</translation>
    </message>
    <message id="1281">
        <source>System project (*.qsys)|*.qsys|All files (*.*)|*.*</source>
        <translation>給水系統プロジェクト (*.qsys)|*.qsys|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message id="1282">
        <source>CSV table of sections (*.csv)|*.csv|All files (*.*)|*.*</source>
        <translation>区間表の CSV (*.csv)|*.csv|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message id="1283">
        <source>Open System Project</source>
        <translation>給水系統プロジェクトを開く</translation>
    </message>
    <message id="1284">
        <source>Save System Project</source>
        <translation>給水系統プロジェクトの保存</translation>
    </message>
    <message id="1285">
        <source>Import Sections</source>
        <translation>区間の取り込み</translation>
    </message>
    <message id="1286">
        <source>Export Sections</source>
        <translation>区間の書き出し</translation>
    </message>
    <message id="1287">
        <source>The project has changes that are not saved. Save them?</source>
        <translation>プロジェクトに保存していない変更があります。保存しますか？</translation>
    </message>
    <message id="1288">
        <source>The project cannot be opened:</source>
        <translation>プロジェクトを開けません：</translation>
    </message>
    <message id="1289">
        <source>Critical section:</source>
        <translation>最不利器具：</translation>
    </message>
    <message id="1290">
        <source>margin</source>
        <translation>余裕</translation>
    </message>
    <message id="1291">
        <source>Margin below zero at</source>
        <translation>余裕が負の区間：</translation>
    </message>
    <message id="1292">
        <source>Nothing is computed until the tree is whole:</source>
        <translation>系統の接続（樹枝状）が正しくなるまで計算しません：</translation>
    </message>
    <message id="1293">
        <source>The paste is too large; nothing was pasted.</source>
        <translation>貼り付ける内容が大きすぎるため、何も貼り付けていません。</translation>
    </message>
    <message id="1294">
        <source>(the project&apos;s own)</source>
        <translation>(プロジェクト固有)</translation>
    </message>
    <message id="1295">
        <source>Profile of:</source>
        <translation>圧力線図：</translation>
    </message>
    <message id="1296">
        <source>the critical path</source>
        <translation>最不利経路</translation>
    </message>
    <message id="1297">
        <source>Pressure profile</source>
        <translation>圧力線図</translation>
    </message>
    <message id="1298">
        <source>The sections cannot be imported:</source>
        <translation>区間を取り込めません：</translation>
    </message>
    <message id="1299">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="1300">
        <source>Typed values converted:</source>
        <translation>入力値を換算しました：</translation>
    </message>
    <message id="1301">
        <source>Not pasted, no column of that name:</source>
        <translation>該当する列がなく貼り付けなかった列：</translation>
    </message>
    <message id="1302">
        <source>Allowable
loss rate</source>
        <translation>許容
摩擦損失</translation>
    </message>
    <message id="1303">
        <source>The file has been changed on disk since this window read or saved it. Save over it?</source>
        <translation>このファイルは、このウィンドウで読み込みまたは保存した後にディスク上で変更されています。上書き保存しますか？</translation>
    </message>
    <message id="1304">
        <source>The file has been changed on disk since this window read or saved it.</source>
        <translation>このファイルは、このウィンドウで読み込みまたは保存した後にディスク上で変更されています。</translation>
    </message>
    <message id="1305">
        <source>The file is not a regular file (a pipe, a device or a folder).</source>
        <translation>通常のファイルではありません（パイプ、デバイスまたはフォルダー）。</translation>
    </message>
    <message id="1306">
        <source>The file is too large.</source>
        <translation>ファイルが大きすぎます。</translation>
    </message>
    <message id="1350">
        <source>The settings file could not be read:
[%s]
It is left as it is, and the files beside the program are used.</source>
        <translation>設定ファイルを読み込めませんでした:
[%s]
ファイルはそのままにし、プログラムと同じフォルダーのファイルを使います。</translation>
    </message>
    <message id="1351">
        <source>Saved styles that could not be read have been kept in
[%s]
and the other styles are loaded.</source>
        <translation>読み込めなかった保存済みの管径選定条件を
[%s]
に退避し、ほかの選定条件を読み込みました。</translation>
    </message>
    <message id="1352">
        <source>Saved styles that could not be read are skipped (values %s of the CFG section of the settings file).</source>
        <translation>読み込めなかった保存済みの管径選定条件を飛ばしました（設定ファイルの CFG セクションの値 %s）。</translation>
    </message>
    <message id="1400">
        <source>[in]</source>
        <translation>[インチ]</translation>
    </message>
    <message id="1401">
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message id="1402">
        <source>Steel pipe, Schedule 40 (ASTM A53)</source>
        <translation>配管用鋼管 スケジュール40 (ASTM A53)</translation>
    </message>
    <message id="1403">
        <source>Copper tube, type K (ASTM B88)</source>
        <translation>銅管 Kタイプ (ASTM B88)</translation>
    </message>
    <message id="1404">
        <source>Copper tube, type L (ASTM B88)</source>
        <translation>銅管 Lタイプ (ASTM B88)</translation>
    </message>
    <message id="1405">
        <source>PEX tubing, CTS SDR 9 (ASTM F876)</source>
        <translation>架橋ポリエチレン管 CTS SDR9 (ASTM F876)</translation>
    </message>
    <message id="1406">
        <source>PVC pipe, Schedule 40 (ASTM D1785)</source>
        <translation>硬質ポリ塩化ビニル管 スケジュール40 (ASTM D1785)</translation>
    </message>
    <message id="1407">
        <source>Copper tube (EN 1057)</source>
        <translation>銅管 (EN 1057)</translation>
    </message>
    <message id="1408">
        <source>PE100 pipe, SDR 11 (ISO 4427-2)</source>
        <translation>ポリエチレン管 PE100 SDR11 (ISO 4427-2)</translation>
    </message>
    <message id="1409">
        <source>PE100 pipe, SDR 17 (ISO 4427-2)</source>
        <translation>ポリエチレン管 PE100 SDR17 (ISO 4427-2)</translation>
    </message>
    <message id="1410">
        <source>Welded steel pipe, galvanised (GB/T 3091)</source>
        <translation>低圧流体輸送用溶接鋼管 (GB/T 3091)</translation>
    </message>
    <message id="1411">
        <source>PP-R pipe, series S5 (SDR 11)</source>
        <translation>ポリプロピレン管 PP-R S5 (SDR11)</translation>
    </message>
    <message id="1412">
        <source>PP-R pipe, series S4 (SDR 9)</source>
        <translation>ポリプロピレン管 PP-R S4 (SDR9)</translation>
    </message>
    <message id="1413">
        <source>PP-R pipe, series S3.2 (SDR 7.4)</source>
        <translation>ポリプロピレン管 PP-R S3.2 (SDR7.4)</translation>
    </message>
    <message id="1414">
        <source>CPVC tubing, CTS SDR 11 (ASTM D2846)</source>
        <translation>耐熱性硬質ポリ塩化ビニル管 CTS SDR11 (ASTM D2846)</translation>
    </message>
    <message id="1415">
        <source>Steel tube, medium series (EN 10255)</source>
        <translation>鋼管 ミディアムシリーズ (EN 10255)</translation>
    </message>
    <message id="1500">
        <source>expected %1 fields, found %2</source>
        <translation>%1 個の項目が必要ですが、%2 個あります</translation>
    </message>
    <message id="1501">
        <source>not a fixture key (letters, digits and _ only):</source>
        <translation>器具の記号ではありません（英数字と _ のみ）：</translation>
    </message>
    <message id="1502">
        <source>The fixture is named twice:</source>
        <translation>器具が二度定義されています：</translation>
    </message>
    <message id="1503">
        <source>The flushing is neither valve, tank nor empty:</source>
        <translation>洗浄方式は valve、tank または空欄です：</translation>
    </message>
    <message id="1504">
        <source>unknown fixture %1 (not in %2)</source>
        <translation>未知の器具 %1（%2 にありません）</translation>
    </message>
    <message id="1505">
        <source>An item of the fixture list is empty</source>
        <translation>器具の並びに空の項目があります</translation>
    </message>
    <message id="1506">
        <source>A section gives fixtures or fixture_units and curve, not both</source>
        <translation>区間には fixtures か fixture_units と curve のどちらか一方を記入します</translation>
    </message>
    <message id="1507">
        <source>%1 has no value under %2 in the fixture library</source>
        <translation>%1 には器具ライブラリで %2 の値がありません</translation>
    </message>
    <message id="1508">
        <source>The load passes the last row of the table of the method:</source>
        <translation>負荷が算定法の表の最終行を超えています：</translation>
    </message>
    <message id="1509">
        <source>The method lacks a parameter or has one out of range:</source>
        <translation>算定法のパラメータがないか範囲外です：</translation>
    </message>
    <message id="1550">
        <source>needs a pressure-reducing valve or a zone</source>
        <translation>減圧弁またはゾーニングが必要です</translation>
    </message>
    <message id="1551">
        <source>not a size of the style&apos;s material:</source>
        <translation>管種にない呼び径です：</translation>
    </message>
    <message id="1552">
        <source>the fixed size lies outside the style&apos;s limits</source>
        <translation>指定した呼び径はスタイルの制限値を外れています</translation>
    </message>
    <message id="1553">
        <source>the pressure-reducing valve is set above its inlet pressure</source>
        <translation>減圧弁の設定圧力が一次側圧力より高くなっています</translation>
    </message>
    <message id="1554">
        <source>not a value this setting takes:</source>
        <translation>この設定に使えない値です：</translation>
    </message>
    <message id="1600">
        <source> (%1 more)</source>
        <translation>（ほか %1 件）</translation>
    </message>
    <message id="1601">
        <source>O.D.</source>
        <translation>外径</translation>
    </message>
    <message id="1602">
        <source>I.D.</source>
        <translation>内径</translation>
    </message>
    <message id="1603">
        <source>W.T.</source>
        <translation>肉厚</translation>
    </message>
    <message id="1604">
        <source>*: the unit of the style (kPa for metric sizes, psi for inch sizes), which changes with the style</source>
        <translation>*：選定条件に応じた単位（ミリ系の管径は kPa、インチ系は psi）。選定条件を変えると単位も変わります</translation>
    </message>
    <message id="1606">
        <source>valve</source>
        <translation>洗浄弁</translation>
    </message>
    <message id="1607">
        <source>tank</source>
        <translation>洗浄タンク</translation>
    </message>
    <message id="1608">
        <source>%1 [A]</source>
        <translation>%1A</translation>
    </message>
    <message id="1609">
        <source>Water-supply fixture units of the load curves (flushometer valves, flush tanks)</source>
        <translation>器具給水負荷単位：同時使用流量曲線（洗浄弁の多い場合・洗浄タンクの多い場合）で流量に換算します</translation>
    </message>
    <message id="1610">
        <source>90° elbow</source>
        <translation>90° エルボ</translation>
    </message>
    <message id="1611">
        <source>45° elbow</source>
        <translation>45° エルボ</translation>
    </message>
    <message id="1612">
        <source>tee, run</source>
        <translation>チーズ直流</translation>
    </message>
    <message id="1613">
        <source>tee, branch</source>
        <translation>チーズ分流</translation>
    </message>
    <message id="1614">
        <source>gate valve</source>
        <translation>仕切弁</translation>
    </message>
    <message id="1615">
        <source>ball valve</source>
        <translation>ボール弁</translation>
    </message>
    <message id="1616">
        <source>globe valve</source>
        <translation>玉形弁</translation>
    </message>
    <message id="1617">
        <source>check valve</source>
        <translation>逆止弁</translation>
    </message>
    <message id="1618">
        <source>valve</source>
        <translation>洗浄弁</translation>
    </message>
    <message id="1619">
        <source>tank</source>
        <translation>タンク</translation>
    </message>
    <message id="1651">
        <source>Fixtures</source>
        <translation>器具</translation>
    </message>
    <message id="1652">
        <source>Given
flow</source>
        <translation>指定
流量</translation>
    </message>
    <message id="1653">
        <source>Fixed size</source>
        <translation>指定管径</translation>
    </message>
    <message id="1654">
        <source>PRV
set</source>
        <translation>減圧弁
設定圧</translation>
    </message>
    <message id="1655">
        <source>Boost</source>
        <translation>増圧</translation>
    </message>
    <message id="1656">
        <source>Required
pressure</source>
        <translation>必要
圧力</translation>
    </message>
    <message id="1657">
        <source>Static
pressure</source>
        <translation>静水
圧</translation>
    </message>
    <message id="1658">
        <source>(fixed)</source>
        <translation>（指定）</translation>
    </message>
    <message id="1659">
        <source>(given)</source>
        <translation>（指定）</translation>
    </message>
    <message id="1660">
        <source>&amp;Overrides (given flow, fixed size)</source>
        <translation>指定流量・指定管径の列(&amp;O)</translation>
    </message>
    <message id="1661">
        <source>&amp;Pressure Devices (PRV, boost)</source>
        <translation>減圧弁・増圧の列(&amp;P)</translation>
    </message>
    <message id="1662">
        <source>&amp;New</source>
        <translation>新規作成(&amp;N)</translation>
    </message>
    <message id="1663">
        <source>Export &amp;Results as CSV...</source>
        <translation>計算結果を CSV に書き出し(&amp;R)...</translation>
    </message>
    <message id="1664">
        <source>Pick &amp;Fixtures...</source>
        <translation>器具の選択(&amp;F)...</translation>
    </message>
    <message id="1665">
        <source>Sizes fixed by hand:</source>
        <translation>管径を指定した区間：</translation>
    </message>
    <message id="1666">
        <source>Static pressure above the limit:</source>
        <translation>静水圧が上限を超える区間：</translation>
    </message>
    <message id="1668">
        <source>Fixture</source>
        <translation>器具</translation>
    </message>
    <message id="1669">
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message id="1670">
        <source>Fixture units</source>
        <translation>器具給水負荷単位</translation>
    </message>
    <message id="1671">
        <source>Supply equivalents N</source>
        <translation>給水当量 N</translation>
    </message>
    <message id="1672">
        <source>Design flows V̇R [L/s]</source>
        <translation>計算流量 V̇R [L/s]</translation>
    </message>
    <message id="1673">
        <source>Min. flow
pressure</source>
        <translation>最低必要
圧力</translation>
    </message>
    <message id="1674">
        <source>Count</source>
        <translation>個数</translation>
    </message>
    <message id="1677">
        <source>The fixture library cannot be read:</source>
        <translation>器具ライブラリを読めません：</translation>
    </message>
    <message id="1678">
        <source>(computed)</source>
        <translation>（計算で選定）</translation>
    </message>
    <message id="1679">
        <source>Supply
equivalents N</source>
        <translation>給水当量
N</translation>
    </message>
    <message id="1680">
        <source>Σ supply
equivalents N</source>
        <translation>Σ 給水当量
N</translation>
    </message>
    <message id="1681">
        <source>Design
flows V̇R</source>
        <translation>計算流量
V̇R</translation>
    </message>
    <message id="1682">
        <source>Σ design
flows V̇R</source>
        <translation>Σ 計算流量
V̇R</translation>
    </message>
    <message id="1700">
        <source>Design flow:</source>
        <translation>同時使用流量：</translation>
    </message>
    <message id="1701">
        <source>Load curves</source>
        <translation>同時使用流量曲線</translation>
    </message>
    <message id="1702">
        <source>IPC table E103.3(3)</source>
        <translation>IPC 表 E103.3(3)</translation>
    </message>
    <message id="1703">
        <source>GB 50015, public buildings</source>
        <translation>GB 50015 公共建築</translation>
    </message>
    <message id="1704">
        <source>GB 50015, housing</source>
        <translation>GB 50015 住宅</translation>
    </message>
    <message id="1705">
        <source>DIN 1988-300</source>
        <translation>DIN 1988-300</translation>
    </message>
    <message id="1706">
        <source>Occupancy:</source>
        <translation>用途：</translation>
    </message>
    <message id="1707">
        <source>public</source>
        <translation>公衆用</translation>
    </message>
    <message id="1708">
        <source>private</source>
        <translation>私室用</translation>
    </message>
    <message id="1709">
        <source>Valve curve:</source>
        <translation>洗浄弁の曲線：</translation>
    </message>
    <message id="1710">
        <source>where any valve units</source>
        <translation>洗浄弁が一つでもあれば</translation>
    </message>
    <message id="1711">
        <source>where valve units ≥ half</source>
        <translation>洗浄弁が半分以上なら</translation>
    </message>
    <message id="1712">
        <source>Use:</source>
        <translation>建物用途：</translation>
    </message>
    <message id="1713">
        <source>α:</source>
        <translation>α：</translation>
    </message>
    <message id="1714">
        <source>α_c:</source>
        <translation>α_c：</translation>
    </message>
    <message id="1715">
        <source>Building type:</source>
        <translation>建物種別：</translation>
    </message>
    <message id="1716">
        <source>Static limit:</source>
        <translation>静水圧上限：</translation>
    </message>
    <message id="1717">
        <source>Local losses %:</source>
        <translation>局部損失 %：</translation>
    </message>
    <message id="1718">
        <source>Loss factor:</source>
        <translation>損失の割増係数：</translation>
    </message>
    <message id="1719">
        <source>Fixtures:</source>
        <translation>器具表：</translation>
    </message>
    <message id="1720">
        <source>Choose Fixture Library...</source>
        <translation>器具表ファイルを選ぶ...</translation>
    </message>
    <message id="1721">
        <source>Program&apos;s Fixture Library</source>
        <translation>プログラム付属の器具表</translation>
    </message>
    <message id="1722">
        <source>The fixture library cannot be used; the library in use is kept:</source>
        <translation>器具表を使えません。使用中の器具表のままにします：</translation>
    </message>
    <message id="1723">
        <source>Fixture library (*.dat)|*.dat|All files (*.*)|*.*</source>
        <translation>器具表 (*.dat)|*.dat|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message id="1724">
        <source>Open E&amp;xample</source>
        <translation>例題を開く(&amp;X)</translation>
    </message>
    <message id="1725">
        <source>Design-flow method</source>
        <translation>同時使用流量の算定方法</translation>
    </message>
    <message id="1726">
        <source>Method</source>
        <translation>算定方法</translation>
    </message>
    <message id="1727">
        <source>Formula</source>
        <translation>計算式</translation>
    </message>
    <message id="1728">
        <source>Source</source>
        <translation>出典</translation>
    </message>
    <message id="1729">
        <source>Fixture library</source>
        <translation>器具表</translation>
    </message>
    <message id="1730">
        <source>Static pressure limit</source>
        <translation>静水圧の上限</translation>
    </message>
    <message id="1731">
        <source>Allowances</source>
        <translation>損失の割増</translation>
    </message>
    <message id="1732">
        <source>local losses %1 % of the straight-pipe friction loss; every friction loss × %2</source>
        <translation>局部損失は直管摩擦損失の %1 %、摩擦損失はすべて × %2</translation>
    </message>
    <message id="1733">
        <source>Fixtures in the sections</source>
        <translation>区間の器具</translation>
    </message>
    <message id="1734">
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message id="1735">
        <source>Fixture</source>
        <translation>器具</translation>
    </message>
    <message id="1736">
        <source>Count</source>
        <translation>個数</translation>
    </message>
    <message id="1737">
        <source>Flow
pressure</source>
        <translation>最低必要
圧力</translation>
    </message>
    <message id="1738">
        <source>Fixed values, devices and flags</source>
        <translation>指定値・機器・警告</translation>
    </message>
    <message id="1739">
        <source>Fixed design
flow</source>
        <translation>指定
流量</translation>
    </message>
    <message id="1740">
        <source>Fixed
size</source>
        <translation>指定
管径</translation>
    </message>
    <message id="1741">
        <source>PRV set
pressure</source>
        <translation>減圧弁
設定圧</translation>
    </message>
    <message id="1742">
        <source>Boost</source>
        <translation>増圧</translation>
    </message>
    <message id="1743">
        <source>Flag</source>
        <translation>警告</translation>
    </message>
    <message id="1744">
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message id="1745">
        <source>(default: %1)</source>
        <translation>（既定値: %1）</translation>
    </message>
    <message id="1746">
        <source>The program&apos;s load curves of the summed fixture units u: flow = a + b·u + c·u² + d·u³ [L/min], the pieces below</source>
        <translation>器具給水負荷単位の合計 u に対するプログラムの同時使用流量曲線: 流量 = a + b·u + c·u² + d·u³ [L/min]、各区間の係数は下の表</translation>
    </message>
    <message id="1747">
        <source>Table E103.3(3) of the summed water supply fixture units: straight-line interpolation between printed rows, below the first row its first flow; 1 gpm = 0.0630902 L/s</source>
        <translation>給水器具単位の合計に対する表 E103.3(3): 表の行の間は直線補間、最初の行より下はその流量; 1 gpm = 0.0630902 L/s</translation>
    </message>
    <message id="1748">
        <source>not less than the largest single %1, not more than the sum of the %1</source>
        <translation>最大の器具 1 個の %1 以上、%1 の合計以下</translation>
    </message>
    <message id="1749">
        <source>continuous flows (the flow column) are added to the result</source>
        <translation>連続流量（流量の列）は結果に加えます</translation>
    </message>
    <message id="1750">
        <source>Riser diagram</source>
        <translation>給水系統図</translation>
    </message>
    <message id="1751">
        <source>Label:</source>
        <translation>表示値:</translation>
    </message>
    <message id="1752">
        <source>design flow</source>
        <translation>設計流量</translation>
    </message>
    <message id="1753">
        <source>section loss</source>
        <translation>区間損失</translation>
    </message>
    <message id="1754">
        <source>pressure at end</source>
        <translation>末端圧力</translation>
    </message>
    <message id="1755">
        <source>Colour:</source>
        <translation>色分け:</translation>
    </message>
    <message id="1756">
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message id="1757">
        <source>margin</source>
        <translation>余裕</translation>
    </message>
    <message id="1758">
        <source>Fit</source>
        <translation>全体表示</translation>
    </message>
    <message id="1759">
        <source>Save Riser &amp;Diagram...</source>
        <translation>給水系統図を保存(&amp;D)...</translation>
    </message>
    <message id="1760">
        <source>Drawing (*.svg *.pdf *.png)|*.svg *.pdf *.png|SVG image (*.svg)|*.svg|PDF document (*.pdf)|*.pdf|PNG image (*.png)|*.png</source>
        <translation>図面 (*.svg *.pdf *.png)|*.svg *.pdf *.png|SVG 画像 (*.svg)|*.svg|PDF 文書 (*.pdf)|*.pdf|PNG 画像 (*.png)|*.png</translation>
    </message>
    <message id="1761">
        <source>Supply</source>
        <translation>給水引込み</translation>
    </message>
    <message id="1764">
        <source>row with a fault</source>
        <translation>不備のある行</translation>
    </message>
    <message id="1766">
        <source>Zoom with the wheel or + and −, move by dragging or with the arrow keys, Home fits the diagram to the window; a click on a pipe chooses its row.</source>
        <translation>ホイールまたは + と − で拡大縮小、ドラッグまたは矢印キーで移動、Home で全体表示。配管をクリックするとその行を選択します。</translation>
    </message>
    <message id="1767">
        <source>The chart, the calculation sheet and the system window cannot be opened: their library did not load.</source>
        <translation>摩擦損失線図、計算書、給水系統の画面を開けません。そのライブラリを読み込めませんでした。</translation>
    </message>
</context>
</TS>
