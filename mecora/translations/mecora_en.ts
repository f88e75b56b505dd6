<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CMecoraApp</name>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Save changes to &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>mecora::CAboutDlg</name>
    <message>
        <source>关于Mecora</source>
        <translation>About Mecora</translation>
    </message>
    <message>
        <source>Mecora 1.0 版</source>
        <translation>Mecora Version 1.0</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>mecora::CDropMenuButton</name>
    <message>
        <source>圆整到系列大值</source>
        <translation>Round up to the next series value</translation>
    </message>
    <message>
        <source>圆整到系列小值</source>
        <translation>Round down to the next series value</translation>
    </message>
</context>
<context>
    <name>mecora::CMainFrame</name>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>大写</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>滚动</source>
        <translation>SCRL</translation>
    </message>
</context>
<context>
    <name>mecora::CMecoraView</name>
    <message>
        <source>零件图(&amp;G)...</source>
        <translation>Part &amp;Drawing...</translation>
    </message>
    <message>
        <source>文档中还没有键或弹簧设计，没有零件图可显示。</source>
        <translation>The document holds no key or spring design yet: there is no part drawing to show.</translation>
    </message>
    <message>
        <source>打印失败：无法写入文件“%1”。</source>
        <translation>Printing failed: cannot write the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>打印失败：没有可用的打印机。</source>
        <translation>Printing failed: no printer is available.</translation>
    </message>
    <message>
        <source>打印失败：无法使用打印机“%1”。</source>
        <translation>Printing failed: cannot use the printer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>关闭打印预览模式</source>
        <translation>Close the print preview</translation>
    </message>
    <message>
        <source>取消预阅</source>
        <translation>Close Preview</translation>
    </message>
</context>
<context>
    <name>mecora::WindowList</name>
    <message>
        <source>激活此窗口</source>
        <translation>Activate this window</translation>
    </message>
    <message>
        <source>更多窗口...</source>
        <translation>More Windows...</translation>
    </message>
    <message>
        <source>列出全部窗口以供选择</source>
        <translation>List all windows to choose from</translation>
    </message>
    <message>
        <source>选择窗口</source>
        <translation>Select Window</translation>
    </message>
    <message>
        <source>选择窗口(&amp;W):</source>
        <translation>Select &amp;window:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>mecora::batch</name>
    <message>
        <source>文件 输出.pdf</source>
        <translation>FILE OUT.pdf</translation>
    </message>
    <message>
        <source>打开文档, 把它的打印页写成 PDF 文件</source>
        <translation>open the document and write its printed page as a PDF file</translation>
    </message>
    <message>
        <source>输出.dxf|.svg|.pdf 文件</source>
        <translation>OUT.dxf|.svg|.pdf FILE</translation>
    </message>
    <message>
        <source>打开文档, 把键或弹簧设计的零件图写成 DXF、SVG 或 PDF 文件</source>
        <translation>open the document and write the part drawing of its key or spring design as a DXF, SVG or PDF file</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>打开文档, 输出它的设计报告 (与生成的报告文本相同)</source>
        <translation>open the document and print its design report (the same text as an exported report)</translation>
    </message>
    <message>
        <source>种类 d L 配合 [用途] --power P --speed n [选项] --save 文件</source>
        <translation>KIND d L FIT [USE] --power P --speed n [OPTIONS] --save FILE</translation>
    </message>
    <message>
        <source>按键设计向导设计键并保存为文档 (见下)</source>
        <translation>design a key the way the key design wizard does and save it as a document (see below)</translation>
    </message>
    <message>
        <source>文件 输出.txt</source>
        <translation>FILE OUT.txt</translation>
    </message>
    <message>
        <source>打开文档, 把键设计报告写成文本文件 (GBK)</source>
        <translation>open the document and write its key design report as a text file (GBK; plain ASCII in English)</translation>
    </message>
    <message>
        <source>键=值 ... --save 文件</source>
        <translation>KEY=VALUE ... --save FILE</translation>
    </message>
    <message>
        <source>按弹簧设计向导设计弹簧并保存为文档 (键见下)</source>
        <translation>design a spring the way the spring design wizard does and save it as a document (keys below)</translation>
    </message>
    <message>
        <source>键=值 ... [--sort 列] [--limit N] [--csv 文件] [--json 文件]</source>
        <translation>KEY=VALUE ... [--sort COLUMN] [--limit N] [--csv FILE] [--json FILE]</translation>
    </message>
    <message>
        <source>弹簧选型: 列出满足设计条件的全部弹簧 (键见下)</source>
        <translation>spring search: list every spring that meets the design conditions (keys below)</translation>
    </message>
    <message>
        <source>打开文档, 把弹簧设计报告写成文本文件 (GBK)</source>
        <translation>open the document and write its spring design report as a text file (GBK; plain ASCII in English)</translation>
    </message>
    <message>
        <source>零件设计工作台: 设计并校核标准键和圆柱螺旋弹簧, 输出设计报告。
