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
    <message>
        <source>%1：“%2”不是这个模式的模式切换：应为“%3”（T 为 1 至 8）</source>
        <translation>%1: &quot;%2&quot; is not a mode switch of this mode: it must read &quot;%3&quot;, with T from 1 to 8</translation>
    </message>
</context>
<context>
    <name>functions</name>
    <message>
        <source>未定义</source>
        <translation>None</translation>
    </message>
    <message>
        <source>客户码%1，数据码%2</source>
        <translation>customer %1, data %2</translation>
    </message>
    <message>
        <source>键%1：%2</source>
        <translation>Key %1: %2</translation>
    </message>
    <message>
        <source>按键%1成功：客户码%2，数据码%3</source>
        <translation>Key %1 learned: customer %2, data %3</translation>
    </message>
    <message>
        <source>滚轮上翻</source>
        <translation>Wheel up</translation>
    </message>
    <message>
        <source>滚轮下翻</source>
        <translation>Wheel down</translation>
    </message>
    <message>
        <source>向左移</source>
        <translation>Move ←</translation>
    </message>
    <message>
        <source>向右移</source>
        <translation>Move →</translation>
    </message>
    <message>
        <source>向上移</source>
        <translation>Move ↑</translation>
    </message>
    <message>
        <source>向下移</source>
        <translation>Move ↓</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Move down-left</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Move up-right</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Move up-left</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Move down-right</translation>
    </message>
    <message>
        <source>左键</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右键</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>中键</source>
        <translation>Mid</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>Shut down</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>唤醒</source>
        <translation>Wake up</translation>
    </message>
    <message>
        <source>下一首</source>
        <translation>Next track</translation>
    </message>
    <message>
        <source>上一首</source>
        <translation>Previous track</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>播放/暂停</source>
        <translation>Play/pause</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>音量+</source>
        <translation>Volume up</translation>
    </message>
    <message>
        <source>音量-</source>
        <translation>Volume down</translation>
    </message>
    <message>
        <source>打开媒体</source>
        <translation>Media player</translation>
    </message>
    <message>
        <source>计算器</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>My computer</translation>
    </message>
    <message>
        <source>资源管理器</source>
        <translation>File manager</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>www搜索</source>
        <translation>Web search</translation>
    </message>
    <message>
        <source>www主页</source>
        <translation>Web home</translation>
    </message>
    <message>
        <source>www后退</source>
        <translation>Web back</translation>
    </message>
    <message>
        <source>www前进</source>
        <translation>Web forward</translation>
    </message>
    <message>
        <source>www停止</source>
        <translation>Web stop</translation>
    </message>
    <message>
        <source>www刷新</source>
        <translation>Web refresh</translation>
    </message>
    <message>
        <source>www收藏</source>
        <translation>Web favorites</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>邮件</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Launch</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>窗口模式切换</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>首项</source>
        <translation>First</translation>
    </message>
    <message>
        <source>末项</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Page down</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Page up</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>打开/关闭字幕</source>
        <translation>Captions on/off</translation>
    </message>
    <message>
        <source>我的电视</source>
        <translation>My TV</translation>
    </message>
    <message>
        <source>录制的电视</source>
        <translation>Recorded TV</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>快退</source>
        <translation>Rewind</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>快进</source>
        <translation>Fast forward</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>上下文菜单</source>
        <translation>Context menu</translation>
    </message>
    <message>
        <source>我的音乐</source>
        <translation>My music</translation>
    </message>
    <message>
        <source>我的图片</source>
        <translation>My pictures</translation>
    </message>
    <message>
        <source>我的视频</source>
        <translation>My videos</translation>
    </message>
    <message>
        <source>DVD音频</source>
        <translation>DVD audio</translation>
    </message>
    <message>
        <source>DVD字幕</source>
        <translation>DVD subtitles</translation>
    </message>
    <message>
        <source>鼠标: </source>
        <translation>Mouse: </translation>
    </message>
    <message>
        <source>键盘:</source>
        <translation>Keyboard: </translation>
    </message>
    <message>
        <source>多媒体：</source>
        <translation>Media: </translation>
    </message>
    <message>
        <source>MCE媒体中心：</source>
        <translation>MCE: </translation>
    </message>
    <message>
        <source>命令:</source>
        <translation>Command: </translation>
    </message>
    <message>
        <source>启动/停止 控制器</source>
        <translation>Start/stop receiver</translation>
    </message>
    <message>
        <source>从模式%1到模式%2</source>
        <translation>Mode %1 to mode %2</translation>
    </message>
    <message>
        <source>从模式%1到未设定</source>
        <translation>Mode %1 to unset</translation>
    </message>
    <message>
        <source>未设定</source>
        <translation>unset</translation>
    </message>
    <message>
        <source>引号</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>电视</source>
        <translation>Live TV</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>上一频道</source>
        <translation>Previous channel</translation>
    </message>
    <message>
        <source>下一频道</source>
        <translation>Next channel</translation>
    </message>
    <message>
        <source>收音机</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>DVD菜单</source>
        <translation>DVD menu</translation>
    </message>
    <message>
        <source>DVD角度上</source>
        <translation>DVD angle up</translation>
    </message>
    <message>
        <source>DVD角度下</source>
        <translation>DVD angle down</translation>
    </message>
    <message>
        <source>DVD角度左</source>
        <translation>DVD angle left</translation>
    </message>
    <message>
        <source>DVD角度右</source>
        <translation>DVD angle right</translation>
    </message>
    <message>
        <source>滚轮下</source>
        <translation>Wheel ↓</translation>
    </message>
    <message>
        <source>滚轮上</source>
        <translation>Wheel ↑</translation>
    </message>
    <message>
        <source>右上移</source>
        <translation>Move ↗</translation>
    </message>
    <message>
        <source>右下移</source>
        <translation>Move ↘</translation>
    </message>
    <message>
        <source>左上移</source>
        <translation>Move ↖</translation>
    </message>
    <message>
        <source>左下移</source>
        <translation>Move ↙</translation>
    </message>
    <message>
        <source>我的文档</source>
        <translation>My documents</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>显示帮助</source>
        <translation>Show this help</translation>
    </message>
    <message>
        <source>以稳定的 JSON 格式输出，供脚本读取</source>
        <translation>Print stable JSON, for scripts</translation>
    </message>
    <message>
        <source>不询问：直接清除，或覆盖已有的文件</source>
        <translation>Do not ask: clear, or replace an existing file</translation>
    </message>
    <message>
        <source>只处理模式 N（1 至 8）；不加时处理所有模式</source>
        <translation>Mode N alone (1 to 8); all modes without it</translation>
    </message>
    <message>
        <source>要设定的模式，例如 1,3,5-8 或 all</source>
        <translation>The modes to set, e.g. 1,3,5-8 or all</translation>
    </message>
    <message>
        <source>最多等待这么多秒；不加时一直等待</source>
        <translation>Wait at most this long; without it, wait forever</translation>
    </message>
    <message>
        <source>导入后读回接收器，与导入的同一份文件内容比较，列出不同的每一个地址</source>
        <translation>Read the receiver back after the import, compare it
