<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ColourArgument</name>
    <message>
        <source>translucent</source>
        <translation>durchscheinend</translation>
    </message>
    <message>
        <source>red in the low byte: %1 (--value %2)</source>
        <translation>Rot im niederwertigen Byte: %1 (--value %2)</translation>
    </message>
    <message>
        <source>; red in the high byte: %1 (--value-red-high %2)</source>
        <translation>; Rot im höherwertigen Byte: %1 (--value-red-high %2)</translation>
    </message>
    <message>
        <source>; the hex text: %1 (--hex %1)</source>
        <translation>; der Hex-Text: %1 (--hex %1)</translation>
    </message>
    <message>
        <source>--colour: %1 is above 16777215, the largest 24-bit value</source>
        <translation>--colour: %1 liegt über 16777215, dem größten 24-Bit-Wert</translation>
    </message>
    <message>
        <source>--colour: %1 has a top byte that is not zero; a 24-bit value has six hex digits</source>
        <translation>--colour: %1 hat ein oberstes Byte, das nicht null ist; ein 24-Bit-Wert hat sechs Hex-Ziffern</translation>
    </message>
    <message>
        <source>--colour: %1 has a component above 255</source>
        <translation>--colour: %1 hat einen Anteil über 255</translation>
    </message>
    <message>
        <source>--colour: %1 has a hue above 360 or a percentage above 100</source>
        <translation>--colour: %1 hat einen Farbton über 360 oder einen Prozentwert über 100</translation>
    </message>
    <message>
        <source>--colour: %1 has a part out of its range</source>
        <translation>--colour: %1 hat einen Teil außerhalb seines Bereichs</translation>
    </message>
    <message>
        <source>--colour: %1 is translucent; Tinctara&apos;s colours are opaque</source>
        <translation>--colour: %1 ist durchscheinend; Tinctaras Farben sind deckend</translation>
    </message>
    <message>
        <source>--colour: %1 is a system or palette colour of Pascal and Delphi, not a colour value</source>
        <translation>--colour: %1 ist eine System- oder Palettenfarbe von Pascal und Delphi, kein Farbwert</translation>
    </message>
    <message>
        <source>--colour takes a colour form or a colour name; %1 is neither (--list-formats shows the forms)</source>
        <translation>--colour nimmt eine Farbform oder einen Farbnamen; %1 ist keines davon (--list-formats zeigt die Formen)</translation>
    </message>
    <message>
        <source>--rgb takes three components R,G,B, each 0 to 255; %1 has %2</source>
        <translation>--rgb nimmt drei Anteile R,G,B, jeder 0 bis 255; %1 hat %2</translation>
    </message>
    <message>
        <source>--colour: %1 can be read more than one way: %2</source>
        <translation>--colour: %1 lässt sich auf mehr als eine Weise lesen: %2</translation>
    </message>
    <message>
        <source>--colour: %1 is outside sRGB; mapped to %2</source>
        <translation>--colour: %1 liegt außerhalb von sRGB; abgebildet auf %2</translation>
    </message>
