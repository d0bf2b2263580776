<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TestContext</name>
    <message><source>TST_HELLO</source><translation>Hallo</translation></message>
</context>
<context>
    <name>OtherContext</name>
    <message><source>TST_HELLO</source><translation>Hallo aus dem anderen Kontext</translation></message>
</context>
</TS>
