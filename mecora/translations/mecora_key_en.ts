<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>KeyDesign</name>
    <message>
        <source>轴径和轮毂厚度不匹配!</source>
        <translation>The shaft diameter and the hub length do not match!</translation>
    </message>
    <message>
        <source>键长度和宽度不匹配!</source>
        <translation>The key length and width do not match!</translation>
    </message>
    <message>
        <source>零件材料不宜用铸铁!</source>
        <translation>Cast iron is not suitable as the part material!</translation>
    </message>
    <message>
        <source>安全系数太大, 无法显示! 请检查功率和转速.</source>
        <translation>The safety factor is too large to show! Please check the power and speed.</translation>
    </message>
    <message>
        <source>--design-key 的参数:
  种类 5000~5007 (普通平键 ... 强力切向键)  d 轴直径(mm)  L 轮毂长(mm)
  配合 0=较松联接 1=一般联接 2=较紧联接  用途 (仅半圆键) 0=传递扭矩用 1=定位用
  --power 功率(kw)  --speed 转速(r/min)
  --material steel|castiron (钢/铸铁)  --joint static|sliding (静联接/动联接)
  --load 0|1|2 (静载/轻微冲击/冲击)  --length 键长(mm)  --form A|B|C (键型)
</source>
        <translation>--design-key arguments:
  KIND 5000~5007 (parallel key ... heavy-duty tangential key)  d shaft diameter (mm)  L hub length (mm)
  FIT 0=loose 1=normal 2=tight  USE (Woodruff key only) 0=transmitting torque 1=locating
  --power power (kW)  --speed speed (r/min)
  --material steel|castiron  --joint static|sliding (connection)
  --load 0|1|2 (steady/light shock/shock)  --length key length (mm)  --form A|B|C (end form)
