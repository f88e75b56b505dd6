<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>splinex</name>
    <message>
        <source>花键计算: 渐开线花键轴或花键孔的基本尺寸、公差、量棒测量值和公法线长度。
用法:
  splinex                       打开花键计算窗口
  splinex 文件.splx             打开保存的花键计算 (见 &quot;保存&quot;)
  splinex --batch 种类 Z M 压力角 公差等级 公差 配合长度 [量棒直径] [--save 文件]
                [--profile 齿形.dxf|.svg [--teeth N]]
      种类      shaft (渐开线花键轴) 或 hub (渐开线花键孔)
      Z  齿数 (10至100)     M  模数 (mm)
      压力角    30、37.5 或 45
      公差等级  4、5、6 或 7
      公差      花键轴 d、e、f、h、js 或 k; 花键孔 H
      配合长度  mm;  量棒直径  mm, 可省略
      输出结果窗口的每一个框: 名称&lt;TAB&gt;内容
      --save 文件  另将结果保存为 文件.txt
      --profile 齿形.dxf|齿形.svg [--teeth N]  另将齿形 (渐开线齿廓、齿根圆角、齿顶圆,
                   1:1, 误差小于 1 µm) 写成 DXF 或 SVG 文件; N 为齿数, 缺省为整圈
      退出码: 0 完成, 1 参数有误, 2 输入不符 (同参数输入窗口的提示), 3 文件无法保存
  splinex --batch --designation 标记 配合长度 [量棒直径] [选项]
      以花键标记代替种类至公差, 例如 --designation &quot;EXT 24z×2.5m×30R×5h GB/T 3478.1&quot;
  选项 (代替每一个框的输出):
      --table csv         输出图样上的花键参数表 (CSV, UTF-8)
      --table 表.dxf|表.svg  另将花键参数表写成 DXF 或 SVG 文件 (给 CAD 放到图样上)
      --inspect M=测量值 [pin=量棒直径]
                          由测得的跨棒距 (花键轴) 或棒间距 (花键孔) 求实际齿厚或齿槽宽
                          并判断是否合格; 量棒直径省略时用结果窗口的量棒
      --inspect W=测量值  由测得的公法线长度 (花键轴) 求实际齿厚并判断是否合格
      检测输出: 名称&lt;TAB&gt;数值; 退出码 0 合格, 4 不合格, 2 测量值不符
  splinex --grab 图片.png [种类 [Z M 压力角 公差等级 公差 配合长度 [量棒直径]]]
      打开窗口 (及参数输入或计算结果) 保存图片后退出
</source>
        <translation>Splinex: basic sizes, tolerances, measurement over pins and base tangent length of an involute spline shaft or hub.
Usage:
  splinex                       open the spline calculator window
  splinex FILE.splx             open a saved spline job (see &quot;Save&quot;)
  splinex --batch KIND Z M ANGLE GRADE CLASS LENGTH [PIN] [--save FILE]
                [--profile PROFILE.dxf|.svg [--teeth N]]
      KIND      shaft (external involute spline) or hub (internal involute spline)
      Z  number of teeth (10 to 100)     M  module (mm)
      ANGLE     pressure angle 30, 37.5 or 45
      GRADE     tolerance grade 4, 5, 6 or 7
      CLASS     tolerance class: shaft d, e, f, h, js or k; hub H
      LENGTH    length of engagement, mm;  PIN  pin diameter, mm, may be left out
      prints every box of the result window: name&lt;TAB&gt;text
      --save FILE  also saves the results as FILE.txt
      --profile PROFILE.dxf|PROFILE.svg [--teeth N]  also writes the tooth profile (involute flanks,
                   root fillets, tip circle, 1:1, within 1 um) as a DXF or SVG file; N teeth, the whole circle by default
      exit status: 0 done, 1 wrong arguments, 2 entries refused (as the parameter form refuses them), 3 file not written
  splinex --batch --designation DESIGNATION LENGTH [PIN] [OPTION]
      the spline&apos;s designation instead of KIND to CLASS, e.g. --designation &quot;EXT 24z x 2.5m x 30R x 5h GB/T 3478.1&quot;
  OPTION (instead of printing every box):
      --table csv         print the spline data table of the drawing (CSV, UTF-8)
      --table TABLE.dxf|TABLE.svg  also writes the spline data table as a DXF or SVG file (for CAD, onto the drawing)
      --inspect M=VALUE [pin=PIN]
                          the actual tooth thickness (shaft) or space width (hub) from the measured
                          dimension over or between pins, and whether it is good; without pin= the result window&apos;s pin
      --inspect W=VALUE   the actual tooth thickness from the measured base tangent length (shaft), and whether it is good
      inspection output: name&lt;TAB&gt;value; exit status 0 good, 4 not good, 2 measured value refused
  splinex --grab PICTURE.png [KIND [Z M ANGLE GRADE CLASS LENGTH [PIN]]]
      opens the window (with the parameter form or the results), saves its picture and exits
