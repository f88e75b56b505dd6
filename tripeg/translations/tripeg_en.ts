<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>tripeg</name>
    <message>
        <source>螺纹计算: 普通螺纹的极限尺寸、三针测量值和螺纹塞规尺寸。
用法:
  tripeg                            打开螺纹计算窗口
  tripeg --batch d P 外螺纹 内螺纹    计算并输出每个结果框 (名称&lt;TAB&gt;内容)
      d 公称直径(mm)  P 螺距(mm)
      外螺纹公差带 6f、6g 或 6h  内螺纹公差带 5H、6H 或 7H
  tripeg --grab 文件.png             保存窗口图片后退出
</source>
        <translation>Thread calculator: limits of size, measurement over three wires and thread plug gauges of an ISO metric thread.
Usage:
  tripeg                              open the thread calculator window
  tripeg --batch d P EXT INT          calculate and print every result box (name&lt;TAB&gt;text)
      d nominal diameter (mm)  P pitch (mm)
      EXT tolerance class of the external thread 6f, 6g or 6h  INT of the internal thread 5H, 6H or 7H
  tripeg --grab FILE.png              save a picture of the window and exit
</translation>
    </message>
    <message>
        <source>外螺纹公差带只能是 6f、6g 或 6h: </source>
        <translation>The tolerance class of the external thread must be 6f, 6g or 6h: </translation>
    </message>
    <message>
        <source>内螺纹公差带只能是 5H、6H 或 7H: </source>
        <translation>The tolerance class of the internal thread must be 5H, 6H or 7H: </translation>
    </message>
    <message>
        <source>公称直径必须大于0!</source>
        <translation>The nominal diameter must be greater than 0!</translation>
    </message>
    <message>
        <source>公称直径必须小于%1 mm!</source>
        <translation>The nominal diameter must be less than %1 mm!</translation>
    </message>
    <message>
        <source>螺距必须大于0!</source>
        <translation>The pitch must be greater than 0!</translation>
    </message>
    <message>
        <source>三针表中没有这个螺距, 请输入标准螺距:
</source>
        <translation>The wire table has no such pitch. Please enter a standard pitch:
</translation>
    </message>
    <message>
        <source>公称直径太小: 小径 D1 = d - 1.0825P 不大于0!</source>
        <translation>The nominal diameter is too small: the minor diameter D1 = d - 1.0825P is not greater than 0!</translation>
    </message>
</context>
<context>
    <name>tripeg::Form1</name>
    <message>
        <source>Tripeg参数及三针测量值</source>
        <translation>Tripeg - Thread Sizes and Three-Wire Measurement</translation>
    </message>
    <message>
        <source>大径 (mm)</source>
        <translation>Major diameter (mm)</translation>
    </message>
    <message>
        <source>上偏差 (mm)</source>
        <translation>Upper deviation (mm)</translation>
    </message>
    <message>
        <source>下偏差 (mm)</source>
        <translation>Lower deviation (mm)</translation>
    </message>
    <message>
        <source>中径 (mm)</source>
        <translation>Pitch diameter (mm)</translation>
    </message>
    <message>
        <source>小径 (mm)</source>
        <translation>Minor diameter (mm)</translation>
    </message>
    <message>
        <source>量针直径 (mm)</source>
        <translation>Wire diameter (mm)</translation>
    </message>
    <message>
        <source>M值 (mm)</source>
        <translation>Measurement over wires M (mm)</translation>
    </message>
    <message>
        <source>输入螺纹尺寸</source>
        <translation>Thread size</translation>
    </message>
    <message>
        <source>公称直径</source>
        <translation>Nominal diameter</translation>
    </message>
    <message>
        <source>螺距</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>计 算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>结 束</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>外螺纹三针测量M值</source>
        <translation>Measurement over three wires M of the external thread</translation>
    </message>
    <message>
        <source>优先选用三针</source>
        <translation>Preferred wire</translation>
    </message>
    <message>
        <source>M值</source>
        <translation>M</translation>
    </message>
    <message>
        <source>其次选用三针</source>
        <translation>Second-choice wire</translation>
    </message>
    <message>
        <source>中径</source>
        <translation>Pitch diameter</translation>
    </message>
    <message>
        <source>三针尺寸</source>
        <translation>Wire size</translation>
    </message>
    <message>
        <source>外螺纹参数</source>
        <translation>External thread</translation>
    </message>
    <message>
        <source>大径</source>
        <translation>Major diameter</translation>
    </message>
    <message>
        <source>内螺纹参数</source>
        <translation>Internal thread</translation>
    </message>
    <message>
        <source>小径</source>
        <translation>Minor diameter</translation>
    </message>
    <message>
        <source>通塞规参数</source>
        <translation>GO plug gauge</translation>
    </message>
    <message>
        <source>止塞规参数</source>
        <translation>NOT GO plug gauge</translation>
    </message>
</context>
</TS>