</translation>
    </message>
    <message>
        <source>--design-key 需要 种类 d L 配合 [用途]</source>
        <translation>--design-key needs KIND d L FIT [USE]</translation>
    </message>
    <message>
        <source>键的种类应为 5000 到 5007: %1</source>
        <translation>The key kind should be 5000 to 5007: %1</translation>
    </message>
    <message>
        <source>轴直径和轮毂长应为整数 (-32768~32767)</source>
        <translation>The shaft diameter and hub length should be whole numbers (-32768~32767)</translation>
    </message>
    <message>
        <source>配合应为 0、1 或 2: %1</source>
        <translation>The fit should be 0, 1 or 2: %1</translation>
    </message>
    <message>
        <source>只有半圆键有用途</source>
        <translation>Only a Woodruff key has a use</translation>
    </message>
    <message>
        <source>半圆键的用途应为 0 或 1: %1</source>
        <translation>The use of a Woodruff key should be 0 or 1: %1</translation>
    </message>
    <message>
        <source>%1 后缺少值</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>未知选项: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>%1 的值无效: %2</source>
        <translation>Invalid value of %1: %2</translation>
    </message>
    <message>
        <source>--design-key 需要 --save 文件</source>
        <translation>--design-key needs --save FILE</translation>
    </message>
    <message>
        <source>该键不能选择这种键型!</source>
        <translation>This key cannot have this end form!</translation>
    </message>
    <message>
        <source>该键的键长不能调整!</source>
        <translation>The length of this key cannot be adjusted!</translation>
    </message>
    <message>
        <source>键长应在 %1 到 %2 之间!</source>
        <translation>The key length should be between %1 and %2!</translation>
    </message>
    <message>
        <source>警告：强度不符合要求!</source>
        <translation>Warning: the key is not strong enough!</translation>
    </message>
    <message>
        <source>功率 P</source>
        <translation>Power P</translation>
    </message>
    <message>
        <source>转速 n</source>
        <translation>Speed n</translation>
    </message>
    <message>
        <source>“%1”应为 -32768 到 32767 之间的数!</source>
        <translation>&quot;%1&quot; should be a number between -32768 and 32767!</translation>
    </message>
    <message>
        <source>轴直径 d</source>
        <translation>Shaft diameter d</translation>
    </message>
    <message>
        <source>自定义的 [σjy]</source>
        <translation>Own [σ]p</translation>
    </message>
    <message>
        <source>自定义的 [τ]</source>
        <translation>Own [τ]</translation>
    </message>
    <message>
        <source>缺少所需参数!</source>
        <translation>A required value is missing!</translation>
    </message>
    <message>
        <source>功率或转速数值太大!</source>
        <translation>The power or speed is too large!</translation>
    </message>
    <message>
        <source>缺少所需的[σ]jY或[τ]!</source>
        <translation>The required [σ]p or [τ] is missing!</translation>
    </message>
    <message>
        <source>动联接时材料不宜用铸铁!</source>
        <translation>Cast iron is not suitable for a sliding connection!</translation>
    </message>
    <message>
        <source>注意：键长度已超过轮毂长度!</source>
        <translation>Note: the key is longer than the hub!</translation>
    </message>
    <message>
        <source>注：该键没有可选的标准键长, 键长不能调整.</source>
        <translation>Note: this key has no standard lengths to choose from; its length cannot be adjusted.</translation>
    </message>
    <message>
        <source>注：键长L建议比轮毂长10%%～15%%.</source>
        <translation>Note: the key length L should be 10%%~15%% longer than the hub.</translation>
    </message>
    <message>
        <source>键厚 t :</source>
        <translation>Key thickness t:</translation>
    </message>
    <message>
        <source>键高 h :</source>
        <translation>Key height h:</translation>
    </message>
    <message>
        <source>注：摩擦系数 f = 0.12.</source>
        <translation>Note: friction coefficient f = 0.12.</translation>
    </message>
    <message>
        <source>注：摩擦系数 f =0.12.</source>
        <translation>Note: friction coefficient f = 0.12.</translation>
    </message>
    <message>
        <source>普通平键</source>
        <translation>Parallel key</translation>
    </message>
    <message>
        <source>普通平键  ( GB1095_79 )</source>
        <translation>Parallel key  ( GB1095_79 )</translation>
    </message>
    <message>
        <source>薄型平键</source>
        <translation>Thin parallel key</translation>
    </message>
    <message>
        <source>薄型平键  ( GB1567_79 )</source>
        <translation>Thin parallel key  ( GB1567_79 )</translation>
    </message>
    <message>
        <source>导向平键</source>
        <translation>Feather key</translation>
    </message>
    <message>
        <source>导向平键  ( GB1097_79 )</source>
        <translation>Feather key  ( GB1097_79 )</translation>
    </message>
    <message>
        <source>普通锲键</source>
        <translation>Taper key</translation>
    </message>
    <message>
        <source>普通锲键  ( GB1564_79 )</source>
        <translation>Taper key  ( GB1564_79 )</translation>
    </message>
    <message>
        <source>钩头锲键</source>
        <translation>Gib-head taper key</translation>
    </message>
    <message>
        <source>钩头锲键  ( GB1565_79 )</source>
        <translation>Gib-head taper key  ( GB1565_79 )</translation>
    </message>
    <message>
        <source>半圆键</source>
        <translation>Woodruff key</translation>
    </message>
    <message>
        <source>半圆键    ( GB1099_79 )</source>
        <translation>Woodruff key  ( GB1099_79 )</translation>
    </message>
    <message>
        <source>普通切向键</source>
        <translation>Tangential key</translation>
    </message>
    <message>
        <source>普通切向键   ( GB1974_80 )</source>
        <translation>Tangential key  ( GB1974_80 )</translation>
    </message>
    <message>
        <source>强力切向键</source>
        <translation>Heavy-duty tangential key</translation>
    </message>
    <message>
        <source>强力切向键   ( GB1974_80 )</source>
        <translation>Heavy-duty tangential key  ( GB1974_80 )</translation>
    </message>
    <message>
        <source>设计参数</source>
        <translation>Design parameters</translation>
    </message>
    <message>
        <source>轴径            d = %d</source>
        <translation>Shaft diameter:    d = %d</translation>
    </message>
    <message>
        <source>轮毂长        L = %d</source>
        <translation>Hub length:        L = %d</translation>
    </message>
    <message>
        <source>联接方式 : 较松联接</source>
        <translation>Fit:               loose</translation>
    </message>
    <message>
        <source>联接方式 : 一般联接</source>
        <translation>Fit:               normal</translation>
    </message>
    <message>
        <source>联接方式 : 较紧联接</source>
        <translation>Fit:               tight</translation>
    </message>
    <message>
        <source>键类型 :     A型</source>
        <translation>End form:          A</translation>
    </message>
    <message>
        <source>键类型 :     B型</source>
        <translation>End form:          B</translation>
    </message>
    <message>
        <source>键类型 :     C型</source>
        <translation>End form:          C</translation>
    </message>
    <message>
        <source>传递扭矩用</source>
        <translation>For transmitting torque</translation>
    </message>
    <message>
        <source>定位用</source>
        <translation>For locating</translation>
    </message>
    <message>
        <source>键尺寸       b = %.1f ( %.3f , 0 )</source>
        <translation>Key sizes:         b = %.1f ( %.3f , 0 )</translation>
    </message>
    <message>
        <source>键尺寸       t = %.2f ( %.3f , 0 )</source>
        <translation>Key sizes:         t = %.2f ( %.3f , 0 )</translation>
    </message>
    <message>
        <source>键尺寸       b = %d ( %.3f , 0 )</source>
        <translation>Key sizes:         b = %d ( %.3f , 0 )</translation>
    </message>
    <message>
        <source>锣钉           M%dｘ%d</source>
        <translation>Fixing screw:      M%dx%d</translation>
    </message>
    <message>
        <source>轴上槽宽   b1= %.2f</source>
        <translation>Width in shaft:    b1= %.2f</translation>
    </message>
    <message>
        <source>毂上槽宽   b2= %.2f</source>
        <translation>Width in hub:      b2= %.2f</translation>
    </message>
    <message>
        <source>轴上槽深   t1= %.2f ( %.3f , %.3f )</source>
        <translation>Depth in shaft:    t1= %.2f ( %.3f , %.3f )</translation>
    </message>
    <message>
        <source>毂上槽深   t2= %.2f ( %.3f , %.3f )</source>
        <translation>Depth in hub:      t2= %.2f ( %.3f , %.3f )</translation>
    </message>
    <message>
        <source>轴上槽宽   b = %.1f ( %.3f , %.3f )</source>
        <translation>Width in shaft:    b = %.1f ( %.3f , %.3f )</translation>
    </message>
    <message>
        <source>毂上槽宽   b = %.1f ( %.3f , %.3f )</source>
        <translation>Width in hub:      b = %.1f ( %.3f , %.3f )</translation>
    </message>
    <message>
        <source>轴上槽宽   b = %d ( %.3f , %.3f )</source>
        <translation>Width in shaft:    b = %d ( %.3f , %.3f )</translation>
    </message>
    <message>
        <source>毂上槽宽   b = %d ( %.3f , %.3f )</source>
        <translation>Width in hub:      b = %d ( %.3f , %.3f )</translation>
    </message>
    <message>
        <source>倒圆半径   r = %.2f</source>
        <translation>Bottom radius:     r = %.2f</translation>
    </message>
    <message>
        <source>槽长           L = %d ( 0 , %.3f )</source>
        <translation>Keyway length:     L = %d ( 0 , %.3f )</translation>
    </message>
    <message>
        <source>                   c或r = %.2f</source>
        <translation>                   c or r = %.2f</translation>
    </message>
    <message>
        <source>键槽尺寸</source>
        <translation>Keyway sizes</translation>
    </message>
    <message>
        <source>强度符合要求!</source>
        <translation>The key is strong enough!</translation>
    </message>
    <message>
        <source>警告: 强度不符合要求!</source>
        <translation>Warning: the key is not strong enough!</translation>
    </message>
    <message>
        <source>键厚 t</source>
        <translation>Key thickness t</translation>
    </message>
    <message>
        <source>轴槽深 t1</source>
        <translation>Shaft keyway depth t1</translation>
    </message>
    <message>
        <source>毂槽深 t2</source>
        <translation>Hub keyway depth t2</translation>
    </message>
    <message>
        <source>键宽 b</source>
        <translation>Key width b</translation>
    </message>
    <message>
        <source>键高 h</source>
        <translation>Key height h</translation>
    </message>
    <message>
        <source>直径 d1</source>
        <translation>Diameter d1</translation>
    </message>
    <message>
        <source>轴槽宽 b</source>
        <translation>Shaft keyway width b</translation>
    </message>
    <message>
        <source>毂槽宽 b</source>
        <translation>Hub keyway width b</translation>
    </message>
    <message>
        <source>键长 L</source>
        <translation>Key length L</translation>
    </message>
    <message>
        <source>轴槽深 t</source>
        <translation>Shaft keyway depth t</translation>
    </message>
    <message>
        <source>毂槽深 t1</source>
        <translation>Hub keyway depth t1</translation>
    </message>
    <message>
        <source>槽长 L</source>
        <translation>Keyway length L</translation>
    </message>
    <message>
        <source>尺寸	基本尺寸 (mm)	公差带	上极限偏差 (mm)	下极限偏差 (mm)
