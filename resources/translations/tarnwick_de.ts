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
    <message>
        <source>write decimals with a point, as in %1</source>
        <translation>Dezimalzahlen mit Punkt schreiben, etwa %1</translation>
    </message>
    <message>
        <source>too large for a number</source>
        <translation>zu groß für eine Zahl</translation>
    </message>
    <message>
        <source>not a number; write one such as 2, -0.5 or 1.5e-3</source>
        <translation>keine Zahl; etwa 2, -0.5 oder 1.5e-3 schreiben</translation>
    </message>
    <message>
        <source>the point of %1: %2</source>
        <translation>die Stelle von %1: %2</translation>
    </message>
    <message>
        <source>the value of %1: %2</source>
        <translation>der Wert von %1: %2</translation>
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
        <source>solve with the initial conditions; unchecked, they are kept but the general solution is found</source>
        <translation>mit den Anfangsbedingungen lösen; ohne Haken bleiben sie erhalten, gesucht wird aber die allgemeine Lösung</translation>
    </message>
    <message>
        <source>problem.json</source>
        <translation>aufgabe.json</translation>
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
        <source>&amp;Copy result</source>
        <translation>Ergebnis &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy exact answer for &amp;mathematics programs</source>
        <translation>Exakte Lösung für &amp;Mathematikprogramme kopieren</translation>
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
        <source>equation contains more than one variable you are differentiating with respect to </source>
        <translation>die Gleichung enthält mehr als eine Variable, nach der abgeleitet wird </translation>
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
    <message>
        <source>; dropped for order %1: %2</source>
        <translation>; für Ordnung %1 verworfen: %2</translation>
    </message>
    <message>
        <source> (set for order %1)</source>
        <translation> (für Ordnung %1 festgelegt)</translation>
    </message>
    <message>
        <source> (Submit drops %1 unless the order is %2)</source>
        <translation> (Berechnen verwirft %1, außer die Ordnung ist %2)</translation>
    </message>
    <message numerus="yes">
        <source> (order %1 needs %n conditions)</source>
        <translation>
            <numerusform> (Ordnung %1 braucht %n Bedingung)</numerusform>
            <numerusform> (Ordnung %1 braucht %n Bedingungen)</numerusform>
        </translation>
    </message>
    <message>
        <source>The initial condition in %1 does not fit the order of its left side.</source>
        <translation>Die Anfangsbedingung in %1 passt nicht zur Ordnung ihrer linken Seite.</translation>
    </message>
    <message numerus="yes">
        <source>The %n initial conditions in %1 do not fit the order of its left side.</source>
        <translation>
            <numerusform>Die %n Anfangsbedingung in %1 passt nicht zur Ordnung ihrer linken Seite.</numerusform>
            <numerusform>Die %n Anfangsbedingungen in %1 passen nicht zur Ordnung ihrer linken Seite.</numerusform>
        </translation>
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
        <source>%1 is the unknown function: it and its derivatives belong on the left side</source>
        <translation>%1 ist die gesuchte Funktion: sie und ihre Ableitungen gehören auf die linke Seite</translation>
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
        <source>sign without a term</source>
        <translation>Vorzeichen ohne Term</translation>
    </message>
    <message>
        <source>every derivative must use the same letter</source>
        <translation>jede Ableitung muss denselben Buchstaben verwenden</translation>
    </message>
    <message>
        <source>orders of derivatives are 1 to 9: %1{1} to %1{9}</source>
        <translation>Ableitungen haben die Ordnung 1 bis 9: %1{1} bis %1{9}</translation>
    </message>
    <message>
        <source>%1{0} is the function itself: write it as %1</source>
        <translation>%1{0} ist die Funktion selbst: schreiben Sie %1</translation>
    </message>
    <message>
        <source>the coefficients of the unknown function must be numbers, not functions of x</source>
        <translation>die Koeffizienten der gesuchten Funktion müssen Zahlen sein, keine Funktionen von x</translation>
    </message>
    <message>
        <source>: &apos;%1&apos; at the end: remove it or write the term that follows</source>
        <translation>: &apos;%1&apos; am Ende: entfernen Sie es oder schreiben Sie den Term, der folgt</translation>
    </message>
    <message>
        <source>: &apos;%1&apos; at position %2: write one sign between two terms</source>
        <translation>: &apos;%1&apos; an Stelle %2: schreiben Sie ein Vorzeichen zwischen zwei Termen</translation>
    </message>
    <message>
        <source>function not recognized</source>
        <translation>Funktion nicht erkannt</translation>
    </message>
    <message>
        <source>a function needs its argument in parentheses: tan(x), ln(x), sqrt(x)</source>
        <translation>eine Funktion braucht ihr Argument in Klammern: tan(x), ln(x), sqrt(x)</translation>
    </message>
    <message>
        <source>division by zero: a quotient such as 1/0 has no value</source>
        <translation>Division durch null: ein Quotient wie 1/0 hat keinen Wert</translation>
    </message>
    <message>
        <source>0^0 has no value: write 1 or 0, whichever is meant</source>
        <translation>0^0 hat keinen Wert: schreiben Sie 1 oder 0, je nachdem, was gemeint ist</translation>
    </message>
    <message>
        <source>a function outside its domain, as ln of a number that is not above 0 or sqrt of a negative number</source>
        <translation>eine Funktion außerhalb ihres Definitionsbereichs, wie ln einer Zahl, die nicht größer als 0 ist, oder sqrt einer negativen Zahl</translation>
    </message>
    <message>
        <source>nested more than %1 levels deep: write it more simply</source>
        <translation>mehr als %1 Ebenen tief verschachtelt: schreiben Sie es einfacher</translation>
    </message>
    <message>
        <source>e^x^2 can be read two ways: write e^(x^2) or (e^x)^2</source>
        <translation>e^x^2 lässt sich auf zwei Arten lesen: schreiben Sie e^(x^2) oder (e^x)^2</translation>
    </message>
    <message>
        <source>^ needs a power after it, as in x^2 or e^(2x)</source>
        <translation>^ braucht danach einen Exponenten, wie in x^2 oder e^(2x)</translation>
    </message>
    <message>
        <source>use e^, exp, sin, cos, tan, cot, sec, csc, sinh, cosh, tanh, ln or sqrt</source>
        <translation>verwenden Sie e^, exp, sin, cos, tan, cot, sec, csc, sinh, cosh, tanh, ln oder sqrt</translation>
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
    <name>Result</name>
    <message>
        <source>This type of equation cannot be solved using this software.</source>
        <translation>Gleichungen dieser Art kann dieses Programm nicht lösen.</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <translation>%1, für %2</translation>
    </message>
    <message>
        <source>check failed: what was found, %1 = %2, does not satisfy the equation (see the steps)</source>
        <translation>Probe nicht bestanden: das Gefundene, %1 = %2, erfüllt die Gleichung nicht (siehe die Schritte)</translation>
    </message>
    <message>
        <source>expression could not be parsed</source>
        <translation>der Ausdruck konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>Step</name>
    <message>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 order %2%3%4differential equation %5</source>
        <translation>%2%3%4Differentialgleichung %1 Ordnung %5</translation>
    </message>
    <message>
        <source>linear </source>
        <translation>lineare </translation>
    </message>
    <message>
        <source>nonlinear </source>
        <translation>nichtlineare </translation>
    </message>
    <message>
        <source>homogeneous </source>
        <translation>homogene </translation>
    </message>
    <message>
        <source>nonhomogeneous </source>
        <translation>inhomogene </translation>
    </message>
    <message>
        <source>ordinary </source>
        <translation>gewöhnliche </translation>
    </message>
    <message>
        <source>with constant coefficients</source>
        <translation>mit konstanten Koeffizienten</translation>
    </message>
    <message>
        <source>with non-constant coefficients </source>
        <translation>mit nicht konstanten Koeffizienten</translation>
    </message>
    <message>
        <source>linear equation</source>
        <translation>lineare Gleichung</translation>
    </message>
    <message>
        <source>quadratic equation (discriminant %1)</source>
        <translation>quadratische Gleichung (Diskriminante %1)</translation>
    </message>
    <message>
        <source>quartic (biquadratic) equation</source>
        <translation>Gleichung vierten Grades (biquadratisch)</translation>
    </message>
    <message>
        <source>cubic equation (discriminant %1)</source>
        <translation>kubische Gleichung (Diskriminante %1)</translation>
    </message>
    <message>
        <source>quartic equation (discriminant %1)</source>
        <translation>Gleichung vierten Grades (Diskriminante %1)</translation>
    </message>
    <message>
        <source>polynomial equation of %1th degree (roots found numerically, backward error %2)</source>
        <translation>Polynomgleichung %1. Grades (Nullstellen numerisch bestimmt, Rückwärtsfehler %2)</translation>
    </message>
    <message>
        <source>polynomial equation of %1th degree</source>
        <translation>Polynomgleichung %1. Grades</translation>
    </message>
    <message>
        <source>not determined (the numerical method found no finite roots)</source>
        <translation>nicht bestimmt (das numerische Verfahren fand keine endlichen Nullstellen)</translation>
    </message>
    <message>
        <source>not determined (the coefficient of the highest derivative is zero)</source>
        <translation>nicht bestimmt (der Koeffizient der höchsten Ableitung ist null)</translation>
    </message>
    <message>
        <source>not determined (the formulas give no finite roots)</source>
        <translation>nicht bestimmt (die Formeln ergeben keine endlichen Nullstellen)</translation>
    </message>
    <message>
        <source>not determined (the roots are too large to be printed)</source>
        <translation>nicht bestimmt (die Nullstellen sind zu groß, um sie auszugeben)</translation>
    </message>
    <message>
        <source>not determined</source>
        <translation>nicht bestimmt</translation>
    </message>
    <message>
        <source>%1 real distinct root</source>
        <translation>%1 reelle Nullstelle</translation>
    </message>
    <message>
        <source>%1 real distinct roots</source>
        <translation>%1 reelle verschiedene Nullstellen</translation>
    </message>
    <message>
        <source>%1x double root</source>
        <translation>%1x doppelte Nullstelle</translation>
    </message>
    <message>
        <source>%1x triple root</source>
        <translation>%1x dreifache Nullstelle</translation>
    </message>
    <message>
        <source>%1x %2-times repeated root</source>
        <translation>%1x %2-fache Nullstelle</translation>
    </message>
    <message>
        <source>%1 real roots (%2)</source>
        <translation>%1 reelle Nullstellen (%2)</translation>
    </message>
    <message>
        <source>%1 complex roots</source>
        <translation>%1 komplexe Nullstellen</translation>
    </message>
    <message>
        <source>type of roots: %1</source>
        <translation>Art der Nullstellen: %1</translation>
    </message>
    <message>
        <source>the term %1 of the right side is not a number or a number times a power of x</source>
        <translation>der Term %1 der rechten Seite ist weder eine Zahl noch eine Zahl mal einer Potenz von x</translation>
    </message>
    <message>
        <source>the term %1 of the right side is not a product of a number, a power of x, e^(ax) and one sin(bx) or cos(bx), the terms the method of undetermined coefficients solves</source>
        <translation>der Term %1 der rechten Seite ist kein Produkt aus einer Zahl, einer Potenz von x, e^(ax) und einem sin(bx) oder cos(bx), den Termen, die der Ansatz vom Typ der rechten Seite löst</translation>
    </message>
    <message>
        <source>the right side has a power of x above %1</source>
        <translation>die rechte Seite enthält eine Potenz von x über %1</translation>
    </message>
    <message>
        <source>the left side has no coefficient other than 0</source>
        <translation>die linke Seite hat keinen Koeffizienten außer 0</translation>
    </message>
    <message>
        <source>its coefficients overflow</source>
        <translation>seine Koeffizienten laufen über</translation>
    </message>
    <message>
        <source>the right side expands to more than %1 terms</source>
        <translation>ausmultipliziert ergibt die rechte Seite mehr als %1 Terme</translation>
    </message>
    <message>
        <source>undetermined coefficients for the right side&apos;s %1: %2 is not a root of the characteristic equation, so %3 = %4</source>
        <translation>Ansatz für %1 der rechten Seite: %2 ist keine Nullstelle der charakteristischen Gleichung, also %3 = %4</translation>
    </message>
    <message>
        <source>undetermined coefficients for the right side&apos;s %1: %2 is a root of multiplicity %5 of the characteristic equation, so the trial function gets a factor %6: %3 = %4</source>
        <translation>Ansatz für %1 der rechten Seite: %2 ist eine %5-fache Nullstelle der charakteristischen Gleichung, also erhält der Ansatz den Faktor %6: %3 = %4</translation>
    </message>
    <message>
        <source>, with both the cosine and the sine because each derivative turns one into the other</source>
        <translation>, mit Kosinus und Sinus, weil jede Ableitung den einen in den anderen überführt</translation>
    </message>
    <message>
        <source>check failed: substituting each solution into %1 gives no finite value at any point checked</source>
        <translation>Probe nicht bestanden: Einsetzen jeder Lösung in %1 ergibt an keinem geprüften Punkt einen endlichen Wert</translation>
    </message>
    <message>
        <source>check failed: substituting %2 into %1 gives no finite value at any point checked</source>
        <translation>Probe nicht bestanden: Einsetzen von %2 in %1 ergibt an keinem geprüften Punkt einen endlichen Wert</translation>
    </message>
    <message>
        <source>check: substituting each solution into %1 leaves at most %3 of the size of its terms</source>
        <translation>Probe: Einsetzen jeder Lösung in %1 lässt höchstens %3 der Größe ihrer Terme übrig</translation>
    </message>
    <message>
        <source>check: substituting %2 into %1 leaves at most %3 of the size of its terms</source>
        <translation>Probe: Einsetzen von %2 in %1 lässt höchstens %3 der Größe ihrer Terme übrig</translation>
    </message>
    <message>
        <source>check: substituting each solution into %1 gives exactly 0</source>
        <translation>Probe: Einsetzen jeder Lösung in %1 ergibt genau 0</translation>
    </message>
    <message>
        <source>check: substituting %2 into %1 gives exactly 0</source>
        <translation>Probe: Einsetzen von %2 in %1 ergibt genau 0</translation>
    </message>
    <message>
        <source>; the conditions hold exactly</source>
        <translation>; die Bedingungen gelten exakt</translation>
    </message>
    <message>
        <source>check failed: substituting each solution into %1 leaves at most %3 of the size of its terms</source>
        <translation>Probe nicht bestanden: Einsetzen jeder Lösung in %1 lässt höchstens %3 der Größe ihrer Terme übrig</translation>
    </message>
    <message>
        <source>check failed: substituting %2 into %1 leaves at most %3 of the size of its terms</source>
        <translation>Probe nicht bestanden: Einsetzen von %2 in %1 lässt höchstens %3 der Größe ihrer Terme übrig</translation>
    </message>
    <message>
        <source>; the conditions hold to %1</source>
        <translation>; die Bedingungen gelten bis auf %1</translation>
    </message>
    <message>
        <source>, more than the tolerance of %1, so what was found is not a solution</source>
        <translation>, mehr als die Toleranz von %1, also ist das Gefundene keine Lösung</translation>
    </message>
    <message>
        <source>, oscillating</source>
        <translation>, schwingend</translation>
    </message>
    <message>
        <source>long-term behaviour: as x → ∞ the solutions tend to a constant</source>
        <translation>Langzeitverhalten: für x → ∞ streben die Lösungen gegen eine Konstante</translation>
    </message>
    <message>
        <source>long-term behaviour: as x → ∞ %1 tends to a constant</source>
        <translation>Langzeitverhalten: für x → ∞ strebt %1 gegen eine Konstante</translation>
    </message>
    <message>
        <source>long-term behaviour: as x → ∞ the solutions decay to 0%2; the dominant term goes like %3</source>
        <translation>Langzeitverhalten: für x → ∞ klingen die Lösungen gegen 0 ab%2; der bestimmende Term verhält sich wie %3</translation>
    </message>
    <message>
        <source>long-term behaviour: as x → ∞ %1 decays to 0%2; the dominant term goes like %3</source>
        <translation>Langzeitverhalten: für x → ∞ klingt %1 gegen 0 ab%2; der bestimmende Term verhält sich wie %3</translation>
    </message>
    <message>
        <source>long-term behaviour: as x → ∞ some solutions grow without bound%2; the dominant term goes like %3</source>
        <translation>Langzeitverhalten: für x → ∞ wachsen manche Lösungen unbeschränkt%2; der bestimmende Term verhält sich wie %3</translation>
    </message>
    <message>
        <source>long-term behaviour: as x → ∞ %1 grows without bound%2; the dominant term goes like %3</source>
        <translation>Langzeitverhalten: für x → ∞ wächst %1 unbeschränkt%2; der bestimmende Term verhält sich wie %3</translation>
    </message>
    <message>
        <source>long-term behaviour: as x → ∞ the solutions stay bounded%2; the dominant term goes like %3</source>
        <translation>Langzeitverhalten: für x → ∞ bleiben die Lösungen beschränkt%2; der bestimmende Term verhält sich wie %3</translation>
    </message>
    <message>
        <source>long-term behaviour: as x → ∞ %1 stays bounded%2; the dominant term goes like %3</source>
        <translation>Langzeitverhalten: für x → ∞ bleibt %1 beschränkt%2; der bestimmende Term verhält sich wie %3</translation>
    </message>
    <message>
        <source>undamped</source>
        <translation>ungedämpft</translation>
    </message>
    <message>
        <source>underdamped</source>
        <translation>schwach gedämpft</translation>
    </message>
    <message>
        <source>critically damped</source>
        <translation>aperiodischer Grenzfall</translation>
    </message>
    <message>
        <source>overdamped</source>
        <translation>stark gedämpft</translation>
    </message>
    <message>
        <source>damping: %1, damping ratio ζ = b/(2√(ac)) = %2, natural frequency ω&lt;sub&gt;0&lt;/sub&gt; = √(c/a) = %3</source>
        <translation>Dämpfung: %1, Dämpfungsgrad ζ = b/(2√(ac)) = %2, Eigenkreisfrequenz ω&lt;sub&gt;0&lt;/sub&gt; = √(c/a) = %3</translation>
    </message>
    <message>
        <source>original input: %1 = %2</source>
        <translation>ursprüngliche Eingabe: %1 = %2</translation>
    </message>
    <message>
        <source>differentiate according to (more variables)</source>
        <translation>abgeleitet nach (mehreren Variablen)</translation>
    </message>
    <message>
        <source>differentiate according to %1</source>
        <translation>abgeleitet nach %1</translation>
    </message>
    <message>
        <source>regrouping: %1 = %2</source>
        <translation>Umstellen: %1 = %2</translation>
    </message>
    <message>
        <source>symbolically expressed as: %1 = %2</source>
        <translation>symbolisch geschrieben: %1 = %2</translation>
    </message>
    <message>
        <source>initial conditions: not set</source>
        <translation>Anfangsbedingungen: nicht gesetzt</translation>
    </message>
    <message>
        <source>initial conditions: %1</source>
        <translation>Anfangsbedingungen: %1</translation>
    </message>
    <message>
        <source>initial conditions: %1 (not applied)</source>
        <translation>Anfangsbedingungen: %1 (nicht angewendet)</translation>
    </message>
    <message>
        <source>equation successfully parsed</source>
        <translation>Gleichung erfolgreich gelesen</translation>
    </message>
    <message>
        <source>tokens: %1</source>
        <translation>Tokens: %1</translation>
    </message>
    <message>
        <source>type: %1</source>
        <translation>Typ: %1</translation>
    </message>
    <message>
        <source>This type of equation cannot be solved using this software.</source>
        <translation>Gleichungen dieser Art kann dieses Programm nicht lösen.</translation>
    </message>
    <message>
        <source>characteristic polynomial: %1 = 0</source>
        <translation>charakteristisches Polynom: %1 = 0</translation>
    </message>
    <message>
        <source>characteristic equation: %1</source>
        <translation>charakteristische Gleichung: %1</translation>
    </message>
    <message>
        <source>discriminant: D = b&lt;sup&gt;2&lt;/sup&gt;-4ac = %1</source>
        <translation>Diskriminante: D = b&lt;sup&gt;2&lt;/sup&gt;-4ac = %1</translation>
    </message>
    <message>
        <source>substituting z = r&lt;sup&gt;2&lt;/sup&gt; gives the quadratic equation %1 = 0 with the roots z = %2 and z = %3; each z gives the two roots r with r&lt;sup&gt;2&lt;/sup&gt; = z</source>
        <translation>die Substitution z = r&lt;sup&gt;2&lt;/sup&gt; ergibt die quadratische Gleichung %1 = 0 mit den Nullstellen z = %2 und z = %3; jedes z liefert die zwei Nullstellen r mit r&lt;sup&gt;2&lt;/sup&gt; = z</translation>
    </message>
    <message>
        <source>depressed quartic: r = t%1 gives %2 = 0</source>
        <translation>reduzierte Gleichung vierten Grades: r = t%1 ergibt %2 = 0</translation>
    </message>
    <message>
        <source>the depressed quartic has no t term: a quadratic equation in t&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>die reduzierte Gleichung vierten Grades hat keinen Term in t: eine quadratische Gleichung in t&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>resolvent cubic: %1 = 0, its largest real root u = %2 gives s = √u = %3</source>
        <translation>kubische Resolvente: %1 = 0, ihre größte reelle Nullstelle u = %2 ergibt s = √u = %3</translation>
    </message>
    <message>
        <source>two quadratic factors: %1 = 0 and %2 = 0</source>
        <translation>zwei quadratische Faktoren: %1 = 0 und %2 = 0</translation>
    </message>
    <message>
        <source>roots of characteristic equation: %1</source>
        <translation>Nullstellen der charakteristischen Gleichung: %1</translation>
    </message>
    <message>
        <source>exact roots: r = %1</source>
        <translation>exakte Nullstellen: r = %1</translation>
    </message>
    <message>
        <source>%1 (multiplicity %2)</source>
        <translation>%1 (Vielfachheit %2)</translation>
    </message>
    <message>
        <source>exact solution: too long to show; the decimal form stands for it</source>
        <translation>exakte Lösung: zu lang zum Anzeigen; die Dezimalform steht für sie</translation>
    </message>
    <message>
        <source>exact roots: too long to show; the decimal forms stand for them</source>
        <translation>exakte Nullstellen: zu lang zum Anzeigen; die Dezimalformen stehen für sie</translation>
    </message>
    <message>
        <source>exact solution: %1 = %2</source>
        <translation>exakte Lösung: %1 = %2</translation>
    </message>
    <message>
        <source>exact general solution: %1 = %2</source>
        <translation>exakte allgemeine Lösung: %1 = %2</translation>
    </message>
    <message>
        <source>solutions of differential equation: %1</source>
        <translation>Lösungen der Differentialgleichung: %1</translation>
    </message>
    <message>
        <source>according to Principle of superposition: %1</source>
        <translation>nach dem Superpositionsprinzip: %1</translation>
    </message>
    <message>
        <source>initial conditions not applied: %1 needed, %2 given</source>
        <translation>Anfangsbedingungen nicht angewendet: %1 nötig, %2 gegeben</translation>
    </message>
    <message>
        <source>initial conditions not applied: they hold for the solution of the nonhomogeneous equation, which needs the particular solution</source>
        <translation>Anfangsbedingungen nicht angewendet: sie gelten für die Lösung der inhomogenen Gleichung, die die partikuläre Lösung braucht</translation>
    </message>
    <message>
        <source>particular solution not determined: %1</source>
        <translation>partikuläre Lösung nicht bestimmt: %1</translation>
    </message>
    <message>
        <source>variation of parameters for the rest of the right side, f(x) = %1, which undetermined coefficients cannot solve; the particular solution is the sum of both parts</source>
        <translation>Variation der Konstanten für den Rest der rechten Seite, f(x) = %1, den der Ansatz vom Typ der rechten Seite nicht löst; die partikuläre Lösung ist die Summe beider Teile</translation>
    </message>
    <message>
        <source>variation of parameters for f(x) = %1, which undetermined coefficients cannot solve</source>
        <translation>Variation der Konstanten für f(x) = %1, das der Ansatz vom Typ der rechten Seite nicht löst</translation>
    </message>
    <message>
        <source>fundamental set %1 with the Wronskian W(x) = %2</source>
        <translation>Fundamentalsystem %1 mit der Wronski-Determinante W(x) = %2</translation>
    </message>
    <message>
        <source>variation of parameters: %1</source>
        <translation>Variation der Konstanten: %1</translation>
    </message>
    <message>
        <source>variation of parameters: %1, where W&lt;sub&gt;i&lt;/sub&gt; is W with its column i replaced by (0, …, 0, 1)</source>
        <translation>Variation der Konstanten: %1, wobei W&lt;sub&gt;i&lt;/sub&gt; die Determinante W ist, deren Spalte i durch (0, …, 0, 1) ersetzt wurde</translation>
    </message>
    <message>
        <source>%1(x) = ∫ %2 dt from %3 to x, evaluated numerically</source>
        <translation>%1(x) = ∫ %2 dt von %3 bis x, numerisch ausgewertet</translation>
    </message>
    <message>
        <source>%1(x) = ∫ %2 dt = %3, an antiderivative in closed form</source>
        <translation>%1(x) = ∫ %2 dt = %3, eine Stammfunktion in geschlossener Form</translation>
    </message>
    <message>
        <source>the right side is defined and continuous for %1, which holds the conditions' point: the solution holds there</source>
        <translation>die rechte Seite ist für %1 definiert und stetig, und dort liegt die Stelle der Anfangsbedingungen: dort gilt die Lösung</translation>
    </message>
    <message>
        <source>the right side is defined and continuous for %1: the solution holds there</source>
        <translation>die rechte Seite ist für %1 definiert und stetig: dort gilt die Lösung</translation>
    </message>
    <message>
        <source>the term %1 of the right side is not defined and continuous on an interval that holds the conditions' point x = %2</source>
        <translation>der Term %1 der rechten Seite ist auf keinem Intervall um die Stelle der Anfangsbedingungen x = %2 definiert und stetig</translation>
    </message>
    <message>
        <source>a numerical integral of variation of parameters did not reach its accuracy</source>
        <translation>ein numerisches Integral der Variation der Konstanten erreichte seine Genauigkeit nicht</translation>
    </message>
    <message>
        <source>the right side expands to %1</source>
        <translation>ausmultipliziert ergibt die rechte Seite %1</translation>
    </message>
    <message>
        <source>undetermined coefficients: the right side has %1 groups of terms, one for each exponential and frequency; each group gets its own trial function, and %2 is the sum of their particular solutions</source>
        <translation>Ansatz vom Typ der rechten Seite: die rechte Seite hat %1 Gruppen von Termen, eine für jede Exponentialfunktion und Frequenz; jede Gruppe erhält einen eigenen Ansatz, und %2 ist die Summe ihrer partikulären Lösungen</translation>
    </message>
    <message>
        <source>substituting %1 and comparing coefficients: %2, so %1 = %3</source>
        <translation>Einsetzen von %1 und Koeffizientenvergleich: %2, also %1 = %3</translation>
    </message>
    <message>
        <source>undetermined coefficients: the right side is the polynomial 0, so %1 = 0</source>
        <translation>Ansatz vom Typ der rechten Seite: die rechte Seite ist das Polynom 0, also %1 = 0</translation>
    </message>
    <message>
        <source>undetermined coefficients: the right side is a polynomial of degree %1 and 0 is not a root of the characteristic equation, so %2 = %3</source>
        <translation>Ansatz vom Typ der rechten Seite: die rechte Seite ist ein Polynom vom Grad %1 und 0 ist keine Nullstelle der charakteristischen Gleichung, also %2 = %3</translation>
    </message>
    <message>
        <source>undetermined coefficients: the right side is a polynomial of degree %1 and 0 is a root of multiplicity %4 of the characteristic equation, so %2 = %3</source>
        <translation>Ansatz vom Typ der rechten Seite: die rechte Seite ist ein Polynom vom Grad %1 und 0 ist eine %4-fache Nullstelle der charakteristischen Gleichung, also %2 = %3</translation>
    </message>
    <message>
        <source>particular solution: %1 = %2</source>
        <translation>partikuläre Lösung: %1 = %2</translation>
    </message>
    <message>
        <source>general solution: %1 = %2</source>
        <translation>allgemeine Lösung: %1 = %2</translation>
    </message>
    <message>
        <source>%1 derivative: %2 = %3</source>
        <translation>%1 Ableitung: %2 = %3</translation>
    </message>
    <message>
        <source>wronskian: W = cannot be determined</source>
        <translation>Wronski-Determinante: W = nicht bestimmbar</translation>
    </message>
    <message>
        <source>constants cannot be determined because the values overflow</source>
        <translation>die Konstanten sind nicht bestimmbar, weil die Werte überlaufen</translation>
    </message>
    <message>
        <source>constants cannot be determined because the values leave the range of the arithmetic</source>
        <translation>die Konstanten sind nicht bestimmbar, weil die Werte den Bereich der Arithmetik verlassen</translation>
    </message>
    <message>
        <source>the conditions are at different points, so the determinant of their matrix takes the place of the Wronskian: D = %1 (see fundamental matrix)</source>
        <translation>die Bedingungen liegen an verschiedenen Stellen, also tritt die Determinante ihrer Matrix an die Stelle der Wronski-Determinante: D = %1 (siehe Fundamentalmatrix)</translation>
    </message>
    <message>
        <source>the determinant is 0 =&gt; these conditions do not determine the constants</source>
        <translation>die Determinante ist 0 =&gt; diese Bedingungen bestimmen die Konstanten nicht</translation>
    </message>
    <message>
        <source>the determinant is 0 to the precision of the values: rounding the points can move D by %1, more than a billionth of it =&gt; these conditions do not determine the constants</source>
        <translation>die Determinante ist 0 im Rahmen der Genauigkeit der Werte: das Runden der Punkte kann D um %1 verschieben, mehr als ein Milliardstel von D =&gt; diese Bedingungen bestimmen die Konstanten nicht</translation>
    </message>
    <message>
        <source>the determinant is non-zero =&gt; the solutions form a general solution and the conditions determine the constants</source>
        <translation>die Determinante ist nicht 0 =&gt; die Lösungen bilden eine allgemeine Lösung und die Bedingungen bestimmen die Konstanten</translation>
    </message>
    <message>
        <source>wronskian: W is too small to be represented (it underflows)</source>
        <translation>Wronski-Determinante: W ist zu klein, um dargestellt zu werden (Unterlauf)</translation>
    </message>
    <message>
        <source>the roots give a fundamental set =&gt; solutions form a general solution</source>
        <translation>die Nullstellen ergeben ein Fundamentalsystem =&gt; die Lösungen bilden eine allgemeine Lösung</translation>
    </message>
    <message>
        <source>wronskian: W(%1) = %2 (see fundamental matrix)</source>
        <translation>Wronski-Determinante: W(%1) = %2 (siehe Fundamentalmatrix)</translation>
    </message>
    <message>
        <source>wronskian is non-zero =&gt; solutions form a general solution</source>
        <translation>die Wronski-Determinante ist nicht 0 =&gt; die Lösungen bilden eine allgemeine Lösung</translation>
    </message>
    <message>
        <source>the constants solve the system with each condition&apos;s value minus %1 (or its derivative) at that point: %2</source>
        <translation>die Konstanten lösen das System mit dem Wert jeder Bedingung minus %1 (oder seiner Ableitung) an dieser Stelle: %2</translation>
    </message>
    <message>
        <source>the conditions as equations in the constants: %1</source>
        <translation>die Bedingungen als Gleichungen in den Konstanten: %1</translation>
    </message>
    <message>
        <source>constants: %1</source>
        <translation>Konstanten: %1</translation>
    </message>
    <message>
        <source>actual solution: %1 = %2</source>
        <translation>spezielle Lösung: %1 = %2</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the code of this translation&apos;s language</comment>
        <translation>de</translation>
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
