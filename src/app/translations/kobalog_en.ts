<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AdifImport</name>
    <message numerus="yes">
        <source>%n QSOs</source>
        <translation>
            <numerusform>%n QSO</numerusform>
            <numerusform>%n QSOs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdifTexts</name>
    <message numerus="yes">
        <source>%n QSOs of %1 came onto the log sheet.</source>
        <translation>
            <numerusform>%n QSO of %1 came onto the log sheet.</numerusform>
            <numerusform>%n QSOs of %1 came onto the log sheet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n record</numerusform>
            <numerusform>%n records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records without CALL.</source>
        <translation>
            <numerusform>Left out: %n record without CALL.</numerusform>
            <numerusform>Left out: %n records without CALL.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records of another contest.</source>
        <translation>
            <numerusform>Left out: %n record of another contest.</numerusform>
            <numerusform>Left out: %n records of another contest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records on another band.</source>
        <translation>
            <numerusform>Left out: %n record on another band.</numerusform>
            <numerusform>Left out: %n records on another band.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records in another mode.</source>
        <translation>
            <numerusform>Left out: %n record in another mode.</numerusform>
            <numerusform>Left out: %n records in another mode.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n records of another day.</source>
        <translation>
            <numerusform>Left out: %n record of another day.</numerusform>
            <numerusform>Left out: %n records of another day.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frequencies were rounded down to a whole kHz, as rounding up would cross an edge of the contest&apos;s bands or segments.</source>
        <translation>
            <numerusform>%n frequency was rounded down to a whole kHz, as rounding up would cross an edge of the contest&apos;s bands or segments.</numerusform>
            <numerusform>%n frequencies were rounded down to a whole kHz, as rounding up would cross an edge of the contest&apos;s bands or segments.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs came without a received exchange: none in SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE or COMMENT.</source>
        <translation>
            <numerusform>%n QSO came without a received exchange: none in SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE or COMMENT.</numerusform>
            <numerusform>%n QSOs came without a received exchange: none in SRX, SRX_STRING, APP_N1MM_EXCHANGE1, STATE or COMMENT.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckTexts</name>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours, the QSO scores nothing</source>
        <translation>
            <numerusform>Time %1 is more than %n hour after the first QSO at %2 (%3): outside the contest&apos;s %n hour, the QSO scores nothing</numerusform>
            <numerusform>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours, the QSO scores nothing</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest if it lasts %n hours, as %5 do</source>
        <translation>
            <numerusform>Time %1 is more than %n hour after the first QSO at %2 (%3): outside the contest if it lasts %n hour, as %5 do</numerusform>
            <numerusform>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest if it lasts %n hours, as %5 do</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours (rules: %5 of %6)</source>
        <translation>
            <numerusform>Time %1 is more than %n hour after the first QSO at %2 (%3): outside the contest&apos;s %n hour (rules: %5 of %6)</numerusform>
            <numerusform>Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest&apos;s %n hours (rules: %5 of %6)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sent %2 in %n earlier logs (last %4)</source>
        <translation>
            <numerusform>%1 sent %2 in %n earlier log (last %4)</numerusform>
            <numerusform>%1 sent %2 in %n earlier logs (last %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n hint</numerusform>
            <numerusform>%n hints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1, %2 %3 %4: 0 points, more than %n hours after the first QSO (row %5)</source>
        <translation>
            <numerusform>Row %1, %2 %3 %4: 0 points, more than %n hour after the first QSO (row %5)</numerusform>
            <numerusform>Row %1, %2 %3 %4: 0 points, more than %n hours after the first QSO (row %5)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rules: %1; no hours cited for %2: %n hours from the first QSO</source>
        <translation>
            <numerusform>Rules: %1; no hours cited for %2: %n hour from the first QSO</numerusform>
            <numerusform>Rules: %1; no hours cited for %2: %n hours from the first QSO</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rules: %1; no contest date: %n hours from the first QSO</source>
        <translation>
            <numerusform>Rules: %1; no contest date: %n hour from the first QSO</numerusform>
            <numerusform>Rules: %1; no contest date: %n hours from the first QSO</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogFiles</name>
    <message numerus="yes">
        <source>%n more lines could not be read and were left out.</source>
        <translation>
            <numerusform>%n more line could not be read and was left out.</numerusform>
            <numerusform>%n more lines could not be read and were left out.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>Opened %1: %n QSOs</source>
        <translation>
            <numerusform>Opened %1: %n QSO</numerusform>
            <numerusform>Opened %1: %n QSOs</numerusform>
        </translation>
    </message>
</context>
</TS>