</source>
        <translation>Dimension	Basic size (mm)	Tolerance zone	Upper deviation (mm)	Lower deviation (mm)
</translation>
    </message>
    <message>
        <source>缺少设计参数!</source>
        <translation>A design parameter is missing!</translation>
    </message>
    <message>
        <source>没有所需参数!</source>
        <translation>A required value is missing!</translation>
    </message>
    <message>
        <source>设计参数太小! 
轴直径6≤d≤500
轮毂长6≤L≤500</source>
        <translation>The design parameters are too small! 
shaft diameter 6&lt;=d&lt;=500
hub length 6&lt;=L&lt;=500</translation>
    </message>
    <message>
        <source>设计参数太大! 
轴直径6≤d≤500
轮毂长6≤L≤500</source>
        <translation>The design parameters are too large! 
shaft diameter 6&lt;=d&lt;=500
hub length 6&lt;=L&lt;=500</translation>
    </message>
    <message>
        <source>设计参数太小! 
轴直径12≤d≤150
轮毂长10≤L≤400</source>
        <translation>The design parameters are too small! 
shaft diameter 12&lt;=d&lt;=150
hub length 10&lt;=L&lt;=400</translation>
    </message>
    <message>
        <source>设计参数太大! 
轴直径12≤d≤150
轮毂长10≤L≤400</source>
        <translation>The design parameters are too large! 
shaft diameter 12&lt;=d&lt;=150
hub length 10&lt;=L&lt;=400</translation>
    </message>
    <message>
        <source>设计参数太小! 
轴直径22≤d≤200
轮毂长25≤L≤450</source>
        <translation>The design parameters are too small! 
shaft diameter 22&lt;=d&lt;=200
hub length 25&lt;=L&lt;=450</translation>
    </message>
    <message>
        <source>设计参数太大! 
轴直径22≤d≤200
轮毂长25≤L≤450</source>
        <translation>The design parameters are too large! 
shaft diameter 22&lt;=d&lt;=200
hub length 25&lt;=L&lt;=450</translation>
    </message>
    <message>
        <source>设计参数太小! 
轴直径6≤d≤500</source>
        <translation>The design parameters are too small! 
shaft diameter 6&lt;=d&lt;=500</translation>
    </message>
    <message>
        <source>设计参数太大! 
轴直径6≤d≤500</source>
        <translation>The design parameters are too large! 
shaft diameter 6&lt;=d&lt;=500</translation>
    </message>
    <message>
        <source>设计参数太小! 
轴直径3≤d≤40</source>
        <translation>The design parameters are too small! 
shaft diameter 3&lt;=d&lt;=40</translation>
    </message>
    <message>
        <source>设计参数太大! 
轴直径3≤d≤40</source>
        <translation>The design parameters are too large! 
shaft diameter 3&lt;=d&lt;=40</translation>
    </message>
    <message>
        <source>设计参数太小! 
轴直径60≤d≤630</source>
        <translation>The design parameters are too small! 
shaft diameter 60&lt;=d&lt;=630</translation>
    </message>
    <message>
        <source>设计参数太大! 
轴直径60≤d≤630</source>
        <translation>The design parameters are too large! 
shaft diameter 60&lt;=d&lt;=630</translation>
    </message>
    <message>
        <source>设计参数太小! 
轴直径100≤d≤1000</source>
        <translation>The design parameters are too small! 
shaft diameter 100&lt;=d&lt;=1000</translation>
    </message>
    <message>
        <source>设计参数太大! 
轴直径100≤d≤1000</source>
        <translation>The design parameters are too large! 
shaft diameter 100&lt;=d&lt;=1000</translation>
    </message>
    <message>
        <source>[σ]jY = %d</source>
        <translation>[σ]p = %d</translation>
    </message>
</context>
<context>
    <name>KeyDrawing</name>
    <message>
        <source>1:100 (每对两件)</source>
        <translation>1:100 (two pieces per pair)</translation>
    </message>
    <message>
        <source>45 钢</source>
        <translation>45 steel</translation>
    </message>
    <message>
        <source>A—A</source>
        <translation>A-A</translation>
    </message>
    <message>
        <source>键</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>键 (%1)</source>
        <translation>Key (%1)</translation>
    </message>
    <message>
        <source>轴径 d = %d mm</source>
        <translation>Shaft diameter d = %d mm</translation>
    </message>
    <message>
        <source>轴径 d = %d mm，轮毂长 L = %d mm</source>
        <translation>Shaft diameter d = %d mm, hub length L = %d mm</translation>
    </message>
    <message>
        <source>普通平键联接</source>
        <translation>Parallel key joint</translation>
    </message>
    <message>
        <source>薄型平键联接</source>
        <translation>Thin parallel key joint</translation>
    </message>
    <message>
        <source>导向平键联接</source>
        <translation>Feather key joint</translation>
    </message>
    <message>
        <source>普通锲键联接</source>
        <translation>Taper key joint</translation>
    </message>
    <message>
        <source>钩头锲键联接</source>
        <translation>Gib-head key joint</translation>
    </message>
    <message>
        <source>半圆键联接</source>
        <translation>Woodruff key joint</translation>
    </message>
    <message>
        <source>普通切向键联接</source>
        <translation>Tangential key joint</translation>
    </message>
    <message>
        <source>强力切向键联接</source>
        <translation>Heavy tangential joint</translation>
    </message>
