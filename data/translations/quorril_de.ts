<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Eine E-Mail im Standard-E-Mail-Programm verfassen</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Die Website der Anwendung im Standard-Webbrowser öffnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>FieldLengthGuard</name>
    <message>
        <source>Too long for a number: a field takes at most %1 characters.</source>
        <translation>Zu lang für eine Zahl: Ein Feld nimmt höchstens %1 Zeichen auf.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>% of</source>
        <translation>%&#x202f;v.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>What is</source>
        <translation>Was ist</translation>
    </message>
    <message>
        <source>Click on a result to copy to clipboard:</source>
        <translation>Zum Kopieren in die Zwischenablage auf ein Ergebnis klicken:</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>The amount: the percent of the value</source>
        <translation>Der Betrag: der Prozentanteil am Wert</translation>
    </message>
    <message>
        <source>The value increased by the amount</source>
        <translation>Der Wert, um den Betrag erhöht</translation>
    </message>
    <message>
        <source>The value decreased by the amount</source>
        <translation>Der Wert, um den Betrag verringert</translation>
    </message>
    <message>
        <source>The application Calculator.app does not exist in the folder %1</source>
        <translation>Die Anwendung Calculator.app ist im Ordner %1 nicht vorhanden</translation>
    </message>
    <message>
        <source>Unable to launch Calculator application (error %1)</source>
        <translation>Der Rechner konnte nicht gestartet werden (Fehler %1)</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Launch Calculator app</source>
        <translation>Rechner starten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>User manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>NotifyWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ResultLabel</name>
    <message>
        <source>Copies the number to the clipboard</source>
        <translation>Kopiert die Zahl in die Zwischenablage</translation>
    </message>
</context>
</TS>
