<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A Japanese module that lacks most strings: those fall back to the English text. -->
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>Quillaby</name>
    <message id="89">
        <source>ENU</source>
        <translation>JPN</translation>
    </message>
    <message id="520">
        <source>Flow Rate</source>
        <translation>流量</translation>
    </message>
</context>
</TS>
