<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AdifExport</name>
    <message>
        <source>The ADIF file was written without these QSOs and fields, which ADIF cannot hold as they stand:</source>
        <translation>ADIF-filen skrevs utan dessa QSO:n och fält, som ADIF inte kan rymma som de är:</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>BackupNotice</name>
    <message>
        <source>Backup notice</source>
        <translation>Meddelande om säkerhetskopia</translation>
    </message>
    <message>
        <source>The backup Bak.log could not be written. Autosave tries again every minute; this notice stays until a backup succeeds.</source>
        <translation>Säkerhetskopian Bak.log kunde inte skrivas. Autospara försöker igen varje minut; det här meddelandet står kvar tills en säkerhetskopia lyckas.</translation>
    </message>
    <message>
        <source>Autosave failed: %1 Retrying every minute.</source>
        <translation>Autospara misslyckades: %1 Försöker igen varje minut.</translation>
    </message>
</context>
<context>
    <name>CheckTexts</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Log clean</source>
        <translation>Loggen är felfri</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation><numerusform>%n fel</numerusform><numerusform>%n fel</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation><numerusform>%n varning</numerusform><numerusform>%n varningar</numerusform></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>errors, warnings</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>errors, warnings, hints</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hint(s)</source>
        <translation><numerusform>%n tips</numerusform><numerusform>%n tips</numerusform></translation>
    </message>
</context>
<context>
    <name>DialogInteraction</name>
    <message>
        <source>Save Cabrillo Log</source>
        <translation>Spara Cabrillo-logg</translation>
    </message>
    <message>
        <source>Export ADIF</source>
        <translation>Exportera ADIF</translation>
    </message>
</context>
<context>
    <name>FindingListModel</name>
    <message>
        <source>Row</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumn</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Allvar</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Fynd</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>The log on the sheet could not be kept in the history: %1 Go on without keeping it?</source>
        <translation>Loggen på bladet kunde inte sparas i historiken: %1 Fortsätta utan att spara den?</translation>
    </message>
</context>
<context>
    <name>LogCheckPanel</name>
    <message>
        <source>Log check</source>
        <translation>Loggkontroll</translation>
    </message>
    <message>
        <source>Log check findings</source>
        <translation>Loggkontrollens fynd</translation>
    </message>
    <message>
        <source>F7 lists the findings; F8 and Shift+F8 in the log sheet go to them</source>
        <translation>F7 visar fynden; F8 och Shift+F8 i loggbladet går till dem</translation>
    </message>
</context>
<context>
    <name>LogSheetModel</name>
    <message>
        <source>F kHz</source>
        <translation>F kHz</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>TNr</source>
        <translation>SNr</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>MSG</translation>
    </message>
    <message>
        <source>Call Worked</source>
        <translation>Motstation</translation>
    </message>
    <message>
        <source>RNr</source>
        <translation>MNr</translation>
    </message>
    <message>
        <source>RMSG</source>
        <translation>RMSG</translation>
    </message>
</context>
<context>
    <name>PartialCallList</name>
    <message>
        <source>Known calls</source>
        <translation>Kända anrop</translation>
    </message>
</context>
<context>
    <name>ScoreTexts</name>
    <message>
        <source>Mults 40m:</source>
        <translation>Multiplar 40m:</translation>
    </message>
    <message>
        <source>Mults 80m:</source>
        <translation>Multiplar 80m:</translation>
    </message>
    <message>
        <source> All</source>
        <comment>the label of the sum row: four characters</comment>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totalt: %1</translation>
    </message>
    <message>
        <source>Band  QSO   Mults  Points</source>
        <comment>the column titles: each starts where the English one does (characters 1, 7, 13, 20)</comment>
        <translation>Band  QSO   Mult   Poäng</translation>
    </message>
</context>
<context>
    <name>SheetEditor</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Infoga rad</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Ta bort rad</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Sök...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Sök nästa</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Sök föregående</translation>
    </message>
    <message>
        <source>Renumber sent serials from here</source>
        <translation>Numrera om sända serienummer härifrån</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Sök:</translation>
    </message>
    <message>
        <source>'%1' is not in the log sheet.</source>
        <translation>'%1' finns inte i loggbladet.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Data input</source>
        <translation>Stationsdata</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>Anropssignal</translation>
    </message>
    <message>
        <source>Contest</source>
        <translation>Tävling</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Klass</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>Mult</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operatörer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Address line 1</source>
        <translation>Adressrad 1</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Adressrad 2</translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation>Adressrad 3</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Soapbox</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Log input</source>
        <translation>Loggning</translation>
    </message>
    <message>
        <source>Log sheet</source>
        <translation>Loggblad</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Band 80 m</source>
        <translation>Band 80 m</translation>
    </message>
    <message>
        <source>Band 40 m</source>
        <translation>Band 40 m</translation>
    </message>
    <message>
        <source>AutoUpdate</source>
        <translation>Autouppdatering</translation>
    </message>
    <message>
        <source>FastLogging</source>
        <translation>Snabbloggning</translation>
    </message>
    <message>
        <source>Contest date</source>
        <translation>Tävlingsdatum</translation>
    </message>
    <message>
        <source>Year       Month   Day</source>
        <translation>År         Månad   Dag</translation>
    </message>
    <message>
        <source>Logging Window</source>
        <translation>Loggfönster</translation>
    </message>
    <message>
        <source>Default RST</source>
        <translation>Standard-RST</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Trafiksätt</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrop</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Utbyte</translation>
    </message>
    <message>
        <source>Manual Time</source>
        <translation>Manuell tid</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Cabrillo log</source>
        <translation>Cabrillo-logg</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Score report</source>
        <translation>Poängrapport</translation>
    </message>
    <message>
        <source>Contest date text</source>
        <translation>Tävlingsdatum som text</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>Check </source>
        <translation>Kontroll </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öppna...</translation>
    </message>
    <message>
        <source>Open Previous Log...</source>
        <translation>Öppna tidigare logg...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Spara som...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Realtid</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Autospara</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Export ADIF...</source>
        <translation>Exportera ADIF...</translation>
    </message>
    <message>
        <source>Exchange echo</source>
        <translation>Utbyteseko</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>UTC-tid</translation>
    </message>
    <message>
        <source>UTC time as HHMM</source>
        <translation>UTC-tid som HHMM</translation>
    </message>
    <message>
        <source>Last key code</source>
        <translation>Senaste tangentkod</translation>
    </message>
    <message>
        <source>The backup Bak.log could not be written. Close Kobalog without a backup?</source>
        <translation>Säkerhetskopian Bak.log kunde inte skrivas. Stänga Kobalog utan säkerhetskopia?</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Realtid</translation>
    </message>
    <message>
        <source>'%1' is not a Cabrillo log</source>
        <translation>'%1' är inte en Cabrillo-logg</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Kunde inte ställa in kalenderdatum eller tid</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About Kobalog input</source>
        <translation>Om Kobalog input</translation>
    </message>
    <message>
        <source>Written by the Kobalog developers, 2026</source>
        <translation>Skrivet av Kobalogs utvecklare, 2026</translation>
    </message>
</context>
</TS>