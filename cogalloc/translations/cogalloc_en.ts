<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>cogalloc</name>
    <message>
        <source>第%1级无法装配</source>
        <translation>Stage %1 does not fit</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>一</source>
        <translation>1</translation>
    </message>
    <message>
        <source>二</source>
        <translation>2</translation>
    </message>
    <message>
        <source>三</source>
        <translation>3</translation>
    </message>
    <message>
        <source>四</source>
        <translation>4</translation>
    </message>
    <message>
        <source>第%1级模数Mn=</source>
        <translation>Stage %1 module Mn=</translation>
    </message>
    <message>
        <source>第%1级中心距a=</source>
        <translation>Stage %1 centre distance a=</translation>
    </message>
    <message>
        <source>单级传动比（平分）波动范围</source>
        <translation>Stage ratio band (equal split)</translation>
    </message>
    <message>
        <source>大齿轮波动齿数</source>
        <translation>Wheel tooth deviation</translation>
    </message>
    <message>
        <source>总传动比误差</source>
        <translation>Overall ratio error</translation>
    </message>
    <message>
        <source>小齿轮最小齿数</source>
        <translation>Minimum pinion teeth</translation>
    </message>
    <message>
        <source>第一级总齿数</source>
        <translation>Stage 1 total teeth</translation>
    </message>
    <message>
        <source>第二级总齿数</source>
        <translation>Stage 2 total teeth</translation>
    </message>
    <message>
        <source>第三级总齿数</source>
        <translation>Stage 3 total teeth</translation>
    </message>
    <message>
        <source>第四级总齿数</source>
        <translation>Stage 4 total teeth</translation>
    </message>
    <message>
        <source>第一级传动比</source>
        <translation>Stage 1 ratio</translation>
    </message>
    <message>
        <source>第二级传动比</source>
        <translation>Stage 2 ratio</translation>
    </message>
    <message>
        <source>第三级传动比</source>
        <translation>Stage 3 ratio</translation>
    </message>
    <message>
        <source>第四级传动比</source>
        <translation>Stage 4 ratio</translation>
    </message>
    <message>
        <source>第一级模数</source>
        <translation>Stage 1 module</translation>
    </message>
    <message>
        <source>第一级中心距</source>
        <translation>Stage 1 centre distance</translation>
    </message>
    <message>
        <source>第二级模数</source>
        <translation>Stage 2 module</translation>
    </message>
    <message>
        <source>第二级中心距</source>
        <translation>Stage 2 centre distance</translation>
    </message>
    <message>
        <source>第三级模数</source>
        <translation>Stage 3 module</translation>
    </message>
    <message>
        <source>第三级中心距</source>
        <translation>Stage 3 centre distance</translation>
    </message>
    <message>
        <source>第四级模数</source>
        <translation>Stage 4 module</translation>
    </message>
    <message>
        <source>第四级中心距</source>
        <translation>Stage 4 centre distance</translation>
    </message>
    <message>
        <source>%1必须是数字，“%2”不是数字！</source>
        <translation>%1 must be a number, &quot;%2&quot; is not a number!</translation>
    </message>
    <message>
        <source>%1必须大于0！</source>
        <translation>%1 must be greater than 0!</translation>
    </message>
    <message>
        <source>%1不能是负数！</source>
        <translation>%1 must not be negative!</translation>
    </message>
    <message>
        <source>传动级数必须是数字，“%1”不是数字！</source>
        <translation>The number of stages must be a number, &quot;%1&quot; is not a number!</translation>
    </message>
    <message>
        <source>传动级数必须是1到4之间的整数！</source>
        <translation>The number of stages must be a whole number from 1 to 4!</translation>
    </message>
    <message>
        <source>总传动比</source>
        <translation>Overall ratio</translation>
    </message>
    <message>
        <source>第%1级齿轮模数</source>
        <translation>Stage %1 module</translation>
    </message>
    <message>
        <source>第%1级中心距</source>
        <translation>Stage %1 centre distance</translation>
    </message>
    <message>
        <source>大齿轮波动齿数太大！</source>
        <translation>The wheel tooth deviation is too large!</translation>
    </message>
    <message>
        <source>第%1级齿轮模数必须大于0！</source>
        <translation>Stage %1 module must be greater than 0!</translation>
    </message>
    <message>
        <source>第%1级中心距必须大于0！</source>
        <translation>Stage %1 centre distance must be greater than 0!</translation>
    </message>
    <message>
        <source>第%1级总齿数太大，请检查模数、中心距和总齿数！</source>
        <translation>The total teeth of stage %1 are too many: please check the module, the centre distance and the total teeth!</translation>
    </message>
    <message>
        <source>齿轮传动级数</source>
        <translation>Number of stages</translation>
    </message>
    <message>
        <source>应写成 K=值, K 为 1 到 %1</source>
        <translation>should be K=VALUE, K from 1 to %1</translation>
    </message>
    <message>
        <source>%1 后缺少值</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>只能是 csv</source>
        <translation>can only be csv</translation>
    </message>
    <message>
        <source>应写成 模数,中心距</source>
        <translation>should be MODULE,CENTRE_DISTANCE</translation>
    </message>
    <message>
        <source>--stage 的模数</source>
        <translation>the module of --stage</translation>
    </message>
    <message>
        <source>--stage 的中心距</source>
        <translation>the centre distance of --stage</translation>
    </message>
    <message>
        <source>%1 只能给一次</source>
        <translation>%1 may be given only once</translation>
    </message>
    <message>
        <source>未知的选项 %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>缺少 %1</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1 只用于 --table csv</source>
        <translation>%1 is only for --table csv</translation>
    </message>
    <message>
        <source>%1 级传动的表里没有这一列</source>
        <translation>the table of a %1-stage train has no such column</translation>
    </message>
    <message>
        <source>齿轮传动比分配: 为一到四级齿轮传动找出总传动比在误差范围内的齿数组合。
