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
    <name>AdifImport</name>
    <message>
        <source>Reading %1...</source>
        <translation>Luetaan %1...</translation>
    </message>
    <message>
        <source>The file holds QSOs of several contests. Which contest do you want to import?</source>
        <translation>Tiedostossa on useamman kilpailun QSO:ita. Minkä kilpailun QSO:t tuodaan?</translation>
    </message>
    <message>
        <source>The file holds QSOs of several days. Which day do you want to import?</source>
        <translation>Tiedostossa on usean päivän QSO:ita. Minkä päivän QSO:t tuodaan?</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Kalenterin päivää tai aikaa ei voitu asettaa</translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs</source>
        <translation>
            <numerusform>%n QSO</numerusform>
            <numerusform>%n QSO:ta</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdifTexts</name>
    <message>
        <source>Left out, as a value could not be read:</source>
        <translation>Jätettiin pois, koska arvoa ei voitu lukea:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>ja %1 muuta.</translation>
    </message>
    <message>
        <source>record %1 (%2): no %3</source>
        <translation>tietue %1 (%2): ei kenttää %3</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a date</source>
        <translation>tietue %1 (%2): %3 &apos;%4&apos; ei ole päivämäärä</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a time</source>
        <translation>tietue %1 (%2): %3 &apos;%4&apos; ei ole kellonaika</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a number</source>
        <translation>tietue %1 (%2): %3 &apos;%4&apos; ei ole luku</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a frequency in MHz</source>
        <translation>tietue %1 (%2): %3 &apos;%4&apos; ei ole taajuus megahertseinä</translation>
    </message>
    <message>
        <source>record %1 (%2): no FREQ or BAND</source>
        <translation>tietue %1 (%2): ei FREQ- eikä BAND-kenttää</translation>
    </message>
    <message>
        <source>record %1: the length of &lt;%2&gt; runs past the end of the file</source>
        <translation>tietue %1: kentän &lt;%2&gt; pituus ulottuu tiedoston lopun yli</translation>
    </message>
    <message>
        <source>record %1: no &lt;EOR&gt; before the end of the file</source>
        <translation>tietue %1: ei &lt;EOR&gt;-merkkiä ennen tiedoston loppua</translation>
    </message>
    <message>
        <source>%1 (not ASCII)</source>
        <translation>%1 (muita kuin ASCII-merkkejä)</translation>
    </message>
    <message>
        <source>%1 (callsign not ASCII)</source>
        <translation>%1 (tunnuksessa muita kuin ASCII-merkkejä)</translation>
    </message>
    <message>
        <source>%1 (more than one operator)</source>
        <translation>%1 (useampi kuin yksi operaattori)</translation>
    </message>
    <message>
        <source>%1 (outside the amateur bands)</source>
        <translation>%1 (radioamatööribandien ulkopuolella)</translation>
    </message>
    <message>
        <source>%1 (not a valid value)</source>
        <translation>%1 (ei kelvollinen arvo)</translation>
    </message>
    <message>
        <source>%1: every QSO</source>
        <translation>%1: jokainen QSO</translation>
    </message>
    <message>
        <source>%1: row %2</source>
        <translation>%1: rivi %2</translation>
    </message>
    <message>
        <source>%1: rows %2</source>
        <translation>%1: rivit %2</translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 more</source>
        <translation>%1: rivit %2 ja %3 muuta</translation>
    </message>
    <message>
        <source>Taken with the cell left empty, as a value could not be read:</source>
        <translation>Otettiin solu tyhjänä, koska arvoa ei voitu lukea:</translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs of %1 came onto the log sheet.</source>
        <translation>
            <numerusform>%n QSO %1 tuli lokilehdelle.</numerusform>
            <numerusform>%n QSO:ta %1 tuli lokilehdelle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n tietueesta</numerusform>
            <numerusform>%n tietueesta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records without CALL.</source>
        <translation>
            <numerusform>Jätettiin pois: %n tietue ilman CALL-kenttää.</numerusform>
            <numerusform>Jätettiin pois: %n tietuetta ilman CALL-kenttää.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records of another contest.</source>
        <translation>
            <numerusform>Jätettiin pois: %n tietue toisesta kilpailusta.</numerusform>
            <numerusform>Jätettiin pois: %n tietuetta toisesta kilpailusta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records on another band.</source>
        <translation>
            <numerusform>Jätettiin pois: %n tietue toiselta bandilta.</numerusform>
            <numerusform>Jätettiin pois: %n tietuetta toiselta bandilta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records in another mode.</source>
        <translation>
            <numerusform>Jätettiin pois: %n tietue toisella lähetelajilla.</numerusform>
            <numerusform>Jätettiin pois: %n tietuetta toisella lähetelajilla.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records of another day.</source>
        <translation>
            <numerusform>Jätettiin pois: %n tietue toiselta päivältä.</numerusform>
            <numerusform>Jätettiin pois: %n tietuetta toiselta päivältä.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frequencies were rounded down to a whole kHz, as rounding up would cross an edge of the contest&apos;s bands or segments.</source>
        <translation>
            <numerusform>%n taajuus pyöristettiin alaspäin kokonaisiin kHz:iin, koska ylöspäin pyöristys olisi ylittänyt kilpailun bändin tai segmentin rajan.</numerusform>
            <numerusform>%n taajuutta pyöristettiin alaspäin kokonaisiin kHz:iin, koska ylöspäin pyöristys olisi ylittänyt kilpailun bändin tai segmentin rajan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs came without a received exchange: none in SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE or COMMENT.</source>
        <translation>
            <numerusform>%n QSO tuli ilman vastaanotettua sanomaa: sitä ei ole kentissä SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE eikä COMMENT.</numerusform>
            <numerusform>%n QSO:ta tuli ilman vastaanotettua sanomaa: sitä ei ole kentissä SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE eikä COMMENT.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>QSO %1 logged: %2, %3 %4 %5</source>
        <translation>QSO %1 kirjattu: %2, %3 %4 %5</translation>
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
    <name>CellFocus</name>
    <message>
        <source>%1: blank</source>
        <translation>%1: tyhjä</translation>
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
    <message>
        <source>Dupe: %1 already worked on %2 m (%3)</source>
        <translation>Tupla: %1 on jo lokissa %2 m:n bandilla (%3)</translation>
    </message>
    <message>
        <source>Dupe: %1 already worked on %2 m in this period (%3)</source>
        <translation>Tupla: %1 on jo lokissa %2 m:n bandilla tällä jaksolla (%3)</translation>
    </message>
    <message>
        <source>Dupe: %1 already worked on %2 m in this part (%3)</source>
        <translation>Tupla: %1 on jo lokissa %2 m:n bandilla tässä osassa (%3)</translation>
    </message>
    <message>
        <source>%1 already worked on %2 m in another period (%3): a new QSO if this contest has %4-minute periods, as %5 do; a dupe if it allows one QSO per band</source>
        <translation>%1 on jo lokissa %2 m:n bandilla toisella jaksolla (%3): uusi QSO, jos kilpailussa on %4 minuutin jaksot kuten %5; tupla, jos bandilla sallitaan vain yksi QSO</translation>
    </message>
    <message>
        <source>No callsign: this row is neither written to the log file nor counted in the score</source>
        <translation>Ei tunnusta: riviä ei kirjoiteta lokitiedostoon eikä lasketa pisteisiin</translation>
    </message>
    <message>
        <source>No frequency: this QSO is not written to the log file</source>
        <translation>Ei taajuutta: tätä QSO:ta ei kirjoiteta lokitiedostoon</translation>
    </message>
    <message>
        <source>Not written to the log file: the row has neither a frequency nor a callsign</source>
        <translation>Ei kirjoiteta lokitiedostoon: rivillä ei ole taajuutta eikä tunnusta</translation>
    </message>
    <message>
        <source>Frequency &apos;%1&apos; is not a whole number of kHz such as 3525: the score cannot be computed</source>
        <translation>Taajuus &apos;%1&apos; ei ole kokonainen kilohertsimäärä, kuten 3525: pisteitä ei voi laskea</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the 80 m (%2 kHz) and 40 m (%3 kHz) bands</source>
        <translation>Taajuus %1 kHz on 80 m:n (%2 kHz) ja 40 m:n (%3 kHz) bandien ulkopuolella</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the contest&apos;s CW segments %2: the QSO scores no points</source>
        <translation>Taajuus %1 kHz on kilpailun CW-taajuusalueiden %2 ulkopuolella: QSO ei tuota pisteitä</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the contest&apos;s SSB segments %2: the QSO scores no points</source>
        <translation>Taajuus %1 kHz on kilpailun SSB-taajuusalueiden %2 ulkopuolella: QSO ei tuota pisteitä</translation>
    </message>
    <message>
        <source>Time &apos;%1&apos; is not a UTC time HHMM from 0000 to 2359</source>
        <translation>Aika &apos;%1&apos; ei ole UTC-aika muodossa HHMM väliltä 0000–2359</translation>
    </message>
    <message>
        <source>Time %1 is earlier than %2 of the QSO before (%3)</source>
        <translation>Aika %1 on aiempi kuin edellisen QSO:n aika %2 (%3)</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest&apos;s %4 minutes, the QSO scores nothing</source>
        <translation>Aika %1 on yli %4 minuuttia ensimmäisen QSO:n ajan %2 jälkeen (%3): kilpailun %4 minuutin ulkopuolella, QSO ei tuota pisteitä</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest if it lasts %4 minutes, as %5 do</source>
        <translation>Aika %1 on yli %4 minuuttia ensimmäisen QSO:n ajan %2 jälkeen (%3): kilpailun ulkopuolella, jos kilpailu kestää %4 minuuttia kuten %5</translation>
    </message>
    <message>
        <source>Callsign &apos;%1&apos; does not look like a callsign such as OH2ABC or OH2ABC/P</source>
        <translation>Tunnus &apos;%1&apos; ei näytä kutsutunnukselta, kuten OH2ABC tai OH2ABC/P</translation>
    </message>
    <message>
        <source>No sent report: a CW report has three digits such as 599</source>
        <translation>Ei lähetettyä raporttia: CW-raportissa on kolme numeroa, kuten 599</translation>
    </message>
    <message>
        <source>No sent report: a phone report has two digits such as 59</source>
        <translation>Ei lähetettyä raporttia: puheraportissa on kaksi numeroa, kuten 59</translation>
    </message>
    <message>
        <source>Sent report &apos;%1&apos; is not a CW report: a CW report has three digits such as 599</source>
        <translation>Lähetetty raportti &apos;%1&apos; ei ole CW-raportti: CW-raportissa on kolme numeroa, kuten 599</translation>
    </message>
    <message>
        <source>Sent report &apos;%1&apos; is not a phone report: a phone report has two digits such as 59</source>
        <translation>Lähetetty raportti &apos;%1&apos; ei ole puheraportti: puheraportissa on kaksi numeroa, kuten 59</translation>
    </message>
    <message>
        <source>No received report: a CW report has three digits such as 599</source>
        <translation>Ei vastaanotettua raporttia: CW-raportissa on kolme numeroa, kuten 599</translation>
    </message>
    <message>
        <source>No received report: a phone report has two digits such as 59</source>
        <translation>Ei vastaanotettua raporttia: puheraportissa on kaksi numeroa, kuten 59</translation>
    </message>
    <message>
        <source>Received report &apos;%1&apos; is not a CW report: a CW report has three digits such as 599</source>
        <translation>Vastaanotettu raportti &apos;%1&apos; ei ole CW-raportti: CW-raportissa on kolme numeroa, kuten 599</translation>
    </message>
    <message>
        <source>Received report &apos;%1&apos; is not a phone report: a phone report has two digits such as 59</source>
        <translation>Vastaanotettu raportti &apos;%1&apos; ei ole puheraportti: puheraportissa on kaksi numeroa, kuten 59</translation>
    </message>
    <message>
        <source>No sent serial number</source>
        <translation>Ei lähetettyä sarjanumeroa</translation>
    </message>
    <message>
        <source>Sent serial &apos;%1&apos; is not a number</source>
        <translation>Lähetetty sarjanumero &apos;%1&apos; ei ole numero</translation>
    </message>
    <message>
        <source>Sent serial %1 on the first QSO: serial numbers start at 001</source>
        <translation>Lähetetty sarjanumero %1 ensimmäisessä QSO:ssa: sarjanumerot alkavat 001:stä</translation>
    </message>
    <message>
        <source>Sent serial %1 does not follow %2 of the QSO before (%3): expected %4</source>
        <translation>Lähetetty sarjanumero %1 ei seuraa edellisen QSO:n numeroa %2 (%3): odotettiin %4</translation>
    </message>
    <message>
        <source>No sent region code</source>
        <translation>Ei lähetettyä aluetunnusta</translation>
    </message>
    <message>
        <source>Sent region %1 differs from your own region %2</source>
        <translation>Lähetetty alue %1 poikkeaa omasta alueestasi %2</translation>
    </message>
    <message>
        <source>No received serial number</source>
        <translation>Ei vastaanotettua sarjanumeroa</translation>
    </message>
    <message>
        <source>Received serial &apos;%1&apos; is not a number</source>
        <translation>Vastaanotettu sarjanumero &apos;%1&apos; ei ole numero</translation>
    </message>
    <message>
        <source>No received region code</source>
        <translation>Ei vastaanotettua aluetunnusta</translation>
    </message>
    <message>
        <source>Region &apos;%1&apos; is not in this contest&apos;s multiplier list: it scores no multiplier</source>
        <translation>Alue &apos;%1&apos; ei ole tämän kilpailun kerroinlistalla: se ei tuota kerrointa</translation>
    </message>
    <message>
        <source>%1: no country has the prefix %2</source>
        <translation>%1: millään maalla ei ole prefiksiä %2</translation>
    </message>
    <message>
        <source>%1: no country has the prefix %2 (a zero for the letter O?)</source>
        <translation>%1: millään maalla ei ole prefiksiä %2 (nolla O-kirjaimen tilalla?)</translation>
    </message>
    <message>
        <source>%1 is in %2: QSOs outside the NRAU countries score 0</source>
        <translation>%1 on maassa %2: NRAU-maiden ulkopuoliset QSO:t tuottavat 0 pistettä</translation>
    </message>
    <message>
        <source>Region %1 is a code of %2, but %3 is in %4</source>
        <translation>Alue %1 on maan %2 tunnus, mutta %3 on maassa %4</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2?</source>
        <translation>%1 ei ole aiemmissa lokeissasi; tarkoititko %2?</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2 or %3?</source>
        <translation>%1 ei ole aiemmissa lokeissasi; tarkoititko %2 tai %3?</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2, %3 or %4?</source>
        <translation>%1 ei ole aiemmissa lokeissasi; tarkoititko %2, %3 tai %4?</translation>
    </message>
    <message>
        <source>Time %1 is outside the contest&apos;s hours %2 in %3: the QSO scores no points</source>
        <translation>Aika %1 on kilpailun vuoden %3 aikojen %2 ulkopuolella: QSO ei tuota pisteitä</translation>
    </message>
    <message>
        <source>The log&apos;s date %1 is not the contest&apos;s day: %2</source>
        <translation>Lokin päiväys %1 ei ole kilpailupäivä: %2</translation>
    </message>
    <message>
        <source>Own region %1 worked on 40m: it does not count</source>
        <translation>Oma alue %1 lokissa 40 m:llä: sitä ei lasketa kertoimeksi</translation>
    </message>
    <message>
        <source>Own region %1 worked on 80m: it does not count</source>
        <translation>Oma alue %1 lokissa 80 m:llä: sitä ei lasketa kertoimeksi</translation>
    </message>
    <message>
        <source>Own region %1 worked on 40m and 80m: it does not count</source>
        <translation>Oma alue %1 lokissa 40 m:llä ja 80 m:llä: sitä ei lasketa kertoimeksi</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, dupe in this period (first in row %5)</source>
        <translation>Rivi %1, %2 %3 %4: 0 pistettä, tupla tällä jaksolla (ensimmäinen rivillä %5)</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, dupe on this band (first in row %5)</source>
        <translation>Rivi %1, %2 %3 %4: 0 pistettä, tupla tällä bandilla (ensimmäinen rivillä %5)</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, the station is outside the NRAU countries</source>
        <translation>Rivi %1, %2 %3 %4: 0 pistettä, asema on NRAU-maiden ulkopuolella</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, outside the contest&apos;s segments %5</source>
        <translation>Rivi %1, %2 %3 %4: 0 pistettä, kilpailun taajuusalueiden %5 ulkopuolella</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, outside the contest&apos;s hours %5</source>
        <translation>Rivi %1, %2 %3 %4: 0 pistettä, kilpailuajan %5 ulkopuolella</translation>
    </message>
    <message>
        <source>Rules: %1 of %2, hours %3</source>
        <translation>Säännöt: %1 vuodelta %2, kilpailuaika %3</translation>
    </message>
    <message>
        <source>Rules: %1 of %2</source>
        <translation>Säännöt: %1 vuodelta %2</translation>
    </message>
    <message>
        <source>Rules not found: scored as %1 are, once per band in each %2-minute period</source>
        <translation>Sääntöjä ei löytynyt: pisteytetty kuten %1, kerran bandia kohden kullakin %2 minuutin jaksolla</translation>
    </message>
    <message>
        <source>Rules not found: scored as %1 are, once per band in each %2-minute period, within the hours %3 of %4</source>
        <translation>Sääntöjä ei löytynyt: pisteytetty kuten %1, kerran bandia kohden kullakin %2 minuutin jaksolla, vuoden %4 kilpailuaikana %3</translation>
    </message>
    <message>
        <source>Countries not checked: no country file, so no QSO lost its points for a station outside the NRAU countries</source>
        <translation>Maita ei tarkistettu: ei maatiedostoa, joten mikään QSO ei menettänyt pisteitään NRAU-maiden ulkopuolisen aseman vuoksi</translation>
    </message>
    <message>
        <source>and</source>
        <comment>joins the last two of a list: 3510-3560 and 7010-7060 kHz</comment>
        <translation>ja</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest&apos;s %4 minutes (rules: %5 of %6)</source>
        <translation>Aika %1 on yli %4 minuuttia ensimmäisen QSO:n ajan %2 jälkeen (%3): kilpailun %4 minuutin ulkopuolella (säännöt: %5 vuodelta %6)</translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours, the QSO scores nothing</source>
        <translation>
            <numerusform>Aika %1 on yli %n tunti ensimmäisen QSO:n ajan %2 jälkeen (%3): kilpailun %n tunnin ulkopuolella, QSO ei tuota pisteitä</numerusform>
            <numerusform>Aika %1 on yli %n tuntia ensimmäisen QSO:n ajan %2 jälkeen (%3): kilpailun %n tunnin ulkopuolella, QSO ei tuota pisteitä</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest if it lasts %n hours, as %5 do</source>
        <translation>
            <numerusform>Aika %1 on yli %n tunti ensimmäisen QSO:n ajan %2 jälkeen (%3): kilpailun ulkopuolella, jos kilpailu kestää %n tunnin kuten %5</numerusform>
            <numerusform>Aika %1 on yli %n tuntia ensimmäisen QSO:n ajan %2 jälkeen (%3): kilpailun ulkopuolella, jos kilpailu kestää %n tuntia kuten %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours (rules: %5 of %6)</source>
        <translation>
            <numerusform>Aika %1 on yli %n tunti ensimmäisen QSO:n ajan %2 jälkeen (%3): kilpailun %n tunnin ulkopuolella (säännöt: %5 vuodelta %6)</numerusform>
            <numerusform>Aika %1 on yli %n tuntia ensimmäisen QSO:n ajan %2 jälkeen (%3): kilpailun %n tunnin ulkopuolella (säännöt: %5 vuodelta %6)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sent %2 in %n earlier logs (last %4)</source>
        <translation>
            <numerusform>%1 lähetti %2 %n aiemmassa lokissa (viimeksi %4)</numerusform>
            <numerusform>%1 lähetti %2 %n aiemmassa lokissa (viimeksi %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n virhe</numerusform>
            <numerusform>%n virhettä</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n varoitus</numerusform>
            <numerusform>%n varoitusta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n vihje</numerusform>
            <numerusform>%n vihjettä</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1, %2 %3 %4: 0 points, more than %n hours after the first QSO (row %5)</source>
        <translation>
            <numerusform>Rivi %1, %2 %3 %4: 0 pistettä, yli %n tunti ensimmäisen QSO:n jälkeen (rivi %5)</numerusform>
            <numerusform>Rivi %1, %2 %3 %4: 0 pistettä, yli %n tuntia ensimmäisen QSO:n jälkeen (rivi %5)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rules: %1; no hours cited for %2: %n hours from the first QSO</source>
        <translation>
            <numerusform>Säännöt: %1; vuodelle %2 ei ole kilpailuaikaa: %n tunti ensimmäisestä QSO:sta</numerusform>
            <numerusform>Säännöt: %1; vuodelle %2 ei ole kilpailuaikaa: %n tuntia ensimmäisestä QSO:sta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rules: %1; no contest date: %n hours from the first QSO</source>
        <translation>
            <numerusform>Säännöt: %1; ei kilpailupäivää: %n tunti ensimmäisestä QSO:sta</numerusform>
            <numerusform>Säännöt: %1; ei kilpailupäivää: %n tuntia ensimmäisestä QSO:sta</numerusform>
        </translation>
    </message>
    <message>
        <source>Time &apos;%1&apos; is not a UTC time HHMM from 0000 to 2359: the QSO scores no points</source>
        <translation>Aika &apos;%1&apos; ei ole UTC-aika muodossa HHMM väliltä 0000–2359: QSO ei tuota pisteitä</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, the time is not a UTC time HHMM</source>
        <translation>Rivi %1, %2 %3 %4: 0 pistettä, aika ei ole UTC-aika muodossa HHMM</translation>
    </message>
</context>
<context>
    <name>Cp1252Validator</name>
    <message>
        <source>Left out, as the log file cannot hold them: %1</source>
        <translation>Jätetty pois, koska lokitiedostoon ne eivät mahdu: %1</translation>
    </message>
</context>
<context>
    <name>CrossCheckCommand</name>
    <message>
        <source>Cross-checking the logs of %1...</source>
        <translation>Ristiintarkistetaan kansion %1 lokeja...</translation>
    </message>
    <message>
        <source>Cross-check of %1</source>
        <translation>Ristiintarkistus: %1</translation>
    </message>
    <message>
        <source>%1 files received, %2 logs checked, %3 QSOs, %4 % confirmed.</source>
        <translation>%1 tiedostoa vastaanotettu, %2 lokia tarkistettu, %3 QSO:ta, %4 % vahvistettu.</translation>
    </message>
    <message>
        <source>Not checked:</source>
        <translation>Tarkistamatta:</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Sija</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Tunnus</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Sarja</translation>
    </message>
    <message>
        <source>Claimed score</source>
        <translation>Ilmoitetut pisteet</translation>
    </message>
    <message>
        <source>Checked score</source>
        <translation>Tarkistetut pisteet</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>QSO:t</translation>
    </message>
    <message>
        <source>NIL</source>
        <translation>NIL</translation>
    </message>
    <message>
        <source>Busted</source>
        <translation>Väärä tunnus</translation>
    </message>
    <message>
        <source>Wrong exchange</source>
        <translation>Väärä sanoma</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Raportti</translation>
    </message>
    <message>
        <source>&amp;Save results...</source>
        <translation>&amp;Tallenna tulokset...</translation>
    </message>
    <message>
        <source>Save the cross-check results in</source>
        <translation>Tallenna ristiintarkistuksen tulokset kansioon</translation>
    </message>
    <message>
        <source>The results are not saved in the folder of the received logs, which is only read.</source>
        <translation>Tuloksia ei tallenneta vastaanotettujen lokien kansioon, jota vain luetaan.</translation>
    </message>
    <message>
        <source>The results and every entrant&apos;s report are in %1.</source>
        <translation>Tulokset ja jokaisen osallistujan raportti ovat kansiossa %1.</translation>
    </message>
    <message>
        <source>Choose the folder of the contest&apos;s received logs</source>
        <translation>Valitse kilpailun vastaanotettujen lokien kansio</translation>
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
    <message>
        <source>Import ADIF</source>
        <translation>Tuo ADIF</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ei ole kelvollinen kokonaisluku</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; ei ole kelvollinen päivämäärä</translation>
    </message>
    <message>
        <source>Grid index out of range</source>
        <translation>Ruudukon indeksi on alueen ulkopuolella</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Tiedostoa %1 ei voi avata</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Tiedostoa %1 ei voi luoda</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Virhe kirjoitettaessa tiedostoon</translation>
    </message>
    <message>
        <source>The clipboard holds %1 rows; at most %2 can be pasted at once</source>
        <translation>Leikepöydällä on %1 riviä; kerralla voi liittää enintään %2</translation>
    </message>
    <message>
        <source>The disk is full: %1 was not written</source>
        <translation>Levy on täynnä: tiedostoa %1 ei kirjoitettu</translation>
    </message>
    <message>
        <source>The disk is full: %1 was not written, and the file as it was before is intact</source>
        <translation>Levy on täynnä: tiedostoa %1 ei kirjoitettu, ja tiedosto on ennallaan</translation>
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
    <name>FolderLock</name>
    <message>
        <source>Kobalog already runs in this folder (%1).</source>
        <translation>Kobalog on jo käynnissä tässä kansiossa (%1).</translation>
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
    <name>LogFiles</name>
    <message numerus="yes">
        <source>%n more lines could not be read and were left out.</source>
        <translation>
            <numerusform>%n rivi lisää jäi lukematta ja jätettiin pois.</numerusform>
            <numerusform>%n riviä lisää jäi lukematta ja jätettiin pois.</numerusform>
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
    <name>LoggingWindow</name>
    <message>
        <source>Call missing</source>
        <translation>Tunnus puuttuu</translation>
    </message>
    <message>
        <source>No QSO logged: the callsign is missing. Type the call of the station worked first.</source>
        <translation>Yhteyttä ei kirjattu: tunnus puuttuu. Kirjoita ensin työskennellyn aseman tunnus.</translation>
    </message>
    <message>
        <source>Number missing</source>
        <translation>Numero puuttuu</translation>
    </message>
    <message>
        <source>Region missing</source>
        <translation>Alue puuttuu</translation>
    </message>
    <message>
        <source>Region not two letters</source>
        <translation>Alue ei ole kaksi kirjainta</translation>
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
    <name>ReplacedLogKeeper</name>
    <message>
        <source>The log on the sheet could not be kept in the history: %1 Go on without keeping it?</source>
        <translation>Lokia ei voitu säilyttää historiassa: %1 Jatketaanko säilyttämättä?</translation>
    </message>
    <message>
        <source>The file %1 could not be kept in the history: %2 Replace it all the same?</source>
        <translation>Tiedostoa %1 ei voitu säilyttää historiassa: %2 Korvataanko se silti?</translation>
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
        <source>Total: %1</source>
        <translation>Yhteensä: %1</translation>
    </message>
    <message>
        <source>Band</source>
        <comment>score report column title</comment>
        <translation>Bandi</translation>
    </message>
    <message>
        <source>QSO</source>
        <comment>score report column title</comment>
        <translation>QSO</translation>
    </message>
    <message>
        <source>Mults</source>
        <comment>score report column title</comment>
        <translation>Kert.</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>score report column title</comment>
        <translation>Pisteet</translation>
    </message>
    <message>
        <source>All</source>
        <comment>the label of the score report&apos;s sum row</comment>
        <translation>Yht.</translation>
    </message>
</context>
<context>
    <name>SheetAccessibility</name>
    <message>
        <source>%1, row %2</source>
        <translation>%1, rivi %2</translation>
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
        <source>&apos;%1&apos; is not in the log sheet.</source>
        <translation>&apos;%1&apos; ei löydy lokilehdeltä.</translation>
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
        <translation>Sarja</translation>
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
        <source>Real Time</source>
        <translation>Reaaliaika</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cabrillo log</source>
        <translation>&apos;%1&apos; ei ole Cabrillo-loki</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Kalenterin päivää tai aikaa ei voitu asettaa</translation>
    </message>
    <message>
        <source>&amp;Check </source>
        <translation>Tar&amp;kistus </translation>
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
        <translation>Tuo ADIF...</translation>
    </message>
    <message>
        <source>Known calls: %1</source>
        <translation>Tunnetut tunnukset: %1</translation>
    </message>
    <message>
        <source>Findings List</source>
        <translation>Havaintolista</translation>
    </message>
    <message>
        <source>Next Finding</source>
        <translation>Seuraava havainto</translation>
    </message>
    <message>
        <source>Previous Finding</source>
        <translation>Edellinen havainto</translation>
    </message>
    <message>
        <source>Log saved to %1</source>
        <translation>Loki tallennettu: %1</translation>
    </message>
    <message>
        <source>Cross-check logs...</source>
        <translation>Ristiintarkista lokit...</translation>
    </message>
    <message>
        <source>New log</source>
        <translation>Uusi loki</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %n QSOs</source>
        <translation>
            <numerusform>Avattu %1: %n QSO</numerusform>
            <numerusform>Avattu %1: %n QSO:ta</numerusform>
        </translation>
    </message>
    <message>
        <source>ADIF written to %1</source>
        <translation>ADIF kirjoitettu tiedostoon %1</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, rivi %2: %3</translation>
    </message>
    <message>
        <source>The backup could not be written: %1 Close Kobalog without a backup?</source>
        <translation>Varmuuskopiota ei voitu kirjoittaa: %1 Suljetaanko Kobalog ilman varmuuskopiota?</translation>
    </message>
    <message>
        <source>Line %1 is damaged: &apos;%2&apos; stands where the time belongs. Its QSO with %3 was kept in row %4 and scores no points until the line is mended.</source>
        <translation>Tiedoston rivi %1 on vioittunut: ajan paikalla on &apos;%2&apos;. Sen QSO aseman %3 kanssa säilytettiin rivillä %4, eikä se tuota pisteitä ennen kuin rivi korjataan.</translation>
    </message>
    <message>
        <source>Damaged lines kept as they are and not listed here: %1.</source>
        <translation>Vioittuneita rivejä, jotka säilytettiin sellaisinaan ja joita ei luetella tässä: %1.</translation>
    </message>
    <message>
        <source>Line %1 could not be read and was left out: it holds a NUL byte at character %2.</source>
        <translation>Riviä %1 ei voitu lukea, ja se jätettiin pois: siinä on NUL-tavu merkin %2 kohdalla.</translation>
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
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