</source>
        <translation>Part design workbench: designs and checks standard keys and cylindrical helical springs, and writes their design reports.
</translation>
    </message>
    <message>
        <source>用法:
  mecora                   打开工作台, 新建一个文档
  mecora 文件              打开工作台和该文档
  mecora /p 文件           用默认打印机打印该文档后退出
  mecora --grab 图片.png   保存主窗口图片后退出
</source>
        <translation>Usage:
  mecora                   open the workbench with a new document
  mecora FILE              open the workbench and the document
  mecora /p FILE           print the document on the default printer and exit
  mecora --grab IMAGE.png  save a picture of the main window and exit
</translation>
    </message>
</context>
<context>
    <name>mecora::commands</name>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>建立新文档</source>
        <translation>Create a new document</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>打开一个现有文档</source>
        <translation>Open an existing document</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>关闭活动文档</source>
        <translation>Close the active document</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>保存活动文档</source>
        <translation>Save the active document</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>将活动文档以一个新文件名保存</source>
        <translation>Save the active document under a new name</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>打印设置(&amp;R)...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>改变打印机及打印选项</source>
        <translation>Change the printer and the printing options</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>打印活动文档</source>
        <translation>Print the active document</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>显示整页</source>
        <translation>Show the whole page as it will be printed</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>最近文件</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>打开该文档</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档</source>
        <translation>Quit the application; asks to save the documents</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>撤消(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>撤消最后一步操作</source>
        <translation>Undo the last action</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>剪切被选对象并将其置于剪贴板上</source>
        <translation>Cut the selection and put it on the clipboard</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>复制被选对象并将其置于剪贴板上</source>
        <translation>Copy the selection and put it on the clipboard</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>插入剪贴板内容</source>
        <translation>Insert the contents of the clipboard</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>工具栏(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏</source>
        <translation>Show or hide the toolbar</translation>
    </message>
    <message>
        <source>显隐工具栏</source>
        <translation>Toggle Toolbar</translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>显隐状态栏</source>
        <translation>Toggle Status Bar</translation>
    </message>
    <message>
        <source>新建窗口(&amp;N)</source>
        <translation>&amp;New Window</translation>
    </message>
    <message>
        <source>为活动文档打开另一个窗口</source>
        <translation>Open another window on the active document</translation>
    </message>
    <message>
        <source>新建窗口</source>
        <translation>New Window</translation>
    </message>
    <message>
        <source>层叠(&amp;C)</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>排列窗口成相互重叠</source>
        <translation>Arrange the windows so that they overlap</translation>
    </message>
    <message>
        <source>层叠窗口</source>
        <translation>Cascade Windows</translation>
    </message>
    <message>
        <source>平铺(&amp;T)</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>排列窗口成互不重叠</source>
        <translation>Arrange the windows side by side, not overlapping</translation>
    </message>
    <message>
        <source>平铺窗口</source>
        <translation>Tile Windows</translation>
    </message>
    <message>
        <source>排列图标(&amp;A)</source>
        <translation>&amp;Arrange Icons</translation>
    </message>
    <message>
        <source>将图标排列在窗口底部</source>
        <translation>Arrange the icons at the bottom of the window</translation>
    </message>
    <message>
        <source>排列图标</source>
        <translation>Arrange Icons</translation>
    </message>
    <message>
        <source>键设计</source>
        <translation>Key Design</translation>
    </message>
    <message>
        <source>键校核</source>
        <translation>Key Check</translation>
    </message>
    <message>
        <source>弹簧设计</source>
        <translation>Spring Design</translation>
    </message>
    <message>
        <source>弹簧选型</source>
        <translation>Spring Search</translation>
    </message>
    <message>
        <source>列出满足设计条件的全部弹簧</source>
        <translation>List every spring that meets the design conditions</translation>
    </message>
    <message>
        <source>花键设计</source>
        <translation>Spline Design</translation>
    </message>
    <message>
        <source>零件图...</source>
        <translation>Part Drawing...</translation>
    </message>
    <message>
        <source>显示当前键或弹簧设计的零件图</source>
        <translation>Show the part drawing of the current key or spring design</translation>
    </message>
    <message>
        <source>零件图</source>
        <translation>Part Drawing</translation>
    </message>
    <message>
        <source>生成键设计报告</source>
        <translation>Export Key Design Report</translation>
    </message>
    <message>
        <source>生成弹簧设计报告</source>
        <translation>Export Spring Design Report</translation>
    </message>
    <message>
        <source>用户指南(&amp;H)</source>
        <translation>User &amp;Guide</translation>
    </message>
    <message>
        <source>打开用户指南, 到讲当前窗口的一节</source>
        <translation>Open the user guide at the section about the current window</translation>
    </message>
    <message>
        <source>用户指南</source>
        <translation>User Guide</translation>
    </message>
    <message>
        <source>关于Mecora(&amp;A)...</source>
        <translation>&amp;About Mecora...</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>查看(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>窗口(&amp;W)</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>零件设计</source>
        <translation>&amp;Part Design</translation>
    </message>
</context>
<context>
    <name>mecora::document</name>
    <message>
        <source>零件图只能写成 .dxf、.svg 或 .pdf 文件: </source>
        <translation>A part drawing can only be written as a .dxf, .svg or .pdf file: </translation>
    </message>
    <message>
        <source>文档“%1”中没有可绘制的键或弹簧设计。</source>
        <translation>The document &quot;%1&quot; holds no key or spring design to draw.</translation>
    </message>
    <message>
        <source>无法打开文件“%1”：文件不存在或不能读取。</source>
        <translation>Cannot open the file &quot;%1&quot;: it does not exist or cannot be read.</translation>
    </message>
    <message>
        <source>无法打开文档“%1”：文件已损坏或不完整。</source>
        <translation>Cannot open the document &quot;%1&quot;: the file is damaged or incomplete.</translation>
    </message>
    <message>
        <source>无法打开文档“%1”：它不是已知版本的 Mecora 设计文件。</source>
        <translation>Cannot open the document &quot;%1&quot;: it is not a Mecora design file of a known version.</translation>
    </message>
    <message>
        <source>无法保存文档“%1”：文件不能写入，原来的文件保持不变。</source>
        <translation>Cannot save the document &quot;%1&quot;: the file cannot be written; the previous file is left as it was.</translation>
    </message>
    <message>
        <source>无法写入文件“%1”。</source>
        <translation>Cannot write the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>文档“%1”中没有键设计。</source>
        <translation>The document &quot;%1&quot; holds no key design.</translation>
    </message>
    <message>
        <source>文档“%1”中没有弹簧设计。</source>
        <translation>The document &quot;%1&quot; holds no spring design.</translation>
    </message>
    <message>
        <source>用法: mecora --design-spring 键=值 ... --save 文件
</source>
        <translation>Usage: mecora --design-spring KEY=VALUE ... --save FILE
</translation>
    </message>
    <message>
        <source>用法: mecora --search-spring 键=值 ... [--sort mass|D|Ho|margin] [--limit N] [--csv 文件] [--json 文件]
</source>
        <translation>Usage: mecora --search-spring KEY=VALUE ... [--sort mass|D|Ho|margin] [--limit N] [--csv FILE] [--json FILE]
</translation>
    </message>
    <message>
        <source>搜索了 %1 个候选方案, 合格的弹簧 %2 个.
</source>
        <translation>Searched %1 candidates: %2 springs qualify.
</translation>
    </message>
</context>
<context>
    <name>mecora::reportFile</name>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*.*)</source>
        <translation>Text files (*.txt);;All files (*.*)</translation>
    </message>
    <message>
        <source>无法生成报告文件“%1”：%2。</source>
        <translation>Cannot write the report file &quot;%1&quot;: %2.</translation>
    </message>
</context>
</TS>
