<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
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
            <translation>Mode %1</translation>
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
            <comment>mode switch target</comment>
            <translation>%1</translation>
        </message>
    </context>
</TS>
