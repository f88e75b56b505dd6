<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>mecora::CdChartWidget</name>
    <message>
        <source>C－d 图</source>
        <translation>C-d chart</translation>
    </message>
</context>
<context>
    <name>mecora::CompressionDesignDialog</name>
    <message>
        <source>                                            弹簧动态设计对话框</source>
        <translation>Spring Design</translation>
    </message>
    <message>
        <source>旋绕比 C ：</source>
        <translation>Spring index C:</translation>
    </message>
    <message>
        <source>两端固定</source>
        <translation>Both ends fixed</translation>
    </message>
    <message>
        <source>一端固定, 一端自由转动</source>
        <translation>One end fixed, one free to turn</translation>
    </message>
    <message>
        <source>两端自由转动</source>
        <translation>Both ends free to turn</translation>
    </message>
    <message>
        <source>圆整D2</source>
        <translation>Round D2</translation>
    </message>
    <message>
        <source>圆整Ho</source>
        <translation>Round Ho</translation>
    </message>
    <message>
        <source>圆整 d</source>
        <translation>Round d</translation>
    </message>
    <message>
        <source>完  成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>弹簧设计参数 ：</source>
        <translation>Spring design parameters:</translation>
    </message>
    <message>
        <source>簧丝直径 d (mm)</source>
        <translation>Wire diameter d (mm)</translation>
    </message>
    <message>
        <source>支撑圈数 n2</source>
        <translation>Inactive coils n2</translation>
    </message>
    <message>
        <source>端部结构及代号</source>
        <translation>End type and code</translation>
    </message>
    <message>
        <source>端部支撑方式</source>
        <translation>End fixation</translation>
    </message>
    <message>
        <source>警告信息：</source>
        <translation>Warnings:</translation>
    </message>
    <message>
        <source>弹簧材料列表</source>
        <translation>Spring materials</translation>
    </message>
    <message>
        <source>警告5：疲劳强度安全系数太小</source>
        <translation>Warning 5: fatigue safety factor too small</translation>
    </message>
</context>
<context>
    <name>mecora::ConditionClassDialog</name>
    <message>
        <source>相应压缩变形量λ2</source>
        <translation>and its deflection λ2</translation>
    </message>
    <message>
        <source>最小工作荷载F1,</source>
        <translation>min. working load F1,</translation>
    </message>
    <message>
        <source>作用行程λ2--λ1</source>
        <translation>stroke λ2-λ1</translation>
    </message>
    <message>
        <source>最小工作荷载F1，</source>
        <translation>min. working load F1,</translation>
    </message>
    <message>
        <source>相应压缩变形量λ2,  λ1</source>
        <translation>their deflections λ2, λ1</translation>
    </message>
    <message>
        <source>相应拉伸变形量λ2，</source>
        <translation>its extension λ2,</translation>
    </message>
    <message>
        <source>有初拉力</source>
        <translation>with initial tension</translation>
    </message>
    <message>
        <source>无初拉力</source>
        <translation>without initial tension</translation>
    </message>
    <message>
        <source>相应拉伸变形λ2, λ1</source>
        <translation>their extensions λ2, λ1</translation>
    </message>
    <message>
        <source>作用行程λ2--λ1,</source>
        <translation>stroke λ2-λ1,</translation>
    </message>
    <message>
        <source>                      拉伸弹簧设计条件分类对话框</source>
        <translation>Extension Spring Design Conditions</translation>
    </message>
    <message>
        <source>                    压缩弹簧设计条件分类对话框</source>
        <translation>Compression Spring Design Conditions</translation>
    </message>
    <message>
        <source>设计条件一览</source>
        <translation>Known design conditions</translation>
    </message>
    <message>
        <source>已知最大工作荷载F2,</source>
        <translation>Given the max. working load F2,</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>&lt; Back</translation>
    </message>
</context>
<context>
    <name>mecora::ConditionsDialog</name>
    <message>
        <source>                         弹簧设计条件对话框</source>
        <translation>Spring Loads and Class</translation>
    </message>
    <message>
        <source>弹簧类别</source>
        <translation>Spring class</translation>
    </message>
    <message>
        <source>      一类弹簧</source>
        <translation>      Class I</translation>
    </message>
    <message>
        <source>      二类弹簧</source>
        <translation>      Class II</translation>
    </message>
    <message>
        <source>      三类弹簧</source>
        <translation>      Class III</translation>
    </message>
    <message>
        <source>最大工作荷载 F2 (  N  )</source>
        <translation>Max. working load F2 (N)</translation>
    </message>
    <message>
        <source>相应变形量   λ2 (mm)</source>
        <translation>Deflection λ2 (mm)</translation>
    </message>
    <message>
        <source>最小工作荷载 F1 (  N  )</source>
        <translation>Min. working load F1 (N)</translation>
    </message>
    <message>
        <source>相应变形量   λ1 (mm)</source>
        <translation>Deflection λ1 (mm)</translation>
    </message>
    <message>
        <source>作用行程λ2--λ1(mm)</source>
        <translation>Stroke λ2-λ1 (mm)</translation>
    </message>
    <message>
        <source>工作温度 ( ℃ )</source>
        <translation>Working temperature (°C)</translation>
    </message>
    <message>
        <source>    60 ～ 150</source>
        <translation>    60 - 150</translation>
    </message>
    <message>
        <source>  150 ～ 200</source>
        <translation>  150 - 200</translation>
    </message>
    <message>
        <source>  200 ～ 250</source>
        <translation>  200 - 250</translation>
    </message>
    <message>
        <source>强拉(压)或喷丸处理后的τp </source>
        <translation>τp after presetting or shot peening </translation>
    </message>
    <message>
        <source>系统处理</source>
        <translation>By the program</translation>
    </message>
    <message>
        <source>用户定义</source>
        <translation>Own value</translation>
    </message>
    <message>
        <source>用户定义的τp (MPa)</source>
        <translation>Own τp (MPa)</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>&lt; Back</translation>
    </message>
</context>
<context>
    <name>mecora::ConstraintsDialog</name>
    <message>
        <source>         无约束条件</source>
        <translation>         No constraint</translation>
    </message>
    <message>
        <source>                    弹簧约束条件对话框</source>
        <translation>Spring Constraints and Checks</translation>
    </message>
    <message>
        <source>弹簧中径 D2 ( mm )</source>
        <translation>Mean diameter D2 (mm)</translation>
    </message>
    <message>
        <source>弹簧外径 D ( mm )</source>
        <translation>Outside diameter D (mm)</translation>
    </message>
    <message>
        <source>弹簧内径 D1 ( mm )</source>
        <translation>Inside diameter D1 (mm)</translation>
    </message>
    <message>
        <source>自由高度 Ho ( mm )</source>
        <translation>Free length Ho (mm)</translation>
    </message>
    <message>
        <source>强度验算条件</source>
        <translation>Strength checks</translation>
    </message>
    <message>
        <source>疲劳强度验算</source>
        <translation>Fatigue check</translation>
    </message>
    <message>
        <source>静强度验算</source>
        <translation>Static strength check</translation>
    </message>
    <message>
        <source>变载荷作用次数 N </source>
        <translation>Load cycles N </translation>
    </message>
    <message>
        <source>自定义脉动疲劳极限τ0 (MPa)</source>
        <translation>Own pulsating fatigue limit τ0 (MPa)</translation>
    </message>
    <message>
        <source>自定义安全系数Sp</source>
        <translation>Own safety factor Sp</translation>
    </message>
    <message>
        <source>A组(类)</source>
        <translation>Group A</translation>
    </message>
    <message>
        <source>B组(类)</source>
        <translation>Group B</translation>
    </message>
    <message>
        <source>C组(类)</source>
        <translation>Group C</translation>
    </message>
    <message>
        <source>钢丝组( 类 )别</source>
        <translation>Wire group</translation>
    </message>
    <message>
        <source>共振验算条件</source>
        <translation>Resonance check</translation>
    </message>
    <message>
        <source>机械振动频率νr  ( HZ )</source>
        <translation>Machine frequency νr (Hz)</translation>
    </message>
    <message>
        <source>载荷 W ( N )</source>
        <translation>Load W (N)</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>弹簧选型(&amp;S)...</source>
        <translation>&amp;Search Springs...</translation>
    </message>
    <message>
        <source>按已输入的条件列出全部合格的弹簧</source>
        <translation>List every spring that meets the conditions entered</translation>
    </message>
    <message>
        <source>抱歉</source>
        <translation>Sorry</translation>
    </message>
</context>
<context>
    <name>mecora::ExtensionDesignDialog</name>
    <message>
        <source>旋绕比 C</source>
        <translation>Spring index C</translation>
    </message>
    <message>
        <source>旋绕比 C ：</source>
        <translation>Spring index C:</translation>
    </message>
    <message>
        <source>验算拉簧钓钩强度</source>
        <translation>Check the hooks&apos; strength</translation>
    </message>
    <message>
        <source>圆整D2</source>
        <translation>Round D2</translation>
    </message>
    <message>
        <source>簧丝直径 d (mm)</source>
        <translation>Wire diameter d (mm)</translation>
    </message>
    <message>
        <source>端部结构及代号</source>
        <translation>End type and code</translation>
    </message>
    <message>
        <source>警告信息：</source>
        <translation>Warnings:</translation>
    </message>
    <message>
        <source>弹簧设计参数 ：</source>
        <translation>Spring design parameters:</translation>
    </message>
    <message>
        <source>完  成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>&lt; Back</translation>
    </message>
</context>
<context>
    <name>mecora::SpringExport</name>
    <message>
        <source>生成弹簧文档</source>
        <translation>Spring Design Report</translation>
    </message>
