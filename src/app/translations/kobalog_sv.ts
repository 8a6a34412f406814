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
    <name>AdifImport</name>
    <message>
        <source>Reading %1...</source>
        <translation>Läser %1...</translation>
    </message>
    <message>
        <source>The file holds QSOs of several contests. Which contest do you want to import?</source>
        <translation>Filen innehåller QSO:n från flera tävlingar. Vilken tävling vill du importera?</translation>
    </message>
    <message>
        <source>The file holds QSOs of several days. Which day do you want to import?</source>
        <translation>Filen innehåller QSO:n från flera dagar. Vilken dag vill du importera?</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Kunde inte ställa in kalenderdatum eller tid</translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs</source>
        <translation>
            <numerusform>%n QSO</numerusform>
            <numerusform>%n QSO:n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdifTexts</name>
    <message>
        <source>Left out, as a value could not be read:</source>
        <translation>Utelämnat, eftersom ett värde inte kunde läsas:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>och %1 till.</translation>
    </message>
    <message>
        <source>record %1 (%2): no %3</source>
        <translation>post %1 (%2): %3 saknas</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a date</source>
        <translation>post %1 (%2): %3 &apos;%4&apos; är inget datum</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a time</source>
        <translation>post %1 (%2): %3 &apos;%4&apos; är ingen tid</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a number</source>
        <translation>post %1 (%2): %3 &apos;%4&apos; är inget tal</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a frequency in MHz</source>
        <translation>post %1 (%2): %3 &apos;%4&apos; är ingen frekvens i MHz</translation>
    </message>
    <message>
        <source>record %1 (%2): no FREQ or BAND</source>
        <translation>post %1 (%2): varken FREQ eller BAND</translation>
    </message>
    <message>
        <source>record %1: the length of &lt;%2&gt; runs past the end of the file</source>
        <translation>post %1: längden på &lt;%2&gt; når förbi filens slut</translation>
    </message>
    <message>
        <source>record %1: no &lt;EOR&gt; before the end of the file</source>
        <translation>post %1: ingen &lt;EOR&gt; före filens slut</translation>
    </message>
    <message>
        <source>%1 (not ASCII)</source>
        <translation>%1 (inte ASCII)</translation>
    </message>
    <message>
        <source>%1 (callsign not ASCII)</source>
        <translation>%1 (anropssignalen inte ASCII)</translation>
    </message>
    <message>
        <source>%1 (more than one operator)</source>
        <translation>%1 (mer än en operatör)</translation>
    </message>
    <message>
        <source>%1 (outside the amateur bands)</source>
        <translation>%1 (utanför amatörbanden)</translation>
    </message>
    <message>
        <source>%1 (not a valid value)</source>
        <translation>%1 (inget giltigt värde)</translation>
    </message>
    <message>
        <source>%1: every QSO</source>
        <translation>%1: varje QSO</translation>
    </message>
    <message>
        <source>%1: row %2</source>
        <translation>%1: rad %2</translation>
    </message>
    <message>
        <source>%1: rows %2</source>
        <translation>%1: rader %2</translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 more</source>
        <translation>%1: rader %2 och %3 till</translation>
    </message>
    <message>
        <source>Taken with the cell left empty, as a value could not be read:</source>
        <translation>Tagna med cellen tom, eftersom ett värde inte kunde läsas:</translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs of %1 came onto the log sheet.</source>
        <translation>
            <numerusform>%n QSO av %1 fördes in på loggbladet.</numerusform>
            <numerusform>%n QSO:n av %1 fördes in på loggbladet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n post</numerusform>
            <numerusform>%n poster</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records without CALL.</source>
        <translation>
            <numerusform>Utelämnat: %n post utan CALL.</numerusform>
            <numerusform>Utelämnat: %n poster utan CALL.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records of another contest.</source>
        <translation>
            <numerusform>Utelämnat: %n post från en annan tävling.</numerusform>
            <numerusform>Utelämnat: %n poster från en annan tävling.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records on another band.</source>
        <translation>
            <numerusform>Utelämnat: %n post på ett annat band.</numerusform>
            <numerusform>Utelämnat: %n poster på ett annat band.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records in another mode.</source>
        <translation>
            <numerusform>Utelämnat: %n post i ett annat trafiksätt.</numerusform>
            <numerusform>Utelämnat: %n poster i ett annat trafiksätt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records of another day.</source>
        <translation>
            <numerusform>Utelämnat: %n post från en annan dag.</numerusform>
            <numerusform>Utelämnat: %n poster från en annan dag.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frequencies were rounded down to a whole kHz, as rounding up would cross an edge of the contest&apos;s bands or segments.</source>
        <translation>
            <numerusform>%n frekvens avrundades nedåt till hela kHz, eftersom avrundning uppåt skulle korsa en gräns för tävlingens band eller segment.</numerusform>
            <numerusform>%n frekvenser avrundades nedåt till hela kHz, eftersom avrundning uppåt skulle korsa en gräns för tävlingens band eller segment.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs came without a received exchange: none in SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE or COMMENT.</source>
        <translation>
            <numerusform>%n QSO kom utan mottagen utväxling: ingen i SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE eller COMMENT.</numerusform>
            <numerusform>%n QSO:n kom utan mottagen utväxling: ingen i SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE eller COMMENT.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>QSO %1 logged: %2, %3 %4 %5</source>
        <translation>QSO %1 loggat: %2, %3 %4 %5</translation>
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
    <name>CellFocus</name>
    <message>
        <source>%1: blank</source>
        <translation>%1: tom</translation>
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
    <message>
        <source>Dupe: %1 already worked on %2 m (%3)</source>
        <translation>Dubblett: %1 redan körd på %2 m (%3)</translation>
    </message>
    <message>
        <source>Dupe: %1 already worked on %2 m in this period (%3)</source>
        <translation>Dubblett: %1 redan körd på %2 m i denna period (%3)</translation>
    </message>
    <message>
        <source>Dupe: %1 already worked on %2 m in this part (%3)</source>
        <translation>Dubblett: %1 redan körd på %2 m i denna del (%3)</translation>
    </message>
    <message>
        <source>%1 already worked on %2 m in another period (%3): a new QSO if this contest has %4-minute periods, as %5 do; a dupe if it allows one QSO per band</source>
        <translation>%1 redan körd på %2 m i en annan period (%3): ett nytt QSO om tävlingen har perioder på %4 minuter, som %5 har; en dubblett om den tillåter ett QSO per band</translation>
    </message>
    <message>
        <source>No callsign: this row is neither written to the log file nor counted in the score</source>
        <translation>Ingen anropssignal: raden skrivs inte till loggfilen och räknas inte i poängen</translation>
    </message>
    <message>
        <source>No frequency: this QSO is not written to the log file</source>
        <translation>Ingen frekvens: detta QSO skrivs inte till loggfilen</translation>
    </message>
    <message>
        <source>Not written to the log file: the row has neither a frequency nor a callsign</source>
        <translation>Skrivs inte till loggfilen: raden har varken frekvens eller anropssignal</translation>
    </message>
    <message>
        <source>Frequency &apos;%1&apos; is not a whole number of kHz such as 3525: the score cannot be computed</source>
        <translation>Frekvensen &apos;%1&apos; är inte ett helt antal kHz som 3525: poängen kan inte beräknas</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the 80 m (%2 kHz) and 40 m (%3 kHz) bands</source>
        <translation>Frekvensen %1 kHz ligger utanför 80 m-bandet (%2 kHz) och 40 m-bandet (%3 kHz)</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the contest&apos;s CW segments %2: the QSO scores no points</source>
        <translation>Frekvensen %1 kHz ligger utanför tävlingens CW-segment %2: QSO:t ger inga poäng</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the contest&apos;s SSB segments %2: the QSO scores no points</source>
        <translation>Frekvensen %1 kHz ligger utanför tävlingens SSB-segment %2: QSO:t ger inga poäng</translation>
    </message>
    <message>
        <source>Time &apos;%1&apos; is not a UTC time HHMM from 0000 to 2359</source>
        <translation>Tiden &apos;%1&apos; är inte en UTC-tid HHMM mellan 0000 och 2359</translation>
    </message>
    <message>
        <source>Time %1 is earlier than %2 of the QSO before (%3)</source>
        <translation>Tiden %1 är tidigare än %2 för QSO:t före (%3)</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest&apos;s %4 minutes, the QSO scores nothing</source>
        <translation>Tiden %1 är mer än %4 minuter efter det första QSO:t kl. %2 (%3): utanför tävlingens %4 minuter, QSO:t ger inga poäng</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest if it lasts %4 minutes, as %5 do</source>
        <translation>Tiden %1 är mer än %4 minuter efter det första QSO:t kl. %2 (%3): utanför tävlingen om den varar %4 minuter, som %5 gör</translation>
    </message>
    <message>
        <source>Callsign &apos;%1&apos; does not look like a callsign such as OH2ABC or OH2ABC/P</source>
        <translation>Anropssignalen &apos;%1&apos; ser inte ut som en anropssignal, t.ex. OH2ABC eller OH2ABC/P</translation>
    </message>
    <message>
        <source>No sent report: a CW report has three digits such as 599</source>
        <translation>Ingen sänd rapport: en CW-rapport har tre siffror, t.ex. 599</translation>
    </message>
    <message>
        <source>No sent report: a phone report has two digits such as 59</source>
        <translation>Ingen sänd rapport: en fonirapport har två siffror, t.ex. 59</translation>
    </message>
    <message>
        <source>Sent report &apos;%1&apos; is not a CW report: a CW report has three digits such as 599</source>
        <translation>Sänd rapport &apos;%1&apos; är inte en CW-rapport: en CW-rapport har tre siffror, t.ex. 599</translation>
    </message>
    <message>
        <source>Sent report &apos;%1&apos; is not a phone report: a phone report has two digits such as 59</source>
        <translation>Sänd rapport &apos;%1&apos; är inte en fonirapport: en fonirapport har två siffror, t.ex. 59</translation>
    </message>
    <message>
        <source>No received report: a CW report has three digits such as 599</source>
        <translation>Ingen mottagen rapport: en CW-rapport har tre siffror, t.ex. 599</translation>
    </message>
    <message>
        <source>No received report: a phone report has two digits such as 59</source>
        <translation>Ingen mottagen rapport: en fonirapport har två siffror, t.ex. 59</translation>
    </message>
    <message>
        <source>Received report &apos;%1&apos; is not a CW report: a CW report has three digits such as 599</source>
        <translation>Mottagen rapport &apos;%1&apos; är inte en CW-rapport: en CW-rapport har tre siffror, t.ex. 599</translation>
    </message>
    <message>
        <source>Received report &apos;%1&apos; is not a phone report: a phone report has two digits such as 59</source>
        <translation>Mottagen rapport &apos;%1&apos; är inte en fonirapport: en fonirapport har två siffror, t.ex. 59</translation>
    </message>
    <message>
        <source>No sent serial number</source>
        <translation>Inget sänt löpnummer</translation>
    </message>
    <message>
        <source>Sent serial &apos;%1&apos; is not a number</source>
        <translation>Sänt löpnummer &apos;%1&apos; är inte ett tal</translation>
    </message>
    <message>
        <source>Sent serial %1 on the first QSO: serial numbers start at 001</source>
        <translation>Sänt löpnummer %1 på första QSO:t: löpnumren börjar på 001</translation>
    </message>
    <message>
        <source>Sent serial %1 does not follow %2 of the QSO before (%3): expected %4</source>
        <translation>Sänt löpnummer %1 följer inte på %2 för QSO:t före (%3): väntat %4</translation>
    </message>
    <message>
        <source>No sent region code</source>
        <translation>Ingen sänd områdeskod</translation>
    </message>
    <message>
        <source>Sent region %1 differs from your own region %2</source>
        <translation>Sänt område %1 skiljer sig från ditt eget område %2</translation>
    </message>
    <message>
        <source>No received serial number</source>
        <translation>Inget mottaget löpnummer</translation>
    </message>
    <message>
        <source>Received serial &apos;%1&apos; is not a number</source>
        <translation>Mottaget löpnummer &apos;%1&apos; är inte ett tal</translation>
    </message>
    <message>
        <source>No received region code</source>
        <translation>Ingen mottagen områdeskod</translation>
    </message>
    <message>
        <source>Region &apos;%1&apos; is not in this contest&apos;s multiplier list: it scores no multiplier</source>
        <translation>Området &apos;%1&apos; finns inte i tävlingens multiplikatorlista: det ger ingen multiplikator</translation>
    </message>
    <message>
        <source>%1: no country has the prefix %2</source>
        <translation>%1: inget land har prefixet %2</translation>
    </message>
    <message>
        <source>%1: no country has the prefix %2 (a zero for the letter O?)</source>
        <translation>%1: inget land har prefixet %2 (en nolla i stället för bokstaven O?)</translation>
    </message>
    <message>
        <source>%1 is in %2: QSOs outside the NRAU countries score 0</source>
        <translation>%1 finns i %2: QSO:n utanför NRAU-länderna ger 0 poäng</translation>
    </message>
    <message>
        <source>Region %1 is a code of %2, but %3 is in %4</source>
        <translation>Området %1 är en kod för %2, men %3 finns i %4</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2?</source>
        <translation>%1 finns inte i dina tidigare loggar; menade du %2?</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2 or %3?</source>
        <translation>%1 finns inte i dina tidigare loggar; menade du %2 eller %3?</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2, %3 or %4?</source>
        <translation>%1 finns inte i dina tidigare loggar; menade du %2, %3 eller %4?</translation>
    </message>
    <message>
        <source>Time %1 is outside the contest&apos;s hours %2 in %3: the QSO scores no points</source>
        <translation>Tiden %1 ligger utanför tävlingens tider %2 år %3: QSO:t ger inga poäng</translation>
    </message>
    <message>
        <source>The log&apos;s date %1 is not the contest&apos;s day: %2</source>
        <translation>Loggens datum %1 är inte tävlingsdagen: %2</translation>
    </message>
    <message>
        <source>Own region %1 worked on 40m: it does not count</source>
        <translation>Eget område %1 kört på 40 m: det räknas inte</translation>
    </message>
    <message>
        <source>Own region %1 worked on 80m: it does not count</source>
        <translation>Eget område %1 kört på 80 m: det räknas inte</translation>
    </message>
    <message>
        <source>Own region %1 worked on 40m and 80m: it does not count</source>
        <translation>Eget område %1 kört på 40 m och 80 m: det räknas inte</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, dupe in this period (first in row %5)</source>
        <translation>Rad %1, %2 %3 %4: 0 poäng, dubblett i denna period (först på rad %5)</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, dupe on this band (first in row %5)</source>
        <translation>Rad %1, %2 %3 %4: 0 poäng, dubblett på detta band (först på rad %5)</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, the station is outside the NRAU countries</source>
        <translation>Rad %1, %2 %3 %4: 0 poäng, stationen ligger utanför NRAU-länderna</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, outside the contest&apos;s segments %5</source>
        <translation>Rad %1, %2 %3 %4: 0 poäng, utanför tävlingens segment %5</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, outside the contest&apos;s hours %5</source>
        <translation>Rad %1, %2 %3 %4: 0 poäng, utanför tävlingens tider %5</translation>
    </message>
    <message>
        <source>Rules: %1 of %2, hours %3</source>
        <translation>Regler: %1 för %2, tider %3</translation>
    </message>
    <message>
        <source>Rules: %1 of %2</source>
        <translation>Regler: %1 för %2</translation>
    </message>
    <message>
        <source>Rules not found: scored as %1 are, once per band in each %2-minute period</source>
        <translation>Reglerna hittades inte: poängsatt som %1, en gång per band i varje period på %2 minuter</translation>
    </message>
    <message>
        <source>Rules not found: scored as %1 are, once per band in each %2-minute period, within the hours %3 of %4</source>
        <translation>Reglerna hittades inte: poängsatt som %1, en gång per band i varje period på %2 minuter, inom tiderna %3 för %4</translation>
    </message>
    <message>
        <source>Countries not checked: no country file, so no QSO lost its points for a station outside the NRAU countries</source>
        <translation>Länderna inte kontrollerade: ingen landsfil, så inget QSO förlorade sina poäng för en station utanför NRAU-länderna</translation>
    </message>
    <message>
        <source>and</source>
        <comment>joins the last two of a list: 3510-3560 and 7010-7060 kHz</comment>
        <translation>och</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest&apos;s %4 minutes (rules: %5 of %6)</source>
        <translation>Tiden %1 är mer än %4 minuter efter det första QSO:t kl. %2 (%3): utanför tävlingens %4 minuter (regler: %5 från %6)</translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours, the QSO scores nothing</source>
        <translation>
            <numerusform>Tiden %1 är mer än %n timme efter det första QSO:t kl. %2 (%3): utanför tävlingens %n timme, QSO:t ger inga poäng</numerusform>
            <numerusform>Tiden %1 är mer än %n timmar efter det första QSO:t kl. %2 (%3): utanför tävlingens %n timmar, QSO:t ger inga poäng</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest if it lasts %n hours, as %5 do</source>
        <translation>
            <numerusform>Tiden %1 är mer än %n timme efter det första QSO:t kl. %2 (%3): utanför tävlingen om den varar %n timme, som %5 gör</numerusform>
            <numerusform>Tiden %1 är mer än %n timmar efter det första QSO:t kl. %2 (%3): utanför tävlingen om den varar %n timmar, som %5 gör</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours (rules: %5 of %6)</source>
        <translation>
            <numerusform>Tiden %1 är mer än %n timme efter det första QSO:t kl. %2 (%3): utanför tävlingens %n timme (regler: %5 från %6)</numerusform>
            <numerusform>Tiden %1 är mer än %n timmar efter det första QSO:t kl. %2 (%3): utanför tävlingens %n timmar (regler: %5 från %6)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sent %2 in %n earlier logs (last %4)</source>
        <translation>
            <numerusform>%1 sände %2 i %n tidigare logg (senast %4)</numerusform>
            <numerusform>%1 sände %2 i %n tidigare loggar (senast %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n fel</numerusform>
            <numerusform>%n fel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n varning</numerusform>
            <numerusform>%n varningar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n tips</numerusform>
            <numerusform>%n tips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1, %2 %3 %4: 0 points, more than %n hours after the first QSO (row %5)</source>
        <translation>
            <numerusform>Rad %1, %2 %3 %4: 0 poäng, mer än %n timme efter det första QSO:t (rad %5)</numerusform>
            <numerusform>Rad %1, %2 %3 %4: 0 poäng, mer än %n timmar efter det första QSO:t (rad %5)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rules: %1; no hours cited for %2: %n hours from the first QSO</source>
        <translation>
            <numerusform>Regler: %1; inga tider angivna för %2: %n timme från det första QSO:t</numerusform>
            <numerusform>Regler: %1; inga tider angivna för %2: %n timmar från det första QSO:t</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rules: %1; no contest date: %n hours from the first QSO</source>
        <translation>
            <numerusform>Regler: %1; inget tävlingsdatum: %n timme från det första QSO:t</numerusform>
            <numerusform>Regler: %1; inget tävlingsdatum: %n timmar från det första QSO:t</numerusform>
        </translation>
    </message>
    <message>
        <source>Time &apos;%1&apos; is not a UTC time HHMM from 0000 to 2359: the QSO scores no points</source>
        <translation>Tiden &apos;%1&apos; är inte en UTC-tid HHMM mellan 0000 och 2359: QSO:t ger inga poäng</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, the time is not a UTC time HHMM</source>
        <translation>Rad %1, %2 %3 %4: 0 poäng, tiden är inte en UTC-tid HHMM</translation>
    </message>
</context>
<context>
    <name>Cp1252Validator</name>
    <message>
        <source>Left out, as the log file cannot hold them: %1</source>
        <translation>Utelämnat, eftersom loggfilen inte kan rymma dem: %1</translation>
    </message>
</context>
<context>
    <name>CrossCheckCommand</name>
    <message>
        <source>Cross-checking the logs of %1...</source>
        <translation>Korskontrollerar loggarna i %1...</translation>
    </message>
    <message>
        <source>Cross-check of %1</source>
        <translation>Korskontroll av %1</translation>
    </message>
    <message>
        <source>%1 files received, %2 logs checked, %3 QSOs, %4 % confirmed.</source>
        <translation>%1 filer mottagna, %2 loggar kontrollerade, %3 QSO, %4 % bekräftade.</translation>
    </message>
    <message>
        <source>Not checked:</source>
        <translation>Ej kontrollerade:</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anropssignal</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Klass</translation>
    </message>
    <message>
        <source>Claimed score</source>
        <translation>Uppgiven poäng</translation>
    </message>
    <message>
        <source>Checked score</source>
        <translation>Kontrollerad poäng</translation>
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
        <translation>Fel anropssignal</translation>
    </message>
    <message>
        <source>Wrong exchange</source>
        <translation>Fel utväxling</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>&amp;Save results...</source>
        <translation>&amp;Spara resultat...</translation>
    </message>
    <message>
        <source>Save the cross-check results in</source>
        <translation>Spara korskontrollens resultat i</translation>
    </message>
    <message>
        <source>The results are not saved in the folder of the received logs, which is only read.</source>
        <translation>Resultaten sparas inte i mappen med de mottagna loggarna, som bara läses.</translation>
    </message>
    <message>
        <source>The results and every entrant&apos;s report are in %1.</source>
        <translation>Resultaten och varje deltagares rapport finns i %1.</translation>
    </message>
    <message>
        <source>Choose the folder of the contest&apos;s received logs</source>
        <translation>Välj mappen med tävlingens mottagna loggar</translation>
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
    <message>
        <source>Import ADIF</source>
        <translation>Importera ADIF</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; är inte ett giltigt heltal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; är inte ett giltigt datum</translation>
    </message>
    <message>
        <source>Grid index out of range</source>
        <translation>Rutnätsindex utanför intervallet</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan inte öppna filen %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Kan inte skapa filen %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fel vid skrivning till filen</translation>
    </message>
    <message>
        <source>The clipboard holds %1 rows; at most %2 can be pasted at once</source>
        <translation>Urklippet innehåller %1 rader; högst %2 kan klistras in på en gång</translation>
    </message>
    <message>
        <source>The disk is full: %1 was not written</source>
        <translation>Disken är full: %1 skrevs inte</translation>
    </message>
    <message>
        <source>The disk is full: %1 was not written, and the file as it was before is intact</source>
        <translation>Disken är full: %1 skrevs inte, och filen är oförändrad som den var</translation>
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
    <name>FolderLock</name>
    <message>
        <source>Kobalog already runs in this folder (%1).</source>
        <translation>Kobalog körs redan i den här mappen (%1).</translation>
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
    <name>LogFiles</name>
    <message numerus="yes">
        <source>%n more lines could not be read and were left out.</source>
        <translation>
            <numerusform>%n rad till kunde inte läsas och utelämnades.</numerusform>
            <numerusform>%n rader till kunde inte läsas och utelämnades.</numerusform>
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
    <name>LoggingWindow</name>
    <message>
        <source>Call missing</source>
        <translation>Anropssignal saknas</translation>
    </message>
    <message>
        <source>No QSO logged: the callsign is missing. Type the call of the station worked first.</source>
        <translation>Inget QSO loggat: anropssignalen saknas. Skriv först den körda stationens anropssignal.</translation>
    </message>
    <message>
        <source>Number missing</source>
        <translation>Nummer saknas</translation>
    </message>
    <message>
        <source>Region missing</source>
        <translation>Område saknas</translation>
    </message>
    <message>
        <source>Region not two letters</source>
        <translation>Området är inte två bokstäver</translation>
    </message>
</context>
<context>
    <name>PartialCallList</name>
    <message>
        <source>Known calls</source>
        <translation>Kända anropssignaler</translation>
    </message>
</context>
<context>
    <name>ReplacedLogKeeper</name>
    <message>
        <source>The log on the sheet could not be kept in the history: %1 Go on without keeping it?</source>
        <translation>Loggen på bladet kunde inte sparas i historiken: %1 Fortsätta utan att spara den?</translation>
    </message>
    <message>
        <source>The file %1 could not be kept in the history: %2 Replace it all the same?</source>
        <translation>Filen %1 kunde inte sparas i historiken: %2 Ersätta den ändå?</translation>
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
        <source>Total: %1</source>
        <translation>Totalt: %1</translation>
    </message>
    <message>
        <source>Band</source>
        <comment>score report column title</comment>
        <translation>Band</translation>
    </message>
    <message>
        <source>QSO</source>
        <comment>score report column title</comment>
        <translation>QSO</translation>
    </message>
    <message>
        <source>Mults</source>
        <comment>score report column title</comment>
        <translation>Mult</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>score report column title</comment>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>All</source>
        <comment>the label of the score report&apos;s sum row</comment>
        <translation>Alla</translation>
    </message>
</context>
<context>
    <name>SheetAccessibility</name>
    <message>
        <source>%1, row %2</source>
        <translation>%1, rad %2</translation>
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
        <translation>Numrera om sända löpnummer härifrån</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Sök:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not in the log sheet.</source>
        <translation>&apos;%1&apos; finns inte i loggbladet.</translation>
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
        <translation>Anropssignal</translation>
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
        <source>Real Time</source>
        <translation>Realtid</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cabrillo log</source>
        <translation>&apos;%1&apos; är inte en Cabrillo-logg</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Kunde inte ställa in kalenderdatum eller tid</translation>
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
        <translation>Importera ADIF...</translation>
    </message>
    <message>
        <source>Known calls: %1</source>
        <translation>Kända anropssignaler: %1</translation>
    </message>
    <message>
        <source>Findings List</source>
        <translation>Fyndlista</translation>
    </message>
    <message>
        <source>Next Finding</source>
        <translation>Nästa fynd</translation>
    </message>
    <message>
        <source>Previous Finding</source>
        <translation>Föregående fynd</translation>
    </message>
    <message>
        <source>Log saved to %1</source>
        <translation>Loggen sparad i %1</translation>
    </message>
    <message>
        <source>Cross-check logs...</source>
        <translation>Korskontrollera loggar...</translation>
    </message>
    <message>
        <source>New log</source>
        <translation>Ny logg</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %n QSOs</source>
        <translation>
            <numerusform>Öppnade %1: %n QSO</numerusform>
            <numerusform>Öppnade %1: %n QSO:n</numerusform>
        </translation>
    </message>
    <message>
        <source>ADIF written to %1</source>
        <translation>ADIF skriven till %1</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, rad %2: %3</translation>
    </message>
    <message>
        <source>The backup could not be written: %1 Close Kobalog without a backup?</source>
        <translation>Säkerhetskopian kunde inte skrivas: %1 Stänga Kobalog utan säkerhetskopia?</translation>
    </message>
    <message>
        <source>Line %1 is damaged: &apos;%2&apos; stands where the time belongs. Its QSO with %3 was kept in row %4 and scores no points until the line is mended.</source>
        <translation>Filens rad %1 är skadad: &apos;%2&apos; står där tiden hör hemma. Dess QSO med %3 behölls på rad %4 och ger inga poäng förrän raden är rättad.</translation>
    </message>
    <message>
        <source>Damaged lines kept as they are and not listed here: %1.</source>
        <translation>Skadade rader som behölls som de är och inte listas här: %1.</translation>
    </message>
    <message>
        <source>Line %1 could not be read and was left out: it holds a NUL byte at character %2.</source>
        <translation>Rad %1 kunde inte läsas och utelämnades: den innehåller en NUL-byte vid tecken %2.</translation>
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
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
