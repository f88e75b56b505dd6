<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>keybear</name>
    <message>
        <source>键的型式请输入1(A型)、2(B型)或3(C型)!</source>
        <translation>Enter the key form as 1 (form A), 2 (form B) or 3 (form C)!</translation>
    </message>
    <message>
        <source>功率不能为负数!</source>
        <translation>The power must not be negative!</translation>
    </message>
    <message>
        <source>转速必须大于0!</source>
        <translation>The speed must be greater than 0!</translation>
    </message>
    <message>
        <source>轴径必须大于0!</source>
        <translation>The shaft diameter must be greater than 0!</translation>
    </message>
    <message>
        <source>键高必须大于0!</source>
        <translation>The key height must be greater than 0!</translation>
    </message>
    <message>
        <source>键宽不能为负数!</source>
        <translation>The key width must not be negative!</translation>
    </message>
    <message>
        <source>键的工作长度必须大于0!请检查键长和键宽.</source>
        <translation>The effective length of the key must be greater than 0! Please check the key length and width.</translation>
    </message>
    <message>
        <source>输入的数值太大, 无法计算!</source>
        <translation>The numbers entered are too large to calculate!</translation>
    </message>
    <message>
        <source>键校核: 按轴传递的功率和转速校核 A、B、C 型平键的挤压应力。
用法:
  keybear                          打开键校核窗口
  keybear --batch P n d 型式 b h L  计算挤压应力 (MPa) 并输出
      P 功率(KW)  n 转速(r/min)  d 轴径(mm)  型式 1=A型 2=B型 3=C型
      b 键宽(mm)  h 键高(mm)  L 键长(mm)
  keybear --grab 文件.png           保存窗口图片后退出
</source>
        <translation>Key check: the bearing (surface) pressure of a parallel key of form A, B or C from the power and speed of its shaft.
Usage:
  keybear                            open the key check window
  keybear --batch P n d FORM b h L   calculate and print the bearing pressure (MPa)
      P power (kW)  n speed (r/min)  d shaft diameter (mm)  FORM 1=form A 2=form B 3=form C
      b key width (mm)  h key height (mm)  L key length (mm)
  keybear --grab FILE.png            save a picture of the window and exit
</translation>
    </message>
    <message>
        <source>型式</source>
        <translation>FORM</translation>
    </message>
</context>
<context>
    <name>keybear::Form1</name>
    <message>
        <source>键校核</source>
        <translation>Key Check</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>功率(KW)</source>
        <translation>Power (kW)</translation>
    </message>
    <message>
        <source>转速(r/min)</source>
        <translation>Speed (r/min)</translation>
    </message>
    <message>
        <source>轴径(mm)</source>
        <translation>Shaft diameter (mm)</translation>
    </message>
    <message>
        <source>A型1，B型2，C型3</source>
        <translation>Form: A = 1, B = 2, C = 3</translation>
    </message>
    <message>
        <source>键宽b(mm)</source>
        <translation>Key width b (mm)</translation>
    </message>
    <message>
        <source>键高h(mm)</source>
        <translation>Key height h (mm)</translation>
    </message>
    <message>
        <source>键长L(mm)</source>
        <translation>Key length L (mm)</translation>
    </message>
    <message>
        <source>许用挤压应力(MPa)</source>
        <translation>Allowable bearing pressure (MPa)</translation>
    </message>
    <message>
        <source>校核强度</source>
        <translation>Strength check</translation>
    </message>
    <message>
        <source>计算挤压应力</source>
        <translation>Calculate bearing pressure</translation>
    </message>
    <message>
        <source>挤压应力为(MPa)</source>
        <translation>Bearing pressure (MPa)</translation>
    </message>
    <message>
        <source>超过许用挤压应力</source>
        <translation>Exceeds the allowable bearing pressure</translation>
    </message>
</context>
</TS>