</context>
<context>
    <name>KeyReport</name>
    <message>
        <source>普通平键        ( GB1095_79 )</source>
        <translation>Parallel key               ( GB1095_79 )</translation>
    </message>
    <message>
        <source>薄型平键        ( GB1567_79 )</source>
        <translation>Thin parallel key          ( GB1567_79 )</translation>
    </message>
    <message>
        <source>导向平键        ( GB1097_79 )</source>
        <translation>Feather key                ( GB1097_79 )</translation>
    </message>
    <message>
        <source>普通锲键        ( GB1564_79 )</source>
        <translation>Taper key                  ( GB1564_79 )</translation>
    </message>
    <message>
        <source>钩头锲键        ( GB1565_79 )</source>
        <translation>Gib-head taper key         ( GB1565_79 )</translation>
    </message>
    <message>
        <source>半圆键          ( GB1099_79 )</source>
        <translation>Woodruff key               ( GB1099_79 )</translation>
    </message>
    <message>
        <source>普通切向键      ( GB1974_80 )</source>
        <translation>Tangential key             ( GB1974_80 )</translation>
    </message>
    <message>
        <source>普通切向键      ( GB1974_79 )</source>
        <translation>Tangential key             ( GB1974_79 )</translation>
    </message>
    <message>
        <source>强力切向键      ( GB1974_80 )</source>
        <translation>Heavy-duty tangential key  ( GB1974_80 )</translation>
    </message>
    <message>
        <source>强力切向键      ( GB1974_79 )</source>
        <translation>Heavy-duty tangential key  ( GB1974_79 )</translation>
    </message>
    <message>
        <source>键设计参数 ( mm ) :</source>
        <translation>Design parameters ( mm ) :</translation>
    </message>
    <message>
        <source>轴径            d = %d</source>
        <translation>Shaft diameter:    d = %d</translation>
    </message>
    <message>
        <source>轴径:              d = %d</source>
        <translation>Shaft diameter:    d = %d</translation>
    </message>
    <message>
        <source>轮毂长        L = %d</source>
        <translation>Hub length:        L = %d</translation>
    </message>
    <message>
        <source>轮毂长:            L = %d</source>
        <translation>Hub length:        L = %d</translation>
    </message>
    <message>
        <source>联接形式 :  较松联接</source>
        <translation>Fit:               loose</translation>
    </message>
    <message>
        <source>联接形式:          较松联接</source>
        <translation>Fit:               loose</translation>
    </message>
    <message>
        <source>联接形式 :  一般联接</source>
        <translation>Fit:               normal</translation>
    </message>
    <message>
        <source>联接形式:          一般联接</source>
        <translation>Fit:               normal</translation>
    </message>
    <message>
        <source>联接形式 :  较紧联接</source>
        <translation>Fit:               tight</translation>
    </message>
    <message>
        <source>联接形式:          较紧联接</source>
        <translation>Fit:               tight</translation>
    </message>
    <message>
        <source>键类型 ：  A型</source>
        <translation>End form:          A</translation>
    </message>
    <message>
        <source>键类型:            A型</source>
        <translation>End form:          A</translation>
    </message>
    <message>
        <source>键类型 ：  B型</source>
        <translation>End form:          B</translation>
    </message>
    <message>
        <source>键类型:            B型</source>
        <translation>End form:          B</translation>
    </message>
    <message>
        <source>键类型 ：  C型</source>
        <translation>End form:          C</translation>
    </message>
    <message>
        <source>键类型:            C型</source>
        <translation>End form:          C</translation>
    </message>
    <message>
        <source>传递扭矩用</source>
        <translation>For transmitting torque</translation>
    </message>
    <message>
        <source>定位用</source>
        <translation>For locating</translation>
    </message>
    <message>
        <source>键尺寸 ( mm ) :</source>
        <translation>Key sizes ( mm ) :</translation>
    </message>
    <message>
        <source>其他尺寸:          t  =  %.1f ( 0  ,  %.3f )</source>
        <translation>Keyway depths:     t  =  %.1f ( 0  ,  %.3f )</translation>
    </message>
    <message>
        <source>倒圆半径   r  =  %.2f</source>
        <translation>Bottom radius:     r  =  %.2f</translation>
    </message>
    <message>
        <source>倒圆半径:          r  =  %.2f</source>
        <translation>Bottom radius:     r  =  %.2f</translation>
    </message>
    <message>
        <source>键宽:              b = %d ( %.3f  ,  0 )</source>
        <translation>Key width:         b = %d ( %.3f  ,  0 )</translation>
    </message>
    <message>
        <source>键高:              h = %d ( %.3f  ,  0 )</source>
        <translation>Key height:        h = %d ( %.3f  ,  0 )</translation>
    </message>
    <message>
        <source>键长:              L = %d ( %.3f  ,  0 )</source>
        <translation>Key length:        L = %d ( %.3f  ,  0 )</translation>
    </message>
    <message>
        <source>键长:              L = %d</source>
        <translation>Key length:        L = %d</translation>
    </message>
    <message>
        <source>                   c或r = %.2f</source>
        <translation>                   c or r = %.2f</translation>
    </message>
    <message>
        <source>倒角或倒圆:        c或r = %.2f</source>
        <translation>Chamfer/rounding:  c or r = %.2f</translation>
    </message>
    <message>
        <source>其他尺寸:          h1= %.1f</source>
        <translation>Other sizes:       h1= %.1f</translation>
    </message>
    <message>
        <source>锣钉           M%dｘ%d</source>
        <translation>Fixing screw:      M%dx%d</translation>
    </message>
    <message>
        <source>锣钉:              M%dｘ%d</source>
        <translation>Fixing screw:      M%dx%d</translation>
    </message>
    <message>
        <source>键槽尺寸 (mm) :</source>
        <translation>Keyway sizes (mm) :</translation>
    </message>
    <message>
        <source>轴上槽宽   b  =  %d ( %.3f  ,  %.3f )</source>
        <translation>Width in shaft:    b  =  %d ( %.3f  ,  %.3f )</translation>
    </message>
    <message>
        <source>轴上槽宽:          b  =  %d ( %.3f  ,  %.3f )</source>
        <translation>Width in shaft:    b  =  %d ( %.3f  ,  %.3f )</translation>
    </message>
    <message>
        <source>毂上槽宽   b  =  %d ( %.3f  ,  %.3f )</source>
        <translation>Width in hub:      b  =  %d ( %.3f  ,  %.3f )</translation>
    </message>
    <message>
        <source>毂上槽宽:          b  =  %d ( %.3f  ,  %.3f )</source>
        <translation>Width in hub:      b  =  %d ( %.3f  ,  %.3f )</translation>
    </message>
    <message>
        <source>槽长           L  =  %d ( 0  ,  %.3f )</source>
        <translation>Keyway length:     L  =  %d ( 0  ,  %.3f )</translation>
    </message>
    <message>
        <source>槽长:              L  =  %d ( 0  ,  %.3f )</source>
        <translation>Keyway length:     L  =  %d ( 0  ,  %.3f )</translation>
    </message>
    <message>
        <source>键宽:              b = %d ( %.3f , 0 )</source>
        <translation>Key width:         b = %d ( %.3f , 0 )</translation>
    </message>
    <message>
        <source>键高:              h = %d ( %.3f , 0 )</source>
        <translation>Key height:        h = %d ( %.3f , 0 )</translation>
    </message>
    <message>
        <source>键长:              L = %d ( %.3f , 0 )</source>
        <translation>Key length:        L = %d ( %.3f , 0 )</translation>
    </message>
    <message>
        <source>钩头高度:          h1= %d</source>
        <translation>Gib-head height:   h1= %d</translation>
    </message>
    <message>
        <source>倒角或倒圆:        c = %.2f</source>
        <translation>Chamfer/rounding:  c = %.2f</translation>
    </message>
    <message>
        <source>轴上槽宽   b = %d ( %.3f , %.3f )</source>
        <translation>Width in shaft:    b = %d ( %.3f , %.3f )</translation>
    </message>
    <message>
        <source>轴上槽宽:          b = %d ( %.3f , %.3f )</source>
        <translation>Width in shaft:    b = %d ( %.3f , %.3f )</translation>
    </message>
    <message>
        <source>毂上槽宽   b = %d ( %.3f , %.3f )</source>
        <translation>Width in hub:      b = %d ( %.3f , %.3f )</translation>
    </message>
    <message>
        <source>毂上槽宽:          b = %d ( %.3f , %.3f )</source>
        <translation>Width in hub:      b = %d ( %.3f , %.3f )</translation>
    </message>
    <message>
        <source>其他尺寸:          t = %.1f ( 0 , %.3f )</source>
        <translation>Keyway depths:     t = %.1f ( 0 , %.3f )</translation>
    </message>
    <message>
        <source>倒圆半径   r = %.2f</source>
        <translation>Bottom radius:     r = %.2f</translation>
    </message>
    <message>
        <source>倒圆半径:          r = %.2f</source>
        <translation>Bottom radius:     r = %.2f</translation>
    </message>
    <message>
        <source>槽长           L = %d ( 0 , %.3f )</source>
        <translation>Keyway length:     L = %d ( 0 , %.3f )</translation>
    </message>
    <message>
        <source>槽长:              L = %d ( 0 , %.3f )</source>
        <translation>Keyway length:     L = %d ( 0 , %.3f )</translation>
    </message>
    <message>
        <source>键宽:              b = %.1f ( %.3f  ,  0 )</source>
        <translation>Key width:         b = %.1f ( %.3f  ,  0 )</translation>
    </message>
    <message>
        <source>键高:              h = %.1f ( %.3f  ,  0 )</source>
        <translation>Key height:        h = %.1f ( %.3f  ,  0 )</translation>
    </message>
    <message>
        <source>                   L ≈ %.1f</source>
        <translation>                   L ~ %.1f</translation>
    </message>
    <message>
        <source>键长:              L ≈ %.1f</source>
        <translation>Key length:        L ~ %.1f</translation>
    </message>
    <message>
        <source>其他尺寸:          d1= %d ( %.3f  ,  0 )</source>
        <translation>Other sizes:       d1= %d ( %.3f  ,  0 )</translation>
    </message>
    <message>
        <source>轴上槽宽   b  =  %.1f ( %.3f  ,  %.3f )</source>
        <translation>Width in shaft:    b  =  %.1f ( %.3f  ,  %.3f )</translation>
    </message>
    <message>
        <source>轴上槽宽:          b  =  %.1f ( %.3f  ,  %.3f )</source>
        <translation>Width in shaft:    b  =  %.1f ( %.3f  ,  %.3f )</translation>
    </message>
    <message>
        <source>毂上槽宽   b  =  %.1f ( %.3f  ,  %.3f )</source>
        <translation>Width in hub:      b  =  %.1f ( %.3f  ,  %.3f )</translation>
    </message>
    <message>
        <source>毂上槽宽:          b  =  %.1f ( %.3f  ,  %.3f )</source>
        <translation>Width in hub:      b  =  %.1f ( %.3f  ,  %.3f )</translation>
    </message>
    <message>
        <source>键厚:              t = %.2f ( %.3f , 0 )</source>
        <translation>Key thickness:     t = %.2f ( %.3f , 0 )</translation>
    </message>
    <message>
        <source>倒角宽度:          c = %.2f</source>
        <translation>Chamfer width:     c = %.2f</translation>
    </message>
    <message>
        <source>键宽:              b = %.2f</source>
        <translation>Key width:         b = %.2f</translation>
    </message>
    <message>
        <source>键槽尺寸</source>
        <translation>Keyway sizes</translation>
    </message>
    <message>
        <source>轴上槽宽   b1= %.2f</source>
        <translation>Width in shaft:    b1= %.2f</translation>
    </message>
    <message>
        <source>轴上槽宽:          b1= %.2f</source>
        <translation>Width in shaft:    b1= %.2f</translation>
    </message>
    <message>
        <source>毂上槽宽   b2= %.2f</source>
        <translation>Width in hub:      b2= %.2f</translation>
    </message>
    <message>
        <source>毂上槽宽:          b2= %.2f</source>
        <translation>Width in hub:      b2= %.2f</translation>
    </message>
    <message>
        <source>轴上槽深   t1= %.2f ( %.3f , %.3f )</source>
        <translation>Depth in shaft:    t1= %.2f ( %.3f , %.3f )</translation>
    </message>
    <message>
        <source>轴上槽深:          t1= %.2f ( %.3f , %.3f )</source>
        <translation>Depth in shaft:    t1= %.2f ( %.3f , %.3f )</translation>
    </message>
    <message>
        <source>毂上槽深   t2= %.2f ( %.3f , %.3f )</source>
        <translation>Depth in hub:      t2= %.2f ( %.3f , %.3f )</translation>
    </message>
    <message>
        <source>毂上槽深:          t2= %.2f ( %.3f , %.3f )</source>
        <translation>Depth in hub:      t2= %.2f ( %.3f , %.3f )</translation>
    </message>
    <message>
        <source>强度校核条件</source>
        <translation>Strength check conditions</translation>
    </message>
    <message>
        <source>传递功率 (kw):        %.2f</source>
        <translation>Power (kW):        %.2f</translation>
    </message>
    <message>
        <source>传递功率 (kw):     %.2f</source>
        <translation>Power (kW):        %.2f</translation>
    </message>
    <message>
        <source>传递转速 (r/min):    %.2f</source>
        <translation>Speed (r/min):     %.2f</translation>
    </message>
    <message>
        <source>传递转速 (r/min):  %.2f</source>
        <translation>Speed (r/min):     %.2f</translation>
    </message>
    <message>
        <source>材料         ：钢</source>
        <translation>Material:          steel</translation>
    </message>
    <message>
        <source>材料:              钢</source>
        <translation>Material:          steel</translation>
    </message>
    <message>
        <source>材料         ：铸铁</source>
        <translation>Material:          cast iron</translation>
    </message>
    <message>
        <source>材料:              铸铁</source>
        <translation>Material:          cast iron</translation>
    </message>
    <message>
        <source>静联接</source>
        <translation>Connection:        static</translation>
    </message>
    <message>
        <source>动联接</source>
        <translation>Connection:        sliding</translation>
    </message>
    <message>
        <source>载荷性质 : 静载</source>
        <translation>Load:              steady</translation>
    </message>
    <message>
        <source>载荷性质:          静载</source>
        <translation>Load:              steady</translation>
    </message>
    <message>
        <source>载荷性质 : 轻微冲击</source>
        <translation>Load:              light shock</translation>
    </message>
    <message>
        <source>载荷性质:          轻微冲击</source>
        <translation>Load:              light shock</translation>
    </message>
    <message>
        <source>载荷性质 : 冲击</source>
        <translation>Load:              shock</translation>
    </message>
    <message>
        <source>载荷性质:          冲击</source>
        <translation>Load:              shock</translation>
    </message>
    <message>
        <source>许用应力 [σ]jY:      %d (MPa)</source>
        <translation>Allowable stress:  [sigma]p:    %d (MPa)</translation>
    </message>
    <message>
        <source>许用应力           [σ]jY:      %d (MPa)</source>
        <translation>Allowable stress:  [sigma]p:    %d (MPa)</translation>
    </message>
    <message>
        <source>                 [τ]:         %d (MPa)</source>
        <translation>                   [tau]:       %d (MPa)</translation>
    </message>
    <message>
        <source>                   [τ]:        %d (MPa)</source>
        <translation>                   [tau]:       %d (MPa)</translation>
    </message>
    <message>
        <source>计算应力  σ :         %.2f (MPa)</source>
        <translation>Computed stress:    sigma:      %.2f (MPa)</translation>
    </message>
    <message>
        <source>计算应力            σ :        %.2f (MPa)</source>
        <translation>Computed stress:    sigma:      %.2f (MPa)</translation>
    </message>
    <message>
        <source>                  τ :         %.2f (MPa)</source>
        <translation>                    tau:        %.2f (MPa)</translation>
    </message>
    <message>
        <source>                    τ :        %.2f (MPa)</source>
        <translation>                    tau:        %.2f (MPa)</translation>
    </message>
    <message>
        <source>安全系数  a1 = [σ]jY / σ = %.2f</source>
        <translation>Safety factor:      a1 = [sigma]p / sigma = %.2f</translation>
    </message>
    <message>
        <source>安全系数            a1 = [σ]jY / σ = %.2f</source>
        <translation>Safety factor:      a1 = [sigma]p / sigma = %.2f</translation>
    </message>
    <message>
        <source>安全系数            a1 = [σ]jY / σ= %.2f</source>
        <translation>Safety factor:      a1 = [sigma]p / sigma = %.2f</translation>
    </message>
    <message>
        <source>                  a2 = [τ] / τ = %.2f</source>
        <translation>                    a2 = [tau] / tau = %.2f</translation>
    </message>
    <message>
        <source>                    a2 = [τ] / τ = %.2f</source>
        <translation>                    a2 = [tau] / tau = %.2f</translation>
    </message>
    <message>
        <source>备注 ：强度校核公式  σ= 2*T/(d*k*l) ≤ [σ]jY</source>
        <translation>Note: strength condition  sigma = 2*T/(d*k*l) &lt;= [sigma]p</translation>
    </message>
    <message>
        <source>备注 ：强度校核公式  σ = 2*T/(d*k*l) ≤ [σ]jY</source>
        <translation>Note: strength condition  sigma = 2*T/(d*k*l) &lt;= [sigma]p</translation>
    </message>
    <message>
        <source>                                       τ = 2*T/(d*b*l) ≤ [τ]</source>
        <translation>                            tau = 2*T/(d*b*l) &lt;= [tau]</translation>
    </message>
    <message>
        <source>                     τ = 2*T/(d*b*l) ≤ [τ]</source>
        <translation>                            tau = 2*T/(d*b*l) &lt;= [tau]</translation>
    </message>
    <message>
        <source>备注 ：强度校核公式  σ= 12*T/(b*l*(6*f*d+b)) ≤ [σ]jY</source>
        <translation>Note: strength condition  sigma = 12*T/(b*l*(6*f*d+b)) &lt;= [sigma]p</translation>
    </message>
    <message>
        <source>备注 ：强度校核公式  σ = 12*T/(b*l*(6*f*d+b)) ≤ [σ]jY</source>
        <translation>Note: strength condition  sigma = 12*T/(b*l*(6*f*d+b)) &lt;= [sigma]p</translation>
    </message>
    <message>
        <source>备注 ：强度校核公式  σ= T/((0.5*f+0.45)*d*l*(t-c)) ≤ [σ]jY</source>
        <translation>Note: strength condition  sigma = T/((0.5*f+0.45)*d*l*(t-c)) &lt;= [sigma]p</translation>
    </message>
    <message>
        <source>备注 ：强度校核公式  σ = T/((0.5*f+0.45)*d*l*(t-c)) ≤ [σ]jY</source>
        <translation>Note: strength condition  sigma = T/((0.5*f+0.45)*d*l*(t-c)) &lt;= [sigma]p</translation>
    </message>
    <message>
        <source>其中 ：T - 传递的扭矩  T=9550000*P/n (N.mm)</source>
        <translation>where: T - torque transmitted  T=9550000*P/n (N.mm)</translation>
    </message>
    <message>
        <source>             P - 轴传递的功率 (kw)</source>
        <translation>       P - power transmitted by the shaft (kW)</translation>
    </message>
    <message>
        <source>       P - 轴传递的功率 (kw)</source>
        <translation>       P - power transmitted by the shaft (kW)</translation>
    </message>
    <message>
        <source>             n - 轴转速 (r/min)</source>
        <translation>       n - shaft speed (r/min)</translation>
    </message>
    <message>
        <source>       n - 轴转速 (r/min)</source>
        <translation>       n - shaft speed (r/min)</translation>
    </message>
    <message>
        <source>             d - 轴直径 (mm)</source>
        <translation>       d - shaft diameter (mm)</translation>
    </message>
    <message>
        <source>       d - 轴直径 (mm)</source>
        <translation>       d - shaft diameter (mm)</translation>
    </message>
    <message>
        <source>             b - 键宽度 (mm)</source>
        <translation>       b - key width (mm)</translation>
    </message>
    <message>
        <source>       b - 键宽度 (mm)</source>
        <translation>       b - key width (mm)</translation>
    </message>
    <message>
        <source>             l - 键工作长度 (mm), A型 : l=L-b</source>
        <translation>       l - effective key length (mm), form A : l=L-b</translation>
    </message>
    <message>
        <source>       l - 键工作长度 (mm), A型 : l=L-b</source>
        <translation>       l - effective key length (mm), form A : l=L-b</translation>
    </message>
    <message>
        <source>                                                B型 : l=L</source>
        <translation>                                      form B : l=L</translation>
    </message>
    <message>
        <source>                            B型 : l=L</source>
        <translation>                                      form B : l=L</translation>
    </message>
    <message>
        <source>                                                C型 : l=L-b/2</source>
        <translation>                                      form C : l=L-b/2</translation>
    </message>
    <message>
        <source>                            C型 : l=L-b/2</source>
        <translation>                                      form C : l=L-b/2</translation>
    </message>
    <message>
        <source>             k - 键与轮毂的接触高度 (mm) k=h/2</source>
        <translation>       k - contact height of the key in the hub (mm) k=h/2</translation>
    </message>
    <message>
        <source>       k - 键与轮毂的接触高度 (mm) k=h/2</source>
        <translation>       k - contact height of the key in the hub (mm) k=h/2</translation>
    </message>
    <message>
        <source>             k - 键与轮毂的接触高度 (mm)</source>
        <translation>       k - contact height of the key in the hub (mm)</translation>
    </message>
    <message>
        <source>       k - 键与轮毂的接触高度 (mm)</source>
        <translation>       k - contact height of the key in the hub (mm)</translation>
    </message>
    <message>
        <source>             h - 键高度 (mm)</source>
        <translation>       h - key height (mm)</translation>
    </message>
    <message>
        <source>       h - 键高度 (mm)</source>
        <translation>       h - key height (mm)</translation>
    </message>
    <message>
        <source>             t - 切向键工作面宽度 (mm)</source>
        <translation>       t - width of the tangential key&apos;s working face (mm)</translation>
    </message>
    <message>
        <source>       t - 切向键工作面宽度 (mm)</source>
        <translation>       t - width of the tangential key&apos;s working face (mm)</translation>
    </message>
    <message>
        <source>             c - 切向键倒角宽度 (mm)</source>
        <translation>       c - chamfer width of the tangential key (mm)</translation>
    </message>
    <message>
        <source>       c - 切向键倒角宽度 (mm)</source>
        <translation>       c - chamfer width of the tangential key (mm)</translation>
    </message>
    <message>
        <source>             f - 摩擦系数 , 对钢和铸铁 f=0.12～0.17</source>
        <translation>       f - friction coefficient, for steel and cast iron f=0.12~0.17</translation>
    </message>
    <message>
        <source>       f - 摩擦系数 , 对钢和铸铁 f=0.12～0.17</source>
        <translation>       f - friction coefficient, for steel and cast iron f=0.12~0.17</translation>
    </message>