</context>
<context>
    <name>mecora::SpringMaterialDialog</name>
    <message>
        <source>                              弹簧材料选择对话框</source>
        <translation>Spring Material</translation>
    </message>
    <message>
        <source>弹簧材料选择：</source>
        <translation>Spring material:</translation>
    </message>
    <message>
        <source>推荐硬度范围</source>
        <translation>Recommended hardness</translation>
    </message>
    <message>
        <source>推荐使用温度 ( ℃ )</source>
        <translation>Recommended temperature (°C)</translation>
    </message>
    <message>
        <source>特征及用途</source>
        <translation>Properties and uses</translation>
    </message>
    <message>
        <source>压缩弹簧</source>
        <translation>Compression spring</translation>
    </message>
    <message>
        <source>拉伸弹簧</source>
        <translation>Extension spring</translation>
    </message>
    <message>
        <source>右旋</source>
        <translation>Right-hand</translation>
    </message>
    <message>
        <source>左旋</source>
        <translation>Left-hand</translation>
    </message>
    <message>
        <source>冷卷</source>
        <translation>Cold coiled</translation>
    </message>
    <message>
        <source>热卷</source>
        <translation>Hot coiled</translation>
    </message>
    <message>
        <source>制造精度</source>
        <translation>Accuracy grade</translation>
    </message>
    <message>
        <source>弹簧用途</source>
        <translation>Spring use</translation>
    </message>
    <message>
        <source>取  消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>mecora::SpringSearchDialog</name>
    <message>
        <source>本族最佳</source>
        <translation>best of family</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>弹簧选型</source>
        <translation>Spring Search</translation>
    </message>
    <message>
        <source>正在搜索合格的弹簧...</source>
        <translation>Searching for springs that meet the conditions...</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>全部材料</source>
        <translation>All materials</translation>
    </message>
    <message>
        <source>全部钩环型式</source>
        <translation>All hook types</translation>
    </message>
    <message>
        <source>全部端部结构</source>
        <translation>All end types</translation>
    </message>
    <message>
        <source>质量 - 外径 D</source>
        <translation>Mass - outside diameter D</translation>
    </message>
    <message>
        <source>质量 - 应力裕度</source>
        <translation>Mass - stress margin</translation>
    </message>
    <message>
        <source>合格的弹簧</source>
        <translation>Springs that meet the conditions</translation>
    </message>
    <message>
        <source>合格方案</source>
        <translation>Admissible springs</translation>
    </message>
    <message>
        <source>Pareto 最优 (质量 - 应力裕度)</source>
        <translation>Pareto optimal (mass - stress margin)</translation>
    </message>
    <message>
        <source>质量 m (g)</source>
        <translation>Mass m (g)</translation>
    </message>
    <message>
        <source>质量散点图</source>
        <translation>Mass scatter plot</translation>
    </message>
    <message>
        <source>用此方案</source>
        <translation>Use This Spring</translation>
    </message>
    <message>
        <source>关  闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>材料族(&amp;M):</source>
        <translation>&amp;Materials:</translation>
    </message>
    <message>
        <source>钩环型式(&amp;E):</source>
        <translation>Hook &amp;type:</translation>
    </message>
    <message>
        <source>端部结构(&amp;E):</source>
        <translation>End &amp;type:</translation>
    </message>
    <message>
        <source>散点图(&amp;P):</source>
        <translation>&amp;Plot:</translation>
    </message>
    <message>
        <source>合格的弹簧 %1 个 (表中 %2 个), 搜索了 %3 个候选方案, 用时 %4 ms.</source>
        <translation>%1 springs meet the conditions (%2 in the table); %3 candidates searched in %4 ms.</translation>
    </message>
    <message>
        <source> 搜索未完成 (已停止).</source>
        <translation> The search was stopped before the end.</translation>
    </message>
    <message>
        <source>应力裕度 (τp - τ2)/τp (%)</source>
        <translation>Stress margin (τp - τ2)/τp (%)</translation>
    </message>
    <message>
        <source>外径 D (mm)</source>
        <translation>Outside diameter D (mm)</translation>
    </message>
    <message>
        <source>请先在表中选择一个弹簧.</source>
        <translation>Please choose a spring in the table first.</translation>
    </message>
</context>
<context>
    <name>mecora::StepControls</name>
    <message>
        <source>下一步</source>
        <translation>Next &gt;</translation>
    </message>
</context>
<context>
    <name>mecora::spring</name>
    <message>
        <source>弹簧材料</source>
        <translation>Spring material</translation>
    </message>
    <message>
        <source>       τp = %.2f (MPa)</source>
        <translation>       τp = %.2f (MPa)</translation>
    </message>
    <message>
        <source>       τp = %.1fσb</source>
        <translation>       τp = %.1f*σb</translation>
    </message>
    <message>
        <source>           许用弯曲应力略</source>
        <translation>           no allowable bending stress</translation>
    </message>
    <message>
        <source>       σBP = %.2f (MPa)</source>
        <translation>       σBP = %.2f (MPa)</translation>
    </message>
    <message>
        <source>       σBP = %.2fσb</source>
        <translation>       σBP = %.2f*σb</translation>
    </message>
    <message>
        <source>       %d～%d</source>
        <translation>       %d - %d</translation>
    </message>
    <message>
        <source>簧丝直径    d  = %.2f</source>
        <translation>Wire diameter     d  = %.2f</translation>
    </message>
    <message>
        <source>旋绕比        C  = %.2f</source>
        <translation>Spring index        C  = %.2f</translation>
    </message>
    <message>
        <source>弹簧中径    D2 = %.2f</source>
        <translation>Mean diameter     D2 = %.2f</translation>
    </message>
    <message>
        <source>弹簧内径    D1 = %.2f</source>
        <translation>Inside diameter   D1 = %.2f</translation>
    </message>
    <message>
        <source>弹簧外径    D  = %.2f</source>
        <translation>Outside diameter  D  = %.2f</translation>
    </message>
    <message>
        <source>工作圈数    n  = %.1f</source>
        <translation>Active coils      n  = %.1f</translation>
    </message>
    <message>
        <source>支撑圈数    n2 = %.1f</source>
        <translation>Inactive coils      n2 = %.1f</translation>
    </message>
    <message>
        <source>总圈数        n1 = %.1f</source>
        <translation>Total coils       n1 = %.1f</translation>
    </message>
    <message>
        <source>节距            p  = %.2f</source>
        <translation>Pitch             p  = %.2f</translation>
    </message>
    <message>
        <source>自由高度    Ho = %.2f</source>
        <translation>Free length       Ho = %.2f</translation>
    </message>
    <message>
        <source>并紧高度    Hb = %.2f</source>
        <translation>Solid length      Hb = %.2f</translation>
    </message>
    <message>
        <source>钢丝长度    L  = %.2f</source>
        <translation>Wire length       L  = %.2f</translation>
    </message>
    <message>
        <source>螺旋升角    νr = %.2f°</source>
        <translation>Helix angle         alpha = %.2f deg</translation>
    </message>
    <message>
        <source>簧丝直径太大!
簧丝直径0.32≤d≤6
    请重选.</source>
        <translation>Wire diameter too large!
Wire diameter 0.32≤d≤6
    Please choose again.</translation>
    </message>
    <message>
        <source>簧丝直径太大!
簧丝直径0.32≤d≤8
    请重选.</source>
        <translation>Wire diameter too large!
Wire diameter 0.32≤d≤8
    Please choose again.</translation>
    </message>
    <message>
        <source>簧丝直径太大!
簧丝直径0.2≤d≤1
    请重选.</source>
        <translation>Wire diameter too large!
Wire diameter 0.2≤d≤1
    Please choose again.</translation>
    </message>
    <message>
        <source>簧丝直径太大!
簧丝直径0.2≤d≤1.5
    请重选.</source>
        <translation>Wire diameter too large!