with the very bytes imported and list every address
that differs</translation>
    </message>
    <message>
        <source>先读出接收器，只发送会改变内容的写入命令；结果与完整的导入或清除相同</source>
        <translation>Read the receiver first and send only the writes that
change it; it ends as after the full import or clear</translation>
    </message>
    <message>
        <source>另外列出每一个不同的地址，包括没有功能读取的字节</source>
        <translation>Also list every differing address, bytes that no
function reads included</translation>
    </message>
    <message>
        <source>只显示要做的改动，不写入任何内容</source>
        <translation>Show the changes only; write nothing</translation>
    </message>
    <message>
        <source>接收器此后被改变过也照样撤销</source>
        <translation>Undo even where the receiver was changed since</translation>
    </message>
    <message>
        <source>不记录这次改动的历史（以后无法用 undo 撤销），只发送窗口发送的命令</source>
        <translation>Record no history of this change (undo cannot undo
it); send only the commands the window sends</translation>
    </message>
    <message>
        <source>列出找到的接收器接口，以及能否打开</source>
        <translation>List the receiver interfaces found, and whether they open</translation>
    </message>
    <message>
        <source>列出程序能找到的每一个接收器接口：真实的 USB 接收器和 starbridge-sim 提供的虚拟接收器，
以及它们的路径和能否打开。打不开时给出与窗口相同的权限说明。只打开接口，不发送任何命令。
没有能打开的接收器时退出状态为 1。</source>
        <translation>Lists every receiver interface the program finds: real USB receivers and the
virtual ones starbridge-sim serves, with their paths and whether they open.
One that does not open gets the window&apos;s advice on permissions. Interfaces
are only opened: no command is sent. Exit status 1 when none opens.</translation>
    </message>
    <message>
        <source>显示按键的红外码和 8 个模式中的功能（默认全部 64 个按键），以及开机键</source>
        <translation>Show keys&apos; codes and functions in 8 modes, and the power key</translation>
    </message>
    <message>
        <source>从接收器读出每个 KEY 的红外码和它在模式1至模式8中的功能，文字与窗口显示的相同；
最后显示开机键的红外码。不写 KEY 时显示全部 64 个按键。

第一个参数不是数字时，它是一个文件：不连接接收器，按文件长度显示其内容。
  128 字节        设定文件：每个按键的红外码
  960 字节        单模式数据文件：一个模式的功能（--mode N 指出它来自哪个模式，默认模式1）
  7930 至 7940 字节  所有模式数据文件：8 个模式的功能

在终端上输出对齐的表格；输出到管道时各列以制表符分隔；--json 输出稳定的 JSON。</source>
        <translation>Reads from the receiver the learned code of each KEY and its function in
modes 1 to 8, worded as the window shows them; then the power-on key&apos;s code.
Without KEY, all 64 keys are shown.

When the first operand is not a number, it is a file: the receiver is not
used, and the file is shown by its length.
  128 bytes           settings file: each key&apos;s learned code
  960 bytes           single-mode data file: one mode&apos;s functions (--mode N
                      says which mode it came from, mode 1 by default)
  7930 to 7940 bytes  all-modes data file: the functions of all 8 modes

On a terminal the tables are aligned; into a pipe their columns are separated
by tabs; --json prints stable JSON.</translation>
    </message>
    <message>
        <source>把 64 个按键的红外码导出到设定文件（128 字节）</source>
        <translation>Export the codes of the 64 keys to a settings file (128 bytes)</translation>
    </message>
    <message>
        <source>与窗口的“导出设定”相同：逐个读出每个按键的客户码和数据码，写入 FILE。
先写入同一目录下的临时文件，完成后才替换 FILE，失败时原来的文件不变。
FILE 已存在时先询问是否覆盖，加 --yes 则直接覆盖。文件名按原样使用，不会自动添加 .bin。</source>
        <translation>Does what the window&apos;s &quot;Export codes&quot; does: reads each key&apos;s customer and
data code and writes them to FILE. A temporary file in the same directory is
written first and replaces FILE once complete, so a failure leaves FILE as
it was. An existing FILE is only replaced after asking, or with --yes. FILE
is used as given: no .bin is added.</translation>
    </message>
    <message>
        <source>把设定文件中的红外码写入接收器</source>
        <translation>Write the codes of a settings file to the receiver</translation>
    </message>
    <message>
        <source>与窗口的“导入设定”相同：FILE 必须正好 128 字节。
加 --only-changes 时先读出接收器中的红外码（每次 7 个字节），只写入与文件不同的；
接收器最后与完整导入完全相同。再加 --verify 时只读回写入过的部分。</source>
        <translation>Does what the window&apos;s &quot;Import codes&quot; does: FILE must be exactly 128 bytes.
With --only-changes the receiver&apos;s codes are read first (7 bytes a read) and
only those that differ from the file are written; the receiver ends exactly
as after a full import. With --verify as well, only what was written is
read back.</translation>
    </message>
    <message>
        <source>清除全部 64 个按键的红外码</source>
        <translation>Clear the codes of all 64 keys</translation>
    </message>
    <message>
        <source>与窗口的“清空设定”相同：先询问“是否清除所有按键设定？”，加 --yes 则不询问。
加 --only-changes 时先读出接收器，只写入还没有清除的按键。</source>
        <translation>Does what the window&apos;s &quot;Clear codes&quot; does: asks &quot;Clear the codes of all
keys?&quot; first, or not with --yes. With --only-changes the receiver is read
first and only the keys not yet cleared are written.</translation>
    </message>
    <message>
        <source>导出一个模式（960 字节）或所有模式（7938 字节）的功能数据</source>
        <translation>Export the functions of one mode (960 bytes) or all (7938 bytes)</translation>
    </message>
    <message>
        <source>与窗口的“从控制器导出”相同。不加 --mode 时导出所有模式。
先写入临时文件，完成后才替换 FILE；FILE 已存在时先询问是否覆盖，加 --yes 则直接覆盖。</source>
        <translation>Does what the window&apos;s &quot;Export from receiver&quot; does. Without --mode, all
modes are exported. A temporary file is written first and replaces FILE once
complete; an existing FILE is only replaced after asking, or with --yes.</translation>
    </message>
    <message>
        <source>把数据文件写入接收器</source>
        <translation>Write a data file to the receiver</translation>
    </message>
    <message>
        <source>与窗口的“导入到控制器”相同。加 --mode N 时 FILE 必须正好 960 字节，可以写入任意模式；
