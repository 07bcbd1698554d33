<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>Quillaby</name>
    <message id="89">
        <source>ENU</source>
        <translation>CHS</translation>
    </message>
    <message id="91">
        <source>Thanks to everyone who sized a pipe with it.</source>
        <translation>感谢每一位用它选过管径的同行。</translation>
    </message>
    <message id="92">
        <source>Quillaby_Help_en.html</source>
        <translation>Quillaby_Help_zh_CN.html</translation>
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
        <translation>版本信息</translation>
    </message>
    <message id="112">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message id="117">
        <source>Quillaby - Error</source>
        <translation>Quillaby - 错误</translation>
    </message>
    <message id="201">
        <source>Style Name:
  [</source>
        <translation>选型方案名称：
  [</translation>
    </message>
    <message id="202">
        <source>] has already been registered!</source>
        <translation>] 已经存在！</translation>
    </message>
    <message id="203">
        <source>Style Name:</source>
        <translation>选型方案名称：</translation>
    </message>
    <message id="204">
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message id="302">
        <source>New Style Name</source>
        <translation>新建选型方案名称</translation>
    </message>
    <message id="305">
        <source>Rename Style Name</source>
        <translation>重命名选型方案</translation>
    </message>
    <message id="306">
        <source>Coefficients Value is illegitimate</source>
        <translation>海澄-威廉系数值不正确。</translation>
    </message>
    <message id="307">
        <source>Roughness Value is illegitimate</source>
        <translation>当量粗糙度值不正确。</translation>
    </message>
    <message id="308">
        <source>Selective conditions Value is illegitimate</source>
        <translation>选型标准值不正确。</translation>
    </message>
    <message id="310">
        <source>Size</source>
        <translation>管径</translation>
    </message>
    <message id="311">
        <source>Style</source>
        <translation>选型方案</translation>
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
        <translation>选型方案名称</translation>
    </message>
    <message id="321">
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message id="322">
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message id="323">
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message id="324">
        <source>Pipe Material</source>
        <translation>管材</translation>
    </message>
    <message id="325">
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message id="326">
        <source>Flow Rate</source>
        <translation>流量</translation>
    </message>
    <message id="327">
        <source>Friction loss</source>
        <translation>单位水头损失</translation>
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
        <translation>计算公式</translation>
    </message>
    <message id="332">
        <source>Hazen-Williams equation</source>
        <translation>海澄-威廉公式</translation>
    </message>
    <message id="333">
        <source>Coefficient</source>
        <translation>系数 C</translation>
    </message>
    <message id="334">
        <source>Darcy-Weisbach equation</source>
        <translation>达西-魏斯巴赫公式</translation>
    </message>
    <message id="335">
        <source>Rough.</source>
        <translation>当量粗糙度</translation>
    </message>
    <message id="336">
        <source>Water temp.</source>
        <translation>水温</translation>
    </message>
    <message id="337">
        <source>Selective Standard Value</source>
        <translation>选型标准值</translation>
    </message>
    <message id="338">
        <source>Highest Friction Loss</source>
        <translation>最大单位水头损失</translation>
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
        <translation>最小单位水头损失</translation>
    </message>
    <message id="344">
        <source>Select with Recommendation Velocity</source>
        <translation>各管径推荐流速</translation>
    </message>
    <message id="345">
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message id="346">
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message id="347">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message id="348">
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message id="349">
        <source>By limit-velocity and friction-loss</source>
        <translation>按流速和单位水头损失的限值选型</translation>
    </message>
    <message id="350">
        <source>By each recommendation velocity</source>
        <translation>按各管径的推荐流速选型</translation>
    </message>
    <message id="351">
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message id="352">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="353">
        <source>User interface(common)</source>
        <translation>界面设置（通用）</translation>
    </message>
    <message id="354">
        <source>English</source>
        <translation>英语 (English)</translation>
    </message>
    <message id="355">
        <source>Japanese</source>
        <translation>日语 (日本語)</translation>
    </message>
    <message id="356">
        <source>&amp;Default</source>
        <translation>默认(&amp;D)</translation>
    </message>
    <message id="357">
        <source>Save to &amp;File</source>
        <translation>保存到文件(&amp;F)</translation>
    </message>
    <message id="358">
        <source>&amp;Load from File</source>
        <translation>从文件载入(&amp;L)</translation>
    </message>
    <message id="359">
        <source>Config-file (*.cfg)|*.CFG|All files (*.*)|*.*</source>
        <translation>配置文件 (*.cfg)|*.CFG|所有文件 (*.*)|*.*</translation>
    </message>
    <message id="360">
        <source>Select file for exported settings</source>
        <translation>选择导出设置的保存文件</translation>
    </message>
    <message id="361">
        <source>Select file to import settings</source>
        <translation>选择要导入设置的文件</translation>
    </message>
    <message id="362">
        <source>Unable to open [%s] for reading.</source>
        <translation>无法读取文件 [%s]。</translation>
    </message>
    <message id="363">
        <source>The file [%s] already exists. Do you wish
to overwrite it?</source>
        <translation>文件 [%s] 已存在。
是否覆盖？</translation>
    </message>
    <message id="364">
        <source>Weston eq.(dia&lt;=2in) and Hazen-Williams eq.(dia&gt;2in)</source>
        <translation>韦斯顿(≤DN50)+海澄-威廉(≥DN65)</translation>
    </message>
    <message id="365">
        <source>Font:</source>
        <translation>字体</translation>
    </message>
    <message id="366">
        <source>Chinese-simp</source>
        <translation>简体中文</translation>
    </message>
    <message id="501">
        <source>Fixture Unit is to be too large.</source>
        <translation>器具给水负荷单位 (FU) 过大。</translation>
    </message>
    <message id="502">
        <source>Pipe selection style number is illegitimate. Number is 1 or more.</source>
        <translation>管径选型方案编号不正确，编号应不小于 1。</translation>
    </message>
    <message id="503">
        <source>Pipe selection style is not registered.</source>
        <translation>没有可用的管径选型方案。</translation>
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
        <translation>冲洗阀</translation>
    </message>
    <message id="508">
        <source>(tank)</source>
        <translation>冲洗水箱</translation>
    </message>
    <message id="509">
        <source>Appropriate pipe size is not found!</source>
        <translation>找不到合适的管径！</translation>
    </message>
    <message id="510">
        <source>[A]</source>
        <translation>[DN]</translation>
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
        <translation>用户配置文件已损坏。</translation>
    </message>
    <message id="514">
        <source>Friction Loss</source>
        <translation>单位水头损失</translation>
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
        <translation>管径选择(&amp;P)</translation>
    </message>
    <message id="518">
        <source>Flow &amp;List</source>
        <translation>流量表(&amp;L)</translation>
    </message>
    <message id="519">
        <source>Settings</source>
        <translation>选型设置</translation>
    </message>
    <message id="520">
        <source>Flow Rate</source>
        <translation>流量</translation>
    </message>
    <message id="521">
        <source>Fixture Units</source>
        <translation>负荷单位 (FU)</translation>
    </message>
    <message id="522">
        <source>(1) for flushometer valves</source>
        <translation>(1) 大便器冲洗阀</translation>
    </message>
    <message id="523">
        <source>(2) for flush tank</source>
        <translation>(2) 大便器冲洗水箱</translation>
    </message>
    <message id="524">
        <source>Configurations to select PIPE size</source>
        <translation>管径选型设置</translation>
    </message>
    <message id="525">
        <source>need files-[</source>
        <translation>找不到所需文件 [</translation>
    </message>
    <message id="526">
        <source>] are not found.
Can not start.</source>
        <translation>]。
