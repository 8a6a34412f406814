#pragma once

#include <QObject>
#include <array>
#include <optional>
#include <string>

#include "contest/station_setup.h"
#include "text/clock.h"

class AccessibleLabel;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTextEdit;

// The station page as one editor: the "Data input" fields together with the mode, the default
// report and the contest date. It is the only reader and writer of those widgets; the window
// takes their value as one StationSetup and puts another one on the page.
class StationEditor : public QObject {
    Q_OBJECT
public:
    // The widgets of the form the editor owns.
    struct Page {
        QLineEdit* callsign;
        QLineEdit* operators;
        QLineEdit* name;
        std::array<QLineEdit*, 3> address;
        QLineEdit* email;
        QTextEdit* soapbox;
        QComboBox* contest;
        QComboBox* category;
        QComboBox* region;
        QLabel* mode;
        QLineEdit* defaultReport;
        QDateEdit* datePicker;
        AccessibleLabel* dateText;
    };

    // Fills the lists of the contest, category and region boxes and reads the page.
    StationEditor(Page page, QObject* parent);

    // The station setup as the page shows it now.
    const kobalog::StationSetup& value() const { return value_; }
    // Puts `station` on the page; a widget that already shows its part is left alone. The
    // contest and region boxes select the entry of their text when there is one; the date
    // picker follows a date text it can show.
    void show(const kobalog::StationSetup& station);

    // Whether the date picker can show `date`, the contest date of a log about to be loaded.
    bool canShowDate(const kobalog::Date& date) const;
    // Writes the date picker's date as the contest date text, as the real-time clock does.
    void showPickedDate();

signals:
    // The value changed: typed by the operator or shown by the program.
    void changed();
    // A key typed into the default report, by the code the status bar shows for it.
    void reportKeyShown(int code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool categoryFieldEvent(QEvent* event);
    void fillLists();
    void watch();
    // The operator chose a contest entry (or typed into the contest text, no entry): the mode of
    // the entry, and the default report of the mode, go with it.
    void contestChosen(std::optional<int> entry);
    void read();

    Page page_;
    QObject* categoryField_ = nullptr;  // the category's line edit, watched for clicks and letters
    kobalog::StationSetup value_;
    bool showing_ = false;
};