</context>
<context>
    <name>ColourName</name>
    <message>
        <source>alice blue</source>
        <translation>Aliceblau</translation>
    </message>
    <message>
        <source>antique white</source>
        <translation>Antikweiß</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>Azurblau</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>Biskuit</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>blanched almond</source>
        <translation>Mandelweiß</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>blue violet</source>
        <translation>Blauviolett</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>Kernholz</translation>
    </message>
    <message>
        <source>cadet blue</source>
        <translation>Kadettenblau</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>Chartreuse</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>Schokolade</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>cornflower blue</source>
        <translation>Kornblumenblau</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>Maisseide</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>Karmesin</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>Dunkelcyan</translation>
    </message>
    <message>
        <source>dark goldenrod</source>
        <translation>Dunkle Goldrute</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>dark khaki</source>
        <translation>Dunkles Khaki</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>Dunkelmagenta</translation>
    </message>
    <message>
        <source>dark olive green</source>
        <translation>Dunkles Olivgrün</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>dark orchid</source>
        <translation>Dunkle Orchidee</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>dark salmon</source>
        <translation>Dunkles Lachs</translation>
    </message>
    <message>
        <source>dark sea green</source>
        <translation>Dunkles Meergrün</translation>
    </message>
    <message>
        <source>dark slate blue</source>
        <translation>Dunkles Schieferblau</translation>
    </message>
    <message>
        <source>dark slate gray</source>
        <translation>Dunkles Schiefergrau</translation>
    </message>
    <message>
        <source>dark slate grey</source>
        <translation>Dunkles Schiefergrau</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>Dunkeltürkis</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>Dunkelviolett</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>Tiefrosa</translation>
    </message>
    <message>
        <source>deep sky blue</source>
        <translation>Tiefes Himmelblau</translation>
    </message>
    <message>
        <source>dim gray</source>
        <translation>Trübgrau</translation>
    </message>
    <message>
        <source>dim grey</source>
        <translation>Trübgrau</translation>
    </message>
    <message>
        <source>dodger blue</source>
        <translation>Dodgerblau</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>Ziegelrot</translation>
    </message>
    <message>
        <source>floral white</source>
        <translation>Blütenweiß</translation>
    </message>
    <message>
        <source>forest green</source>
        <translation>Waldgrün</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>Gainsboro</translation>
    </message>
    <message>
        <source>ghost white</source>
        <translation>Geisterweiß</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>Goldrute</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>green yellow</source>
        <translation>Grüngelb</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>Honigmelone</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>Leuchtrosa</translation>
    </message>
    <message>
        <source>indian red</source>
        <translation>Indischrot</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>Elfenbein</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>Khaki</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>lavender blush</source>
        <translation>Lavendelrosa</translation>
    </message>
    <message>
        <source>lawn green</source>
        <translation>Rasengrün</translation>
    </message>
    <message>
        <source>lemon chiffon</source>
        <translation>Zitronenchiffon</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>light coral</source>
        <translation>Helles Korallenrot</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>Hellcyan</translation>
    </message>
    <message>
        <source>light goldenrod yellow</source>
        <translation>Helles Goldrutengelb</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>Hellrosa</translation>
    </message>
    <message>
        <source>light salmon</source>
        <translation>Helles Lachs</translation>
    </message>
    <message>
        <source>light sea green</source>
        <translation>Helles Meergrün</translation>
    </message>
    <message>
        <source>light sky blue</source>
        <translation>Helles Himmelblau</translation>
    </message>
    <message>
        <source>light slate gray</source>
        <translation>Helles Schiefergrau</translation>
    </message>
    <message>
        <source>light slate grey</source>
        <translation>Helles Schiefergrau</translation>
    </message>
    <message>
        <source>light steel blue</source>
        <translation>Helles Stahlblau</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>Limette</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>Limettengrün</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>Leinen</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>medium aquamarine</source>
        <translation>Mittleres Aquamarin</translation>
    </message>
    <message>
        <source>medium blue</source>
        <translation>Mittelblau</translation>
    </message>
    <message>
        <source>medium orchid</source>
        <translation>Mittlere Orchidee</translation>
    </message>
    <message>
        <source>medium purple</source>
        <translation>Mittleres Purpur</translation>
    </message>
    <message>
        <source>medium sea green</source>
        <translation>Mittleres Meergrün</translation>
    </message>
    <message>
        <source>medium slate blue</source>
        <translation>Mittleres Schieferblau</translation>
    </message>
    <message>
        <source>medium spring green</source>
        <translation>Mittleres Frühlingsgrün</translation>
    </message>
    <message>
        <source>medium turquoise</source>
        <translation>Mitteltürkis</translation>
    </message>
    <message>
        <source>medium violet red</source>
        <translation>Mittleres Violettrot</translation>
    </message>
    <message>
        <source>midnight blue</source>
        <translation>Mitternachtsblau</translation>
    </message>
    <message>
        <source>mint cream</source>
        <translation>Minzcreme</translation>
    </message>
    <message>
        <source>misty rose</source>
        <translation>Nebelrose</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>Mokassin</translation>
    </message>
    <message>
        <source>navajo white</source>
        <translation>Navajoweiß</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>old lace</source>
        <translation>Alte Spitze</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>olive drab</source>
        <translation>Olivgrau</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>orange red</source>
        <translation>Orangerot</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>Orchidee</translation>
    </message>
    <message>
        <source>pale goldenrod</source>
        <translation>Blasse Goldrute</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>pale turquoise</source>
        <translation>Blasstürkis</translation>
    </message>
    <message>
        <source>pale violet red</source>
        <translation>Blasses Violettrot</translation>
    </message>
    <message>
        <source>papaya whip</source>
        <translation>Papayacreme</translation>
    </message>
    <message>
        <source>peach puff</source>
        <translation>Pfirsich</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>powder blue</source>
        <translation>Puderblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>rebecca purple</source>
        <translation>Rebeccapurpur</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>rosy brown</source>
        <translation>Rosigbraun</translation>
    </message>
    <message>
        <source>royal blue</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>saddle brown</source>
        <translation>Sattelbraun</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>Lachs</translation>
    </message>
    <message>
        <source>sandy brown</source>
        <translation>Sandbraun</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>Muschel</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>Siena</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>slate blue</source>
        <translation>Schieferblau</translation>
    </message>
    <message>
        <source>slate gray</source>
        <translation>Schiefergrau</translation>
    </message>
    <message>
        <source>slate grey</source>
        <translation>Schiefergrau</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>Frühlingsgrün</translation>
    </message>
    <message>
        <source>steel blue</source>
        <translation>Stahlblau</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>Hautfarben</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>Distel</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>Weizen</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>white smoke</source>
        <translation>Rauchweiß</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>Gelbgrün</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unknown option %1.</source>
        <translation>Unbekannte Option %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Unerwartetes Argument %1.</translation>
    </message>
    <message>
        <source>Give one colour: one of --colour, --hex, --value, --value-red-high and --rgb, once.</source>
        <translation>Geben Sie eine Farbe an: eine der Optionen --colour, --hex, --value, --value-red-high und --rgb, einmal.</translation>
    </message>
    <message>
        <source>Give %1 once.</source>
        <translation>Geben Sie %1 nur einmal an.</translation>
    </message>
    <message>
        <source>--samples prints the sample log and exits; it cannot go with %1.</source>
        <translation>--samples gibt das Musterprotokoll aus und beendet sich; es geht nicht zusammen mit %1.</translation>
    </message>
    <message>
        <source>--list-formats lists the formats and exits; it cannot go with %1.</source>
        <translation>--list-formats listet die Formate auf und beendet sich; es geht nicht zusammen mit %1.</translation>
    </message>
    <message>
        <source>--pick takes the colour from the screen: give no colour option.</source>
        <translation>--pick nimmt die Farbe vom Bildschirm: geben Sie keine Farboption an.</translation>
    </message>
    <message>
        <source>--contrast compares with the colour of a colour option (--colour, --hex, ...): give one.</source>
        <translation>--contrast vergleicht mit der Farbe einer Farboption (--colour, --hex, ...): geben Sie eine an.</translation>
    </message>
    <message>
        <source>--format chooses what --print or --samples prints; give one of them too.</source>
        <translation>--format wählt, was --print oder --samples ausgibt; geben Sie auch eine davon an.</translation>
    </message>
    <message>
        <source>--format with --samples takes gpl or css; %1 is neither.</source>
        <translation>--format mit --samples nimmt gpl oder css; %1 ist keines davon.</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version an und beendet sich.</translation>
    </message>
    <message>
        <source>Starts with this input colour, in any of the forms that --list-formats shows, as #RGB or as a colour name. A bare number, or 0x with up to six digits, that the two byte orders read differently is refused with both readings, as are eight hex digits whose RRGGBBAA and AARRGGBB readings differ; a colour outside sRGB is mapped into it, with a note.</source>
        <translation>Startet mit dieser Eingabefarbe, in einer der Formen, die --list-formats zeigt, als #RGB oder als Farbname. Eine bloße Zahl oder 0x mit bis zu sechs Ziffern, die die beiden Bytereihenfolgen verschieden lesen, wird mit beiden Lesarten abgelehnt, ebenso acht Hex-Ziffern, deren Lesarten RRGGBBAA und AARRGGBB sich unterscheiden; eine Farbe außerhalb von sRGB wird mit einem Hinweis hineinabgebildet.</translation>
    </message>
    <message>
        <source>Starts with this input colour: six hex digits, read as the hex box reads them.</source>
        <translation>Startet mit dieser Eingabefarbe: sechs Hex-Ziffern, gelesen wie das Hex-Feld sie liest.</translation>
    </message>
    <message>
        <source>Starts with this input colour: one 24-bit value, red in the low byte, read as the value box reads it.</source>
        <translation>Startet mit dieser Eingabefarbe: ein 24-Bit-Wert, Rot im niederwertigen Byte, gelesen wie das Wertfeld ihn liest.</translation>
    </message>
    <message>
        <source>Starts with this input colour: one 24-bit value, red in the high byte, read as --value reads it.</source>
        <translation>Startet mit dieser Eingabefarbe: ein 24-Bit-Wert, Rot im höherwertigen Byte, gelesen wie --value ihn liest.</translation>
    </message>
    <message>
        <source>Starts with this input colour: three components 0 to 255, read as the component boxes read them.</source>
        <translation>Startet mit dieser Eingabefarbe: drei Anteile von 0 bis 255, gelesen wie die Anteilsfelder sie lesen.</translation>
    </message>
    <message>
        <source>Prints the input colour as &quot;RRGGBB N R,G,B&quot;: at once and without a window when a colour is given, otherwise when the window closes.</source>
        <translation>Gibt die Eingabefarbe als „RRGGBB N R,G,B“ aus: sofort und ohne Fenster, wenn eine Farbe angegeben ist, sonst beim Schließen des Fensters.</translation>
    </message>
    <message>
        <source>With --print: prints the colour in this format instead: a name from --list-formats, or a template such as &quot;{r} {g} {b}&quot; or &quot;#{rr}{gg}{bb}&quot;. With --samples: prints both colours of every record as a palette instead, gpl (GIMP) or css (custom properties).</source>
        <translation>Mit --print: gibt die Farbe stattdessen in diesem Format aus: ein Name aus --list-formats oder eine Vorlage wie „{r} {g} {b}“ oder „#{rr}{gg}{bb}“. Mit --samples: gibt stattdessen beide Farben jedes Eintrags als Palette aus, gpl (GIMP) oder css (Custom Properties).</translation>
    </message>
    <message>
        <source>Lists the formats&apos; names, each with orange (255, 128, 0) written in it, and exits; with no other option.</source>
        <translation>Listet die Namen der Formate auf, jeweils mit Orange (255, 128, 0) darin geschrieben, und beendet sich; ohne weitere Option.</translation>
    </message>
    <message>
        <source>With a colour option (--colour, --hex, --value, --value-red-high or --rgb): prints the contrast ratio of that colour and this one, read as --hex reads it, and the levels passed: &quot;10.16:1 AA AAA large-AA large-AAA&quot;, or &quot;1.00:1 none&quot;. With --print, after the colour&apos;s line.</source>
        <translation>Mit einer Farboption (--colour, --hex, --value, --value-red-high oder --rgb): gibt das Kontrastverhältnis dieser Farbe und jener aus, gelesen wie --hex sie liest, und die erreichten Stufen: „10.16:1 AA AAA large-AA large-AAA“ oder „1.00:1 none“. Mit --print nach der Zeile der Farbe.</translation>
    </message>
    <message>
        <source>Prints the records of the sample log ColorSMP.CSV in the working directory, newest last, one a line in five fields separated by tabs: date, time, input colour RRGGBB, output colour RRGGBB, comment; and exits. With no other option than --format.</source>
        <translation>Gibt die Einträge des Musterprotokolls ColorSMP.CSV im Arbeitsverzeichnis aus, den neuesten zuletzt, einen je Zeile in fünf durch Tabulatoren getrennten Feldern: Datum, Zeit, Eingabefarbe RRGGBB, Ausgabefarbe RRGGBB, Kommentar; und beendet sich. Mit keiner anderen Option als --format.</translation>
    </message>
    <message>
        <source>Picks the input colour from the screen first, without showing the window: with --print prints its line, in the format --format chooses, and exits, otherwise the window opens with it. A pick ended without a colour exits with status 4.</source>
        <translation>Nimmt zuerst die Eingabefarbe vom Bildschirm, ohne das Fenster zu zeigen: mit --print gibt es ihre Zeile im von --format gewählten Format aus und beendet sich, sonst öffnet sich das Fenster mit ihr. Eine ohne Farbe beendete Auswahl endet mit Status 4.</translation>
    </message>
    <message>
        <source>Shows a colour in three notations, derives a tuned colour from it and appends both to