不加时 FILE 必须为 7930 至 7940 字节，写入所有模式。
加 --only-changes 时先读出要写入的范围（每次 7 个字节），只写入与文件不同的字节对，
按地址顺序；接收器最后与完整导入完全相同。再加 --verify 时只读回写入过的部分。</source>
        <translation>Does what the window&apos;s &quot;Import to receiver&quot; does. With --mode N, FILE must
be exactly 960 bytes and may go to any mode; without it, FILE must be 7930
to 7940 bytes and goes to all modes. With --only-changes the area to write
is read first (7 bytes a read) and only the byte pairs that differ from the
file are written, in address order; the receiver ends exactly as after a
full import. With --verify as well, only what was written is read back.</translation>
    </message>
    <message>
        <source>清除一个模式或所有模式的功能数据</source>
        <translation>Clear the functions of one mode or all modes</translation>
    </message>
    <message>
        <source>与窗口的“清空控制器”相同：先询问“是否清除所选功能设定？”，加 --yes 则不询问。
一个模式清为 0x00，所有模式清为 0xFF。
加 --only-changes 时先读出接收器，只写入还不是清除后的值的字节对。</source>
        <translation>Does what the window&apos;s &quot;Clear receiver&quot; does: asks &quot;Clear the functions of
the chosen modes?&quot; first, or not with --yes. One mode is cleared to 0x00,
all modes to 0xFF. With --only-changes the receiver is read first and only
the byte pairs not yet cleared are written.</translation>
    </message>
    <message>
        <source>比较两份配置，用 show 的文字列出不同之处</source>
        <translation>Compare two configurations in show&apos;s words</translation>
    </message>
    <message>
        <source>A 和 B 是同一种备份文件（按长度区分，与 show FILE 相同），或者写 - 表示接收器；
不写 B 时与接收器比较。每行一处不同，写作“现在 → 恢复之后”：现在是接收器，
两个文件时是 A；恢复之后是把另一个文件导入进去之后的样子：
  键5 模式2：键盘:a → 多媒体：静音
  键5 红外码：客户码0，数据码22 → 未定义
（开机键的一行只出现在 apply 的计划中：备份文件不含开机键。）
列出的正是导入会改变的，包括导入顺带改变的其他模式（例如模式1的模式切换）。
没有功能读取的字节（例如运行命令长度之后的字节）不算不同，除非加 --bytes，
它另外列出每一个不同的地址。--mode N 指出单模式数据文件导入哪个模式（不写为模式1）；
所有模式数据文件已包含全部模式，给它加 --mode 是用法错误。

退出状态：相同为 0，不同为 1（与 diff 相同）；用法错误为 2；文件错误或两个文件种类不同为 3。</source>
        <translation>A and B are backup files of one kind (told apart by length, as show FILE
does), or - for the receiver; without B, A is compared with the receiver.
Each line is one difference, written &quot;now → after the restore&quot;: now is the
receiver, or A when both are files; after is that configuration once the
other file is imported into it. Lines name a key&apos;s function in a mode, or a
key&apos;s learned code, in show&apos;s words (a line for the power-on key appears
only in the plan of apply: backups hold no power-on key).
The lines are exactly what the import would change, other modes it changes
on the way included (a mode switch in mode 1, say). Bytes no function reads
(such as those past a run command&apos;s length) do not count, unless --bytes,
which also lists every differing address. --mode N names the mode a
single-mode data file is imported into (mode 1 without it); an all-modes
data file holds every mode, and --mode with it is a usage error.

Exit status: 0 the same, 1 different (as diff); 2 usage error; 3 a file error
or files of two kinds.</translation>
    </message>
    <message>
        <source>把 show --json 格式的配置写入接收器，只写入不同之处</source>
        <translation>Write a configuration in show --json form, only what differs</translation>
    </message>
    <message>
        <source>FILE.json 的格式与 show --json 输出的相同，可以手工修改；文件中没有的按键和模式保持不变。
先检查每一个功能文字（与 assign 相同），有错时列出全部错误，不发送任何命令，退出状态为 2。
然后读出接收器，用 diff 的文字列出要改变的内容（现在 → 应用之后），只写入不同之处；
与接收器中已有内容冲突时（例如红外码已属于另一个按键）列出全部冲突，不写入任何内容。
把 show --json 刚输出的文件原样应用，不会写入任何内容。--dry-run 只列出，不写入。

退出状态：成功（包括没有要改变的）为 0；接收器没有回答为 1；功能文字、按键或模式写错，
或与接收器冲突为 2；文件无法读取或不是这种 JSON 为 3；接收器正被使用为 4；被中断为 130。</source>
        <translation>FILE.json has the form show --json prints and may be edited by hand; keys
and modes it leaves out stay as they are. Every function text is checked
first (as assign checks it); on errors all of them are listed, nothing is
sent and the exit status is 2. Then the receiver is read, the changes are
listed in diff&apos;s words (now → after the apply) and only what differs is
written; what conflicts with the receiver (a code that another key holds,
say) is all listed and nothing is written. Applying what show --json has just
printed writes nothing. --dry-run lists the changes and writes nothing.

Exit status: 0 done (nothing to change included); 1 the receiver did not
answer; 2 a wrong function text, key or mode, or a conflict with the
receiver; 3 the file cannot be read or is not this JSON; 4 the receiver is in
use; 130 interrupted.</translation>
    </message>
    <message>
        <source>列出 starbridge-cli 对接收器所做的改动，最新的在前</source>
        <translation>List starbridge-cli&apos;s changes to the receiver, newest first</translation>
    </message>
    <message>
        <source>每条记录有编号（1 是最新的）、时间、命令，以及用 show 的文字写出的改动（改动之前 → 之后）。
没有完成的改动（被 Ctrl-C、信号或 kill -9 中断，或接收器不再回答）标为“没有完成”。
只记录 starbridge-cli 的改动：星桥助手窗口所做的改动不记录。保留最新的 100 条，
总共不超过 10 MB。记录放在 $XDG_STATE_HOME/starbridge/history/（默认为
~/.local/state/starbridge/history/），只有你自己能读。

每个写入接收器的命令在发送第一个写入命令之前先记录：要写入的每个地址原来的和写入的字节。
不知道原来的字节时（完整导入、清除、assign、mode-switch、学习），先读出这些地址；
这些读取是窗口不发送的。加 --no-history，或设置环境变量 STARBRIDGE_NO_HISTORY=1，
则不记录，只发送窗口发送的命令。无法记录（例如磁盘已满）时不写入接收器，退出状态为 3。</source>
        <translation>Each entry has a number (1 is the newest), a time, the command, and the