无法启动。</translation>
    </message>
    <message id="527">
        <source>The file [</source>
        <translation>文件 [</translation>
    </message>
    <message id="528">
        <source>] can&apos;t be saved.</source>
        <translation>] 无法保存。</translation>
    </message>
    <message id="559">
        <source>&amp;Theme</source>
        <translation>主题(&amp;T)</translation>
    </message>
    <message id="560">
        <source>Pipe Size</source>
        <translation>选定管径</translation>
    </message>
    <message id="561">
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message id="562">
        <source>View on Top &amp;Most</source>
        <translation>窗口置顶(&amp;M)</translation>
    </message>
    <message id="563">
        <source>&amp;About...</source>
        <translation>版本信息(&amp;A)...</translation>
    </message>
    <message id="564">
        <source>Flow</source>
        <translation>流量</translation>
    </message>
    <message id="565">
        <source>Fixture Units</source>
        <translation>负荷单位</translation>
    </message>
    <message id="566">
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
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
        <translation>壁厚</translation>
    </message>
    <message id="571">
        <source>Quillaby_Help_en.html</source>
        <translation>Quillaby_Help_zh_CN.html</translation>
    </message>
    <message id="572">
        <source>&amp;Language</source>
        <translation>语言 (Language)(&amp;L)</translation>
    </message>
    <message id="573">
        <source>&amp;English</source>
        <translation>英语 (English)(&amp;E)</translation>
    </message>
    <message id="574">
        <source>&amp;Japanese</source>
        <translation>日语 (日本語)(&amp;J)</translation>
    </message>
    <message id="575">
        <source>Please re-install Quillaby!</source>
        <translation>请重新安装 Quillaby！</translation>
    </message>
    <message id="576">
        <source>&amp;Chinese-simp</source>
        <translation>简体中文(&amp;C)</translation>
    </message>
    <message id="610">
        <source>The settings file could not be read. It has been kept as
[%s]
and the settings start afresh.</source>
        <translation>无法读取设置文件。该文件已另存为