the sample logs ColorSMP.TXT and ColorSMP.CSV in the working directory.
Qt&apos;s own options (-platform, -style, ...) are accepted as well. Each of the program&apos;s
options is given once at most.

Examples, each with what it prints:
  tinctara --colour &apos;&amp;H000080FF&amp;&apos; --print --format css-hex  # #ff8000
  tinctara --colour &apos;rgb(255 128 0)&apos; --print                # FF8000 33023 255,128,0
  tinctara --value-red-high 16744448 --print --format vb    # &amp;H000080FF&amp;</source>
        <translation>Zeigt eine Farbe in drei Schreibweisen, leitet eine abgestimmte Farbe daraus ab und hängt
beide an die Musterprotokolle ColorSMP.TXT und ColorSMP.CSV im Arbeitsverzeichnis an.
Qts eigene Optionen (-platform, -style, ...) werden ebenfalls angenommen. Jede Option
des Programms wird höchstens einmal angegeben.

Beispiele, jeweils mit ihrer Ausgabe:
  tinctara --colour &apos;&amp;H000080FF&amp;&apos; --print --format css-hex  # #ff8000
  tinctara --colour &apos;rgb(255 128 0)&apos; --print                # FF8000 33023 255,128,0
  tinctara --value-red-high 16744448 --print --format vb    # &amp;H000080FF&amp;</translation>
    </message>
    <message>
        <source>the platform plugin did not start</source>
        <translation>das Plattform-Plugin ist nicht gestartet</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>no display (%1); run it in a desktop session, or give --print with a colour</source>
        <extracomment>%1: which of the variables naming a display are not set</extracomment>
        <translation>keine Anzeige (%1); starten Sie es in einer Desktop-Sitzung oder geben Sie --print mit einer Farbe an</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation>kann kein Fenster öffnen: %1</translation>
    </message>
    <message>
        <source>Try &apos;tinctara --help&apos;.</source>
        <translation>Siehe &apos;tinctara --help&apos;.</translation>
    </message>
    <message>
        <source>the %1 display %2</source>
        <extracomment>%1: X or Wayland; %2: the display&apos;s quoted name</extracomment>
        <translation>die %1-Anzeige %2</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds</source>
        <translation>%1 hat nicht innerhalb von %2 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>%1 closed the connection without answering</source>
        <translation>%1 hat die Verbindung ohne Antwort geschlossen</translation>
    </message>
    <message>
        <source>cannot connect to %1: its host name has no address</source>
        <translation>kann keine Verbindung zu %1 herstellen: ihr Rechnername hat keine Adresse</translation>
    </message>
    <message>
        <source>cannot connect to %1: %2</source>
        <translation>kann keine Verbindung zu %1 herstellen: %2</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kann nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer as a compositor</source>
        <translation>die Wayland-Anzeige %1 antwortet nicht wie ein Compositor</translation>
    </message>
    <message>
        <source>the Wayland display %1 refused the connection: %2</source>
        <translation>die Wayland-Anzeige %1 hat die Verbindung abgelehnt: %2</translation>
    </message>
    <message>
        <source>cannot connect to the X display %1: not a display name</source>
        <translation>kann keine Verbindung zur X-Anzeige %1 herstellen: kein Anzeigename</translation>
    </message>
    <message>
        <source>the X display %1 does not answer as an X server</source>
        <translation>die X-Anzeige %1 antwortet nicht wie ein X-Server</translation>
    </message>
    <message>
        <source>the X display %1 refused the connection: %2</source>
        <translation>die X-Anzeige %1 hat die Verbindung abgelehnt: %2</translation>
    </message>
    <message>
        <source>With --contrast: prints the contrast as normal vision and each colour-vision deficiency sees the two colours instead, one line each, the vision first: &quot;deuteranopia 3.12:1 large-AA&quot;.</source>
        <translation>Mit --contrast: gibt stattdessen den Kontrast aus, wie normales Farbsehen und jede Farbsehschwäche die beiden Farben sehen, je eine Zeile, das Farbsehen zuerst: „deuteranopia 3.12:1 large-AA“.</translation>
    </message>
    <message>
        <source>--vision shows the contrast of --contrast under each vision; give --contrast too.</source>
        <translation>--vision zeigt den Kontrast von --contrast für jedes Farbsehen; geben Sie auch --contrast an.</translation>
    </message>
    <message>
        <source>With --pick: the colour is the mean in linear light of the square of N x N device pixels around the pointer, N one of 1, 3, 5, 9 and 15, as the keys choose it during the pick (under X11).</source>
        <translation>Mit --pick: die Farbe ist das Mittel in linearem Licht des Quadrats von N x N Gerätepixeln um den Zeiger, N eines von 1, 3, 5, 9 und 15, wie die Tasten es während der Auswahl wählen (unter X11).</translation>
    </message>
    <message>
        <source>--average chooses the square of --pick; give --pick too.</source>
        <translation>--average wählt das Quadrat von --pick; geben Sie auch --pick an.</translation>
    </message>
    <message>
        <source>--average takes 1, 3, 5, 9 or 15; %1 is none of them.</source>
        <translation>--average nimmt 1, 3, 5, 9 oder 15; %1 ist nichts davon.</translation>
    </message>
    <message>
        <source>--average needs X11: the desktop&apos;s own pick on Wayland takes one pixel.</source>
        <translation>--average braucht X11: die Auswahl des Desktops unter Wayland nimmt ein Pixel.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>translucent</source>
        <translation>durchscheinend</translation>
    </message>
    <message>
        <source>The colour is translucent; Tinctara takes opaque colours only</source>
        <translation>Die Farbe ist durchscheinend; Tinctara nimmt nur deckende Farben</translation>
    </message>
    <message>
        <source>That is a system or palette colour of Pascal and Delphi, not a colour value</source>
        <translation>Das ist eine System- oder Palettenfarbe von Pascal und Delphi, kein Farbwert</translation>
    </message>
    <message>
        <source>Input red component slider</source>
        <translation>Schieberegler für den Rotanteil der Eingabe</translation>
    </message>
    <message>
        <source>Input green component slider</source>
        <translation>Schieberegler für den Grünanteil der Eingabe</translation>
    </message>
    <message>
        <source>Input blue component slider</source>
        <translation>Schieberegler für den Blauanteil der Eingabe</translation>
    </message>
    <message>
        <source>Input colour as six hex digits</source>
        <translation>Eingabefarbe als sechs Hex-Ziffern</translation>
    </message>
    <message>
        <source>Take the hex digits as the input colour</source>
        <translation>Die Hex-Ziffern als Eingabefarbe übernehmen</translation>
    </message>
    <message>
        <source>Input colour as a 24-bit decimal value</source>
        <translation>Eingabefarbe als dezimaler 24-Bit-Wert</translation>
    </message>
    <message>
        <source>Take the 24-bit value as the input colour</source>
        <translation>Den 24-Bit-Wert als Eingabefarbe übernehmen</translation>
    </message>
    <message>
        <source>Input red component</source>
        <translation>Rotanteil der Eingabe</translation>
    </message>
    <message>
        <source>Input green component</source>
        <translation>Grünanteil der Eingabe</translation>
    </message>
    <message>
        <source>Input blue component</source>
        <translation>Blauanteil der Eingabe</translation>
    </message>
    <message>
        <source>Take the three components as the input colour</source>
        <translation>Die drei Anteile als Eingabefarbe übernehmen</translation>
    </message>
    <message>
        <source>Input colour swatch</source>
        <translation>Farbfeld der Eingabefarbe</translation>
    </message>
    <message>
        <source>Output colour swatch</source>
        <translation>Farbfeld der Ausgabefarbe</translation>
    </message>
    <message>
        <source>Output red component</source>
        <translation>Rotanteil der Ausgabe</translation>
    </message>
    <message>
        <source>Output green component</source>
        <translation>Grünanteil der Ausgabe</translation>
    </message>
    <message>
        <source>Output blue component</source>
        <translation>Blauanteil der Ausgabe</translation>
    </message>
    <message>
        <source>Output colour as a 24-bit decimal value</source>
        <translation>Ausgabefarbe als dezimaler 24-Bit-Wert</translation>
    </message>
    <message>
        <source>Output colour as six hex digits</source>
        <translation>Ausgabefarbe als sechs Hex-Ziffern</translation>
    </message>
    <message>
        <source>Black Tune: tune the output towards black</source>
        <translation>Black Tune: die Ausgabe zu Schwarz hin abstimmen</translation>
    </message>
    <message>
        <source>White Tune: tune the output towards white</source>
        <translation>White Tune: die Ausgabe zu Weiß hin abstimmen</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Logistic White Tune</source>
        <translation>Logistisches White Tune</translation>
    </message>
    <message>
        <source>Comment for the sample log</source>
        <translation>Kommentar für das Musterprotokoll</translation>
    </message>
    <message>
        <source>Write both colours to the sample logs</source>
        <translation>Beide Farben in die Musterprotokolle schreiben</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>outside sRGB, mapped: %1</source>
        <translation>außerhalb von sRGB, abgebildet: %1</translation>
    </message>
    <message>
        <source>クリップボードの内容は色ではありません clipboard holds no colour</source>
        <translation>Die Zwischenablage enthält keine Farbe</translation>
    </message>
    <message>
        <source>ドロップされたデータは色ではありません dropped data holds no colour</source>
        <translation>Die abgelegten Daten enthalten keine Farbe</translation>
    </message>
    <message>
        <source>Red of the input colour, 0 to 255</source>
        <translation>Rot der Eingabefarbe, 0 bis 255</translation>
    </message>
    <message>
        <source>Green of the input colour, 0 to 255</source>
        <translation>Grün der Eingabefarbe, 0 bis 255</translation>
    </message>
    <message>
        <source>Blue of the input colour, 0 to 255</source>
        <translation>Blau der Eingabefarbe, 0 bis 255</translation>
    </message>
    <message>
        <source>The input colour as six hex digits RRGGBB;