</context>
<context>
    <name>mecora::KeyCheckDialog</name>
    <message>
        <source>                       键 强 度 校 核 对 话 框</source>
        <translation>Key Strength Check</translation>
    </message>
    <message>
        <source>键的类型选择</source>
        <translation>Key kind</translation>
    </message>
    <message>
        <source>键尺寸 (mm)</source>
        <translation>Key sizes (mm)</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>End form</translation>
    </message>
    <message>
        <source> A 型</source>
        <translation> Form A</translation>
    </message>
    <message>
        <source> B 型</source>
        <translation> Form B</translation>
    </message>
    <message>
        <source> C 型</source>
        <translation> Form C</translation>
    </message>
    <message>
        <source>校核条件 :</source>
        <translation>Check conditions:</translation>
    </message>
    <message>
        <source>静载</source>
        <translation>Steady</translation>
    </message>
    <message>
        <source>轻微冲击</source>
        <translation>Light shock</translation>
    </message>
    <message>
        <source>冲击</source>
        <translation>Shock</translation>
    </message>
    <message>
        <source>钢</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>铸铁</source>
        <translation>Cast iron</translation>
    </message>
    <message>
        <source>静联接</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>动联接</source>
        <translation>Sliding</translation>
    </message>
    <message>
        <source>功率 P (kw):</source>
        <translation>Power P (kW):</translation>
    </message>
    <message>
        <source>转速 n (r/min):</source>
        <translation>Speed n (r/min):</translation>
    </message>
    <message>
        <source>轴直径 d (mm):</source>
        <translation>Shaft diameter d (mm):</translation>
    </message>
    <message>
        <source>载荷性质</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>零件材料</source>
        <translation>Part material</translation>
    </message>
    <message>
        <source>联接方式</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>使用自定义的 [σjy]</source>
        <translation>Use own [σ]p</translation>
    </message>
    <message>
        <source>使用自定义的 [τ]</source>
        <translation>Use own [τ]</translation>
    </message>
    <message>
        <source>自定义的 [σjy]  (MPa):</source>
        <translation>Own [σ]p (MPa):</translation>
    </message>
    <message>
        <source>自定义的 [τ]  (MPa):</source>
        <translation>Own [τ] (MPa):</translation>
    </message>
    <message>
        <source>校核</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>mecora::KeyCheckResultDialog</name>
    <message>
        <source>        平键校核</source>
        <translation>Key Check</translation>
    </message>
    <message>
        <source>强度校核 (MPa)</source>
        <translation>Strength check (MPa)</translation>
    </message>
    <message>
        <source>许用应力 </source>
        <translation>Allowable stress</translation>
    </message>
    <message>
        <source>计算应力</source>
        <translation>Computed stress</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>mecora::KeyConditionsDialog</name>
    <message>
        <source>                           键设计条件对话框</source>
        <translation>Key Design Conditions</translation>
    </message>
    <message>
        <source>零件材料</source>
        <translation>Part material</translation>
    </message>
    <message>
        <source>钢</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>铸铁</source>
        <translation>Cast iron</translation>
    </message>
    <message>
        <source>联接方式</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>静连结</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>动连结</source>
        <translation>Sliding</translation>
    </message>
    <message>
        <source>载荷性质</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>静载</source>
        <translation>Steady</translation>
    </message>
    <message>
        <source>轻微冲击</source>
        <translation>Light shock</translation>
    </message>
    <message>
        <source>冲击</source>
        <translation>Shock</translation>
    </message>
    <message>
        <source>设计校核参数</source>
        <translation>Values for the check</translation>
    </message>
    <message>
        <source>传递功率 P （kw）:</source>
        <translation>Power transmitted P (kW):</translation>
    </message>
    <message>
        <source>转速 n （r/min）:</source>
        <translation>Speed n (r/min):</translation>
    </message>
    <message>
        <source>自定义的 [σ]jy  (MPa):</source>
        <translation>Own [σ]p (MPa):</translation>
    </message>
    <message>
        <source>自定义的 [τ]  (MPa):</source>
        <translation>Own [τ] (MPa):</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>传递功率 P</source>
        <translation>Power transmitted P</translation>
    </message>
    <message>
        <source>转速 n</source>
        <translation>Speed n</translation>
    </message>
    <message>
        <source>自定义的 [σ]jy</source>
        <translation>Own [σ]p</translation>
    </message>
    <message>
        <source>自定义的 [τ]</source>
        <translation>Own [τ]</translation>
    </message>