用法:
  cogalloc                       打开齿轮传动比分配窗口
  cogalloc --batch --stages N --ratio I --stage MN,A [--stage MN,A ...] [选项]
                                 分配一次, 输出报告文本 (UTF-8, CR LF)
      --stages N        传动级数 (1 到 4)
      --ratio I         总传动比
      --stage MN,A      第 1, 2, ... 级的模数和中心距, 每级一次, 按级的顺序
      --band B          单级传动比波动范围 (相对值, 默认 0.15)
      --tooth-dev F     大齿轮波动齿数 (默认 1; 给出 --sum 时为 0)
      --error E         总传动比误差 (相对值, 默认 0.03)
      --zmin Z          小齿轮最小齿数 (默认 17)
      --sum K=ZS        第 K 级总齿数 (不给时由模数和中心距算出)
      --stage-ratio K=R 第 K 级传动比 (K 为 1 到 3)
      --table csv       不输出报告, 改为输出结果表 (CSV, UTF-8, 表头一行, CR LF),
                        按误差绝对值、再按总齿数排序; 以下选项只用于结果表:
      --sort [-]列      按这一列排序 (加 - 为从大到小): z1..z8, i1..i4,
                        beta1..beta4, ratio, error, ppm, teeth, hunting, fit
      --hunting         只列各级大小齿轮齿数互质的组合
      --max-error E     只列相对误差绝对值不大于 E 的组合
      --beta MIN..MAX   只列各级螺旋角都在 MIN 到 MAX 度之间的组合 (一端可空)
  cogalloc --grab 文件.png       保存窗口图片后退出
</source>
        <translation>Gear ratio allocation: the tooth counts of one- to four-stage gear trains whose overall
ratio lies within the allowed error.
Usage:
  cogalloc                       open the gear ratio allocation window
  cogalloc --batch --stages N --ratio I --stage MN,A [--stage MN,A ...] [options]
                                 allocate once and print the report (UTF-8, CR LF)
      --stages N        number of stages (1 to 4)
      --ratio I         overall ratio
      --stage MN,A      module and centre distance of stage 1, 2, ..., once per stage, in order
      --band B          stage ratio band (relative, default 0.15)
      --tooth-dev F     wheel tooth deviation (default 1; 0 when --sum is given)
      --error E         overall ratio error (relative, default 0.03)
      --zmin Z          minimum pinion teeth (default 17)
      --sum K=ZS        total teeth of stage K (default: from its module and centre distance)
      --stage-ratio K=R ratio of stage K (K from 1 to 3)
      --table csv       print the results table instead of the report (CSV, UTF-8, one
                        header line, CR LF), sorted by the magnitude of the error, then
                        by the total teeth; the options below are for the table only:
      --sort [-]COLUMN  sort by this column (- for descending): z1..z8, i1..i4,
                        beta1..beta4, ratio, error, ppm, teeth, hunting, fit
      --hunting         only combinations with hunting teeth in every stage
      --max-error E     only combinations whose relative error is at most E in magnitude
      --beta MIN..MAX   only combinations whose helix angles all lie from MIN to MAX
                        degrees (either end may be left out)
  cogalloc --grab FILE.png       save a picture of the window and exit