Wire diameter 0.2≤d≤1.5
    Please choose again.</translation>
    </message>
    <message>
        <source>簧丝直径太大!簧丝直径0.32≤d≤6
    请重选.</source>
        <translation>Wire diameter too large! Wire diameter 0.32≤d≤6
    Please choose again.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>该材料的簧丝直径不得超过%gmm!</source>
        <translation>The wire diameter of this material must not exceed %gmm!</translation>
    </message>
    <message>
        <source>警告!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>拉伸弹簧</source>
        <translation>Extension spring</translation>
    </message>
    <message>
        <source>压缩弹簧</source>
        <translation>Compression spring</translation>
    </message>
    <message>
        <source>弹簧尺寸  (mm)</source>
        <translation>Spring dimensions  (mm)</translation>
    </message>
    <message>
        <source>设计参数</source>
        <translation>Design parameters</translation>
    </message>
    <message>
        <source>最大工作载荷     F2=%.2f (N)</source>
        <translation>Max. working load F2=%.2f (N)</translation>
    </message>
    <message>
        <source>相应变形量       λ2=%.2f (mm)</source>
        <translation>Deflection          lambda2=%.2f (mm)</translation>
    </message>
    <message>
        <source>最小工作载荷     F1=%.2f (N)</source>
        <translation>Min. working load F1=%.2f (N)</translation>
    </message>
    <message>
        <source>相应变形量       λ1=%.2f (mm)</source>
        <translation>Deflection          lambda1=%.2f (mm)</translation>
    </message>
    <message>
        <source>Ⅰ类弹簧</source>
        <translation>Class I spring</translation>
    </message>
    <message>
        <source>Ⅱ类弹簧</source>
        <translation>Class II spring</translation>
    </message>
    <message>
        <source>Ⅲ类弹簧</source>
        <translation>Class III spring</translation>
    </message>
    <message>
        <source>警告1：外径太大</source>
        <translation>Warning 1: outside diameter too large</translation>
    </message>
    <message>
        <source>外径D=%.2fmm</source>
        <translation>Outside diameter D=%.2fmm</translation>
    </message>
    <message>
        <source>应小于%.2fmm</source>
        <translation>should be less than %.2fmm</translation>
    </message>
    <message>
        <source>请减小d或C.</source>
        <translation>Reduce d or C.</translation>
    </message>
    <message>
        <source>警告2：内径太小</source>
        <translation>Warning 2: inside diameter too small</translation>
    </message>
    <message>
        <source>内径D1=%.2fmm</source>
        <translation>Inside diameter D1=%.2fmm</translation>
    </message>
    <message>
        <source>应大于%.2fmm</source>
        <translation>should be greater than %.2fmm</translation>
    </message>
    <message>
        <source>请增大d或C.</source>
        <translation>Increase d or C.</translation>
    </message>
    <message>
        <source>警告3：自由高度太小</source>
        <translation>Warning 3: free length too small</translation>
    </message>
    <message>
        <source>请增大d或减小C.</source>
        <translation>Increase d or reduce C.</translation>
    </message>
    <message>
        <source>警告4：自由高度太大</source>
        <translation>Warning 4: free length too large</translation>
    </message>
    <message>
        <source>请减小d或增大C.</source>
        <translation>Reduce d or increase C.</translation>
    </message>
    <message>
        <source>警告5：疲劳强度安全系数太小</source>
        <translation>Warning 5: fatigue safety factor too small</translation>
    </message>
    <message>
        <source>应大于%.2f</source>
        <translation>should be greater than %.2f</translation>
    </message>
    <message>
        <source>请增大簧丝直径d或减小C,</source>
        <translation>Increase the wire diameter d or reduce C,</translation>
    </message>
    <message>
        <source>或减小工作载荷.</source>
        <translation>or reduce the working load.</translation>
    </message>
    <message>
        <source>警告6：静强度安全系数太小</source>
        <translation>Warning 6: static safety factor too small</translation>
    </message>
    <message>
        <source>S=%.2f, 应大于%.2f</source>
        <translation>S=%.2f, should be greater than %.2f</translation>
    </message>
    <message>
        <source>警告7：共振验算不合格</source>
        <translation>Warning 7: resonance check failed</translation>
    </message>
    <message>
        <source>νn=%.2f, 应小于%.2f*0.5</source>
        <translation>νn=%.2f, should be less than %.2f*0.5</translation>
    </message>
    <message>
        <source>νn=%.2f, 应大于%.2f*10</source>
        <translation>νn=%.2f, should be greater than %.2f*10</translation>
    </message>
    <message>
        <source>警告8：钓钩弯曲应力太大</source>
        <translation>Warning 8: hook bending stress too large</translation>
    </message>
    <message>
        <source>σB=%.2f(MPa), 应小于%.2f(MPa)</source>
        <translation>σB=%.2f(MPa), should be less than %.2f(MPa)</translation>
    </message>
    <message>
        <source>请增大簧丝直径d或减小工作载荷.</source>
        <translation>Increase the wire diameter d or reduce the working load.</translation>
    </message>
    <message>
        <source>警告9：钓钩切应力太大</source>
        <translation>Warning 9: hook shear stress too large</translation>
    </message>
    <message>
        <source>τ=%.2f(MPa), 应小于%.2f(MPa)</source>
        <translation>τ=%.2f(MPa), should be less than %.2f(MPa)</translation>
    </message>
    <message>
        <source>警告8：弹簧高迳比太大,</source>
        <translation>Warning 8: slenderness ratio too large,</translation>
    </message>
    <message>
        <source>             稳定性验算不合格</source>
        <translation>             buckling check failed,</translation>
    </message>
    <message>
        <source>请重新选取参数，</source>
        <translation>choose other parameters,</translation>
    </message>
    <message>
        <source>或设置导杆或导套</source>
        <translation>or guide the spring on a rod or in a sleeve</translation>
    </message>
    <message>
        <source>警告：簧丝直径可能不够!</source>
        <translation>Warning: the wire may be too thin!</translation>
    </message>
    <message>
        <source>现在簧丝直径d=%.2fmm</source>
        <translation>Wire diameter now d=%.2fmm</translation>
    </message>
    <message>
        <source>满足强度要求的d=%.2fmm</source>
        <translation>Strength needs d=%.2fmm</translation>
    </message>
    <message>
        <source>两端圈并紧磨平 YⅠ</source>
        <translation>closed and ground     YI</translation>
    </message>
    <message>
        <source>两端圈并紧磨平 YⅡ</source>
        <translation>closed and ground     YII</translation>
    </message>
    <message>
        <source>两端圈并紧不磨 YⅡ</source>
        <translation>closed, not ground    YII</translation>
    </message>
    <message>
        <source>两端圈并紧不磨 YⅢ</source>
        <translation>closed, not ground    YIII</translation>
    </message>
    <message>
        <source>两端圈不并紧   YⅣ</source>
        <translation>open                  YIV</translation>
    </message>
    <message>
        <source>半圆钓钩       LⅠ</source>
        <translation>half loop             LI</translation>
    </message>
    <message>
        <source>圆钓钩         LⅡ</source>
        <translation>full loop             LII</translation>
    </message>
    <message>
        <source>圆钩环压中心   LⅢ</source>
        <translation>full loop at centre   LIII</translation>
    </message>
    <message>
        <source>偏心圆钩环     LⅣ</source>
        <translation>offset full loop      LIV</translation>
    </message>
    <message>
        <source>长臂半圆钩环   LⅤ</source>
        <translation>long half loop        LV</translation>
    </message>
    <message>
        <source>长臂小圆钩环   LⅥ</source>
        <translation>long small loop       LVI</translation>
    </message>
    <message>
        <source>可调式拉簧     LⅦ</source>
        <translation>adjustable end        LVII</translation>
    </message>
    <message>
        <source>两端有可转钩环 LⅧ</source>
        <translation>swivel hooks, LVIII</translation>
    </message>
    <message>
        <source>自由高度    Ho = %.2f (mm)</source>
        <translation>Free length       Ho = %.2f (mm)</translation>
    </message>
    <message>
        <source>自由高度    Ho = %.2f (mm) + 两端钩环高度</source>
        <translation>Free length       Ho = %.2f (mm) + height of the hooks</translation>
    </message>
    <message>
        <source>初拉力           F0=%.2f (N)</source>
        <translation>Initial tension   F0=%.2f (N)</translation>
    </message>
    <message>
        <source>簧丝直径    d  = %.2f (mm)</source>
        <translation>Wire diameter       d  = %.2f (mm)</translation>
    </message>
    <message>
        <source>弹簧中径    D2 = %.2f (mm)</source>
        <translation>Mean diameter       D2 = %.2f (mm)</translation>
    </message>
    <message>
        <source>弹簧内径    D1 = %.2f (mm)</source>
        <translation>Inside diameter   D1 = %.2f (mm)</translation>
    </message>
    <message>
        <source>弹簧外径    D  = %.2f (mm)</source>
        <translation>Outside diameter  D  = %.2f (mm)</translation>
    </message>
    <message>
        <source>节距            p  = %.2f (mm)</source>
        <translation>Pitch               p  = %.2f (mm)</translation>
    </message>
    <message>
        <source>钢丝长度    L  = %.2f (mm) + 钩环部分的长度</source>
        <translation>Wire length       L  = %.2f (mm) + length of the hooks</translation>
    </message>
    <message>
        <source>★  初拉力F0=%.2f ( N )</source>
        <translation>★  Initial tension F0=%.2f ( N )</translation>
    </message>
    <message>
        <source>警告：初拉力太大, 已超过工作荷载!</source>
        <translation>Warning: initial tension too large, above the working load!</translation>
    </message>
    <message>
        <source>警告：τ0超出选择范围!</source>
        <translation>Warning: τ0 outside the range to choose from!</translation>
    </message>
    <message>
        <source>请改变τ0.</source>
        <translation>Change τ0.</translation>
    </message>
    <message>
        <source>请增大C或减小τ0.</source>
        <translation>Increase C or reduce τ0.</translation>
    </message>
    <message>
        <source>簧丝直径太大!
该弹簧初拉力已超过F2
    请重选.</source>
        <translation>Wire diameter too large!
The initial tension of this spring exceeds F2
    Please choose again.</translation>
    </message>
    <message>
        <source>簧丝直径太大!
该弹簧初拉力已超过F1
    请重选.</source>
        <translation>Wire diameter too large!
The initial tension of this spring exceeds F1
    Please choose again.</translation>
    </message>
    <message>
        <source>请减小τ0.</source>
        <translation>Reduce τ0.</translation>
    </message>
    <message>
        <source>碳素弹簧钢丝Ⅰ组</source>
        <translation>Carbon spring wire, group I</translation>
    </message>
    <message>
        <source>碳素弹簧钢丝Ⅱ组</source>
        <translation>Carbon spring wire, group II</translation>
    </message>
    <message>
        <source>碳素弹簧钢丝Ⅱa组</source>
        <translation>Carbon spring wire, group IIa</translation>
    </message>
    <message>
        <source>碳素弹簧钢丝Ⅲ组</source>
        <translation>Carbon spring wire, group III</translation>
    </message>
    <message>
        <source>特殊用途弹簧钢丝甲组</source>
        <translation>Special-purpose wire, group A</translation>
    </message>
    <message>
        <source>特殊用途弹簧钢丝乙组</source>
        <translation>Special-purpose wire, group B</translation>
    </message>
    <message>
        <source>特殊用途弹簧钢丝丙组</source>
        <translation>Special-purpose wire, group C</translation>
    </message>
    <message>
        <source>重要用途弹簧钢丝65Mn</source>
        <translation>Important-use wire, 65Mn</translation>
    </message>
    <message>
        <source>钢丝</source>
        <translation>Steel wire</translation>
    </message>
    <message>
        <source>不锈钢丝</source>
        <translation>Stainless steel wire</translation>
    </message>
    <message>
        <source>青铜丝</source>
        <translation>Bronze wire</translation>
    </message>
    <message>
        <source>轧材</source>
        <translation>Rolled stock</translation>
    </message>
    <message>
        <source>强度高</source>
        <translation>high strength</translation>
    </message>
    <message>
        <source>性能好</source>
        <translation>good properties</translation>
    </message>
    <message>
        <source>适合于做小弹簧</source>
        <translation>suits small springs</translation>
    </message>
    <message>
        <source>弹性好</source>
        <translation>good elasticity</translation>
    </message>
    <message>
        <source>回火稳定性好</source>
        <translation>good temper stability</translation>
    </message>
    <message>
        <source>易脱碳</source>
        <translation>decarburizes easily</translation>
    </message>
    <message>
        <source>用于受高载荷的弹簧</source>
        <translation>for highly loaded springs</translation>
    </message>
    <message>
        <source>有较好的弹性,</source>
        <translation>fairly good elasticity,</translation>
    </message>
    <message>
        <source>淬透性和回火稳定性</source>
        <translation>hardenability and temper stability</translation>
    </message>
    <message>
        <source>有较好的弹性</source>
        <translation>fairly good elasticity</translation>
    </message>
    <message>
        <source>和回火稳定性</source>
        <translation>and temper stability</translation>
    </message>
    <message>
        <source>耐高温</source>
        <translation>heat resistant</translation>
    </message>
    <message>
        <source>有高的疲劳性能</source>
        <translation>high fatigue strength</translation>
    </message>
    <message>
        <source>淬透性和回火稳定性好</source>
        <translation>good hardenability and temper stability</translation>
    </message>
    <message>
        <source>高温时强度高</source>
        <translation>strong at high temperatures</translation>
    </message>
    <message>
        <source>淬透性好</source>
        <translation>good hardenability</translation>
    </message>
    <message>
        <source>耐腐蚀</source>
        <translation>corrosion resistant</translation>
    </message>
    <message>
        <source>适合于做较大弹簧</source>
        <translation>suits larger springs</translation>
    </message>
    <message>
        <source>加工性能好</source>
        <translation>easy to work</translation>
    </message>
    <message>
        <source>弱磁性</source>
        <translation>weakly magnetic</translation>
    </message>
    <message>
        <source>高弹性</source>
        <translation>high elasticity</translation>
    </message>
    <message>
        <source>恒弹性</source>
        <translation>constant elasticity</translation>
    </message>
    <message>
        <source>高强度</source>
        <translation>high strength</translation>
    </message>
    <message>
        <source>无磁</source>
        <translation>non-magnetic</translation>
    </message>
    <message>
        <source>低后效</source>
        <translation>low elastic after-effect</translation>
    </message>
    <message>
        <source>防磁好</source>
        <translation>good anti-magnetic</translation>
    </message>
    <message>
        <source>无磁性</source>
        <translation>non-magnetic</translation>
    </message>
    <message>
        <source>导电性和弹性好</source>
        <translation>good conductivity and elasticity</translation>
    </message>
    <message>
        <source>弹性和回火稳定性</source>
        <translation>elasticity and temper stability</translation>
    </message>
    <message>
        <source>均较高, 易脱碳, </source>
        <translation>both high, decarburizes easily,</translation>
    </message>
    <message>
        <source>用于车辆上的板簧</source>
        <translation>for leaf springs of vehicles</translation>
    </message>
    <message>
        <source>和螺旋弹簧</source>
        <translation>and coil springs</translation>
    </message>
    <message>
        <source>淬透性和</source>
        <translation>hardenability and</translation>
    </message>
    <message>
        <source>回火稳定性</source>
        <translation>temper stability</translation>
    </message>
    <message>
        <source>弹性高</source>
        <translation>high elasticity</translation>
    </message>
    <message>
        <source>弹性, 淬透性</source>
        <translation>good elasticity, hardenability</translation>
    </message>
    <message>
        <source>和回火稳定性好</source>
        <translation>and temper stability</translation>
    </message>
    <message>
        <source>有高的疲劳性能,</source>
        <translation>high fatigue strength,</translation>
    </message>
    <message>
        <source>  弹簧设计的键 (未给出的键取对话框的缺省值):
      material=0..40 (材料表行号, 必需)  kind=compression|extension  hand=right|left
      coiling=cold|hot  grade=1|2|3 (缺省3)  use=damping|valve
      condition=0..4 (设计条件分类)  class=1|2|3 (缺省3)  temp=0..3
      F2= lambda2= F1= lambda1= stroke= (N, mm)  raised=1 或 taup=MPa (强压或喷丸处理后的τp)
      D2= Dmax= D1min= Homin= Homax= (mm, 未给出即无约束条件)
      fatigue=N (疲劳强度验算, 变载荷作用次数)  tau0=MPa  Sp=  static=1  group=A|B|C
      nur=HZ W=N (Ⅰ类弹簧共振验算)  hook=1 (拉伸弹簧钓钩强度验算)
      d=mm (与 D2= 一起: 设计弹簧选型列出的该方案)  end=0..4|0..7 (端部结构或钩环型式)
