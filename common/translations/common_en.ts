<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>HelpWindow</name>
    <message>
        <source>找不到用户指南。请重新安装本软件。</source>
        <translation>The user guide cannot be found. Please install the software again.</translation>
    </message>
    <message>
        <source>用户指南</source>
        <translation>User Guide</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>%1 是空的: 应为一个十进制数</source>
        <translation>%1 is empty: it should be a decimal number</translation>
    </message>
    <message>
        <source>%1 应为一个十进制数 (如 12、-0.5 或 2.5e3), “%2”不是</source>
        <translation>%1 should be a decimal number (such as 12, -0.5 or 2.5e3), &quot;%2&quot; is not</translation>
    </message>
    <message>
        <source>  %1 --help       显示本说明后退出
  %1 --version    显示版本后退出
  %1 --lang en    界面、提示和输出用英文 (English)
  另可用 Qt 的窗口选项, 如 -platform 平台名、-style 风格名、-reverse
用户指南: %2 (在程序中按 F1 打开)
</source>
        <translation>  %1 --help       show this help and exit
  %1 --version    show the version and exit
  %1 --lang en    English windows, messages and output (--lang zh: Chinese)
  Qt&apos;s window options work too, such as -platform NAME, -style NAME, -reverse
User guide: %2 (F1 in the program opens it)
</translation>
    </message>
    <message>
        <source>%1: %2 须是第一个参数 (用 %1 --help 查看用法)
</source>
        <translation>%1: %2 must be the first argument (%1 --help shows the usage)
</translation>
    </message>
    <message>
        <source>%1: 不认识的选项 %2 (用 %1 --help 查看全部选项)
</source>
        <translation>%1: unknown option %2 (%1 --help lists all options)
</translation>
    </message>
    <message>
        <source>guide.md</source>
        <translation>guide.en.md</translation>
    </message>
    <message>
        <source>“%1”应为 -32768 到 32767 之间的整数!</source>
        <translation>&quot;%1&quot; should be a whole number from -32768 to 32767!</translation>
    </message>
    <message>
        <source>“%1”应为一个数 (如 12 或 2.5)!</source>
        <translation>&quot;%1&quot; should be a number (such as 12 or 2.5)!</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>没有写入该位置的权限</source>
        <translation>no permission to write there</translation>
    </message>
    <message>
        <source>该位置是只读的</source>
        <translation>the place is read-only</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>this is a folder</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>文件不能写入</source>
        <translation>the file cannot be written</translation>
    </message>
</context>
<context>
    <name>drawing</name>
    <message>
        <source>比例</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>制图</source>
        <translation>Drawn</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>审核</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>Program</translation>
    </message>
</context>
<context>
    <name>drawing::DrawingWindow</name>
    <message>
        <source>零件图</source>
        <translation>Part Drawing</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>导出(&amp;E)...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>打印失败：无法使用打印机。</source>
        <translation>Printing failed: the printer cannot be used.</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>导出零件图</source>
        <translation>Export Part Drawing</translation>
    </message>
    <message>
        <source>DXF 图形 (*.dxf);;SVG 图形 (*.svg);;PDF 文件 (*.pdf)</source>
        <translation>DXF drawings (*.dxf);;SVG drawings (*.svg);;PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>零件图只能导出为 DXF、SVG 或 PDF 文件。</source>
        <translation>A part drawing can only be exported as a DXF, SVG or PDF file.</translation>
    </message>
    <message>
        <source>无法写入文件“%1”。</source>
        <translation>Cannot write the file &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>tk</name>
    <message>
        <source>无法写入截图文件“%1”。</source>
        <translation>Cannot write the screenshot file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>无法写入截图文件“%1”：文件夹“%2”不存在。</source>
        <translation>Cannot write the screenshot file &quot;%1&quot;: the folder &quot;%2&quot; does not exist.</translation>
    </message>
</context>
<context>
    <name>tk::Toolkit</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>tk::helpMenuBar</name>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>用户指南(&amp;H)</source>
        <translation>User &amp;Guide</translation>
    </message>
</context>
<context>
    <name>tk::languageMenu</name>
    <message>
        <source>界面语言已改为 %1, 下次启动时生效。现在重新启动程序吗?</source>
        <translation>The interface language is now %1 from the next start. Restart the program now?</translation>
    </message>
</context>
</TS>