Enter or F FFto255/1677 (Alt+F) takes them</source>
        <translation>Die Eingabefarbe als sechs Hex-Ziffern RRGGBB;
Eingabetaste oder F FFto255/1677 (Alt+F) übernimmt sie</translation>
    </message>
    <message>
        <source>F FFto255/1677 (Alt+F): takes the six hex digits
in the box beside it as the input colour</source>
        <translation>F FFto255/1677 (Alt+F): übernimmt die sechs Hex-Ziffern
im Feld daneben als Eingabefarbe</translation>
    </message>
    <message>
        <source>The input colour as one 24-bit value, red in the low byte;
Enter or 1 1677to255 (Alt+1) takes it</source>
        <extracomment>the value: the colour as one 24-bit decimal number</extracomment>
        <translation>Die Eingabefarbe als ein 24-Bit-Wert, Rot im niederwertigen Byte;
Eingabetaste oder 1 1677to255 (Alt+1) übernimmt ihn</translation>
    </message>
    <message>
        <source>1 1677to255 (Alt+1): takes the 24-bit value
in the box beside it as the input colour</source>
        <translation>1 1677to255 (Alt+1): übernimmt den 24-Bit-Wert
im Feld daneben als Eingabefarbe</translation>
    </message>
    <message>
        <source>Red of the input colour, 0 to 255;
Enter or 2 255to1677 (Alt+2) takes the three boxes</source>
        <translation>Rot der Eingabefarbe, 0 bis 255;
Eingabetaste oder 2 255to1677 (Alt+2) übernimmt die drei Felder</translation>
    </message>
    <message>
        <source>Green of the input colour, 0 to 255;
Enter or 2 255to1677 (Alt+2) takes the three boxes</source>
        <translation>Grün der Eingabefarbe, 0 bis 255;
Eingabetaste oder 2 255to1677 (Alt+2) übernimmt die drei Felder</translation>
    </message>
    <message>
        <source>Blue of the input colour, 0 to 255;
Enter or 2 255to1677 (Alt+2) takes the three boxes</source>
        <translation>Blau der Eingabefarbe, 0 bis 255;
Eingabetaste oder 2 255to1677 (Alt+2) übernimmt die drei Felder</translation>
    </message>
    <message>
        <source>2 255to1677 (Alt+2): takes red, green and blue
in the three boxes beside it as the input colour</source>
        <translation>2 255to1677 (Alt+2): übernimmt Rot, Grün und Blau
aus den drei Feldern daneben als Eingabefarbe</translation>
    </message>
    <message>
        <source>The input colour. Right button, Menu key or Shift+F10: the menu
to pick a colour from the screen, paste one, or copy this one.
Drag it out to copy it; a colour dropped here becomes the input</source>
        <translation>Die Eingabefarbe. Rechte Maustaste, Menütaste oder Umschalt+F10: das Menü,
um eine Farbe vom Bildschirm zu nehmen, eine einzufügen oder diese zu kopieren.
Herausziehen kopiert sie; eine hier abgelegte Farbe wird zur Eingabe</translation>
    </message>
    <message>
        <source>The output colour. Right button, Menu key or Shift+F10: the menu
to copy this one, or to pick or paste an input colour.
Drag it out to copy it</source>
        <translation>Die Ausgabefarbe. Rechte Maustaste, Menütaste oder Umschalt+F10: das Menü,
um diese zu kopieren oder eine Eingabefarbe zu nehmen oder einzufügen.
Herausziehen kopiert sie</translation>
    </message>
    <message>
        <source>Red of the output colour, which the brightness slider tunes</source>
        <translation>Rot der Ausgabefarbe, die der Helligkeitsregler abstimmt</translation>
    </message>
    <message>
        <source>Green of the output colour, which the brightness slider tunes</source>
        <translation>Grün der Ausgabefarbe, die der Helligkeitsregler abstimmt</translation>
    </message>
    <message>
        <source>Blue of the output colour, which the brightness slider tunes</source>
        <translation>Blau der Ausgabefarbe, die der Helligkeitsregler abstimmt</translation>
    </message>
    <message>
        <source>The output colour as one 24-bit value, red in the low byte</source>
        <translation>Die Ausgabefarbe als ein 24-Bit-Wert, Rot im niederwertigen Byte</translation>
    </message>
    <message>
        <source>The output colour as six hex digits RRGGBB</source>
        <translation>Die Ausgabefarbe als sechs Hex-Ziffern RRGGBB</translation>
    </message>
    <message>
        <source>Black Tune (Alt+B): the brightness slider tunes the output
towards black, from its right end, where the output is the input</source>
        <translation>Black Tune (Alt+B): der Helligkeitsregler stimmt die Ausgabe
zu Schwarz hin ab, vom rechten Ende an, wo die Ausgabe die Eingabe ist</translation>
    </message>
    <message>
        <source>White Tune (Alt+W): the brightness slider tunes the output
towards white; with WTune Logistic on, the slider moves to
its neutral place, where the output is the input</source>
        <translation>White Tune (Alt+W): der Helligkeitsregler stimmt die Ausgabe
zu Weiß hin ab; mit WTune Logistic geht der Regler an seine
neutrale Stelle, wo die Ausgabe die Eingabe ist</translation>
    </message>
    <message>
        <source>Brightness: the output is the input colour tuned by this slider,
towards white (at start and after White Tune) or black (Black Tune)</source>
        <translation>Helligkeit: die Ausgabe ist die mit diesem Regler abgestimmte Eingabefarbe,
zu Weiß hin (beim Start und nach White Tune) oder zu Schwarz (Black Tune)</translation>
    </message>
    <message>
        <source>WTune Logistic (Alt+L): White Tune bends each component
along a curve when on, moves it straight to white when off</source>
        <translation>WTune Logistic (Alt+L): White Tune biegt jeden Anteil
entlang einer Kurve, wenn an, und führt ihn geradewegs zu Weiß, wenn aus</translation>
    </message>
    <message>
        <source>The comment Write to Log writes with the two colours</source>
        <translation>Der Kommentar, den Write to Log mit den beiden Farben schreibt</translation>
    </message>
    <message>
        <source>Write to Log (Alt+R): appends the comment, the date and time and