</translation>
    </message>
    <message>
        <source>--inspect 后面应为 M=测量值 [pin=量棒直径] 或 W=测量值: </source>
        <translation>--inspect must be followed by M=VALUE [pin=PIN] or W=VALUE: </translation>
    </message>
    <message>
        <source>--save 后面缺少文件名</source>
        <translation>--save needs a file name</translation>
    </message>
    <message>
        <source>--designation 只能给一次</source>
        <translation>--designation may be given only once</translation>
    </message>
    <message>
        <source>--designation 后面缺少花键标记</source>
        <translation>--designation needs a spline designation</translation>
    </message>
    <message>
        <source>--table 后面应为 csv, 或 .dxf、.svg 文件名</source>
        <translation>--table must be followed by csv, or a .dxf or .svg file name</translation>
    </message>
    <message>
        <source>--inspect 只能给一次</source>
        <translation>--inspect may be given only once</translation>
    </message>
    <message>
        <source>--inspect 后面缺少 M=测量值 或 W=测量值</source>
        <translation>--inspect needs M=VALUE or W=VALUE</translation>
    </message>
    <message>
        <source>--teeth 后面缺少齿数</source>
        <translation>--teeth needs a number of teeth</translation>
    </message>
    <message>
        <source> 后面缺少文件名</source>
        <translation> needs a file name</translation>
    </message>
    <message>
        <source>齿形只能写成 .dxf 或 .svg 文件: </source>
        <translation>The tooth profile can only be written as a .dxf or .svg file: </translation>
    </message>
    <message>
        <source>--teeth 的齿数应为 1 至 100 的整数: </source>
        <translation>The number of teeth of --teeth must be a whole number from 1 to 100: </translation>
    </message>
    <message>
        <source>--teeth 只与 --profile 一起使用</source>
        <translation>--teeth is used only together with --profile</translation>
    </message>
    <message>
        <source>--table 和 --inspect 不能同时使用</source>
        <translation>--table and --inspect cannot be used together</translation>
    </message>
    <message>
        <source>参数个数不对: --designation 标记之后应为配合长度和可省略的量棒直径</source>
        <translation>Wrong number of arguments: --designation DESIGNATION must be followed by the length of engagement and, if wanted, the pin diameter</translation>
    </message>
    <message>
        <source>参数个数不对</source>
        <translation>Wrong number of arguments</translation>
    </message>
    <message>
        <source>种类只能是 shaft 或 hub: </source>
        <translation>The kind must be shaft or hub: </translation>
    </message>
    <message>
        <source>压力角只能是 30、37.5 或 45: </source>
        <translation>The pressure angle must be 30, 37.5 or 45: </translation>
    </message>
    <message>
        <source>公差等级只能是 4、5、6 或 7: </source>
        <translation>The tolerance grade must be 4, 5, 6 or 7: </translation>
    </message>
    <message>
        <source>花键轴的公差只能是 d、e、f、h、js 或 k: </source>
        <translation>The tolerance class of a shaft must be d, e, f, h, js or k: </translation>
    </message>
    <message>
        <source>花键孔的公差只能是 H: </source>
        <translation>The tolerance class of a hub must be H: </translation>
    </message>
    <message>
        <source>配合长度</source>
        <translation>Length of engagement</translation>
    </message>
    <message>
        <source>量棒直径</source>
        <translation>Pin diameter</translation>
    </message>
    <message>
        <source>splinex: 无法写入文件 </source>
        <translation>splinex: cannot write the file </translation>
    </message>
    <message>
        <source>多余的右括号</source>
        <translation>closing parenthesis without an opening one</translation>
    </message>
    <message>
        <source>无法识别的内容</source>
        <translation>unrecognised text</translation>
    </message>
    <message>
        <source>括号嵌套太深</source>
        <translation>parentheses nested too deeply</translation>
    </message>
    <message>
        <source>结果超出范围</source>
        <translation>result out of range</translation>
    </message>
    <message>
        <source>除数为零</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>符号太多</source>
        <translation>too many signs</translation>
    </message>
    <message>
        <source>乘方嵌套太深</source>
        <translation>powers nested too deeply</translation>
    </message>
    <message>
        <source>负数不能开非整数次方</source>
        <translation>a negative number cannot be raised to a fractional power</translation>
    </message>
    <message>
        <source>%1 在 90° 的奇数倍处没有值</source>
        <translation>%1 has no value at odd multiples of 90°</translation>
    </message>
    <message>
        <source>%1 的参数应在 -1 至 1 之间</source>
        <translation>the argument of %1 must be between -1 and 1</translation>
    </message>
    <message>
        <source>%1 的参数不能为负数</source>
        <translation>the argument of %1 cannot be negative</translation>
    </message>
    <message>
        <source>%1 的参数应为正数</source>
        <translation>the argument of %1 must be positive</translation>
    </message>
    <message>
        <source>没有函数 %1</source>
        <translation>no function %1</translation>
    </message>
    <message>
        <source>缺少右括号</source>
        <translation>closing parenthesis missing</translation>
    </message>
    <message>
        <source>无法识别的名称 %1</source>
        <translation>unknown name %1</translation>
    </message>
    <message>
        <source>表达式不完整</source>
        <translation>the expression is incomplete</translation>
    </message>
    <message>
        <source>此处应为数、函数或括号</source>
        <translation>a number, a function or a parenthesis is expected here</translation>
    </message>
    <message>
        <source>此处应为数</source>
        <translation>a number is expected here</translation>
    </message>
    <message>
        <source>数值太大</source>
        <translation>number too large</translation>
    </message>
    <message>
        <source>表达式太长</source>
        <translation>The expression is too long</translation>
    </message>
    <message>
        <source>请输入算式, 例如 2*sin(30)+sqrt(2)</source>
        <translation>Please enter an expression, e.g. 2*sin(30)+sqrt(2)</translation>
    </message>
    <message>
        <source>第 %1 个字符处: %2</source>
        <translation>At character %1: %2</translation>
    </message>
    <message>
        <source>角度太长</source>
        <translation>The angle is too long</translation>
    </message>
    <message>
        <source>请输入角度, 例如 30°15′20″</source>
        <translation>Please enter an angle, e.g. 30°15′20″</translation>
    </message>
    <message>
        <source>角度最多由度、分、秒三部分组成</source>
        <translation>An angle has at most three parts: degrees, minutes and seconds</translation>
    </message>
    <message>
        <source>符号后缺少度数</source>
        <translation>The degrees are missing after the sign</translation>
    </message>
    <message>
        <source>度</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>分</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>%1的数值有误: &quot;%2&quot;</source>
        <translation>The %1 are wrong: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>只有最后一部分可以有小数: &quot;%1&quot;</source>
        <translation>Only the last part may have decimals: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1应小于 60: &quot;%2&quot;</source>
        <translation>The %1 must be less than 60: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>度数太大</source>
        <translation>The degrees are too large</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>代号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>齿数</source>
        <translation>Number of teeth</translation>
    </message>
    <message>
        <source>模数</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>压力角</source>
        <translation>Pressure angle</translation>
    </message>
    <message>
        <source>公差等级与配合类别</source>
        <translation>Tolerance grade and fit class</translation>
    </message>
    <message>
        <source>分度圆直径</source>
        <translation>Pitch diameter</translation>
    </message>
    <message>
        <source>基圆直径</source>
        <translation>Base diameter</translation>
    </message>
    <message>
        <source>大径</source>
        <translation>Major diameter</translation>
    </message>
    <message>
        <source>小径 (圆齿根)</source>
        <translation>Minor diameter (fillet root)</translation>
    </message>
    <message>
        <source>小径 (平齿根)</source>
        <translation>Minor diameter (flat root)</translation>
    </message>
    <message>
        <source>渐开线起始圆直径最大值</source>
        <translation>Form diameter, max.</translation>
    </message>
    <message>
        <source>大径 (圆齿根)</source>
        <translation>Major diameter (fillet root)</translation>
    </message>
    <message>
        <source>大径 (平齿根)</source>
        <translation>Major diameter (flat root)</translation>
    </message>
    <message>
        <source>小径</source>
        <translation>Minor diameter</translation>
    </message>
    <message>
        <source>渐开线终止圆直径最小值</source>
        <translation>Form diameter, min.</translation>
    </message>
    <message>
        <source>齿根圆弧最小曲率半径 (平齿根)</source>
        <translation>Min. root fillet radius (flat root)</translation>
    </message>
    <message>
        <source>齿根圆弧最小曲率半径 (圆齿根)</source>
        <translation>Min. root fillet radius (fillet root)</translation>
    </message>
    <message>
        <source>齿根圆弧最小曲率半径</source>
        <translation>Min. root fillet radius</translation>
    </message>
    <message>
        <source>实际齿厚</source>
        <translation>Actual tooth thickness</translation>
    </message>
    <message>
        <source>作用齿厚</source>
        <translation>Effective tooth thickness</translation>
    </message>
    <message>
        <source>实际齿槽宽</source>
        <translation>Actual space width</translation>
    </message>
    <message>
        <source>作用齿槽宽</source>
        <translation>Effective space width</translation>
    </message>
    <message>
        <source>总公差</source>
        <translation>Total tolerance</translation>
    </message>
    <message>
        <source>综合公差</source>
        <translation>Effective variation</translation>
    </message>
    <message>
        <source>齿距累积公差</source>
        <translation>Total pitch tolerance</translation>
    </message>
    <message>
        <source>齿形公差</source>
        <translation>Profile tolerance</translation>
    </message>
    <message>
        <source>齿向公差</source>
        <translation>Helix tolerance</translation>
    </message>
    <message>
        <source>跨棒距</source>
        <translation>Measurement over pins</translation>
    </message>
    <message>
        <source>棒间距</source>
        <translation>Measurement between pins</translation>
    </message>
    <message>
        <source>跨越齿数</source>
        <translation>Number of teeth spanned</translation>
    </message>
    <message>
        <source>公法线长度</source>
        <translation>Base tangent length</translation>
    </message>
    <message>
        <source>花键标记的%1有误: &quot;%2&quot;, 应为%3</source>
        <translation>The %1 of the spline designation is wrong: &quot;%2&quot;; expected %3</translation>
    </message>
    <message>
        <source>请输入花键标记, 例如 EXT 24z×2.5m×30R×5h GB/T 3478.1</source>
        <translation>Please enter a spline designation, e.g. EXT 24z×2.5m×30R×5h GB/T 3478.1</translation>
    </message>
    <message>
        <source>花键标记一次只能给一个花键: INT (内花键) 或 EXT (外花键), 不能是配合 </source>
        <translation>A spline designation names one spline: INT (internal spline) or EXT (external spline), not the fit </translation>
    </message>
    <message>
        <source>种类</source>
        <translation>kind</translation>
    </message>
    <message>
        <source> INT (内花键) 或 EXT (外花键)</source>
        <translation> INT (internal spline) or EXT (external spline)</translation>
    </message>
    <message>
        <source>标准号</source>
        <translation>standard number</translation>
    </message>
    <message>
        <source>花键标记应由齿数、模数、压力角和公差四部分组成, 以 × 分开, 例如 EXT 24z×2.5m×30R×5h GB/T 3478.1</source>
        <translation>A spline designation has four parts, the number of teeth, the module, the pressure angle and the tolerance, separated by ×, e.g. EXT 24z×2.5m×30R×5h GB/T 3478.1</translation>
    </message>
    <message>
        <source>齿数部分</source>
        <translation>number of teeth</translation>
    </message>
    <message>
        <source>齿数后跟 z, 例如 24z</source>
        <translation>the number of teeth followed by z, e.g. 24z</translation>
    </message>
    <message>
        <source>模数部分</source>
        <translation>module</translation>
    </message>
    <message>
        <source>模数后跟 m, 例如 2.5m</source>
        <translation>the module followed by m, e.g. 2.5m</translation>
    </message>
    <message>
        <source>压力角部分</source>
        <translation>pressure angle</translation>
    </message>
    <message>
        <source>30、37.5 或 45 后跟齿根形式 R (圆齿根) 或 P (平齿根, 仅 30°), 例如 30R</source>
        <translation>30, 37.5 or 45 followed by the root form R (fillet root) or P (flat root, 30° only), e.g. 30R</translation>
    </message>
    <message>
        <source>圆齿根 R: 37.5° 和 45° 的花键只有圆齿根</source>
        <translation>fillet root R: splines of 37.5° and 45° have a fillet root only</translation>
    </message>
    <message>
        <source>公差部分</source>
        <translation>tolerance</translation>
    </message>
    <message>
        <source>公差等级 4、5、6 或 7 后跟公差, 例如 5h</source>
        <translation>the tolerance grade 4, 5, 6 or 7 followed by the tolerance class, e.g. 5h</translation>
    </message>
    <message>
        <source>公差等级后跟 H (内花键只有 H), 例如 5H</source>
        <translation>the tolerance grade followed by H (an internal spline has H only), e.g. 5H</translation>
    </message>
    <message>
        <source>公差等级后跟 d、e、f、h、js 或 k (外花键), 例如 5h</source>
        <translation>the tolerance grade followed by d, e, f, h, js or k (external spline), e.g. 5h</translation>
    </message>
    <message>
        <source>量棒直径应在 %1 至 %2 mm 之间</source>
        <translation>The pin diameter must be between %1 and %2 mm</translation>
    </message>
    <message>
        <source>跨棒距 M 应为正数</source>
        <translation>The measurement over pins M must be positive</translation>
    </message>
    <message>
        <source>棒间距 M 应为正数</source>
        <translation>The measurement between pins M must be positive</translation>
    </message>
    <message>
        <source>跨棒距 M = %1 与该花键和直径 %2 的量棒不相符 (对应的齿厚不在 0 至齿距之间)</source>
        <translation>The measurement over pins M = %1 does not fit this spline and pins of diameter %2 (the tooth thickness it gives is not between 0 and the pitch)</translation>
    </message>
    <message>
        <source>棒间距 M = %1 与该花键和直径 %2 的量棒不相符 (对应的齿槽宽不在 0 至齿距之间)</source>
        <translation>The measurement between pins M = %1 does not fit this spline and pins of diameter %2 (the space width it gives is not between 0 and the pitch)</translation>
    </message>
    <message>
        <source>内花键没有公法线长度</source>
        <translation>An internal spline has no base tangent length</translation>
    </message>
    <message>
        <source>公法线长度 W 应为正数</source>
        <translation>The base tangent length W must be positive</translation>
    </message>
    <message>
        <source>公法线长度 W = %1 与该花键的跨越齿数 K = %2 不相符</source>
        <translation>The base tangent length W = %1 does not fit this spline spanning K = %2 teeth</translation>
    </message>
    <message>
        <source># Splinex 花键计算
