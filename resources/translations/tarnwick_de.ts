<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Programming environment</source>
        <translation>Programmierumgebung</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;copy; 2026 The Tarnwick authors</source>
        <translation>&amp;copy; 2026 Die Tarnwick-Autoren</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the MIT License (Help, License)</source>
        <translation>Freie Software unter der MIT-Lizenz (Hilfe, Lizenz)</translation>
    </message>
    <message>
        <source>Qt %1</source>
        <translation>Qt %1</translation>
    </message>
    <message>
        <source>Qt %1 (built with Qt %2)</source>
        <translation>Qt %1 (erstellt mit Qt %2)</translation>
    </message>
</context>
<context>
    <name>ConditionsWindow</name>
    <message>
        <source>Initial conditions</source>
        <translation>Anfangsbedingungen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>a number, e.g. 2, -0.5 or 1.5e-3 (decimal point, no comma or fraction)</source>
        <translation>eine Zahl, z. B. 2, -0.5 oder 1.5e-3 (mit Dezimalpunkt, ohne Komma oder Bruch)</translation>
    </message>
</context>
<context>
    <name>GraphWindow</name>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>wheel: zoom, drag: zoom into the rectangle, right click: zoom out</source>
        <translation>Mausrad: zoomen, Ziehen: auf das Rechteck zoomen, Rechtsklick: herauszoomen</translation>
    </message>
    <message>
        <source>Graph of the solution</source>
        <translation>Graph der Lösung</translation>
    </message>
    <message>
        <source>Graph of the fundamental solutions</source>
        <translation>Graph der Fundamentallösungen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>x &amp;from</source>
        <translation>x &amp;von</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;bis</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Enter a number in both fields of the range.</source>
        <translation>Bitte in beide Felder des Bereichs eine Zahl eingeben.</translation>
    </message>
    <message>
        <source>The range must start below its end.</source>
        <translation>Der Anfang des Bereichs muss kleiner als sein Ende sein.</translation>
    </message>
    <message>
        <source>The range must be at least 0.000001 wide and lie within -10^12 and 10^12.</source>
        <translation>Der Bereich muss mindestens 0.000001 breit sein und zwischen -10^12 und 10^12 liegen.</translation>
    </message>
    <message>
        <source>too large to show</source>
        <translation>zu groß für die Anzeige</translation>
    </message>
    <message>
        <source>x = %1: %2</source>
        <translation>x = %1: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Insert equation</source>
        <translation>&amp;Gleichung eingeben</translation>
    </message>
    <message>
        <source>left side: the letter of the unknown function, {n} after it for its n-th derivative; y{2}+3y{1}+2y is y&apos;&apos;+3y&apos;+2y</source>
        <translation>linke Seite: der Buchstabe der gesuchten Funktion, dahinter {n} für ihre n-te Ableitung; y{2}+3y{1}+2y ist y&apos;&apos;+3y&apos;+2y</translation>
    </message>
    <message>
        <source>insert (symbol of) derivative</source>
        <translation>(Zeichen der) Ableitung einfügen</translation>
    </message>
    <message>
        <source>right side: a function of x, without the unknown function; left empty it is 0</source>
        <translation>rechte Seite: eine Funktion von x, ohne die gesuchte Funktion; leer gelassen ist sie 0</translation>
    </message>
    <message>
        <source>the unknown function and the order of the equation</source>
        <translation>die gesuchte Funktion und die Ordnung der Gleichung</translation>
    </message>
    <message>
        <source>set initial conditions</source>
        <translation>Anfangsbedingungen festlegen</translation>
    </message>
    <message>
        <source>reset initial conditions</source>
        <translation>Anfangsbedingungen zurücksetzen</translation>
    </message>
    <message>
        <source>initial conditions are not set</source>
        <translation>Anfangsbedingungen nicht festgelegt</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>&amp;Ergebnis</translation>
    </message>
    <message>
        <source>Step-by-step solution</source>
        <translation>Lösung Schritt für Schritt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Recent problems</source>
        <translation>&amp;Zuletzt geöffnete Aufgaben</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open problem…</source>
        <translation>Aufgabe ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save problem…</source>
        <translation>Aufgabe &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;How to type an equation</source>
        <translation>&amp;Wie man eine Gleichung eingibt</translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation>&amp;Lizenz</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>The %1 initial conditions in %2 do not fit the order of its left side.</source>
        <translation>Die %1 Anfangsbedingungen in %2 passen nicht zur Ordnung ihrer linken Seite.</translation>
    </message>
    <message>
        <source>equation contains more than one variable you are differentiating with respect to </source>
        <translation>die Gleichung enthält mehr als eine Variable, nach der abgeleitet wird </translation>
    </message>
    <message>
        <source>initial conditions have been erased</source>
        <translation>Anfangsbedingungen wurden gelöscht</translation>
    </message>
    <message>
        <source>According to a recent change in the order of your equation, the original set of initial conditions is no longer valid (or applicable) and therefore has been erased.</source>
        <translation>Da sich die Ordnung Ihrer Gleichung geändert hat, gelten die bisherigen Anfangsbedingungen nicht mehr (oder lassen sich nicht anwenden) und wurden deshalb gelöscht.</translation>
    </message>
    <message>
        <source>initial conditions not set</source>
        <translation>Anfangsbedingungen nicht festgelegt</translation>
    </message>
    <message>
        <source>initial conditions have been set: %1</source>
        <translation>Anfangsbedingungen sind festgelegt: %1</translation>
    </message>
    <message>
        <source> (erased at Submit unless the order is %1)</source>
        <translation> (werden beim Berechnen gelöscht, außer die Ordnung ist %1)</translation>
    </message>
    <message>
        <source>parsing error</source>
        <translation>Fehler beim Einlesen</translation>
    </message>
    <message>
        <source>How to type an equation</source>
        <translation>Wie man eine Gleichung eingibt</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Open problem</source>
        <translation>Aufgabe öffnen</translation>
    </message>
    <message>
        <source>Problems (*.json);;All files (*)</source>
        <translation>Aufgaben (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation>Aufgabe speichern</translation>
    </message>
    <message>
        <source>Problems (*.json)</source>
        <translation>Aufgaben (*.json)</translation>
    </message>
    <message>
        <source>Recent problems</source>
        <translation>Zuletzt geöffnete Aufgaben</translation>
    </message>
    <message>
        <source>%1 no longer exists; it has been removed from the recent problems.</source>
        <translation>%1 existiert nicht mehr und wurde aus den zuletzt geöffneten Aufgaben entfernt.</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Show every step of the solution (Ctrl+T)</source>
        <translation>Jeden Schritt der Lösung zeigen (Strg+T)</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
</context>
<context>
    <name>MatrixWindow</name>
    <message>
        <source>determinant of this matrix = wronskian</source>
        <translation>Determinante dieser Matrix = Wronski-Determinante</translation>
    </message>
    <message>
        <source>Fundamental matrix (%1x%1)</source>
        <translation>Fundamentalmatrix (%1x%1)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>PageWindow</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>ParseError</name>
    <message>
        <source>parsing error: </source>
        <translation>Fehler beim Einlesen: </translation>
    </message>
    <message>
        <source>character not recognized</source>
        <translation>Zeichen nicht erkannt</translation>
    </message>
    <message>
        <source>empty, missing or mismatched brace(s)</source>
        <translation>leere, fehlende oder nicht passende geschweifte Klammer(n)</translation>
    </message>
    <message>
        <source>element containing variable (%1) to be differentiated with respect to misplaced</source>
        <translation>Term mit der abzuleitenden Funktion (%1) steht an falscher Stelle</translation>
    </message>
    <message>
        <source>missing variable</source>
        <translation>Variable fehlt</translation>
    </message>
    <message>
        <source>number after a letter: write it in front, as in 3y{1} for y{1}3</source>
        <translation>Zahl nach einem Buchstaben: schreiben Sie sie davor, also 3y{1} statt y{1}3</translation>
    </message>
    <message>
        <source>number out of range: keep its size between 1e-307 and 1.7e308</source>
        <translation>Zahl außerhalb des Bereichs: ihr Betrag muss zwischen 1e-307 und 1.7e308 liegen</translation>
    </message>
    <message>
        <source>power out of range: write a whole number from 0 to %1</source>
        <translation>Exponent außerhalb des Bereichs: schreiben Sie eine ganze Zahl von 0 bis %1</translation>
    </message>
    <message>
        <source>like terms add up to more than 1.7e308: use smaller coefficients</source>
        <translation>gleichartige Terme ergeben zusammen mehr als 1.7e308: verwenden Sie kleinere Koeffizienten</translation>
    </message>
    <message>
        <source>side longer than %1 characters: shorten it</source>
        <translation>Seite länger als %1 Zeichen: kürzen Sie sie</translation>
    </message>
    <message>
        <source>sin needs its argument in parentheses: sin(2x)</source>
        <translation>sin braucht sein Argument in Klammern: sin(2x)</translation>
    </message>
    <message>
        <source>cos needs its argument in parentheses: cos(2x)</source>
        <translation>cos braucht sein Argument in Klammern: cos(2x)</translation>
    </message>
    <message>
        <source>exp needs its argument in parentheses: exp(2x)</source>
        <translation>exp braucht sein Argument in Klammern: exp(2x)</translation>
    </message>
    <message>
        <source>e^ needs its exponent in parentheses unless it is x: e^(2x), e^(-x)</source>
        <translation>e^ braucht seinen Exponenten in Klammern, außer er ist x: e^(2x), e^(-x)</translation>
    </message>
    <message>
        <source>sinh needs its argument in parentheses: sinh(2x)</source>
        <translation>sinh braucht sein Argument in Klammern: sinh(2x)</translation>
    </message>
    <message>
        <source>cosh needs its argument in parentheses: cosh(2x)</source>
        <translation>cosh braucht sein Argument in Klammern: cosh(2x)</translation>
    </message>
    <message>
        <source>missing or mismatched parenthesis: close each one you open, as in e^(2x)</source>
        <translation>fehlende oder nicht passende runde Klammer: schließen Sie jede, die Sie öffnen, wie in e^(2x)</translation>
    </message>
    <message>
        <source>parentheses only hold the argument of a function, as in sin(2x) or e^(-x)</source>
        <translation>runde Klammern umschließen nur das Argument einer Funktion, wie in sin(2x) oder e^(-x)</translation>
    </message>
    <message>
        <source>empty parentheses: write the argument, as in cos(2x)</source>
        <translation>leere Klammern: schreiben Sie das Argument hinein, wie in cos(2x)</translation>
    </message>
    <message>
        <source>the argument of e^, exp, sin or cos must be a number times x, as in sin(2x), e^(-x) or cos(x/2)</source>
        <translation>das Argument von e^, exp, sin oder cos muss eine Zahl mal x sein, wie in sin(2x), e^(-x) oder cos(x/2)</translation>
    </message>
    <message>
        <source>a power of sin, cos or e^ is not read: write sin(x)^2 as 0.5-0.5cos(2x) and e^(x)^2 as e^(2x)</source>
        <translation>eine Potenz von sin, cos oder e^ wird nicht gelesen: schreiben Sie sin(x)^2 als 0.5-0.5cos(2x) und e^(x)^2 als e^(2x)</translation>
    </message>
    <message>
        <source>* stands between two factors and / in front of the number that divides, as in 2*sin(x) or sin(x)/2</source>
        <translation>* steht zwischen zwei Faktoren und / vor der Zahl, durch die geteilt wird, wie in 2*sin(x) oder sin(x)/2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>use lowercase letters</source>
        <translation>verwenden Sie Kleinbuchstaben</translation>
    </message>
    <message>
        <source>write the n-th derivative as y{n}, e.g. y{2} for y&apos;&apos;</source>
        <translation>schreiben Sie die n-te Ableitung als y{n}, z. B. y{2} für y&apos;&apos;</translation>
    </message>
    <message>
        <source>write decimals with a point: 1.5</source>
        <translation>schreiben Sie Dezimalzahlen mit Punkt: 1.5</translation>
    </message>
    <message>
        <source>type each side in its own field</source>
        <translation>geben Sie jede Seite in ihr eigenes Feld ein</translation>
    </message>
    <message>
        <source>remove it</source>
        <translation>entfernen Sie es</translation>
    </message>
    <message>
        <source>: &apos;%1&apos; at position %2: %3</source>
        <translation>: &apos;%1&apos; an Stelle %2: %3</translation>
    </message>
</context>
<context>
    <name>ProblemFile</name>
    <message>
        <source>%1 is not a Tarnwick problem file.</source>
        <translation>%1 ist keine Aufgabendatei von Tarnwick.</translation>
    </message>
    <message>
        <source>%1 has no valid version number, so it cannot be read.</source>
        <translation>%1 hat keine gültige Versionsnummer und kann daher nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Tarnwick (problem file version %2); this version reads version %3.</source>
        <translation>%1 wurde von einer neueren Version von Tarnwick geschrieben (Aufgabendatei-Version %2); diese Version liest Version %3.</translation>
    </message>
    <message>
        <source>%1 lacks the field &quot;%2&quot;.</source>
        <translation>In %1 fehlt das Feld „%2“.</translation>
    </message>
    <message>
        <source>In %1, the field &quot;%2&quot; has the wrong type.</source>
        <translation>In %1 hat das Feld „%2“ den falschen Typ.</translation>
    </message>
    <message>
        <source>In %1, a side is longer than %2 characters.</source>
        <translation>In %1 ist eine Seite länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>In %1, condition %2 is not a pair of finite numbers.</source>
        <translation>In %1 ist Bedingung %2 kein Paar endlicher Zahlen.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB, far too large for a problem file.</source>
        <translation>%1 ist größer als 1 MB, viel zu groß für eine Aufgabendatei.</translation>
    </message>
    <message>
        <source>%1 is damaged or not a problem file.</source>
        <translation>%1 ist beschädigt oder keine Aufgabendatei.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>StepsWindow</name>
    <message>
        <source>Computation - individual steps</source>
        <translation>Rechnung - einzelne Schritte</translation>
    </message>
    <message>
        <source>Show &amp;fundamental matrix</source>
        <translation>&amp;Fundamentalmatrix zeigen</translation>
    </message>
    <message>
        <source>Show &amp;graph</source>
        <translation>&amp;Graph zeigen</translation>
    </message>
    <message>
        <source>&amp;Copy contents to clipboard</source>
        <translation>In die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>Save the report as plain text, Markdown, LaTeX, HTML or PDF</source>
        <translation>Den Bericht als reinen Text, Markdown, LaTeX, HTML oder PDF speichern</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Step-by-step solution</source>
        <translation>Lösung Schritt für Schritt</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Reiner Text (*.txt)</translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>LaTeX (*.tex)</source>
        <translation>LaTeX (*.tex)</translation>
    </message>
    <message>
        <source>HTML (*.html)</source>
        <translation>HTML (*.html)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>Der Bericht konnte nicht nach %1 geschrieben werden.</translation>
    </message>
</context>
</TS>
