<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>AdifExport</name>
    <message>
        <source>The ADIF file was written without these QSOs and fields, which ADIF cannot hold as they stand:</source>
        <translation>ADIF-fail kirjutati ilma nende QSO-de ja väljadeta, mida ADIF sellisel kujul hoida ei saa:</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Tundmatu viga</translation>
    </message>
</context>
<context>
    <name>BackupNotice</name>
    <message>
        <source>Backup notice</source>
        <translation>Varukoopia teade</translation>
    </message>
    <message>
        <source>The backup Bak.log could not be written. Autosave tries again every minute; this notice stays until a backup succeeds.</source>
        <translation>Varukoopiat Bak.log ei õnnestunud kirjutada. Automaatsalvestus proovib iga minuti järel uuesti; see teade jääb alles, kuni varukoopia õnnestub.</translation>
    </message>
    <message>
        <source>Autosave failed: %1 Retrying every minute.</source>
        <translation>Automaatsalvestus ebaõnnestus: %1 Proovitakse iga minuti järel uuesti.</translation>
    </message>
</context>
<context>
    <name>CheckTexts</name>
    <message>
        <source>Error</source>
        <translation>Viga</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Hoiatus</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Vihje</translation>
    </message>
    <message>
        <source>Log clean</source>
        <translation>Logi on korras</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation><numerusform>%n viga</numerusform><numerusform>%n viga</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation><numerusform>%n hoiatus</numerusform><numerusform>%n hoiatust</numerusform></translation>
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
        <translation><numerusform>%n vihje</numerusform><numerusform>%n vihjet</numerusform></translation>
    </message>
</context>
<context>
    <name>DialogInteraction</name>
    <message>
        <source>Save Cabrillo Log</source>
        <translation>Salvesta Cabrillo logi</translation>
    </message>
    <message>
        <source>Export ADIF</source>
        <translation>Ekspordi ADIF</translation>
    </message>
</context>
<context>
    <name>FindingListModel</name>
    <message>
        <source>Row</source>
        <translation>Rida</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Veerg</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Raskus</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Leid</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>The log on the sheet could not be kept in the history: %1 Go on without keeping it?</source>
        <translation>Lehel olevat logi ei õnnestunud ajalukku talletada: %1 Kas jätkata ilma talletamata?</translation>
    </message>
</context>
<context>
    <name>LogCheckPanel</name>
    <message>
        <source>Log check</source>
        <translation>Logi kontroll</translation>
    </message>
    <message>
        <source>Log check findings</source>
        <translation>Logi kontrolli leiud</translation>
    </message>
    <message>
        <source>F7 lists the findings; F8 and Shift+F8 in the log sheet go to them</source>
        <translation>F7 näitab leide; F8 ja Shift+F8 logilehel viivad nendeni</translation>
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
        <translation>Aeg</translation>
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
        <translation>Korrespondent</translation>
    </message>
    <message>
        <source>RNr</source>
        <translation>VNr</translation>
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
        <translation>Tuntud kutsungid</translation>
    </message>
</context>
<context>
    <name>ScoreTexts</name>
    <message>
        <source>Mults 40m:</source>
        <translation>Kordajad 40m:</translation>
    </message>
    <message>
        <source>Mults 80m:</source>
        <translation>Kordajad 80m:</translation>
    </message>
    <message>
        <source> All</source>
        <comment>the label of the sum row: four characters</comment>
        <translation>Kõik</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Kokku: %1</translation>
    </message>
    <message>
        <source>Band  QSO   Mults  Points</source>
        <comment>the column titles: each starts where the English one does (characters 1, 7, 13, 20)</comment>
        <translation>Bänd  QSO   Kord.  Punktid</translation>
    </message>