both colours to ColorSMP.TXT and ColorSMP.CSV in the working folder</source>
        <translation>Write to Log (Alt+R): hängt den Kommentar, Datum und Uhrzeit und
beide Farben an ColorSMP.TXT und ColorSMP.CSV im Arbeitsordner an</translation>
    </message>
    <message>
        <source>Exit (Alt+X): closes the window</source>
        <translation>Exit (Alt+X): schließt das Fenster</translation>
    </message>
    <message>
        <source>red in the low byte: %1</source>
        <extracomment>%1: the colour as six hex digits RRGGBB, or the word for translucent</extracomment>
        <translation>Rot im niederwertigen Byte: %1</translation>
    </message>
    <message>
        <source>red in the high byte: %1</source>
        <extracomment>%1: the colour as six hex digits RRGGBB, or the word for translucent</extracomment>
        <translation>Rot im höherwertigen Byte: %1</translation>
    </message>
    <message>
        <source>hex text: %1</source>
        <extracomment>%1: the colour as six hex digits RRGGBB, or the word for translucent</extracomment>
        <translation>Hex-Text: %1</translation>
    </message>
    <message>
        <source>RRGGBBAA: %1</source>
        <extracomment>%1: the colour as six hex digits RRGGBB, or the word for translucent</extracomment>
        <translation>RRGGBBAA: %1</translation>
    </message>
    <message>
        <source>AARRGGBB: %1</source>
        <extracomment>%1: the colour as six hex digits RRGGBB, or the word for translucent</extracomment>
        <translation>AARRGGBB: %1</translation>
    </message>
    <message>
        <source>no process reads this FIFO</source>
        <translation>kein Prozess liest dieses FIFO</translation>
    </message>
    <message>
        <source>writing would wait for another process</source>
        <translation>das Schreiben würde auf einen anderen Prozess warten</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes written</source>
        <translation>nur %1 von %2 Bytes geschrieben</translation>
    </message>
    <message>
        <source>ICU has no date and time formats</source>
        <translation>ICU hat keine Datums- und Zeitformate</translation>
    </message>
    <message>
        <source>サンプルログに書き込めません cannot write sample log: %1: %2</source>
        <translation>Musterprotokoll kann nicht geschrieben werden: %1: %2</translation>
    </message>
    <message>
        <source>large text AA</source>
        <translation>großer Text AA</translation>
    </message>
    <message>
        <source>large text AAA</source>
        <translation>großer Text AAA</translation>
    </message>
    <message>
        <source>Contrast %1, %2</source>
        <translation>Kontrast %1, %2</translation>
    </message>
    <message>
        <source>no level passed</source>
        <translation>keine Stufe erreicht</translation>
    </message>
    <message>
        <source>%1. Red %2, green %3, blue %4; 24-bit value %5; hex %6. %7</source>
        <extracomment>%1: the colour&apos;s name line; %5: the 24-bit value; %6: the hex text; %7: the contrast line</extracomment>
        <translation>%1. Rot %2, Grün %3, Blau %4; 24-Bit-Wert %5; Hex %6. %7</translation>
    </message>
    <message>
        <source>%1 ではコントラスト比 %2 に届きません（最高 %3）、%4 では届きます %1 cannot reach contrast %2, best %3; %4 can</source>
        <translation>%1 erreicht den Kontrast %2 nicht, bestenfalls %3; %4 erreicht ihn</translation>
    </message>
    <message>
        <source>%1 ではコントラスト比 %2 に届きません（最高 %3）、%4 でも届きません %1 cannot reach contrast %2, best %3; nor can %4</source>
        <translation>%1 erreicht den Kontrast %2 nicht, bestenfalls %3; %4 ebenso wenig</translation>
    </message>
    <message>
        <source>Colour values in three notations, a tuned colour and a sample log.</source>
        <translation>Farbwerte in drei Schreibweisen, eine abgestimmte Farbe und ein Musterprotokoll.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Einen Fehler melden</translation>
    </message>
    <message>
        <source>&amp;Pick from Screen</source>
        <translation>Vom Bildschirm nehmen (&amp;P)</translation>
        <extra-menu>swatch</extra-menu>
    </message>
    <message>
        <source>Paste Colour (&amp;V)</source>
        <translation>Farbe einfügen (&amp;V)</translation>
        <extra-menu>swatch</extra-menu>
    </message>
    <message>
        <source>Copy RRGGBB (&amp;H)</source>
        <translation>RRGGBB kopieren (&amp;H)</translation>
        <extra-menu>swatch</extra-menu>
    </message>
    <message>
        <source>Copy 24-bit Value (&amp;D)</source>
        <extracomment>the value: the colour as one 24-bit decimal number, red in the low byte</extracomment>
        <translation>24-Bit-Wert kopieren (&amp;D)</translation>
        <extra-menu>swatch</extra-menu>
    </message>
    <message>
        <source>&amp;Copy R, G, B</source>
        <translation>R, G, B kopieren (&amp;C)</translation>
        <extra-menu>swatch</extra-menu>
    </message>
    <message>
        <source>&amp;Tune for Contrast</source>
        <extracomment>&quot;Tune&quot; as a verb: move the brightness slider until the contrast reaches a target</extracomment>
        <translation>Auf Kontrast abs&amp;timmen</translation>
        <extra-menu>swatch</extra-menu>
    </message>
    <message>
        <source>&amp;Body Text 4.5:1</source>
        <translation>&amp;Fließtext 4.5:1</translation>
        <extra-menu>contrast</extra-menu>
    </message>
    <message>
        <source>&amp;Large Text 3:1</source>
        <translation>&amp;Großer Text 3:1</translation>
        <extra-menu>contrast</extra-menu>
    </message>
    <message>
        <source>&amp;Enhanced 7:1</source>
        <translation>&amp;Erhöht 7:1</translation>
        <extra-menu>contrast</extra-menu>
    </message>
    <message>
        <source>&amp;Samples...</source>
        <translation>Mu&amp;ster...</translation>
        <extra-menu>swatch</extra-menu>
    </message>
    <message>
        <source>A&amp;bout Tinctara</source>
        <translation>Ü&amp;ber Tinctara</translation>
        <extra-menu>swatch</extra-menu>
    </message>
    <message>
        <source>About Tinctara</source>
        <translation>Über Tinctara</translation>
    </message>
    <message>
        <source>Written to ColorSMP.TXT and ColorSMP.CSV</source>
        <translation>In ColorSMP.TXT und ColorSMP.CSV geschrieben</translation>
    </message>
    <message>
        <source>Tinctara Help</source>
        <translation>Tinctara-Hilfe</translation>
    </message>
    <message>
        <source>Alt+F, Alt+1, Alt+2, or Enter in the box</source>
        <translation>Alt+F, Alt+1, Alt+2 oder die Eingabetaste im Feld</translation>
    </message>
    <message>
        <source>take the hex text, the 24-bit value or the three components</source>
        <translation>den Hex-Text, den 24-Bit-Wert oder die drei Anteile übernehmen</translation>
    </message>
    <message>
        <source>Alt+B, Alt+W</source>
        <translation>Alt+B, Alt+W</translation>
    </message>
    <message>
        <source>Black Tune, White Tune of the output colour</source>
        <translation>Black Tune, White Tune der Ausgabefarbe</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>WTune Logistic</source>
        <translation>WTune Logistic</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Write to Log: ColorSMP.TXT and ColorSMP.CSV</source>
        <translation>Write to Log: ColorSMP.TXT und ColorSMP.CSV</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Click on the background or a swatch</source>
        <translation>Klick auf den Hintergrund oder ein Farbfeld</translation>
    </message>
    <message>
        <source>lay the window out for its size again</source>
        <translation>das Fenster für seine Größe neu anordnen</translation>
    </message>
    <message>
        <source>Right button, Menu key or Shift+F10 on a swatch</source>
        <translation>Rechte Maustaste, Menütaste oder Umschalt+F10 auf einem Farbfeld</translation>
    </message>
    <message>
        <source>the swatch menu</source>
        <translation>das Farbfeldmenü</translation>
    </message>
    <message>
        <source>P, V in the swatch menu</source>
        <translation>P, V im Farbfeldmenü</translation>
    </message>
    <message>
        <source>Pick from Screen, Paste Colour</source>
        <translation>Vom Bildschirm nehmen, Farbe einfügen</translation>
    </message>
    <message>
        <source>H, D, C, A in the swatch menu</source>
        <translation>H, D, C, A im Farbfeldmenü</translation>
    </message>
    <message>
        <source>copy as RRGGBB, 24-bit value, R, G, B, or in any form</source>
        <translation>als RRGGBB, 24-Bit-Wert, R, G, B oder in jeder Form kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C on a swatch</source>
        <translation>Strg+C auf einem Farbfeld</translation>
    </message>
    <message>
        <source>copy its colour as RRGGBB</source>
        <translation>seine Farbe als RRGGBB kopieren</translation>
    </message>
    <message>
        <source>Drag a swatch; drop on the input swatch</source>
        <translation>Ein Farbfeld ziehen; auf dem Eingabefarbfeld ablegen</translation>
    </message>
    <message>
        <source>carry a colour out; take one in</source>
        <translation>eine Farbe hinaustragen; eine hereinnehmen</translation>
    </message>
    <message>
        <source>While picking: click, Return, Enter or Space</source>
        <translation>Beim Nehmen: Klick, Eingabetaste, Enter oder Leertaste</translation>
    </message>
    <message>
        <source>take the pixel under the pointer</source>
        <translation>das Pixel unter dem Zeiger nehmen</translation>
    </message>
    <message>
        <source>While picking: arrow keys, with Shift</source>
        <translation>Beim Nehmen: Pfeiltasten, mit Umschalt</translation>
    </message>
    <message>
        <source>move the pointer by one device pixel, by ten</source>
        <translation>den Zeiger um ein Gerätepixel bewegen, um zehn</translation>
    </message>
    <message>
        <source>zoom the magnifier from 4x to 20x</source>
        <translation>die Lupe von 4x bis 20x vergrößern</translation>
    </message>
    <message>
        <source>While picking: C or Ctrl+C</source>
        <translation>Beim Nehmen: C oder Strg+C</translation>
    </message>
    <message>
        <source>take the pixel and copy its RRGGBB</source>
        <translation>das Pixel nehmen und sein RRGGBB kopieren</translation>
    </message>
    <message>
        <source>While picking: Esc or the right button</source>
        <translation>Beim Nehmen: Esc oder die rechte Maustaste</translation>
    </message>
    <message>
        <source>give up</source>
        <translation>aufgeben</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Strg+L</translation>
    </message>
    <message>
        <source>the Samples window</source>
        <translation>das Fenster Muster</translation>
    </message>
    <message>
        <source>In the Samples window: Alt+F, Alt+E</source>
        <translation>Im Fenster Muster: Alt+F, Alt+E</translation>
    </message>
    <message>
        <source>Filter, Export...</source>
        <translation>Filter, Exportieren...</translation>
    </message>
    <message>
        <source>In the Samples window: Return or a double click</source>
        <translation>Im Fenster Muster: Eingabetaste oder Doppelklick</translation>
    </message>
    <message>
        <source>take the row&apos;s input colour</source>
        <translation>die Eingabefarbe der Zeile übernehmen</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>diese Hilfe</translation>
    </message>
    <message>
        <source>The user&apos;s manual: every control, menu and option</source>
        <translation>Das Benutzerhandbuch: jedes Steuerelement, jedes Menü und jede Option</translation>
    </message>
    <message>
        <source>%1 ではすべての色覚でコントラスト比 %2 に届きません（%3 で最高 %4）、%5 では届きます %1 cannot reach contrast %2 for every vision: %3 sees %4 at best; %5 can</source>
        <translation>%1 erreicht den Kontrast %2 nicht für jedes Farbsehen: %3 sieht bestenfalls %4; %5 erreicht ihn</translation>
    </message>
    <message>
        <source>%1 ではすべての色覚でコントラスト比 %2 に届きません（%3 で最高 %4）、%5 でも届きません %1 cannot reach contrast %2 for every vision: %3 sees %4 at best; nor can %5</source>
        <translation>%1 erreicht den Kontrast %2 nicht für jedes Farbsehen: %3 sieht bestenfalls %4; %5 ebenso wenig</translation>
    </message>
    <message>
        <source>For Every &amp;Vision</source>
        <translation>Für jedes Farb&amp;sehen</translation>
    </message>
    <message>
        <source>V&amp;ision...</source>
        <translation>Farbsehen (&amp;I)...</translation>
    </message>
    <message>
        <source>T, S, I, B in the swatch menu</source>
        <translation>T, S, I, B im Farbfeldmenü</translation>
    </message>
    <message>
        <source>Tune for Contrast, Samples..., Vision..., About Tinctara</source>
        <translation>Auf Kontrast abstimmen, Muster..., Farbsehen..., Über Tinctara</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Strg+E</translation>
    </message>
    <message>
        <source>the Vision window</source>
        <translation>das Fenster Farbsehen</translation>
    </message>
    <message>
        <source>In the Vision window: Tab</source>
        <translation>Im Fenster Farbsehen: Tab</translation>
    </message>
    <message>
        <source>from row to row, each read out with its contrast</source>
        <translation>von Zeile zu Zeile, jede mit ihrem Kontrast vorgelesen</translation>
    </message>
    <message>
        <source>Input colour %1, %2</source>
        <extracomment>%1: the colour as six hex digits RRGGBB; %2: its name in words</extracomment>
        <translation>Eingabefarbe %1, %2</translation>
    </message>
    <message>
        <source>Output colour %1, %2</source>
        <extracomment>%1: the colour as six hex digits RRGGBB; %2: its name in words</extracomment>
        <translation>Ausgabefarbe %1, %2</translation>
    </message>
    <message>
        <source>Output tuned to %1</source>
        <extracomment>%1: the contrast ratio the output reached, &quot;4.53:1&quot;</extracomment>
        <translation>Ausgabe abgestimmt auf %1</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Lesarten</translation>
    </message>
    <message>
        <source>While picking: + and -, or 1 to 5</source>
        <translation>Beim Auswählen: + und - oder 1 bis 5</translation>
    </message>
    <message>
        <source>take the mean of 1 x 1, 3 x 3, 5 x 5, 9 x 9 or 15 x 15 pixels</source>
        <translation>das Mittel von 1 x 1, 3 x 3, 5 x 5, 9 x 9 oder 15 x 15 Pixeln nehmen</translation>
    </message>
    <message>
        <source>While picking: Shift with a click, Return or Space</source>
        <translation>Beim Auswählen: Umschalt mit Klick, Eingabe oder Leertaste</translation>
    </message>
    <message>
        <source>write the colour to both logs and go on picking</source>
        <translation>die Farbe in beide Protokolle schreiben und weiter auswählen</translation>
    </message>
    <message>
        <source>Readings of %1</source>
        <extracomment>%1: the number read in more than one way, &quot;33023&quot;</extracomment>
        <translation>Lesarten von %1</translation>
    </message>
    <message>
        <source>While picking: the wheel, Ctrl++ or Ctrl+-</source>
        <translation>Beim Nehmen: das Mausrad, Strg++ oder Strg+-</translation>
    </message>