change in show&apos;s words (before → after). A change that did not finish
(Ctrl-C, a signal or kill -9, or a receiver that stopped answering) is marked
as not finished. Only starbridge-cli&apos;s changes are recorded, not the window&apos;s.
The newest 100 entries are kept, 10 MB at most. They are kept in
$XDG_STATE_HOME/starbridge/history/ (by default
~/.local/state/starbridge/history/), readable by you alone.

Every command that writes to the receiver records, before its first write,
the old and the new bytes at each address it writes. Where the old bytes are
not known (full imports, clears, assign, mode-switch, learning), those
addresses are read first: reads the window does not send. With --no-history,
or the environment variable STARBRIDGE_NO_HISTORY=1, nothing is recorded and
only the window&apos;s commands are sent. When the entry cannot be recorded (a
full disk, say), nothing is written to the receiver; exit status 3.</translation>
    </message>
    <message>
        <source>撤销第 N 条历史记录的改动（默认为最新的一条）</source>
        <translation>Undo the change of history entry N (the newest by default)</translation>
    </message>
    <message>
        <source>读出记录中的地址，像 apply 一样只写回与记录之前不同的字节，并用 show 的文字列出（现在 → 撤销之后）。
接收器中已不是记录写入的内容时（此后被窗口或其他命令改变），列出这些地方，不写入，
退出状态为 5；加 --force 仍然写回。没有完成的记录写回它可能写入的全部地址。
撤销本身也是一条记录，可以再撤销。--dry-run 只列出，--verify 写入后读回比较。

退出状态：成功为 0；接收器没有回答或校验失败为 1；N 写错为 2；无法记录历史为 3；
没有这条记录或接收器已被改变为 5；被中断为 130。</source>
        <translation>Reads the entry&apos;s addresses, writes back only the bytes that differ from
before the change, as apply does, and lists them in show&apos;s words (now →
after the undo). Where the receiver no longer holds what the entry wrote (the
window or another command changed it since), those places are listed,
nothing is written and the exit status is 5; --force writes back anyway. An
unfinished entry restores every address it may have written. An undo is an
entry in turn, so it can be undone. --dry-run only lists; --verify reads back
and compares after writing.

Exit status: 0 done; 1 the receiver did not answer, or the check failed;
2 a wrong N; 3 the history cannot be recorded; 5 no such entry, or the
receiver was changed since; 130 interrupted.</translation>
    </message>
    <message>
        <source>学习按键 KEY 的红外码：等待按下遥控器按键</source>
        <translation>Learn the code of KEY: wait for a key press on the remote</translation>
    </message>
    <message>
        <source>与窗口的“设定此按键”相同：发出学习命令后等待按下遥控器按键，然后检查 64 个按键中
是否已有这个码（包括 KEY 自己）；已有时显示“此按键码已被使用！”，不写入任何内容。
接收器回答客户码255、数据码255（没有收到码）时也不写入任何内容。
按 Ctrl-C 或超过 --timeout 时取消，此时接收器中没有写入任何内容。</source>
        <translation>Does what the window&apos;s button that learns a key does: sends the learn
command, waits for a key press on the remote, then checks whether one of the
64 keys (KEY included) holds that code already; if so it says the code is in
use and writes nothing. A receiver that answers customer code 255, data code
255 (no code received) gets nothing written either. Ctrl-C or --timeout
cancels, and then nothing is written to the receiver.</translation>
    </message>
    <message>
        <source>学习开机键的红外码</source>
        <translation>Learn the code of the power-on key</translation>
    </message>
    <message>
        <source>与窗口的“设定开机键”相同：等待按下遥控器按键，把它的码设为开机键。
接收器回答客户码255、数据码255（没有收到码）时不写入任何内容，原来的开机键不变。
按 Ctrl-C 或超过 --timeout 时取消，此时接收器中没有写入任何内容。</source>
        <translation>Does what the window&apos;s button for the power-on key does: waits for a key
press on the remote and makes its code the power-on key&apos;s. A receiver that
answers customer code 255, data code 255 (no code received) gets nothing
written, and the power-on key stays as it was. Ctrl-C or --timeout cancels,
and then nothing is written to the receiver.</translation>
    </message>
    <message>
        <source>在 LIST 中的每个模式里为按键 KEY 设定功能 FUNCTION</source>
        <translation>Give KEY the function FUNCTION in each mode of LIST</translation>
    </message>
    <message>
        <source>FUNCTION 按 show 显示的样子书写，所以 show 显示的文字可以原样用在这里，例如：
  &quot;键盘:Ctl+a&quot;  &quot;鼠标: 左键&quot;  &quot;多媒体：音量+&quot;  &quot;MCE媒体中心：开始&quot;  &quot;启动/停止 控制器&quot;
  &quot;命令:notepad&quot;（运行命令，1 至 13 个字符：英文字母、数字、空格和键盘上的符号；
  大写字母存为小写，汉字、带音标的字母和制表符存不下，会被拒绝）
也接受窗口对话框里的名称，写在同样的前缀之后，例如 &quot;键盘:Ctl+A&quot;、&quot;MCE媒体中心：电视&quot;。
starbridge-cli functions 列出全部可用的文字。写错时列出相近的功能，不会用任何默认值。
LIST 是模式编号，以逗号分隔，可以写范围：1,3,5-8；all 表示全部 8 个模式。
设定后按 show 将显示的样子说出设定的功能（&quot;键盘:Ctl+A&quot; 显示为 &quot;键盘:Ctl+a&quot;）。
KEY 是模式切换键时另有提示：模式1中的切换标记让新功能在各模式中都不显示、不起作用，
设定模式1则会取代这个标记。</source>
        <translation>FUNCTION is written as show prints it, so what show prints can be given back
here as it stands. starbridge-cli functions lists every text it takes; the
Chinese texts are taken too, so a command written on a Chinese desktop works
here. A run command is 1 to 13 characters: letters, digits, the space and
the keyboard&apos;s symbols; capitals are stored as lower case, and Chinese,
accented letters and the tab cannot be stored and are refused. The names in
the window&apos;s dialogs are taken too, after the same prefix. A text that names
no function gets the closest ones listed; there is no default.
LIST is mode numbers separated by commas, with ranges: 1,3,5-8; all is all 8.
The reply names the function as show will print it. On a mode-switch key a
note says that the switch mark in mode 1 keeps the new function from showing
or acting in any mode; setting mode 1 replaces the mark.</translation>
    </message>
    <message>
        <source>把按键 KEY 设为模式切换键</source>
        <translation>Make KEY a mode-switch key</translation>
    </message>
    <message>
        <source>与窗口的“模式切换”相同：Tn 是在模式 n 中按下 KEY 时切换到的模式（1 至 8）。