</source>
        <translation># Splinex spline job
</translation>
    </message>
    <message>
        <source>文件太大, 不是花键计算文件</source>
        <translation>The file is too large: it is not a spline job</translation>
    </message>
    <message>
        <source>第 %1 行含有控制字符, 不是花键计算文件</source>
        <translation>Line %1 holds control characters: this is not a spline job</translation>
    </message>
    <message>
        <source>第 %1 行不是 &quot;名称 = 值&quot; 的形式, 不是花键计算文件</source>
        <translation>Line %1 is not of the form &quot;name = value&quot;: this is not a spline job</translation>
    </message>
    <message>
        <source>不是花键计算文件 (第一项应为 format = splinex-job)</source>
        <translation>This is not a spline job (the first entry must be format = splinex-job)</translation>
    </message>
    <message>
        <source>第 %1 行的名称 &quot;%2&quot; 不认识</source>
        <translation>Line %1: unknown name &quot;%2&quot;</translation>
    </message>
    <message>
        <source>第 %1 行: &quot;%2&quot; 重复出现</source>
        <translation>Line %1: &quot;%2&quot; appears twice</translation>
    </message>
    <message>
        <source>文件是空的, 不是花键计算文件</source>
        <translation>The file is empty: it is not a spline job</translation>
    </message>
    <message>
        <source>文件中缺少版本号 (version)</source>
        <translation>The file has no version number (version)</translation>
    </message>
    <message>
        <source>文件的版本 %1 比本程序新, 请用新版本的程序打开</source>
        <translation>The file&apos;s version %1 is newer than this program: please open it with a newer version</translation>
    </message>
    <message>
        <source>文件的版本号 &quot;%1&quot; 有误</source>
        <translation>The file&apos;s version number &quot;%1&quot; is wrong</translation>
    </message>
    <message>
        <source>文件中缺少 &quot;%1&quot; 一项</source>
        <translation>The file has no &quot;%1&quot; entry</translation>
    </message>
    <message>
        <source>kind 只能是 shaft 或 hub: &quot;%1&quot;</source>
        <translation>kind must be shaft or hub: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>pressure-angle 只能是 30、37.5 或 45: &quot;%1&quot;</source>
        <translation>pressure-angle must be 30, 37.5 or 45: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>grade 只能是 4、5、6 或 7: &quot;%1&quot;</source>
        <translation>grade must be 4, 5, 6 or 7: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>花键轴的 class 只能是 d、e、f、h、js 或 k: &quot;%1&quot;</source>
        <translation>The class of a shaft must be d, e, f, h, js or k: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>花键孔的 class 只能是 H: &quot;%1&quot;</source>
        <translation>The class of a hub must be H: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>文件中的参数不符: </source>
        <translation>The file&apos;s parameters are refused: </translation>
    </message>
    <message>
        <source>文件中的花键标记与参数不一致</source>
        <translation>The file&apos;s designation does not agree with its parameters</translation>
    </message>
    <message>
        <source>量棒直径在0.56至26之间!</source>
        <translation>The pin diameter must be between 0.56 and 26!</translation>
    </message>
    <message>
        <source>齿数在10至100之间!</source>
        <translation>The number of teeth must be between 10 and 100!</translation>
    </message>
    <message>
        <source>齿数必须为整数!</source>
        <translation>The number of teeth must be a whole number!</translation>
    </message>
    <message>
        <source>模数在0.25至10之间!</source>
        <translation>The module must be between 0.25 and 10!</translation>
    </message>
    <message>
        <source>压力角为45度的模数在0.25到2.5之间!</source>
        <translation>With a pressure angle of 45 degrees the module must be between 0.25 and 2.5!</translation>
    </message>
    <message>
        <source>您输入的不是标准模数,不能用本程序计算!</source>
        <translation>This is not a standard module: the program cannot calculate it!</translation>
    </message>
    <message>
        <source>请输入配合长度!</source>
        <translation>Please enter the length of engagement!</translation>
    </message>
    <message>
        <source>配合长度不能为零!</source>
        <translation>The length of engagement cannot be zero!</translation>
    </message>
    <message>
        <source>配合长度不能为负数!</source>
        <translation>The length of engagement cannot be negative!</translation>
    </message>
    <message>
        <source>配合长度数值太大!</source>
        <translation>The length of engagement is too large!</translation>
    </message>
    <message>
        <source>花键轴</source>
        <translation>Spline shaft</translation>
    </message>
    <message>
        <source>花键孔</source>
        <translation>Spline hub</translation>
    </message>
    <message>
        <source>渐开线花键轴</source>
        <translation>Involute spline shaft</translation>
    </message>
    <message>
        <source>渐开线花键孔</source>
        <translation>Involute spline hub</translation>
    </message>
    <message>
        <source>分度圆直径(D)</source>
        <translation>Pitch diameter (D)</translation>
    </message>
    <message>
        <source>基圆直径(Db)</source>
        <translation>Base diameter (Db)</translation>
    </message>
    <message>
        <source>外花键大径基本尺寸(Dee) 平齿根</source>
        <translation>Major diameter (Dee), flat root</translation>
    </message>
    <message>
        <source>内花键小径基本尺寸(Dii) 平齿根</source>
        <translation>Minor diameter (Dii), flat root</translation>
    </message>
    <message>
        <source>外花键大径基本尺寸(Dee) 圆齿根</source>
        <translation>Major diameter (Dee), fillet root</translation>
    </message>
    <message>
        <source>内花键小径基本尺寸(Dii) 圆齿根</source>
        <translation>Minor diameter (Dii), fillet root</translation>
    </message>
    <message>
        <source>外花键大径公差 上偏差</source>
        <translation>Major diameter, upper deviation</translation>
    </message>
    <message>
        <source>内花键小径公差 上偏差</source>
        <translation>Minor diameter, upper deviation</translation>
    </message>
    <message>
        <source>外花键大径公差 下偏差</source>
        <translation>Major diameter, lower deviation</translation>
    </message>
    <message>
        <source>内花键小径公差 下偏差</source>
        <translation>Minor diameter, lower deviation</translation>
    </message>
    <message>
        <source>外花键小径基本尺寸(Die) 平齿根</source>
        <translation>Minor diameter (Die), flat root</translation>
    </message>
    <message>
        <source>内花键大径基本尺寸(Dei) 平齿根</source>
        <translation>Major diameter (Dei), flat root</translation>
    </message>
    <message>
        <source>外花键小径基本尺寸(Die) 圆齿根</source>
        <translation>Minor diameter (Die), fillet root</translation>
    </message>
    <message>
        <source>内花键大径基本尺寸(Dei) 圆齿根</source>
        <translation>Major diameter (Dei), fillet root</translation>
    </message>
    <message>
        <source>外花键小径/大径上偏差</source>
        <translation>Minor diameter, upper deviation</translation>
    </message>
    <message>
        <source>内花键大径下偏差</source>
        <translation>Major diameter, lower deviation</translation>
    </message>
    <message>
        <source>外花键渐开线起始圆最大直径(Dfmax)</source>
        <translation>Form diameter, max. (Dfmax)</translation>
    </message>
    <message>
        <source>内花键渐开线终止圆最小直径(Dfmin)</source>
        <translation>Form diameter, min. (Dfmin)</translation>
    </message>
    <message>
        <source>基本齿厚(S)</source>
        <translation>Basic tooth thickness (S)</translation>
    </message>
    <message>
        <source>基本齿槽宽(E)</source>
        <translation>Basic space width (E)</translation>
    </message>
    <message>
        <source>作用齿厚最大值(Svmax)</source>
        <translation>Effective tooth thickness, max. (Svmax)</translation>
    </message>
    <message>
        <source>作用齿槽最小值(Evmin)</source>
        <translation>Effective space width, min. (Evmin)</translation>
    </message>
    <message>
        <source>实际齿厚最小值(Smin)</source>
        <translation>Actual tooth thickness, min. (Smin)</translation>
    </message>
    <message>
        <source>实际齿槽最大值(Emax)</source>
        <translation>Actual space width, max. (Emax)</translation>
    </message>
    <message>
        <source>实际齿厚最大值(Smax)</source>
        <translation>Actual tooth thickness, max. (Smax)</translation>
    </message>
    <message>
        <source>实际齿槽最小值(Emin)</source>
        <translation>Actual space width, min. (Emin)</translation>
    </message>
    <message>
        <source>作用齿厚最小值(Svmin)</source>
        <translation>Effective tooth thickness, min. (Svmin)</translation>
    </message>
    <message>
        <source>作用齿槽最大值(Evmax)</source>
        <translation>Effective space width, max. (Evmax)</translation>
    </message>
    <message>
        <source>齿形公差(ff)</source>
        <translation>Profile tolerance (ff)</translation>
    </message>
    <message>
        <source>齿向公差(Fβ)</source>
        <translation>Helix tolerance (Fβ)</translation>
    </message>
    <message>
        <source>齿距累计公差(Fp)</source>
        <translation>Total pitch tolerance (Fp)</translation>
    </message>
    <message>
        <source>综合公差(λ)</source>
        <translation>Effective variation (λ)</translation>
    </message>
    <message>
        <source>总公差(T+λ)</source>
        <translation>Total tolerance (T+λ)</translation>
    </message>
    <message>
        <source>齿形裕度(Cf)</source>
        <translation>Form clearance (Cf)</translation>
    </message>
    <message>
        <source>量棒直径范围(Dr)</source>
        <translation>Pin diameter range (Dr)</translation>
    </message>
    <message>
        <source>分度圆处量棒直径</source>
        <translation>Pin touching at the pitch circle</translation>
    </message>
    <message>
        <source>输入量棒直径</source>
        <translation>Pin diameter entered</translation>
    </message>
    <message>
        <source>跨棒距(M) 最小</source>
        <translation>Measurement over pins (M), min.</translation>
    </message>
    <message>
        <source>棒间距(M) 最小</source>
        <translation>Measurement between pins (M), min.</translation>
    </message>
    <message>
        <source>跨棒距(M) 最大</source>
        <translation>Measurement over pins (M), max.</translation>
    </message>
    <message>
        <source>棒间距(M) 最大</source>
        <translation>Measurement between pins (M), max.</translation>
    </message>
    <message>
        <source>跨越齿数(K)</source>
        <translation>Number of teeth spanned (K)</translation>
    </message>
    <message>
        <source>公法线平均长度(W) Wmin</source>
        <translation>Base tangent length (W), Wmin</translation>
    </message>
    <message>
        <source>公法线平均长度(W) Wmax</source>
        <translation>Base tangent length (W), Wmax</translation>
    </message>
    <message>
        <source>圆柱直齿渐开线花键—外花键</source>
        <translation>Straight Cylindrical Involute Spline - External Spline</translation>
    </message>
    <message>
        <source>圆柱直齿渐开线花键—内花键</source>
        <translation>Straight Cylindrical Involute Spline - Internal Spline</translation>
    </message>
    <message>
        <source>花键标记	</source>
        <translation>Designation	</translation>
    </message>
    <message>
        <source>(平)</source>
        <translation>(flat) </translation>
    </message>
    <message>
        <source>(圆)</source>
        <translation>(fillet)</translation>
    </message>
    <message>
        <source>%1——%2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>花键类型：  外花键</source>
        <translation>Spline type:  external spline</translation>
    </message>
    <message>
        <source>花键类型：  内花键</source>
        <translation>Spline type:  internal spline</translation>
    </message>
    <message>
        <source>齿    数：  </source>
        <translation>Number of teeth:  </translation>
    </message>
    <message>
        <source>模    数：  </source>
        <translation>Module:  </translation>
    </message>
    <message>
        <source>压 力 角：  %1度</source>
        <translation>Pressure angle:  %1 deg</translation>
    </message>
    <message>
        <source>公    差：  </source>
        <translation>Tolerance class:  </translation>
    </message>
    <message>
        <source>公差等级：  %1级</source>
        <translation>Tolerance grade:  %1</translation>
    </message>
    <message>
        <source>配合长度：  </source>
        <translation>Length of engagement:  </translation>
    </message>
    <message>
        <source>分度圆直径（D）：</source>
        <translation>Pitch diameter (D): </translation>
    </message>
    <message>
        <source>基圆直径（Db）：  </source>
        <translation>Base diameter (Db):  </translation>
    </message>
    <message>
        <source>大径直径（Dee）： </source>
        <translation>Major diameter (Dee): </translation>
    </message>
    <message>
        <source>大径公差：  </source>
        <translation>Major diameter tolerance:  </translation>
    </message>
    <message>
        <source>小径直径（Die）：  </source>
        <translation>Minor diameter (Die):  </translation>
    </message>
    <message>
        <source>小径公差：  </source>
        <translation>Minor diameter tolerance:  </translation>
    </message>
    <message>
        <source>渐开线起始圆直径（Dfmax）：</source>
        <translation>Form diameter (Dfmax): </translation>
    </message>
    <message>
        <source>基本齿厚（S）：</source>
        <translation>Basic tooth thickness (S): </translation>
    </message>
    <message>
        <source>作用齿厚最大值（Svmax）：</source>
        <translation>Effective tooth thickness, max. (Svmax): </translation>
    </message>
    <message>
        <source>实际齿厚最大值（Smax）：</source>
        <translation>Actual tooth thickness, max. (Smax): </translation>
    </message>
    <message>
        <source>实际齿厚最小值（Smin）：</source>
        <translation>Actual tooth thickness, min. (Smin): </translation>
    </message>
    <message>
        <source>作用齿厚最小值（Svmin）：</source>
        <translation>Effective tooth thickness, min. (Svmin): </translation>
    </message>
    <message>
        <source>齿形公差（ff）：</source>
        <translation>Profile tolerance (ff): </translation>
    </message>
    <message>
        <source>齿向公差（Fβ）：</source>
        <translation>Helix tolerance (Fbeta): </translation>
    </message>
    <message>
        <source>齿距累计公差（Fp）：</source>
        <translation>Total pitch tolerance (Fp): </translation>
    </message>
    <message>
        <source>综合公差（λ）：</source>
        <translation>Effective variation (lambda): </translation>
    </message>
    <message>
        <source>总公差（T+λ）：</source>
        <translation>Total tolerance (T+lambda): </translation>
    </message>
    <message>
        <source>齿形裕度（Cf）：</source>
        <translation>Form clearance (Cf): </translation>
    </message>
    <message>
        <source>齿根圆弧最小曲率半径（Rmin）：</source>
        <translation>Min. root fillet radius (Rmin): </translation>
    </message>