</source>
        <translation>  The keys of a spring design (a key not given takes the dialog&apos;s default):
      material=0..40 (row of the material table, required)  kind=compression|extension  hand=right|left
      coiling=cold|hot  grade=1|2|3 (default 3)  use=damping|valve
      condition=0..4 (design condition class)  class=1|2|3 (default 3)  temp=0..3
      F2= lambda2= F1= lambda1= stroke= (N, mm)  raised=1 or taup=MPa (tau_p after presetting or shot peening)
      D2= Dmax= D1min= Homin= Homax= (mm, not given: no constraint)
      fatigue=N (fatigue check, number of load cycles)  tau0=MPa  Sp=  static=1  group=A|B|C
      nur=HZ W=N (resonance check of a class I spring)  hook=1 (hook check of an extension spring)
      d=mm (with D2=: that spring of the spring search&apos;s list)  end=0..4|0..7 (end type or hook type)
</translation>
    </message>
    <message>
        <source>已知最大工作荷载F2, 相应压缩变形量λ2</source>
        <translation>given the max. working load F2 and its deflection lambda2</translation>
    </message>
    <message>
        <source>已知F2, 最小工作荷载F1, 作用行程λ2--λ1</source>
        <translation>given F2, the min. working load F1 and the stroke lambda2-lambda1</translation>
    </message>
    <message>
        <source>已知F2, F1, 相应压缩变形量λ2, λ1</source>
        <translation>given F2, F1 and their deflections lambda2, lambda1</translation>
    </message>
    <message>
        <source>已知F2, 相应拉伸变形量λ2, 有初拉力</source>
        <translation>given F2 and its extension lambda2, with initial tension</translation>
    </message>
    <message>
        <source>已知F2, 相应拉伸变形量λ2, 无初拉力</source>
        <translation>given F2 and its extension lambda2, without initial tension</translation>
    </message>
    <message>
        <source>已知F2, F1, 相应拉伸变形λ2, λ1</source>
        <translation>given F2, F1 and their extensions lambda2, lambda1</translation>
    </message>
    <message>
        <source>已知F2, F1, 作用行程λ2--λ1, 有初拉力</source>
        <translation>given F2, F1 and the stroke lambda2-lambda1, with initial tension</translation>
    </message>
    <message>
        <source>已知F2, F1, 作用行程λ2--λ1, 无初拉力</source>
        <translation>given F2, F1 and the stroke lambda2-lambda1, without initial tension</translation>
    </message>
    <message>
        <source>  设计条件分类 condition= 与该分类所用的荷载和变形的键 (其余荷载和变形的键不可给出):
</source>
        <translation>  The design condition classes condition= and the load and deflection keys each uses (the others may not be given):
</translation>
    </message>
    <message>
        <source>%1 的值不是数: %2</source>
        <translation>%1 is not a number: %2</translation>
    </message>
    <message>
        <source>%1 的值应为 %2..%3 的整数: %4</source>
        <translation>%1 should be a whole number %2..%3: %4</translation>
    </message>
    <message>
        <source> 的值应为</source>
        <translation> should be one of</translation>
    </message>
    <message>
        <source>不认识的设计条件: </source>
        <translation>unknown design condition: </translation>
    </message>
    <message>
        <source>设计条件给出了两次: </source>
        <translation>design condition given twice: </translation>
    </message>
    <message>
        <source>缺少弹簧材料: material=0..40</source>
        <translation>no spring material given: material=0..40</translation>
    </message>
    <message>
        <source>设计条件分类 %1 不用 %2</source>
        <translation>design condition class %1 does not use %2</translation>
    </message>
    <message>
        <source>raised=1 与 taup= 只能选一个</source>
        <translation>raised=1 and taup= exclude each other</translation>
    </message>
    <message>
        <source>d= 应大于 0, 并与 D2= 一起给出: </source>
        <translation>d= should be greater than 0 and come with D2=: </translation>
    </message>
    <message>
        <source>☆ 初拉力暂定为 F2*0.3125</source>
        <translation>☆ Initial tension taken as F2*0.3125 for now</translation>
    </message>
    <message>
        <source>☆ 初拉力由F2,λ2,F1,λ1决定</source>
        <translation>☆ Initial tension follows from F2, λ2, F1, λ1</translation>
    </message>
    <message>
        <source>☆ 初拉力暂定为 F1*0.6</source>
        <translation>☆ Initial tension taken as F1*0.6 for now</translation>
    </message>
    <message>
        <source>用该弹簧材料不可能设计出满足
受力条件和尺寸条件的弹簧!</source>
        <translation>No spring of this material can meet
the load and size conditions!</translation>
    </message>
    <message>
        <source>输入的数值太大, 无法计算!</source>
        <translation>The numbers entered are too large to calculate!</translation>
    </message>
    <message>
        <source>请输入F2!</source>
        <translation>Please enter F2!</translation>
    </message>
    <message>
        <source>请输入λ2!</source>
        <translation>Please enter lambda2!</translation>
    </message>
    <message>
        <source>请输入τp!</source>
        <translation>Please enter tau_p!</translation>
    </message>
    <message>
        <source>请输入F1!</source>
        <translation>Please enter F1!</translation>
    </message>
    <message>
        <source>请输入λ1!</source>
        <translation>Please enter lambda1!</translation>
    </message>
    <message>
        <source>F1不能大于F2!</source>
        <translation>F1 must not be greater than F2!</translation>
    </message>
    <message>
        <source>λ1不能大于λ2!</source>
        <translation>lambda1 must not be greater than lambda2!</translation>
    </message>
    <message>
        <source>请输入λ2-λ1!</source>
        <translation>Please enter lambda2-lambda1!</translation>
    </message>
    <message>
        <source>F1不能等于F2!</source>
        <translation>F1 must not equal F2!</translation>
    </message>
    <message>
        <source>λ1不能等于λ2!</source>
        <translation>lambda1 must not equal lambda2!</translation>
    </message>
    <message>
        <source>初拉力不能小于0!</source>
        <translation>The initial tension must not be less than 0!</translation>
    </message>
    <message>
        <source>热卷加工的弹簧不能有初拉力!</source>
        <translation>A hot coiled spring cannot have initial tension!</translation>
    </message>
    <message>
        <source>★  初拉力=%.2f ( N )</source>
        <translation>★  Initial tension=%.2f ( N )</translation>
    </message>
    <message>
        <source>用该弹簧材料不能设计出
簧丝直径小于2mm的弹簧!</source>
        <translation>This material cannot make springs
of a wire diameter below 2mm!</translation>
    </message>
    <message>
        <source>用该弹簧材料不能设计出
簧丝直径大于12mm的弹簧!</source>
        <translation>This material cannot make springs
of a wire diameter above 12mm!</translation>
    </message>
    <message>
        <source>用碳素弹簧Ⅰ组钢丝不能设计出
簧丝直径大于6mm的弹簧!</source>
        <translation>Carbon spring wire of group I cannot make
springs of a wire diameter above 6mm!</translation>
    </message>
    <message>
        <source>用碳素弹簧Ⅱ,Ⅱa组钢丝不能设计出
簧丝直径大于8mm的弹簧!</source>
        <translation>Carbon spring wire of groups II, IIa cannot make
springs of a wire diameter above 8mm!</translation>
    </message>
    <message>
        <source>用碳素弹簧Ⅲ组钢丝不能设计出
簧丝直径大于8mm的弹簧!</source>
        <translation>Carbon spring wire of group III cannot make
springs of a wire diameter above 8mm!</translation>
    </message>
    <message>
        <source>用特殊用途碳素弹簧甲组钢丝不能
设计出簧丝直径大于1mm的弹簧!</source>
        <translation>Special-purpose spring wire of group A cannot