例如 starbridge-cli mode-switch 3 2 3 4 5 6 7 8 1 让每个模式切换到下一个模式。</source>
        <translation>Does what the window&apos;s mode switch does: Tn is the mode (1 to 8) that
pressing KEY in mode n switches to. For example,
starbridge-cli mode-switch 3 2 3 4 5 6 7 8 1 makes each mode switch to the
next.</translation>
    </message>
    <message>
        <source>列出 assign 接受的全部功能文字</source>
        <translation>List every function text assign takes</translation>
    </message>
    <message>
        <source>每行一个；写 TEXT 时只列出包含它的文字。运行命令写作 &quot;命令:&quot; 加命令本身，不在列表中。
&quot;键盘:未定义&quot; 是不发送任何按键的键盘功能：设定后按键在这些模式中不起作用。</source>
        <translation>One a line; with TEXT, only the texts that hold it. A run command is written
as the run-command prefix followed by the command itself and is not listed.
The keyboard function that sends no key is listed too: it makes the key do
nothing in those modes.</translation>
    </message>
    <message>
        <source>用法：starbridge-cli 命令 [参数…] [选项]

在终端里查看和设置 USB 红外接收器（1241:e000），不需要图形界面，可以通过 SSH 使用。
发给接收器的写入命令与星桥助手窗口完全相同，两者读写的文件也完全相同；为了能够撤销，
写入之前先读出要写入的地址记入历史（见 history），加 --no-history 时发送的命令与窗口完全相同。

命令：
</source>
        <translation>Usage: starbridge-cli COMMAND [ARGUMENTS...] [OPTIONS]

Shows and sets up the USB infrared receiver (1241:e000) from a terminal,
without a display, over SSH too. It sends the receiver exactly the write
commands the starbridge window sends, and both read and write the same files;
so that changes can be undone, the addresses to be written are read first and
recorded in the history (see history); with --no-history it sends exactly
the window&apos;s commands.

Commands:
</translation>
    </message>
    <message>
        <source>
KEY 为按键编号 1 至 64，模式为 1 至 8，与窗口中的编号相同。
“starbridge-cli help 命令”或“starbridge-cli 命令 --help”显示该命令的选项。

同一时间只能有一个程序使用接收器：星桥助手窗口运行时，starbridge-cli 不会发送任何命令；
starbridge-cli 使用接收器时，窗口也不能启动。

退出状态：
  0    成功
  1    找不到接收器、接收器没有回答，或 --verify 发现接收器中的数据与文件不同或读回的不全；
       diff：两份配置不同
  2    用法错误：命令、选项、KEY、模式或 FUNCTION 写错；apply：文件中有错，或与接收器冲突
  3    文件错误：无法读取或写入，或文件长度不对，或不是 apply 的 JSON；标准输出或标准错误
       无法写入；无法记录历史（加 --no-history 可以继续）
  4    另一个程序（星桥助手窗口或另一个 starbridge-cli）正在使用接收器
  5    没有完成：学到的码已被使用、接收器没有收到码、等待按键超时，或没有确认；
       undo：没有这条记录，或接收器此后已被改变
  130  被 Ctrl-C 中断（SIGTERM 为 143，SIGHUP 为 129），中断时说明接收器写入了多少
</source>
        <translation>
KEY is a key number, 1 to 64, and modes are 1 to 8, as the window numbers
them. &quot;starbridge-cli help COMMAND&quot; or &quot;starbridge-cli COMMAND --help&quot; shows
the options of a command.

Only one program uses the receiver at a time: while the starbridge window
runs, starbridge-cli sends no command; while starbridge-cli uses the
receiver, the window does not start.

Exit status:
  0    done
  1    no receiver, the receiver did not answer, or --verify found it holding
       other bytes than the file, or fewer; diff: the configurations differ
  2    usage error: a wrong command, option, KEY, mode or FUNCTION; apply: an
       error in the file, or a conflict with the receiver
  3    file error: cannot read or write, a wrong length, or not apply&apos;s JSON;
       standard output or standard error cannot be written; the history
       cannot be recorded (--no-history goes on without it)
  4    another program (the starbridge window or another starbridge-cli) is
       using the receiver
  5    not done: the learned code is in use, the receiver got no code, no key
       was pressed in time, or not confirmed; undo: no such entry, or the
       receiver was changed since
  130  interrupted by Ctrl-C (143 for SIGTERM, 129 for SIGHUP); says how much
       was written to the receiver