</context>
<context>
    <name>mecora::KeyDesignInputDialog</name>
    <message>
        <source>                     键设计输入对话框</source>
        <translation>Key Design Input</translation>
    </message>
    <message>
        <source>键的类型选择</source>
        <translation>Key kind</translation>
    </message>
    <message>
        <source>设计参数</source>
        <translation>Design parameters</translation>
    </message>
    <message>
        <source>轴直径 d :</source>
        <translation>Shaft diameter d:</translation>
    </message>
    <message>
        <source>轮毂长 L :</source>
        <translation>Hub length L:</translation>
    </message>
    <message>
        <source>联接类型</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>较松联接</source>
        <translation>Loose fit</translation>
    </message>
    <message>
        <source>一般联接</source>
        <translation>Normal fit</translation>
    </message>
    <message>
        <source>较紧联接</source>
        <translation>Tight fit</translation>
    </message>
    <message>
        <source>传递扭矩用</source>
        <translation>For transmitting torque</translation>
    </message>
    <message>
        <source>定位用</source>
        <translation>For locating</translation>
    </message>
    <message>
        <source>半圆键用途</source>
        <translation>Use of the Woodruff key</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>轴直径 d</source>
        <translation>Shaft diameter d</translation>
    </message>
    <message>
        <source>轮毂长 L</source>
        <translation>Hub length L</translation>
    </message>