</translation>
    </message>
    <message>
        <source>--stage 应给出 %1 次, 每级一次</source>
        <translation>--stage should be given %1 times, once per stage</translation>
    </message>
    <message>
        <source>传动只有 %1 级</source>
        <translation>no such stage in a %1-stage train</translation>
    </message>
    <message>
        <source>无法写出报告！</source>
        <translation>The report cannot be written!</translation>
    </message>
    <message>
        <source>%s%lld°%02lld′%02lld″</source>
        <translation>%s%lldd%02lld&apos;%02lld&quot;</translation>
    </message>
    <message>
        <source>第%1级小齿轮齿数</source>
        <translation>Stage %1 pinion teeth</translation>
    </message>
    <message>
        <source>第%1级大齿轮齿数</source>
        <translation>Stage %1 wheel teeth</translation>
    </message>
    <message>
        <source>第%1级传动比</source>
        <translation>Stage %1 ratio</translation>
    </message>
    <message>
        <source>第%1级螺旋角β</source>
        <translation>Stage %1 helix angle</translation>
    </message>
    <message>
        <source>相对误差</source>
        <translation>Relative error</translation>
    </message>
    <message>
        <source>误差(ppm)</source>
        <translation>Error (ppm)</translation>
    </message>
    <message>
        <source>总齿数</source>
        <translation>Total teeth</translation>
    </message>
    <message>
        <source>齿数互质</source>
        <translation>Hunting teeth</translation>
    </message>
    <message>
        <source>装配</source>
        <translation>Fits</translation>
    </message>
    <message>
        <source>cosβ&gt;1</source>
        <translation>cos(beta)&gt;1</translation>
    </message>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>no</translation>
    </message>
    <message>
        <source>可以</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>应写成 最小..最大 (度), 如 8..15</source>
        <translation>should be MIN..MAX (degrees), such as 8..15</translation>
    </message>
    <message>
        <source>“%1”不是数字</source>
        <translation>&quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>最小值大于最大值</source>
        <translation>the minimum is greater than the maximum</translation>
    </message>
    <message>
        <source>引号没有结束</source>
        <translation>a quotation mark is not closed</translation>
    </message>
    <message>
        <source>第%d级大齿轮与第%d级小齿轮 间隙余量 %.2f mm</source>
        <translation>Stage %d wheel to stage %d pinion: clearance margin %.2f mm</translation>
    </message>
</context>
<context>
    <name>cogalloc::Form1</name>
    <message>
        <source>开 始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>退 出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>停 止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>运算已中止，以上是中止前找到的组合。</source>
        <translation>The run was stopped; above are the combinations found until then.</translation>
    </message>
    <message>
        <source>报告已满，运算到此停止，其余组合没有列出。请减小总传动比误差或大齿轮波动齿数后再运算。</source>
        <translation>The report is full: the run stops here and the other combinations are not listed. Make the overall ratio error or the wheel tooth deviation smaller and run again.</translation>
    </message>
    <message>
        <source>传动级数 n=?(n≤4)</source>
        <translation>Number of stages n=? (n≤4)</translation>
    </message>
    <message>
        <source>总传动比i=?</source>
        <translation>Overall ratio i=?</translation>
    </message>
    <message>
        <source>第%1级齿轮模数Mn=?</source>
        <translation>Stage%1 module Mn=?</translation>
    </message>
    <message>
        <source>第%1级中心距a=?</source>
        <translation>Stage %1 centre distance a=?</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>结果表</source>
        <translation>Results Table</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>传动简图</source>
        <translation>Train Diagram</translation>
    </message>
    <message>
        <source>单级传动比误差i%=?</source>
        <translation>Stage ratio band i%=?</translation>
    </message>
    <message>
        <source>第 %1 组:  %2</source>
        <translation>Combination %1:  %2</translation>
    </message>
    <message>
        <source>Cogalloc — %1% — %2 组</source>
        <translation>Cogalloc — %1% — %2 combinations</translation>
    </message>
