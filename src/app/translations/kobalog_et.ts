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
    <name>AdifImport</name>
    <message>
        <source>Reading %1...</source>
        <translation>Loen %1...</translation>
    </message>
    <message>
        <source>The file holds QSOs of several contests. Which contest do you want to import?</source>
        <translation>Failis on mitme võistluse QSO-sid. Millise võistluse QSO-d importida?</translation>
    </message>
    <message>
        <source>The file holds QSOs of several days. Which day do you want to import?</source>
        <translation>Failis on mitme päeva QSO-sid. Millise päeva QSO-d importida?</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Kalendri kuupäeva või aega ei õnnestunud seada</translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs</source>
        <translation>
            <numerusform>%n QSO</numerusform>
            <numerusform>%n QSO-d</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdifTexts</name>
    <message>
        <source>Left out, as a value could not be read:</source>
        <translation>Välja jäeti, sest väärtust ei õnnestunud lugeda:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>ja veel %1.</translation>
    </message>
    <message>
        <source>record %1 (%2): no %3</source>
        <translation>kirje %1 (%2): %3 puudub</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a date</source>
        <translation>kirje %1 (%2): %3 &apos;%4&apos; ei ole kuupäev</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a time</source>
        <translation>kirje %1 (%2): %3 &apos;%4&apos; ei ole kellaaeg</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a number</source>
        <translation>kirje %1 (%2): %3 &apos;%4&apos; ei ole arv</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a frequency in MHz</source>
        <translation>kirje %1 (%2): %3 &apos;%4&apos; ei ole sagedus megahertsides</translation>
    </message>
    <message>
        <source>record %1 (%2): no FREQ or BAND</source>
        <translation>kirje %1 (%2): puuduvad nii FREQ kui ka BAND</translation>
    </message>
    <message>
        <source>record %1: the length of &lt;%2&gt; runs past the end of the file</source>
        <translation>kirje %1: välja &lt;%2&gt; pikkus ulatub üle faili lõpu</translation>
    </message>
    <message>
        <source>record %1: no &lt;EOR&gt; before the end of the file</source>
        <translation>kirje %1: enne faili lõppu puudub &lt;EOR&gt;</translation>
    </message>
    <message>
        <source>%1 (not ASCII)</source>
        <translation>%1 (pole ASCII)</translation>
    </message>
    <message>
        <source>%1 (callsign not ASCII)</source>
        <translation>%1 (kutsung pole ASCII)</translation>
    </message>
    <message>
        <source>%1 (more than one operator)</source>
        <translation>%1 (rohkem kui üks operaator)</translation>
    </message>
    <message>
        <source>%1 (outside the amateur bands)</source>
        <translation>%1 (väljaspool raadioamatööride bändide)</translation>
    </message>
    <message>
        <source>%1 (not a valid value)</source>
        <translation>%1 (pole lubatud väärtus)</translation>
    </message>
    <message>
        <source>%1: every QSO</source>
        <translation>%1: iga QSO</translation>
    </message>
    <message>
        <source>%1: row %2</source>
        <translation>%1: rida %2</translation>
    </message>
    <message>
        <source>%1: rows %2</source>
        <translation>%1: read %2</translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 more</source>
        <translation>%1: read %2 ja veel %3</translation>
    </message>
    <message>
        <source>Taken with the cell left empty, as a value could not be read:</source>
        <translation>Võeti tühja lahtriga, sest väärtust ei õnnestunud lugeda:</translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs of %1 came onto the log sheet.</source>
        <translation>
            <numerusform>%n QSO %1 kanti logilehele.</numerusform>
            <numerusform>%n QSO-d %1 kanti logilehele.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n kirjest</numerusform>
            <numerusform>%n kirjest</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records without CALL.</source>
        <translation>
            <numerusform>Välja jäeti: %n kirje ilma CALL-väljata.</numerusform>
            <numerusform>Välja jäeti: %n kirjet ilma CALL-väljata.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records of another contest.</source>
        <translation>
            <numerusform>Välja jäeti: %n kirje teiselt võistluselt.</numerusform>
            <numerusform>Välja jäeti: %n kirjet teiselt võistluselt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records on another band.</source>
        <translation>
            <numerusform>Välja jäeti: %n kirje teiselt bändilt.</numerusform>
            <numerusform>Välja jäeti: %n kirjet teiselt bändilt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records in another mode.</source>
        <translation>
            <numerusform>Välja jäeti: %n kirje teises tööliigis.</numerusform>
            <numerusform>Välja jäeti: %n kirjet teises tööliigis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records of another day.</source>
        <translation>
            <numerusform>Välja jäeti: %n kirje teiselt päevalt.</numerusform>
            <numerusform>Välja jäeti: %n kirjet teiselt päevalt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frequencies were rounded down to a whole kHz, as rounding up would cross an edge of the contest&apos;s bands or segments.</source>
        <translation>
            <numerusform>%n sagedus ümardati alla täis-kHz-ni, sest üles ümardamine oleks ületanud võistluse bändi või segmendi piiri.</numerusform>
            <numerusform>%n sagedust ümardati alla täis-kHz-ni, sest üles ümardamine oleks ületanud võistluse bändi või segmendi piiri.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs came without a received exchange: none in SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE or COMMENT.</source>
        <translation>
            <numerusform>%n QSO tuli ilma vastuvõetud kontrollnumbrita: seda pole väljades SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE ega COMMENT.</numerusform>
            <numerusform>%n QSO-d tulid ilma vastuvõetud kontrollnumbrita: seda pole väljades SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE ega COMMENT.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>QSO %1 logged: %2, %3 %4 %5</source>
        <translation>QSO %1 logitud: %2, %3 %4 %5</translation>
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
    <name>CellFocus</name>
    <message>
        <source>%1: blank</source>
        <translation>%1: tühi</translation>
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
    <message>
        <source>Dupe: %1 already worked on %2 m (%3)</source>
        <translation>Kordusside: %1 on juba logis %2 m bändil (%3)</translation>
    </message>
    <message>
        <source>Dupe: %1 already worked on %2 m in this period (%3)</source>
        <translation>Kordusside: %1 on juba logis %2 m bändil selles perioodis (%3)</translation>
    </message>
    <message>
        <source>Dupe: %1 already worked on %2 m in this part (%3)</source>
        <translation>Kordusside: %1 on juba logis %2 m bändil selles osas (%3)</translation>
    </message>
    <message>
        <source>%1 already worked on %2 m in another period (%3): a new QSO if this contest has %4-minute periods, as %5 do; a dupe if it allows one QSO per band</source>
        <translation>%1 on juba logis %2 m bändil teises perioodis (%3): uus QSO, kui võistlusel on %4-minutilised perioodid nagu %5; kordusside, kui lubatud on üks QSO bändi kohta</translation>
    </message>
    <message>
        <source>No callsign: this row is neither written to the log file nor counted in the score</source>
        <translation>Kutsung puudub: seda rida ei kirjutata logifaili ega arvestata punktides</translation>
    </message>
    <message>
        <source>No frequency: this QSO is not written to the log file</source>
        <translation>Sagedus puudub: seda QSO-d ei kirjutata logifaili</translation>
    </message>
    <message>
        <source>Not written to the log file: the row has neither a frequency nor a callsign</source>
        <translation>Ei kirjutata logifaili: real pole sagedust ega kutsungit</translation>
    </message>
    <message>
        <source>Frequency &apos;%1&apos; is not a whole number of kHz such as 3525: the score cannot be computed</source>
        <translation>Sagedus &apos;%1&apos; ei ole täisarv kilohertse, nagu 3525: punkte ei saa arvutada</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the 80 m (%2 kHz) and 40 m (%3 kHz) bands</source>
        <translation>Sagedus %1 kHz on väljaspool 80 m (%2 kHz) ja 40 m (%3 kHz) bändide</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the contest&apos;s CW segments %2: the QSO scores no points</source>
        <translation>Sagedus %1 kHz on väljaspool võistluse CW-lõike %2: QSO ei anna punkte</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the contest&apos;s SSB segments %2: the QSO scores no points</source>
        <translation>Sagedus %1 kHz on väljaspool võistluse SSB-lõike %2: QSO ei anna punkte</translation>
    </message>
    <message>
        <source>Time &apos;%1&apos; is not a UTC time HHMM from 0000 to 2359</source>
        <translation>Aeg &apos;%1&apos; ei ole UTC aeg kujul HHMM vahemikus 0000 kuni 2359</translation>
    </message>
    <message>
        <source>Time %1 is earlier than %2 of the QSO before (%3)</source>
        <translation>Aeg %1 on varasem kui eelmise QSO aeg %2 (%3)</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest&apos;s %4 minutes, the QSO scores nothing</source>
        <translation>Aeg %1 on rohkem kui %4 minutit pärast esimest QSO-d kell %2 (%3): väljaspool võistluse kestust (%4 minutit), QSO ei anna punkte</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest if it lasts %4 minutes, as %5 do</source>
        <translation>Aeg %1 on rohkem kui %4 minutit pärast esimest QSO-d kell %2 (%3): väljaspool võistlust, kui see kestab %4 minutit nagu %5</translation>
    </message>
    <message>
        <source>Callsign &apos;%1&apos; does not look like a callsign such as OH2ABC or OH2ABC/P</source>
        <translation>Kutsung &apos;%1&apos; ei näe välja nagu kutsung, näiteks OH2ABC või OH2ABC/P</translation>
    </message>
    <message>
        <source>No sent report: a CW report has three digits such as 599</source>
        <translation>Saadetud raport puudub: CW-raportis on kolm numbrit, näiteks 599</translation>
    </message>
    <message>
        <source>No sent report: a phone report has two digits such as 59</source>
        <translation>Saadetud raport puudub: foniraportis on kaks numbrit, näiteks 59</translation>
    </message>
    <message>
        <source>Sent report &apos;%1&apos; is not a CW report: a CW report has three digits such as 599</source>
        <translation>Saadetud raport &apos;%1&apos; ei ole CW-raport: CW-raportis on kolm numbrit, näiteks 599</translation>
    </message>
    <message>
        <source>Sent report &apos;%1&apos; is not a phone report: a phone report has two digits such as 59</source>
        <translation>Saadetud raport &apos;%1&apos; ei ole foniraport: foniraportis on kaks numbrit, näiteks 59</translation>
    </message>
    <message>
        <source>No received report: a CW report has three digits such as 599</source>
        <translation>Vastuvõetud raport puudub: CW-raportis on kolm numbrit, näiteks 599</translation>
    </message>
    <message>
        <source>No received report: a phone report has two digits such as 59</source>
        <translation>Vastuvõetud raport puudub: foniraportis on kaks numbrit, näiteks 59</translation>
    </message>
    <message>
        <source>Received report &apos;%1&apos; is not a CW report: a CW report has three digits such as 599</source>
        <translation>Vastuvõetud raport &apos;%1&apos; ei ole CW-raport: CW-raportis on kolm numbrit, näiteks 599</translation>
    </message>
    <message>
        <source>Received report &apos;%1&apos; is not a phone report: a phone report has two digits such as 59</source>
        <translation>Vastuvõetud raport &apos;%1&apos; ei ole foniraport: foniraportis on kaks numbrit, näiteks 59</translation>
    </message>
    <message>
        <source>No sent serial number</source>
        <translation>Saadetud järjekorranumber puudub</translation>
    </message>
    <message>
        <source>Sent serial &apos;%1&apos; is not a number</source>
        <translation>Saadetud järjekorranumber &apos;%1&apos; ei ole arv</translation>
    </message>
    <message>
        <source>Sent serial %1 on the first QSO: serial numbers start at 001</source>
        <translation>Saadetud järjekorranumber %1 esimesel QSO-l: järjekorranumbrid algavad 001-st</translation>
    </message>
    <message>
        <source>Sent serial %1 does not follow %2 of the QSO before (%3): expected %4</source>
        <translation>Saadetud järjekorranumber %1 ei järgne eelmise QSO numbrile %2 (%3): oodati %4</translation>
    </message>
    <message>
        <source>No sent region code</source>
        <translation>Saadetud piirkonnakood puudub</translation>
    </message>
    <message>
        <source>Sent region %1 differs from your own region %2</source>
        <translation>Saadetud piirkond %1 erineb sinu enda piirkonnast %2</translation>
    </message>
    <message>
        <source>No received serial number</source>
        <translation>Vastuvõetud järjekorranumber puudub</translation>
    </message>
    <message>
        <source>Received serial &apos;%1&apos; is not a number</source>
        <translation>Vastuvõetud järjekorranumber &apos;%1&apos; ei ole arv</translation>
    </message>
    <message>
        <source>No received region code</source>
        <translation>Vastuvõetud piirkonnakood puudub</translation>
    </message>
    <message>
        <source>Region &apos;%1&apos; is not in this contest&apos;s multiplier list: it scores no multiplier</source>
        <translation>Piirkonda &apos;%1&apos; ei ole selle võistluse kordajate loendis: see ei anna kordajat</translation>
    </message>
    <message>
        <source>%1: no country has the prefix %2</source>
        <translation>%1: ühelgi maal pole prefiksit %2</translation>
    </message>
    <message>
        <source>%1: no country has the prefix %2 (a zero for the letter O?)</source>
        <translation>%1: ühelgi maal pole prefiksit %2 (null O-tähe asemel?)</translation>
    </message>
    <message>
        <source>%1 is in %2: QSOs outside the NRAU countries score 0</source>
        <translation>%1 asub maal %2: QSO-d väljaspool NRAU maid annavad 0 punkti</translation>
    </message>
    <message>
        <source>Region %1 is a code of %2, but %3 is in %4</source>
        <translation>Piirkond %1 on maa %2 kood, aga %3 asub maal %4</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2?</source>
        <translation>%1 pole sinu varasemates logides; kas mõtlesid %2?</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2 or %3?</source>
        <translation>%1 pole sinu varasemates logides; kas mõtlesid %2 või %3?</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2, %3 or %4?</source>
        <translation>%1 pole sinu varasemates logides; kas mõtlesid %2, %3 või %4?</translation>
    </message>
    <message>
        <source>Time %1 is outside the contest&apos;s hours %2 in %3: the QSO scores no points</source>
        <translation>Aeg %1 on väljaspool võistluse aega %2 aastal %3: QSO ei anna punkte</translation>
    </message>
    <message>
        <source>The log&apos;s date %1 is not the contest&apos;s day: %2</source>
        <translation>Logi kuupäev %1 ei ole võistluse päev: %2</translation>
    </message>
    <message>
        <source>Own region %1 worked on 40m: it does not count</source>
        <translation>Oma piirkond %1 on logis 40 m bändil: seda kordajana ei arvestata</translation>
    </message>
    <message>
        <source>Own region %1 worked on 80m: it does not count</source>
        <translation>Oma piirkond %1 on logis 80 m bändil: seda kordajana ei arvestata</translation>
    </message>
    <message>
        <source>Own region %1 worked on 40m and 80m: it does not count</source>
        <translation>Oma piirkond %1 on logis 40 m ja 80 m bändil: seda kordajana ei arvestata</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, dupe in this period (first in row %5)</source>
        <translation>Rida %1, %2 %3 %4: 0 punkti, kordusside selles perioodis (esimene real %5)</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, dupe on this band (first in row %5)</source>
        <translation>Rida %1, %2 %3 %4: 0 punkti, kordusside sellel bändil (esimene real %5)</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, the station is outside the NRAU countries</source>
        <translation>Rida %1, %2 %3 %4: 0 punkti, jaam asub väljaspool NRAU maid</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, outside the contest&apos;s segments %5</source>
        <translation>Rida %1, %2 %3 %4: 0 punkti, väljaspool võistluse lõike %5</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, outside the contest&apos;s hours %5</source>
        <translation>Rida %1, %2 %3 %4: 0 punkti, väljaspool võistluse aega %5</translation>
    </message>
    <message>
        <source>Rules: %1 of %2, hours %3</source>
        <translation>Reeglid: %1, aasta %2, aeg %3</translation>
    </message>
    <message>
        <source>Rules: %1 of %2</source>
        <translation>Reeglid: %1, aasta %2</translation>
    </message>
    <message>
        <source>Rules not found: scored as %1 are, once per band in each %2-minute period</source>
        <translation>Reegleid ei leitud: punktid arvestatud nagu %1, üks kord bändi kohta igas %2-minutilises perioodis</translation>
    </message>
    <message>
        <source>Rules not found: scored as %1 are, once per band in each %2-minute period, within the hours %3 of %4</source>
        <translation>Reegleid ei leitud: punktid arvestatud nagu %1, üks kord bändi kohta igas %2-minutilises perioodis, aja %3 piires aastal %4</translation>
    </message>
    <message>
        <source>Countries not checked: no country file, so no QSO lost its points for a station outside the NRAU countries</source>
        <translation>Maid ei kontrollitud: maade faili pole, seega ükski QSO ei kaotanud punkte väljaspool NRAU maid asuva jaama tõttu</translation>
    </message>
    <message>
        <source>and</source>
        <comment>joins the last two of a list: 3510-3560 and 7010-7060 kHz</comment>
        <translation>ja</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest&apos;s %4 minutes (rules: %5 of %6)</source>
        <translation>Aeg %1 on üle %4 minuti pärast esimest QSO-d kell %2 (%3): väljaspool võistluse %4 minutit (reeglid: %5, %6)</translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours, the QSO scores nothing</source>
        <translation>
            <numerusform>Aeg %1 on rohkem kui %n tund pärast esimest QSO-d kell %2 (%3): väljaspool võistluse kestust (%n tund), QSO ei anna punkte</numerusform>
            <numerusform>Aeg %1 on rohkem kui %n tundi pärast esimest QSO-d kell %2 (%3): väljaspool võistluse kestust (%n tundi), QSO ei anna punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest if it lasts %n hours, as %5 do</source>
        <translation>
            <numerusform>Aeg %1 on rohkem kui %n tund pärast esimest QSO-d kell %2 (%3): väljaspool võistlust, kui see kestab %n tund nagu %5</numerusform>
            <numerusform>Aeg %1 on rohkem kui %n tundi pärast esimest QSO-d kell %2 (%3): väljaspool võistlust, kui see kestab %n tundi nagu %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours (rules: %5 of %6)</source>
        <translation>
            <numerusform>Aeg %1 on üle %n tunni pärast esimest QSO-d kell %2 (%3): väljaspool võistluse %n tundi (reeglid: %5, %6)</numerusform>
            <numerusform>Aeg %1 on üle %n tunni pärast esimest QSO-d kell %2 (%3): väljaspool võistluse %n tundi (reeglid: %5, %6)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sent %2 in %n earlier logs (last %4)</source>
        <translation>
            <numerusform>%1 saatis %2 %n varasemas logis (viimati %4)</numerusform>
            <numerusform>%1 saatis %2 %n varasemas logis (viimati %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n viga</numerusform>
            <numerusform>%n viga</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n hoiatus</numerusform>
            <numerusform>%n hoiatust</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n vihje</numerusform>
            <numerusform>%n vihjet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1, %2 %3 %4: 0 points, more than %n hours after the first QSO (row %5)</source>
        <translation>
            <numerusform>Rida %1, %2 %3 %4: 0 punkti, rohkem kui %n tund pärast esimest QSO-d (rida %5)</numerusform>
            <numerusform>Rida %1, %2 %3 %4: 0 punkti, rohkem kui %n tundi pärast esimest QSO-d (rida %5)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rules: %1; no hours cited for %2: %n hours from the first QSO</source>
        <translation>
            <numerusform>Reeglid: %1; aastaks %2 pole aega antud: %n tund alates esimesest QSO-st</numerusform>
            <numerusform>Reeglid: %1; aastaks %2 pole aega antud: %n tundi alates esimesest QSO-st</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rules: %1; no contest date: %n hours from the first QSO</source>
        <translation>
            <numerusform>Reeglid: %1; võistluse kuupäev puudub: %n tund alates esimesest QSO-st</numerusform>
            <numerusform>Reeglid: %1; võistluse kuupäev puudub: %n tundi alates esimesest QSO-st</numerusform>
        </translation>
    </message>
    <message>
        <source>Time &apos;%1&apos; is not a UTC time HHMM from 0000 to 2359: the QSO scores no points</source>
        <translation>Aeg &apos;%1&apos; ei ole UTC aeg kujul HHMM vahemikus 0000 kuni 2359: QSO ei anna punkte</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, the time is not a UTC time HHMM</source>
        <translation>Rida %1, %2 %3 %4: 0 punkti, aeg ei ole UTC aeg kujul HHMM</translation>
    </message>
</context>
<context>
    <name>Cp1252Validator</name>
    <message>
        <source>Left out, as the log file cannot hold them: %1</source>
        <translation>Välja jäetud, sest logifail ei saa neid hoida: %1</translation>
    </message>
</context>
<context>
    <name>CrossCheckCommand</name>
    <message>
        <source>Cross-checking the logs of %1...</source>
        <translation>Kontrollin kausta %1 logisid...</translation>
    </message>
    <message>
        <source>Cross-check of %1</source>
        <translation>Ristkontroll: %1</translation>
    </message>
    <message>
        <source>%1 files received, %2 logs checked, %3 QSOs, %4 % confirmed.</source>
        <translation>%1 faili saadud, %2 logi kontrollitud, %3 QSO-d, %4 % kinnitatud.</translation>
    </message>
    <message>
        <source>Not checked:</source>
        <translation>Kontrollimata:</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Koht</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Kutsung</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Klass</translation>
    </message>
    <message>
        <source>Claimed score</source>
        <translation>Deklareeritud punktid</translation>
    </message>
    <message>
        <source>Checked score</source>
        <translation>Kontrollitud punktid</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>QSO-d</translation>
    </message>
    <message>
        <source>NIL</source>
        <translation>NIL</translation>
    </message>
    <message>
        <source>Busted</source>
        <translation>Vale kutsung</translation>
    </message>
    <message>
        <source>Wrong exchange</source>
        <translation>Vale kontrollnumber</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Aruanne</translation>
    </message>
    <message>
        <source>&amp;Save results...</source>
        <translation>&amp;Salvesta tulemused...</translation>
    </message>
    <message>
        <source>Save the cross-check results in</source>
        <translation>Salvesta ristkontrolli tulemused kausta</translation>
    </message>
    <message>
        <source>The results are not saved in the folder of the received logs, which is only read.</source>
        <translation>Tulemusi ei salvestata saadud logide kausta, mida ainult loetakse.</translation>
    </message>
    <message>
        <source>The results and every entrant&apos;s report are in %1.</source>
        <translation>Tulemused ja iga osaleja aruanne on kaustas %1.</translation>
    </message>
    <message>
        <source>Choose the folder of the contest&apos;s received logs</source>
        <translation>Vali võistluse saadud logide kaust</translation>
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
    <message>
        <source>Import ADIF</source>
        <translation>Impordi ADIF</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ei ole korrektne täisarv</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; ei ole korrektne kuupäev</translation>
    </message>
    <message>
        <source>Grid index out of range</source>
        <translation>Tabeli indeks on vahemikust väljas</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Faili %1 ei saa avada</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Faili %1 ei saa luua</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Viga faili kirjutamisel</translation>
    </message>
    <message>
        <source>The clipboard holds %1 rows; at most %2 can be pasted at once</source>
        <translation>Lõikelaual on %1 rida; korraga saab kleepida kuni %2</translation>
    </message>
    <message>
        <source>The disk is full: %1 was not written</source>
        <translation>Ketas on täis: faili %1 ei kirjutatud</translation>
    </message>
    <message>
        <source>The disk is full: %1 was not written, and the file as it was before is intact</source>
        <translation>Ketas on täis: faili %1 ei kirjutatud ja fail on endine, puutumata</translation>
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
    <name>FolderLock</name>
    <message>
        <source>Kobalog already runs in this folder (%1).</source>
        <translation>Kobalog juba töötab selles kaustas (%1).</translation>
    </message>
</context>
<context>
    <name>LogCheckPanel</name>
    <message>
        <source>Log check</source>
        <translation>Logikontroll</translation>
    </message>
    <message>
        <source>Log check findings</source>
        <translation>Logikontrolli leiud</translation>
    </message>
    <message>
        <source>F7 lists the findings; F8 and Shift+F8 in the log sheet go to them</source>
        <translation>F7 näitab leide; F8 ja Shift+F8 logilehel viivad nendeni</translation>
    </message>
</context>
<context>
    <name>LogFiles</name>
    <message numerus="yes">
        <source>%n more lines could not be read and were left out.</source>
        <translation>
            <numerusform>Veel %n rida jäi lugemata ja jäeti välja.</numerusform>
            <numerusform>Veel %n rida jäi lugemata ja jäeti välja.</numerusform>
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
    <name>LoggingWindow</name>
    <message>
        <source>Call missing</source>
        <translation>Kutsung puudub</translation>
    </message>
    <message>
        <source>No QSO logged: the callsign is missing. Type the call of the station worked first.</source>
        <translation>QSO-d ei logitud: kutsung puudub. Sisesta kõigepealt töötatud jaama kutsung.</translation>
    </message>
    <message>
        <source>Number missing</source>
        <translation>Number puudub</translation>
    </message>
    <message>
        <source>Region missing</source>
        <translation>Piirkond puudub</translation>
    </message>
    <message>
        <source>Region not two letters</source>
        <translation>Piirkond pole kaks tähte</translation>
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
    <name>ReplacedLogKeeper</name>
    <message>
        <source>The log on the sheet could not be kept in the history: %1 Go on without keeping it?</source>
        <translation>Lehel olevat logi ei õnnestunud ajalukku talletada: %1 Kas jätkata ilma talletamata?</translation>
    </message>
    <message>
        <source>The file %1 could not be kept in the history: %2 Replace it all the same?</source>
        <translation>Faili %1 ei saanud ajalukku säilitada: %2 Kas asendada see siiski?</translation>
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
        <source>Total: %1</source>
        <translation>Kokku: %1</translation>
    </message>
    <message>
        <source>Band</source>
        <comment>score report column title</comment>
        <translation>Bänd</translation>
    </message>
    <message>
        <source>QSO</source>
        <comment>score report column title</comment>
        <translation>QSO</translation>
    </message>
    <message>
        <source>Mults</source>
        <comment>score report column title</comment>
        <translation>Kord.</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>score report column title</comment>
        <translation>Punktid</translation>
    </message>
    <message>
        <source>All</source>
        <comment>the label of the score report&apos;s sum row</comment>
        <translation>Kõik</translation>
    </message>
</context>
<context>
    <name>SheetAccessibility</name>
    <message>
        <source>%1, row %2</source>
        <translation>%1, rida %2</translation>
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
        <source>&apos;%1&apos; is not in the log sheet.</source>
        <translation>&apos;%1&apos; ei ole logilehel.</translation>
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
        <translation>Tööliik</translation>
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
        <source>Real Time</source>
        <translation>Reaalaeg</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cabrillo log</source>
        <translation>&apos;%1&apos; ei ole Cabrillo logi</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Kalendri kuupäeva või aega ei õnnestunud seada</translation>
    </message>
    <message>
        <source>&amp;Check </source>
        <translation>&amp;Kontroll </translation>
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
        <translation>Impordi ADIF...</translation>
    </message>
    <message>
        <source>Known calls: %1</source>
        <translation>Tuntud kutsungid: %1</translation>
    </message>
    <message>
        <source>Findings List</source>
        <translation>Leidude loend</translation>
    </message>
    <message>
        <source>Next Finding</source>
        <translation>Järgmine leid</translation>
    </message>
    <message>
        <source>Previous Finding</source>
        <translation>Eelmine leid</translation>
    </message>
    <message>
        <source>Log saved to %1</source>
        <translation>Logi salvestati: %1</translation>
    </message>
    <message>
        <source>Cross-check logs...</source>
        <translation>Logide ristkontroll...</translation>
    </message>
    <message>
        <source>New log</source>
        <translation>Uus logi</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %n QSOs</source>
        <translation>
            <numerusform>Avatud %1: %n QSO</numerusform>
            <numerusform>Avatud %1: %n QSO-d</numerusform>
        </translation>
    </message>
    <message>
        <source>ADIF written to %1</source>
        <translation>ADIF kirjutatud faili %1</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, rida %2: %3</translation>
    </message>
    <message>
        <source>The backup could not be written: %1 Close Kobalog without a backup?</source>
        <translation>Varukoopiat ei saanud kirjutada: %1 Kas sulgeda Kobalog ilma varukoopiata?</translation>
    </message>
    <message>
        <source>Line %1 is damaged: &apos;%2&apos; stands where the time belongs. Its QSO with %3 was kept in row %4 and scores no points until the line is mended.</source>
        <translation>Faili rida %1 on rikutud: aja kohal on &apos;%2&apos;. Selle QSO jaamaga %3 jäeti reale %4 ja see ei anna punkte enne, kui rida on parandatud.</translation>
    </message>
    <message>
        <source>Damaged lines kept as they are and not listed here: %1.</source>
        <translation>Rikutud read, mis jäeti muutmata ja mida siin ei loetleta: %1.</translation>
    </message>
    <message>
        <source>Line %1 could not be read and was left out: it holds a NUL byte at character %2.</source>
        <translation>Rida %1 ei olnud loetav ja jäeti välja: selles on NUL-bait märgi %2 kohal.</translation>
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
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
