<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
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
            <translation>Move left</translation>
        </message>
        <message>
            <source>向右移</source>
            <translation>Move right</translation>
        </message>
        <message>
            <source>向上移</source>
            <translation>Move up</translation>
        </message>
        <message>
            <source>向下移</source>
            <translation>Move down</translation>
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
            <translation>Left button</translation>
        </message>
        <message>
            <source>右键</source>
            <translation>Right button</translation>
        </message>
        <message>
            <source>中键</source>
            <translation>Middle button</translation>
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
            <translation>Wheel down</translation>
        </message>
        <message>
            <source>滚轮上</source>
            <translation>Wheel up</translation>
        </message>
        <message>
            <source>右上移</source>
            <translation>Move up-right</translation>
        </message>
        <message>
            <source>右下移</source>
            <translation>Move down-right</translation>
        </message>
        <message>
            <source>左上移</source>
            <translation>Move up-left</translation>
        </message>
        <message>
            <source>左下移</source>
            <translation>Move down-left</translation>
        </message>
        <message>
            <source>我的文档</source>
            <translation>My documents</translation>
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
    </context>
</TS>