</context>
<context>
    <name>mecora::KeyIllustrationDialog</name>
    <message>
        <source>A型</source>
        <translation>Form A</translation>
    </message>
    <message>
        <source>B型</source>
        <translation>Form B</translation>
    </message>
    <message>
        <source>C型</source>
        <translation>Form C</translation>
    </message>
</context>
<context>
    <name>mecora::KeyMainDimensionsDialog</name>
    <message>
        <source>                                              键主要设计尺寸 </source>
        <translation>Key Main Dimensions</translation>
    </message>
    <message>
        <source>动态设计键长 (mm)</source>
        <translation>Key length (mm)</translation>
    </message>
    <message>
        <source>最小键长</source>
        <translation>Shortest</translation>
    </message>
    <message>
        <source>最大键长</source>
        <translation>Longest</translation>
    </message>
    <message>
        <source>轮毂长度</source>
        <translation>Hub length</translation>
    </message>
    <message>
        <source>键主要尺寸 (mm)</source>
        <translation>Main key sizes (mm)</translation>
    </message>
    <message>
        <source>键高 h :</source>
        <translation>Key height h:</translation>
    </message>
    <message>
        <source>键长 L :</source>
        <translation>Key length L:</translation>
    </message>
    <message>
        <source>键宽 b :</source>
        <translation>Key width b:</translation>
    </message>
    <message>
        <source>设计参数 (mm)</source>
        <translation>Design parameters (mm)</translation>
    </message>
    <message>
        <source>轮毂长 L:</source>
        <translation>Hub length L:</translation>
    </message>
    <message>
        <source>轴直径 d :</source>
        <translation>Shaft diameter d:</translation>
    </message>
    <message>
        <source>键类型</source>
        <translation>End form</translation>
    </message>
    <message>
        <source> A 型</source>
        <translation> Form A</translation>
    </message>
    <message>
        <source> B 型</source>
        <translation> Form B</translation>
    </message>
    <message>
        <source> C 型</source>
        <translation> Form C</translation>
    </message>
    <message>
        <source>强度校核 (MPa)</source>
        <translation>Strength check (MPa)</translation>
    </message>
    <message>
        <source>计算应力</source>
        <translation>Computed stress</translation>
    </message>
    <message>
        <source>许用应力 </source>
        <translation>Allowable stress</translation>
    </message>
    <message>
        <source>安全系数</source>
        <translation>Safety factor</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>关于该键......</source>
        <translation>About this key...</translation>
    </message>
