<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A stand-in for a catalogue of Qt's own in its translations folder, which Qt 6.4 does not
     ship for Indonesian: a text of a dialog the programs never show, and one that the
     program's own catalogue of Qt's texts words otherwise, for the test that such a catalogue
     is loaded where it is present and that the program's words come first. -->
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Pilih Warna</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Batalkan</translation>
    </message>
</context>
</TS>
