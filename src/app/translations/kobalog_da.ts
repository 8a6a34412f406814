<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AdifExport</name>
    <message>
        <source>The ADIF file was written without these QSOs and fields, which ADIF cannot hold as they stand:</source>
        <translation>ADIF-filen blev skrevet uden disse QSO&apos;er og felter, som ADIF ikke kan rumme, som de er:</translation>
    </message>
</context>
<context>
    <name>AdifImport</name>
    <message>
        <source>Reading %1...</source>
        <translation>Læser %1...</translation>
    </message>
    <message>
        <source>The file holds QSOs of several contests. Which contest do you want to import?</source>
        <translation>Filen indeholder QSO&apos;er fra flere konkurrencer. Hvilken konkurrence vil du importere?</translation>
    </message>
    <message>
        <source>The file holds QSOs of several days. Which day do you want to import?</source>
        <translation>Filen indeholder QSO&apos;er fra flere dage. Hvilken dag vil du importere?</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Kunne ikke indstille kalenderdato eller tid</translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs</source>
        <translation>
            <numerusform>%n QSO</numerusform>
            <numerusform>%n QSO&apos;er</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdifTexts</name>
    <message>
        <source>Left out, as a value could not be read:</source>
        <translation>Udeladt, da en værdi ikke kunne læses:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>og %1 mere.</translation>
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
        <translation>post %1 (%2): %3 &apos;%4&apos; er ikke et klokkeslæt</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a number</source>
        <translation>post %1 (%2): %3 &apos;%4&apos; er ikke et tal</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a frequency in MHz</source>
        <translation>post %1 (%2): %3 &apos;%4&apos; er ikke en frekvens i MHz</translation>
    </message>
    <message>
        <source>record %1 (%2): no FREQ or BAND</source>
        <translation>post %1 (%2): hverken FREQ eller BAND</translation>
    </message>
    <message>
        <source>record %1: the length of &lt;%2&gt; runs past the end of the file</source>
        <translation>post %1: længden af &lt;%2&gt; går ud over filens slutning</translation>
    </message>
    <message>
        <source>record %1: no &lt;EOR&gt; before the end of the file</source>
        <translation>post %1: ingen &lt;EOR&gt; før filens slutning</translation>
    </message>
    <message>
        <source>%1 (not ASCII)</source>
        <translation>%1 (ikke ASCII)</translation>
    </message>
    <message>
        <source>%1 (callsign not ASCII)</source>
        <translation>%1 (kaldesignalet er ikke ASCII)</translation>
    </message>
    <message>
        <source>%1 (more than one operator)</source>
        <translation>%1 (mere end én operatør)</translation>
    </message>
    <message>
        <source>%1 (outside the amateur bands)</source>
        <translation>%1 (uden for amatørbåndene)</translation>
    </message>
    <message>
        <source>%1 (not a valid value)</source>
        <translation>%1 (ikke en gyldig værdi)</translation>
    </message>
    <message>
        <source>%1: every QSO</source>
        <translation>%1: hver QSO</translation>
    </message>
    <message>
        <source>%1: row %2</source>
        <translation>%1: række %2</translation>
    </message>
    <message>
        <source>%1: rows %2</source>
        <translation>%1: rækkerne %2</translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 more</source>
        <translation>%1: rækkerne %2 og %3 mere</translation>
    </message>
    <message>
        <source>Taken with the cell left empty, as a value could not be read:</source>
        <translation>Taget med tom celle, da en værdi ikke kunne læses:</translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs of %1 came onto the log sheet.</source>
        <translation>
            <numerusform>%n QSO af %1 kom over på logarket.</numerusform>
            <numerusform>%n QSO&apos;er af %1 kom over på logarket.</numerusform>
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
            <numerusform>Udeladt: %n post uden CALL.</numerusform>
            <numerusform>Udeladt: %n poster uden CALL.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records of another contest.</source>
        <translation>
            <numerusform>Udeladt: %n post fra en anden konkurrence.</numerusform>
            <numerusform>Udeladt: %n poster fra en anden konkurrence.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records on another band.</source>
        <translation>
            <numerusform>Udeladt: %n post på et andet bånd.</numerusform>
            <numerusform>Udeladt: %n poster på et andet bånd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records in another mode.</source>
        <translation>
            <numerusform>Udeladt: %n post i en anden sendeart.</numerusform>
            <numerusform>Udeladt: %n poster i en anden sendeart.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records of another day.</source>
        <translation>
            <numerusform>Udeladt: %n post fra en anden dag.</numerusform>
            <numerusform>Udeladt: %n poster fra en anden dag.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frequencies were rounded down to a whole kHz, as rounding up would cross an edge of the contest&apos;s bands or segments.</source>
        <translation>
            <numerusform>%n frekvens blev rundet ned til hele kHz, da afrunding opad ville krydse en grænse for konkurrencens bånd eller segmenter.</numerusform>
            <numerusform>%n frekvenser blev rundet ned til hele kHz, da afrunding opad ville krydse en grænse for konkurrencens bånd eller segmenter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs came without a received exchange: none in SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE or COMMENT.</source>
        <translation>
            <numerusform>%n QSO kom uden modtaget udveksling: ingen i SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE eller COMMENT.</numerusform>
            <numerusform>%n QSO&apos;er kom uden modtaget udveksling: ingen i SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE eller COMMENT.</numerusform>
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
    <message>
        <source>Dupe: %1 already worked on %2 m (%3)</source>
        <translation>Dublet: %1 allerede kørt på %2 m (%3)</translation>
    </message>
    <message>
        <source>Dupe: %1 already worked on %2 m in this period (%3)</source>
        <translation>Dublet: %1 allerede kørt på %2 m i denne periode (%3)</translation>
    </message>
    <message>
        <source>Dupe: %1 already worked on %2 m in this part (%3)</source>
        <translation>Dublet: %1 allerede kørt på %2 m i denne del (%3)</translation>
    </message>
    <message>
        <source>%1 already worked on %2 m in another period (%3): a new QSO if this contest has %4-minute periods, as %5 do; a dupe if it allows one QSO per band</source>
        <translation>%1 allerede kørt på %2 m i en anden periode (%3): en ny QSO, hvis konkurrencen har perioder på %4 minutter, som %5 har; en dublet, hvis den tillader én QSO pr. bånd</translation>
    </message>
    <message>
        <source>No callsign: this row is neither written to the log file nor counted in the score</source>
        <translation>Intet kaldesignal: rækken bliver hverken skrevet i logfilen eller talt med i pointsummen</translation>
    </message>
    <message>
        <source>No frequency: this QSO is not written to the log file</source>
        <translation>Ingen frekvens: denne QSO bliver ikke skrevet i logfilen</translation>
    </message>
    <message>
        <source>Not written to the log file: the row has neither a frequency nor a callsign</source>
        <translation>Bliver ikke skrevet i logfilen: rækken har hverken frekvens eller kaldesignal</translation>
    </message>
    <message>
        <source>Frequency &apos;%1&apos; is not a whole number of kHz such as 3525: the score cannot be computed</source>
        <translation>Frekvensen &apos;%1&apos; er ikke et helt antal kHz som 3525: pointsummen kan ikke beregnes</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the 80 m (%2 kHz) and 40 m (%3 kHz) bands</source>
        <translation>Frekvensen %1 kHz er uden for 80 m-båndet (%2 kHz) og 40 m-båndet (%3 kHz)</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the contest&apos;s CW segments %2: the QSO scores no points</source>
        <translation>Frekvensen %1 kHz er uden for konkurrencens CW-segmenter %2: QSO&apos;en giver ingen point</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the contest&apos;s SSB segments %2: the QSO scores no points</source>
        <translation>Frekvensen %1 kHz er uden for konkurrencens SSB-segmenter %2: QSO&apos;en giver ingen point</translation>
    </message>
    <message>
        <source>Time &apos;%1&apos; is not a UTC time HHMM from 0000 to 2359</source>
        <translation>Tiden &apos;%1&apos; er ikke et UTC-tidspunkt HHMM fra 0000 til 2359</translation>
    </message>
    <message>
        <source>Time %1 is earlier than %2 of the QSO before (%3)</source>
        <translation>Tiden %1 er tidligere end %2 for QSO&apos;en før (%3)</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest&apos;s %4 minutes, the QSO scores nothing</source>
        <translation>Tiden %1 er mere end %4 minutter efter den første QSO kl. %2 (%3): uden for konkurrencens %4 minutter, QSO&apos;en giver ingen point</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest if it lasts %4 minutes, as %5 do</source>
        <translation>Tiden %1 er mere end %4 minutter efter den første QSO kl. %2 (%3): uden for konkurrencen, hvis den varer %4 minutter, som %5 gør</translation>
    </message>
    <message>
        <source>Callsign &apos;%1&apos; does not look like a callsign such as OH2ABC or OH2ABC/P</source>
        <translation>Kaldesignalet &apos;%1&apos; ligner ikke et kaldesignal som OH2ABC eller OH2ABC/P</translation>
    </message>
    <message>
        <source>No sent report: a CW report has three digits such as 599</source>
        <translation>Ingen sendt rapport: en CW-rapport har tre cifre, f.eks. 599</translation>
    </message>
    <message>
        <source>No sent report: a phone report has two digits such as 59</source>
        <translation>Ingen sendt rapport: en fonirapport har to cifre, f.eks. 59</translation>
    </message>
    <message>
        <source>Sent report &apos;%1&apos; is not a CW report: a CW report has three digits such as 599</source>
        <translation>Sendt rapport &apos;%1&apos; er ikke en CW-rapport: en CW-rapport har tre cifre, f.eks. 599</translation>
    </message>
    <message>
        <source>Sent report &apos;%1&apos; is not a phone report: a phone report has two digits such as 59</source>
        <translation>Sendt rapport &apos;%1&apos; er ikke en fonirapport: en fonirapport har to cifre, f.eks. 59</translation>
    </message>
    <message>
        <source>No received report: a CW report has three digits such as 599</source>
        <translation>Ingen modtaget rapport: en CW-rapport har tre cifre, f.eks. 599</translation>
    </message>
    <message>
        <source>No received report: a phone report has two digits such as 59</source>
        <translation>Ingen modtaget rapport: en fonirapport har to cifre, f.eks. 59</translation>
    </message>
    <message>
        <source>Received report &apos;%1&apos; is not a CW report: a CW report has three digits such as 599</source>
        <translation>Modtaget rapport &apos;%1&apos; er ikke en CW-rapport: en CW-rapport har tre cifre, f.eks. 599</translation>
    </message>
    <message>
        <source>Received report &apos;%1&apos; is not a phone report: a phone report has two digits such as 59</source>
        <translation>Modtaget rapport &apos;%1&apos; er ikke en fonirapport: en fonirapport har to cifre, f.eks. 59</translation>
    </message>
    <message>
        <source>No sent serial number</source>
        <translation>Intet sendt løbenummer</translation>
    </message>
    <message>
        <source>Sent serial &apos;%1&apos; is not a number</source>
        <translation>Sendt løbenummer &apos;%1&apos; er ikke et tal</translation>
    </message>
    <message>
        <source>Sent serial %1 on the first QSO: serial numbers start at 001</source>
        <translation>Sendt løbenummer %1 på første QSO: løbenumrene starter ved 001</translation>
    </message>
    <message>
        <source>Sent serial %1 does not follow %2 of the QSO before (%3): expected %4</source>
        <translation>Sendt løbenummer %1 følger ikke efter %2 for QSO&apos;en før (%3): forventet %4</translation>
    </message>
    <message>
        <source>No sent region code</source>
        <translation>Ingen sendt områdekode</translation>
    </message>
    <message>
        <source>Sent region %1 differs from your own region %2</source>
        <translation>Sendt område %1 afviger fra dit eget område %2</translation>
    </message>
    <message>
        <source>No received serial number</source>
        <translation>Intet modtaget løbenummer</translation>
    </message>
    <message>
        <source>Received serial &apos;%1&apos; is not a number</source>
        <translation>Modtaget løbenummer &apos;%1&apos; er ikke et tal</translation>
    </message>
    <message>
        <source>No received region code</source>
        <translation>Ingen modtaget områdekode</translation>
    </message>
    <message>
        <source>Region &apos;%1&apos; is not in this contest&apos;s multiplier list: it scores no multiplier</source>
        <translation>Området &apos;%1&apos; er ikke på konkurrencens multiplikatorliste: det giver ingen multiplikator</translation>
    </message>
    <message>
        <source>%1: no country has the prefix %2</source>
        <translation>%1: intet land har præfikset %2</translation>
    </message>
    <message>
        <source>%1: no country has the prefix %2 (a zero for the letter O?)</source>
        <translation>%1: intet land har præfikset %2 (et nul i stedet for bogstavet O?)</translation>
    </message>
    <message>
        <source>%1 is in %2: QSOs outside the NRAU countries score 0</source>
        <translation>%1 er i %2: QSO&apos;er uden for NRAU-landene giver 0 point</translation>
    </message>
    <message>
        <source>Region %1 is a code of %2, but %3 is in %4</source>
        <translation>Området %1 er en kode for %2, men %3 er i %4</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2?</source>
        <translation>%1 findes ikke i dine tidligere logs; mente du %2?</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2 or %3?</source>
        <translation>%1 findes ikke i dine tidligere logs; mente du %2 eller %3?</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2, %3 or %4?</source>
        <translation>%1 findes ikke i dine tidligere logs; mente du %2, %3 eller %4?</translation>
    </message>
    <message>
        <source>Time %1 is outside the contest&apos;s hours %2 in %3: the QSO scores no points</source>
        <translation>Tiden %1 er uden for konkurrencens tider %2 i %3: QSO&apos;en giver ingen point</translation>
    </message>
    <message>
        <source>The log&apos;s date %1 is not the contest&apos;s day: %2</source>
        <translation>Loggens dato %1 er ikke konkurrencedagen: %2</translation>
    </message>
    <message>
        <source>Own region %1 worked on 40m: it does not count</source>
        <translation>Eget område %1 kørt på 40 m: det tæller ikke</translation>
    </message>
    <message>
        <source>Own region %1 worked on 80m: it does not count</source>
        <translation>Eget område %1 kørt på 80 m: det tæller ikke</translation>
    </message>
    <message>
        <source>Own region %1 worked on 40m and 80m: it does not count</source>
        <translation>Eget område %1 kørt på 40 m og 80 m: det tæller ikke</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, dupe in this period (first in row %5)</source>
        <translation>Række %1, %2 %3 %4: 0 point, dublet i denne periode (først i række %5)</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, dupe on this band (first in row %5)</source>
        <translation>Række %1, %2 %3 %4: 0 point, dublet på dette bånd (først i række %5)</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, the station is outside the NRAU countries</source>
        <translation>Række %1, %2 %3 %4: 0 point, stationen er uden for NRAU-landene</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, outside the contest&apos;s segments %5</source>
        <translation>Række %1, %2 %3 %4: 0 point, uden for konkurrencens segmenter %5</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, outside the contest&apos;s hours %5</source>
        <translation>Række %1, %2 %3 %4: 0 point, uden for konkurrencens tider %5</translation>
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
        <translation>Reglerne blev ikke fundet: pointgivet som %1, én gang pr. bånd i hver periode på %2 minutter</translation>
    </message>
    <message>
        <source>Rules not found: scored as %1 are, once per band in each %2-minute period, within the hours %3 of %4</source>
        <translation>Reglerne blev ikke fundet: pointgivet som %1, én gang pr. bånd i hver periode på %2 minutter, inden for tiderne %3 for %4</translation>
    </message>
    <message>
        <source>Countries not checked: no country file, so no QSO lost its points for a station outside the NRAU countries</source>
        <translation>Lande ikke kontrolleret: ingen landefil, så ingen QSO mistede sine point for en station uden for NRAU-landene</translation>
    </message>
    <message>
        <source>and</source>
        <comment>joins the last two of a list: 3510-3560 and 7010-7060 kHz</comment>
        <translation>og</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest&apos;s %4 minutes (rules: %5 of %6)</source>
        <translation>Tiden %1 er mere end %4 minutter efter den første QSO kl. %2 (%3): uden for konkurrencens %4 minutter (regler: %5 fra %6)</translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours, the QSO scores nothing</source>
        <translation>
            <numerusform>Tiden %1 er mere end %n time efter den første QSO kl. %2 (%3): uden for konkurrencens %n time, QSO&apos;en giver ingen point</numerusform>
            <numerusform>Tiden %1 er mere end %n timer efter den første QSO kl. %2 (%3): uden for konkurrencens %n timer, QSO&apos;en giver ingen point</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest if it lasts %n hours, as %5 do</source>
        <translation>
            <numerusform>Tiden %1 er mere end %n time efter den første QSO kl. %2 (%3): uden for konkurrencen, hvis den varer %n time, som %5 gør</numerusform>
            <numerusform>Tiden %1 er mere end %n timer efter den første QSO kl. %2 (%3): uden for konkurrencen, hvis den varer %n timer, som %5 gør</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours (rules: %5 of %6)</source>
        <translation>
            <numerusform>Tiden %1 er mere end %n time efter den første QSO kl. %2 (%3): uden for konkurrencens %n time (regler: %5 fra %6)</numerusform>
            <numerusform>Tiden %1 er mere end %n timer efter den første QSO kl. %2 (%3): uden for konkurrencens %n timer (regler: %5 fra %6)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sent %2 in %n earlier logs (last %4)</source>
        <translation>
            <numerusform>%1 sendte %2 i %n tidligere log (senest %4)</numerusform>
            <numerusform>%1 sendte %2 i %n tidligere logs (senest %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n fejl</numerusform>
            <numerusform>%n fejl</numerusform>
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
            <numerusform>%n tip</numerusform>
            <numerusform>%n tips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1, %2 %3 %4: 0 points, more than %n hours after the first QSO (row %5)</source>
        <translation>
            <numerusform>Række %1, %2 %3 %4: 0 point, mere end %n time efter den første QSO (række %5)</numerusform>
            <numerusform>Række %1, %2 %3 %4: 0 point, mere end %n timer efter den første QSO (række %5)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rules: %1; no hours cited for %2: %n hours from the first QSO</source>
        <translation>
            <numerusform>Regler: %1; ingen tider angivet for %2: %n time fra den første QSO</numerusform>
            <numerusform>Regler: %1; ingen tider angivet for %2: %n timer fra den første QSO</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rules: %1; no contest date: %n hours from the first QSO</source>
        <translation>
            <numerusform>Regler: %1; ingen konkurrencedato: %n time fra den første QSO</numerusform>
            <numerusform>Regler: %1; ingen konkurrencedato: %n timer fra den første QSO</numerusform>
        </translation>
    </message>
    <message>
        <source>Time &apos;%1&apos; is not a UTC time HHMM from 0000 to 2359: the QSO scores no points</source>
        <translation>Tiden &apos;%1&apos; er ikke et UTC-tidspunkt HHMM fra 0000 til 2359: QSO&apos;en giver ingen point</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, the time is not a UTC time HHMM</source>
        <translation>Række %1, %2 %3 %4: 0 point, tiden er ikke et UTC-tidspunkt HHMM</translation>
    </message>
</context>
<context>
    <name>Cp1252Validator</name>
    <message>
        <source>Left out, as the log file cannot hold them: %1</source>
        <translation>Udeladt, da logfilen ikke kan rumme dem: %1</translation>
    </message>
</context>
<context>
    <name>CrossCheckCommand</name>
    <message>
        <source>Cross-checking the logs of %1...</source>
        <translation>Krydstjekker logsene i %1...</translation>
    </message>
    <message>
        <source>Cross-check of %1</source>
        <translation>Krydstjek af %1</translation>
    </message>
    <message>
        <source>%1 files received, %2 logs checked, %3 QSOs, %4 % confirmed.</source>
        <translation>%1 filer modtaget, %2 logs tjekket, %3 QSO&apos;er, %4 % bekræftet.</translation>
    </message>
    <message>
        <source>Not checked:</source>
        <translation>Ikke tjekket:</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Kaldesignal</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Claimed score</source>
        <translation>Opgivet score</translation>
    </message>
    <message>
        <source>Checked score</source>
        <translation>Tjekket score</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>QSO&apos;er</translation>
    </message>
    <message>
        <source>NIL</source>
        <translation>NIL</translation>
    </message>
    <message>
        <source>Busted</source>
        <translation>Forkert kaldesignal</translation>
    </message>
    <message>
        <source>Wrong exchange</source>
        <translation>Forkert udveksling</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>&amp;Save results...</source>
        <translation>&amp;Gem resultater...</translation>
    </message>
    <message>
        <source>Save the cross-check results in</source>
        <translation>Gem krydstjekkets resultater i</translation>
    </message>
    <message>
        <source>The results are not saved in the folder of the received logs, which is only read.</source>
        <translation>Resultaterne gemmes ikke i mappen med de modtagne logs, som kun læses.</translation>
    </message>
    <message>
        <source>The results and every entrant&apos;s report are in %1.</source>
        <translation>Resultaterne og hver deltagers rapport ligger i %1.</translation>
    </message>
    <message>
        <source>Choose the folder of the contest&apos;s received logs</source>
        <translation>Vælg mappen med konkurrencens modtagne logs</translation>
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
    <message>
        <source>Import ADIF</source>
        <translation>Importér ADIF</translation>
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
        <translation>&apos;%1&apos; er ikke et gyldigt heltal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; er ikke en gyldig dato</translation>
    </message>
    <message>
        <source>Grid index out of range</source>
        <translation>Gitterindeks uden for området</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan ikke åbne filen %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Kan ikke oprette filen %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fejl ved skrivning til filen</translation>
    </message>
    <message>
        <source>The clipboard holds %1 rows; at most %2 can be pasted at once</source>
        <translation>Udklipsholderen indeholder %1 rækker; højst %2 kan indsættes ad gangen</translation>
    </message>
    <message>
        <source>The disk is full: %1 was not written</source>
        <translation>Disken er fuld: %1 blev ikke skrevet</translation>
    </message>
    <message>
        <source>The disk is full: %1 was not written, and the file as it was before is intact</source>
        <translation>Disken er fuld: %1 blev ikke skrevet, og filen er uændret som den var</translation>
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
    <name>FolderLock</name>
    <message>
        <source>Kobalog already runs in this folder (%1).</source>
        <translation>Kobalog kører allerede i denne mappe (%1).</translation>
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
    <name>LogFiles</name>
    <message numerus="yes">
        <source>%n more lines could not be read and were left out.</source>
        <translation>
            <numerusform>%n linje mere kunne ikke læses og blev udeladt.</numerusform>
            <numerusform>%n linjer mere kunne ikke læses og blev udeladt.</numerusform>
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
    <name>LoggingWindow</name>
    <message>
        <source>Call missing</source>
        <translation>Kaldesignal mangler</translation>
    </message>
    <message>
        <source>No QSO logged: the callsign is missing. Type the call of the station worked first.</source>
        <translation>Ingen QSO logget: kaldesignalet mangler. Skriv først kaldesignalet på den kørte station.</translation>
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
        <translation>Området er ikke to bogstaver</translation>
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
    <name>ReplacedLogKeeper</name>
    <message>
        <source>The log on the sheet could not be kept in the history: %1 Go on without keeping it?</source>
        <translation>Loggen på arket kunne ikke gemmes i historikken: %1 Fortsæt uden at gemme den?</translation>
    </message>
    <message>
        <source>The file %1 could not be kept in the history: %2 Replace it all the same?</source>
        <translation>Filen %1 kunne ikke gemmes i historikken: %2 Erstat den alligevel?</translation>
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
        <translation>I alt: %1</translation>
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
        <translation>Point</translation>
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
        <translation>%1, række %2</translation>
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
        <translation>Sæt ind</translation>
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
        <translation>Omnummerér sendte løbenumre herfra</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Søg:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not in the log sheet.</source>
        <translation>&apos;%1&apos; findes ikke i logarket.</translation>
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
        <source>Real Time</source>
        <translation>Realtid</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cabrillo log</source>
        <translation>&apos;%1&apos; er ikke en Cabrillo-log</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Kunne ikke indstille kalenderdato eller tid</translation>
    </message>
    <message>
        <source>&amp;Check </source>
        <translation>&amp;Kontrol </translation>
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
        <translation>Importér ADIF...</translation>
    </message>
    <message>
        <source>Known calls: %1</source>
        <translation>Kendte kaldesignaler: %1</translation>
    </message>
    <message>
        <source>Findings List</source>
        <translation>Fundliste</translation>
    </message>
    <message>
        <source>Next Finding</source>
        <translation>Næste fund</translation>
    </message>
    <message>
        <source>Previous Finding</source>
        <translation>Forrige fund</translation>
    </message>
    <message>
        <source>Log saved to %1</source>
        <translation>Loggen gemt i %1</translation>
    </message>
    <message>
        <source>Cross-check logs...</source>
        <translation>Krydstjek logs...</translation>
    </message>
    <message>
        <source>New log</source>
        <translation>Ny log</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %n QSOs</source>
        <translation>
            <numerusform>Åbnede %1: %n QSO</numerusform>
            <numerusform>Åbnede %1: %n QSO&apos;er</numerusform>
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
        <translation>Sikkerhedskopien kunne ikke skrives: %1 Luk Kobalog uden sikkerhedskopi?</translation>
    </message>
    <message>
        <source>Line %1 is damaged: &apos;%2&apos; stands where the time belongs. Its QSO with %3 was kept in row %4 and scores no points until the line is mended.</source>
        <translation>Linje %1 i filen er beskadiget: &apos;%2&apos; står, hvor tiden hører til. Dens QSO med %3 blev beholdt i række %4 og giver ingen point, før linjen er rettet.</translation>
    </message>
    <message>
        <source>Damaged lines kept as they are and not listed here: %1.</source>
        <translation>Beskadigede linjer, der blev beholdt som de er og ikke er nævnt her: %1.</translation>
    </message>
    <message>
        <source>Line %1 could not be read and was left out: it holds a NUL byte at character %2.</source>
        <translation>Linje %1 kunne ikke læses og blev udeladt: den indeholder en NUL-byte ved tegn %2.</translation>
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
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