</context>
<context>
    <name>mecora::KeyPreviewDialog</name>
    <message>
        <source>                    键尺寸预览对话框</source>
        <translation>Key Size Preview</translation>
    </message>
    <message>
        <source>该键设计尺寸如下 ：( mm )</source>
        <translation>Sizes of the designed key ( mm ):</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>关于该键的国标图例
及尺寸标注</source>
        <translation>GB illustration of the key
and its dimensions</translation>
    </message>
    <message>
        <source>键与键槽尺寸
公差带</source>
        <translation>Tolerance zones of
key and keyways</translation>
    </message>
</context>
<context>
    <name>mecora::KeyReportExport</name>
    <message>
        <source>生成键文档</source>
        <translation>Write Key Report</translation>
    </message>
</context>
<context>
    <name>mecora::KeyTolerancesDialog</name>
    <message>
        <source>键与键槽尺寸公差带</source>
        <translation>Tolerance Zones of Key and Keyways</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Dimension</translation>
    </message>
    <message>
        <source>基本尺寸 (mm)</source>
        <translation>Basic size (mm)</translation>
    </message>
    <message>
        <source>公差带</source>
        <translation>Tolerance zone</translation>
    </message>
    <message>
        <source>上极限偏差 (mm)</source>
        <translation>Upper deviation (mm)</translation>
    </message>
    <message>
        <source>下极限偏差 (mm)</source>
        <translation>Lower deviation (mm)</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
