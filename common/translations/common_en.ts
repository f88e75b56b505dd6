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
