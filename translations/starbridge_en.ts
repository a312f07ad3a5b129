<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>cli</name>
    <message>
        <source>键%1 模式%2：写的是“%3”，但应用后接收器显示的会是“%4”（模式1中的模式切换使按键在每个模式中都是模式切换键）</source>
        <translation>Key %1 mode %2: the file says &quot;%3&quot;, but after the apply the receiver would show &quot;%4&quot; (a mode switch in mode 1 makes the key a mode-switch key in every mode)</translation>
    </message>
    <message>
        <source>键%1 红外码：%2已经属于键%3：此按键码已被使用！</source>
        <translation>Key %1 code: %2 already belongs to key %3: this code is in use!</translation>
    </message>
    <message>
        <source>按键编号“%1”不对：应为 1 至 64</source>
        <translation>wrong key number &quot;%1&quot;: it must be 1 to 64</translation>
    </message>
    <message>
        <source>模式“%1”不对：应为 1 至 8</source>
        <translation>wrong mode &quot;%1&quot;: it must be 1 to 8</translation>
    </message>
    <message>
        <source>模式列表“%1”不对：应为 1 至 8 的编号，以逗号分隔，可以写范围，例如 1,3,5-8；或者 all</source>
        <translation>wrong mode list &quot;%1&quot;: give numbers 1 to 8 separated by commas, ranges allowed, such as 1,3,5-8; or all</translation>
    </message>
    <message>
        <source>需要 8 个目标模式（模式1 至 模式8 各一个），但给了 %1 个</source>
        <translation>8 target modes are needed (one each for modes 1 to 8), not %1</translation>
    </message>
    <message>
        <source>秒数“%1”不对：应为大于 0 的数，最多 86400（一天）</source>
        <translation>wrong number of seconds &quot;%1&quot;: it must be more than 0 and at most 86400 (a day)</translation>
    </message>
    <message>
        <source>文件“%1”比任何备份文件都长（所有模式数据文件最长 %2 字节），它不是备份文件。</source>
        <translation>The file &quot;%1&quot; is longer than any backup (an all-modes data file has at most %2 bytes); it is not a backup.</translation>
    </message>
    <message>
        <source>文件“%1”的长度不对：它有 %2 字节，而设定文件是 128 字节，单模式数据文件是 960 字节，所有模式数据文件是 7938 字节（7930 至 7940 字节也可以导入）。</source>
        <translation>The file &quot;%1&quot; has the wrong length: it has %2 bytes, while a codes file has 128 bytes, a one-mode data file 960 bytes and an all-modes data file 7938 bytes (7930 to 7940 bytes can be imported too).</translation>
    </message>
    <message>
        <source>--mode 只用于 960 字节的单模式数据文件</source>
        <translation>--mode is only for one-mode data files of 960 bytes</translation>
    </message>
    <message>
        <source>starbridge-cli：%1。</source>
        <translation>starbridge-cli: %1.</translation>
    </message>
    <message>
        <source>用“starbridge-cli --help”查看用法。</source>
        <translation>Run &quot;starbridge-cli --help&quot; for usage.</translation>
    </message>
    <message>
        <source>用“starbridge-cli help %1”查看用法。</source>
        <translation>Run &quot;starbridge-cli help %1&quot; for usage.</translation>
    </message>
    <message>
        <source>“%1”太长，不是 show --json 输出的配置。</source>
        <translation>&quot;%1&quot; is too long to be a configuration written by show --json.</translation>
    </message>
    <message>
        <source>“%1”%2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>“%1”中有 %2 处错误，没有向接收器发送任何命令。“starbridge-cli functions”列出全部功能文字。</source>
        <translation>&quot;%1&quot; has %2 error(s); no command was sent to the receiver. &quot;starbridge-cli functions&quot; lists every function text.</translation>
    </message>
    <message>
        <source>“%1”没有写任何按键、红外码或开机键，没有什么要应用的；没有向接收器发送任何命令。</source>
        <translation>&quot;%1&quot; names no key, code or power key, so there is nothing to apply; no command was sent to the receiver.</translation>
    </message>
    <message>
        <source>接收器中没有写入任何内容。</source>
        <translation>Nothing was written to the receiver.</translation>
    </message>
    <message>
        <source>接收器已与文件相同。</source>
        <translation>The receiver already matches the file.</translation>
    </message>
    <message>
        <source>--dry-run：以上 %1 处不同没有写入。</source>
        <translation>--dry-run: the difference(s) above (%1) were not written.</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>接收器已与文件相同，没有写入任何内容。</source>
        <translation>The receiver already matches the file; nothing was written.</translation>
    </message>
    <message>
        <source>已应用：%1 处不同，发送了 %2 个写入命令。</source>
        <translation>Applied %1 difference(s) with %2 write command(s).</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>模式%1</source>
        <translation>Mode %1</translation>
    </message>
    <message>
        <source>“%1”是模式切换键，请用 starbridge-cli mode-switch 设定</source>
        <translation>&quot;%1&quot; is a mode-switch key; set it with starbridge-cli mode-switch</translation>
    </message>
    <message>
        <source>“未定义”不是可以设定的功能</source>
        <translation>an undefined entry is not a function that can be assigned</translation>
    </message>
    <message>
        <source>功能文字不是 UTF-8 编码</source>
        <translation>the function text is not UTF-8</translation>
    </message>
    <message>
        <source>starbridge-cli：没有叫“%1”的功能。</source>
        <translation>starbridge-cli: there is no function called &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>相近的有：</source>
        <translation>Close matches:</translation>
    </message>
    <message>
        <source>“starbridge-cli functions”列出全部功能；运行命令写作“命令:”加命令本身。</source>
        <translation>&quot;starbridge-cli functions&quot; lists every function; a command to run is written with the prefix shown there, followed by the command itself.</translation>
    </message>
    <message>
        <source>注意：键%1原来是模式切换键；模式1的新功能写在了模式切换标记的位置上，键%1不再是模式切换键。</source>
        <translation>Note: key %1 was a mode-switch key; the new function of mode 1 took the place of the mode-switch mark, so key %1 is no longer a mode-switch key.</translation>
    </message>
    <message>
        <source>注意：键%1是模式切换键。模式1中的模式切换标记让它在每个模式中都切换模式：新功能既不会显示，也不会起作用，直到模式1设定了别的功能、取消了模式切换为止。</source>
        <translation>Note: key %1 is a mode-switch key. The mode-switch mark in mode 1 makes it switch modes in every mode: the new function neither shows nor works until mode 1 gets another function and the mode switch is gone.</translation>
    </message>
    <message>
        <source>缺少 --modes LIST：要设定哪些模式</source>
        <translation>--modes LIST is missing: which modes to set</translation>
    </message>
    <message>
        <source>键%1在%2中已设定为：%3</source>
        <translation>Key %1 in %2 is now: %3</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>模式%1→模式%2</source>
        <translation>Mode %1→Mode %2</translation>
    </message>
    <message>
        <source>键%1已设为模式切换键：%2</source>
        <translation>Key %1 is now a mode-switch key: %2</translation>
    </message>
    <message>
        <source>设定文件</source>
        <translation>a codes file</translation>
    </message>
    <message>
        <source>单模式数据文件</source>
        <translation>a one-mode data file</translation>
    </message>
    <message>
        <source>所有模式数据文件</source>
        <translation>an all-modes data file</translation>
    </message>
    <message>
        <source>两边都是接收器：至少要给一个备份文件</source>
        <translation>both sides are the receiver: give at least one backup file</translation>
    </message>
    <message>
        <source>“%1”是%2，“%3”是%4：只能比较同一种文件（按长度区分）。</source>
        <translation>&quot;%1&quot; is %2 and &quot;%3&quot; is %4: only files of one kind can be compared (told apart by their length).</translation>
    </message>
    <message>
        <source>还没有历史记录。</source>
        <translation>No history yet.</translation>
    </message>
    <message>
        <source>  （没有完成：可能只写入了一部分）</source>
        <translation>  (not finished: it may have written only part)</translation>
    </message>
    <message>
        <source>星桥助手窗口所做的改动不记录在历史中。</source>
        <translation>Changes made in the starbridge window are not recorded in the history.</translation>
    </message>
    <message>
        <source>在 %1 秒内没有收到遥控器按键，已取消；接收器中没有写入任何内容。</source>
        <translation>No remote key arrived within %1 s, so learning was cancelled; nothing was written to the receiver.</translation>
    </message>
    <message>
        <source>已取消学习；接收器中没有写入任何内容。</source>
        <translation>Learning cancelled; nothing was written to the receiver.</translation>
    </message>
    <message>
        <source>接收器没有收到遥控器的码（回答的是客户码255，数据码255）；%1没有改动。</source>
        <translation>The receiver got no code from the remote (it answered customer 255, data 255); %1 is unchanged.</translation>
    </message>
    <message>
        <source>键%1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>（%1）已经属于某个按键，键%2没有改动。</source>
        <translation>(%1) already belongs to a key; key %2 is unchanged.</translation>
    </message>
    <message>
        <source>开机键</source>
        <translation>Power key</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>可以打开（使用这个）</source>
        <translation>opens (in use)</translation>
    </message>
    <message>
        <source>可以打开</source>
        <translation>opens</translation>
    </message>
    <message>
        <source>没有读写权限</source>
        <translation>no read/write permission</translation>
    </message>
    <message>
        <source>无法打开：没有程序在提供它（starbridge-sim 已不在运行）</source>
        <translation>cannot open: nothing serves it (starbridge-sim is no longer running)</translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation>cannot open</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>虚拟</source>
        <translation>virtual</translation>
    </message>
    <message>
        <source>没有找到任何接收器接口。</source>
        <translation>No receiver interface was found.</translation>
    </message>
    <message>
        <source>找到了接收器接口，但没有一个能打开。</source>
        <translation>Receiver interfaces were found, but none of them opens.</translation>
    </message>
    <message>
        <source>“%1”不是按键编号（1 至 64）；文件只能写在第一个</source>
        <translation>&quot;%1&quot; is not a key number (1 to 64); a file can only come first</translation>
    </message>
    <message>
        <source>--mode 只用于显示单模式数据文件</source>
        <translation>--mode is only for showing a one-mode data file</translation>
    </message>
    <message>
        <source>已中断。</source>
        <translation>Interrupted.</translation>
    </message>
    <message>
        <source>没有覆盖“%1”，什么也没有做（加 --yes 不再询问）。</source>
        <translation>&quot;%1&quot; was not replaced; nothing was done (add --yes to skip the question).</translation>
    </message>
    <message>
        <source>没有清除任何内容（加 --yes 不再询问）。</source>
        <translation>Nothing was cleared (add --yes to skip the question).</translation>
    </message>
    <message>
        <source>读取 %1 次，写入 %2 次：只写入了与接收器不同的内容。</source>
        <translation>Reads: %1, writes: %2; only what differed from the receiver was written.</translation>
    </message>
    <message>
        <source>“%1”有 %2 字节；加 --mode 时应为 960 字节的单模式数据文件（所有模式的数据文件请不加 --mode）。</source>
        <translation>&quot;%1&quot; has %2 bytes; with --mode it must be a one-mode data file of 960 bytes (leave out --mode for an all-modes data file).</translation>
    </message>
    <message>
        <source>“%1”有 %2 字节；不加 --mode 时应为 7930 至 7940 字节的所有模式数据文件（960 字节的单模式文件请加 --mode N）。</source>
        <translation>&quot;%1&quot; has %2 bytes; without --mode it must be an all-modes data file of 7930 to 7940 bytes (add --mode N for a one-mode file of 960 bytes).</translation>
    </message>
    <message>
        <source>“%1”有 %2 字节；设定文件应为 128 字节。</source>
        <translation>&quot;%1&quot; has %2 bytes; a codes file has 128 bytes.</translation>
    </message>
    <message>
        <source>校验通过：接收器中是%1之前的内容。</source>
        <translation>Verified: the receiver holds what it held before %1.</translation>
    </message>
    <message>
        <source>校验失败：接收器中有这些不同（应为 → 读回）：</source>
        <translation>Verification failed: the receiver differs here (expected → read back):</translation>
    </message>
    <message>
        <source>“%1”不是历史记录的编号（1 是最新的）</source>
        <translation>&quot;%1&quot; is not the number of a history entry (1 is the newest)</translation>
    </message>
    <message>
        <source>还没有历史记录，没有什么可以撤销。</source>
        <translation>No history yet; there is nothing to undo.</translation>
    </message>
    <message>
        <source>没有第 %1 条历史记录：共有 %2 条（starbridge-cli history 列出它们）。</source>
        <translation>There is no history entry %1: the entries are numbered 1 to %2 (starbridge-cli history lists them).</translation>
    </message>
    <message>
        <source>第 %1 条记录（%2）</source>
        <translation>entry %1 (%2)</translation>
    </message>
    <message>
        <source>接收器在这些地方已不是%1写入的内容，此后被窗口或其他命令改变了（记录写入的 → 现在）：</source>
        <translation>Here the receiver no longer holds what %1 wrote; the window or another command changed it since (written by the entry → now):</translation>
    </message>
    <message>
        <source>没有撤销，接收器中没有写入任何内容；加 --force 仍然写回记录之前的内容。</source>
        <translation>Nothing was undone or written to the receiver; add --force to write back what was there before the entry anyway.</translation>
    </message>
    <message>
        <source>接收器中已是%1之前的内容。</source>
        <translation>The receiver already holds what it held before %1.</translation>
    </message>
    <message>
        <source>--dry-run：以上改动没有写入。</source>
        <translation>--dry-run: the changes above were not written.</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>接收器中已是%1之前的内容，没有写入任何内容。</source>
        <translation>The receiver already holds what it held before %1; nothing was written.</translation>
    </message>
    <message>
        <source>已撤销%1：发送了 %2 个写入命令。</source>
        <translation>Undid %1 with %2 write command(s).</translation>
    </message>
    <message>
        <source>键%1 红外码：%2 → %3</source>
        <translation>Key %1 code: %2 → %3</translation>
    </message>
    <message>
        <source>键%1 模式%2：%3 → %4（文字相同，存储的字节不同）</source>
        <translation>Key %1 mode %2: %3 → %4 (same text, different stored bytes)</translation>
    </message>
    <message>
        <source>键%1 模式%2：%3 → %4</source>
        <translation>Key %1 mode %2: %3 → %4</translation>
    </message>
    <message>
        <source>开机键：%1 → %2</source>
        <translation>Power key: %1 → %2</translation>
    </message>
    <message>
        <source>地址 %1（%2）：%3 → %4</source>
        <translation>Address %1 (%2): %3 → %4</translation>
    </message>
    <message>
        <source>对象没有以 } 结束</source>
        <translation>an object does not end with }</translation>
    </message>
    <message>
        <source>字段名后缺少冒号</source>
        <translation>a colon is missing after a field name</translation>
    </message>
    <message>
        <source>数组没有以 ] 结束</source>
        <translation>an array does not end with ]</translation>
    </message>
    <message>
        <source>两个值之间缺少逗号</source>
        <translation>a comma is missing between two values</translation>
    </message>
    <message>
        <source>有无法识别的值</source>
        <translation>there is a value that cannot be read</translation>
    </message>
    <message>
        <source>文件在数字中间结束</source>
        <translation>the file ends in the middle of a number</translation>
    </message>
    <message>
        <source>数字写错了</source>
        <translation>a number is written wrong</translation>
    </message>
    <message>
        <source>字符串中有错误的转义</source>
        <translation>a string has a wrong escape</translation>
    </message>
    <message>
        <source>字符串不是 UTF-8 编码</source>
        <translation>a string is not UTF-8</translation>
    </message>
    <message>
        <source>字符串缺少结束的引号</source>
        <translation>a string lacks its closing quote</translation>
    </message>
    <message>
        <source>缺少对象</source>
        <translation>an object is missing</translation>
    </message>
    <message>
        <source>嵌套太深</source>
        <translation>it is nested too deeply</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>结尾之后还有多余的内容</source>
        <translation>there is more after the end</translation>
    </message>
    <message>
        <source>格式错误</source>
        <translation>the format is wrong</translation>
    </message>
    <message>
        <source>键%1 模式%2</source>
        <translation>Key %1 mode %2</translation>
    </message>
    <message>
        <source>第 %1 行：字段“%2”在同一个对象中出现了不止一次（只能写一次）</source>
        <translation>Line %1: the field &quot;%2&quot; appears more than once in one object (it may appear only once)</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>“keys”应为数组</source>
        <translation>&quot;keys&quot; must be an array</translation>
    </message>
    <message>
        <source>“keys”中的每一项应为对象，例如 {&quot;key&quot;: 5, …}</source>
        <translation>each item of &quot;keys&quot; must be an object, such as {&quot;key&quot;: 5, …}</translation>
    </message>
    <message>
        <source>“powerKey”应为对象，例如 {&quot;customer&quot;: 32, &quot;data&quot;: 1}</source>
        <translation>&quot;powerKey&quot; must be an object, such as {&quot;customer&quot;: 32, &quot;data&quot;: 1}</translation>
    </message>
    <message>
        <source>不是 show --json 输出的格式：%1。</source>
        <translation>not in the format show --json writes: %1.</translation>
    </message>
    <message>
        <source>%1：未知的字段“%2”（可用的有：%3）</source>
        <translation>%1: unknown field &quot;%2&quot; (known fields: %3)</translation>
    </message>
    <message>
        <source>按键“%1”：缺少“key”，或它不是 1 至 64 的整数</source>
        <translation>Key &quot;%1&quot;: &quot;key&quot; is missing or not a whole number from 1 to 64</translation>
    </message>
    <message>
        <source>%1：在文件中出现了不止一次</source>
        <translation>%1: appears more than once in the file</translation>
    </message>
    <message>
        <source>%1的“code”应为对象</source>
        <translation>&quot;code&quot; of %1 must be an object</translation>
    </message>
    <message>
        <source>%1 红外码</source>
        <translation>%1 code</translation>
    </message>
    <message>
        <source>%1的“modes”应为数组</source>
        <translation>&quot;modes&quot; of %1 must be an array</translation>
    </message>
    <message>
        <source>%1的“modes”中的每一项应为对象，例如 {&quot;mode&quot;: 1, &quot;function&quot;: &quot;键盘:a&quot;}</source>
        <translation>each item of &quot;modes&quot; of %1 must be an object, such as {&quot;mode&quot;: 1, &quot;function&quot;: &quot;Keyboard: a&quot;}</translation>
    </message>
    <message>
        <source>%1：“learned”应为 true 或 false</source>
        <translation>%1: &quot;learned&quot; must be true or false</translation>
    </message>
    <message>
        <source>%1：“customer”和“data”应为 0 至 255 的整数</source>
        <translation>%1: &quot;customer&quot; and &quot;data&quot; must be whole numbers from 0 to 255</translation>
    </message>
    <message>
        <source>%1：“mode”应为 1 至 8 的整数</source>
        <translation>%1: &quot;mode&quot; must be a whole number from 1 to 8</translation>
    </message>
    <message>
        <source>%1：在这个按键中出现了不止一次</source>
        <translation>%1: appears more than once in this key</translation>
    </message>
    <message>
        <source>%1：“function”应为文字，写法与 show 显示的相同</source>
        <translation>%1: &quot;function&quot; must be text, written as show prints it</translation>
    </message>
    <message>
        <source>%1：功能文字不是 UTF-8 编码（含有单独的代理码）</source>
        <translation>%1: the function text is not UTF-8 (it holds a lone surrogate)</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1：“%2”不是这个模式的模式切换：应为“%3到模式T”（T 为 1 至 8）</source>
        <translation>%1: &quot;%2&quot; is not a mode switch of this mode: it must be the mode switch from %3 to a mode T from 1 to 8, as show prints it</translation>
    </message>
    <message>
        <source>%1：功能文字不是 UTF-8 编码</source>
        <translation>%1: the function text is not UTF-8</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1：没有叫“%2”的功能</source>
        <translation>%1: there is no function called &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1：没有叫“%2”的功能；相近的有：%3</source>
        <translation>%1: there is no function called &quot;%2&quot;; close matches: %3</translation>
    </message>
    <message>
        <source>不是有效的 JSON：第 %1 行附近%2。</source>
        <translation>not valid JSON: near line %1, %2.</translation>
    </message>
    <message>
        <source>最外层应为对象 {…}</source>
        <translation>the outermost value must be an object {…}</translation>
    </message>
    <message>
        <source>读取接收器</source>
        <translation>Read receiver</translation>
    </message>
    <message>
        <source>无法写入标准输出：%1。</source>
        <translation>Cannot write to standard output: %1.</translation>
    </message>
    <message>
        <source>无法记录历史，没有向接收器写入任何内容。%1。</source>
        <translation>Cannot record the history, so nothing was written to the receiver. %1.</translation>
    </message>
    <message>
        <source>加 --no-history 可以不记录历史而继续（这次改动以后无法撤销）。</source>
        <translation>Add --no-history to go on without recording it (this change cannot be undone later).</translation>
    </message>
    <message>
        <source>已中断：%1</source>
        <translation>Interrupted: %1</translation>
    </message>
    <message>
        <source>制表符（Tab）</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>字符串长度超限！运行命令应为 1 至 13 个字符，这里是 %1 个</source>
        <translation>the text is too long! A command to run has 1 to 13 characters, this one has %1</translation>
    </message>
    <message>
        <source>运行命令中的%1没有对应的按键，接收器存不下；运行命令只能含有英文字母、数字、空格和键盘上的符号</source>
        <translation>%1 in the command to run has no key, so the receiver cannot store it; a command to run may hold only English letters, digits, spaces and the symbols of the keyboard</translation>
    </message>
    <message>
        <source>模式%1的目标模式“%2”不对：应为 1 至 8</source>
        <translation>wrong target mode &quot;%2&quot; for mode %1: it must be 1 to 8</translation>
    </message>
    <message>
        <source>键</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>红外码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>另一个程序（星桥助手窗口或另一个 starbridge-cli）正在使用接收器。</source>
        <translation>Another program (the starbridge window or another starbridge-cli) is using the receiver.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>为了不让两个程序的命令交错，这个 starbridge-cli 没有发送任何命令；请等它结束后再试。</source>
        <translation>So that the commands of two programs do not mix, this starbridge-cli sent no command; try again when it has finished.</translation>
    </message>
    <message>
        <source>校验</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>无法校验：%1</source>
        <translation>Cannot verify: %1</translation>
    </message>
    <message>
        <source>校验失败：写入了 %1 个字节，只读回了 %2 个，其余的无法比较。</source>
        <translation>Verification failed: %1 bytes were written but only %2 were read back; the rest cannot be compared.</translation>
    </message>
    <message>
        <source>地址 %1（%2）：文件中是 %3，接收器中是 %4</source>
        <translation>Address %1 (%2): the file has %3, the receiver %4</translation>
    </message>
    <message>
        <source>校验通过：接收器中的 %1 个字节与文件相同。</source>
        <translation>Verified: the receiver&apos;s %1 bytes match the file.</translation>
    </message>
    <message>
        <source>校验失败：接收器中有 %1 个地址与文件不同。</source>
        <translation>Verification failed: %1 address(es) of the receiver differ from the file.</translation>
    </message>
    <message>
        <source>再次运行同一条命令即可写完；加 --only-changes 只发送还不同的部分。</source>
        <translation>Run the same command again to finish; add --only-changes to send only what still differs.</translation>
    </message>
    <message>
        <source>再次运行同一条命令即可清除其余的；加 --only-changes 只发送还没清除的部分。</source>
        <translation>Run the same command again to clear the rest; add --only-changes to send only what is not cleared yet.</translation>
    </message>
    <message>
        <source>再次运行同一条命令即可清除其余的。</source>
        <translation>Run the same command again to clear the rest.</translation>
    </message>
    <message>
        <source>再次运行同一条命令即可只写入其余的不同之处。</source>
        <translation>Run the same command again to write only the remaining differences.</translation>
    </message>
    <message>
        <source>这次撤销已记为最新的一条历史记录，原来的记录编号加了 1：用 starbridge-cli history 查看它的编号，加 --force 再撤销它即可写完（中断的撤销已改变了其中一部分）。</source>
        <translation>This undo is now the newest history entry and the original entry&apos;s number went up by 1: find its number with starbridge-cli history and undo it again with --force to finish (the stopped undo changed part of it).</translation>
    </message>
    <message>
        <source>再次运行同一条命令即可写完。</source>
        <translation>Run the same command again to finish.</translation>
    </message>
    <message>
        <source>没有写入文件，原有的文件没有改动。</source>
        <translation>No file was written; the existing file is unchanged.</translation>
    </message>
    <message>
        <source>全部写入命令都已发送，但校验没有完成，不知道接收器是否都保存了。</source>
        <translation>Every write command was sent, but the verification did not finish: whether the receiver kept them all is not known.</translation>
    </message>
    <message>
        <source>全部 %1 个写入命令都已发送。</source>
        <translation>Every write command was sent (%1).</translation>
    </message>
    <message>
        <source>接收器只清除了一部分（%1 个写入命令中发送了 %2 个）。</source>
        <translation>The receiver was only partly cleared (%2 of %1 write commands sent).</translation>
    </message>
    <message>
        <source>接收器只写入了一部分（%1 个写入命令中发送了 %2 个）。</source>
        <translation>The receiver was only partly written (%2 of %1 write commands sent).</translation>
    </message>
    <message>
        <source>接收器只清除了一部分（发送了 %1 个写入命令）。</source>
        <translation>The receiver was only partly cleared (write commands sent: %1).</translation>
    </message>
    <message>
        <source>接收器只写入了一部分（发送了 %1 个写入命令）。</source>
        <translation>The receiver was only partly written (write commands sent: %1).</translation>
    </message>
    <message>
        <source>%1“%2”</source>
        <translation>%1, &quot;%2&quot;</translation>
    </message>
    <message>
        <source>（不知道：只记录了它的一部分字节）</source>
        <translation>(unknown: the entry holds only part of its bytes)</translation>
    </message>