make springs of a wire diameter above 1mm!</translation>
    </message>
    <message>
        <source>用特殊用途碳素弹簧乙,丙组钢丝不能
设计出簧丝直径大于1.5mm的弹簧!</source>
        <translation>Special-purpose spring wire of groups B, C cannot
make springs of a wire diameter above 1.5mm!</translation>
    </message>
    <message>
        <source>用重要用途弹簧钢丝不能设计出
簧丝直径大于6mm的弹簧!</source>
        <translation>Spring wire for important uses cannot make
springs of a wire diameter above 6mm!</translation>
    </message>
    <message>
        <source>青铜丝及轧材因缺少资料不能进行疲劳强度验算!</source>
        <translation>Bronze wire and rolled stock have no data for the fatigue check!</translation>
    </message>
    <message>
        <source>抱歉!</source>
        <translation>Sorry!</translation>
    </message>
    <message>
        <source>簧丝直径&lt;1时，碳素弹簧钢丝因
缺少资料不能进行静强度验算!</source>
        <translation>Carbon spring wire below a diameter of 1
has no data for the static strength check!</translation>
    </message>
    <message>
        <source>碳素弹簧钢丝因缺少资料不能进行静强度验算!</source>
        <translation>Carbon spring wire has no data for the static strength check!</translation>
    </message>
    <message>
        <source>青铜丝及轧材因缺少资料不能进行静强度验算!</source>
        <translation>Bronze wire and rolled stock have no data for the static strength check!</translation>
    </message>
    <message>
        <source>热卷加工时除65Mn, 60Si2Mn(A), 50CrVA
以外的弹簧材料因缺少资料不能进行静强度验算!</source>
        <translation>Hot coiled, the spring materials other than 65Mn, 60Si2Mn(A), 50CrVA
have no data for the static strength check!</translation>
    </message>
    <message>
        <source>弹簧高度条件矛盾!
请重新输入数据.</source>
        <translation>The free length limits contradict each other!
Please enter the data again.</translation>
    </message>
    <message>
        <source>错误!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>弹簧中径小于内径!
请重新输入数据.</source>
        <translation>The mean diameter is smaller than the inside diameter!
Please enter the data again.</translation>
    </message>
    <message>
        <source>弹簧外径小于中径!
请重新输入数据.</source>
        <translation>The outside diameter is smaller than the mean diameter!
Please enter the data again.</translation>
    </message>
    <message>
        <source>弹簧外径小于内径!
请重新输入数据.</source>
        <translation>The outside diameter is smaller than the inside diameter!
Please enter the data again.</translation>
    </message>
    <message>
        <source>请输入弹簧内径!</source>
        <translation>Please enter the inside diameter!</translation>
    </message>
    <message>
        <source>弹簧外径, 内径, 中径不匹配!
请重新输入数据.</source>
        <translation>The outside, inside and mean diameters do not match!
Please enter the data again.</translation>
    </message>
    <message>
        <source>请输入弹簧中径!</source>
        <translation>Please enter the mean diameter!</translation>
    </message>
    <message>
        <source>请输入弹簧外径!</source>
        <translation>Please enter the outside diameter!</translation>
    </message>
    <message>
        <source>安全系数Sp不能等于0!</source>
        <translation>The safety factor Sp must not be 0!</translation>
    </message>
    <message>
        <source>安全系数Sp不宜小于1.3!</source>
        <translation>The safety factor Sp should not be less than 1.3!</translation>
    </message>
    <message>
        <source>νr不能等于0!</source>
        <translation>nu_r must not be 0!</translation>
    </message>
    <message>
        <source>载荷W不能等于0!</source>
        <translation>The load W must not be 0!</translation>
    </message>
    <message>
        <source>疲劳强度验算时需要
输入最小工作荷载F1!
请重新输入数据.</source>
        <translation>The fatigue check needs
the min. working load F1!
Please enter the data again.</translation>
    </message>
    <message>
        <source>抱歉! 本系统不能设计中径大于400mm,
簧丝直径大于50mm的弹簧.</source>
        <translation>Sorry! This program cannot design springs of a mean diameter
