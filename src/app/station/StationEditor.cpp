#include "station/StationEditor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextEdit>

#include "access/AccessibleLabel.h"
#include "access/OneTabStop.h"
#include "contest/contests.h"
#include "contest/regions.h"
#include "formats/categories.h"
#include "grid/TypedKey.h"
#include "sheet/entry_rules.h"
#include "texts/Cp1252.h"

namespace {

std::string bytes(const QString& text) {
    return cp1252::fromQt(text);
}
QString qt(std::string_view text) {
    return cp1252::toQt(text);
}

QDate qdate(const kobalog::Date& date) {
    return QDate(date.year, date.month, date.day);
}

void showText(QLineEdit* edit, const std::string& text) {
    if (edit->text() != qt(text)) {
        edit->setText(qt(text));
    }
}

// An editable box selects the entry its text names; a text of no entry stands alone.
void showEditableText(QComboBox* combo, const std::string& text) {
    const int entry = combo->findText(qt(text));
    if (entry >= 0 && combo->currentIndex() != entry) {
        combo->setCurrentIndex(entry);
    }
    if (combo->currentText() != qt(text)) {
        combo->setEditText(qt(text));
    }
}

}  // namespace

StationEditor::StationEditor(Page page, QObject* parent) : QObject(parent), page_(page) {
    fillLists();
    watch();
    read();
}

void StationEditor::fillLists() {
    for (const auto& contest : kobalog::kContests) {
        page_.contest->addItem(qt(contest.name));
    }
    for (const char* category : kobalog::kCategories) {
        page_.category->addItem(qt(category));
    }
    for (const std::string& region : kobalog::regionListEntries()) {
        page_.region->addItem(qt(region));
    }
    // A drop-down list shows its entries whole even where the box is narrower than one.
    for (QComboBox* combo : {page_.contest, page_.category, page_.region}) {
        combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 24);
    }
    for (QComboBox* combo : {page_.contest, page_.region}) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        combo->lineEdit()->setValidator(new Cp1252Validator(false, combo));
        combo->lineEdit()->setAccessibleName(combo->accessibleName());
    }
    page_.region->setCurrentIndex(-1);
    page_.region->setEditText(QString());

    // The category shows its entry in a field that takes no typing: a screen reader reads a
    // combo box's value from its field, as it does for the contest and the region.
    page_.category->setEditable(true);
    page_.category->setInsertPolicy(QComboBox::NoInsert);
    page_.category->setCompleter(nullptr);
    page_.category->lineEdit()->setReadOnly(true);
    page_.category->lineEdit()->setAccessibleName(page_.category->accessibleName());
    categoryField_ = page_.category->lineEdit();
    categoryField_->installEventFilter(this);
    new OneTabStop(page_.datePicker);

    for (QLineEdit* edit : {page_.callsign, page_.operators}) {
        edit->setValidator(new Cp1252Validator(true, edit));
    }
    for (QLineEdit* edit : {page_.name, page_.address[0], page_.address[1], page_.address[2],
                            page_.email, page_.defaultReport}) {
        edit->setValidator(new Cp1252Validator(false, edit));
    }
}

void StationEditor::watch() {
    for (QLineEdit* edit : {page_.callsign, page_.operators, page_.name, page_.address[0],
                            page_.address[1], page_.address[2], page_.email, page_.defaultReport}) {
        connect(edit, &QLineEdit::textChanged, this, &StationEditor::read);
    }
    connect(page_.soapbox, &QTextEdit::textChanged, this, &StationEditor::read);
    for (QComboBox* combo : {page_.contest, page_.region}) {
        connect(combo, &QComboBox::editTextChanged, this, &StationEditor::read);
    }
    connect(page_.category, &QComboBox::currentIndexChanged, this, &StationEditor::read);
    connect(page_.datePicker, &QDateEdit::dateChanged, this, &StationEditor::showPickedDate);
    // Only the operator's changes choose a contest: picking an entry or editing the text.
    connect(page_.contest, &QComboBox::activated, this,
            [this](int index) { contestChosen(index); });
    connect(page_.contest->lineEdit(), &QLineEdit::textEdited, this,
            [this] { contestChosen(std::nullopt); });
    page_.defaultReport->installEventFilter(this);
}

void StationEditor::contestChosen(std::optional<int> entry) {
    read();  // the contest text as the operator left it
    kobalog::StationSetup station = value_;
    if (entry && *entry >= 0 && *entry < kobalog::kContestCount) {
        station.setModeWithReport(kobalog::kContests[static_cast<std::size_t>(*entry)].mode);
    } else {
        station.setModeWithReport(station.logMode());
    }
    show(station);
}

