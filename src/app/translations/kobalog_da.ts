<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AdifExport</name>
    <message>
        <source>The ADIF file was written without these QSOs and fields, which ADIF cannot hold as they stand:</source>
        <translation>ADIF-filen blev skrevet uden disse QSO'er og felter, som ADIF ikke kan rumme, som de er:</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Ukendt fejl</translation>
    </message>
</context>
<context>
    <name>BackupNotice</name>
    <message>
        <source>Backup notice</source>
        <translation>Besked om sikkerhedskopi</translation>
    </message>
    <message>
        <source>The backup Bak.log could not be written. Autosave tries again every minute; this notice stays until a backup succeeds.</source>
        <translation>Sikkerhedskopien Bak.log kunne ikke skrives. Autogem prøver igen hvert minut; denne besked bliver stående, indtil en sikkerhedskopi lykkes.</translation>
    </message>
    <message>
        <source>Autosave failed: %1 Retrying every minute.</source>
        <translation>Autogem mislykkedes: %1 Prøver igen hvert minut.</translation>
    </message>
</context>
<context>
    <name>CheckTexts</name>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Log clean</source>
        <translation>Loggen er fejlfri</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation><numerusform>%n fejl</numerusform><numerusform>%n fejl</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation><numerusform>%n advarsel</numerusform><numerusform>%n advarsler</numerusform></translation>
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
        <translation><numerusform>%n tip</numerusform><numerusform>%n tips</numerusform></translation>
    </message>
</context>
<context>
    <name>DialogInteraction</name>
    <message>
        <source>Save Cabrillo Log</source>
        <translation>Gem Cabrillo-log</translation>
    </message>
    <message>
        <source>Export ADIF</source>
        <translation>Eksportér ADIF</translation>
    </message>
</context>
<context>
    <name>FindingListModel</name>
    <message>
        <source>Row</source>
        <translation>Række</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolonne</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Alvor</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Fund</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>The log on the sheet could not be kept in the history: %1 Go on without keeping it?</source>
        <translation>Loggen på arket kunne ikke gemmes i historikken: %1 Fortsæt uden at gemme den?</translation>
    </message>
</context>
<context>
    <name>LogCheckPanel</name>
    <message>
        <source>Log check</source>
        <translation>Logkontrol</translation>
    </message>
    <message>
        <source>Log check findings</source>
        <translation>Logkontrollens fund</translation>
    </message>
    <message>
        <source>F7 lists the findings; F8 and Shift+F8 in the log sheet go to them</source>
        <translation>F7 viser fundene; F8 og Shift+F8 i logarket går til dem</translation>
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
        <translation>Modstation</translation>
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
        <translation>Kendte kaldesignaler</translation>
    </message>
</context>
<context>
    <name>ScoreTexts</name>
    <message>
        <source>Mults 40m:</source>
        <translation>Multiplikatorer 40m:</translation>
    </message>
    <message>
        <source>Mults 80m:</source>
        <translation>Multiplikatorer 80m:</translation>
    </message>
    <message>
        <source> All</source>
        <comment>the label of the sum row: four characters</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>I alt: %1</translation>
    </message>
    <message>
        <source>Band  QSO   Mults  Points</source>
        <comment>the column titles: each starts where the English one does (characters 1, 7, 13, 20)</comment>
        <translation>Bånd  QSO   Mult   Point</translation>
    </message>
</context>
<context>
    <name>SheetEditor</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Indsæt række</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Slet række</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Søg...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Søg næste</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Søg forrige</translation>
    </message>
    <message>
        <source>Renumber sent serials from here</source>
        <translation>Omnummerér sendte serienumre herfra</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Søg:</translation>
    </message>
    <message>
        <source>'%1' is not in the log sheet.</source>
        <translation>'%1' findes ikke i logarket.</translation>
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
        <translation>Kaldesignal</translation>
    </message>
    <message>
        <source>Contest</source>
        <translation>Konkurrence</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>Mult</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operatører</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address line 1</source>
        <translation>Adresselinje 1</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Adresselinje 2</translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation>Adresselinje 3</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Soapbox</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Log input</source>
        <translation>Logning</translation>
    </message>
    <message>
        <source>Log sheet</source>
        <translation>Logark</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bånd</translation>
    </message>
    <message>
        <source>Band 80 m</source>
        <translation>Bånd 80 m</translation>
    </message>
    <message>
        <source>Band 40 m</source>
        <translation>Bånd 40 m</translation>
    </message>
    <message>
        <source>AutoUpdate</source>
        <translation>Autoopdatering</translation>
    </message>
    <message>
        <source>FastLogging</source>
        <translation>Hurtiglogning</translation>
    </message>
    <message>
        <source>Contest date</source>
        <translation>Konkurrencedato</translation>
    </message>
    <message>
        <source>Year       Month   Day</source>
        <translation>År         Måned   Dag</translation>
    </message>
    <message>
        <source>Logging Window</source>
        <translation>Logvindue</translation>
    </message>
    <message>
        <source>Default RST</source>
        <translation>Standard-RST</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Sendeart</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Kaldesignal</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Udveksling</translation>
    </message>
    <message>
        <source>Manual Time</source>
        <translation>Manuel tid</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Cabrillo log</source>
        <translation>Cabrillo-log</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Score report</source>
        <translation>Pointrapport</translation>
    </message>
    <message>
        <source>Contest date text</source>
        <translation>Konkurrencedato som tekst</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Opsætning</translation>
    </message>
    <message>
        <source>Check </source>
        <translation>Kontrol </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Åbn...</translation>
    </message>
    <message>
        <source>Open Previous Log...</source>
        <translation>Åbn tidligere log...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Gem som...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Realtid</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Autogem</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Export ADIF...</source>
        <translation>Eksportér ADIF...</translation>
    </message>
    <message>
        <source>Exchange echo</source>
        <translation>Udvekslingsekko</translation>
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
        <translation>Sidste tastkode</translation>
    </message>
    <message>
        <source>The backup Bak.log could not be written. Close Kobalog without a backup?</source>
        <translation>Sikkerhedskopien Bak.log kunne ikke skrives. Luk Kobalog uden sikkerhedskopi?</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Realtid</translation>
    </message>
    <message>
        <source>'%1' is not a Cabrillo log</source>
        <translation>'%1' er ikke en Cabrillo-log</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Kunne ikke indstille kalenderdato eller tid</translation>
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
        <translation>Skrevet af Kobalog-udviklerne, 2026</translation>
    </message>
</context>
</TS>