</context>
<context>
    <name>Vision</name>
    <message>
        <source>Each row: the input and output colours as that vision sees them, text in the output colour on the input colour, their contrast and the levels it passes. The anomalies are shown at severity 0.6 of 1.</source>
        <translation>Jede Zeile: die Eingabe- und Ausgabefarbe, wie dieses Farbsehen sie sieht, Text in der Ausgabefarbe auf der Eingabefarbe, ihr Kontrast und die erreichten Stufen. Die Anomalien werden mit der Stärke 0.6 von 1 gezeigt.</translation>
    </message>
</context>
<context>
    <name>tinctara::Desktop</name>
    <message numerus="yes">
        <source>%n more form: tinctara --list-formats lists them all</source>
        <translation>
            <numerusform>%n weitere Form: tinctara --list-formats listet alle auf</numerusform>
            <numerusform>%n weitere Formen: tinctara --list-formats listet alle auf</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more forms: tinctara --list-formats lists them all</source>
        <translation>
            <numerusform>%n weitere Form: tinctara --list-formats listet alle auf</numerusform>
            <numerusform>%n weitere Formen: tinctara --list-formats listet alle auf</numerusform>
        </translation>
    </message>
    <message>
        <source>window hex</source>
        <translation>Fenster-Hex</translation>
    </message>
    <message>
        <source>hex text, as the window shows it</source>
        <translation>Hex-Text, wie das Fenster ihn zeigt</translation>
    </message>
    <message>
        <source>CSS hex</source>
        <translation>CSS-Hex</translation>
    </message>
    <message>
        <source>CSS hex colour</source>
        <translation>CSS-Hex-Farbe</translation>
    </message>
    <message>
        <source>CSS rgb()</source>
        <translation>CSS rgb()</translation>
    </message>
    <message>
        <source>CSS hsl()</source>
        <translation>CSS hsl()</translation>
    </message>
    <message>
        <source>CSS hsl(), in whole numbers</source>
        <translation>CSS hsl(), in ganzen Zahlen</translation>
    </message>
    <message>
        <source>24-bit, red low</source>
        <translation>24 Bit, Rot niedrig</translation>
    </message>
    <message>
        <source>24-bit value, red in the low byte</source>
        <translation>24-Bit-Wert, Rot im niederwertigen Byte</translation>
    </message>
    <message>
        <source>24-bit, red high</source>
        <translation>24 Bit, Rot hoch</translation>
    </message>
    <message>
        <source>24-bit value, red in the high byte</source>
        <translation>24-Bit-Wert, Rot im höherwertigen Byte</translation>
    </message>
    <message>
        <source>C, red low</source>
        <translation>C, Rot niedrig</translation>
    </message>
    <message>
        <source>C hex literal, red in the low byte</source>
        <translation>C-Hex-Literal, Rot im niederwertigen Byte</translation>
    </message>
    <message>
        <source>Basic, red low</source>
        <translation>Basic, Rot niedrig</translation>
    </message>
    <message>
        <source>Visual Basic hex literal, red in the low byte</source>
        <translation>Visual-Basic-Hex-Literal, Rot im niederwertigen Byte</translation>
    </message>
    <message>
        <source>Windows RGB()</source>
        <translation>Windows-RGB()</translation>
    </message>
    <message>
        <source>Windows and Basic RGB()</source>
        <translation>Windows- und Basic-RGB()</translation>
    </message>
    <message>
        <source>window R, G, B</source>
        <translation>Fenster-R, G, B</translation>
    </message>
    <message>
        <source>components, as the window shows them</source>
        <translation>Anteile, wie das Fenster sie zeigt</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>HSV (HSB), in whole numbers</source>
        <translation>HSV (HSB), in ganzen Zahlen</translation>
    </message>
    <message>
        <source>CSS hwb()</source>
        <translation>CSS hwb()</translation>
    </message>
    <message>
        <source>CSS hwb(), in whole numbers</source>
        <translation>CSS hwb(), in ganzen Zahlen</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>CMYK, the plain device formula</source>
        <translation>CMYK, die einfache Geräteformel</translation>
    </message>
    <message>
        <source>CSS XYZ</source>
        <translation>CSS XYZ</translation>
    </message>
    <message>
        <source>CSS XYZ, D65</source>
        <translation>CSS XYZ, D65</translation>
    </message>
    <message>
        <source>CSS lab()</source>
        <translation>CSS lab()</translation>
    </message>
    <message>
        <source>CSS lab(), CIE Lab</source>
        <translation>CSS lab(), CIE Lab</translation>
    </message>
    <message>
        <source>CSS lch()</source>
        <translation>CSS lch()</translation>
    </message>
    <message>
        <source>CSS lch(), CIE LCh</source>
        <translation>CSS lch(), CIE LCh</translation>
    </message>
    <message>
        <source>CSS oklab()</source>
        <translation>CSS oklab()</translation>
    </message>
    <message>
        <source>CSS oklch()</source>
        <translation>CSS oklch()</translation>
    </message>
    <message>
        <source>Pascal, red low</source>
        <translation>Pascal, Rot niedrig</translation>
    </message>
    <message>
        <source>Pascal and Delphi TColor, red in the low byte</source>
        <translation>Pascal- und Delphi-TColor, Rot im niederwertigen Byte</translation>
    </message>
    <message>
        <source>CSS name</source>
        <translation>CSS-Name</translation>
    </message>
    <message>
        <source>nearest CSS colour name</source>
        <translation>nächster CSS-Farbname</translation>
    </message>
    <message>
        <source>Web forms</source>
        <translation>Web-Formen</translation>
    </message>
    <message>
        <source>Perceptual forms</source>
        <translation>Wahrnehmungsbezogene Formen</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>Kopieren &amp;als</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1: the text put on the clipboard, &quot;FF8000&quot;</extracomment>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>opens a submenu</source>
        <translation>öffnet ein Untermenü</translation>
    </message>
