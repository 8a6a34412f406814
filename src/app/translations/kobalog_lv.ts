<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>AdifExport</name>
    <message>
        <source>The ADIF file was written without these QSOs and fields, which ADIF cannot hold as they stand:</source>
        <translation>ADIF fails tika ierakstīts bez šiem QSO un laukiem, kurus ADIF nevar saglabāt tādus, kādi tie ir:</translation>
    </message>
</context>
<context>
    <name>AdifImport</name>
    <message>
        <source>Reading %1...</source>
        <translation>Nolasa %1...</translation>
    </message>
    <message>
        <source>The file holds QSOs of several contests. Which contest do you want to import?</source>
        <translation>Failā ir vairāku sacensību QSO. Kuras sacensības importēt?</translation>
    </message>
    <message>
        <source>The file holds QSOs of several days. Which day do you want to import?</source>
        <translation>Failā ir vairāku dienu QSO. Kuru dienu importēt?</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Neizdevās iestatīt kalendāra datumu vai laiku</translation>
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
        <translation>Izlaisti, jo vērtību nevarēja nolasīt:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>un vēl %1.</translation>
    </message>
    <message>
        <source>record %1 (%2): no %3</source>
        <translation>ieraksts %1 (%2): nav %3</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a date</source>
        <translation>ieraksts %1 (%2): %3 &apos;%4&apos; nav datums</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a time</source>
        <translation>ieraksts %1 (%2): %3 &apos;%4&apos; nav laiks</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a number</source>
        <translation>ieraksts %1 (%2): %3 &apos;%4&apos; nav skaitlis</translation>
    </message>
    <message>
        <source>record %1 (%2): %3 &apos;%4&apos; is not a frequency in MHz</source>
        <translation>ieraksts %1 (%2): %3 &apos;%4&apos; nav frekvence megahercos</translation>
    </message>
    <message>
        <source>record %1 (%2): no FREQ or BAND</source>
        <translation>ieraksts %1 (%2): nav ne FREQ, ne BAND</translation>
    </message>
    <message>
        <source>record %1: the length of &lt;%2&gt; runs past the end of the file</source>
        <translation>ieraksts %1: lauka &lt;%2&gt; garums sniedzas aiz faila beigām</translation>
    </message>
    <message>
        <source>record %1: no &lt;EOR&gt; before the end of the file</source>
        <translation>ieraksts %1: pirms faila beigām nav &lt;EOR&gt;</translation>
    </message>
    <message>
        <source>%1 (not ASCII)</source>
        <translation>%1 (nav ASCII)</translation>
    </message>
    <message>
        <source>%1 (callsign not ASCII)</source>
        <translation>%1 (izsaukums nav ASCII)</translation>
    </message>
    <message>
        <source>%1 (more than one operator)</source>
        <translation>%1 (vairāk nekā viens operators)</translation>
    </message>
    <message>
        <source>%1 (outside the amateur bands)</source>
        <translation>%1 (ārpus radioamatieru diapazoniem)</translation>
    </message>
    <message>
        <source>%1 (not a valid value)</source>
        <translation>%1 (nederīga vērtība)</translation>
    </message>
    <message>
        <source>%1: every QSO</source>
        <translation>%1: katrs QSO</translation>
    </message>
    <message>
        <source>%1: row %2</source>
        <translation>%1: rinda %2</translation>
    </message>
    <message>
        <source>%1: rows %2</source>
        <translation>%1: rindas %2</translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 more</source>
        <translation>%1: rindas %2 un vēl %3</translation>
    </message>
    <message>
        <source>Taken with the cell left empty, as a value could not be read:</source>
        <translation>Paņemti ar tukšu šūnu, jo vērtību nevarēja nolasīt:</translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs of %1 came onto the log sheet.</source>
        <translation>
            <numerusform>Žurnāla lapā pārnesti QSO: %n (%1).</numerusform>
            <numerusform>Žurnāla lapā pārnesti QSO: %n (%1).</numerusform>
            <numerusform>Žurnāla lapā pārnesti QSO: %n (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>ierakstu failā: %n</numerusform>
            <numerusform>ierakstu failā: %n</numerusform>
            <numerusform>ierakstu failā: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records without CALL.</source>
        <translation>
            <numerusform>Izlaisti ieraksti bez CALL: %n.</numerusform>
            <numerusform>Izlaisti ieraksti bez CALL: %n.</numerusform>
            <numerusform>Izlaisti ieraksti bez CALL: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records of another contest.</source>
        <translation>
            <numerusform>Izlaisti citu sacensību ieraksti: %n.</numerusform>
            <numerusform>Izlaisti citu sacensību ieraksti: %n.</numerusform>
            <numerusform>Izlaisti citu sacensību ieraksti: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records on another band.</source>
        <translation>
            <numerusform>Izlaisti citu diapazonu ieraksti: %n.</numerusform>
            <numerusform>Izlaisti citu diapazonu ieraksti: %n.</numerusform>
            <numerusform>Izlaisti citu diapazonu ieraksti: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records in another mode.</source>
        <translation>
            <numerusform>Izlaisti citu darba veidu ieraksti: %n.</numerusform>
            <numerusform>Izlaisti citu darba veidu ieraksti: %n.</numerusform>
            <numerusform>Izlaisti citu darba veidu ieraksti: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records of another day.</source>
        <translation>
            <numerusform>Izlaisti citu dienu ieraksti: %n.</numerusform>
            <numerusform>Izlaisti citu dienu ieraksti: %n.</numerusform>
            <numerusform>Izlaisti citu dienu ieraksti: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frequencies were rounded down to a whole kHz, as rounding up would cross an edge of the contest&apos;s bands or segments.</source>
        <translation>
            <numerusform>%n frekvence noapaļota uz leju līdz veseliem kHz, jo noapaļošana uz augšu šķērsotu sacensību joslas vai segmenta robežu.</numerusform>
            <numerusform>%n frekvences noapaļotas uz leju līdz veseliem kHz, jo noapaļošana uz augšu šķērsotu sacensību joslas vai segmenta robežu.</numerusform>
            <numerusform>%n frekvences noapaļotas uz leju līdz veseliem kHz, jo noapaļošana uz augšu šķērsotu sacensību joslas vai segmenta robežu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs came without a received exchange: none in SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE or COMMENT.</source>
        <translation>
            <numerusform>%n QSO ienāca bez saņemtās apmaiņas: tās nav laukos SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE vai COMMENT.</numerusform>
            <numerusform>%n QSO ienāca bez saņemtās apmaiņas: tās nav laukos SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE vai COMMENT.</numerusform>
            <numerusform>%n QSO ienāca bez saņemtās apmaiņas: tās nav laukos SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE vai COMMENT.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>QSO %1 logged: %2, %3 %4 %5</source>
        <translation>QSO %1 ierakstīts: %2, %3 %4 %5</translation>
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
        <translation>Nezināma kļūda</translation>
    </message>
</context>
<context>
    <name>BackupNotice</name>
    <message>
        <source>Backup notice</source>
        <translation>Rezerves kopijas paziņojums</translation>
    </message>
    <message>
        <source>The backup Bak.log could not be written. Autosave tries again every minute; this notice stays until a backup succeeds.</source>
        <translation>Rezerves kopiju Bak.log neizdevās ierakstīt. Autosaglabāšana mēģina vēlreiz katru minūti; šis paziņojums paliek, līdz rezerves kopija izdodas.</translation>
    </message>
    <message>
        <source>Autosave failed: %1 Retrying every minute.</source>
        <translation>Autosaglabāšana neizdevās: %1 Mēģina vēlreiz katru minūti.</translation>
    </message>
</context>
<context>
    <name>CellFocus</name>
    <message>
        <source>%1: blank</source>
        <translation>%1: tukšs</translation>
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
        <translation>Kļūda</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Ieteikums</translation>
    </message>
    <message>
        <source>Log clean</source>
        <translation>Žurnāls ir kārtībā</translation>
    </message>
    <message>
        <source>Dupe: %1 already worked on %2 m (%3)</source>
        <translation>Atkārtots QSO: %1 jau ir žurnālā %2 m diapazonā (%3)</translation>
    </message>
    <message>
        <source>Dupe: %1 already worked on %2 m in this period (%3)</source>
        <translation>Atkārtots QSO: %1 jau ir žurnālā %2 m diapazonā šajā periodā (%3)</translation>
    </message>
    <message>
        <source>Dupe: %1 already worked on %2 m in this part (%3)</source>
        <translation>Atkārtots QSO: %1 jau ir žurnālā %2 m diapazonā šajā daļā (%3)</translation>
    </message>
    <message>
        <source>%1 already worked on %2 m in another period (%3): a new QSO if this contest has %4-minute periods, as %5 do; a dupe if it allows one QSO per band</source>
        <translation>%1 jau ir žurnālā %2 m diapazonā citā periodā (%3): jauns QSO, ja sacensībās ir %4 minūšu periodi, kā %5; atkārtots QSO, ja atļauts viens QSO diapazonā</translation>
    </message>
    <message>
        <source>No callsign: this row is neither written to the log file nor counted in the score</source>
        <translation>Nav izsaukuma: šī rinda netiek ierakstīta žurnāla failā un netiek ieskaitīta punktos</translation>
    </message>
    <message>
        <source>No frequency: this QSO is not written to the log file</source>
        <translation>Nav frekvences: šis QSO netiek ierakstīts žurnāla failā</translation>
    </message>
    <message>
        <source>Not written to the log file: the row has neither a frequency nor a callsign</source>
        <translation>Netiek ierakstīts žurnāla failā: rindā nav ne frekvences, ne izsaukuma</translation>
    </message>
    <message>
        <source>Frequency &apos;%1&apos; is not a whole number of kHz such as 3525: the score cannot be computed</source>
        <translation>Frekvence &apos;%1&apos; nav vesels kHz skaits, piemēram, 3525: punktus nevar aprēķināt</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the 80 m (%2 kHz) and 40 m (%3 kHz) bands</source>
        <translation>Frekvence %1 kHz ir ārpus 80 m (%2 kHz) un 40 m (%3 kHz) diapazoniem</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the contest&apos;s CW segments %2: the QSO scores no points</source>
        <translation>Frekvence %1 kHz ir ārpus sacensību CW segmentiem %2: QSO nedod punktus</translation>
    </message>
    <message>
        <source>Frequency %1 kHz is outside the contest&apos;s SSB segments %2: the QSO scores no points</source>
        <translation>Frekvence %1 kHz ir ārpus sacensību SSB segmentiem %2: QSO nedod punktus</translation>
    </message>
    <message>
        <source>Time &apos;%1&apos; is not a UTC time HHMM from 0000 to 2359</source>
        <translation>Laiks &apos;%1&apos; nav UTC laiks formātā HHMM no 0000 līdz 2359</translation>
    </message>
    <message>
        <source>Time %1 is earlier than %2 of the QSO before (%3)</source>
        <translation>Laiks %1 ir agrāks par iepriekšējā QSO laiku %2 (%3)</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest&apos;s %4 minutes, the QSO scores nothing</source>
        <translation>Laiks %1 ir vairāk nekā %4 min. pēc pirmā QSO plkst. %2 (%3): ārpus sacensību ilguma (%4 min.), QSO nedod punktus</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest if it lasts %4 minutes, as %5 do</source>
        <translation>Laiks %1 ir vairāk nekā %4 min. pēc pirmā QSO plkst. %2 (%3): ārpus sacensībām, ja tās ilgst %4 min., kā %5</translation>
    </message>
    <message>
        <source>Callsign &apos;%1&apos; does not look like a callsign such as OH2ABC or OH2ABC/P</source>
        <translation>Izsaukums &apos;%1&apos; neizskatās pēc izsaukuma signāla, piemēram, OH2ABC vai OH2ABC/P</translation>
    </message>
    <message>
        <source>No sent report: a CW report has three digits such as 599</source>
        <translation>Nav nosūtītā raporta: CW raportā ir trīs cipari, piemēram, 599</translation>
    </message>
    <message>
        <source>No sent report: a phone report has two digits such as 59</source>
        <translation>Nav nosūtītā raporta: telefonijas raportā ir divi cipari, piemēram, 59</translation>
    </message>
    <message>
        <source>Sent report &apos;%1&apos; is not a CW report: a CW report has three digits such as 599</source>
        <translation>Nosūtītais raports &apos;%1&apos; nav CW raports: CW raportā ir trīs cipari, piemēram, 599</translation>
    </message>
    <message>
        <source>Sent report &apos;%1&apos; is not a phone report: a phone report has two digits such as 59</source>
        <translation>Nosūtītais raports &apos;%1&apos; nav telefonijas raports: telefonijas raportā ir divi cipari, piemēram, 59</translation>
    </message>
    <message>
        <source>No received report: a CW report has three digits such as 599</source>
        <translation>Nav saņemtā raporta: CW raportā ir trīs cipari, piemēram, 599</translation>
    </message>
    <message>
        <source>No received report: a phone report has two digits such as 59</source>
        <translation>Nav saņemtā raporta: telefonijas raportā ir divi cipari, piemēram, 59</translation>
    </message>
    <message>
        <source>Received report &apos;%1&apos; is not a CW report: a CW report has three digits such as 599</source>
        <translation>Saņemtais raports &apos;%1&apos; nav CW raports: CW raportā ir trīs cipari, piemēram, 599</translation>
    </message>
    <message>
        <source>Received report &apos;%1&apos; is not a phone report: a phone report has two digits such as 59</source>
        <translation>Saņemtais raports &apos;%1&apos; nav telefonijas raports: telefonijas raportā ir divi cipari, piemēram, 59</translation>
    </message>
    <message>
        <source>No sent serial number</source>
        <translation>Nav nosūtītā kārtas numura</translation>
    </message>
    <message>
        <source>Sent serial &apos;%1&apos; is not a number</source>
        <translation>Nosūtītais kārtas numurs &apos;%1&apos; nav skaitlis</translation>
    </message>
    <message>
        <source>Sent serial %1 on the first QSO: serial numbers start at 001</source>
        <translation>Nosūtītais kārtas numurs %1 pirmajā QSO: kārtas numuri sākas ar 001</translation>
    </message>
    <message>
        <source>Sent serial %1 does not follow %2 of the QSO before (%3): expected %4</source>
        <translation>Nosūtītais kārtas numurs %1 neseko iepriekšējā QSO numuram %2 (%3): gaidīts %4</translation>
    </message>
    <message>
        <source>No sent region code</source>
        <translation>Nav nosūtītā reģiona koda</translation>
    </message>
    <message>
        <source>Sent region %1 differs from your own region %2</source>
        <translation>Nosūtītais reģions %1 atšķiras no jūsu reģiona %2</translation>
    </message>
    <message>
        <source>No received serial number</source>
        <translation>Nav saņemtā kārtas numura</translation>
    </message>
    <message>
        <source>Received serial &apos;%1&apos; is not a number</source>
        <translation>Saņemtais kārtas numurs &apos;%1&apos; nav skaitlis</translation>
    </message>
    <message>
        <source>No received region code</source>
        <translation>Nav saņemtā reģiona koda</translation>
    </message>
    <message>
        <source>Region &apos;%1&apos; is not in this contest&apos;s multiplier list: it scores no multiplier</source>
        <translation>Reģions &apos;%1&apos; nav šo sacensību reizinātāju sarakstā: tas nedod reizinātāju</translation>
    </message>
    <message>
        <source>%1: no country has the prefix %2</source>
        <translation>%1: nevienai valstij nav prefiksa %2</translation>
    </message>
    <message>
        <source>%1: no country has the prefix %2 (a zero for the letter O?)</source>
        <translation>%1: nevienai valstij nav prefiksa %2 (nulle burta O vietā?)</translation>
    </message>
    <message>
        <source>%1 is in %2: QSOs outside the NRAU countries score 0</source>
        <translation>%1 ir valstī %2: QSO ārpus NRAU valstīm dod 0 punktu</translation>
    </message>
    <message>
        <source>Region %1 is a code of %2, but %3 is in %4</source>
        <translation>Reģions %1 ir valsts %2 kods, bet %3 ir valstī %4</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2?</source>
        <translation>%1 nav jūsu iepriekšējos žurnālos; vai domājāt %2?</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2 or %3?</source>
        <translation>%1 nav jūsu iepriekšējos žurnālos; vai domājāt %2 vai %3?</translation>
    </message>
    <message>
        <source>%1 is not in your earlier logs; did you mean %2, %3 or %4?</source>
        <translation>%1 nav jūsu iepriekšējos žurnālos; vai domājāt %2, %3 vai %4?</translation>
    </message>
    <message>
        <source>Time %1 is outside the contest&apos;s hours %2 in %3: the QSO scores no points</source>
        <translation>Laiks %1 ir ārpus sacensību laika %2 %3. gadā: QSO nedod punktus</translation>
    </message>
    <message>
        <source>The log&apos;s date %1 is not the contest&apos;s day: %2</source>
        <translation>Žurnāla datums %1 nav sacensību diena: %2</translation>
    </message>
    <message>
        <source>Own region %1 worked on 40m: it does not count</source>
        <translation>Savs reģions %1 40 m diapazonā kā reizinātājs netiek ieskaitīts</translation>
    </message>
    <message>
        <source>Own region %1 worked on 80m: it does not count</source>
        <translation>Savs reģions %1 80 m diapazonā kā reizinātājs netiek ieskaitīts</translation>
    </message>
    <message>
        <source>Own region %1 worked on 40m and 80m: it does not count</source>
        <translation>Savs reģions %1 40 m un 80 m diapazonā kā reizinātājs netiek ieskaitīts</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, dupe in this period (first in row %5)</source>
        <translation>Rinda %1, %2 %3 %4: 0 punktu, atkārtots QSO šajā periodā (pirmais rindā %5)</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, dupe on this band (first in row %5)</source>
        <translation>Rinda %1, %2 %3 %4: 0 punktu, atkārtots QSO šajā diapazonā (pirmais rindā %5)</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, the station is outside the NRAU countries</source>
        <translation>Rinda %1, %2 %3 %4: 0 punktu, stacija ir ārpus NRAU valstīm</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, outside the contest&apos;s segments %5</source>
        <translation>Rinda %1, %2 %3 %4: 0 punktu, ārpus sacensību segmentiem %5</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, outside the contest&apos;s hours %5</source>
        <translation>Rinda %1, %2 %3 %4: 0 punktu, ārpus sacensību laika %5</translation>
    </message>
    <message>
        <source>Rules: %1 of %2, hours %3</source>
        <translation>Noteikumi: %1, %2. gads, laiks %3</translation>
    </message>
    <message>
        <source>Rules: %1 of %2</source>
        <translation>Noteikumi: %1, %2. gads</translation>
    </message>
    <message>
        <source>Rules not found: scored as %1 are, once per band in each %2-minute period</source>
        <translation>Noteikumi nav atrasti: punkti skaitīti kā %1, vienreiz diapazonā katrā %2 minūšu periodā</translation>
    </message>
    <message>
        <source>Rules not found: scored as %1 are, once per band in each %2-minute period, within the hours %3 of %4</source>
        <translation>Noteikumi nav atrasti: punkti skaitīti kā %1, vienreiz diapazonā katrā %2 minūšu periodā, laikā %3 %4. gadā</translation>
    </message>
    <message>
        <source>Countries not checked: no country file, so no QSO lost its points for a station outside the NRAU countries</source>
        <translation>Valstis nav pārbaudītas: nav valstu faila, tāpēc neviens QSO nezaudēja punktus par staciju ārpus NRAU valstīm</translation>
    </message>
    <message>
        <source>and</source>
        <comment>joins the last two of a list: 3510-3560 and 7010-7060 kHz</comment>
        <translation>un</translation>
    </message>
    <message>
        <source>Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest&apos;s %4 minutes (rules: %5 of %6)</source>
        <translation>Laiks %1 ir vairāk nekā %4 minūtes pēc pirmā QSO %2 (%3): ārpus sacensību %4 minūtēm (noteikumi: %5, %6)</translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours, the QSO scores nothing</source>
        <translation>
            <numerusform>Laiks %1 ir vairāk nekā %n st. pēc pirmā QSO plkst. %2 (%3): ārpus sacensību ilguma (%n st.), QSO nedod punktus</numerusform>
            <numerusform>Laiks %1 ir vairāk nekā %n st. pēc pirmā QSO plkst. %2 (%3): ārpus sacensību ilguma (%n st.), QSO nedod punktus</numerusform>
            <numerusform>Laiks %1 ir vairāk nekā %n st. pēc pirmā QSO plkst. %2 (%3): ārpus sacensību ilguma (%n st.), QSO nedod punktus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest if it lasts %n hours, as %5 do</source>
        <translation>
            <numerusform>Laiks %1 ir vairāk nekā %n st. pēc pirmā QSO plkst. %2 (%3): ārpus sacensībām, ja tās ilgst %n st., kā %5</numerusform>
            <numerusform>Laiks %1 ir vairāk nekā %n st. pēc pirmā QSO plkst. %2 (%3): ārpus sacensībām, ja tās ilgst %n st., kā %5</numerusform>
            <numerusform>Laiks %1 ir vairāk nekā %n st. pēc pirmā QSO plkst. %2 (%3): ārpus sacensībām, ja tās ilgst %n st., kā %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours (rules: %5 of %6)</source>
        <translation>
            <numerusform>Laiks %1 ir vairāk nekā %n stundu pēc pirmā QSO %2 (%3): ārpus sacensību %n stundas (noteikumi: %5, %6)</numerusform>
            <numerusform>Laiks %1 ir vairāk nekā %n stundas pēc pirmā QSO %2 (%3): ārpus sacensību %n stundām (noteikumi: %5, %6)</numerusform>
            <numerusform>Laiks %1 ir vairāk nekā %n stundas pēc pirmā QSO %2 (%3): ārpus sacensību %n stundām (noteikumi: %5, %6)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sent %2 in %n earlier logs (last %4)</source>
        <translation>
            <numerusform>%1 nosūtīja %2 %n iepriekšējā žurnālā (pēdējo reizi %4)</numerusform>
            <numerusform>%1 nosūtīja %2 iepriekšējos žurnālos: %n (pēdējo reizi %4)</numerusform>
            <numerusform>%1 nosūtīja %2 iepriekšējos žurnālos: %n (pēdējo reizi %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n kļūda</numerusform>
            <numerusform>%n kļūdas</numerusform>
            <numerusform>%n kļūdu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n brīdinājums</numerusform>
            <numerusform>%n brīdinājumi</numerusform>
            <numerusform>%n brīdinājumu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n ieteikums</numerusform>
            <numerusform>%n ieteikumi</numerusform>
            <numerusform>%n ieteikumu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1, %2 %3 %4: 0 points, more than %n hours after the first QSO (row %5)</source>
        <translation>
            <numerusform>Rinda %1, %2 %3 %4: 0 punktu, vairāk nekā %n st. pēc pirmā QSO (rinda %5)</numerusform>
            <numerusform>Rinda %1, %2 %3 %4: 0 punktu, vairāk nekā %n st. pēc pirmā QSO (rinda %5)</numerusform>
            <numerusform>Rinda %1, %2 %3 %4: 0 punktu, vairāk nekā %n st. pēc pirmā QSO (rinda %5)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rules: %1; no hours cited for %2: %n hours from the first QSO</source>
        <translation>
            <numerusform>Noteikumi: %1; %2. gadam laiks nav norādīts: %n st. no pirmā QSO</numerusform>
            <numerusform>Noteikumi: %1; %2. gadam laiks nav norādīts: %n st. no pirmā QSO</numerusform>
            <numerusform>Noteikumi: %1; %2. gadam laiks nav norādīts: %n st. no pirmā QSO</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rules: %1; no contest date: %n hours from the first QSO</source>
        <translation>
            <numerusform>Noteikumi: %1; nav sacensību datuma: %n st. no pirmā QSO</numerusform>
            <numerusform>Noteikumi: %1; nav sacensību datuma: %n st. no pirmā QSO</numerusform>
            <numerusform>Noteikumi: %1; nav sacensību datuma: %n st. no pirmā QSO</numerusform>
        </translation>
    </message>
    <message>
        <source>Time &apos;%1&apos; is not a UTC time HHMM from 0000 to 2359: the QSO scores no points</source>
        <translation>Laiks &apos;%1&apos; nav UTC laiks formātā HHMM no 0000 līdz 2359: QSO nedod punktus</translation>
    </message>
    <message>
        <source>Row %1, %2 %3 %4: 0 points, the time is not a UTC time HHMM</source>
        <translation>Rinda %1, %2 %3 %4: 0 punktu, laiks nav UTC laiks formātā HHMM</translation>
    </message>
</context>
<context>
    <name>Cp1252Validator</name>
    <message>
        <source>Left out, as the log file cannot hold them: %1</source>
        <translation>Izlaisti, jo žurnāla fails tos nevar saturēt: %1</translation>
    </message>
</context>
<context>
    <name>CrossCheckCommand</name>
    <message>
        <source>Cross-checking the logs of %1...</source>
        <translation>Pārbauda mapes %1 žurnālus...</translation>
    </message>
    <message>
        <source>Cross-check of %1</source>
        <translation>Savstarpējā pārbaude: %1</translation>
    </message>
    <message>
        <source>%1 files received, %2 logs checked, %3 QSOs, %4 % confirmed.</source>
        <translation>Saņemti faili: %1, pārbaudīti žurnāli: %2, QSO: %3, apstiprināti %4 %.</translation>
    </message>
    <message>
        <source>Not checked:</source>
        <translation>Nav pārbaudīti:</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Vieta</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Izsaukums</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Claimed score</source>
        <translation>Pieteiktie punkti</translation>
    </message>
    <message>
        <source>Checked score</source>
        <translation>Pārbaudītie punkti</translation>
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
        <translation>Kļūdains izsaukums</translation>
    </message>
    <message>
        <source>Wrong exchange</source>
        <translation>Kļūdaina apmaiņa</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Atskaite</translation>
    </message>
    <message>
        <source>&amp;Save results...</source>
        <translation>&amp;Saglabāt rezultātus...</translation>
    </message>
    <message>
        <source>Save the cross-check results in</source>
        <translation>Saglabāt pārbaudes rezultātus mapē</translation>
    </message>
    <message>
        <source>The results are not saved in the folder of the received logs, which is only read.</source>
        <translation>Rezultāti netiek saglabāti saņemto žurnālu mapē, kas tiek tikai lasīta.</translation>
    </message>
    <message>
        <source>The results and every entrant&apos;s report are in %1.</source>
        <translation>Rezultāti un katra dalībnieka atskaite ir mapē %1.</translation>
    </message>
    <message>
        <source>Choose the folder of the contest&apos;s received logs</source>
        <translation>Izvēlieties sacensību saņemto žurnālu mapi</translation>
    </message>
</context>
<context>
    <name>DialogInteraction</name>
    <message>
        <source>Save Cabrillo Log</source>
        <translation>Saglabāt Cabrillo žurnālu</translation>
    </message>
    <message>
        <source>Export ADIF</source>
        <translation>Eksportēt ADIF</translation>
    </message>
    <message>
        <source>Import ADIF</source>
        <translation>Importēt ADIF</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; nav derīgs vesels skaitlis</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; nav derīgs datums</translation>
    </message>
    <message>
        <source>Grid index out of range</source>
        <translation>Režģa indekss ir ārpus diapazona</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nevar atvērt failu %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nevar izveidot failu %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Kļūda, rakstot failā</translation>
    </message>
    <message>
        <source>The clipboard holds %1 rows; at most %2 can be pasted at once</source>
        <translation>Starpliktuvē ir rindas: %1; vienlaikus var ielīmēt ne vairāk kā %2</translation>
    </message>
    <message>
        <source>The disk is full: %1 was not written</source>
        <translation>Disks ir pilns: %1 netika ierakstīts</translation>
    </message>
    <message>
        <source>The disk is full: %1 was not written, and the file as it was before is intact</source>
        <translation>Disks ir pilns: %1 netika ierakstīts, un fails ir neskarts kā iepriekš</translation>
    </message>
</context>
<context>
    <name>FindingListModel</name>
    <message>
        <source>Row</source>
        <translation>Rinda</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolonna</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Svarīgums</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Atradums</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Kobalog already runs in this folder (%1).</source>
        <translation>Kobalog jau darbojas šajā mapē (%1).</translation>
    </message>
</context>
<context>
    <name>LogCheckPanel</name>
    <message>
        <source>Log check</source>
        <translation>Žurnāla pārbaude</translation>
    </message>
    <message>
        <source>Log check findings</source>
        <translation>Žurnāla pārbaudes atradumi</translation>
    </message>
    <message>
        <source>F7 lists the findings; F8 and Shift+F8 in the log sheet go to them</source>
        <translation>F7 parāda atradumus; F8 un Shift+F8 žurnāla lapā pāriet uz tiem</translation>
    </message>
</context>
<context>
    <name>LogFiles</name>
    <message numerus="yes">
        <source>%n more lines could not be read and were left out.</source>
        <translation>
            <numerusform>Vēl nenolasītas un izlaistas rindas: %n.</numerusform>
            <numerusform>Vēl nenolasītas un izlaistas rindas: %n.</numerusform>
            <numerusform>Vēl nenolasītas un izlaistas rindas: %n.</numerusform>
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
        <translation>Laiks</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>TNr</source>
        <translation>NNr</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>MSG</translation>
    </message>
    <message>
        <source>Call Worked</source>
        <translation>Korespondents</translation>
    </message>
    <message>
        <source>RNr</source>
        <translation>SNr</translation>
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
        <translation>Trūkst izsaukuma</translation>
    </message>
    <message>
        <source>No QSO logged: the callsign is missing. Type the call of the station worked first.</source>
        <translation>QSO nav reģistrēts: trūkst izsaukuma. Vispirms ievadiet strādātās stacijas izsaukumu.</translation>
    </message>
    <message>
        <source>Number missing</source>
        <translation>Trūkst numura</translation>
    </message>
    <message>
        <source>Region missing</source>
        <translation>Trūkst reģiona</translation>
    </message>
    <message>
        <source>Region not two letters</source>
        <translation>Reģions nav divi burti</translation>
    </message>
</context>
<context>
    <name>PartialCallList</name>
    <message>
        <source>Known calls</source>
        <translation>Zināmie izsaukumi</translation>
    </message>
</context>
<context>
    <name>ReplacedLogKeeper</name>
    <message>
        <source>The log on the sheet could not be kept in the history: %1 Go on without keeping it?</source>
        <translation>Lapā esošo žurnālu neizdevās saglabāt vēsturē: %1 Turpināt, to nesaglabājot?</translation>
    </message>
    <message>
        <source>The file %1 could not be kept in the history: %2 Replace it all the same?</source>
        <translation>Failu %1 nevarēja saglabāt vēsturē: %2 Vai tomēr to aizstāt?</translation>
    </message>
</context>
<context>
    <name>ScoreTexts</name>
    <message>
        <source>Mults 40m:</source>
        <translation>Reizinātāji 40m:</translation>
    </message>
    <message>
        <source>Mults 80m:</source>
        <translation>Reizinātāji 80m:</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Kopā: %1</translation>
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
        <translation>Reiz.</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>score report column title</comment>
        <translation>Punkti</translation>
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
        <translation>%1, rinda %2</translation>
    </message>
</context>
<context>
    <name>SheetEditor</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediģēt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Atsaukt</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Atcelt atsaukšanu</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izgriezt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Ielīmēt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Ievietot rindu</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Dzēst rindu</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Meklēt...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Meklēt nākamo</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Meklēt iepriekšējo</translation>
    </message>
    <message>
        <source>Renumber sent serials from here</source>
        <translation>Pārnumurēt nosūtītos kārtas numurus no šejienes</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Meklēt:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not in the log sheet.</source>
        <translation>&apos;%1&apos; nav žurnāla lapā.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Data input</source>
        <translation>Stacijas dati</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>Izsaukums</translation>
    </message>
    <message>
        <source>Contest</source>
        <translation>Sacensības</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>Reizinātājs</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operatori</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Vārds</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adrese</translation>
    </message>
    <message>
        <source>Address line 1</source>
        <translation>Adreses rinda 1</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Adreses rinda 2</translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation>Adreses rinda 3</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-pasts</translation>
    </message>
    <message>
        <source>Soapbox</source>
        <translation>Komentāri</translation>
    </message>
    <message>
        <source>Log input</source>
        <translation>Ierakstīšana</translation>
    </message>
    <message>
        <source>Log sheet</source>
        <translation>Žurnāla lapa</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Diap.</translation>
    </message>
    <message>
        <source>Band 80 m</source>
        <translation>Diapazons 80 m</translation>
    </message>
    <message>
        <source>Band 40 m</source>
        <translation>Diapazons 40 m</translation>
    </message>
    <message>
        <source>AutoUpdate</source>
        <translation>Autoatjaunošana</translation>
    </message>
    <message>
        <source>FastLogging</source>
        <translation>Ātrā ierakstīšana</translation>
    </message>
    <message>
        <source>Contest date</source>
        <translation>Sacensību datums</translation>
    </message>
    <message>
        <source>Year       Month   Day</source>
        <translation>Gads       Mēn.    Diena</translation>
    </message>
    <message>
        <source>Logging Window</source>
        <translation>Ievades logs</translation>
    </message>
    <message>
        <source>Default RST</source>
        <translation>Nokl. RST</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Darba veids</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Izsaukums</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Apmaiņa</translation>
    </message>
    <message>
        <source>Manual Time</source>
        <translation>Manuāls laiks</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laiks</translation>
    </message>
    <message>
        <source>Cabrillo log</source>
        <translation>Cabrillo žurnāls</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkti</translation>
    </message>
    <message>
        <source>Score report</source>
        <translation>Punktu pārskats</translation>
    </message>
    <message>
        <source>Contest date text</source>
        <translation>Sacensību datums tekstā</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fails</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Iestatījumi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Jauns</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Atvērt...</translation>
    </message>
    <message>
        <source>Open Previous Log...</source>
        <translation>Atvērt iepriekšējo žurnālu...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Saglabāt kā...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Reāllaiks</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Autosaglabāšana</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Par...</translation>
    </message>
    <message>
        <source>Export ADIF...</source>
        <translation>Eksportēt ADIF...</translation>
    </message>
    <message>
        <source>Exchange echo</source>
        <translation>Apmaiņas atbalss</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>UTC laiks</translation>
    </message>
    <message>
        <source>UTC time as HHMM</source>
        <translation>UTC laiks formātā HHMM</translation>
    </message>
    <message>
        <source>Last key code</source>
        <translation>Pēdējā taustiņa kods</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Reāllaiks</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cabrillo log</source>
        <translation>&apos;%1&apos; nav Cabrillo žurnāls</translation>
    </message>
    <message>
        <source>Failed to set calendar date or time</source>
        <translation>Neizdevās iestatīt kalendāra datumu vai laiku</translation>
    </message>
    <message>
        <source>&amp;Check </source>
        <translation>Pār&amp;baude </translation>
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
        <translation>Importēt ADIF...</translation>
    </message>
    <message>
        <source>Known calls: %1</source>
        <translation>Zināmie izsaukumi: %1</translation>
    </message>
    <message>
        <source>Findings List</source>
        <translation>Atradumu saraksts</translation>
    </message>
    <message>
        <source>Next Finding</source>
        <translation>Nākamais atradums</translation>
    </message>
    <message>
        <source>Previous Finding</source>
        <translation>Iepriekšējais atradums</translation>
    </message>
    <message>
        <source>Log saved to %1</source>
        <translation>Žurnāls saglabāts: %1</translation>
    </message>
    <message>
        <source>Cross-check logs...</source>
        <translation>Savstarpēji pārbaudīt žurnālus...</translation>
    </message>
    <message>
        <source>New log</source>
        <translation>Jauns žurnāls</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %n QSOs</source>
        <translation>
            <numerusform>Atvērts %1: %n QSO</numerusform>
            <numerusform>Atvērts %1: %n QSO</numerusform>
            <numerusform>Atvērts %1: %n QSO</numerusform>
        </translation>
    </message>
    <message>
        <source>ADIF written to %1</source>
        <translation>ADIF ierakstīts %1</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, rinda %2: %3</translation>
    </message>
    <message>
        <source>The backup could not be written: %1 Close Kobalog without a backup?</source>
        <translation>Rezerves kopiju nevarēja ierakstīt: %1 Vai aizvērt Kobalog bez rezerves kopijas?</translation>
    </message>
    <message>
        <source>Line %1 is damaged: &apos;%2&apos; stands where the time belongs. Its QSO with %3 was kept in row %4 and scores no points until the line is mended.</source>
        <translation>Faila rinda %1 ir bojāta: laika vietā ir &apos;%2&apos;. Tās QSO ar %3 ir saglabāts rindā %4 un nedod punktus, kamēr rinda nav izlabota.</translation>
    </message>
    <message>
        <source>Damaged lines kept as they are and not listed here: %1.</source>
        <translation>Bojātās rindas, kas saglabātas nemainītas un šeit nav uzskaitītas: %1.</translation>
    </message>
    <message>
        <source>Line %1 could not be read and was left out: it holds a NUL byte at character %2.</source>
        <translation>Rindu %1 nevarēja nolasīt, un tā tika izlaista: tajā ir NUL baits pie rakstzīmes %2.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About Kobalog input</source>
        <translation>Par Kobalog input</translation>
    </message>
    <message>
        <source>Written by the Kobalog developers, 2026</source>
        <translation>Izstrādājuši Kobalog izstrādātāji, 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
