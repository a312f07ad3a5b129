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