</context>
<context>
    <name>tinctara::Picking</name>
    <message>
        <source>%1 ビットの画面の色は読み取れません the colours of a %1-bit screen cannot be read</source>
        <translation>Die Farben eines %1-Bit-Bildschirms können nicht gelesen werden</translation>
    </message>
    <message>
        <source>ウィンドウがないのでクリップボードはそのままです no window to hold the clipboard: C took the colour as Return does, and the clipboard is left as it was</source>
        <translation>Kein Fenster hält die Zwischenablage: C hat die Farbe wie die Eingabetaste genommen, und die Zwischenablage bleibt, wie sie war</translation>
    </message>
    <message>
        <source>ほかのプログラムがポインタかキーボードを使用中です another program holds the pointer or the keyboard</source>
        <translation>Ein anderes Programm hält den Zeiger oder die Tastatur</translation>
    </message>
    <message>
        <source>画面の色を読み取れません the screen&apos;s colours cannot be read</source>
        <translation>Die Farben des Bildschirms können nicht gelesen werden</translation>
    </message>
    <message>
        <source>デスクトップポータルから色を受け取れません no colour from the desktop portal</source>
        <translation>Keine Farbe vom Desktop-Portal</translation>
    </message>
    <message>
        <source>1 pixel</source>
        <translation>1 Pixel</translation>
    </message>
    <message>
        <source>mean of %1 × %1</source>
        <extracomment>The mean colour of a square of %1 by %1 device pixels around the pointer.</extracomment>
        <translation>Mittel aus %1 × %1</translation>
    </message>
    <message>
        <source>Pick from screen: Return takes, Esc gives up</source>
        <translation>Vom Bildschirm nehmen: Eingabetaste nimmt, Esc bricht ab</translation>
    </message>
    <message>
        <source>%1, 24-bit %2, %3; %4 at %5</source>
        <extracomment>The readout told to a screen reader: RRGGBB, the 24-bit value, the colour&apos;s name, the sample square (&quot;1 pixel&quot;, &quot;mean of 9 × 9&quot;) and the pointer&apos;s device position (&quot;512, 300&quot;).</extracomment>
        <translation>%1, 24-Bit %2, %3; %4 bei %5</translation>
    </message>