</context>
<context>
    <name>system</name>
    <message>
        <source>没有放历史记录的状态目录：请设置 XDG_STATE_HOME 或 HOME</source>
        <translation>There is no state folder for the history: set XDG_STATE_HOME or HOME</translation>
    </message>
    <message>
        <source>无法设置历史目录“%1”的权限：%2</source>
        <translation>Cannot set the permissions of the history folder &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>无法创建历史目录“%1”：%2</source>
        <translation>Cannot create the history folder &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>历史目录“%1”必须是属于你、权限为 0700 的目录；请用 chmod 700 改正</source>
        <translation>The history folder &quot;%1&quot; must be a folder of yours with permissions 0700; correct it with chmod 700</translation>
    </message>
    <message>
        <source>无法写入历史记录“%1”：%2</source>
        <translation>Cannot write the history entry &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>无法写入历史目录“%1”：%2</source>
        <translation>Cannot write to the history folder &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>已找到接收器 %1，但当前用户没有读写权限。请安装 udev 规则 70-starbridge.rules（复制到 /etc/udev/rules.d/），执行 sudo udevadm control --reload-rules，然后重新插拔接收器。</source>
        <translation>The receiver %1 was found, but this user may not read and write it. Install the udev rule 70-starbridge.rules (copy it to /etc/udev/rules.d/), run sudo udevadm control --reload-rules, then unplug the receiver and plug it in again.</translation>
    </message>
    <message>
        <source>没有可用的运行目录：请把 XDG_RUNTIME_DIR 设为一个属于你、权限为 0700 的目录（登录后通常是 /run/user/你的用户号）。</source>
        <translation>There is no runtime folder: set XDG_RUNTIME_DIR to a folder of yours with permissions 0700 (after login usually /run/user/&lt;your user ID&gt;).</translation>
    </message>
    <message>
        <source>“%1”必须是属于你、权限为 0700 的目录：请用 chmod 700 改正或删除它，或者把 XDG_RUNTIME_DIR 设为一个属于你、权限为 0700 的目录（登录后通常是 /run/user/你的用户号）。</source>
        <translation>&quot;%1&quot; must be a folder of yours with permissions 0700: correct it with chmod 700 or remove it, or set XDG_RUNTIME_DIR to a folder of yours with permissions 0700 (after login usually /run/user/&lt;your user ID&gt;).</translation>
    </message>
    <message>
        <source>星桥助手窗口（进程 %1）正在使用接收器。</source>
        <translation>The starbridge window (process %1) is using the receiver.</translation>
    </message>
    <message>
        <source>starbridge-cli（进程 %1）正在使用接收器。</source>
        <translation>starbridge-cli (process %1) is using the receiver.</translation>
    </message>
    <message>
        <source>控制器未连接！</source>
        <translation>Receiver not connected!</translation>
    </message>
    <message>
        <source>程序已经启动，不能再次加载！</source>
        <translation>The program is already running and cannot start twice!</translation>
    </message>
    <message>
        <source>没有只属于你的文件夹来存放程序锁，无法确保只有一个程序在使用接收器。</source>
        <translation>There is no folder of yours alone to hold the program lock, so it cannot be made sure that only one program uses the receiver.</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>所在的文件夹不存在</source>
        <translation>its folder does not exist</translation>
    </message>
    <message>
        <source>路径中的文件夹不存在</source>
        <translation>a folder in the path does not exist</translation>
    </message>
    <message>
        <source>路径中的某一项不是文件夹</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>没有读取这个文件的权限</source>
        <translation>no permission to read this file</translation>
    </message>
    <message>
        <source>没有在所在文件夹中写入的权限</source>
        <translation>no permission to write in its folder</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>所在的磁盘只能读取，不能写入</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>文件名或路径太长</source>
        <translation>the file name or path is too long</translation>
    </message>
    <message>
        <source>符号链接太多，或者链接指回了自己</source>
        <translation>too many symbolic links, or a link leads back to itself</translation>
    </message>
    <message>
        <source>这是套接字或没有接上的设备，不是文件</source>
        <translation>this is a socket or a device that is not connected, not a file</translation>
    </message>
    <message>
        <source>同时打开的文件太多</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>读写出错</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>读取输出的程序已经退出</source>
        <translation>the program reading the output has exited</translation>
    </message>
    <message>
        <source>它已关闭</source>
        <translation>it is closed</translation>
    </message>
    <message>
        <source>地址已被占用</source>
        <translation>the address is in use</translation>
    </message>
    <message>
        <source>系统错误（错误号 %1，%2）</source>
        <translation>system error %1 (%2)</translation>
    </message>