</context>
<context>
    <name>SheetEditor</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muuda</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Võta tagasi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uuesti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Lõika</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Kleebi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Lisa rida</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Kustuta rida</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Otsi...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Otsi järgmine</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Otsi eelmine</translation>
    </message>
    <message>
        <source>Renumber sent serials from here</source>
        <translation>Nummerda saadetud järjekorranumbrid siit alates ümber</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Otsi:</translation>
    </message>
    <message>
        <source>'%1' is not in the log sheet.</source>
        <translation>'%1' ei ole logilehel.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Data input</source>
        <translation>Jaama andmed</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>Kutsung</translation>
    </message>
    <message>
        <source>Contest</source>
        <translation>Võistlus</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Klass</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>Kordaja</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operaatorid</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Aadress</translation>
    </message>
    <message>
        <source>Address line 1</source>
        <translation>Aadressi rida 1</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Aadressi rida 2</translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation>Aadressi rida 3</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Soapbox</source>
        <translation>Kommentaarid</translation>
    </message>
    <message>
        <source>Log input</source>
        <translation>Logimine</translation>
    </message>
    <message>
        <source>Log sheet</source>
        <translation>Logileht</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bänd</translation>
    </message>
    <message>
        <source>Band 80 m</source>
        <translation>Bänd 80 m</translation>
    </message>
    <message>
        <source>Band 40 m</source>
        <translation>Bänd 40 m</translation>
    </message>
    <message>
        <source>AutoUpdate</source>
        <translation>Automaatuuendus</translation>
    </message>
    <message>
        <source>FastLogging</source>
        <translation>Kiirlogimine</translation>
    </message>
    <message>
        <source>Contest date</source>
        <translation>Võistluse kuupäev</translation>
    </message>
    <message>
        <source>Year       Month   Day</source>
        <translation>Aasta      Kuu     Päev</translation>
    </message>
    <message>
        <source>Logging Window</source>
        <translation>Logimisaken</translation>
    </message>
    <message>
        <source>Default RST</source>
        <translation>Vaike-RST</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Töö liik</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Kutsung</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Vahetus</translation>
    </message>
    <message>
        <source>Manual Time</source>
        <translation>Käsitsi aeg</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aeg</translation>
    </message>
    <message>
        <source>Cabrillo log</source>
        <translation>Cabrillo logi</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktid</translation>
    </message>
    <message>
        <source>Score report</source>
        <translation>Punktiaruanne</translation>
    </message>
    <message>
        <source>Contest date text</source>
        <translation>Võistluse kuupäev tekstina</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fail</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Seadistus</translation>
    </message>
    <message>
        <source>Check </source>
        <translation>Kontroll </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Abi</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uus</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ava...</translation>
    </message>
    <message>
        <source>Open Previous Log...</source>
        <translation>Ava varasem logi...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvesta kui...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Välju</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Reaalaeg</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Automaatsalvestus</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Teave...</translation>
    </message>
    <message>
        <source>Export ADIF...</source>
        <translation>Ekspordi ADIF...</translation>
    </message>
    <message>
        <source>Exchange echo</source>
        <translation>Vahetuse kaja</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>UTC aeg</translation>
    </message>
    <message>
        <source>UTC time as HHMM</source>
        <translation>UTC aeg kujul HHMM</translation>
    </message>
    <message>
        <source>Last key code</source>
        <translation>Viimase klahvi kood</translation>
    </message>
    <message>
        <source>The backup Bak.log could not be written. Close Kobalog without a backup?</source>
        <translation>Varukoopiat Bak.log ei õnnestunud kirjutada. Kas sulgeda Kobalog ilma varukoopiata?</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Reaalaeg</translation>
    </message>
    <message>
        <source>'%1' is not a Cabrillo log</source>
        <translation>'%1' ei ole Cabrillo logi</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Kalendri kuupäeva või aega ei õnnestunud seada</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About Kobalog input</source>
        <translation>Teave: Kobalog input</translation>
    </message>
    <message>
        <source>Written by the Kobalog developers, 2026</source>
        <translation>Kirjutanud Kobalogi arendajad, 2026</translation>
    </message>
</context>
</TS>