</translation>
    </message>
    <message>
        <source>用法：starbridge-cli %1 %2</source>
        <translation>Usage: starbridge-cli %1 %2</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>选项：</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>没有选项“%1”</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>选项 %1 写了不止一次</source>
        <translation>option %1 is given more than once</translation>
    </message>
    <message>
        <source>选项 %1 不带值</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>选项 %1 需要一个值 %2</source>
        <translation>option %1 needs a value %2</translation>
    </message>
    <message>
        <source>命令 %1 没有选项 %2</source>
        <translation>command %1 has no option %2</translation>
    </message>
    <message>
        <source>选项 %1 只用于 %2</source>
        <translation>option %1 is only for %2</translation>
    </message>
    <message>
        <source>命令 %1 缺少参数：用法是 %2 %1 %3</source>
        <translation>command %1 needs more arguments; usage: %2 %1 %3</translation>
    </message>
    <message>
        <source>命令 %1 不带参数，但给了 %2 个</source>
        <translation>command %1 takes no arguments (%2 given)</translation>
    </message>
    <message>
        <source>命令 %1 最多带 %2 个参数，但给了 %3 个</source>
        <translation>too many arguments for command %1: %3 given, at most %2</translation>
    </message>
    <message>
        <source>缺少命令</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>命令应写在选项之前，“%1”不是命令</source>
        <translation>the command comes before the options; &apos;%1&apos; is not a command</translation>
    </message>
    <message>
        <source>没有命令“%1”</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>sim</name>
    <message>
        <source>无法打开日志文件“%1”</source>
        <translation>cannot open the log file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>无法写入日志文件“%1”</source>
        <translation>cannot write to the log file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>无法接管停止信号</source>
        <translation>cannot take over the stop signals</translation>
    </message>
    <message>
        <source>正在提供 %1，存储文件 %2</source>
        <translation>serving %1, memory file %2</translation>
    </message>
    <message>
        <source>接收器没有正在等待的学习命令，这次按键丢失了</source>
        <translation>the receiver has no learn command waiting; the key press is lost</translation>
    </message>
    <message>
        <source>按键被一个学习命令接收，但发出它的程序已经不在（连接已关闭），码没有送到任何人</source>
        <translation>a learn command took the key press, but the program that sent it is gone (the connection is closed); the code reached nobody</translation>
    </message>
    <message>
        <source>没有正在提供的接收器“%1”（没有 %2）</source>
        <translation>no receiver &apos;%1&apos; is being served (no %2)</translation>
    </message>
    <message>
        <source>接收器没有接受这次按键（%1）</source>
        <translation>the receiver did not take the key press (%1)</translation>
    </message>
    <message>
        <source>用“starbridge-sim --help”查看用法。</source>
        <translation>Try &apos;starbridge-sim --help&apos; for more information.</translation>
    </message>
    <message>
        <source>无法打开存储文件“%1”</source>
        <translation>cannot open the memory file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>无法查看存储文件“%1”</source>
        <translation>cannot look at the memory file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>存储文件“%1”不是普通文件</source>
        <translation>the memory file &apos;%1&apos; is not a regular file</translation>
    </message>
    <message>
        <source>存储文件“%1”有 %2 字节，而接收器的存储文件正好是 %3 字节（删除它就从一个新接收器开始）</source>
        <translation>the memory file &apos;%1&apos; has %2 bytes, but a receiver&apos;s memory file has exactly %3 (delete it to start with a new receiver)</translation>
    </message>
    <message>
        <source>无法读取存储文件“%1”</source>
        <translation>cannot read the memory file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>无法写入存储文件“%1”</source>
        <translation>cannot write to the memory file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>无法查看“%1”</source>
        <translation>cannot look at &apos;%1&apos;</translation>
    </message>
    <message>
        <source>“%1”已经存在，但不是套接字；请删除它，或用 --name 另选一个名字</source>
        <translation>&apos;%1&apos; exists but is not a socket; delete it, or choose another name with --name</translation>
    </message>
    <message>
        <source>“%1”已经由另一个正在运行的程序提供</source>
        <translation>&apos;%1&apos; is already served by another running program</translation>
    </message>
    <message>
        <source>无法检查旧的套接字“%1”</source>
        <translation>cannot check the old socket &apos;%1&apos;</translation>
    </message>
    <message>
        <source>套接字路径太长，Unix 套接字放不下：%1</source>
        <translation>the socket path is too long for a Unix socket: %1</translation>
    </message>
    <message>
        <source>无法创建套接字</source>
        <translation>cannot create a socket</translation>
    </message>
    <message>
        <source>无法绑定“%1”</source>
        <translation>cannot bind &apos;%1&apos;</translation>
    </message>
    <message>
        <source>无法在“%1”上提供接收器</source>
        <translation>cannot serve a receiver on &apos;%1&apos;</translation>
    </message>
    <message>
        <source>显示本帮助。</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>接收器报告的厂商 ID，1 至 4 位十六进制数（默认 1241）。
其他 ID 提供的是一个诱饵，程序应当跳过它。</source>
        <translation>The vendor ID the receiver reports, 1 to 4 hex digits (default 1241).
Any other ID serves a decoy, which programs should pass over.</translation>
    </message>
    <message>
        <source>接收器报告的产品 ID，1 至 4 位十六进制数（默认 e000）。</source>
        <translation>The product ID the receiver reports, 1 to 4 hex digits (default e000).</translation>
    </message>
    <message>
        <source>接收器的名字，由 a-z、0-9、“_”和“-”组成（默认“default”）。
套接字是 &lt;运行目录&gt;/starbridge/receivers/hid-VVVV-PPPP-NAME.sock；
press 按到这个名字、这两个 ID 的接收器上。</source>
        <translation>The receiver&apos;s name, of a-z, 0-9, &apos;_&apos; and &apos;-&apos; (default &apos;default&apos;).
The socket is &lt;runtime dir&gt;/starbridge/receivers/hid-VVVV-PPPP-NAME.sock;
press presses at the receiver of this name and these two IDs.</translation>
    </message>
    <message>
        <source>保存接收器 8192 字节存储的文件（默认
$XDG_STATE_HOME/starbridge/hid-VVVV-PPPP-NAME.memory，
XDG_STATE_HOME 未设置时为 ~/.local/state）。文件不存在时是一个新接收器，
所有字节为 0xFF；每次写入都立即存进文件，重新启动或注销后设定仍在。
大小不对的文件会被拒绝。</source>
        <translation>The file that keeps the receiver&apos;s 8192 bytes of memory (default
$XDG_STATE_HOME/starbridge/hid-VVVV-PPPP-NAME.memory, with
~/.local/state when XDG_STATE_HOME is unset). Without the file, the
receiver is new, all bytes 0xFF; every write is stored at once, so the
settings survive a restart or a logout. A file of the wrong size is
refused.</translation>
    </message>
    <message>
        <source>收到学习命令后停顿片刻（--learn-pause）自行回答，回答一个没有按键
用过的码：客户码 0x20、第一个空闲的数据码、格式标志 0x55。
不加这个选项时，学习命令等待“starbridge-sim press”。</source>
        <translation>Answer a learn command by itself after a pause (--learn-pause), with a
code no key uses: customer code 0x20, the first free data code and the
format flag 0x55. Without it, a learn command waits for
&apos;starbridge-sim press&apos;.</translation>
    </message>
    <message>
        <source>--auto-learn 回答前的停顿，单位毫秒（默认 500）。</source>
        <translation>The pause before --auto-learn answers, in milliseconds (default 500).</translation>
    </message>
    <message>
        <source>每个回答推迟这么多毫秒（默认 0）。程序等一个回答最多 30 毫秒。</source>
        <translation>Delay every reply by this many milliseconds (default 0). The program
waits at most 30 ms for a reply.</translation>
    </message>
    <message>
        <source>回答前 N 个命令，之后不再出声：以后的命令照样记录，但既不执行
也不回答，就像一个卡死的接收器。</source>
        <translation>Answer the first N commands, then fall silent: later commands are still
logged, but neither run nor answered, like a receiver that hangs.</translation>
    </message>
    <message>
        <source>执行写入命令，但不回答。</source>
        <translation>Run write commands, but do not answer them.</translation>
    </message>
    <message>
        <source>回答每个写入命令，但每第 N 个（第 N、2N……个）不执行，就像一个
有些写入没有存住的接收器。“starbridge-cli import-... --verify”
会发现它们。</source>
        <translation>Answer every write command, but do not run every Nth one (the Nth,
the 2Nth...), like a receiver that loses some writes.
&apos;starbridge-cli import-... --verify&apos; finds them.</translation>
    </message>
    <message>
        <source>命令用不到的回答字节填入杂乱的值，而不是存储中的字节或零：读取时
超出所要数量的字节、写入回答的全部字节、学习回答的第 4 至 7 字节。</source>
        <translation>Fill the reply bytes a command does not use with noise instead of memory