[%s]
设置将从初始状态开始。</translation>
    </message>
    <message id="620">
        <source>Can not delete all Styles.</source>
        <translation>不能删除全部选型方案。</translation>
    </message>
    <message id="621">
        <source>Style Name
  [</source>
        <translation>选型方案名称
  [</translation>
    </message>
    <message id="622">
        <source>]
 Do you really want to delete selected style?</source>
        <translation>]
 确实要删除所选的选型方案吗？</translation>
    </message>
    <message id="623">
        <source>Select Pipe Material</source>
        <translation>选择管材</translation>
    </message>
    <message id="660">
        <source>Quillaby needs a desktop session (DISPLAY or WAYLAND_DISPLAY); quillaby-cli does the same calculations without one, for example: quillaby-cli losses --material SGP --flow 60</source>
        <translation>Quillaby 需要桌面会话 (DISPLAY 或 WAYLAND_DISPLAY)；quillaby-cli 无需桌面即可进行同样的计算，例如：quillaby-cli losses --material SGP --flow 60</translation>
    </message>
    <message id="700">
        <source>Friction &amp;Chart...</source>
        <translation>水头损失图(&amp;C)...</translation>
    </message>
    <message id="701">
        <source>Calculation &amp;Sheet...</source>
        <translation>计算书(&amp;S)...</translation>
    </message>
    <message id="702">
        <source>Friction Loss Chart</source>
        <translation>水头损失图</translation>
    </message>
    <message id="703">
        <source>Save as &amp;PNG...</source>
        <translation>另存为 PNG(&amp;P)...</translation>
    </message>
    <message id="704">
        <source>Save as S&amp;VG...</source>
        <translation>另存为 SVG(&amp;V)...</translation>
    </message>
    <message id="705">
        <source>PNG image (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message id="706">
        <source>SVG image (*.svg)</source>
        <translation>SVG 图像 (*.svg)</translation>
    </message>
    <message id="707">
        <source>Design flow</source>
        <translation>设计秒流量</translation>
    </message>
    <message id="710">
        <source>not found</source>
        <translation>未找到</translation>
    </message>
    <message id="711">
        <source>The line has more fields than the header names</source>
        <translation>该行的字段数多于表头的列数</translation>
    </message>
    <message id="712">
        <source>Give a flow or a number of fixture units</source>
        <translation>请填写流量或器具给水负荷单位 (FU)</translation>
    </message>
    <message id="713">
        <source>Give either a flow or fixture units, not both</source>
        <translation>流量和器具给水负荷单位 (FU) 只能填写其中一项</translation>
    </message>
    <message id="714">
        <source>The flow is not a number greater than 0</source>
        <translation>流量不是大于 0 的数值</translation>
    </message>
    <message id="715">
        <source>The fixture units are not a number greater than 0</source>
        <translation>器具给水负荷单位 (FU) 不是大于 0 的数值</translation>
    </message>
    <message id="716">
        <source>The curve is neither valve nor tank</source>
        <translation>curve 列既不是 valve (大便器冲洗阀) 也不是 tank (大便器冲洗水箱)</translation>
    </message>
    <message id="717">
        <source>The length is not a number of 0 or more</source>
        <translation>管长不是大于或等于 0 的数值</translation>
    </message>
    <message id="718">
        <source>The first line must name the columns: section, flow or fixture_units, curve, length</source>
        <translation>第一行必须为列名：section, flow 或 fixture_units, curve, length</translation>
    </message>
    <message id="719">
        <source>Column not known, ignored:</source>
        <translation>未知列，已忽略：</translation>
    </message>
    <message id="720">
        <source>A column is named twice:</source>
        <translation>列名重复：</translation>
    </message>
    <message id="721">
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message id="730">
        <source>Calculation Sheet</source>
        <translation>计算书</translation>
    </message>
    <message id="731">
        <source>Project</source>
        <translation>工程名称</translation>
    </message>
    <message id="732">
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message id="733">
        <source>Project title:</source>
        <translation>工程名称：</translation>
    </message>
    <message id="734">
        <source>Selection style</source>
        <translation>管径选型方案</translation>
    </message>
    <message id="737">
        <source>Formula</source>
        <translation>水头损失计算式</translation>
    </message>
    <message id="738">
        <source>Hazen-Williams coefficient C</source>
        <translation>海澄-威廉系数 C</translation>
    </message>
    <message id="739">
        <source>Absolute roughness</source>
        <translation>当量粗糙度</translation>
    </message>
    <message id="740">
        <source>Water temperature</source>
        <translation>水温</translation>
    </message>
    <message id="741">
        <source>kinematic viscosity</source>
        <translation>运动黏度</translation>
    </message>
    <message id="742">
        <source>density</source>
        <translation>密度</translation>
    </message>
    <message id="743">
        <source>Selection</source>
        <translation>选型方式</translation>
    </message>
    <message id="745">
        <source>Input</source>
        <translation>输入条件</translation>
    </message>
    <message id="746">
        <source>Design flow</source>
        <translation>设计秒流量</translation>
    </message>
    <message id="748">
        <source>Load curve</source>
        <translation>设计秒流量曲线</translation>
    </message>
    <message id="749">
        <source>Every size</source>
        <translation>各管径计算结果</translation>
    </message>
    <message id="750">
        <source>Fits</source>
        <translation>适用</translation>
    </message>
    <message id="751">
        <source>Chosen size</source>
        <translation>选定管径</translation>
    </message>
    <message id="752">
        <source>Program</source>
        <translation>计算程序</translation>
    </message>
    <message id="753">
        <source>Page</source>
        <translation>页码</translation>
    </message>
    <message id="754">
        <source>Save Calculation Sheet</source>
        <translation>保存计算书</translation>
    </message>
    <message id="755">
        <source>Table of sections</source>
        <translation>管段表</translation>
    </message>
    <message id="756">
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message id="757">
        <source>&amp;Save PDF...</source>
        <translation>另存为 PDF(&amp;S)...</translation>
    </message>
    <message id="758">
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message id="760">
        <source>Loss over length</source>
        <translation>沿程水头损失</translation>
    </message>
    <message id="761">
        <source>Section</source>
        <translation>管段</translation>
    </message>
    <message id="762">
        <source>Length</source>
        <translation>管长</translation>
    </message>
    <message id="763">
        <source>line</source>
        <translation>行</translation>
    </message>
    <message id="764">
        <source>Hazen-Williams: h = 10.666 × Q^1.85 × C^-1.85 × D^-4.87</source>
        <translation>海澄-威廉公式：h = 10.666 × Q^1.85 × C^-1.85 × D^-4.87</translation>
    </message>
    <message id="765">
        <source>Darcy-Weisbach: h = λ × (1/D) × V²/(2g) × ρ/1000; Re = V×D/ν; laminar below Re 2000: λ = 64/Re; otherwise λ from an explicit three-step Colebrook approximation with ε/D/3.77 and 5.02/Re</source>
        <translation>达西-魏斯巴赫公式：h = λ × (1/D) × V²/(2g) × ρ/1000；Re = V×D/ν；Re 小于 2000 时为层流，λ = 64/Re；否则 λ 按柯列勃洛克公式的三步显式近似式计算（含 ε/D/3.77 与 5.02/Re）</translation>
    </message>
    <message id="766">
        <source>Weston below D = 0.06 m: λ = 0.0126 + (0.01739 - 0.1087×D)/√V, h = λ × V²/(2g×D)</source>
        <translation>D 小于 0.06 m 时采用韦斯顿公式：λ = 0.0126 + (0.01739 - 0.1087×D)/√V，h = λ × V²/(2g×D)</translation>
    </message>
    <message id="767">
        <source>Q flow [m³/s], D inside diameter [m], V velocity [m/s], g = 9.80665 m/s²; h in m of water per m of pipe, × 1000 = mmAq/m</source>
        <translation>Q 为流量 [m³/s]，D 为内径 [m]，V 为流速 [m/s]，g = 9.80665 m/s²；h 为每米管长的水头损失 [m 水柱]，× 1000 = mmAq/m</translation>
    </message>
    <message id="800">
        <source>This theme file cannot be used; the look stays as it is:
</source>
        <translation>无法使用此主题文件，外观保持不变：
</translation>
    </message>
    <message id="801">
        <source>No program could open the page. It is here:
</source>
        <translation>没有程序能打开该页面。页面位置：
</translation>
    </message>
    <message id="830">
        <source>Recommended velocity is not a number.
Style: %1
Size: %2
Value: [%3]</source>
        <translation>推荐流速不是数字。
方案：%1
管径：%2
所填内容：[%3]</translation>
    </message>
    <message id="831">
        <source>Units Value is illegitimate</source>
        <translation>单位值不正确。</translation>
    </message>
    <message id="832">
        <source>These styles name a pipe material that the catalogue does not list. They keep it, but size nothing until a listed material is chosen:</source>
        <translation>以下方案指定了管材数据中没有的管材。方案保留该管材，但在选择已登录的管材之前不进行管径选定：</translation>
    </message>
    <message id="860">
        <source>The loss over this length is too large to be a number</source>
        <translation>管长过长，该管段的水头损失无法用数值表示</translation>
    </message>
    <message id="920">
        <source>Now Recalc!</source>
        <translation>重新计算</translation>
    </message>
    <message id="921">
        <source>version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message id="922">
        <source>Qt ver.%1</source>
        <translation>Qt 版本 %1</translation>
    </message>
    <message id="923">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="924">
        <source>Blueprint</source>
        <translation>蓝图</translation>
    </message>
    <message id="925">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="926">
        <source>High Contrast</source>
        <translation>高对比度</translation>
    </message>
    <message id="927">
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message id="930">
        <source>Carbon steel pipe for ordinary piping (SGP)</source>
        <translation>普通配管用碳钢管 (SGP)</translation>
    </message>
    <message id="931">
        <source>Rigid PVC pipe, thick wall (VP)</source>
        <translation>硬聚氯乙烯管（厚壁）(VP)</translation>
    </message>
    <message id="932">
        <source>Rigid PVC pipe, thin wall (VU)</source>
        <translation>硬聚氯乙烯管（薄壁）(VU)</translation>
    </message>
    <message id="933">
        <source>Impact-resistant rigid PVC pipe for water (HIVP)</source>
        <translation>给水用耐冲击硬聚氯乙烯管 (HIVP)</translation>
    </message>
    <message id="934">
        <source>Light-gauge stainless steel pipe (SUS-TPD)</source>
        <translation>普通配管用薄壁不锈钢管 (SUS-TPD)</translation>
    </message>
    <message id="935">
        <source>Copper tube, type M (CUP-M)</source>
        <translation>M 型铜管 (CUP-M)</translation>
    </message>
    <message id="936">
        <source>PVC-lined steel pipe for water (SGP-VA)</source>
        <translation>给水用衬塑钢管 (SGP-VA)</translation>
    </message>
    <message id="940">
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message id="941">
        <source>line %1</source>
        <translation>第 %1 行</translation>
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
        <translation>器具给水负荷单位 (FU)</translation>
    </message>
    <message id="945">
        <source>, </source>
        <translation>，</translation>
    </message>
    <message id="946">
        <source>; </source>
        <translation>；</translation>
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
        <translation>%1 第 %2 行：%3</translation>
    </message>
    <message id="951">
        <source>The file %1 cannot be opened for reading.</source>
        <translation>无法读取文件 %1。</translation>
    </message>
    <message id="952">
        <source>%1: the file is empty; %2.</source>
        <translation>%1：文件为空；%2。</translation>
    </message>
    <message id="953">
        <source>The pipe catalogue %1 cannot be read or holds no material.</source>
        <translation>无法读取管材目录 %1，或其中没有任何管材。</translation>
    </message>
    <message id="1000">
        <source>The first line must name the columns, among them section</source>
        <translation>第一行必须列出列名，其中须包括 section</translation>
    </message>
    <message id="1001">
        <source>The line has more fields than the header names</source>
        <translation>该行的字段多于表头所列</translation>
    </message>
    <message id="1002">
        <source>The table has more sections than a system may hold:</source>
        <translation>管段数超过一个系统所能容纳的上限：</translation>
    </message>
    <message id="1003">
        <source>The section has no id</source>
        <translation>管段没有编号</translation>
    </message>
    <message id="1004">
        <source>The section id is used twice; it was first used on line</source>
        <translation>管段编号重复；首次使用的行号为</translation>
    </message>
    <message id="1005">
        <source>No section has the id that from names:</source>
        <translation>没有管段具有 from 所指的编号：</translation>
    </message>
    <message id="1006">
        <source>The section is fed from itself through a loop:</source>
        <translation>管段经由环路由自身供水：</translation>
    </message>
    <message id="1007">
        <source>Neither fixture units nor a flow lie at or below the section</source>
        <translation>该管段及其下游既无器具给水负荷单位也无流量：</translation>
    </message>
    <message id="1008">
        <source>not a number:</source>
        <translation>不是数字：</translation>
    </message>
    <message id="1009">
        <source>not a number of 0 or more:</source>
        <translation>不是大于或等于 0 的数字：</translation>
    </message>
    <message id="1010">
        <source>not a whole number of 0 or more:</source>
        <translation>不是大于或等于 0 的整数：</translation>
    </message>
    <message id="1011">
        <source>The curve is neither valve nor tank:</source>
        <translation>曲线既不是 valve（冲洗阀）也不是 tank（冲洗水箱）：</translation>
    </message>
    <message id="1012">
        <source>Fixture units need a curve: valve or tank</source>
        <translation>器具给水负荷单位需要指定曲线：valve 或 tank</translation>
    </message>
    <message id="1013">
        <source>No size keeps the loss rate within the allowable rate of</source>
        <translation>没有管径能使单位水头损失不超过允许单位水头损失：</translation>
    </message>
    <message id="1014">
        <source>The supply pressure cannot serve this fixture; allowable loss rate:</source>
        <translation>供水压力不足以满足该器具的最低工作压力；允许单位水头损失：</translation>
    </message>
    <message id="1015">
        <source>The figures of the section run out of range</source>
        <translation>该管段的计算值超出范围</translation>
    </message>
    <message id="1016">
        <source>The sizes still changed after 20 rounds: not settled</source>
        <translation>经过 20 轮迭代管径仍在变化：未收敛</translation>
    </message>
    <message id="1017">
        <source>Fitting not known:</source>
        <translation>未知管件：</translation>
    </message>
    <message id="1018">
        <source>The ratio L/D is not a number of 0 or more:</source>
        <translation>L/D 比不是大于或等于 0 的数字：</translation>
    </message>
    <message id="1019">
        <source>further errors in the table:</source>
        <translation>表中其他错误的数量：</translation>
    </message>
    <message id="1020">
        <source>Standard input is closed.</source>
        <translation>标准输入已关闭。</translation>
    </message>
    <message id="1021">
        <source>%1: the input cannot be read to its end: %2</source>
        <translation>%1：无法将输入读取到末尾：%2</translation>
    </message>
    <message id="1022">
        <source>%1: the input is larger than a command reads (64 MiB).</source>
        <translation>%1：输入超过命令可读取的大小（64 MiB）。</translation>
    </message>
    <message id="1023">
        <source>Style %1 &quot;%2&quot; cannot be used: %3 &quot;%4&quot;</source>
        <translation>选型方案 %1“%2”无法使用：%3“%4”</translation>
    </message>
    <message id="1024">
        <source>the friction formula is not 0, 1 or 2:</source>
        <translation>摩擦损失公式不是 0、1 或 2：</translation>
    </message>
    <message id="1025">
        <source>the coefficient is not a number above 0:</source>
        <translation>海曾-威廉系数不是大于 0 的数字：</translation>
    </message>
    <message id="1026">
        <source>the roughness is not a number of 0 or more:</source>
        <translation>当量粗糙度不是大于或等于 0 的数字：</translation>
    </message>
    <message id="1027">
        <source>a limit of friction loss or velocity is not a number of 0 or more:</source>
        <translation>摩擦损失或流速的上下限值不是大于或等于 0 的数字：</translation>
    </message>
    <message id="1028">
        <source>the water temperature is not one of the table (0 to 10):</source>
        <translation>水温不是表中的值（0 至 10）：</translation>
    </message>
    <message id="1029">
        <source>the selection type is neither 1 (limits) nor 2 (recommended velocities):</source>
        <translation>选型方式既不是 1（上下限值）也不是 2（推荐流速）：</translation>
    </message>
    <message id="1030">
        <source>a unit is not one of its table:</source>
        <translation>单位不是其表中的值：</translation>
    </message>
    <message id="1031">
        <source>a recommended velocity is not a number above 0:</source>
        <translation>推荐流速不是大于 0 的数字：</translation>
    </message>
    <message id="1100">
        <source>the file is damaged: it is not a complete JSON document.</source>
        <translation>文件已损坏：不是完整的 JSON 文档。</translation>
    </message>
    <message id="1101">
        <source>The file is not a Quillaby system project.</source>
        <translation>该文件不是 Quillaby 给水系统项目。</translation>
    </message>
    <message id="1102">
        <source>The project was written by a newer version of Quillaby and cannot be opened with this one</source>
        <translation>该项目由更新版本的 Quillaby 保存，此版本无法打开</translation>
    </message>
    <message id="1103">
        <source>format version</source>
        <translation>格式版本</translation>
    </message>
    <message id="1104">
        <source>The file is too large to be a system project.</source>
        <translation>文件过大，不可能是给水系统项目。</translation>
    </message>
    <message id="1105">
        <source>The file cannot be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message id="1106">
        <source>the value is not of the expected kind.</source>
        <translation>值的类型不正确。</translation>
    </message>
    <message id="1107">
        <source>an object { } is expected here.</source>
        <translation>此处应为对象 { }。</translation>
    </message>
    <message id="1108">
        <source>a list [ ] is expected here.</source>
        <translation>此处应为列表 [ ]。</translation>
    </message>
    <message id="1110">
        <source>The pressure unit is none of kPa, psi and mAq:</source>
        <translation>压力单位不是 kPa、psi、mAq 之一：</translation>
    </message>
    <message id="1111">
        <source>The supply pressure does not read as a pressure:</source>
        <translation>供水压力无法读取为压力值：</translation>
    </message>
    <message id="1112">
        <source>The mode is neither limits nor budget:</source>
        <translation>计算方式既不是 limits 也不是 budget：</translation>
    </message>
    <message id="1113">
        <source>The required pressure does not read as a pressure:</source>
        <translation>所需最低工作压力无法读取为压力值：</translation>
    </message>
    <message id="1114">
        <source>Not settled after 20 rounds: sizes still change.</source>
        <translation>迭代 20 次后管径仍在变化，未能收敛。</translation>
    </message>
    <message id="1117">
        <source>Type the supply pressure to size the system.</source>
        <translation>请输入供水压力以计算系统。</translation>
    </message>
    <message id="1120">
        <source>Supply pressure</source>
        <translation>供水压力</translation>
    </message>
    <message id="1121">
        <source>Sizing</source>
        <translation>管径确定方式</translation>
    </message>
    <message id="1122">
        <source>Default required pressure, flushometer valves</source>
        <translation>默认所需最低工作压力（冲洗阀）</translation>
    </message>
    <message id="1123">
        <source>Default required pressure, tanks and flows</source>
        <translation>默认所需最低工作压力（水箱及其他、连续流量）</translation>
    </message>
    <message id="1124">
        <source>Equivalent length ratios L/D (multiples of the inside diameter)</source>
        <translation>当量长度比 L/D（管内径倍数）</translation>
    </message>
    <message id="1125">
        <source>Pressure budget along the critical path</source>
        <translation>最不利管路水压校核</translation>
    </message>
    <message id="1131">
        <source>Critical section</source>
        <translation>最不利点</translation>
    </message>
    <message id="1132">
        <source>System project</source>
        <translation>给水系统项目</translation>
    </message>
    <message id="1200">
        <source>Section</source>
        <translation>管段</translation>
    </message>
    <message id="1201">
        <source>From</source>
        <translation>上游管段</translation>
    </message>
    <message id="1202">
        <source>Fixture
units</source>
        <translation>负荷
单位</translation>
    </message>
    <message id="1203">
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message id="1204">
        <source>Flow</source>
        <translation>流量</translation>
    </message>
    <message id="1205">
        <source>Length</source>
        <translation>管长</translation>
    </message>
    <message id="1206">
        <source>Rise</source>
        <translation>高差</translation>
    </message>
    <message id="1207">
        <source>90°
elbows</source>
        <translation>90°
弯头</translation>
    </message>
    <message id="1208">
        <source>45°
elbows</source>
        <translation>45°
弯头</translation>
    </message>
    <message id="1209">
        <source>Tees
run</source>
        <translation>三通
直流</translation>
    </message>
    <message id="1210">
        <source>Tees
branch</source>
        <translation>三通
分流</translation>
    </message>
    <message id="1211">
        <source>Gate
valves</source>
        <translation>闸阀
个数</translation>
    </message>
    <message id="1212">
        <source>Ball
valves</source>
        <translation>球阀
个数</translation>
    </message>
    <message id="1213">
        <source>Globe
valves</source>
        <translation>截止阀
个数</translation>
    </message>
    <message id="1214">
        <source>Check
valves</source>
        <translation>止回阀
个数</translation>
    </message>
    <message id="1215">
        <source>Extra equiv.
length</source>
        <translation>附加
当量长度</translation>
    </message>
    <message id="1216">
        <source>Device
loss</source>
        <translation>设备
损失</translation>
    </message>
    <message id="1217">
        <source>Required
pressure</source>
        <translation>所需最低
工作压力</translation>
    </message>
    <message id="1218">
        <source>Σ fixture
units</source>
        <translation>Σ 负荷
单位</translation>
    </message>
    <message id="1219">
        <source>Design
flow</source>
        <translation>设计秒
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
        <translation>单位水头
损失</translation>
    </message>
    <message id="1223">
        <source>Equivalent
length</source>
        <translation>当量
长度</translation>
    </message>
    <message id="1224">
        <source>Section
loss</source>
        <translation>管段
水头损失</translation>
    </message>
    <message id="1225">
        <source>Pressure
at end</source>
        <translation>末端
压力</translation>
    </message>
    <message id="1226">
        <source>Margin</source>
        <translation>富余压力</translation>
    </message>
    <message id="1227">
        <source>&amp;Fitting Columns</source>
        <translation>管件列(&amp;F)</translation>
    </message>
    <message id="1230">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="1231">
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message id="1232">
        <source>Insert rows</source>
        <translation>插入行</translation>
    </message>
    <message id="1233">
        <source>Delete rows</source>
        <translation>删除行</translation>
    </message>
    <message id="1234">
        <source>Move rows</source>
        <translation>移动行</translation>
    </message>
    <message id="1235">
        <source>Duplicate with subtree</source>
        <translation>连同下游复制</translation>
    </message>
    <message id="1236">
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message id="1237">
        <source>Change settings</source>
        <translation>更改设置</translation>
    </message>
    <message id="1240">
        <source>Distance from the supply</source>
        <translation>距供水点的距离</translation>
    </message>
    <message id="1241">
        <source>Pressure</source>
        <translation>压力</translation>
    </message>
    <message id="1242">
        <source>Static pressure</source>
        <translation>静水压力</translation>
    </message>
    <message id="1243">
        <source>Required pressure at the end</source>
        <translation>末端所需最低工作压力</translation>
    </message>
    <message id="1250">
        <source>S&amp;ystem...</source>
        <translation>给水系统(&amp;Y)...</translation>
    </message>
    <message id="1251">
        <source>System</source>
        <translation>给水系统</translation>
    </message>
    <message id="1252">
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message id="1253">
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message id="1254">
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message id="1255">
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message id="1256">
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message id="1257">
        <source>&amp;Recent Projects</source>
        <translation>最近的项目(&amp;R)</translation>
    </message>
    <message id="1258">
        <source>&amp;Import CSV...</source>
        <translation>导入 CSV(&amp;I)...</translation>
    </message>
    <message id="1259">
        <source>&amp;Export CSV...</source>
        <translation>导出 CSV(&amp;E)...</translation>
    </message>
    <message id="1260">
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message id="1261">
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message id="1262">
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message id="1263">
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message id="1264">
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message id="1265">
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message id="1266">
        <source>&amp;Add Row</source>
        <translation>添加行(&amp;A)</translation>
    </message>
    <message id="1267">
        <source>&amp;Insert Row Below</source>
        <translation>在下方插入行(&amp;I)</translation>
    </message>
    <message id="1268">
        <source>&amp;Delete Rows</source>
        <translation>删除行(&amp;D)</translation>
    </message>
    <message id="1269">
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message id="1270">
        <source>Move Do&amp;wn</source>
        <translation>下移(&amp;W)</translation>
    </message>
    <message id="1271">
        <source>D&amp;uplicate with Subtree</source>
        <translation>连同下游复制(&amp;U)</translation>
    </message>
    <message id="1273">
        <source>Supply pressure:</source>
        <translation>供水压力：</translation>
    </message>
    <message id="1274">
        <source>Unit:</source>
        <translation>单位：</translation>
    </message>
    <message id="1275">
        <source>Sizing:</source>
        <translation>管径确定方式：</translation>
    </message>
    <message id="1276">
        <source>by the style&apos;s limits</source>
        <translation>按选型方案的限值</translation>
    </message>
    <message id="1277">
        <source>by the pressure budget</source>
        <translation>按可用压力分配</translation>
    </message>
    <message id="1278">
        <source>Required, valves:</source>
        <translation>所需最低工作压力 冲洗阀：</translation>
    </message>
    <message id="1279">
        <source>Required, tanks:</source>
        <translation>水箱及其他：</translation>
    </message>
    <message id="1280">
        <source>Style:</source>
        <translation>选型方案：</translation>
    </message>
    <message id="1281">
        <source>System project (*.qsys)|*.qsys|All files (*.*)|*.*</source>
        <translation>给水系统项目 (*.qsys)|*.qsys|所有文件 (*.*)|*.*</translation>
    </message>
    <message id="1282">
        <source>CSV table of sections (*.csv)|*.csv|All files (*.*)|*.*</source>
        <translation>管段表 CSV (*.csv)|*.csv|所有文件 (*.*)|*.*</translation>
    </message>
    <message id="1283">
        <source>Open System Project</source>
        <translation>打开给水系统项目</translation>
    </message>
    <message id="1284">
        <source>Save System Project</source>
        <translation>保存给水系统项目</translation>
    </message>
    <message id="1285">
        <source>Import Sections</source>
        <translation>导入管段</translation>
    </message>
    <message id="1286">
        <source>Export Sections</source>
        <translation>导出管段</translation>
    </message>
    <message id="1287">
        <source>The project has changes that are not saved. Save them?</source>
        <translation>项目有未保存的更改。是否保存？</translation>
    </message>
    <message id="1288">
        <source>The project cannot be opened:</source>
        <translation>无法打开项目：</translation>
    </message>
    <message id="1289">
        <source>Critical section:</source>
        <translation>最不利点：</translation>
    </message>
    <message id="1290">
        <source>margin</source>
        <translation>富余压力</translation>
    </message>
    <message id="1291">
        <source>Margin below zero at</source>
        <translation>富余压力为负的管段：</translation>
    </message>
    <message id="1292">
        <source>Nothing is computed until the tree is whole:</source>
        <translation>枝状管网连接正确之前不进行计算：</translation>
    </message>
    <message id="1293">
        <source>The paste is too large; nothing was pasted.</source>
        <translation>粘贴内容过大，未粘贴任何内容。</translation>
    </message>
    <message id="1294">
        <source>(the project&apos;s own)</source>
        <translation>（项目自带）</translation>
    </message>
    <message id="1295">
        <source>Profile of:</source>
        <translation>压力曲线：</translation>
    </message>
    <message id="1296">
        <source>the critical path</source>
        <translation>最不利管路</translation>
    </message>
    <message id="1297">
        <source>Pressure profile</source>
        <translation>压力曲线图</translation>
    </message>
    <message id="1298">
        <source>The sections cannot be imported:</source>
        <translation>无法导入管段：</translation>
    </message>
    <message id="1299">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="1300">
        <source>Typed values converted:</source>
        <translation>已换算输入值：</translation>
    </message>
    <message id="1301">
        <source>Not pasted, no column of that name:</source>
        <translation>无对应列、未粘贴的列：</translation>
    </message>
    <message id="1302">
        <source>Allowable
loss rate</source>
        <translation>允许单位
水头损失</translation>
    </message>
    <message id="1303">
        <source>The file has been changed on disk since this window read or saved it. Save over it?</source>
        <translation>此文件在本窗口读取或保存之后已在磁盘上被更改。是否覆盖保存？</translation>
    </message>
    <message id="1304">
        <source>The file has been changed on disk since this window read or saved it.</source>
        <translation>此文件在本窗口读取或保存之后已在磁盘上被更改。</translation>
    </message>
    <message id="1305">
        <source>The file is not a regular file (a pipe, a device or a folder).</source>
        <translation>不是普通文件（管道、设备或文件夹）。</translation>
    </message>
    <message id="1306">
        <source>The file is too large.</source>
        <translation>文件过大。</translation>
    </message>
    <message id="1350">
        <source>The settings file could not be read:
[%s]
It is left as it is, and the files beside the program are used.</source>
        <translation>无法读取设置文件：
[%s]
该文件保持不变，改用程序所在文件夹中的文件。</translation>
    </message>
    <message id="1351">
        <source>Saved styles that could not be read have been kept in
[%s]
and the other styles are loaded.</source>
        <translation>无法读取的已保存管径选型方案已保存到
[%s]
其他方案已载入。</translation>
    </message>
    <message id="1352">
        <source>Saved styles that could not be read are skipped (values %s of the CFG section of the settings file).</source>
        <translation>已跳过无法读取的已保存管径选型方案（设置文件 CFG 节中的值 %s）。</translation>
    </message>
    <message id="1400">
        <source>[in]</source>
        <translation>[英寸]</translation>
    </message>
    <message id="1401">
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message id="1402">
        <source>Steel pipe, Schedule 40 (ASTM A53)</source>
        <translation>美标钢管 SCH40 (ASTM A53)</translation>
    </message>
    <message id="1403">
        <source>Copper tube, type K (ASTM B88)</source>
        <translation>美标 K 型铜管 (ASTM B88)</translation>
    </message>
    <message id="1404">
        <source>Copper tube, type L (ASTM B88)</source>
        <translation>美标 L 型铜管 (ASTM B88)</translation>
    </message>
    <message id="1405">
        <source>PEX tubing, CTS SDR 9 (ASTM F876)</source>
        <translation>美标交联聚乙烯管 CTS SDR9 (ASTM F876)</translation>
    </message>
    <message id="1406">
        <source>PVC pipe, Schedule 40 (ASTM D1785)</source>
        <translation>美标硬聚氯乙烯管 SCH40 (ASTM D1785)</translation>
    </message>
    <message id="1407">
        <source>Copper tube (EN 1057)</source>
        <translation>欧标铜管 (EN 1057)</translation>
    </message>
    <message id="1408">
        <source>PE100 pipe, SDR 11 (ISO 4427-2)</source>
        <translation>PE100 给水管 SDR11 (ISO 4427-2)</translation>
    </message>
    <message id="1409">
        <source>PE100 pipe, SDR 17 (ISO 4427-2)</source>
        <translation>PE100 给水管 SDR17 (ISO 4427-2)</translation>
    </message>
    <message id="1410">
        <source>Welded steel pipe, galvanised (GB/T 3091)</source>
        <translation>焊接钢管 / 镀锌钢管 (GB/T 3091)</translation>
    </message>
    <message id="1411">
        <source>PP-R pipe, series S5 (SDR 11)</source>
        <translation>PP-R 给水管 S5 系列 (SDR11)</translation>
    </message>
    <message id="1412">
        <source>PP-R pipe, series S4 (SDR 9)</source>
        <translation>PP-R 给水管 S4 系列 (SDR9)</translation>
    </message>
    <message id="1413">
        <source>PP-R pipe, series S3.2 (SDR 7.4)</source>
        <translation>PP-R 给水管 S3.2 系列 (SDR7.4)</translation>
    </message>
    <message id="1414">
        <source>CPVC tubing, CTS SDR 11 (ASTM D2846)</source>
        <translation>美标氯化聚氯乙烯管 CTS SDR11 (ASTM D2846)</translation>
    </message>
    <message id="1415">
        <source>Steel tube, medium series (EN 10255)</source>
        <translation>欧标焊接钢管 中型系列 (EN 10255)</translation>
    </message>
    <message id="1500">
        <source>expected %1 fields, found %2</source>
        <translation>应有 %1 个字段，实有 %2 个</translation>
    </message>
    <message id="1501">
        <source>not a fixture key (letters, digits and _ only):</source>
        <translation>不是器具代号（仅限字母、数字和 _）：</translation>
    </message>
    <message id="1502">
        <source>The fixture is named twice:</source>
        <translation>器具重复定义：</translation>
    </message>
    <message id="1503">
        <source>The flushing is neither valve, tank nor empty:</source>
        <translation>冲洗方式应为 valve、tank 或空白：</translation>
    </message>
    <message id="1504">
        <source>unknown fixture %1 (not in %2)</source>
        <translation>未知器具 %1（%2 中没有）</translation>
    </message>
    <message id="1505">
        <source>An item of the fixture list is empty</source>
        <translation>器具列表中有空项</translation>
    </message>
    <message id="1506">
        <source>A section gives fixtures or fixture_units and curve, not both</source>
        <translation>管段只能填写 fixtures，或填写 fixture_units 和 curve，不能同时填写</translation>
    </message>
    <message id="1507">
        <source>%1 has no value under %2 in the fixture library</source>
        <translation>器具库中 %1 没有 %2 的数值</translation>
    </message>
    <message id="1508">
        <source>The load passes the last row of the table of the method:</source>
        <translation>负荷超出该计算方法表格的最后一行：</translation>
    </message>
    <message id="1509">
        <source>The method lacks a parameter or has one out of range:</source>
        <translation>计算方法缺少参数或参数超出范围：</translation>
    </message>
    <message id="1550">
        <source>needs a pressure-reducing valve or a zone</source>
        <translation>需设减压阀或竖向分区</translation>
    </message>
    <message id="1551">
        <source>not a size of the style&apos;s material:</source>
        <translation>不是该管材的公称直径：</translation>
    </message>
    <message id="1552">
        <source>the fixed size lies outside the style&apos;s limits</source>
        <translation>指定管径超出样式的限值</translation>
    </message>
    <message id="1553">
        <source>the pressure-reducing valve is set above its inlet pressure</source>
        <translation>减压阀的设定压力高于其进口压力</translation>
    </message>
    <message id="1554">
        <source>not a value this setting takes:</source>
        <translation>该设置不接受此值：</translation>
    </message>
    <message id="1600">
        <source> (%1 more)</source>
        <translation>（另有 %1 处）</translation>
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
        <translation>壁厚</translation>
    </message>
    <message id="1604">
        <source>*: the unit of the style (kPa for metric sizes, psi for inch sizes), which changes with the style</source>
        <translation>*：随选型方案而定的单位（公称直径为毫米制时为 kPa，英制时为 psi），更换方案时随之改变</translation>
    </message>
    <message id="1606">
        <source>valve</source>
        <translation>冲洗阀</translation>
    </message>
    <message id="1607">
        <source>tank</source>
        <translation>冲洗水箱</translation>
    </message>
    <message id="1608">
        <source>%1 [A]</source>
        <translation>DN%1</translation>
    </message>
    <message id="1609">
        <source>Water-supply fixture units of the load curves (flushometer valves, flush tanks)</source>
        <translation>器具给水负荷单位 (FU)：按冲洗阀、冲洗水箱两条设计秒流量曲线换算流量；不是 GB 50015 的卫生器具给水当量</translation>
    </message>
    <message id="1610">
        <source>90° elbow</source>
        <translation>90° 弯头</translation>
    </message>
    <message id="1611">
        <source>45° elbow</source>
        <translation>45° 弯头</translation>
    </message>
    <message id="1612">
        <source>tee, run</source>
        <translation>三通直流</translation>
    </message>
    <message id="1613">
        <source>tee, branch</source>
        <translation>三通分流</translation>
    </message>
    <message id="1614">
        <source>gate valve</source>
        <translation>闸阀</translation>
    </message>
    <message id="1615">
        <source>ball valve</source>
        <translation>球阀</translation>
    </message>
    <message id="1616">
        <source>globe valve</source>
        <translation>截止阀</translation>
    </message>
    <message id="1617">
        <source>check valve</source>
        <translation>止回阀</translation>
    </message>
    <message id="1618">
        <source>valve</source>
        <translation>冲洗阀</translation>
    </message>
    <message id="1619">
        <source>tank</source>
        <translation>水箱</translation>
    </message>
    <message id="1651">
        <source>Fixtures</source>
        <translation>卫生器具</translation>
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
        <translation>减压阀
阀后压力</translation>
    </message>
    <message id="1655">
        <source>Boost</source>
        <translation>增压</translation>
    </message>
    <message id="1656">
        <source>Required
pressure</source>
        <translation>所需
压力</translation>
    </message>
    <message id="1657">
        <source>Static
pressure</source>
        <translation>静水
压力</translation>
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
        <translation>指定流量、指定管径列(&amp;O)</translation>
    </message>
    <message id="1661">
        <source>&amp;Pressure Devices (PRV, boost)</source>
        <translation>减压阀、增压列(&amp;P)</translation>
    </message>
    <message id="1662">
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message id="1663">
        <source>Export &amp;Results as CSV...</source>
        <translation>导出计算结果 CSV(&amp;R)...</translation>
    </message>
    <message id="1664">
        <source>Pick &amp;Fixtures...</source>
        <translation>选择卫生器具(&amp;F)...</translation>
    </message>
    <message id="1665">
        <source>Sizes fixed by hand:</source>
        <translation>指定管径的管段：</translation>
    </message>
    <message id="1666">
        <source>Static pressure above the limit:</source>
        <translation>静水压力超过限值的管段：</translation>
    </message>
    <message id="1668">
        <source>Fixture</source>
        <translation>卫生器具</translation>
    </message>
    <message id="1669">
        <source>Key</source>
        <translation>代号</translation>
    </message>
    <message id="1670">
        <source>Fixture units</source>
        <translation>卫生器具给水单位</translation>
    </message>
    <message id="1671">
        <source>Supply equivalents N</source>
        <translation>给水当量 N</translation>
    </message>
    <message id="1672">
        <source>Design flows V̇R [L/s]</source>
        <translation>计算流量 V̇R [L/s]</translation>
    </message>
    <message id="1673">
        <source>Min. flow
pressure</source>
        <translation>最低工作
压力</translation>
    </message>
    <message id="1674">
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message id="1677">
        <source>The fixture library cannot be read:</source>
        <translation>无法读取卫生器具库：</translation>
    </message>
    <message id="1678">
        <source>(computed)</source>
        <translation>（计算选定）</translation>
    </message>
    <message id="1679">
        <source>Supply
equivalents N</source>
        <translation>给水当量
N</translation>
    </message>
    <message id="1680">
        <source>Σ supply
equivalents N</source>
        <translation>Σ 给水当量
N</translation>
    </message>
    <message id="1681">
        <source>Design
flows V̇R</source>
        <translation>计算流量
V̇R</translation>
    </message>
    <message id="1682">
        <source>Σ design
flows V̇R</source>
        <translation>Σ 计算流量
V̇R</translation>
    </message>
    <message id="1700">
        <source>Design flow:</source>
        <translation>设计秒流量：</translation>
    </message>
    <message id="1701">
        <source>Load curves</source>
        <translation>负荷曲线</translation>
    </message>
    <message id="1702">
        <source>IPC table E103.3(3)</source>
        <translation>IPC 表 E103.3(3)</translation>
    </message>
    <message id="1703">
        <source>GB 50015, public buildings</source>
        <translation>GB 50015 公共建筑</translation>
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
        <translation>使用性质：</translation>
    </message>
    <message id="1707">
        <source>public</source>
        <translation>公共</translation>
    </message>
    <message id="1708">
        <source>private</source>
        <translation>私用</translation>
    </message>
    <message id="1709">
        <source>Valve curve:</source>
        <translation>冲洗阀曲线：</translation>
    </message>
    <message id="1710">
        <source>where any valve units</source>
        <translation>有任一冲洗阀时</translation>
    </message>
    <message id="1711">
        <source>where valve units ≥ half</source>
        <translation>冲洗阀当量占一半以上时</translation>
    </message>
    <message id="1712">
        <source>Use:</source>
        <translation>建筑用途：</translation>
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
        <translation>建筑类型：</translation>
    </message>
    <message id="1716">
        <source>Static limit:</source>
        <translation>静水压上限：</translation>
    </message>
    <message id="1717">
        <source>Local losses %:</source>
        <translation>局部损失 %：</translation>
    </message>
    <message id="1718">
        <source>Loss factor:</source>
        <translation>损失附加系数：</translation>
    </message>
    <message id="1719">
        <source>Fixtures:</source>
        <translation>卫生器具表：</translation>
    </message>
    <message id="1720">
        <source>Choose Fixture Library...</source>
        <translation>选择卫生器具表文件...</translation>
    </message>
    <message id="1721">
        <source>Program&apos;s Fixture Library</source>
        <translation>程序自带的卫生器具表</translation>
    </message>
    <message id="1722">
        <source>The fixture library cannot be used; the library in use is kept:</source>
        <translation>无法使用该卫生器具表，仍使用当前的卫生器具表：</translation>
    </message>
    <message id="1723">
        <source>Fixture library (*.dat)|*.dat|All files (*.*)|*.*</source>
        <translation>卫生器具表 (*.dat)|*.dat|所有文件 (*.*)|*.*</translation>
    </message>
    <message id="1724">
        <source>Open E&amp;xample</source>
        <translation>打开示例(&amp;X)</translation>
    </message>
    <message id="1725">
        <source>Design-flow method</source>
        <translation>设计秒流量计算方法</translation>
    </message>
    <message id="1726">
        <source>Method</source>
        <translation>计算方法</translation>
    </message>
    <message id="1727">
        <source>Formula</source>
        <translation>计算公式</translation>
    </message>
    <message id="1728">
        <source>Source</source>
        <translation>依据</translation>
    </message>
    <message id="1729">
        <source>Fixture library</source>
        <translation>卫生器具表</translation>
    </message>
    <message id="1730">
        <source>Static pressure limit</source>
        <translation>静水压上限</translation>
    </message>
    <message id="1731">
        <source>Allowances</source>
        <translation>损失附加</translation>
    </message>
    <message id="1732">
        <source>local losses %1 % of the straight-pipe friction loss; every friction loss × %2</source>
        <translation>局部损失为沿程水头损失的 %1 %，各管段沿程损失 × %2</translation>
    </message>
    <message id="1733">
        <source>Fixtures in the sections</source>
        <translation>各管段的卫生器具</translation>
    </message>
    <message id="1734">
        <source>Key</source>
        <translation>代号</translation>
    </message>
    <message id="1735">
        <source>Fixture</source>
        <translation>卫生器具</translation>
    </message>
    <message id="1736">
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message id="1737">
        <source>Flow
pressure</source>
        <translation>最低工作
压力</translation>
    </message>
    <message id="1738">
        <source>Fixed values, devices and flags</source>
        <translation>指定值、设备和警告</translation>
    </message>
    <message id="1739">
        <source>Fixed design
flow</source>
        <translation>指定
设计流量</translation>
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
        <translation>减压阀
设定压力</translation>
    </message>
    <message id="1742">
        <source>Boost</source>
        <translation>增压</translation>
    </message>
    <message id="1743">
        <source>Flag</source>
        <translation>警告</translation>
    </message>
    <message id="1744">
        <source>none</source>
        <translation>无</translation>
    </message>
    <message id="1745">
        <source>(default: %1)</source>
        <translation>（默认值：%1）</translation>
    </message>
    <message id="1746">
        <source>The program&apos;s load curves of the summed fixture units u: flow = a + b·u + c·u² + d·u³ [L/min], the pieces below</source>
        <translation>当量总数 u 的程序负荷曲线：流量 = a + b·u + c·u² + d·u³ [L/min]，各段系数见下表</translation>
    </message>
    <message id="1747">
        <source>Table E103.3(3) of the summed water supply fixture units: straight-line interpolation between printed rows, below the first row its first flow; 1 gpm = 0.0630902 L/s</source>
        <translation>给水器具单位总数查表 E103.3(3)：表中各行之间直线内插，小于第一行时取第一行流量；1 gpm = 0.0630902 L/s</translation>
    </message>
    <message id="1748">
        <source>not less than the largest single %1, not more than the sum of the %1</source>
        <translation>不小于最大一个卫生器具的 %1，不大于 %1 之和</translation>
    </message>
    <message id="1749">
        <source>continuous flows (the flow column) are added to the result</source>
        <translation>连续流量（流量列）加在结果上</translation>
    </message>
    <message id="1750">
        <source>Riser diagram</source>
        <translation>给水系统图</translation>
    </message>
    <message id="1751">
        <source>Label:</source>
        <translation>标注:</translation>
    </message>
    <message id="1752">
        <source>design flow</source>
        <translation>设计流量</translation>
    </message>
    <message id="1753">
        <source>section loss</source>
        <translation>管段损失</translation>
    </message>
    <message id="1754">
        <source>pressure at end</source>
        <translation>末端压力</translation>
    </message>
    <message id="1755">
        <source>Colour:</source>
        <translation>着色:</translation>
    </message>
    <message id="1756">
        <source>none</source>
        <translation>无</translation>
    </message>
    <message id="1757">
        <source>margin</source>
        <translation>富余压力</translation>
    </message>
    <message id="1758">
        <source>Fit</source>
        <translation>适应窗口</translation>
    </message>
    <message id="1759">
        <source>Save Riser &amp;Diagram...</source>
        <translation>保存给水系统图(&amp;D)...</translation>
    </message>
    <message id="1760">
        <source>Drawing (*.svg *.pdf *.png)|*.svg *.pdf *.png|SVG image (*.svg)|*.svg|PDF document (*.pdf)|*.pdf|PNG image (*.png)|*.png</source>
        <translation>图纸 (*.svg *.pdf *.png)|*.svg *.pdf *.png|SVG 图像 (*.svg)|*.svg|PDF 文档 (*.pdf)|*.pdf|PNG 图像 (*.png)|*.png</translation>
    </message>
    <message id="1761">
        <source>Supply</source>
        <translation>供水引入点</translation>
    </message>
    <message id="1764">
        <source>row with a fault</source>
        <translation>有错误的行</translation>
    </message>
    <message id="1766">
        <source>Zoom with the wheel or + and −, move by dragging or with the arrow keys, Home fits the diagram to the window; a click on a pipe chooses its row.</source>
        <translation>用滚轮或 + 和 − 缩放，拖动或用方向键移动，Home 使全图适应窗口；单击管段即选中其所在行。</translation>
    </message>
    <message id="1767">
        <source>The chart, the calculation sheet and the system window cannot be opened: their library did not load.</source>
        <translation>无法打开水头损失图、计算书和给水系统窗口：其程序库未能加载。</translation>
    </message>
</context>
</TS>