</context>
<context>
    <name>tinctara::Samples</name>
    <message>
        <source>cannot write the palette %1: it is the sample log it is made of</source>
        <translation>kann die Palette %1 nicht schreiben: sie ist das Musterprotokoll, aus dem sie entsteht</translation>
    </message>
    <message>
        <source>A file named “%1” already exists. Do you want to replace it?</source>
        <translation>Eine Datei namens „%1“ existiert bereits. Wollen Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>The file already exists in “%1”. Replacing it will overwrite its contents.</source>
        <translation>Die Datei existiert bereits in „%1“. Beim Ersetzen wird ihr Inhalt überschrieben.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>E&amp;rsetzen</translation>
    </message>
    <message>
        <source>Reading the older records: %1 %</source>
        <translation>Ältere Einträge werden gelesen: %1 %</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a FIFO, not a file</source>
        <translation>es ist ein FIFO, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>es hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>cannot read the sample log %1: %2</source>
        <translation>kann das Musterprotokoll %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>; reading older records: %1 %</source>
        <translation>; ältere Einträge werden gelesen: %1 %</translation>
    </message>
    <message>
        <source>Written otherwise beside the hex text: components %1, %2, %3, 24-bit value %4</source>
        <translation>Neben dem Hex-Text anders geschrieben: Anteile %1, %2, %3, 24-Bit-Wert %4</translation>
    </message>
    <message>
        <source>Samples - %1</source>
        <translation>Muster - %1</translation>
    </message>
    <message>
        <source>cannot write the palette %1: %2</source>
        <translation>kann die Palette %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
        <extra-menu>samples</extra-menu>
    </message>
    <message>
        <source>comment contains</source>
        <extracomment>what the filter box matches: records whose comment contains its text</extracomment>
        <translation>Kommentar enthält</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
        <extra-menu>samples</extra-menu>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Input RRGGBB</source>
        <translation>Eingabe RRGGBB</translation>
    </message>
    <message>
        <source>Input 24-bit</source>
        <extracomment>the input colour as one 24-bit decimal value</extracomment>
        <translation>Eingabe 24 Bit</translation>
    </message>
    <message>
        <source>Output RRGGBB</source>
        <translation>Ausgabe RRGGBB</translation>
    </message>
    <message>
        <source>Output 24-bit</source>
        <extracomment>the output colour as one 24-bit decimal value</extracomment>
        <translation>Ausgabe 24 Bit</translation>
    </message>
    <message>
        <source>Use &amp;Input Colour</source>
        <translation>&amp;Eingabefarbe verwenden</translation>
        <extra-menu>row</extra-menu>
    </message>
    <message>
        <source>Use &amp;Output Colour</source>
        <translation>&amp;Ausgabefarbe verwenden</translation>
        <extra-menu>row</extra-menu>
    </message>
    <message>
        <source>Copy I&amp;nput Colour</source>
        <translation>Eingabefarbe &amp;kopieren</translation>
        <extra-menu>row</extra-menu>
    </message>
    <message>
        <source>Copy O&amp;utput Colour</source>
        <translation>Ausgabefarbe k&amp;opieren</translation>
        <extra-menu>row</extra-menu>
    </message>
    <message>
        <source>&amp;RRGGBB</source>
        <translation>&amp;RRGGBB</translation>
        <extra-menu>row-copy</extra-menu>
    </message>
    <message>
        <source>&amp;24-bit Value</source>
        <extracomment>the value: the colour as one 24-bit decimal number, red in the low byte</extracomment>
        <translation>&amp;24-Bit-Wert</translation>
        <extra-menu>row-copy</extra-menu>
    </message>
    <message>
        <source>R, G, &amp;B</source>
        <translation>R, G, &amp;B</translation>
        <extra-menu>row-copy</extra-menu>
    </message>
    <message>
        <source>Export Samples</source>
        <translation>Muster exportieren</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormat:</translation>
        <extra-menu>export</extra-menu>
    </message>
    <message>
        <source>GIMP palette (.gpl)</source>
        <translation>GIMP-Palette (.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (.css)</source>
        <translation>CSS Custom Properties (.css)</translation>
    </message>
    <message>
        <source>RRGGBB text (.txt)</source>
        <translation>RRGGBB-Text (.txt)</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>Fa&amp;rben:</translation>
        <extra-menu>export</extra-menu>
    </message>
    <message>
        <source>Input colours</source>
        <translation>Eingabefarben</translation>
    </message>
    <message>
        <source>Output colours</source>
        <translation>Ausgabefarben</translation>
    </message>
    <message>
        <source>Input and output colours</source>
        <translation>Eingabe- und Ausgabefarben</translation>
    </message>
    <message>
        <source>&amp;Selected rows only</source>
        <translation>Nur au&amp;sgewählte Zeilen</translation>
        <extra-menu>export</extra-menu>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
        <extra-menu>export</extra-menu>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Dur&amp;chsuchen...</translation>
        <extra-menu>export</extra-menu>
    </message>
    <message numerus="yes">
        <source>%n line skipped: part of no whole record</source>
        <translation>
            <numerusform>%n Zeile übersprungen: Teil keines ganzen Eintrags</numerusform>
            <numerusform>%n Zeilen übersprungen: Teil keines ganzen Eintrags</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines skipped: part of no whole record</source>
        <translation>
            <numerusform>%n Zeile übersprungen: Teil keines ganzen Eintrags</numerusform>
            <numerusform>%n Zeilen übersprungen: Teil keines ganzen Eintrags</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n match so far, searching: %1 %</source>
        <translation>
            <numerusform>; bisher %n Treffer, Suche: %1 %</numerusform>
            <numerusform>; bisher %n Treffer, Suche: %1 %</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n matches so far, searching: %1 %</source>
        <translation>
            <numerusform>; bisher %n Treffer, Suche: %1 %</numerusform>
            <numerusform>; bisher %n Treffer, Suche: %1 %</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n match</source>
        <translation>
            <numerusform>; %n Treffer</numerusform>
            <numerusform>; %n Treffer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n matches</source>
        <translation>
            <numerusform>; %n Treffer</numerusform>
            <numerusform>; %n Treffer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing %1 of %n record</source>
        <translation>
            <numerusform>%1 von %n Eintrag wird geschrieben</numerusform>
            <numerusform>%1 von %n Einträgen wird geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing %1 of %n records</source>
        <translation>
            <numerusform>%1 von %n Eintrag wird geschrieben</numerusform>
            <numerusform>%1 von %n Einträgen wird geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Palette format</source>
        <translation>Palettenformat</translation>
    </message>
    <message>
        <source>Colours to export</source>
        <translation>Zu exportierende Farben</translation>
    </message>
    <message>
        <source>Selected rows only</source>
        <translation>Nur ausgewählte Zeilen</translation>
    </message>
    <message>
        <source>File to write</source>
        <translation>Zu schreibende Datei</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Die Datei wählen</translation>
    </message>
    <message>
        <source>Filter by comment</source>
        <translation>Nach Kommentar filtern</translation>
    </message>
    <message>
        <source>Sample records</source>
        <translation>Musterprotokoll-Einträge</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message numerus="yes">
        <source>%n record matches &apos;%1&apos; so far, searching: %2 %</source>
        <extracomment>%n: the records found so far; %1: the filter&apos;s text; %2: how far the search has come</extracomment>
        <translation>
            <numerusform>%n Eintrag passt bisher zu „%1“, Suche: %2 %</numerusform>
            <numerusform>%n Einträge passen bisher zu „%1“, Suche: %2 %</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records match &apos;%1&apos; so far, searching: %2 %</source>
        <translation>
            <numerusform>%n Eintrag passt bisher zu „%1“, Suche: %2 %</numerusform>
            <numerusform>%n Einträge passen bisher zu „%1“, Suche: %2 %</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n record matches &apos;%2&apos;</source>
        <extracomment>%n: the records in the log; %1: those that match; %2: the filter&apos;s text</extracomment>
        <translation>
            <numerusform>%1 von %n Eintrag passt zu „%2“</numerusform>
            <numerusform>%1 von %n Einträgen passen zu „%2“</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records match &apos;%2&apos;</source>
        <translation>
            <numerusform>%1 von %n Eintrag passt zu „%2“</numerusform>
            <numerusform>%1 von %n Einträgen passen zu „%2“</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n record to %1</source>
        <extracomment>%n: the records written; %1: the palette&apos;s file name</extracomment>
        <translation>
            <numerusform>%n Eintrag nach %1 exportiert</numerusform>
            <numerusform>%n Einträge nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n records to %1</source>
        <translation>
            <numerusform>%n Eintrag nach %1 exportiert</numerusform>
            <numerusform>%n Einträge nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Record of %1</source>
        <extracomment>%1: the date and time of the record the menu acts on</extracomment>
        <translation>Eintrag vom %1</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Filter leeren</translation>
    </message>
</context>
<context>
    <name>tinctara::Vision</name>
    <message>
        <source>Normal vision</source>
        <translation>Normales Farbsehen</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>Protanomalie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>Deuteranomalie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>Tritanomalie</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>no level</source>
        <translation>keine Stufe</translation>
    </message>
    <message>
        <source>AA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>large AA</source>
        <translation>groß AA</translation>
    </message>
    <message>
        <source>large AAA</source>
        <translation>groß AAA</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: contrast %2, passes %3</source>
        <translation>%1: Kontrast %2, erreicht %3</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Farbsehen</translation>
    </message>
    <message>
        <source>Body text</source>
        <translation>Fließtext</translation>
    </message>
    <message>
        <source>Large text</source>
        <translation>Großer Text</translation>
    </message>
</context>
</TS>