</context>
<context>
    <name>transfer</name>
    <message>
        <source>导出设定</source>
        <translation>Export codes</translation>
    </message>
    <message>
        <source>导入设定</source>
        <translation>Import codes</translation>
    </message>
    <message>
        <source>清空设定</source>
        <translation>Clear codes</translation>
    </message>
    <message>
        <source>导入到控制器</source>
        <translation>Import to receiver</translation>
    </message>
    <message>
        <source>从控制器导出</source>
        <translation>Export from receiver</translation>
    </message>
    <message>
        <source>清空控制器</source>
        <translation>Clear receiver</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>是否覆盖原文件？</source>
        <translation>Replace the existing file?</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>遥控器码导出成功！</source>
        <translation>Remote codes exported!</translation>
    </message>
    <message>
        <source>遥控器码导入成功!</source>
        <translation>Remote codes imported!</translation>
    </message>
    <message>
        <source>所有按键设定已清空！</source>
        <translation>All key codes cleared!</translation>
    </message>
    <message>
        <source>您选择的文件不匹配！</source>
        <translation>The file you chose does not match!</translation>
    </message>
    <message>
        <source>是否清除所有按键设定？</source>
        <translation>Clear the codes of all keys?</translation>
    </message>
    <message>
        <source>清空按键设定</source>
        <translation>Clear key codes</translation>
    </message>
    <message>
        <source>控制器数据导出成功!</source>
        <translation>Receiver data exported!</translation>
    </message>
    <message>
        <source>控制器数据导入成功!</source>
        <translation>Receiver data imported!</translation>
    </message>
    <message>
        <source>数据清除成功!</source>
        <translation>Data cleared!</translation>
    </message>
    <message>
        <source>您选择的模式和文件不匹配！</source>
        <translation>The modes you chose do not match the file!</translation>
    </message>
    <message>
        <source>是否清除所选功能设定？</source>
        <translation>Clear the functions of the chosen modes?</translation>
    </message>
    <message>
        <source>清空功能设定</source>
        <translation>Clear functions</translation>
    </message>
    <message>
        <source>无法创建文件“%1”：%2。</source>
        <translation>Cannot create the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>无法打开文件“%1”：%2。</source>
        <translation>Cannot open the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>无法读取文件“%1”：%2。</source>
        <translation>Cannot read the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>无法写入文件“%1”：%2。原有的文件没有改动。</source>
        <translation>Cannot write the file &quot;%1&quot;: %2. The existing file is unchanged.</translation>
    </message>
    <message>
        <source>%1，用户号 %2</source>
        <translation>%1, user ID %2</translation>
    </message>
    <message>
        <source>用户号 %1</source>
        <translation>user ID %1</translation>
    </message>
    <message>
        <source>“%1”是另一个用户（%2）在任何人都能写入的共享文件夹中放的符号链接，为了安全不跟随它；请另选一个文件名</source>
        <translation>&quot;%1&quot; is a symbolic link that another user (%2) put in a shared folder anyone can write to; for safety it is not followed; choose another file name</translation>
    </message>
    <message>
        <source>这是管道、设备或套接字，只能从普通文件导入</source>
        <translation>this is a pipe, device or socket; imports read only regular files</translation>
    </message>
    <message>
        <source>已有同名的文件夹</source>
        <translation>a folder of that name exists</translation>
    </message>
    <message>
        <source>已有同名的设备、管道或套接字，备份只能存为普通文件</source>
        <translation>a device, pipe or socket of that name exists; a backup can only be saved as a regular file</translation>
    </message>
    <message>
        <source>原有的文件是只读的</source>
        <translation>the existing file is read-only</translation>
    </message>
</context>
</TS>
