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
    <name>AdifImport</name>
    <message>
        <source>Reading %1...</source>
        <translation>Leser %1...</translation>
    </message>
    <message>
        <source>The file holds QSOs of several contests. Which contest do you want to import?</source>
        <translation>Filen inneholder QSO-er fra flere konkurranser. Hvilken konkurranse vil du importere?</translation>
    </message>
    <message>
        <source>The file holds QSOs of several days. Which day do you want to import?</source>
        <translation>Filen inneholder QSO-er fra flere dager. Hvilken dag vil du importere?</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Kunne ikke stille inn kalenderdato eller tid</translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs</source>
        <translation>
            <numerusform>%n QSO</numerusform>
            <numerusform>%n QSO-er</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdifTexts</name>
    <message>
        <source>Left out, as a value could not be read:</source>
        <translation>Utelatt fordi en verdi ikke kunne leses:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>og %1 til.</translation>
    </message>
    <message>
        <source>record %1 (%2): no %3</source>
        <translation>post %1 (%2): %3 mangler</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a date</source>
        <translation>post %1 (%2): %3 &apos;%4&apos; er ikke en dato</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a time</source>
        <translation>post %1 (%2): %3 &apos;%4&apos; er ikke et klokkeslett</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a number</source>
        <translation>post %1 (%2): %3 &apos;%4&apos; er ikke et tall</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a frequency in MHz</source>
        <translation>post %1 (%2): %3 &apos;%4&apos; er ikke en frekvens i MHz</translation>
    </message>
    <message>
        <source>record %1 (%2): no FREQ or BAND</source>
        <translation>post %1 (%2): verken FREQ eller BAND</translation>
    </message>
    <message>
        <source>record %1: the length of &lt;%2&gt; runs past the end of the file</source>
        <translation>post %1: lengden på &lt;%2&gt; går forbi slutten av filen</translation>
    </message>
    <message>
        <source>record %1: no &lt;EOR&gt; before the end of the file</source>
        <translation>post %1: ingen &lt;EOR&gt; før slutten av filen</translation>
    </message>
    <message>
        <source>%1 (not ASCII)</source>
        <translation>%1 (ikke ASCII)</translation>
    </message>
    <message>
        <source>%1 (callsign not ASCII)</source>
        <translation>%1 (kallesignalet er ikke ASCII)</translation>
    </message>
    <message>
        <source>%1 (more than one operator)</source>
        <translation>%1 (mer enn én operatør)</translation>
    </message>
    <message>
        <source>%1 (outside the amateur bands)</source>
        <translation>%1 (utenfor amatørbåndene)</translation>
    </message>
    <message>
        <source>%1 (not a valid value)</source>
        <translation>%1 (ikke en gyldig verdi)</translation>
    </message>
    <message>
        <source>%1: every QSO</source>
        <translation>%1: hvert QSO</translation>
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
        <translation>%1: rader %2 og %3 til</translation>
    </message>
    <message>
        <source>Taken with the cell left empty, as a value could not be read:</source>
        <translation>Tatt med tom celle fordi en verdi ikke kunne leses:</translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs of %1 came onto the log sheet.</source>
        <translation>
            <numerusform>%n QSO av %1 kom inn på loggarket.</numerusform>
            <numerusform>%n QSO-er av %1 kom inn på loggarket.</numerusform>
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
            <numerusform>Utelatt: %n post uten CALL.</numerusform>
            <numerusform>Utelatt: %n poster uten CALL.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records of another contest.</source>
        <translation>
            <numerusform>Utelatt: %n post fra en annen konkurranse.</numerusform>
            <numerusform>Utelatt: %n poster fra en annen konkurranse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records on another band.</source>
        <translation>
            <numerusform>Utelatt: %n post på et annet bånd.</numerusform>
            <numerusform>Utelatt: %n poster på et annet bånd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records in another mode.</source>
        <translation>
            <numerusform>Utelatt: %n post i en annen sendeart.</numerusform>
            <numerusform>Utelatt: %n poster i en annen sendeart.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records of another day.</source>
        <translation>
            <numerusform>Utelatt: %n post fra en annen dag.</numerusform>
            <numerusform>Utelatt: %n poster fra en annen dag.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frequencies were rounded down to a whole kHz, as rounding up would cross an edge of the contest&apos;s bands or segments.</source>
        <translation>
            <numerusform>%n frekvens ble rundet ned til hele kHz fordi avrunding opp ville krysse en grense for konkurransens bånd eller segmenter.</numerusform>
            <numerusform>%n frekvenser ble rundet ned til hele kHz fordi avrunding opp ville krysse en grense for konkurransens bånd eller segmenter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs came without a received exchange: none in SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE or COMMENT.</source>
        <translation>
            <numerusform>%n QSO kom uten mottatt utveksling: ingen i SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE eller COMMENT.</numerusform>
            <numerusform>%n QSO-er kom uten mottatt utveksling: ingen i SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE eller COMMENT.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>QSO %1 logged: %2, %3 %4 %5</source>
        <translation>QSO %1 logget: %2, %3 %4 %5</translation>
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
    <message>
        <source>Dupe: %1 already worked on %2 m (%3)</source>
        <translation>Dobbel-QSO: %1 allerede kjørt på %2 m (%3)</translation>
    </message>
    <message>
        <source>Dupe: %1 already worked on %2 m in this period (%3)</source>
        <translation>Dobbel-QSO: %1 allerede kjørt på %2 m i denne perioden (%3)</translation>
    </message>
    <message>
        <source>Dupe: %1 already worked on %2 m in this part (%3)</source>
        <translation>Dobbel-QSO: %1 allerede kjørt på %2 m i denne delen (%3)</translation>
    </message>
    <message>
        <source>%1 already worked on %2 m in another period (%3): a new QSO if this contest has %4-minute periods, as %5 do; a dupe if it allows one QSO per band</source>
        <translation>%1 allerede kjørt på %2 m i en annen periode (%3): et nytt QSO hvis konkurransen har perioder på %4 minutter, slik %5 har; et dobbel-QSO hvis den tillater ett QSO per bånd</translation>
    </message>
    <message>
        <source>No callsign: this row is neither written to the log file nor counted in the score</source>
        <translation>Ingen kallesignal: raden blir verken skrevet til loggfilen eller talt med i poengsummen</translation>
    </message>
    <message>
        <source>No frequency: this QSO is not written to the log file</source>
        <translation>Ingen frekvens: dette QSO-et blir ikke skrevet til loggfilen</translation>
    </message>
    <message>
        <source>Not written to the log file: the row has neither a frequency nor a callsign</source>
        <translation>Blir ikke skrevet til loggfilen: raden har verken frekvens eller kallesignal</translation>
    </message>
    <message>
        <source>Frequency &apos;%1&apos; is not a whole number of kHz such as 3525: the score cannot be computed</source>
        <translation>Frekvensen &apos;%1&apos; er ikke et helt antall kHz som 3525: poengsummen kan ikke beregnes</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the 80 m (%2 kHz) and 40 m (%3 kHz) bands</source>
        <translation>Frekvensen %1 kHz er utenfor 80 m-båndet (%2 kHz) og 40 m-båndet (%3 kHz)</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the contest&apos;s CW segments %2: the QSO scores no points</source>
        <translation>Frekvensen %1 kHz er utenfor konkurransens CW-segmenter %2: QSO-et gir ingen poeng</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the contest&apos;s SSB segments %2: the QSO scores no points</source>
        <translation>Frekvensen %1 kHz er utenfor konkurransens SSB-segmenter %2: QSO-et gir ingen poeng</translation>
    </message>
    <message>
        <source>Time &apos;%1&apos; is not a UTC time HHMM from 0000 to 2359</source>
        <translation>Tiden &apos;%1&apos; er ikke en UTC-tid HHMM fra 0000 til 2359</translation>
    </message>
    <message>
        <source>Time %1 is earlier than %2 of the QSO before (%3)</source>
        <translation>Tiden %1 er tidligere enn %2 for QSO-et før (%3)</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest&apos;s %4 minutes, the QSO scores nothing</source>
        <translation>Tiden %1 er mer enn %4 minutter etter det første QSO-et kl. %2 (%3): utenfor konkurransens %4 minutter, QSO-et gir ingen poeng</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest if it lasts %4 minutes, as %5 do</source>
        <translation>Tiden %1 er mer enn %4 minutter etter det første QSO-et kl. %2 (%3): utenfor konkurransen hvis den varer %4 minutter, slik %5 gjør</translation>
    </message>
    <message>
        <source>Callsign &apos;%1&apos; does not look like a callsign such as OH2ABC or OH2ABC/P</source>
        <translation>Kallesignalet &apos;%1&apos; ser ikke ut som et kallesignal, f.eks. OH2ABC eller OH2ABC/P</translation>
    </message>
    <message>
        <source>No sent report: a CW report has three digits such as 599</source>
        <translation>Ingen sendt rapport: en CW-rapport har tre sifre, f.eks. 599</translation>
    </message>
    <message>
        <source>No sent report: a phone report has two digits such as 59</source>
        <translation>Ingen sendt rapport: en telefonirapport har to sifre, f.eks. 59</translation>
    </message>
    <message>
        <source>Sent report &apos;%1&apos; is not a CW report: a CW report has three digits such as 599</source>
        <translation>Sendt rapport &apos;%1&apos; er ikke en CW-rapport: en CW-rapport har tre sifre, f.eks. 599</translation>
    </message>
    <message>
        <source>Sent report &apos;%1&apos; is not a phone report: a phone report has two digits such as 59</source>
        <translation>Sendt rapport &apos;%1&apos; er ikke en telefonirapport: en telefonirapport har to sifre, f.eks. 59</translation>
    </message>
    <message>
        <source>No received report: a CW report has three digits such as 599</source>
        <translation>Ingen mottatt rapport: en CW-rapport har tre sifre, f.eks. 599</translation>
    </message>
    <message>
        <source>No received report: a phone report has two digits such as 59</source>
        <translation>Ingen mottatt rapport: en telefonirapport har to sifre, f.eks. 59</translation>
    </message>
    <message>
        <source>Received report &apos;%1&apos; is not a CW report: a CW report has three digits such as 599</source>
        <translation>Mottatt rapport &apos;%1&apos; er ikke en CW-rapport: en CW-rapport har tre sifre, f.eks. 599</translation>
    </message>
    <message>
        <source>Received report &apos;%1&apos; is not a phone report: a phone report has two digits such as 59</source>
        <translation>Mottatt rapport &apos;%1&apos; er ikke en telefonirapport: en telefonirapport har to sifre, f.eks. 59</translation>
    </message>
    <message>
        <source>No sent serial number</source>
        <translation>Mangler sendt løpenummer</translation>
    </message>
    <message>
        <source>Sent serial &apos;%1&apos; is not a number</source>
        <translation>Sendt løpenummer &apos;%1&apos; er ikke et tall</translation>
    </message>
    <message>
        <source>Sent serial %1 on the first QSO: serial numbers start at 001</source>
        <translation>Sendt løpenummer %1 på første QSO: løpenumrene starter på 001</translation>
    </message>
    <message>
        <source>Sent serial %1 does not follow %2 of the QSO before (%3): expected %4</source>
        <translation>Sendt løpenummer %1 følger ikke etter %2 for QSO-et før (%3): ventet %4</translation>
    </message>
    <message>
        <source>No sent region code</source>
        <translation>Mangler sendt områdekode</translation>
    </message>
    <message>
        <source>Sent region %1 differs from your own region %2</source>
        <translation>Sendt område %1 er et annet enn ditt eget område %2</translation>
    </message>
    <message>
        <source>No received serial number</source>
        <translation>Mangler mottatt løpenummer</translation>
    </message>
    <message>
        <source>Received serial &apos;%1&apos; is not a number</source>
        <translation>Mottatt løpenummer &apos;%1&apos; er ikke et tall</translation>
    </message>
    <message>
        <source>No received region code</source>
        <translation>Mangler mottatt områdekode</translation>
    </message>
    <message>
        <source>Region &apos;%1&apos; is not in this contest&apos;s multiplier list: it scores no multiplier</source>
        <translation>Området &apos;%1&apos; er ikke på konkurransens multiplikatorliste: det gir ingen multiplikator</translation>
    </message>
    <message>
        <source>%1: no country has the prefix %2</source>
        <translation>%1: ikke noe land har prefikset %2</translation>
    </message>
    <message>
        <source>%1: no country has the prefix %2 (a zero for the letter O?)</source>
        <translation>%1: ikke noe land har prefikset %2 (en null i stedet for bokstaven O?)</translation>
    </message>
    <message>
        <source>%1 is in %2: QSOs outside the NRAU countries score 0</source>
        <translation>%1 er i %2: QSO-er utenfor NRAU-landene gir 0 poeng</translation>
    </message>
    <message>
        <source>Region %1 is a code of %2, but %3 is in %4</source>
        <translation>Området %1 er en kode for %2, men %3 er i %4</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2?</source>
        <translation>%1 finnes ikke i dine tidligere logger; mente du %2?</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2 or %3?</source>
        <translation>%1 finnes ikke i dine tidligere logger; mente du %2 eller %3?</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2, %3 or %4?</source>
        <translation>%1 finnes ikke i dine tidligere logger; mente du %2, %3 eller %4?</translation>
    </message>
    <message>
        <source>Time %1 is outside the contest&apos;s hours %2 in %3: the QSO scores no points</source>
        <translation>Tiden %1 er utenfor konkurransens tider %2 i %3: QSO-et gir ingen poeng</translation>
    </message>
    <message>
        <source>The log&apos;s date %1 is not the contest&apos;s day: %2</source>
        <translation>Loggens dato %1 er ikke konkurransedagen: %2</translation>
    </message>
    <message>
        <source>Own region %1 worked on 40m: it does not count</source>
        <translation>Eget område %1 kjørt på 40 m: det teller ikke</translation>
    </message>
    <message>
        <source>Own region %1 worked on 80m: it does not count</source>
        <translation>Eget område %1 kjørt på 80 m: det teller ikke</translation>
    </message>
    <message>
        <source>Own region %1 worked on 40m and 80m: it does not count</source>
        <translation>Eget område %1 kjørt på 40 m og 80 m: det teller ikke</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, dupe in this period (first in row %5)</source>
        <translation>Rad %1, %2 %3 %4: 0 poeng, dobbel-QSO i denne perioden (først på rad %5)</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, dupe on this band (first in row %5)</source>
        <translation>Rad %1, %2 %3 %4: 0 poeng, dobbel-QSO på dette båndet (først på rad %5)</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, the station is outside the NRAU countries</source>
        <translation>Rad %1, %2 %3 %4: 0 poeng, stasjonen er utenfor NRAU-landene</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, outside the contest&apos;s segments %5</source>
        <translation>Rad %1, %2 %3 %4: 0 poeng, utenfor konkurransens segmenter %5</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, outside the contest&apos;s hours %5</source>
        <translation>Rad %1, %2 %3 %4: 0 poeng, utenfor konkurransens tider %5</translation>
    </message>
    <message>
        <source>Rules: %1 of %2, hours %3</source>
        <translation>Regler: %1 for %2, tider %3</translation>
    </message>
    <message>
        <source>Rules: %1 of %2</source>
        <translation>Regler: %1 for %2</translation>
    </message>
    <message>
        <source>Rules not found: scored as %1 are, once per band in each %2-minute period</source>
        <translation>Fant ikke reglene: poengsatt slik %1 gjør, én gang per bånd i hver periode på %2 minutter</translation>
    </message>
    <message>
        <source>Rules not found: scored as %1 are, once per band in each %2-minute period, within the hours %3 of %4</source>
        <translation>Fant ikke reglene: poengsatt slik %1 gjør, én gang per bånd i hver periode på %2 minutter, innenfor tidene %3 for %4</translation>
    </message>
    <message>
        <source>Countries not checked: no country file, so no QSO lost its points for a station outside the NRAU countries</source>
        <translation>Land ikke kontrollert: ingen landfil, så ingen QSO mistet poengene sine for en stasjon utenfor NRAU-landene</translation>
    </message>
    <message>
        <source>and</source>
        <comment>joins the last two of a list: 3510-3560 and 7010-7060 kHz</comment>
        <translation>og</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest&apos;s %4 minutes (rules: %5 of %6)</source>
        <translation>Tiden %1 er mer enn %4 minutter etter den første QSO-en kl. %2 (%3): utenfor konkurransens %4 minutter (regler: %5 fra %6)</translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours, the QSO scores nothing</source>
        <translation>
            <numerusform>Tiden %1 er mer enn %n time etter det første QSO-et kl. %2 (%3): utenfor konkurransens %n time, QSO-et gir ingen poeng</numerusform>
            <numerusform>Tiden %1 er mer enn %n timer etter det første QSO-et kl. %2 (%3): utenfor konkurransens %n timer, QSO-et gir ingen poeng</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest if it lasts %n hours, as %5 do</source>
        <translation>
            <numerusform>Tiden %1 er mer enn %n time etter det første QSO-et kl. %2 (%3): utenfor konkurransen hvis den varer %n time, slik %5 gjør</numerusform>
            <numerusform>Tiden %1 er mer enn %n timer etter det første QSO-et kl. %2 (%3): utenfor konkurransen hvis den varer %n timer, slik %5 gjør</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours (rules: %5 of %6)</source>
        <translation>
            <numerusform>Tiden %1 er mer enn %n time etter den første QSO-en kl. %2 (%3): utenfor konkurransens %n time (regler: %5 fra %6)</numerusform>
            <numerusform>Tiden %1 er mer enn %n timer etter den første QSO-en kl. %2 (%3): utenfor konkurransens %n timer (regler: %5 fra %6)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sent %2 in %n earlier logs (last %4)</source>
        <translation>
            <numerusform>%1 sendte %2 i %n tidligere logg (sist %4)</numerusform>
            <numerusform>%1 sendte %2 i %n tidligere logger (sist %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n feil</numerusform>
            <numerusform>%n feil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n advarsel</numerusform>
            <numerusform>%n advarsler</numerusform>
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
            <numerusform>Rad %1, %2 %3 %4: 0 poeng, mer enn %n time etter det første QSO-et (rad %5)</numerusform>
            <numerusform>Rad %1, %2 %3 %4: 0 poeng, mer enn %n timer etter det første QSO-et (rad %5)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rules: %1; no hours cited for %2: %n hours from the first QSO</source>
        <translation>
            <numerusform>Regler: %1; ingen tider oppgitt for %2: %n time fra det første QSO-et</numerusform>
            <numerusform>Regler: %1; ingen tider oppgitt for %2: %n timer fra det første QSO-et</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rules: %1; no contest date: %n hours from the first QSO</source>
        <translation>
            <numerusform>Regler: %1; ingen konkurransedato: %n time fra det første QSO-et</numerusform>
            <numerusform>Regler: %1; ingen konkurransedato: %n timer fra det første QSO-et</numerusform>
        </translation>
    </message>
    <message>
        <source>Time &apos;%1&apos; is not a UTC time HHMM from 0000 to 2359: the QSO scores no points</source>
        <translation>Tiden &apos;%1&apos; er ikke en UTC-tid HHMM fra 0000 til 2359: QSO-et gir ingen poeng</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, the time is not a UTC time HHMM</source>
        <translation>Rad %1, %2 %3 %4: 0 poeng, tiden er ikke en UTC-tid HHMM</translation>
    </message>
</context>
<context>
    <name>Cp1252Validator</name>
    <message>
        <source>Left out, as the log file cannot hold them: %1</source>
        <translation>Utelatt, siden loggfilen ikke kan romme dem: %1</translation>
    </message>
</context>
<context>
    <name>CrossCheckCommand</name>
    <message>
        <source>Cross-checking the logs of %1...</source>
        <translation>Kryssjekker loggene i %1...</translation>
    </message>
    <message>
        <source>Cross-check of %1</source>
        <translation>Kryssjekk av %1</translation>
    </message>
    <message>
        <source>%1 files received, %2 logs checked, %3 QSOs, %4 % confirmed.</source>
        <translation>%1 filer mottatt, %2 logger sjekket, %3 QSO-er, %4 % bekreftet.</translation>
    </message>
    <message>
        <source>Not checked:</source>
        <translation>Ikke sjekket:</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Plass</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Kallesignal</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Claimed score</source>
        <translation>Oppgitt poengsum</translation>
    </message>
    <message>
        <source>Checked score</source>
        <translation>Kontrollert poengsum</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>QSO-er</translation>
    </message>
    <message>
        <source>NIL</source>
        <translation>NIL</translation>
    </message>
    <message>
        <source>Busted</source>
        <translation>Feil kallesignal</translation>
    </message>
    <message>
        <source>Wrong exchange</source>
        <translation>Feil utveksling</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>&amp;Save results...</source>
        <translation>&amp;Lagre resultater...</translation>
    </message>
    <message>
        <source>Save the cross-check results in</source>
        <translation>Lagre kryssjekkens resultater i</translation>
    </message>
    <message>
        <source>The results are not saved in the folder of the received logs, which is only read.</source>
        <translation>Resultatene lagres ikke i mappen med de mottatte loggene, som bare leses.</translation>
    </message>
    <message>
        <source>The results and every entrant&apos;s report are in %1.</source>
        <translation>Resultatene og hver deltakers rapport ligger i %1.</translation>
    </message>
    <message>
        <source>Choose the folder of the contest&apos;s received logs</source>
        <translation>Velg mappen med konkurransens mottatte logger</translation>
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
    <message>
        <source>Import ADIF</source>
        <translation>Importer ADIF</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; er ikke et gyldig heltall</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; er ikke en gyldig dato</translation>
    </message>
    <message>
        <source>Grid index out of range</source>
        <translation>Rutenettindeks utenfor området</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan ikke åpne filen %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Kan ikke opprette filen %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Feil ved skriving til filen</translation>
    </message>
    <message>
        <source>The clipboard holds %1 rows; at most %2 can be pasted at once</source>
        <translation>Utklippstavlen inneholder %1 rader; høyst %2 kan limes inn om gangen</translation>
    </message>
    <message>
        <source>The disk is full: %1 was not written</source>
        <translation>Disken er full: %1 ble ikke skrevet</translation>
    </message>
    <message>
        <source>The disk is full: %1 was not written, and the file as it was before is intact</source>
        <translation>Disken er full: %1 ble ikke skrevet, og filen er uendret slik den var</translation>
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
    <name>FolderLock</name>
    <message>
        <source>Kobalog already runs in this folder (%1).</source>
        <translation>Kobalog kjører allerede i denne mappen (%1).</translation>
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
    <name>LogFiles</name>
    <message numerus="yes">
        <source>%n more lines could not be read and were left out.</source>
        <translation>
            <numerusform>%n linje til kunne ikke leses og ble utelatt.</numerusform>
            <numerusform>%n linjer til kunne ikke leses og ble utelatt.</numerusform>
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
    <name>LoggingWindow</name>
    <message>
        <source>Call missing</source>
        <translation>Kallesignal mangler</translation>
    </message>
    <message>
        <source>No QSO logged: the callsign is missing. Type the call of the station worked first.</source>
        <translation>Ingen QSO logget: kallesignalet mangler. Skriv først kallesignalet til stasjonen du hadde kontakt med.</translation>
    </message>
    <message>
        <source>Number missing</source>
        <translation>Nummer mangler</translation>
    </message>
    <message>
        <source>Region missing</source>
        <translation>Område mangler</translation>
    </message>
    <message>
        <source>Region not two letters</source>
        <translation>Området er ikke to bokstaver</translation>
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
    <name>ReplacedLogKeeper</name>
    <message>
        <source>The log on the sheet could not be kept in the history: %1 Go on without keeping it?</source>
        <translation>Loggen på arket kunne ikke tas vare på i historikken: %1 Fortsette uten å ta vare på den?</translation>
    </message>
    <message>
        <source>The file %1 could not be kept in the history: %2 Replace it all the same?</source>
        <translation>Filen %1 kunne ikke tas vare på i historikken: %2 Erstatte den likevel?</translation>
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
        <translation>Bånd</translation>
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
        <translation>Poeng</translation>
    </message>
    <message>
        <source>All</source>
        <comment>the label of the score report&apos;s sum row</comment>
        <translation>Sum</translation>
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
        <translation>Nummerer sendte løpenumre på nytt herfra</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Søk:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not in the log sheet.</source>
        <translation>&apos;%1&apos; finnes ikke i loggarket.</translation>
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
        <translation>Sendeart</translation>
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
        <source>Real Time</source>
        <translation>Sanntid</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cabrillo log</source>
        <translation>&apos;%1&apos; er ikke en Cabrillo-logg</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Kunne ikke stille inn kalenderdato eller tid</translation>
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
        <translation>Importer ADIF...</translation>
    </message>
    <message>
        <source>Known calls: %1</source>
        <translation>Kjente kallesignaler: %1</translation>
    </message>
    <message>
        <source>Findings List</source>
        <translation>Funnliste</translation>
    </message>
    <message>
        <source>Next Finding</source>
        <translation>Neste funn</translation>
    </message>
    <message>
        <source>Previous Finding</source>
        <translation>Forrige funn</translation>
    </message>
    <message>
        <source>Log saved to %1</source>
        <translation>Loggen lagret i %1</translation>
    </message>
    <message>
        <source>Cross-check logs...</source>
        <translation>Kryssjekk logger...</translation>
    </message>
    <message>
        <source>New log</source>
        <translation>Ny logg</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %n QSOs</source>
        <translation>
            <numerusform>Åpnet %1: %n QSO</numerusform>
            <numerusform>Åpnet %1: %n QSO-er</numerusform>
        </translation>
    </message>
    <message>
        <source>ADIF written to %1</source>
        <translation>ADIF skrevet til %1</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, linje %2: %3</translation>
    </message>
    <message>
        <source>The backup could not be written: %1 Close Kobalog without a backup?</source>
        <translation>Sikkerhetskopien kunne ikke skrives: %1 Lukke Kobalog uten sikkerhetskopi?</translation>
    </message>
    <message>
        <source>Line %1 is damaged: &apos;%2&apos; stands where the time belongs. Its QSO with %3 was kept in row %4 and scores no points until the line is mended.</source>
        <translation>Linje %1 i filen er skadet: &apos;%2&apos; står der tiden hører hjemme. QSO-et med %3 ble beholdt på rad %4 og gir ingen poeng før linjen er rettet.</translation>
    </message>
    <message>
        <source>Damaged lines kept as they are and not listed here: %1.</source>
        <translation>Skadede linjer som ble beholdt som de er og ikke er listet her: %1.</translation>
    </message>
    <message>
        <source>Line %1 could not be read and was left out: it holds a NUL byte at character %2.</source>
        <translation>Linje %1 kunne ikke leses og ble utelatt: den inneholder en NUL-byte ved tegn %2.</translation>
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
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