</context>
<context>
    <name>splinex::AngleDialog</name>
    <message>
        <source>角度/弧度转换</source>
        <translation>Degrees/Radians</translation>
    </message>
    <message>
        <source>如 30.25</source>
        <translation>e.g. 30.25</translation>
    </message>
    <message>
        <source>如 30°15′20″ 或 30 15 20</source>
        <translation>e.g. 30°15′20″ or 30 15 20</translation>
    </message>
    <message>
        <source>如 0.5236, 也可输入 pi/6</source>
        <translation>e.g. 0.5236, or pi/6</translation>
    </message>
    <message>
        <source>度（&amp;D）</source>
        <translation>&amp;Degrees</translation>
    </message>
    <message>
        <source>度分秒（&amp;M）</source>
        <translation>Degrees, &amp;minutes, seconds</translation>
    </message>
    <message>
        <source>弧度（&amp;R）</source>
        <translation>&amp;Radians</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>角度太大</source>
        <translation>The angle is too large</translation>
    </message>
</context>
<context>
    <name>splinex::CalculatorDialog</name>
    <message>
        <source>计算器</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>如 2*sin(30)+sqrt(2)^2</source>
        <translation>e.g. 2*sin(30)+sqrt(2)^2</translation>
    </message>
    <message>
        <source>+ - * / ^ ( ), pi, e; sin cos tan asin acos atan sqrt exp ln log abs inv (渐开线函数); 数后加 ° 表示度</source>
        <translation>+ - * / ^ ( ), pi, e; sin cos tan asin acos atan sqrt exp ln log abs inv (involute function); ° after a number means degrees</translation>
    </message>
    <message>
        <source>计算记录</source>
        <translation>Calculation history</translation>
    </message>
    <message>
        <source>角度用度（&amp;D）</source>
        <translation>Angles in &amp;degrees</translation>
    </message>
    <message>
        <source>角度用弧度（&amp;R）</source>
        <translation>Angles in &amp;radians</translation>
    </message>
    <message>
        <source>算式（&amp;E）</source>
        <translation>&amp;Expression</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>计算（&amp;=）</source>
        <translation>Calculate (&amp;=)</translation>
    </message>
    <message>
        <source>复制结果（&amp;C）</source>
        <translation>&amp;Copy result</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>splinex::OptionsDialog</name>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>分度圆处量棒直径</source>
        <translation>Pin touching at the pitch circle</translation>
    </message>
    <message>
        <source>推荐范围的中值 (1.705·m, 取至 0.01 mm)</source>
        <translation>Middle of the recommended range (1.705·m, to 0.01 mm)</translation>
    </message>
    <message>
        <source>空: 上次保存的位置</source>
        <translation>empty: where the last file was saved</translation>
    </message>
    <message>
        <source>未输入量棒直径时的量棒（&amp;P）</source>
        <translation>&amp;Pin when none is entered</translation>
    </message>
    <message>
        <source>结果文件中尺寸的小数位数（&amp;D）</source>
        <translation>&amp;Decimals of sizes in the results file</translation>
    </message>
    <message>
        <source>结果文件的文件夹（&amp;F）</source>
        <translation>&amp;Folder of the results files</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>文件夹“%1”不存在</source>
        <translation>The folder &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>splinex::frmAbout</name>
    <message>
        <source>关于Splinex </source>
        <translation>About Splinex</translation>
    </message>
    <message>
        <source>版本 %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>应用程序                                                  描述</source>
        <translation>Involute spline calculator</translation>
    </message>