above 400mm or a wire diameter above 50mm.</translation>
    </message>
    <message>
        <source>抱歉</source>
        <translation>Sorry</translation>
    </message>
    <message>
        <source>疲劳强度图 (MPa)</source>
        <translation>Fatigue diagram (MPa)</translation>
    </message>
    <message>
        <source>两端圈并紧不磨平 YⅡ</source>
        <translation>ends closed, not ground, YII</translation>
    </message>
    <message>
        <source>两端圈不并紧 YⅣ</source>
        <translation>ends open, YIV</translation>
    </message>
    <message>
        <source>半圆钩环 LⅠ</source>
        <translation>half loop, LI</translation>
    </message>
    <message>
        <source>圆钩环 LⅡ</source>
        <translation>full loop, LII</translation>
    </message>
    <message>
        <source>圆钩环压中心 LⅢ</source>
        <translation>full loop at centre, LIII</translation>
    </message>
    <message>
        <source>偏心圆钩环 LⅣ</source>
        <translation>offset full loop, LIV</translation>
    </message>
    <message>
        <source>长臂半圆钩环 LⅤ</source>
        <translation>long half loop, LV</translation>
    </message>
    <message>
        <source>长臂小圆钩环 LⅥ</source>
        <translation>long small loop, LVI</translation>
    </message>
    <message>
        <source>可调式拉簧 LⅦ</source>
        <translation>adjustable end, LVII</translation>
    </message>
    <message>
        <source>旋向：左旋</source>
        <translation>Helix: left-hand</translation>
    </message>
    <message>
        <source>旋向：右旋</source>
        <translation>Helix: right-hand</translation>
    </message>
    <message>
        <source>有效圈数 n = %.1f，总圈数 n1 = %.1f</source>
        <translation>Active coils n = %.1f, total coils n1 = %.1f</translation>
    </message>
    <message>
        <source>有效圈数 n = %.1f</source>
        <translation>Active coils n = %.1f</translation>
    </message>
    <message>
        <source>展开长度 L = %s mm%s</source>
        <translation>Developed length L = %s mm%s</translation>
    </message>
    <message>
        <source> (不含钩环)</source>
        <translation> (without the hooks)</translation>
    </message>
    <message>
        <source>端部结构：</source>
        <translation>Ends: </translation>
    </message>
    <message>
        <source>热处理：热卷成形后淬火并回火</source>
        <translation>Heat treatment: quenched and tempered after hot coiling</translation>
    </message>
    <message>
        <source>热处理：冷卷成形后去应力退火</source>
        <translation>Heat treatment: stress relieved after cold coiling</translation>
    </message>
    <message>
        <source>，硬度 %d～%d %s</source>
        <translation>, hardness %d-%d %s</translation>
    </message>
    <message>
        <source>材料：</source>
        <translation>Material: </translation>
    </message>
    <message>
        <source>精度等级：%d 级 (%s)</source>
        <translation>Accuracy grade: %d (%s)</translation>
    </message>
    <message>
        <source>疲劳强度安全系数 S = %s (变荷载作用次数 %d)</source>
        <translation>Fatigue safety factor S = %s (%d load cycles)</translation>
    </message>
    <message>
        <source>技术要求</source>
        <translation>Technical requirements</translation>
    </message>
    <message>
        <source>弹簧尺寸  </source>
        <translation>Spring dimensions</translation>
    </message>
    <message>
        <source>弹簧尺寸</source>
        <translation>Spring dimensions</translation>
    </message>
    <message>
        <source>簧丝直径                    d  = %.2f (mm)</source>
        <translation>Wire diameter       d  = %.2f (mm)</translation>
    </message>
    <message>
        <source>簧丝直径            d  = %.2f (mm)</source>
        <translation>Wire diameter       d  = %.2f (mm)</translation>
    </message>
    <message>
        <source>旋绕比                        C  = %.2f</source>
        <translation>Spring index        C  = %.2f</translation>
    </message>
    <message>
        <source>旋绕比              C  = %.2f</source>
        <translation>Spring index        C  = %.2f</translation>
    </message>
    <message>
        <source>弹簧中径                    D2 = %.2f (mm)</source>
        <translation>Mean diameter       D2 = %.2f (mm)</translation>
    </message>
    <message>
        <source>弹簧中径            D2 = %.2f (mm)</source>
        <translation>Mean diameter       D2 = %.2f (mm)</translation>
    </message>
    <message>
        <source>弹簧内径                    D1 = %.2f (±%.2f) (mm)</source>
        <translation>Inside diameter     D1 = %.2f (+/-%.2f) (mm)</translation>
    </message>
    <message>
        <source>弹簧内径            D1 = %.2f (±%.2f) (mm)</source>
        <translation>Inside diameter     D1 = %.2f (+/-%.2f) (mm)</translation>
    </message>
    <message>
        <source>弹簧外径                    D  = %.2f (±%.2f) (mm)</source>
        <translation>Outside diameter    D  = %.2f (+/-%.2f) (mm)</translation>
    </message>
    <message>
        <source>弹簧外径            D  = %.2f (±%.2f) (mm)</source>
        <translation>Outside diameter    D  = %.2f (+/-%.2f) (mm)</translation>
    </message>
    <message>
        <source>工作圈数                    n  = %.1f (±%.2f)</source>
        <translation>Active coils        n  = %.1f (+/-%.2f)</translation>
    </message>
    <message>
        <source>工作圈数            n  = %.1f (±%.2f)</source>
        <translation>Active coils        n  = %.1f (+/-%.2f)</translation>
    </message>
    <message>
        <source>支撑圈数                    n2 = %.1f</source>
        <translation>Inactive coils      n2 = %.1f</translation>
    </message>
    <message>
        <source>支撑圈数            n2 = %.1f</source>
        <translation>Inactive coils      n2 = %.1f</translation>
    </message>
    <message>
        <source>总圈数                        n1 = %.1f (±%.2f)</source>
        <translation>Total coils         n1 = %.1f (+/-%.2f)</translation>
    </message>
    <message>
        <source>总圈数              n1 = %.1f (±%.2f)</source>
        <translation>Total coils         n1 = %.1f (+/-%.2f)</translation>
    </message>
    <message>
        <source>节距                            p  = %.2f (mm)</source>
        <translation>Pitch               p  = %.2f (mm)</translation>
    </message>
    <message>
        <source>节距                p  = %.2f (mm)</source>
        <translation>Pitch               p  = %.2f (mm)</translation>
    </message>
    <message>
        <source>自由高度                    Ho = %.2f (±%.2f) (mm)</source>
        <translation>Free length         Ho = %.2f (+/-%.2f) (mm)</translation>
    </message>
    <message>
        <source>自由高度            Ho = %.2f (±%.2f) (mm)</source>
        <translation>Free length         Ho = %.2f (+/-%.2f) (mm)</translation>
    </message>
    <message>
        <source>并紧高度                    Hb = %.2f (mm)</source>
        <translation>Solid length        Hb = %.2f (mm)</translation>
    </message>
    <message>
        <source>并紧高度            Hb = %.2f (mm)</source>
        <translation>Solid length        Hb = %.2f (mm)</translation>
    </message>
    <message>
        <source>端圈允许间隙            %.2f (mm)</source>
        <translation>End gap allowed     %.2f (mm)</translation>
    </message>
    <message>
        <source>端圈允许间隙        %.2f (mm)</source>
        <translation>End gap allowed     %.2f (mm)</translation>
    </message>
    <message>
        <source>端圈允许间隙            不作规定</source>
        <translation>End gap allowed     no limit set</translation>
    </message>
    <message>
        <source>端圈允许间隙        不作规定</source>
        <translation>End gap allowed     no limit set</translation>
    </message>
    <message>
        <source>钢丝长度                    L  = %.2f (mm)</source>
        <translation>Wire length         L  = %.2f (mm)</translation>
    </message>
    <message>
        <source>钢丝长度            L  = %.2f (mm)</source>
        <translation>Wire length         L  = %.2f (mm)</translation>
    </message>
    <message>
        <source>螺旋升角                   νr = %.2f°</source>
        <translation>Helix angle         alpha = %.2f deg</translation>
    </message>
    <message>
        <source>螺旋升角            νr = %.2f°</source>
        <translation>Helix angle         alpha = %.2f deg</translation>
    </message>
    <message>
        <source>端部结构                   两端圈并紧磨平 YⅠ</source>
        <translation>End type            closed and ground, YI</translation>
    </message>
    <message>
        <source>端部结构            两端圈并紧磨平 YⅠ</source>
        <translation>End type            closed and ground, YI</translation>
    </message>
    <message>
        <source>端部结构                   两端圈并紧磨平 YⅡ</source>
        <translation>End type            closed and ground, YII</translation>
    </message>
    <message>
        <source>端部结构            两端圈并紧磨平 YⅡ</source>
        <translation>End type            closed and ground, YII</translation>
    </message>
    <message>
        <source>端部结构                   两端圈并紧不磨平 YⅡ</source>
        <translation>End type            closed, not ground, YII</translation>
    </message>
    <message>
        <source>端部结构            两端圈并紧不磨平 YⅡ</source>
        <translation>End type            closed, not ground, YII</translation>
    </message>
    <message>
        <source>端部结构                   两端圈并紧不磨 YⅢ</source>
        <translation>End type            closed, not ground, YIII</translation>
    </message>
    <message>
        <source>端部结构            两端圈并紧不磨 YⅢ</source>
        <translation>End type            closed, not ground, YIII</translation>
    </message>
    <message>
        <source>端部结构                   两端圈不并紧   YⅣ</source>
        <translation>End type            open, YIV</translation>
    </message>
    <message>
        <source>端部结构            两端圈不并紧   YⅣ</source>
        <translation>End type            open, YIV</translation>
    </message>
    <message>
        <source>端部结构                   未知代号 %d</source>
        <translation>End type            unknown code %d</translation>
    </message>
    <message>
        <source>端部结构            未知代号 %d</source>
        <translation>End type            unknown code %d</translation>
    </message>
    <message>
        <source>支撑方式                   两端固定</source>
        <translation>End fixation        both ends fixed</translation>
    </message>
    <message>
        <source>支撑方式            两端固定</source>
        <translation>End fixation        both ends fixed</translation>
    </message>
    <message>
        <source>支撑方式                   一端固定，一端自由转动</source>
        <translation>End fixation        one end fixed, one free to turn</translation>
    </message>
    <message>
        <source>支撑方式            一端固定，一端自由转动</source>
        <translation>End fixation        one end fixed, one free to turn</translation>
    </message>
    <message>
        <source>支撑方式                   两端自由转动</source>
        <translation>End fixation        both ends free to turn</translation>
    </message>
    <message>
        <source>支撑方式            两端自由转动</source>
        <translation>End fixation        both ends free to turn</translation>
    </message>
    <message>
        <source>支撑方式                   未知代号 %d</source>
        <translation>End fixation        unknown code %d</translation>
    </message>
    <message>
        <source>支撑方式            未知代号 %d</source>
        <translation>End fixation        unknown code %d</translation>
    </message>
    <message>
        <source>自由高度                    Ho = %.2f + 钩环部分长度 (mm)</source>
        <translation>Free length         Ho = %.2f + hook length (mm)</translation>
    </message>
    <message>
        <source>自由高度            Ho = %.2f + 钩环部分长度 (mm)</source>
        <translation>Free length         Ho = %.2f + hook length (mm)</translation>
    </message>
    <message>
        <source>钩环中心面与弹簧轴心线位移度公差</source>
        <translation>Offset tolerance of the hook plane from the axis</translation>
    </message>
    <message>
        <source>两钩环相对角度公差  %d°</source>
        <translation>Angle tolerance between the hooks  %d deg</translation>
    </message>
    <message>
        <source>钢丝长度                    L  = %.2f + 钩环部分长度 (mm)</source>
        <translation>Wire length         L  = %.2f + hook length (mm)</translation>
    </message>
    <message>
        <source>钢丝长度            L  = %.2f + 钩环部分长度 (mm)</source>
        <translation>Wire length         L  = %.2f + hook length (mm)</translation>
    </message>
    <message>
        <source>螺旋升角                    νr = %.2f°</source>
        <translation>Helix angle         alpha = %.2f deg</translation>
    </message>
    <message>
        <source>端部结构                   半圆钓钩       LⅠ</source>
        <translation>End type            half loop, LI</translation>
    </message>
    <message>
        <source>端部结构                   圆钓钩         LⅡ</source>
        <translation>End type            full loop, LII</translation>
    </message>
    <message>
        <source>端部结构                   圆钩环压中心   LⅢ</source>
        <translation>End type            full loop at centre, LIII</translation>
    </message>
    <message>
        <source>端部结构                   偏心圆钩环     LⅣ</source>
        <translation>End type            offset full loop, LIV</translation>
    </message>
    <message>
        <source>端部结构                   长臂半圆钩环   LⅤ</source>
        <translation>End type            long half loop, LV</translation>
    </message>
    <message>
        <source>端部结构                   长臂小圆钩环   LⅥ</source>
        <translation>End type            long small loop, LVI</translation>
    </message>
    <message>
        <source>端部结构                   可调式拉簧     LⅦ</source>
        <translation>End type            adjustable end, LVII</translation>
    </message>
    <message>
        <source>端部结构                   两端有可转钩环 LⅧ</source>
        <translation>End type            swivel hooks, LVIII</translation>
    </message>
    <message>
        <source>        τp = %.2f (MPa)</source>
        <translation>        tau_p = %.2f (MPa)</translation>
    </message>
    <message>
        <source>        τp = %.1fσb</source>
        <translation>        tau_p = %.1f*sigma_b</translation>
    </message>
    <message>
        <source>          许用弯曲应力略</source>
        <translation>          no allowable bending stress</translation>
    </message>
    <message>
        <source>        σBP = %.2f (MPa)</source>
        <translation>        sigma_BP = %.2f (MPa)</translation>
    </message>
    <message>
        <source>         σBP = %.2fσb</source>
        <translation>         sigma_BP = %.2f*sigma_b</translation>
    </message>
    <message>
        <source>        %d～%d</source>
        <translation>        %d - %d</translation>
    </message>
    <message>
        <source>      τp = %.2f (MPa)</source>
        <translation>      tau_p = %.2f (MPa)</translation>
    </message>
    <message>
        <source>      τp = %.1fσb</source>
        <translation>      tau_p = %.1f*sigma_b</translation>
    </message>
    <message>
        <source>      许用弯曲应力略</source>
        <translation>      no allowable bending stress</translation>
    </message>
    <message>
        <source>      σBP = %.2f (MPa)</source>
        <translation>      sigma_BP = %.2f (MPa)</translation>
    </message>
    <message>
        <source>      σBP = %.2fσb</source>
        <translation>      sigma_BP = %.2f*sigma_b</translation>
    </message>
    <message>
        <source>      %d～%d</source>
        <translation>      %d - %d</translation>
    </message>
    <message>
        <source>最大工作载荷            F2=%.2f±%.2f (N)</source>
        <translation>Max. working load   F2=%.2f+/-%.2f (N)</translation>
    </message>
    <message>
        <source>最大工作载荷        F2=%.2f±%.2f (N)</source>
        <translation>Max. working load   F2=%.2f+/-%.2f (N)</translation>
    </message>
    <message>
        <source>相应变形量               λ2=%.2f (mm)</source>
        <translation>Deflection          lambda2=%.2f (mm)</translation>
    </message>
    <message>
        <source>相应变形量          λ2=%.2f (mm)</source>
        <translation>Deflection          lambda2=%.2f (mm)</translation>
    </message>
    <message>
        <source>最小工作载荷            F1=%.2f±%.2f (N)</source>
        <translation>Min. working load   F1=%.2f+/-%.2f (N)</translation>
    </message>
    <message>
        <source>最小工作载荷        F1=%.2f±%.2f (N)</source>
        <translation>Min. working load   F1=%.2f+/-%.2f (N)</translation>
    </message>
    <message>
        <source>相应变形量               λ1=%.2f (mm)</source>
        <translation>Deflection          lambda1=%.2f (mm)</translation>
    </message>
    <message>
        <source>相应变形量          λ1=%.2f (mm)</source>
        <translation>Deflection          lambda1=%.2f (mm)</translation>
    </message>
    <message>
        <source>初拉力                        Fo=%.2f (N)</source>
        <translation>Initial tension     Fo=%.2f (N)</translation>
    </message>
    <message>
        <source>初拉力              Fo=%.2f (N)</source>
        <translation>Initial tension     Fo=%.2f (N)</translation>
    </message>
    <message>
        <source>加工精度:                   1级精度</source>
        <translation>Accuracy grade:     grade 1</translation>
    </message>
    <message>
        <source>加工精度：          1级精度</source>
        <translation>Accuracy grade:     grade 1</translation>
    </message>
    <message>
        <source>加工精度:                   2级精度</source>
        <translation>Accuracy grade:     grade 2</translation>
    </message>
    <message>
        <source>加工精度：          2级精度</source>
        <translation>Accuracy grade:     grade 2</translation>
    </message>
    <message>
        <source>加工精度:                   3级精度</source>
        <translation>Accuracy grade:     grade 3</translation>
    </message>
    <message>
        <source>加工精度：          3级精度</source>
        <translation>Accuracy grade:     grade 3</translation>
    </message>
    <message>
        <source>加工方法:                   冷卷</source>
        <translation>Coiling:            cold</translation>
    </message>
    <message>
        <source>加工方法：          冷卷</source>
        <translation>Coiling:            cold</translation>
    </message>
    <message>
        <source>加工方法:                   热卷</source>
        <translation>Coiling:            hot</translation>
    </message>
    <message>
        <source>加工方法：          热卷</source>
        <translation>Coiling:            hot</translation>
    </message>
    <message>
        <source>弹簧校核</source>
        <translation>Spring checks</translation>
    </message>
    <message>
        <source>变荷载作用次数  %ld</source>
        <translation>Load cycles  %ld</translation>
    </message>
    <message>
        <source>警告：疲劳强度安全系数太小</source>
        <translation>Warning: fatigue safety factor too small</translation>
    </message>
    <message>
        <source>疲劳强度安全系数合格, S=%.2f, 大于%.2f</source>
        <translation>Fatigue safety factor OK, S=%.2f, greater than %.2f</translation>
    </message>
    <message>
        <source>计算公式: S=(τ0+0.75*τ1)/τ2</source>
        <translation>Formula: S=(tau0+0.75*tau1)/tau2</translation>
    </message>
    <message>
        <source>                 τ0=%.2f (MPa)</source>
        <translation>          tau0=%.2f (MPa)</translation>
    </message>
    <message>
        <source>          τ0=%.2f (MPa)</source>
        <translation>          tau0=%.2f (MPa)</translation>
    </message>
    <message>
        <source>                 τ0=0.45*σb</source>
        <translation>          tau0=0.45*sigma_b</translation>
    </message>
    <message>
        <source>          τ0=0.45*σb</source>
        <translation>          tau0=0.45*sigma_b</translation>
    </message>
    <message>
        <source>                 τ0=0.35*σb</source>
        <translation>          tau0=0.35*sigma_b</translation>
    </message>
    <message>
        <source>          τ0=0.35*σb</source>
        <translation>          tau0=0.35*sigma_b</translation>
    </message>
    <message>
        <source>                 τ0=0.33*σb</source>
        <translation>          tau0=0.33*sigma_b</translation>
    </message>
    <message>
        <source>          τ0=0.33*σb</source>
        <translation>          tau0=0.33*sigma_b</translation>
    </message>
    <message>
        <source>                 τ0=0.30*σb</source>
        <translation>          tau0=0.30*sigma_b</translation>
    </message>
    <message>
        <source>          τ0=0.30*σb</source>
        <translation>          tau0=0.30*sigma_b</translation>
    </message>
    <message>
        <source>                 σb=%.2f (MPa)</source>
        <translation>          sigma_b=%.2f (MPa)</translation>
    </message>
    <message>
        <source>          σb=%.2f (MPa)</source>
        <translation>          sigma_b=%.2f (MPa)</translation>
    </message>
    <message>
        <source>                 τ1=8*K*D2*F1/(π*d*d*d)</source>
        <translation>          tau1=8*K*D2*F1/(pi*d*d*d)</translation>
    </message>
    <message>
        <source>          τ1=8*K*D2*F1/(π*d*d*d)</source>
        <translation>          tau1=8*K*D2*F1/(pi*d*d*d)</translation>
    </message>
    <message>
        <source>                 τ1=%.2f (MPa)</source>
        <translation>          tau1=%.2f (MPa)</translation>
    </message>
    <message>
        <source>          τ1=%.2f (MPa)</source>
        <translation>          tau1=%.2f (MPa)</translation>
    </message>
    <message>
        <source>                 τ2=8*K*D2*F2/(π*d*d*d)</source>
        <translation>          tau2=8*K*D2*F2/(pi*d*d*d)</translation>
    </message>
    <message>
        <source>          τ2=8*K*D2*F2/(π*d*d*d)</source>
        <translation>          tau2=8*K*D2*F2/(pi*d*d*d)</translation>
    </message>
    <message>
        <source>                 τ2=%.2f (MPa)</source>
        <translation>          tau2=%.2f (MPa)</translation>
    </message>
    <message>
        <source>          τ2=%.2f (MPa)</source>
        <translation>          tau2=%.2f (MPa)</translation>
    </message>
    <message>
        <source>警告：静强度安全系数太小</source>
        <translation>Warning: static safety factor too small</translation>
    </message>
    <message>
        <source>静强度安全系数合格, S=%.2f, 大于%.2f</source>
        <translation>Static safety factor OK, S=%.2f, greater than %.2f</translation>
    </message>
    <message>
        <source>计算公式: S=τs/τ2</source>
        <translation>Formula: S=tau_s/tau2</translation>
    </message>
    <message>
        <source>                 τs—弹簧材料的屈服界限</source>
        <translation>          tau_s - yield limit of the spring material</translation>
    </message>
    <message>
        <source>          τs—弹簧材料的屈服界限</source>
        <translation>          tau_s - yield limit of the spring material</translation>
    </message>
    <message>
        <source>                 τs=%.2f (MPa)</source>
        <translation>          tau_s=%.2f (MPa)</translation>
    </message>
    <message>
        <source>          τs=%.2f (MPa)</source>
        <translation>          tau_s=%.2f (MPa)</translation>
    </message>
    <message>
        <source>          τ2=%.2f</source>
        <translation>          tau2=%.2f</translation>
    </message>
    <message>
        <source>钢丝组别：A组(类)</source>
        <translation>Wire group: A</translation>
    </message>
    <message>
        <source>钢丝组别：B组(类)</source>
        <translation>Wire group: B</translation>
    </message>
    <message>
        <source>钢丝组别：C组(类)</source>
        <translation>Wire group: C</translation>
    </message>
    <message>
        <source>共振验算合格</source>
        <translation>Resonance check OK</translation>
    </message>
    <message>
        <source>νn=%.2f (HZ), 大于νr*10, νr=%.2f (HZ)</source>
        <translation>nu_n=%.2f (Hz), greater than nu_r*10, nu_r=%.2f (Hz)</translation>
    </message>
    <message>
        <source>νn=%.2f (HZ), 小于νr*0.5, νr=%.2f (HZ)</source>
        <translation>nu_n=%.2f (Hz), less than nu_r*0.5, nu_r=%.2f (Hz)</translation>
    </message>
    <message>
        <source>警告：共振验算不合格</source>
        <translation>Warning: resonance check failed</translation>
    </message>
    <message>
        <source>νn=%.2f (HZ), 应大于νr*10, νr=%.2f (HZ)</source>
        <translation>nu_n=%.2f (Hz), should be greater than nu_r*10, nu_r=%.2f (Hz)</translation>
    </message>
    <message>
        <source>νn=%.2f (HZ), 应小于νr*0.5, νr=%.2f (HZ)</source>
        <translation>nu_n=%.2f (Hz), should be less than nu_r*0.5, nu_r=%.2f (Hz)</translation>
    </message>
    <message>
        <source>计算公式: νn=sqrt( G/2*ρ)*d/(2*π*n*D2*D2)</source>
        <translation>Formula: nu_n=sqrt( G/2*rho)*d/(2*pi*n*D2*D2)</translation>
    </message>
    <message>
        <source>                  G—弹簧材料切变模量 ( GPa )</source>
        <translation>          G - shear modulus of the material ( GPa )</translation>
    </message>
    <message>
        <source>          G—弹簧材料切变模量 ( GPa )</source>
        <translation>          G - shear modulus of the material ( GPa )</translation>
    </message>
    <message>
        <source>                  ρ—弹簧材料密度 ( kg/mmm )</source>
        <translation>          rho - density of the material ( kg/mmm )</translation>
    </message>
    <message>
        <source>          ρ—弹簧材料密度 ( kg/mmm )</source>
        <translation>          rho - density of the material ( kg/mmm )</translation>
    </message>
    <message>
        <source>                  d—弹簧材料直径 ( m )</source>
        <translation>          d - wire diameter ( m )</translation>
    </message>
    <message>
        <source>          d—弹簧材料直径 ( m )</source>
        <translation>          d - wire diameter ( m )</translation>
    </message>
    <message>
        <source>                  D2—弹簧中径    ( m )</source>
        <translation>          D2 - mean diameter ( m )</translation>
    </message>
    <message>
        <source>          D2—弹簧中径    ( m )</source>
        <translation>          D2 - mean diameter ( m )</translation>
    </message>
    <message>
        <source>                  n—弹簧有效圈数</source>
        <translation>          n - active coils</translation>
    </message>
    <message>
        <source>          n—弹簧有效圈数</source>
        <translation>          n - active coils</translation>
    </message>
    <message>
        <source>计算公式: νn=sqrt( k*g/W )/(2*π)</source>
        <translation>Formula: nu_n=sqrt( k*g/W )/(2*pi)</translation>
    </message>
    <message>
        <source>                g—重力加速度，g=9800 ( mm/SS )</source>
        <translation>          g - acceleration of gravity, g=9800 ( mm/s^2 )</translation>
    </message>
    <message>
        <source>          g—重力加速度，g=9800 ( mm/SS )</source>
        <translation>          g - acceleration of gravity, g=9800 ( mm/s^2 )</translation>
    </message>
    <message>
        <source>                k—弹簧刚度 ( N/mm )</source>
        <translation>          k - spring rate ( N/mm )</translation>
    </message>
    <message>
        <source>          k—弹簧刚度 ( N/mm )</source>
        <translation>          k - spring rate ( N/mm )</translation>
    </message>
    <message>
        <source>                W—载荷     ( N )</source>
        <translation>          W - load ( N )</translation>
    </message>
    <message>
        <source>          W—载荷     ( N )</source>
        <translation>          W - load ( N )</translation>
    </message>
    <message>
        <source>                 νr—强迫机械自振频率</source>
        <translation>          nu_r - forcing frequency of the machine</translation>
    </message>
    <message>
        <source>          νr—强迫机械自振频率</source>
        <translation>          nu_r - forcing frequency of the machine</translation>
    </message>
    <message>
        <source>                  νr—强迫机械自振频率</source>
        <translation>          nu_r - forcing frequency of the machine</translation>
    </message>
    <message>
        <source>警告：压缩弹簧稳定性验算不合格, 弹簧高迳比太大。</source>
        <translation>Warning: buckling check failed, slenderness ratio too large.</translation>
    </message>
    <message>
        <source>警告：压缩弹簧稳定性验算不合格, 弹簧高迳比太大</source>
        <translation>Warning: buckling check failed, slenderness ratio too large</translation>
    </message>
    <message>
        <source>请设置导杆或导套.</source>
        <translation>Guide the spring on a rod or in a sleeve.</translation>
    </message>
    <message>
        <source>请设置导杆或导套</source>
        <translation>Guide the spring on a rod or in a sleeve</translation>
    </message>
    <message>
        <source>压缩弹簧稳定性验算合格</source>
        <translation>Buckling check OK</translation>
    </message>
    <message>
        <source>钓钩弯曲应力合适</source>
        <translation>Hook bending stress OK</translation>
    </message>
    <message>
        <source>σB=%.2f(MPa), 小于σBP, σBP=%.2f(MPa)</source>
        <translation>sigma_B=%.2f(MPa), less than sigma_BP, sigma_BP=%.2f(MPa)</translation>
    </message>
    <message>
        <source>警告：钓钩弯曲应力太大</source>
        <translation>Warning: hook bending stress too large</translation>
    </message>
    <message>
        <source>σB=%.2f(MPa), 应小于σBP, σBP=%.2f(MPa)</source>
        <translation>sigma_B=%.2f(MPa), should be less than sigma_BP, sigma_BP=%.2f(MPa)</translation>
    </message>
    <message>
        <source>计算公式: σB=16*F2*D2/(π*d*d*d)*r1/r2</source>
        <translation>Formula: sigma_B=16*F2*D2/(pi*d*d*d)*r1/r2</translation>
    </message>
    <message>
        <source>          其中令r1=3.5d, r2=3d</source>
        <translation>          where r1=3.5d, r2=3d</translation>
    </message>
    <message>
        <source>警告：钓钩切应力太大</source>
        <translation>Warning: hook shear stress too large</translation>
    </message>
    <message>
        <source>τ=%.2f(MPa), 应小于τp, τp=%.2f(MPa)</source>
        <translation>tau=%.2f(MPa), should be less than tau_p, tau_p=%.2f(MPa)</translation>
    </message>
    <message>
        <source>钓钩切应力合适</source>
        <translation>Hook shear stress OK</translation>
    </message>
    <message>
        <source>τ=%.2f(MPa), 小于τp, τp=%.2f(MPa)</source>
        <translation>tau=%.2f(MPa), less than tau_p, tau_p=%.2f(MPa)</translation>
    </message>
    <message>
        <source>计算公式: τ=8*F2*D2/(π*d*d*d)*r3/r4</source>
        <translation>Formula: tau=8*F2*D2/(pi*d*d*d)*r3/r4</translation>
    </message>
    <message>
        <source>          其中令r3=2.5d, r4=2d</source>
        <translation>          where r3=2.5d, r4=2d</translation>
    </message>
    <message>
        <source>牌号  %s</source>
        <translation>Grade  %s</translation>
    </message>
    <message>
        <source>推荐硬度范围 %s</source>
        <translation>Recommended hardness %s</translation>
    </message>
    <message>
        <source>推荐使用温度 ( ℃ )</source>
        <translation>Recommended temperature ( deg C )</translation>
    </message>
    <message>
        <source>簧丝直径 d=%g 不在簧丝直径列表中.</source>
        <translation>The wire diameter d=%g is not in the list of wire diameters.</translation>
    </message>
    <message>
        <source>该材料无法按设计条件设计弹簧.</source>
        <translation>No spring of this material meets the design conditions.</translation>
    </message>
    <message>
        <source>该材料不能选用此簧丝直径.</source>
        <translation>This material does not come in this wire diameter.</translation>
    </message>
    <message>
        <source>初拉力太大, 已超过工作荷载!</source>
        <translation>Initial tension too large, above the working load!</translation>
    </message>
    <message>
        <source>τ0超出选择范围!</source>
        <translation>tau0 outside the range to choose from!</translation>
    </message>
    <message>
        <source>钩环型式</source>
        <translation>Hook type</translation>
    </message>
    <message>
        <source>端部结构</source>
        <translation>End type</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>裕度 %</source>
        <translation>Margin %</translation>
    </message>
    <message>
        <source>S 疲劳</source>
        <translation>S fatigue</translation>
    </message>
    <message>
        <source>S 静强度</source>
        <translation>S static</translation>
    </message>
    <message>
        <source> (轧材)</source>
        <translation> (rolled)</translation>
    </message>
    <message>
        <source>该材料允许的簧丝直径</source>
        <translation>wire diameter the material allows</translation>
    </message>
    <message>
        <source>旋绕比在推荐范围内</source>
        <translation>spring index in the recommended range</translation>
    </message>
    <message>
        <source>初拉力不超过工作载荷</source>
        <translation>initial tension not above the working load</translation>
    </message>
    <message>
        <source>初切应力τ0在推荐范围内</source>
        <translation>initial shear stress tau0 in the recommended range</translation>
    </message>
    <message>
        <source>尺寸可以计算</source>
        <translation>dimensions can be calculated</translation>
    </message>
    <message>
        <source>疲劳强度安全系数 ≥ %g</source>
        <translation>fatigue safety factor &gt;= %g</translation>
    </message>
    <message>
        <source>静强度安全系数 ≥ %g</source>
        <translation>static safety factor &gt;= %g</translation>
    </message>
    <message>
        <source>共振验算</source>
        <translation>resonance check</translation>
    </message>
    <message>
        <source>钓钩弯曲应力</source>
        <translation>hook bending stress</translation>
    </message>
    <message>
        <source>钓钩切应力</source>
        <translation>hook shear stress</translation>
    </message>
    <message>
        <source>稳定性验算</source>
        <translation>buckling check</translation>
    </message>
    <message>
        <source>簧丝强度 (τ2 ≤ τp)</source>
        <translation>wire strength (tau2 &lt;= tau_p)</translation>
    </message>
    <message>
        <source>所选材料的簧丝直径与旋绕比范围内没有候选方案。</source>
        <translation>The chosen materials have no candidates within their wire diameters and spring indexes.</translation>
    </message>
    <message>
        <source>%s 否决了 %.0f %% 的候选方案 (共 %lld 个), 请放宽该条件。</source>
        <translation>%s rejected %.0f %% of the candidates (%lld in all); relax that condition.</translation>
    </message>
    <message>
        <source>  弹簧选型 --search-spring 用弹簧设计的键 (D2= 为 &quot;D2 ≈&quot;: 只取其两侧的中径系列值), 另有:
      material=行号,行号,...|all (缺省 all)  family=钢丝,不锈钢丝,青铜丝,轧材  end=端部结构,...
      --sort mass|D|Ho|margin (缺省 mass)  --limit N  --csv 文件 (UTF-8)  --json 文件
      列出的方案可用 --design-spring material=行号 d= D2= [end=] 与同样的其余键设计并保存