bytes or zeros: the bytes of a read beyond the count asked for, all bytes
of a write&apos;s reply, bytes 4 to 7 of a learn reply.</translation>
    </message>
    <message>
        <source>收到的每个命令在 FILE 末尾添加一行并立即写出：8 个字节的十六进制
和它的含义，例如“05 fe 00 00 00 00 01 00 (read 0..0, count 1)”。</source>
        <translation>Append a line to FILE for every command received, written at once: the 8
bytes in hex and what they mean, e.g.
&apos;05 fe 00 00 00 00 01 00 (read 0..0, count 1)&apos;.</translation>
    </message>
    <message>
        <source>press：按键最多等多久，等学习命令到来（默认 10000）。
0 表示只按给已经在等待的学习命令。</source>
        <translation>press: how long the key press waits for a learn command to come
(default 10000). 0 presses only for a learn command already waiting.</translation>
    </message>
    <message>
        <source>在正在运行的接收器上按下一个遥控器按键（见下文）。</source>
        <translation>Press a remote key at a running receiver (see below).</translation>
    </message>
    <message>
        <source>在 Unix 套接字上提供一个模拟的红外接收器。starbridge 在真实的 HID 设备之后
找到它，没有硬件也能运行和测试 starbridge。
</source>
        <translation>Serves an emulated infrared receiver on a Unix socket. starbridge finds it
after the real HID devices, so it can be run and tested without hardware.
</translation>
    </message>
    <message>
        <source>提供接收器：
  starbridge-sim [选项] 提供一个虚拟接收器，直到收到 SIGINT、SIGTERM 或
  SIGHUP，然后删除它的套接字。每个报告都用一个 8 字节的回答回复，学习命令
  除外：它在按下遥控器按键时才得到回答。运行目录是 $XDG_RUNTIME_DIR，未设置
  时是 Qt 的运行目录。其中的 starbridge、starbridge/receivers（接收器套接字）
  和 starbridge/sim（控制套接字）以权限 0700 创建；若其中一个已经存在，却有
  组或其他用户的权限，或属于别人，就什么也不提供。存储文件放在状态目录中，
  桌面注销时不会清空它；路上缺少的目录以权限 0700 创建。已经不在的接收器
  留下的同名套接字会被替换；仍在提供的则是错误。开始接受连接时输出
  “starbridge-sim：正在提供 SOCKET，存储文件 FILE”。

按下遥控器按键：
  starbridge-sim press CUSTOMER DATA [FLAG] [--name NAME] [--vendor HEX]
                 [--product HEX] [--wait MS]
  把码 CUSTOMER、DATA 和格式标志 FLAG（默认 0x55）发给正在运行的接收器，
  就像按下了遥控器的一个键，回答它正在等待的学习命令。数字是十进制，或以
  0x 开头的十六进制，0 至 255。

退出状态：0 完成；1 无法提供接收器，或 press 没有找到接收器、没有等待的
学习命令，或学习命令的程序已经不在（连接已关闭，码没有送到任何人）；
2 参数有误。
</source>
        <translation>Serving a receiver:
  starbridge-sim [options] serves a virtual receiver until SIGINT, SIGTERM or
  SIGHUP, then removes its socket. Every report gets an 8-byte reply, except
  a learn command: it is answered when a remote key is pressed. The runtime
  directory is $XDG_RUNTIME_DIR, or Qt&apos;s runtime directory when it is unset.
  starbridge, starbridge/receivers (receiver sockets) and starbridge/sim
  (control sockets) in it are created with mode 0700; if one of them exists
  with rights for the group or others, or belongs to someone else, nothing is
  served. The memory file is kept in the state directory, which a logout does
  not empty; missing directories on the way are created with mode 0700. A
  socket of the same name left by a receiver that has gone is replaced; one
  still served is an error. Once it accepts connections it prints
  &apos;starbridge-sim: serving SOCKET, memory file FILE&apos;.

Pressing a remote key:
  starbridge-sim press CUSTOMER DATA [FLAG] [--name NAME] [--vendor HEX]
                 [--product HEX] [--wait MS]
  Sends the codes CUSTOMER, DATA and the format flag FLAG (default 0x55) to
  the running receiver, as if a key of the remote were pressed, answering the
  learn command it is waiting on. Numbers are decimal, or hex starting with
  0x, 0 to 255.

