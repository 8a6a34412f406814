<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>AdifExport</name>
    <message>
        <source>The ADIF file was written without these QSOs and fields, which ADIF cannot hold as they stand:</source>
        <translation>ADIF failas įrašytas be šių QSO ir laukų, kurių ADIF negali išsaugoti tokių, kokie jie yra:</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Nežinoma klaida</translation>
    </message>
</context>
<context>
    <name>BackupNotice</name>
    <message>
        <source>Backup notice</source>
        <translation>Pranešimas apie atsarginę kopiją</translation>
    </message>
    <message>
        <source>The backup Bak.log could not be written. Autosave tries again every minute; this notice stays until a backup succeeds.</source>
        <translation>Atsarginės kopijos Bak.log nepavyko įrašyti. Automatinis įrašymas bando iš naujo kas minutę; šis pranešimas lieka, kol atsarginė kopija pavyks.</translation>
    </message>
    <message>
        <source>Autosave failed: %1 Retrying every minute.</source>
        <translation>Automatinis įrašymas nepavyko: %1 Bandoma iš naujo kas minutę.</translation>
    </message>
</context>
<context>
    <name>CheckTexts</name>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Patarimas</translation>
    </message>
    <message>
        <source>Log clean</source>
        <translation>Žurnalas tvarkingas</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation><numerusform>%n klaida</numerusform><numerusform>%n klaidos</numerusform><numerusform>%n klaidų</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation><numerusform>%n įspėjimas</numerusform><numerusform>%n įspėjimai</numerusform><numerusform>%n įspėjimų</numerusform></translation>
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
        <translation><numerusform>%n patarimas</numerusform><numerusform>%n patarimai</numerusform><numerusform>%n patarimų</numerusform></translation>
    </message>
</context>
<context>
    <name>DialogInteraction</name>
    <message>
        <source>Save Cabrillo Log</source>
        <translation>Įrašyti Cabrillo žurnalą</translation>
    </message>
    <message>
        <source>Export ADIF</source>
        <translation>Eksportuoti ADIF</translation>
    </message>
</context>
<context>
    <name>FindingListModel</name>
    <message>
        <source>Row</source>
        <translation>Eilutė</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Stulpelis</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Svarba</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Radinys</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>The log on the sheet could not be kept in the history: %1 Go on without keeping it?</source>
        <translation>Lape esančio žurnalo nepavyko išsaugoti istorijoje: %1 Tęsti jo neišsaugojus?</translation>
    </message>
</context>
<context>
    <name>LogCheckPanel</name>
    <message>
        <source>Log check</source>
        <translation>Žurnalo patikra</translation>
    </message>
    <message>
        <source>Log check findings</source>
        <translation>Žurnalo patikros radiniai</translation>
    </message>
    <message>
        <source>F7 lists the findings; F8 and Shift+F8 in the log sheet go to them</source>
        <translation>F7 parodo radinius; F8 ir Shift+F8 žurnalo lape pereina prie jų</translation>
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
        <translation>Laikas</translation>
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
        <translation>Korespondentas</translation>
    </message>
    <message>
        <source>RNr</source>
        <translation>GNr</translation>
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
        <translation>Žinomi šaukiniai</translation>
    </message>
</context>
<context>
    <name>ScoreTexts</name>
    <message>
        <source>Mults 40m:</source>
        <translation>Daugikliai 40m:</translation>
    </message>
    <message>
        <source>Mults 80m:</source>
        <translation>Daugikliai 80m:</translation>
    </message>
    <message>
        <source> All</source>
        <comment>the label of the sum row: four characters</comment>
        <translation>Visi</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Iš viso: %1</translation>
    </message>
    <message>
        <source>Band  QSO   Mults  Points</source>
        <comment>the column titles: each starts where the English one does (characters 1, 7, 13, 20)</comment>
        <translation>Diap. QSO   Daug.  Taškai</translation>
    </message>
