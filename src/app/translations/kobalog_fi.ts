<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AdifExport</name>
    <message>
        <source>The ADIF file was written without these QSOs and fields, which ADIF cannot hold as they stand:</source>
        <translation>ADIF-tiedosto kirjoitettiin ilman näitä QSO:ita ja kenttiä, joita ADIF ei voi tallentaa sellaisinaan:</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Tuntematon virhe</translation>
    </message>
</context>
<context>
    <name>BackupNotice</name>
    <message>
        <source>Backup notice</source>
        <translation>Varmuuskopioilmoitus</translation>
    </message>
    <message>
        <source>The backup Bak.log could not be written. Autosave tries again every minute; this notice stays until a backup succeeds.</source>
        <translation>Varmuuskopiota Bak.log ei voitu kirjoittaa. Automaattitallennus yrittää uudelleen minuutin välein; tämä ilmoitus pysyy, kunnes varmuuskopiointi onnistuu.</translation>
    </message>
    <message>
        <source>Autosave failed: %1 Retrying every minute.</source>
        <translation>Automaattitallennus epäonnistui: %1 Yritetään uudelleen minuutin välein.</translation>
    </message>
</context>
<context>
    <name>CheckTexts</name>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Vihje</translation>
    </message>
    <message>
        <source>Log clean</source>
        <translation>Loki kunnossa</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation><numerusform>%n virhe</numerusform><numerusform>%n virhettä</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation><numerusform>%n varoitus</numerusform><numerusform>%n varoitusta</numerusform></translation>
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
        <translation><numerusform>%n vihje</numerusform><numerusform>%n vihjettä</numerusform></translation>
    </message>
</context>
<context>
    <name>DialogInteraction</name>
    <message>
        <source>Save Cabrillo Log</source>
        <translation>Tallenna Cabrillo-loki</translation>
    </message>
    <message>
        <source>Export ADIF</source>
        <translation>Vie ADIF</translation>
    </message>
</context>
<context>
    <name>FindingListModel</name>
    <message>
        <source>Row</source>
        <translation>Rivi</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Sarake</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Vakavuus</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Havainto</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>The log on the sheet could not be kept in the history: %1 Go on without keeping it?</source>
        <translation>Lokia ei voitu säilyttää historiassa: %1 Jatketaanko säilyttämättä?</translation>
    </message>
</context>
<context>
    <name>LogCheckPanel</name>
    <message>
        <source>Log check</source>
        <translation>Lokin tarkistus</translation>
    </message>
    <message>
        <source>Log check findings</source>
        <translation>Lokin tarkistuksen havainnot</translation>
    </message>
    <message>
        <source>F7 lists the findings; F8 and Shift+F8 in the log sheet go to them</source>
        <translation>F7 näyttää havainnot; F8 ja Shift+F8 lokilehdellä siirtävät niihin</translation>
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
        <translation>Aika</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>TNr</source>
        <translation>LNr</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>MSG</translation>
    </message>
    <message>
        <source>Call Worked</source>
        <translation>Vasta-asema</translation>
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
        <translation>Tunnetut tunnukset</translation>
    </message>
</context>
<context>
    <name>ScoreTexts</name>
    <message>
        <source>Mults 40m:</source>
        <translation>Kertoimet 40m:</translation>
    </message>
    <message>
        <source>Mults 80m:</source>
        <translation>Kertoimet 80m:</translation>
    </message>
    <message>
        <source> All</source>
        <comment>the label of the sum row: four characters</comment>
        <translation>Yht.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Yhteensä: %1</translation>
    </message>
    <message>
        <source>Band  QSO   Mults  Points</source>
        <comment>the column titles: each starts where the English one does (characters 1, 7, 13, 20)</comment>
        <translation>Bandi QSO   Kert.  Pisteet</translation>
    </message>
