<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>TestContext</name>
    <message><source>TST_HELLO</source><translation>Hello</translation></message>
    <message><source>TST_ONLY_ENG</source><translation>Only in English</translation></message>
</context>
<context>
    <name>OtherContext</name>
    <message><source>TST_HELLO</source><translation>Hello from the other context</translation></message>
</context>
</TS>