</context>
<context>
    <name>SheetEditor</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Taisa</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Grąžinti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Iškirpti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Įdėti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Įterpti eilutę</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Šalinti eilutę</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Ieškoti...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Ieškoti kito</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Ieškoti ankstesnio</translation>
    </message>
    <message>
        <source>Renumber sent serials from here</source>
        <translation>Pernumeruoti siųstus eilės numerius nuo čia</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Ieškoti:</translation>
    </message>
    <message>
        <source>'%1' is not in the log sheet.</source>
        <translation>'%1' žurnalo lape nėra.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Data input</source>
        <translation>Stoties duomenys</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>Šaukinys</translation>
    </message>
    <message>
        <source>Contest</source>
        <translation>Varžybos</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>Daugiklis</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operatoriai</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Vardas</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresas</translation>
    </message>
    <message>
        <source>Address line 1</source>
        <translation>Adreso eilutė 1</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Adreso eilutė 2</translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation>Adreso eilutė 3</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>El. paštas</translation>
    </message>
    <message>
        <source>Soapbox</source>
        <translation>Komentarai</translation>
    </message>
    <message>
        <source>Log input</source>
        <translation>Žurnalo pildymas</translation>
    </message>
    <message>
        <source>Log sheet</source>
        <translation>Žurnalo lapas</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Diap.</translation>
    </message>
    <message>
        <source>Band 80 m</source>
        <translation>Diapazonas 80 m</translation>
    </message>
    <message>
        <source>Band 40 m</source>
        <translation>Diapazonas 40 m</translation>
    </message>
    <message>
        <source>AutoUpdate</source>
        <translation>Autoatnaujinimas</translation>
    </message>
    <message>
        <source>FastLogging</source>
        <translation>Greitas įvedimas</translation>
    </message>
    <message>
        <source>Contest date</source>
        <translation>Varžybų data</translation>
    </message>
    <message>
        <source>Year       Month   Day</source>
        <translation>Metai      Mėn.    Diena</translation>
    </message>
    <message>
        <source>Logging Window</source>
        <translation>Įvedimo langas</translation>
    </message>
    <message>
        <source>Default RST</source>
        <translation>Numat. RST</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Darbo rūšis</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Šaukinys</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Apsikeitimas</translation>
    </message>
    <message>
        <source>Manual Time</source>
        <translation>Rankinis laikas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Cabrillo log</source>
        <translation>Cabrillo žurnalas</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Taškai</translation>
    </message>
    <message>
        <source>Score report</source>
        <translation>Taškų ataskaita</translation>
    </message>
    <message>
        <source>Contest date text</source>
        <translation>Varžybų data tekstu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Failas</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Nuostatos</translation>
    </message>
    <message>
        <source>Check </source>
        <translation>Patikra </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pagalba</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Naujas</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Atverti...</translation>
    </message>
    <message>
        <source>Open Previous Log...</source>
        <translation>Atverti ankstesnį žurnalą...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Įrašyti kaip...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Baigti</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Realus laikas</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Automatinis įrašymas</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Apie...</translation>
    </message>
    <message>
        <source>Export ADIF...</source>
        <translation>Eksportuoti ADIF...</translation>
    </message>
    <message>
        <source>Exchange echo</source>
        <translation>Apsikeitimo aidas</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>UTC laikas</translation>
    </message>
    <message>
        <source>UTC time as HHMM</source>
        <translation>UTC laikas formatu HHMM</translation>
    </message>
    <message>
        <source>Last key code</source>
        <translation>Paskutinio klavišo kodas</translation>
    </message>
    <message>
        <source>The backup Bak.log could not be written. Close Kobalog without a backup?</source>
        <translation>Atsarginės kopijos Bak.log nepavyko įrašyti. Užverti Kobalog be atsarginės kopijos?</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Realus laikas</translation>
    </message>
    <message>
        <source>'%1' is not a Cabrillo log</source>
        <translation>'%1' nėra Cabrillo žurnalas</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Nepavyko nustatyti kalendoriaus datos ar laiko</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About Kobalog input</source>
        <translation>Apie Kobalog input</translation>
    </message>
    <message>
        <source>Written by the Kobalog developers, 2026</source>
        <translation>Parašė Kobalog kūrėjai, 2026</translation>
    </message>
</context>
</TS>