</context>
<context>
    <name>SheetEditor</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Lisää rivi</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Poista rivi</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Etsi...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Etsi seuraava</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Etsi edellinen</translation>
    </message>
    <message>
        <source>Renumber sent serials from here</source>
        <translation>Numeroi lähetetyt sarjanumerot uudelleen tästä alkaen</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Etsi:</translation>
    </message>
    <message>
        <source>'%1' is not in the log sheet.</source>
        <translation>'%1' ei löydy lokilehdeltä.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Data input</source>
        <translation>Aseman tiedot</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>Tunnus</translation>
    </message>
    <message>
        <source>Contest</source>
        <translation>Kilpailu</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>Kerroin</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operaattorit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Address line 1</source>
        <translation>Osoiterivi 1</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Osoiterivi 2</translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation>Osoiterivi 3</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Sähköposti</translation>
    </message>
    <message>
        <source>Soapbox</source>
        <translation>Kommentit</translation>
    </message>
    <message>
        <source>Log input</source>
        <translation>Lokin syöttö</translation>
    </message>
    <message>
        <source>Log sheet</source>
        <translation>Lokilehti</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bandi</translation>
    </message>
    <message>
        <source>Band 80 m</source>
        <translation>Bandi 80 m</translation>
    </message>
    <message>
        <source>Band 40 m</source>
        <translation>Bandi 40 m</translation>
    </message>
    <message>
        <source>AutoUpdate</source>
        <translation>Autopäivitys</translation>
    </message>
    <message>
        <source>FastLogging</source>
        <translation>Pikaloggaus</translation>
    </message>
    <message>
        <source>Contest date</source>
        <translation>Kilpailupäivä</translation>
    </message>
    <message>
        <source>Year       Month   Day</source>
        <translation>Vuosi      Kk      Pv</translation>
    </message>
    <message>
        <source>Logging Window</source>
        <translation>Loggausikkuna</translation>
    </message>
    <message>
        <source>Default RST</source>
        <translation>Oletus-RST</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Lähetelaji</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Tunnus</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Sanoma</translation>
    </message>
    <message>
        <source>Manual Time</source>
        <translation>Aika käsin</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Cabrillo log</source>
        <translation>Cabrillo-loki</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pisteet</translation>
    </message>
    <message>
        <source>Score report</source>
        <translation>Pisteraportti</translation>
    </message>
    <message>
        <source>Contest date text</source>
        <translation>Kilpailupäivän teksti</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>Check </source>
        <translation>Tarkistus </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Avaa...</translation>
    </message>
    <message>
        <source>Open Previous Log...</source>
        <translation>Avaa aiempi loki...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Tallenna nimellä...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Reaaliaika</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Automaattitallennus</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Tietoja...</translation>
    </message>
    <message>
        <source>Export ADIF...</source>
        <translation>Vie ADIF...</translation>
    </message>
    <message>
        <source>Exchange echo</source>
        <translation>Sanoman kaiku</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>UTC-aika</translation>
    </message>
    <message>
        <source>UTC time as HHMM</source>
        <translation>UTC-aika muodossa HHMM</translation>
    </message>
    <message>
        <source>Last key code</source>
        <translation>Viimeisen näppäimen koodi</translation>
    </message>
    <message>
        <source>The backup Bak.log could not be written. Close Kobalog without a backup?</source>
        <translation>Varmuuskopiota Bak.log ei voitu kirjoittaa. Suljetaanko Kobalog ilman varmuuskopiota?</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Reaaliaika</translation>
    </message>
    <message>
        <source>'%1' is not a Cabrillo log</source>
        <translation>'%1' ei ole Cabrillo-loki</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Kalenterin päivää tai aikaa ei voitu asettaa</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About Kobalog input</source>
        <translation>Tietoja: Kobalog input</translation>
    </message>
    <message>
        <source>Written by the Kobalog developers, 2026</source>
        <translation>Kirjoittaneet Kobalogin kehittäjät, 2026</translation>
    </message>
</context>
</TS>