</context>
<context>
    <name>splinex::frmSplinex</name>
    <message>
        <source>注意</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>花键计算文件 (*.splx);;所有文件 (*)</source>
        <translation>Spline jobs (*.splx);;All files (*)</translation>
    </message>
    <message>
        <source>文件（&amp;F）</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>打开（&amp;O）....</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>保存（&amp;S）....</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>另存为（&amp;E）....</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>打印（&amp;P）....</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>退出（&amp;Q）</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>编辑（&amp;E）</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>剪切（&amp;X）     </source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>复制（&amp;C）     </source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>粘贴（&amp;V）     </source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>全选（&amp;A）     </source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>花键计算（&amp;R）</source>
        <translation>Sp&amp;lines</translation>
    </message>
    <message>
        <source>公制渐开线花键</source>
        <translation>Metric involute splines</translation>
    </message>
    <message>
        <source>渐开线花键轴....</source>
        <translation>Involute spline shaft...</translation>
    </message>
    <message>
        <source>渐开线花键孔....</source>
        <translation>Involute spline hub...</translation>
    </message>
    <message>
        <source>其它国家渐开线花键</source>
        <translation>Involute splines of other countries</translation>
    </message>
    <message>
        <source>工具（&amp;T）</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>计算器</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>角度/弧度转换</source>
        <translation>Degrees/Radians</translation>
    </message>
    <message>
        <source>选项（&amp;O）....</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>帮助（&amp;H）</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>内容？</source>
        <translation>User Guide</translation>
    </message>
    <message>
        <source>关于花键计算（&amp;A）....</source>
        <translation>&amp;About Splinex...</translation>
    </message>
    <message>
        <source>最近的文件（&amp;R）</source>
        <translation>&amp;Recent Files</translation>
    </message>
    <message>
        <source>其它国家标准的渐开线花键在本程序中尚未提供</source>
        <translation>Involute splines of other countries&apos; standards are not available in this program yet</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>公制外花键</source>
        <translation>Metric external spline</translation>
    </message>
    <message>
        <source>公制内花键</source>
        <translation>Metric internal spline</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>圆柱直齿渐开线花键轴参数输入</source>
        <translation>Involute Spline Shaft - Parameters</translation>
    </message>
    <message>
        <source>圆柱直齿渐开线花键孔参数输入</source>
        <translation>Involute Spline Hub - Parameters</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>正在输入的花键参数将被关闭, 继续吗?</source>
        <translation>The spline parameters being entered will be closed. Continue?</translation>
    </message>
    <message>
        <source>当前的花键计算尚未保存, 保存吗?</source>
        <translation>The current spline job has not been saved. Save it?</translation>
    </message>
    <message>
        <source>无法读取文件 %1</source>
        <translation>Cannot read the file %1</translation>
    </message>
    <message>
        <source>无法打开 %1:
