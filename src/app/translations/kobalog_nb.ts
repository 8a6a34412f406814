<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>AdifExport</name>
    <message>
        <source>The ADIF file was written without these QSOs and fields, which ADIF cannot hold as they stand:</source>
        <translation>ADIF-filen ble skrevet uten disse QSO-ene og feltene, som ADIF ikke kan romme slik de er:</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Ukjent feil</translation>
    </message>
</context>
<context>
    <name>BackupNotice</name>
    <message>
        <source>Backup notice</source>
        <translation>Varsel om sikkerhetskopi</translation>
    </message>
    <message>
        <source>The backup Bak.log could not be written. Autosave tries again every minute; this notice stays until a backup succeeds.</source>
        <translation>Sikkerhetskopien Bak.log kunne ikke skrives. Autolagring prøver igjen hvert minutt; dette varselet blir stående til en sikkerhetskopi lykkes.</translation>
    </message>
    <message>
        <source>Autosave failed: %1 Retrying every minute.</source>
        <translation>Autolagring mislyktes: %1 Prøver igjen hvert minutt.</translation>
    </message>
</context>
<context>
    <name>CheckTexts</name>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Log clean</source>
        <translation>Loggen er feilfri</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation><numerusform>%n feil</numerusform><numerusform>%n feil</numerusform></translation>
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
        <translation><numerusform>%n tips</numerusform><numerusform>%n tips</numerusform></translation>
    </message>
</context>
<context>
    <name>DialogInteraction</name>
    <message>
        <source>Save Cabrillo Log</source>
        <translation>Lagre Cabrillo-logg</translation>
    </message>
    <message>
        <source>Export ADIF</source>
        <translation>Eksporter ADIF</translation>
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
        <translation>Kolonne</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Alvor</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Funn</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>The log on the sheet could not be kept in the history: %1 Go on without keeping it?</source>
        <translation>Loggen på arket kunne ikke tas vare på i historikken: %1 Fortsette uten å ta vare på den?</translation>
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
        <translation>Funn i loggkontrollen</translation>
    </message>
    <message>
        <source>F7 lists the findings; F8 and Shift+F8 in the log sheet go to them</source>
        <translation>F7 viser funnene; F8 og Shift+F8 i loggarket går til dem</translation>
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
        <translation>Motstasjon</translation>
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
        <translation>Kjente kallesignaler</translation>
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
        <translation>Totalt: %1</translation>
    </message>
    <message>
        <source>Band  QSO   Mults  Points</source>
        <comment>the column titles: each starts where the English one does (characters 1, 7, 13, 20)</comment>
        <translation>Bånd  QSO   Mult   Poeng</translation>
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
        <translation>Angre</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gjør om</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Sett inn rad</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Slett rad</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Søk...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Søk neste</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Søk forrige</translation>
    </message>
    <message>
        <source>Renumber sent serials from here</source>
        <translation>Nummerer sendte serienumre på nytt herfra</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Søk:</translation>
    </message>
    <message>
        <source>'%1' is not in the log sheet.</source>
        <translation>'%1' finnes ikke i loggarket.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Data input</source>
        <translation>Stasjonsdata</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>Kallesignal</translation>
    </message>
    <message>
        <source>Contest</source>
        <translation>Konkurranse</translation>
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
        <translation>E-post</translation>
    </message>
    <message>
        <source>Soapbox</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Log input</source>
        <translation>Logging</translation>
    </message>
    <message>
        <source>Log sheet</source>
        <translation>Loggark</translation>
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
        <translation>Autooppdatering</translation>
    </message>
    <message>
        <source>FastLogging</source>
        <translation>Hurtiglogging</translation>
    </message>
    <message>
        <source>Contest date</source>
        <translation>Konkurransedato</translation>
    </message>
    <message>
        <source>Year       Month   Day</source>
        <translation>År         Måned   Dag</translation>
    </message>
    <message>
        <source>Logging Window</source>
        <translation>Loggvindu</translation>
    </message>
    <message>
        <source>Default RST</source>
        <translation>Standard-RST</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Sendingsart</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Kallesignal</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Utveksling</translation>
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
        <translation>Poeng</translation>
    </message>
    <message>
        <source>Score report</source>
        <translation>Poengrapport</translation>
    </message>
    <message>
        <source>Contest date text</source>
        <translation>Konkurransedato som tekst</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Oppsett</translation>
    </message>
    <message>
        <source>Check </source>
        <translation>Kontroll </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Åpne...</translation>
    </message>
    <message>
        <source>Open Previous Log...</source>
        <translation>Åpne tidligere logg...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Lagre som...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Sanntid</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Autolagring</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Export ADIF...</source>
        <translation>Eksporter ADIF...</translation>
    </message>
    <message>
        <source>Exchange echo</source>
        <translation>Utvekslingsekko</translation>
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
        <translation>Siste tastekode</translation>
    </message>
    <message>
        <source>The backup Bak.log could not be written. Close Kobalog without a backup?</source>
        <translation>Sikkerhetskopien Bak.log kunne ikke skrives. Lukke Kobalog uten sikkerhetskopi?</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Sanntid</translation>
    </message>
    <message>
        <source>'%1' is not a Cabrillo log</source>
        <translation>'%1' er ikke en Cabrillo-logg</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Kunne ikke stille inn kalenderdato eller tid</translation>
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
        <translation>Skrevet av Kobalog-utviklerne, 2026</translation>
    </message>
</context>
</TS>