Exit status: 0 done; 1 could not serve a receiver, or press found no
receiver, no learn command waiting, or a learn command whose program is gone
(the connection is closed, the code reached nobody); 2 bad arguments.
</translation>
    </message>
    <message>
        <source>1 至 4 位十六进制数，例如 1241</source>
        <translation>1 to 4 hex digits, e.g. 1241</translation>
    </message>
    <message>
        <source>0 至 %1 的整数</source>
        <translation>a whole number from 0 to %1</translation>
    </message>
    <message>
        <source>--%1 的值“%2”不对：应当是%3</source>
        <translation>invalid value &apos;%2&apos; for --%1: expected %3</translation>
    </message>
    <message>
        <source>--name 的值“%1”不对：名字由 a-z、0-9、“_”和“-”组成</source>
        <translation>invalid value &apos;%1&apos; for --name: a name is made of a-z, 0-9, &apos;_&apos; and &apos;-&apos;</translation>
    </message>
    <message>
        <source>--lose-writes 的值“0”不对：应当是从 1 起的整数</source>
        <translation>invalid value &apos;0&apos; for --lose-writes: expected a whole number from 1</translation>
    </message>
    <message>
        <source>--memory 的文件名是空的</source>
        <translation>the file name of --memory is empty</translation>
    </message>
    <message>
        <source>--log 的文件名是空的</source>
        <translation>the file name of --log is empty</translation>
    </message>
    <message>
        <source>%1 的值“%2”不对：应当是 0 至 255，十进制或以 0x 开头的十六进制</source>
        <translation>invalid value &apos;%2&apos; for %1: expected 0 to 255, decimal or hex starting with 0x</translation>
    </message>
    <message>
        <source>用法：</source>
        <translation>Usage: </translation>
    </message>
    <message>
        <source>[选项]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>选项：</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>参数：</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>starbridge-sim：%1</source>
        <translation>starbridge-sim: %1</translation>
    </message>
    <message>
        <source>无法创建目录“%1”</source>
        <translation>cannot create the directory &apos;%1&apos;</translation>
    </message>
    <message>
        <source>无法设置“%1”的权限</source>
        <translation>cannot set the permissions of &apos;%1&apos;</translation>
    </message>
    <message>
        <source>不在“%1”中提供接收器：它必须是属于你、权限为 0700 的目录（组和其他用户没有权限）；请用 chmod 700 改正，或删除它</source>
        <translation>not serving a receiver in &apos;%1&apos;: it must be a directory of yours with mode 0700 (no rights for the group or others); fix it with chmod 700, or delete it</translation>
    </message>
    <message>
        <source>没有放存储文件的状态目录：请设置 XDG_STATE_HOME 或 HOME，或用 --memory 指定文件</source>
        <translation>no state directory for the memory file: set XDG_STATE_HOME or HOME, or name a file with --memory</translation>
    </message>
    <message>
        <source>没有运行目录：请设置 XDG_RUNTIME_DIR</source>
        <translation>no runtime directory: set XDG_RUNTIME_DIR</translation>
    </message>
    <message>
        <source>没有给出存储文件</source>
        <translation>no memory file given</translation>
    </message>
    <message>
        <source>无法等待程序的报告</source>
        <translation>cannot wait for the program&apos;s reports</translation>
    </message>
    <message>
        <source>忽略了一个 %1 字节的数据包（报告是 %2 字节）</source>
        <translation>ignored a packet of %1 bytes (a report has %2)</translation>
    </message>
    <message>
        <source>一个回答无法送出，已丢失</source>
        <translation>a reply could not be sent and is lost</translation>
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
        <translation>Import data</translation>
    </message>
    <message>
        <source>从控制器导出</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>清空控制器</source>
        <translation>Clear data</translation>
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
    <message>
        <source>所在的文件夹不能存放新文件</source>
        <translation>its folder does not take new files</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>请按遥控器按键......</source>
        <translation>Press a key on the remote...</translation>
    </message>
    <message>
        <source>正在查找按键是否重定义......</source>
        <translation>Checking other keys...</translation>
    </message>
    <message>
        <source>此按键码已被使用！</source>
        <translation>This code is already in use!</translation>
    </message>
    <message>
        <source>请按遥控器...</source>
        <translation>Press the remote...</translation>
    </message>
    <message>
        <source>开机键设定成功！</source>
        <translation>Power key learned!</translation>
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
        <source>未选择按键！</source>
        <translation>No key selected!</translation>
    </message>
    <message>
        <source>澄羽电脑遥控器 - 让娱乐变得更简单！</source>
        <translation>Chengyu PC Remote - Entertainment made easy!</translation>
    </message>
    <message>
        <source>标准键盘</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>鼠标按键</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>鼠标移动</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>鼠标滚轮</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>标准鼠标</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>多媒体键盘</source>
        <translation>Multimedia keys</translation>
    </message>
    <message>
        <source>多媒体和系统控制键盘</source>
        <translation>Multimedia and system keys</translation>
    </message>
    <message>
        <source>MCE媒体中心</source>
        <translation>Media Center</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>请输入字符（长度不超过13个字符）</source>
        <translation>Enter text (at most 13 characters)</translation>
    </message>
    <message>
        <source>字符串长度超限！</source>
        <translation>The text is too long!</translation>
    </message>
    <message>
        <source>启动/停止</source>
        <translation>Start/stop</translation>
    </message>
    <message>
        <source>设为开/关控制功能吗？</source>
        <translation>Make this the on/off control?</translation>
    </message>
    <message>
        <source>标准鼠标动作</source>
        <translation>Mouse action</translation>
    </message>
    <message>
        <source>多媒体键与系统控制键</source>
        <translation>Multimedia and system keys</translation>
    </message>
    <message>
        <source>运行命令</source>
        <translation>Run command</translation>
    </message>
    <message>
        <source>启动/停止 设备</source>
        <translation>Start/stop device</translation>
    </message>
    <message>
        <source>功能设定</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>遥控器按键</source>
        <translation>Remote keys</translation>
    </message>
    <message>
        <source>键%1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>遥控器</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>无按键!</source>
        <translation>No key!</translation>
    </message>
    <message>
        <source>学习开机键！</source>
        <translation>Learn power key!</translation>
    </message>
    <message>
        <source>设定此按键</source>
        <translation>Learn key</translation>
    </message>
    <message>
        <source>清除此按键</source>
        <translation>Clear key</translation>
    </message>
    <message>
        <source>设定开机键</source>
        <translation>Power key</translation>
    </message>
    <message>
        <source>导入导出</source>
        <translation>Import/export</translation>
    </message>
    <message>
        <source>请选择模式：</source>
        <translation>Choose a mode:</translation>
    </message>
    <message>
        <source>请选择模式</source>
        <translation>Choose a mode</translation>
    </message>
    <message>
        <source>所有模式</source>
        <translation>All modes</translation>
    </message>
    <message>
        <source>模式%1</source>
        <translation>Mode %1</translation>
    </message>
    <message>
        <source>已设定功能</source>
        <translation>Assigned functions</translation>
    </message>
    <message>
        <source>无按键</source>
        <translation>No key</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Modes</translation>
    </message>
    <message>
        <source>全模式</source>
        <translation>All</translation>
    </message>
    <message>
        <source>模式切换</source>
        <translation>Mode switch</translation>
    </message>
    <message>
        <source>确  定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>从模式%1切换到</source>
        <translation>Mode %1 to</translation>
    </message>
    <message>
        <source>模式%1</source>
        <comment>mode switch target</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>请选择按键！</source>
        <translation>Please select a key!</translation>
    </message>
    <message>
        <source>您没有选择按键！</source>
        <translation>No key selected!</translation>
    </message>
    <message>
        <source>按键设定进度</source>
        <translation>Key codes progress</translation>
    </message>
    <message>
        <source>功能设定进度</source>
        <translation>Function data progress</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>星桥助手</source>
        <translation>Starbridge</translation>
    </message>
    <message>
        <source>澄羽遥控器1</source>
        <translation>Chengyu remote 1</translation>
    </message>
    <message>
        <source>澄羽遥控器2</source>
        <translation>Chengyu remote 2</translation>
    </message>
    <message>
        <source>澄羽遥控器3</source>
        <translation>Chengyu remote 3</translation>
    </message>
    <message>
        <source>自定义遥控器</source>
        <translation>Custom remote</translation>
    </message>
    <message>
        <source>遥控器选择</source>
        <translation>Remote model</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>主页</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>播放/暂停</source>
        <translation>Play/pause</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>快退</source>
        <translation>Rewind</translation>
    </message>
    <message>
        <source>快进</source>
        <translation>Fast forward</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>节目指南</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>弹出</source>
        <translation>Eject</translation>
    </message>
    <message>
        <source>%1，键%2</source>
        <translation>%1, key %2</translation>
    </message>
    <message>
        <source>整体设定</source>
        <translation>All key codes</translation>
    </message>
    <message>
        <source>模式%1</source>
        <comment>assigned functions row</comment>
        <translation>M%1</translation>
    </message>
</context>
</TS>