void StationEditor::show(const kobalog::StationSetup& station) {
    {
        const QScopedValueRollback<bool> showing(showing_, true);
        showText(page_.callsign, station.callsign);
        showText(page_.operators, station.operators);
        showText(page_.name, station.name);
        for (std::size_t i = 0; i < page_.address.size(); ++i) {
            showText(page_.address[i], station.address[i]);
        }
        showText(page_.email, station.email);
        if (page_.soapbox->toPlainText() != qt(station.soapbox)) {
            page_.soapbox->setPlainText(qt(station.soapbox));
        }
        showEditableText(page_.contest, station.contest);
        page_.category->setCurrentIndex(
            station.category.empty() ? -1 : page_.category->findText(qt(station.category)));
        showEditableText(page_.region, station.regionText);
        page_.mode->setText(qt(station.mode));
        showText(page_.defaultReport, station.defaultReport);
        if (page_.dateText->text() != qt(station.date)) {
            page_.dateText->setText(qt(station.date));
        }
        const auto date = kobalog::tryParseDate(station.date);
        if (date && canShowDate(*date) && page_.datePicker->date() != qdate(*date)) {
            const QSignalBlocker blocker(page_.datePicker);
            page_.datePicker->setDate(qdate(*date));
        }
    }
    read();
}

bool StationEditor::canShowDate(const kobalog::Date& date) const {
    const QDate shown = qdate(date);
    return shown.isValid() && shown >= page_.datePicker->minimumDate() &&
           shown <= page_.datePicker->maximumDate();
}

void StationEditor::showPickedDate() {
    const QDate picked = page_.datePicker->date();
    kobalog::StationSetup station = value_;
    station.date = kobalog::dateText({picked.year(), picked.month(), picked.day()});
    show(station);
}

void StationEditor::read() {
    if (showing_) {
        return;
    }
    kobalog::StationSetup station;
    station.contest = bytes(page_.contest->currentText());
    station.mode = bytes(page_.mode->text());
    station.callsign = bytes(page_.callsign->text());
    station.category =
        page_.category->currentIndex() < 0 ? std::string() : bytes(page_.category->currentText());
    station.operators = bytes(page_.operators->text());
    station.name = bytes(page_.name->text());
    station.address = {bytes(page_.address[0]->text()), bytes(page_.address[1]->text()),
                       bytes(page_.address[2]->text())};
    station.email = bytes(page_.email->text());
    station.soapbox = bytes(page_.soapbox->toPlainText());
    station.regionText = bytes(page_.region->currentText());
    station.defaultReport = bytes(page_.defaultReport->text());
    station.date = bytes(page_.dateText->text());
    if (station != value_) {
        value_ = std::move(station);
        emit changed();
    }
}

bool StationEditor::eventFilter(QObject* watched, QEvent* event) {
    // Compared with the field kept at hand: the filter also sees events while the combo box is
    // being destroyed, when it may no longer be asked for its field.
    if (watched == categoryField_) {
        return categoryFieldEvent(event);
    }
    if (watched != page_.defaultReport || event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab) {
        return false;  // moves the focus on: no typed character for the report's rule
    }
    const kobalog::ReportKeyOutcome outcome = kobalog::reportKey(
        kobalog::typedCode(typedKeyOf(*keyEvent)), keyEvent->key() == Qt::Key_Delete,
        static_cast<std::size_t>(page_.defaultReport->text().size()));
    if (outcome.shownCode) {
        emit reportKeyShown(*outcome.shownCode);
    }
    return outcome.swallow;
}

// The category's field is read-only, yet it answers as a drop-down list does: a click opens the
// list, a typed letter picks the next entry starting with it.
bool StationEditor::categoryFieldEvent(QEvent* event) {
    QComboBox* combo = page_.category;
    if (event->type() == QEvent::MouseButtonPress) {
        combo->showPopup();
        return true;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    if (typed.size() != 1 || !typed.front().isLetterOrNumber()) {
        return false;
    }
    const int count = combo->count();
    for (int step = 1; step <= count; ++step) {
        const int entry = (combo->currentIndex() + step) % count;
        if (combo->itemText(entry).startsWith(typed, Qt::CaseInsensitive)) {
            combo->setCurrentIndex(entry);
            break;
        }
    }
    return true;
}