%2</source>
        <translation>Cannot open %1:
%2</translation>
    </message>
    <message>
        <source>无法写入文件 %1</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <source>文件 %1 已不存在</source>
        <translation>The file %1 no longer exists</translation>
    </message>
</context>
<context>
    <name>splinex::frminvolute</name>
    <message>
        <source>圆柱直齿渐开线花键—外花键</source>
        <translation>Straight Cylindrical Involute Spline - External Spline</translation>
    </message>
    <message>
        <source>圆柱直齿渐开线花键—内花键</source>
        <translation>Straight Cylindrical Involute Spline - Internal Spline</translation>
    </message>
    <message>
        <source>量棒直径范围（Dr)</source>
        <translation>Pin diameter range (Dr)</translation>
    </message>
    <message>
        <source>分度圆处量棒直径</source>
        <translation>Pin touching at the pitch circle</translation>
    </message>
    <message>
        <source>输入量棒直径</source>
        <translation>Pin diameter entered</translation>
    </message>
    <message>
        <source>跨棒距（M）</source>
        <translation>Measurement over pins (M)</translation>
    </message>
    <message>
        <source>棒间距(M)</source>
        <translation>Measurement between pins (M)</translation>
    </message>
    <message>
        <source>—</source>
        <translation>to</translation>
    </message>
    <message>
        <source>跨越齿数(K)</source>
        <translation>Number of teeth spanned (K)</translation>
    </message>
    <message>
        <source>公法线平均长度(W)</source>
        <translation>Base tangent length (W)</translation>
    </message>
    <message>
        <source>分度圆直径(D)</source>
        <translation>Pitch diameter (D)</translation>
    </message>
    <message>
        <source>基圆直径(Db)</source>
        <translation>Base diameter (Db)</translation>
    </message>
    <message>
        <source>外花键大径基本尺寸(Dee)：</source>
        <translation>Major diameter (Dee):</translation>
    </message>
    <message>
        <source>内花键小径基本尺寸(Dii)</source>
        <translation>Minor diameter (Dii)</translation>
    </message>
    <message>
        <source>平齿根</source>
        <translation>Flat root</translation>
    </message>
    <message>
        <source>圆齿根</source>
        <translation>Fillet root</translation>
    </message>
    <message>
        <source>外花键大径公差：</source>
        <translation>Major diameter tolerance:</translation>
    </message>
    <message>
        <source>内花键小径公差</source>
        <translation>Minor diameter tolerance</translation>
    </message>
    <message>
        <source>上偏差</source>
        <translation>Upper dev.</translation>
    </message>
    <message>
        <source>下偏差</source>
        <translation>Lower dev.</translation>
    </message>
    <message>
        <source>外花键小径基本尺寸（Die)：</source>
        <translation>Minor diameter (Die):</translation>
    </message>
    <message>
        <source>内花键大径基本尺寸(Dei)</source>
        <translation>Major diameter (Dei)</translation>
    </message>
    <message>
        <source>外花键小径/大径上偏差</source>
        <translation>Minor diameter, upper deviation</translation>
    </message>
    <message>
        <source>内花键大径下偏差</source>
        <translation>Major diameter, lower deviation</translation>
    </message>
    <message>
        <source>齿根圆弧最小曲率半径</source>
        <translation>Min. root fillet radius</translation>
    </message>
    <message>
        <source>外花键渐开线起始圆最大直径(Dfmax):</source>
        <translation>Form diameter, max. (Dfmax):</translation>
    </message>
    <message>
        <source>内花键渐开线终止圆最小直径(Dfmin)</source>
        <translation>Form diameter, min. (Dfmin)</translation>
    </message>
    <message>
        <source>基本齿厚(S)</source>
        <translation>Basic tooth thickness (S)</translation>
    </message>
    <message>
        <source>基本齿槽宽(E)</source>
        <translation>Basic space width (E)</translation>
    </message>
    <message>
        <source>作用齿厚最大值(Svmax)</source>
        <translation>Effective tooth thickness, max. (Svmax)</translation>
    </message>
    <message>
        <source> 作用齿槽最小值(Evmin)</source>
        <translation>Effective space width, min. (Evmin)</translation>
    </message>
    <message>
        <source>实际齿厚最小值(Smin)</source>
        <translation>Actual tooth thickness, min. (Smin)</translation>
    </message>
    <message>
        <source>实际齿槽最大值(Emax)</source>
        <translation>Actual space width, max. (Emax)</translation>
    </message>
    <message>
        <source>实际齿厚最大值(Smax)</source>
        <translation>Actual tooth thickness, max. (Smax)</translation>
    </message>
    <message>
        <source>实际齿槽最小值(Emin)</source>
        <translation>Actual space width, min. (Emin)</translation>
    </message>
    <message>
        <source>作用齿厚最小值(Svmin)</source>
        <translation>Effective tooth thickness, min. (Svmin)</translation>
    </message>
    <message>
        <source> 作用齿槽最大值(Evmax)</source>
        <translation>Effective space width, max. (Evmax)</translation>
    </message>
    <message>
        <source>齿形公差(ff)</source>
        <translation>Profile tolerance (ff)</translation>
    </message>
    <message>
        <source>齿向公差(Fβ)</source>
        <translation>Helix tolerance (Fβ)</translation>
    </message>
    <message>
        <source>齿距累计公差(Fp)</source>
        <translation>Total pitch tolerance (Fp)</translation>
    </message>
    <message>
        <source>综合公差(λ)</source>
        <translation>Effective variation (λ)</translation>
    </message>
    <message>
        <source>总公差(T+λ)</source>
        <translation>Total tolerance (T+λ)</translation>
    </message>
    <message>
        <source>齿形裕度(Cf)</source>
        <translation>Form clearance (Cf)</translation>
    </message>
    <message>
        <source>保 存（&amp;S）</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>退 出（&amp;X）</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>齿形图（&amp;P）</source>
        <translation>Tooth &amp;Profile</translation>
    </message>
    <message>
        <source>花键标记</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>图样数据表（&amp;B）</source>
        <translation>Drawing data ta&amp;ble</translation>
    </message>
    <message>
        <source>检测（&amp;I）</source>
        <translation>&amp;Inspection</translation>
    </message>
    <message>
        <source>(%1 至 %2 mm)</source>
        <translation>(%1 to %2 mm)</translation>
    </message>
    <message>
        <source>图样数据表</source>
        <translation>Drawing data table</translation>
    </message>
    <message>
        <source>复制表格（&amp;C）</source>
        <translation>&amp;Copy table</translation>
    </message>
    <message>
        <source>导出（&amp;V）...</source>
        <translation>E&amp;xport...</translation>
    </message>
    <message>
        <source>写成 CSV 文件, 或给 CAD 的 DXF、SVG 文件</source>
        <translation>Write a CSV file, or a DXF or SVG file for CAD</translation>
    </message>
    <message>
        <source>量棒测量跨棒距 M（&amp;P）</source>
        <translation>Measurement over &amp;pins M</translation>
    </message>
    <message>
        <source>量棒测量棒间距 M（&amp;P）</source>
        <translation>Measurement between &amp;pins M</translation>
    </message>
    <message>
        <source>测量公法线长度 W（&amp;W）</source>
        <translation>Base tangent length &amp;W</translation>
    </message>
    <message>
        <source>量棒直径（&amp;D）</source>
        <translation>Pin &amp;diameter</translation>
    </message>
    <message>
        <source>判断（&amp;J）</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>测得的跨棒距 M（&amp;M）</source>
        <translation>&amp;Measured M over pins</translation>
    </message>
    <message>
        <source>测得的棒间距 M（&amp;M）</source>
        <translation>&amp;Measured M between pins</translation>
    </message>
    <message>
        <source>测得的公法线长度 W（&amp;M）</source>
        <translation>&amp;Measured length W</translation>
    </message>
    <message>
        <source>请输入量棒直径</source>
        <translation>Please enter the pin diameter</translation>
    </message>
    <message>
        <source>请输入测得的数值</source>
        <translation>Please enter the measured value</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>实际齿厚 %1 mm (允许 %2 至 %3 mm)</source>
        <translation>Actual tooth thickness %1 mm (allowed %2 to %3 mm)</translation>
    </message>
    <message>
        <source>实际齿槽宽 %1 mm (允许 %2 至 %3 mm)</source>
        <translation>Actual space width %1 mm (allowed %2 to %3 mm)</translation>
    </message>
    <message>
        <source>合格: 距较近的极限还有 %1 µm</source>
        <translation>Good: %1 µm within the nearer limit</translation>
    </message>
    <message>
        <source>不合格: 超出极限 %1 µm</source>
        <translation>Not good: %1 µm beyond the limit</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv);;DXF 文件 (*.dxf);;SVG 文件 (*.svg)</source>
        <translation>CSV files (*.csv);;DXF files (*.dxf);;SVG files (*.svg)</translation>
    </message>
    <message>
        <source>花键参数表.csv</source>
        <translation>spline-data-table.csv</translation>
    </message>
    <message>
        <source>无法写入文件 %1</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <source>输入参数</source>
        <translation>Enter a Value</translation>
    </message>
    <message>
        <source>齿形图</source>
        <translation>Tooth Profile</translation>
    </message>
    <message>
        <source>齿数(&amp;N)：</source>
        <translation>&amp;Number of teeth:</translation>
    </message>
    <message>
        <source>整圈</source>
        <translation>whole circle</translation>
    </message>