</context>
<context>
    <name>cogalloc::ResultsPage</name>
    <message>
        <source>齿数互质</source>
        <translation>Hunting teeth</translation>
    </message>
    <message>
        <source>只列每一级大小齿轮齿数都没有公因数的组合: 每个齿与对方每个齿都啮合, 磨损均匀</source>
        <translation>Only the combinations whose pinion and wheel teeth have no common factor in every stage: each tooth meets every tooth of its mate, and wear is even</translation>
    </message>
    <message>
        <source>最大相对误差</source>
        <translation>Largest relative error</translation>
    </message>
    <message>
        <source>只列总传动比相对误差绝对值不大于此值的组合, 如 0.0005; 空为不限</source>
        <translation>Only the combinations whose overall ratio has a relative error of at most this magnitude, such as 0.0005; empty: no limit</translation>
    </message>
    <message>
        <source>螺旋角下限</source>
        <translation>Smallest helix angle</translation>
    </message>
    <message>
        <source>各级螺旋角的下限, 度; 空为不限</source>
        <translation>Smallest helix angle of every stage, degrees; empty: no limit</translation>
    </message>
    <message>
        <source>螺旋角上限</source>
        <translation>Largest helix angle</translation>
    </message>
    <message>
        <source>各级螺旋角的上限, 度; 空为不限</source>
        <translation>Largest helix angle of every stage, degrees; empty: no limit</translation>
    </message>
    <message>
        <source>显示的组数 / 找到的组数</source>
        <translation>Combinations shown / found</translation>
    </message>
    <message>
        <source>误差 ≤</source>
        <translation>Error ≤</translation>
    </message>
    <message>
        <source>β</source>
        <translation>Helix angle</translation>
    </message>
    <message>
        <source>到</source>
        <translation>to</translation>
    </message>
    <message>
        <source>结果表</source>
        <translation>Results table</translation>
    </message>
    <message>
        <source>导出和复制的行</source>
        <translation>Rows to export and copy</translation>
    </message>
    <message>
        <source>显示的行</source>
        <translation>Rows shown</translation>
    </message>
    <message>
        <source>全部的行</source>
        <translation>All rows</translation>
    </message>
    <message>
        <source>导出和复制显示的行 (当前顺序), 或找到的全部的行 (报告的顺序)</source>
        <translation>Export and copy the rows shown (in their present order) or all rows found (in the report&apos;s order)</translation>
    </message>
    <message>
        <source>导出 CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>复制表格</source>
        <translation>Copy Table</translation>
    </message>
    <message>
        <source>复制为报告行</source>
        <translation>Copy Line</translation>
    </message>
    <message>
        <source>把选中的行按报告框里的格式复制</source>
        <translation>Copies the chosen row as the report writes it</translation>
    </message>
    <message>
        <source>%1 / %2 组</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>导出结果表</source>
        <translation>Export Results Table</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv);;所有文件 (*)</source>
        <translation>CSV files (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>无法写入文件“%1”：%2</source>
        <translation>Cannot write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>请先在表中选一行。</source>
        <translation>Please choose a row in the table first.</translation>
    </message>
</context>
<context>
    <name>cogalloc::TrainView</name>
    <message>
        <source>第%1级 %2/%3  β = %4</source>
        <translation>Stage %1  %2/%3  beta = %4</translation>
    </message>
    <message>
        <source>虚线: 间隙校核所取的齿轮外缘, 半径 (z+4)·mn/2; 余量 = 0.99·a - 两外缘半径 - 5 mm</source>
        <translation>Dashed: the gear rims the clearance check takes, radius (z+4)·mn/2; margin = 0.99·a - both rim radii - 5 mm</translation>
    </message>
    <message>
        <source>第%1级 cosβ&gt;1, 任何螺旋角都配不上中心距, 按 β=0 画出</source>
        <translation>Stage %1: cos(beta)&gt;1, no helix angle fits the centre distance; drawn at beta = 0</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>传动简图</source>
        <translation>Train diagram</translation>
    </message>
    <message>
        <source>在结果表中选一行, 这里画出它的传动简图</source>
        <translation>Choose a row in the results table to see its train diagram here</translation>
    </message>
    <message>
        <source>打印预览 - 传动简图</source>
        <translation>Print Preview - Train Diagram</translation>
    </message>
</context>
</TS>