</source>
        <translation>  The spring search --search-spring takes the keys of a spring design (D2= means &quot;D2 ~&quot;: only the
  series values of the mean diameter either side of it), and also:
      material=ROW,ROW,...|all (default all)  family=wire,stainless,bronze,rolled  end=END,...
      --sort mass|D|Ho|margin (default mass)  --limit N  --csv FILE (UTF-8)  --json FILE
      a listed spring is designed and saved by --design-spring material=ROW d= D2= [end=] with the same other keys
</translation>
    </message>
    <message>
        <source>%1 后面缺少值</source>
        <translation>%1 needs a value after it</translation>
    </message>
    <message>
        <source>--sort 的值应为 mass D Ho margin: </source>
        <translation>--sort should be mass, D, Ho or margin: </translation>
    </message>
    <message>
        <source>--limit 的值应为不小于 0 的整数: </source>
        <translation>--limit should be a whole number not below 0: </translation>
    </message>
    <message>
        <source>%1 后面缺少文件名</source>
        <translation>%1 needs a file name after it</translation>
    </message>
    <message>
        <source>material 的值应为 0..40 的行号 (用逗号分开, 各一次) 或 all: </source>
        <translation>material should be rows 0..40 (separated by commas, each once) or all: </translation>
    </message>
    <message>
        <source>family 的值应为 钢丝 不锈钢丝 青铜丝 轧材: </source>
        <translation>family should be wire, stainless, bronze or rolled: </translation>
    </message>
    <message>
        <source>d= 只用于 --design-spring: </source>
        <translation>d= is for --design-spring only: </translation>
    </message>
    <message>
        <source>end 的值应为 %1 (用逗号分开, 各一次): %2</source>
        <translation>end should be %1 (separated by commas, each once): %2</translation>
    </message>
    <message>
        <source>1级精度</source>
        <translation>Grade 1</translation>
    </message>
    <message>
        <source>2级精度</source>
        <translation>Grade 2</translation>
    </message>
    <message>
        <source>3级精度</source>
        <translation>Grade 3</translation>
    </message>
    <message>
        <source>减振弹簧</source>
        <translation>Damping spring</translation>
    </message>
    <message>
        <source>气门弹簧</source>
        <translation>Valve spring</translation>
    </message>
    <message>
        <source>当前的初拉力是固定的, 
请不要随意改变τ0</source>
        <translation>The initial tension is fixed now;
please do not change τ0 at will</translation>
    </message>
    <message>
        <source>                                    %.1f (mm)</source>
        <translation>                    %.1f (mm)</translation>
    </message>
    <message>
        <source>                 K=(4*C-1)/(4*C-4)+0.615/C</source>
        <translation>          K=(4*C-1)/(4*C-4)+0.615/C</translation>
    </message>
    <message>
        <source>                W = %.2f ( N )</source>
        <translation>          W = %.2f ( N )</translation>
    </message>
    <message>
        <source>D2 ≈ %g</source>
        <translation>D2 ~ %g</translation>
    </message>
    <message>
        <source>D ≤ %g</source>
        <translation>D &lt;= %g</translation>
    </message>
    <message>
        <source>D1 ≥ %g</source>
        <translation>D1 &gt;= %g</translation>
    </message>
    <message>
        <source>Ho ≥ %g</source>
        <translation>Ho &gt;= %g</translation>
    </message>
    <message>
        <source>Ho ≤ %g</source>
        <translation>Ho &lt;= %g</translation>
    </message>
    <message>
        <source>%d～%d</source>
        <translation>%d - %d</translation>
    </message>
</context>
</TS>
