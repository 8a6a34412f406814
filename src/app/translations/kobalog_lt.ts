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
    <name>AdifImport</name>
    <message>
        <source>Reading %1...</source>
        <translation>Skaitomas %1...</translation>
    </message>
    <message>
        <source>The file holds QSOs of several contests. Which contest do you want to import?</source>
        <translation>Faile yra kelių varžybų QSO. Kurias varžybas importuoti?</translation>
    </message>
    <message>
        <source>The file holds QSOs of several days. Which day do you want to import?</source>
        <translation>Faile yra kelių dienų QSO. Kurią dieną importuoti?</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Nepavyko nustatyti kalendoriaus datos ar laiko</translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs</source>
        <translation>
            <numerusform>%n QSO</numerusform>
            <numerusform>%n QSO</numerusform>
            <numerusform>%n QSO</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdifTexts</name>
    <message>
        <source>Left out, as a value could not be read:</source>
        <translation>Praleista, nes nepavyko perskaityti reikšmės:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>ir dar %1.</translation>
    </message>
    <message>
        <source>record %1 (%2): no %3</source>
        <translation>įrašas %1 (%2): nėra %3</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a date</source>
        <translation>įrašas %1 (%2): %3 &apos;%4&apos; nėra data</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a time</source>
        <translation>įrašas %1 (%2): %3 &apos;%4&apos; nėra laikas</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a number</source>
        <translation>įrašas %1 (%2): %3 &apos;%4&apos; nėra skaičius</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a frequency in MHz</source>
        <translation>įrašas %1 (%2): %3 &apos;%4&apos; nėra dažnis megahercais</translation>
    </message>
    <message>
        <source>record %1 (%2): no FREQ or BAND</source>
        <translation>įrašas %1 (%2): nėra nei FREQ, nei BAND</translation>
    </message>
    <message>
        <source>record %1: the length of &lt;%2&gt; runs past the end of the file</source>
        <translation>įrašas %1: lauko &lt;%2&gt; ilgis siekia už failo pabaigos</translation>
    </message>
    <message>
        <source>record %1: no &lt;EOR&gt; before the end of the file</source>
        <translation>įrašas %1: prieš failo pabaigą nėra &lt;EOR&gt;</translation>
    </message>
    <message>
        <source>%1 (not ASCII)</source>
        <translation>%1 (ne ASCII)</translation>
    </message>
    <message>
        <source>%1 (callsign not ASCII)</source>
        <translation>%1 (šaukinys ne ASCII)</translation>
    </message>
    <message>
        <source>%1 (more than one operator)</source>
        <translation>%1 (daugiau nei vienas operatorius)</translation>
    </message>
    <message>
        <source>%1 (outside the amateur bands)</source>
        <translation>%1 (už radijo mėgėjų diapazonų ribų)</translation>
    </message>
    <message>
        <source>%1 (not a valid value)</source>
        <translation>%1 (netinkama reikšmė)</translation>
    </message>
    <message>
        <source>%1: every QSO</source>
        <translation>%1: kiekvienas QSO</translation>
    </message>
    <message>
        <source>%1: row %2</source>
        <translation>%1: eilutė %2</translation>
    </message>
    <message>
        <source>%1: rows %2</source>
        <translation>%1: eilutės %2</translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 more</source>
        <translation>%1: eilutės %2 ir dar %3</translation>
    </message>
    <message>
        <source>Taken with the cell left empty, as a value could not be read:</source>
        <translation>Paimta su tuščiu langeliu, nes nepavyko perskaityti reikšmės:</translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs of %1 came onto the log sheet.</source>
        <translation>
            <numerusform>Į žurnalo lapą perkelta QSO: %n (%1).</numerusform>
            <numerusform>Į žurnalo lapą perkelta QSO: %n (%1).</numerusform>
            <numerusform>Į žurnalo lapą perkelta QSO: %n (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>įrašų faile: %n</numerusform>
            <numerusform>įrašų faile: %n</numerusform>
            <numerusform>įrašų faile: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records without CALL.</source>
        <translation>
            <numerusform>Praleisti įrašai be CALL: %n.</numerusform>
            <numerusform>Praleisti įrašai be CALL: %n.</numerusform>
            <numerusform>Praleisti įrašai be CALL: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records of another contest.</source>
        <translation>
            <numerusform>Praleisti kitų varžybų įrašai: %n.</numerusform>
            <numerusform>Praleisti kitų varžybų įrašai: %n.</numerusform>
            <numerusform>Praleisti kitų varžybų įrašai: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records on another band.</source>
        <translation>
            <numerusform>Praleisti kitų diapazonų įrašai: %n.</numerusform>
            <numerusform>Praleisti kitų diapazonų įrašai: %n.</numerusform>
            <numerusform>Praleisti kitų diapazonų įrašai: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records in another mode.</source>
        <translation>
            <numerusform>Praleisti kitų darbo rūšių įrašai: %n.</numerusform>
            <numerusform>Praleisti kitų darbo rūšių įrašai: %n.</numerusform>
            <numerusform>Praleisti kitų darbo rūšių įrašai: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records of another day.</source>
        <translation>
            <numerusform>Praleisti kitų dienų įrašai: %n.</numerusform>
            <numerusform>Praleisti kitų dienų įrašai: %n.</numerusform>
            <numerusform>Praleisti kitų dienų įrašai: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frequencies were rounded down to a whole kHz, as rounding up would cross an edge of the contest&apos;s bands or segments.</source>
        <translation>
            <numerusform>%n dažnis suapvalintas žemyn iki sveikų kHz, nes apvalinant aukštyn būtų peržengta varžybų juostos ar segmento riba.</numerusform>
            <numerusform>%n dažniai suapvalinti žemyn iki sveikų kHz, nes apvalinant aukštyn būtų peržengta varžybų juostos ar segmento riba.</numerusform>
            <numerusform>%n dažniai suapvalinti žemyn iki sveikų kHz, nes apvalinant aukštyn būtų peržengta varžybų juostos ar segmento riba.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs came without a received exchange: none in SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE or COMMENT.</source>
        <translation>
            <numerusform>%n QSO atėjo be priimto pasikeitimo: jo nėra laukuose SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE ar COMMENT.</numerusform>
            <numerusform>%n QSO atėjo be priimtų pasikeitimų: jų nėra laukuose SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE ar COMMENT.</numerusform>
            <numerusform>%n QSO atėjo be priimtų pasikeitimų: jų nėra laukuose SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE ar COMMENT.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>QSO %1 logged: %2, %3 %4 %5</source>
        <translation>QSO %1 įrašytas: %2, %3 %4 %5</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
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
    <name>CellFocus</name>
    <message>
        <source>%1: blank</source>
        <translation>%1: tuščia</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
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
    <message>
        <source>Dupe: %1 already worked on %2 m (%3)</source>
        <translation>Pakartotinis QSO: %1 jau yra žurnale %2 m diapazone (%3)</translation>
    </message>
    <message>
        <source>Dupe: %1 already worked on %2 m in this period (%3)</source>
        <translation>Pakartotinis QSO: %1 jau yra žurnale %2 m diapazone šiame periode (%3)</translation>
    </message>
    <message>
        <source>Dupe: %1 already worked on %2 m in this part (%3)</source>
        <translation>Pakartotinis QSO: %1 jau yra žurnale %2 m diapazone šioje dalyje (%3)</translation>
    </message>
    <message>
        <source>%1 already worked on %2 m in another period (%3): a new QSO if this contest has %4-minute periods, as %5 do; a dupe if it allows one QSO per band</source>
        <translation>%1 jau yra žurnale %2 m diapazone kitame periode (%3): naujas QSO, jei varžybose yra %4 minučių periodai, kaip %5; pakartotinis QSO, jei leidžiamas vienas QSO diapazone</translation>
    </message>
    <message>
        <source>No callsign: this row is neither written to the log file nor counted in the score</source>
        <translation>Nėra šaukinio: ši eilutė neįrašoma į žurnalo failą ir neįskaičiuojama į taškus</translation>
    </message>
    <message>
        <source>No frequency: this QSO is not written to the log file</source>
        <translation>Nėra dažnio: šis QSO neįrašomas į žurnalo failą</translation>
    </message>
    <message>
        <source>Not written to the log file: the row has neither a frequency nor a callsign</source>
        <translation>Neįrašoma į žurnalo failą: eilutėje nėra nei dažnio, nei šaukinio</translation>
    </message>
    <message>
        <source>Frequency &apos;%1&apos; is not a whole number of kHz such as 3525: the score cannot be computed</source>
        <translation>Dažnis &apos;%1&apos; nėra sveikas kHz skaičius, pvz., 3525: taškų apskaičiuoti negalima</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the 80 m (%2 kHz) and 40 m (%3 kHz) bands</source>
        <translation>Dažnis %1 kHz yra už 80 m (%2 kHz) ir 40 m (%3 kHz) diapazonų ribų</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the contest&apos;s CW segments %2: the QSO scores no points</source>
        <translation>Dažnis %1 kHz yra už varžybų CW segmentų %2 ribų: QSO taškų neduoda</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the contest&apos;s SSB segments %2: the QSO scores no points</source>
        <translation>Dažnis %1 kHz yra už varžybų SSB segmentų %2 ribų: QSO taškų neduoda</translation>
    </message>
    <message>
        <source>Time &apos;%1&apos; is not a UTC time HHMM from 0000 to 2359</source>
        <translation>Laikas &apos;%1&apos; nėra UTC laikas HHMM formatu nuo 0000 iki 2359</translation>
    </message>
    <message>
        <source>Time %1 is earlier than %2 of the QSO before (%3)</source>
        <translation>Laikas %1 ankstesnis nei ankstesnio QSO laikas %2 (%3)</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest&apos;s %4 minutes, the QSO scores nothing</source>
        <translation>Laikas %1 yra daugiau nei %4 min. po pirmojo QSO %2 (%3): už varžybų trukmės (%4 min.) ribų, QSO taškų neduoda</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest if it lasts %4 minutes, as %5 do</source>
        <translation>Laikas %1 yra daugiau nei %4 min. po pirmojo QSO %2 (%3): už varžybų ribų, jei jos trunka %4 min., kaip %5</translation>
    </message>
    <message>
        <source>Callsign &apos;%1&apos; does not look like a callsign such as OH2ABC or OH2ABC/P</source>
        <translation>Šaukinys &apos;%1&apos; nepanašus į šaukinį, pvz., OH2ABC ar OH2ABC/P</translation>
    </message>
    <message>
        <source>No sent report: a CW report has three digits such as 599</source>
        <translation>Nėra siųsto raporto: CW raportą sudaro trys skaitmenys, pvz., 599</translation>
    </message>
    <message>
        <source>No sent report: a phone report has two digits such as 59</source>
        <translation>Nėra siųsto raporto: telefonijos raportą sudaro du skaitmenys, pvz., 59</translation>
    </message>
    <message>
        <source>Sent report &apos;%1&apos; is not a CW report: a CW report has three digits such as 599</source>
        <translation>Siųstas raportas &apos;%1&apos; nėra CW raportas: CW raportą sudaro trys skaitmenys, pvz., 599</translation>
    </message>
    <message>
        <source>Sent report &apos;%1&apos; is not a phone report: a phone report has two digits such as 59</source>
        <translation>Siųstas raportas &apos;%1&apos; nėra telefonijos raportas: telefonijos raportą sudaro du skaitmenys, pvz., 59</translation>
    </message>
    <message>
        <source>No received report: a CW report has three digits such as 599</source>
        <translation>Nėra gauto raporto: CW raportą sudaro trys skaitmenys, pvz., 599</translation>
    </message>
    <message>
        <source>No received report: a phone report has two digits such as 59</source>
        <translation>Nėra gauto raporto: telefonijos raportą sudaro du skaitmenys, pvz., 59</translation>
    </message>
    <message>
        <source>Received report &apos;%1&apos; is not a CW report: a CW report has three digits such as 599</source>
        <translation>Gautas raportas &apos;%1&apos; nėra CW raportas: CW raportą sudaro trys skaitmenys, pvz., 599</translation>
    </message>
    <message>
        <source>Received report &apos;%1&apos; is not a phone report: a phone report has two digits such as 59</source>
        <translation>Gautas raportas &apos;%1&apos; nėra telefonijos raportas: telefonijos raportą sudaro du skaitmenys, pvz., 59</translation>
    </message>
    <message>
        <source>No sent serial number</source>
        <translation>Nėra siųsto eilės numerio</translation>
    </message>
    <message>
        <source>Sent serial &apos;%1&apos; is not a number</source>
        <translation>Siųstas eilės numeris &apos;%1&apos; nėra skaičius</translation>
    </message>
    <message>
        <source>Sent serial %1 on the first QSO: serial numbers start at 001</source>
        <translation>Siųstas eilės numeris %1 pirmajame QSO: eilės numeriai prasideda nuo 001</translation>
    </message>
    <message>
        <source>Sent serial %1 does not follow %2 of the QSO before (%3): expected %4</source>
        <translation>Siųstas eilės numeris %1 neseka po ankstesnio QSO numerio %2 (%3): tikėtasi %4</translation>
    </message>
    <message>
        <source>No sent region code</source>
        <translation>Nėra siųsto regiono kodo</translation>
    </message>
    <message>
        <source>Sent region %1 differs from your own region %2</source>
        <translation>Siųstas regionas %1 skiriasi nuo jūsų regiono %2</translation>
    </message>
    <message>
        <source>No received serial number</source>
        <translation>Nėra gauto eilės numerio</translation>
    </message>
    <message>
        <source>Received serial &apos;%1&apos; is not a number</source>
        <translation>Gautas eilės numeris &apos;%1&apos; nėra skaičius</translation>
    </message>
    <message>
        <source>No received region code</source>
        <translation>Nėra gauto regiono kodo</translation>
    </message>
    <message>
        <source>Region &apos;%1&apos; is not in this contest&apos;s multiplier list: it scores no multiplier</source>
        <translation>Regiono &apos;%1&apos; nėra šių varžybų daugiklių sąraše: jis daugiklio neduoda</translation>
    </message>
    <message>
        <source>%1: no country has the prefix %2</source>
        <translation>%1: jokia šalis neturi prefikso %2</translation>
    </message>
    <message>
        <source>%1: no country has the prefix %2 (a zero for the letter O?)</source>
        <translation>%1: jokia šalis neturi prefikso %2 (nulis vietoj raidės O?)</translation>
    </message>
    <message>
        <source>%1 is in %2: QSOs outside the NRAU countries score 0</source>
        <translation>%1 yra šalyje %2: QSO už NRAU šalių ribų duoda 0 taškų</translation>
    </message>
    <message>
        <source>Region %1 is a code of %2, but %3 is in %4</source>
        <translation>Regionas %1 yra šalies %2 kodas, bet %3 yra šalyje %4</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2?</source>
        <translation>%1 nėra jūsų ankstesniuose žurnaluose; gal turėjote omenyje %2?</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2 or %3?</source>
        <translation>%1 nėra jūsų ankstesniuose žurnaluose; gal turėjote omenyje %2 ar %3?</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2, %3 or %4?</source>
        <translation>%1 nėra jūsų ankstesniuose žurnaluose; gal turėjote omenyje %2, %3 ar %4?</translation>
    </message>
    <message>
        <source>Time %1 is outside the contest&apos;s hours %2 in %3: the QSO scores no points</source>
        <translation>Laikas %1 yra už varžybų laiko %2 ribų %3 m.: QSO taškų neduoda</translation>
    </message>
    <message>
        <source>The log&apos;s date %1 is not the contest&apos;s day: %2</source>
        <translation>Žurnalo data %1 nėra varžybų diena: %2</translation>
    </message>
    <message>
        <source>Own region %1 worked on 40m: it does not count</source>
        <translation>Savas regionas %1 40 m diapazone kaip daugiklis neįskaitomas</translation>
    </message>
    <message>
        <source>Own region %1 worked on 80m: it does not count</source>
        <translation>Savas regionas %1 80 m diapazone kaip daugiklis neįskaitomas</translation>
    </message>
    <message>
        <source>Own region %1 worked on 40m and 80m: it does not count</source>
        <translation>Savas regionas %1 40 m ir 80 m diapazonuose kaip daugiklis neįskaitomas</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, dupe in this period (first in row %5)</source>
        <translation>Eilutė %1, %2 %3 %4: 0 taškų, pakartotinis QSO šiame periode (pirmasis eilutėje %5)</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, dupe on this band (first in row %5)</source>
        <translation>Eilutė %1, %2 %3 %4: 0 taškų, pakartotinis QSO šiame diapazone (pirmasis eilutėje %5)</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, the station is outside the NRAU countries</source>
        <translation>Eilutė %1, %2 %3 %4: 0 taškų, stotis yra už NRAU šalių ribų</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, outside the contest&apos;s segments %5</source>
        <translation>Eilutė %1, %2 %3 %4: 0 taškų, už varžybų segmentų %5 ribų</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, outside the contest&apos;s hours %5</source>
        <translation>Eilutė %1, %2 %3 %4: 0 taškų, už varžybų laiko %5 ribų</translation>
    </message>
    <message>
        <source>Rules: %1 of %2, hours %3</source>
        <translation>Taisyklės: %1, %2 m., laikas %3</translation>
    </message>
    <message>
        <source>Rules: %1 of %2</source>
        <translation>Taisyklės: %1, %2 m.</translation>
    </message>
    <message>
        <source>Rules not found: scored as %1 are, once per band in each %2-minute period</source>
        <translation>Taisyklės nerastos: taškai skaičiuoti kaip %1, kartą diapazone kiekviename %2 minučių periode</translation>
    </message>
    <message>
        <source>Rules not found: scored as %1 are, once per band in each %2-minute period, within the hours %3 of %4</source>
        <translation>Taisyklės nerastos: taškai skaičiuoti kaip %1, kartą diapazone kiekviename %2 minučių periode, laiku %3 %4 m.</translation>
    </message>
    <message>
        <source>Countries not checked: no country file, so no QSO lost its points for a station outside the NRAU countries</source>
        <translation>Šalys netikrintos: nėra šalių failo, todėl nė vienas QSO neprarado taškų dėl stoties už NRAU šalių ribų</translation>
    </message>
    <message>
        <source>and</source>
        <comment>joins the last two of a list: 3510-3560 and 7010-7060 kHz</comment>
        <translation>ir</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest&apos;s %4 minutes (rules: %5 of %6)</source>
        <translation>Laikas %1 yra daugiau nei %4 minutės po pirmojo QSO %2 (%3): už varžybų %4 minučių ribų (taisyklės: %5, %6 m.)</translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours, the QSO scores nothing</source>
        <translation>
            <numerusform>Laikas %1 yra daugiau nei %n val. po pirmojo QSO %2 (%3): už varžybų trukmės (%n val.) ribų, QSO taškų neduoda</numerusform>
            <numerusform>Laikas %1 yra daugiau nei %n val. po pirmojo QSO %2 (%3): už varžybų trukmės (%n val.) ribų, QSO taškų neduoda</numerusform>
            <numerusform>Laikas %1 yra daugiau nei %n val. po pirmojo QSO %2 (%3): už varžybų trukmės (%n val.) ribų, QSO taškų neduoda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest if it lasts %n hours, as %5 do</source>
        <translation>
            <numerusform>Laikas %1 yra daugiau nei %n val. po pirmojo QSO %2 (%3): už varžybų ribų, jei jos trunka %n val., kaip %5</numerusform>
            <numerusform>Laikas %1 yra daugiau nei %n val. po pirmojo QSO %2 (%3): už varžybų ribų, jei jos trunka %n val., kaip %5</numerusform>
            <numerusform>Laikas %1 yra daugiau nei %n val. po pirmojo QSO %2 (%3): už varžybų ribų, jei jos trunka %n val., kaip %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours (rules: %5 of %6)</source>
        <translation>
            <numerusform>Laikas %1 yra daugiau nei %n valanda po pirmojo QSO %2 (%3): už varžybų %n valandos ribų (taisyklės: %5, %6 m.)</numerusform>
            <numerusform>Laikas %1 yra daugiau nei %n valandos po pirmojo QSO %2 (%3): už varžybų %n valandų ribų (taisyklės: %5, %6 m.)</numerusform>
            <numerusform>Laikas %1 yra daugiau nei %n valandos po pirmojo QSO %2 (%3): už varžybų %n valandų ribų (taisyklės: %5, %6 m.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sent %2 in %n earlier logs (last %4)</source>
        <translation>
            <numerusform>%1 siuntė %2 %n ankstesniame žurnale (paskutinį kartą %4)</numerusform>
            <numerusform>%1 siuntė %2 ankstesniuose žurnaluose: %n (paskutinį kartą %4)</numerusform>
            <numerusform>%1 siuntė %2 ankstesniuose žurnaluose: %n (paskutinį kartą %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n klaida</numerusform>
            <numerusform>%n klaidos</numerusform>
            <numerusform>%n klaidų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n įspėjimas</numerusform>
            <numerusform>%n įspėjimai</numerusform>
            <numerusform>%n įspėjimų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n patarimas</numerusform>
            <numerusform>%n patarimai</numerusform>
            <numerusform>%n patarimų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1, %2 %3 %4: 0 points, more than %n hours after the first QSO (row %5)</source>
        <translation>
            <numerusform>Eilutė %1, %2 %3 %4: 0 taškų, daugiau nei %n val. po pirmojo QSO (eilutė %5)</numerusform>
            <numerusform>Eilutė %1, %2 %3 %4: 0 taškų, daugiau nei %n val. po pirmojo QSO (eilutė %5)</numerusform>
            <numerusform>Eilutė %1, %2 %3 %4: 0 taškų, daugiau nei %n val. po pirmojo QSO (eilutė %5)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rules: %1; no hours cited for %2: %n hours from the first QSO</source>
        <translation>
            <numerusform>Taisyklės: %1; %2 m. laikas nenurodytas: %n val. nuo pirmojo QSO</numerusform>
            <numerusform>Taisyklės: %1; %2 m. laikas nenurodytas: %n val. nuo pirmojo QSO</numerusform>
            <numerusform>Taisyklės: %1; %2 m. laikas nenurodytas: %n val. nuo pirmojo QSO</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rules: %1; no contest date: %n hours from the first QSO</source>
        <translation>
            <numerusform>Taisyklės: %1; varžybų data nenurodyta: %n val. nuo pirmojo QSO</numerusform>
            <numerusform>Taisyklės: %1; varžybų data nenurodyta: %n val. nuo pirmojo QSO</numerusform>
            <numerusform>Taisyklės: %1; varžybų data nenurodyta: %n val. nuo pirmojo QSO</numerusform>
        </translation>
    </message>
    <message>
        <source>Time &apos;%1&apos; is not a UTC time HHMM from 0000 to 2359: the QSO scores no points</source>
        <translation>Laikas &apos;%1&apos; nėra UTC laikas HHMM formatu nuo 0000 iki 2359: QSO taškų neduoda</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, the time is not a UTC time HHMM</source>
        <translation>Eilutė %1, %2 %3 %4: 0 taškų, laikas nėra UTC laikas HHMM formatu</translation>
    </message>
</context>
<context>
    <name>Cp1252Validator</name>
    <message>
        <source>Left out, as the log file cannot hold them: %1</source>
        <translation>Praleista, nes žurnalo failas jų negali saugoti: %1</translation>
    </message>
</context>
<context>
    <name>CrossCheckCommand</name>
    <message>
        <source>Cross-checking the logs of %1...</source>
        <translation>Tikrinami aplanko %1 žurnalai...</translation>
    </message>
    <message>
        <source>Cross-check of %1</source>
        <translation>Kryžminis tikrinimas: %1</translation>
    </message>
    <message>
        <source>%1 files received, %2 logs checked, %3 QSOs, %4 % confirmed.</source>
        <translation>Gauta failų: %1, patikrinta žurnalų: %2, QSO: %3, patvirtinta %4 %.</translation>
    </message>
    <message>
        <source>Not checked:</source>
        <translation>Nepatikrinta:</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Vieta</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Šaukinys</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Claimed score</source>
        <translation>Deklaruoti taškai</translation>
    </message>
    <message>
        <source>Checked score</source>
        <translation>Patikrinti taškai</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>QSO</translation>
    </message>
    <message>
        <source>NIL</source>
        <translation>NIL</translation>
    </message>
    <message>
        <source>Busted</source>
        <translation>Klaidingas šaukinys</translation>
    </message>
    <message>
        <source>Wrong exchange</source>
        <translation>Klaidingas pasikeitimas</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Ataskaita</translation>
    </message>
    <message>
        <source>&amp;Save results...</source>
        <translation>Į&amp;rašyti rezultatus...</translation>
    </message>
    <message>
        <source>Save the cross-check results in</source>
        <translation>Įrašyti kryžminio tikrinimo rezultatus į</translation>
    </message>
    <message>
        <source>The results are not saved in the folder of the received logs, which is only read.</source>
        <translation>Rezultatai neįrašomi į gautų žurnalų aplanką, kuris tik skaitomas.</translation>
    </message>
    <message>
        <source>The results and every entrant&apos;s report are in %1.</source>
        <translation>Rezultatai ir kiekvieno dalyvio ataskaita yra aplanke %1.</translation>
    </message>
    <message>
        <source>Choose the folder of the contest&apos;s received logs</source>
        <translation>Pasirinkite varžybų gautų žurnalų aplanką</translation>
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
    <message>
        <source>Import ADIF</source>
        <translation>Importuoti ADIF</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi failai (*)</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; nėra tinkamas sveikasis skaičius</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; nėra tinkama data</translation>
    </message>
    <message>
        <source>Grid index out of range</source>
        <translation>Lentelės indeksas už ribų</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nepavyksta atverti failo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nepavyksta sukurti failo %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Klaida rašant į failą</translation>
    </message>
    <message>
        <source>The clipboard holds %1 rows; at most %2 can be pasted at once</source>
        <translation>Iškarpinėje yra eilučių: %1; vienu metu galima įdėti ne daugiau kaip %2</translation>
    </message>
    <message>
        <source>The disk is full: %1 was not written</source>
        <translation>Diskas pilnas: %1 neįrašytas</translation>
    </message>
    <message>
        <source>The disk is full: %1 was not written, and the file as it was before is intact</source>
        <translation>Diskas pilnas: %1 neįrašytas, o failas liko nepakitęs, koks buvo</translation>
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
    <name>FolderLock</name>
    <message>
        <source>Kobalog already runs in this folder (%1).</source>
        <translation>Kobalog jau veikia šiame aplanke (%1).</translation>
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
    <name>LogFiles</name>
    <message numerus="yes">
        <source>%n more lines could not be read and were left out.</source>
        <translation>
            <numerusform>Dar neperskaitytų ir praleistų eilučių: %n.</numerusform>
            <numerusform>Dar neperskaitytų ir praleistų eilučių: %n.</numerusform>
            <numerusform>Dar neperskaitytų ir praleistų eilučių: %n.</numerusform>
        </translation>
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
    <name>LoggingWindow</name>
    <message>
        <source>Call missing</source>
        <translation>Trūksta šaukinio</translation>
    </message>
    <message>
        <source>No QSO logged: the callsign is missing. Type the call of the station worked first.</source>
        <translation>QSO neužregistruotas: trūksta šaukinio. Pirmiausia įveskite stoties, su kuria dirbote, šaukinį.</translation>
    </message>
    <message>
        <source>Number missing</source>
        <translation>Trūksta numerio</translation>
    </message>
    <message>
        <source>Region missing</source>
        <translation>Trūksta regiono</translation>
    </message>
    <message>
        <source>Region not two letters</source>
        <translation>Regionas ne iš dviejų raidžių</translation>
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
    <name>ReplacedLogKeeper</name>
    <message>
        <source>The log on the sheet could not be kept in the history: %1 Go on without keeping it?</source>
        <translation>Lape esančio žurnalo nepavyko išsaugoti istorijoje: %1 Tęsti jo neišsaugojus?</translation>
    </message>
    <message>
        <source>The file %1 could not be kept in the history: %2 Replace it all the same?</source>
        <translation>Failo %1 nepavyko išsaugoti istorijoje: %2 Vis tiek jį pakeisti?</translation>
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
        <source>Total: %1</source>
        <translation>Iš viso: %1</translation>
    </message>
    <message>
        <source>Band</source>
        <comment>score report column title</comment>
        <translation>Diap.</translation>
    </message>
    <message>
        <source>QSO</source>
        <comment>score report column title</comment>
        <translation>QSO</translation>
    </message>
    <message>
        <source>Mults</source>
        <comment>score report column title</comment>
        <translation>Daug.</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>score report column title</comment>
        <translation>Taškai</translation>
    </message>
    <message>
        <source>All</source>
        <comment>the label of the score report&apos;s sum row</comment>
        <translation>Visi</translation>
    </message>
</context>
<context>
    <name>SheetAccessibility</name>
    <message>
        <source>%1, row %2</source>
        <translation>%1, eilutė %2</translation>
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
        <source>&apos;%1&apos; is not in the log sheet.</source>
        <translation>&apos;%1&apos; žurnalo lape nėra.</translation>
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
        <source>&amp;Help</source>
        <translation>&amp;Žinynas</translation>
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
        <source>Real Time</source>
        <translation>Realus laikas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cabrillo log</source>
        <translation>&apos;%1&apos; nėra Cabrillo žurnalas</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Nepavyko nustatyti kalendoriaus datos ar laiko</translation>
    </message>
    <message>
        <source>&amp;Check </source>
        <translation>Pat&amp;ikra </translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Import ADIF...</source>
        <translation>Importuoti ADIF...</translation>
    </message>
    <message>
        <source>Known calls: %1</source>
        <translation>Žinomi šaukiniai: %1</translation>
    </message>
    <message>
        <source>Findings List</source>
        <translation>Radinių sąrašas</translation>
    </message>
    <message>
        <source>Next Finding</source>
        <translation>Kitas radinys</translation>
    </message>
    <message>
        <source>Previous Finding</source>
        <translation>Ankstesnis radinys</translation>
    </message>
    <message>
        <source>Log saved to %1</source>
        <translation>Žurnalas įrašytas: %1</translation>
    </message>
    <message>
        <source>Cross-check logs...</source>
        <translation>Kryžminis žurnalų tikrinimas...</translation>
    </message>
    <message>
        <source>New log</source>
        <translation>Naujas žurnalas</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %n QSOs</source>
        <translation>
            <numerusform>Atidaryta %1: %n QSO</numerusform>
            <numerusform>Atidaryta %1: %n QSO</numerusform>
            <numerusform>Atidaryta %1: %n QSO</numerusform>
        </translation>
    </message>
    <message>
        <source>ADIF written to %1</source>
        <translation>ADIF įrašytas į %1</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, eilutė %2: %3</translation>
    </message>
    <message>
        <source>The backup could not be written: %1 Close Kobalog without a backup?</source>
        <translation>Atsarginės kopijos nepavyko įrašyti: %1 Uždaryti Kobalog be atsarginės kopijos?</translation>
    </message>
    <message>
        <source>Line %1 is damaged: &apos;%2&apos; stands where the time belongs. Its QSO with %3 was kept in row %4 and scores no points until the line is mended.</source>
        <translation>Failo eilutė %1 sugadinta: laiko vietoje yra &apos;%2&apos;. Jos QSO su %3 paliktas eilutėje %4 ir taškų neduoda, kol eilutė nepataisyta.</translation>
    </message>
    <message>
        <source>Damaged lines kept as they are and not listed here: %1.</source>
        <translation>Sugadintos eilutės, paliktos nepakeistos ir čia neišvardytos: %1.</translation>
    </message>
    <message>
        <source>Line %1 could not be read and was left out: it holds a NUL byte at character %2.</source>
        <translation>Eilutės %1 nepavyko perskaityti, ji praleista: joje yra NUL baitas ties simboliu %2.</translation>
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
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