</context>
<context>
    <name>splinex::frmparameter</name>
    <message>
        <source>注意</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>齿    数</source>
        <translation>Number of teeth</translation>
    </message>
    <message>
        <source>请输入花键齿数</source>
        <translation>Please enter the number of teeth of the spline</translation>
    </message>
    <message>
        <source>模    数</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>请输入花键的模数</source>
        <translation>Please enter the module of the spline</translation>
    </message>
    <message>
        <source>压 力 角</source>
        <translation>Pressure angle</translation>
    </message>
    <message>
        <source>请选择压力角</source>
        <translation>Please choose the pressure angle</translation>
    </message>
    <message>
        <source>公差等级</source>
        <translation>Tolerance grade</translation>
    </message>
    <message>
        <source>请选择公差等级</source>
        <translation>Please choose the tolerance grade</translation>
    </message>
    <message>
        <source>公    差</source>
        <translation>Tolerance class</translation>
    </message>
    <message>
        <source>配合长度</source>
        <translation>Length of engagement</translation>
    </message>
    <message>
        <source>花键完整长度</source>
        <translation>Length of the full spline</translation>
    </message>
    <message>
        <source>量棒直径</source>
        <translation>Pin diameter</translation>
    </message>
    <message>
        <source>花键标记（&amp;D）</source>
        <translation>&amp;Designation</translation>
    </message>
    <message>
        <source>如 EXT 24z×2.5m×30R×5h GB/T 3478.1</source>
        <translation>e.g. EXT 24z×2.5m×30R×5h GB/T 3478.1</translation>
    </message>
    <message>
        <source>如 INT 24z×2.5m×30R×5H GB/T 3478.1</source>
        <translation>e.g. INT 24z×2.5m×30R×5H GB/T 3478.1</translation>
    </message>
    <message>
        <source>输入或粘贴花键标记, 按回车或“按标记填入”填写上面的参数</source>
        <translation>Type or paste a spline designation; Enter or &quot;Fill In&quot; fills in the parameters above</translation>
    </message>
    <message>
        <source>按标记填入</source>
        <translation>Fill In</translation>
    </message>
    <message>
        <source>花键的模数</source>
        <translation>The module of the spline</translation>
    </message>
    <message>
        <source>请选择公差</source>
        <translation>Please choose the tolerance class</translation>
    </message>
    <message>
        <source>请输入自定量棒直径</source>
        <translation>Please enter a pin diameter of your own</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>这是内花键 (INT) 的标记, 请在花键孔参数输入窗口中填入</source>
        <translation>This is the designation of an internal spline (INT): please fill it in the hub&apos;s parameter form</translation>
    </message>
    <message>
        <source>这是外花键 (EXT) 的标记, 请在花键轴参数输入窗口中填入</source>
        <translation>This is the designation of an external spline (EXT): please fill it in the shaft&apos;s parameter form</translation>
    </message>
    <message>
        <source>剪贴板中的内容不是花键标记、花键计算文件或数值, 无法粘贴</source>
        <translation>The clipboard holds no spline designation, spline job or number: nothing can be pasted</translation>
    </message>
</context>
<context>
    <name>splinex::printing</name>
    <message>
        <source>花键标记: </source>
        <translation>Designation: </translation>
    </message>
    <message>
        <source>花键参数表</source>
        <translation>Spline data table</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>把这一页写成 PDF 文件</source>
        <translation>Write this page as a PDF file</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>无法写入文件 %1</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Attention</translation>
    </message>
</context>
</TS>
