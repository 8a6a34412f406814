#include "window/TForm1.h"

#include <QAbstractItemView>
#include <QAction>
#include <QAccessible>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <algorithm>
#include <array>

#include "access/AccessibleLabel.h"
#include "access/AccessibleRoles.h"
#include "files/AdifExport.h"
#include "files/AdifImport.h"
#include "access/Announcer.h"
#include "window/Application.h"
#include "files/Autosave.h"
#include "files/BackupNotice.h"
#include "checking/EarlierLogsLoader.h"
#include "checking/CallSuggestions.h"
#include "texts/CheckTexts.h"
#include "checking/CountryFileLoader.h"
#include "checking/CrossCheckCommand.h"
#include "texts/Cp1252.h"
#include "platform/FixedPitchFont.h"
#include "files/ReplacedLogKeeper.h"
#include "widgets/Interaction.h"
#include "grid/LinesModel.h"
#include "platform/LocalPath.h"
#include "checking/LogCheckPanel.h"
#include "checking/LogCheckUpdater.h"
#include "grid/LogSheetModel.h"
#include "access/PageKeys.h"
#include "widgets/PageWidthFill.h"
#include "access/PaneNavigator.h"
#include "texts/ScoreTexts.h"
#include "grid/SheetAccessibility.h"
#include "grid/SheetEditor.h"
#include "station/StationEditor.h"
#include "window/TForm2.h"
#include "grid/TypedKey.h"
#include "files/TypedRowsKeeper.h"
#include "contest/contests.h"
#include "contest/regions.h"
#include "text/text.h"
#include "text/text_file.h"

namespace {

const QString kBackupName = QStringLiteral("Bak.log");

// Grid column widths, each with its one-pixel grid line.
constexpr std::array<int, kobalog::kColumnCount> kColumnWidths = {26, 40,  40, 40, 40,
                                                                  40, 100, 40, 40, 41};
constexpr std::array<int, 4> kStatusPanelWidths = {50, 100, 50, 50};
const std::array<const char*, 4> kStatusPanelLongestTexts = {"WWW", "00:00:00", "0000", "000"};
const std::array<const char*, 4> kStatusPanelNames = {
    QT_TRANSLATE_NOOP("TForm1", "Exchange echo"), QT_TRANSLATE_NOOP("TForm1", "UTC time"),
    QT_TRANSLATE_NOOP("TForm1", "UTC time as HHMM"), QT_TRANSLATE_NOOP("TForm1", "Last key code")};

std::string bytes(const QString& text) {
    return cp1252::fromQt(text);
}
QString qt(std::string_view text) {
    return cp1252::toQt(text);
}

// The code page 1252 code of a typed key, as the key rules read it.
int typedCode(const QKeyEvent* event) {
    return kobalog::typedCode(typedKeyOf(*event));
}

}  // namespace

TForm1::TForm1(Interaction& interaction, kobalog::TimeSource timeSource, QWidget* parent)
    : QMainWindow(parent), interaction_(interaction), timeSource_(std::move(timeSource)) {
    installAccessibleRoles();
    setupUi(this);
    setupControls();
    wireLogCheck();
    wireKeyboardAccess();
    Form2 = new TForm2(this);
    adifExport_ = std::make_unique<AdifExport>(
        *this, interaction_, saveFolder_, [this] { return now(); }, fileWriter_);
    adifImport_ = std::make_unique<AdifImport>(
        *this, interaction_, *sheetModel_, *SG1, *stationEditor_,
        AdifImport::Hooks{[this] { return keepSheetAsReplacedLog(); },
                          [this] { BuildMultTable(); }});
    FormCreate();
    connectHandlers();
}

TForm1::~TForm1() {
    Application::setErrorSink({});
}

void TForm1::setupControls() {
    move(127, 79);
    Application::setErrorSink(
        [this](const QString& message) { interaction_.showError(this, message); });

    stationEditor_ = new StationEditor(
        StationEditor::Page{CallsignEdit, OperatorsEdit, NameEdit,
                            {AddressEdit1, AddressEdit2, AddressEdit3}, EmailEdit, SoapboxMemo,
                            ContestComboBox, CategoryComboBox, MSGBox1, ModeLabel, RSTEdit,
                            DateTimePicker, DateEdit},
        this);
    for (QLineEdit* edit : {CallEdit, MsgEdit}) {
        edit->setValidator(new Cp1252Validator(true, edit));
    }
    for (QLineEdit* edit : {TimeEdit, YearEdit, MonthEdit, DayEdit}) {
        edit->setValidator(new Cp1252Validator(false, edit));
    }

    sheetModel_ = new LogSheetModel(sheet_, this);
    typedRows_ = new TypedRowsKeeper(*sheetModel_, fileWriter_, this);
    SG1->setModel(sheetModel_);
    sheetEditor_ = new SheetEditor(*sheetModel_, SG1, interaction_, this);
    menuBar()->insertMenu(Setup1->menuAction(), sheetEditor_->editMenu());
    QHeaderView* header = SG1->horizontalHeader();
    header->setObjectName(QStringLiteral("HeaderControl1"));
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    // Unhighlighted, the header shows no selection, yet on every paint Qt asks whether each column
    // is wholly selected: for the "#" column, whose cells can't be selected, a walk over all rows.
    // An empty selection model of its own keeps that walk off every key on a long log.
    header->setSelectionModel(new QItemSelectionModel(sheetModel_, header));
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(1);
    for (int column = 0; column < kobalog::kColumnCount; ++column) {
        SG1->setColumnWidth(column, kColumnWidths[static_cast<std::size_t>(column)]);
    }
    SG1->verticalHeader()->setMinimumSectionSize(1);
    SG1->verticalHeader()->setDefaultSectionSize(20);

    // Where the named fixed-pitch fonts are missing, another fixed-pitch font keeps the columns.
    for (QWidget* fixedPitch : std::initializer_list<QWidget*>{CabrilloListBox, ResultMemo}) {
        fixedPitch->setFont(fixedPitchFont(fixedPitch->font()));
    }

    cabrilloLines_ = new LinesModel(cabrilloText_, this);
    showCabrilloText(kobalog::TextLines(std::vector<std::string>{std::string()}));
    CabrilloListBox->setModel(cabrilloLines_);
    CabrilloListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResultMemo->setPlainText(QString());

    for (std::size_t i = 0; i < statusPanels_.size(); ++i) {
        auto* panel = new AccessibleLabel(StatusBar1);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // Wide enough for the panel's longest text in the font it is shown in.
        panel->setFixedWidth(
            std::max(kStatusPanelWidths[i], panel->fontMetrics().horizontalAdvance(
                                                QString::fromLatin1(kStatusPanelLongestTexts[i])) +
                                                12));
        panel->setAccessibleName(tr(kStatusPanelNames[i]));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        StatusBar1->addWidget(panel);
        statusPanels_[i] = panel;
    }
    backupNotice_ = new BackupNotice(StatusBar1);
    StatusBar1->addPermanentWidget(backupNotice_, 1);
    autosave_ = new Autosave(
        kBackupName, *Autosave1, *backupNotice_, fileWriter_, [this] { return now(); },
        [this] { return renderedLog(); }, this);
    StatusBar1->setFixedHeight(19);
    history_ = std::make_unique<ReplacedLogKeeper>(interaction_, this, fileWriter_);

    new PageWidthFill(TabSheet2, SG1, {Panel1, RSTLabel, RSTEdit, ModeLabel, GroupBox1});

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
}

void TForm1::wireLogCheck() {
    countryFiles_ = new CountryFileLoader(this);
    logChecker_ = new LogCheckUpdater(
        *sheetModel_, [this] { return checkContext(); }, this);
    connect(countryFiles_, &CountryFileLoader::loaded, logChecker_,
            &LogCheckUpdater::contextMayHaveChanged);
    countryFiles_->load(CountryFileLoader::configuredPath());
    connect(stationEditor_, &StationEditor::changed, logChecker_,
            &LogCheckUpdater::contextMayHaveChanged);
    connect(SG1->selectionModel(), &QItemSelectionModel::currentRowChanged, logChecker_,
            [this](const QModelIndex& current) { logChecker_->cursorOnRow(current.row()); });
    earlierLogCalls_ = new EarlierLogsLoader(EarlierLogsLoader::defaultMasterScpPath(), this);
    connect(earlierLogCalls_, &EarlierLogsLoader::evidenceChanged, logChecker_,
            [this] { logChecker_->setCallEvidence(earlierLogCalls_->evidence()); });
    new CallSuggestions(*earlierLogCalls_, *logChecker_, CallEdit, MsgEdit, SG1, this);
    earlierLogCalls_->refresh();
    logCheckPanel_ = new LogCheckPanel(*logChecker_, SG1, this);
    addDockWidget(Qt::BottomDockWidgetArea, logCheckPanel_);
    logCheckPanel_->hide();
    StatusBar1->addWidget(logCheckPanel_->statusPanel());
    connect(logCheckPanel_, &LogCheckPanel::findingChosen, this, [this](int row, int column) {
        guard([&] {
            PageControl1->setCurrentWidget(TabSheet2);
            setCurrentCell(column, row);
            SG1->setFocus();
        });
    });
}

void TForm1::wireKeyboardAccess() {
    announcer_ = new Announcer(StatusBar1);
    StatusBar1->addPermanentWidget(announcer_, 1);
    connect(
        findChild<PartialCallList*>(), &PartialCallList::callsOffered, announcer_,
        [this](const QStringList& calls) {
            announcer_->announceChange(tr("Known calls: %1").arg(calls.join(QStringLiteral(", "))));
        });
    new SheetAccessibility(SG1);
    new PageKeys(PageControl1, this);
    new PaneNavigator(this, [this] {
        QList<QWidget*> panes;
        if (PageControl1->currentWidget() == TabSheet2) {
            panes << SG1 << Panel1 << GroupBox1;
        } else {
            panes << PageControl1->currentWidget();
        }
        return panes << logCheckPanel_->list();
    });
    Check1->addAction(tr("Findings List"), logCheckPanel_, &LogCheckPanel::toggleFocus);
    Check1->addAction(tr("Next Finding"), this, [this] { logCheckPanel_->goToNextFinding(false); });
    Check1->addAction(tr("Previous Finding"), this,
                      [this] { logCheckPanel_->goToNextFinding(true); });
}

// After "New" or "Open..." the sheet's cell is what a screen reader announces, so the focus
// goes there when the sheet is on show, and is announced where it is when not.
void TForm1::focusSheetAfterNewLog() {
    if (PageControl1->currentWidget() == TabSheet2) {
        SG1->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* focus = QApplication::focusWidget()) {
        QAccessibleEvent event(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void TForm1::connectHandlers() {
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int index) { guard([&] { PageControl1Change(index); }); });
    connect(Exit1, &QAction::triggered, this, [this] { Exit1Click(); });
    connect(About1, &QAction::triggered, this, [this] { About1Click(); });
    connect(mnNew, &QAction::triggered, this, [this] { guard([&] { mnNewClick(); }); });
    connect(Open1, &QAction::triggered, this, [this] { guard([&] { Open1Click(); }); });
    connect(OpenPrevious1, &QAction::triggered, this,
            [this] { guard([&] { OpenPrevious1Click(); }); });
    connect(Save1, &QAction::triggered, this, [this] { guard([&] { Save1Click(); }); });
    connect(ImportAdif1, &QAction::triggered, this, [this] { guard([&] { adifImport_->run(); }); });
    connect(ExportAdif1, &QAction::triggered, this, [this] {
        guard([&] { adifExport_->run({stationSetup(), sheet_, defaultLogName()}); });
    });
    // The organisers' cross-check of a contest's received logs, before "Exit".
    auto* crossCheck = new CrossCheckCommand(*this, interaction_,
                                             [this] { return countryFiles_->countries(); });
    auto* crossCheckAction = new QAction(tr("Cross-check logs..."), this);
    crossCheckAction->setObjectName(QStringLiteral("CrossCheck1"));
    File1->insertAction(Exit1, crossCheckAction);
    File1->insertSeparator(Exit1);
    connect(crossCheckAction, &QAction::triggered, this,
            [this, crossCheck] { guard([&] { crossCheck->run(); }); });
    connect(Label13, &ClickableLabel::clicked, this, [this] { guard([&] { Label13Click(); }); });
    connect(CBLogon, &QCheckBox::toggled, this, [this] { guard([&] { CBLogonClick(); }); });
    connect(Timer1, &QTimer::timeout, this, [this] { guard([&] { Timer1Timer(); }); });

    SG1->keyDownHandler = [this](int& key) { SG1KeyDown(key); };
    SG1->keyPressHandler = [this](QChar& character) { SG1KeyPress(character); };

    for (QObject* watched :
         std::initializer_list<QObject*>{CallEdit, MsgEdit, YearEdit, MonthEdit, DayEdit,
                                         TabSheet2, TabSheet4}) {
        watched->installEventFilter(this);
    }

    // Autosave follows every change of the log or the station data.
    autosave_->watch({sheetModel_});
    connect(stationEditor_, &StationEditor::changed, autosave_, &Autosave::markChanged);
    connect(stationEditor_, &StationEditor::reportKeyShown, this,
            [this](int code) { statusPanels_[3]->setText(QString::number(code)); });

    Timer1->start();
}

// ---------------------------------------------------------------------------------------------
// Start and end

void TForm1::FormCreate() {
    const auto instant = now();

    // The first contest and category, and today (UTC) as the date of the new log.
    kobalog::StationSetup station = stationSetup();
    station.contest = kobalog::kContests[0].name;
    station.setModeWithReport(kobalog::kContests[0].mode);
    station.category = kobalog::kCategories[0];
    station.date = kobalog::dateText(kobalog::utcDate(instant));
    stationEditor_->show(station);

    kobalog::writeStartRowNumbers(sheet_);
    sheetModel_->refreshAll();
    SG1->setCurrentIndex(sheetModel_->index(0, kobalog::kColFrequency));
    SG1->setFocus();

    if (QFileInfo(kBackupName).isFile() && !guard([&] { LoadLog(kBackupName); })) {
        // The window starts empty; the next close must not take the only copy of that log.
        guard([&] { history_->keepUnloadedFile(kBackupName, instant); });
    }
    guard([&] { restoreTypedRows(); });
    autosave_->startFrom(instant);
}

// The typed rows Bak.log could not hold come back where they were among its QSOs.
void TForm1::restoreTypedRows() {
    kobalog::Cursor cursor = currentCell();
    typedRows_->restore(cursor);
    sheetModel_->refreshAll();
    SG1->setCurrentIndex(sheetModel_->index(cursor.row, cursor.column));
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose) {
        Form2->close();
        event->accept();
    } else {
        event->ignore();
    }
}

void TForm1::FormCloseQuery(bool& canClose) {
    SG1->closeOpenCell();
    const bool saved = guard([&] {
        BuildCabrilloLog();
        SaveCabrilloFile(kBackupName);
        typedRows_->writeNow();
    });
    if (!saved) {
        // Without this question a folder we cannot write to would keep the program open forever.
        canClose = interaction_.askYesNo(this, tr("The backup Bak.log could not be written. "
                                                  "Close Kobalog without a backup?"));
    }
}

void TForm1::PageControl1Change(int index) {
    if (index == 2) {
        BuildCabrilloLog();
    } else if (index == 3) {
        ComputeScore();
    }
}

void TForm1::Exit1Click() {
    close();
}

void TForm1::About1Click() {
    Form2->show();
    Form2->raise();
}

// ---------------------------------------------------------------------------------------------
// Errors

void TForm1::showError(const kobalog::Error& error) {
    interaction_.showError(this, errorMessage(error));
}

// ---------------------------------------------------------------------------------------------
// Station setup

const kobalog::StationSetup& TForm1::stationSetup() const {
    return stationEditor_->value();
}

std::string TForm1::defaultLogName() const {
    return kobalog::defaultLogName(stationSetup().callsign, stationSetup().logMode());
}

// ---------------------------------------------------------------------------------------------
// Log sheet

AccessibleLabel* TForm1::statusPanel(int index) const {
    return statusPanels_[static_cast<std::size_t>(index)];
}

kobalog::Cursor TForm1::currentCell() const {
    const QModelIndex current = SG1->currentIndex();
    if (!current.isValid()) {
        return {};
    }
    return {current.column(), current.row()};
}

void TForm1::setCurrentCell(int column, int row) {
    kobalog::Cursor cursor = currentCell();
    kobalog::setCurrentCell(sheet_, cursor, column, row);
    showCursor(cursor);
}

void TForm1::showCursor(const kobalog::Cursor& cursor) {
    const QModelIndex target = sheetModel_->index(cursor.row, cursor.column);
    if (target != SG1->currentIndex()) {
        SG1->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    }
}

kobalog::EntrySettings TForm1::entrySettings() const {
    kobalog::EntrySettings settings;
    settings.autoUpdate = AUCB->isChecked();
    settings.fastLogging = FLCB->isChecked();
    settings.band = BandSB2->isChecked() ? kobalog::Band::M40 : kobalog::Band::M80;
    settings.realtime = Realtime1->isChecked();
    settings.utcTimeText = UtcTimeText;
    settings.station = stationSetup();
    return settings;
}

void TForm1::SG1KeyDown(int& key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        return;
    }
    const kobalog::EntrySettings settings = entrySettings();
    kobalog::Cursor cursor = currentCell();
    const int row = cursor.row;
    guard([&] {
        sheetModel_->edits().apply(cursor, [&](kobalog::LogSheet& sheet, kobalog::Cursor& at) {
            kobalog::applyEnter(sheet, at, settings);
        });
    });
    if (currentCell().row == row + 1) {
        logChecker_->rowOpenedByEnter(row + 1);
    }
}

void TForm1::SG1KeyPress(QChar& character) {
    const int code = cp1252::codeOf(character);
    if (code < 0) {
        character = QChar();  // the log file could not keep it
        return;
    }
    character = cp1252::charOf(static_cast<unsigned char>(
        kobalog::toCapital(static_cast<char>(static_cast<unsigned char>(code)))));
}

void TForm1::mnNewClick() {
    if (!keepSheetAsReplacedLog()) {
        return;
    }
    SG1->closeOpenCell();
    const kobalog::SheetChange change = sheetModel_->edits().newLog(currentCell());
    earlierLogCalls_->setSheetFile({});
    SG1->setCurrentIndex(sheetModel_->index(change.cursor->row, change.cursor->column));
    focusSheetAfterNewLog();
}

// ---------------------------------------------------------------------------------------------
// Key filters of the edits

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && (watched == TabSheet2 || watched == TabSheet4)) {
        // The log sheet and the score report keep their distance to the bottom of the page.
        QWidget* filling = watched == TabSheet2 ? static_cast<QWidget*>(SG1) : ResultMemo;
        const int height = static_cast<QWidget*>(watched)->height() - filling->y();
        filling->resize(filling->width(), std::max(height, 40));
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab) {
        return false;  // moves the focus on: no typed character for the key filters
    }
    bool swallow = false;
    guard([&] {
        if ((watched == CallEdit || watched == MsgEdit) && isLoggingWindowUndoKey(keyEvent)) {
            sheetEditor_->undo();
            swallow = true;
        } else if (watched == CallEdit) {
            swallow = CallEditKeyPress(keyEvent);
        } else if (watched == MsgEdit) {
            swallow = MsgEditKeyPress(keyEvent);
        } else if (watched == YearEdit || watched == MonthEdit || watched == DayEdit) {
            swallow = DateEditsKeyPress(watched, keyEvent);
        }
    });
    return swallow;
}

bool TForm1::DateEditsKeyPress(QObject* edit, QKeyEvent* event) {
    using kobalog::DateField;
    const DateField field = edit == YearEdit    ? DateField::Year
                            : edit == MonthEdit ? DateField::Month
                                                : DateField::Day;
    const kobalog::DateKeyOutcome outcome =
        kobalog::dateKey(typedCode(event), field,
                         static_cast<std::size_t>(static_cast<QLineEdit*>(edit)->text().size()));
    if (outcome.focusNextField) {
        (field == DateField::Year ? MonthEdit : DayEdit)->setFocus();
    }
    return outcome.swallow;
}

// ---------------------------------------------------------------------------------------------
// Logging window

// Ctrl+Z undoes typing in the field; Alt+Backspace takes back the last change of the log, such
// as the QSO just logged, without leaving the logging window.
bool TForm1::isLoggingWindowUndoKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Backspace && event->modifiers() == Qt::AltModifier;
}

void TForm1::CBLogonClick() {
    GroupBox1->setVisible(CBLogon->isChecked());
}

bool TForm1::CallEditKeyPress(QKeyEvent* event) {
    const int code = typedCode(event);
    if (code >= 0 && code < 256 &&
        kobalog::callKeyMovesToExchange(static_cast<unsigned char>(code))) {
        MsgEdit->setFocus();
    }
    return false;
}

bool TForm1::MsgEditKeyPress(QKeyEvent* event) {
    const int code = typedCode(event);
    if (code < 0) {
        return false;
    }
    const std::string exchange = bytes(MsgEdit->text());
    const std::string call = bytes(CallEdit->text());
    const auto outcome =
        kobalog::exchangeKey(static_cast<unsigned char>(code > 255 ? 255 : code), exchange, call);
    if (outcome.focusCallField) {
        CallEdit->setFocus();
    }
    if (outcome.echo) {
        statusPanels_[0]->setText(qt(*outcome.echo));
    }
    if (outcome.submit) {
        const auto split = kobalog::splitExchange(exchange);
        if (!split) {
            // Both fields keep their text, for the operator to mend the exchange.
            throw kobalog::Error(kobalog::exchangeProblem(exchange));
        }
        AddLoggedQso(call, split->number, split->region);
        CallEdit->clear();
        MsgEdit->clear();
        CallEdit->setFocus();
    }
    return false;
}

void TForm1::AddLoggedQso(const std::string& call, const std::string& number,
                          const std::string& region) {
    showClockTimeUnlessTyped();
    const kobalog::LoggedQso qso{call, number, region, bytes(TimeEdit->text())};
    const kobalog::EntrySettings settings = entrySettings();
    kobalog::Cursor cursor = currentCell();
    int row = 0;
    sheetModel_->edits().apply(cursor, [&](kobalog::LogSheet& sheet, kobalog::Cursor&) {
        row = kobalog::addLoggedQso(sheet, qso, settings).row;
    });
    announcer_->announce(Announcer::qsoLogged(
        row, qt(call), qt(sheet_.cell(kobalog::kColRcvdReport, row)), qt(number), qt(region)));
}

// ---------------------------------------------------------------------------------------------
// Clock

// With "Manual Time" the time field keeps what the operator typed; an empty one (as at the
// start) takes the time as the clock shows it now rather than log a made-up 0000.
void TForm1::showClockTimeUnlessTyped() {
    if (kobalog::isBlank(bytes(TimeEdit->text()))) {
        TimeEdit->setText(qt(kobalog::hhmmText(kobalog::utcTimeOfDay(now()))));
    }
}

std::chrono::system_clock::time_point TForm1::now() const {
    return timeSource_ ? timeSource_() : std::chrono::system_clock::now();
}

void TForm1::Timer1Timer() {
    const auto instant = now();
    autosave_->tick(instant);
    if (!Realtime1->isChecked()) {
        return;
    }
    const kobalog::TimeOfDay utc = kobalog::utcTimeOfDay(instant);
    statusPanels_[1]->setText(qt(kobalog::clockText(utc)));
    UtcTimeText = kobalog::hhmmText(utc);
    statusPanels_[2]->setText(qt(UtcTimeText));
    stationEditor_->showPickedDate();
    TimeEdit->setText(qt(UtcTimeText));
}

void TForm1::Label13Click() {
    if (Label13->text() == tr("Manual Time")) {
        Label13->setText(tr("Real Time"));
        Realtime1->setChecked(true);
    } else {
        Label13->setText(tr("Manual Time"));
        Realtime1->setChecked(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Cabrillo text and files

void TForm1::BuildCabrilloLog() {
    kobalog::BuiltLog built = kobalog::buildCabrilloLog(stationSetup(), sheet_);
    sheetModel_->edits().numberQsoRows(built.qsoRows);
    showCabrilloText(kobalog::TextLines(built.lines));
}

void TForm1::showCabrilloText(kobalog::TextLines text) {
    cabrilloLines_->beginReplace();
    cabrilloText_ = std::move(text);
    cabrilloLines_->endReplace();
}

void TForm1::SaveCabrilloFile(const QString& fileName) {
    fileWriter_.write(localPath(fileName), cabrilloText_);
}

// Rendered apart from the "Cabrillo log" page and the row numbers, which stay as they are.
std::vector<std::string> TForm1::renderedLog() const {
    return kobalog::buildCabrilloLog(stationSetup(), sheet_).lines;
}

bool TForm1::keepSheetAsReplacedLog() {
    return history_->keepBeforeReplacing(sheet_, qt(stationSetup().callsign), now(),
                                         [this] { return renderedLog(); });
}

void TForm1::Open1Click() {
    const QString fileName = interaction_.chooseFileToOpen(this, lastOpenedFile_);
    if (fileName.isEmpty()) {
        return;
    }
    lastOpenedFile_ = fileName;
    loadAfterKeepingTheSheet(fileName);
}

void TForm1::OpenPrevious1Click() {
    const QString fileName = history_->choosePreviousLog();
    if (!fileName.isEmpty()) {
        loadAfterKeepingTheSheet(fileName);
    }
}

void TForm1::loadAfterKeepingTheSheet(const QString& fileName) {
    // Read and checked first: a file that cannot be opened, is no log or has a damaged date
    // replaces nothing and keeps nothing.
    kobalog::TextLines lines = readLogFile(fileName);
    LoadableLog log = readLoadableLog(lines);
    if (keepSheetAsReplacedLog()) {
        earlierLogCalls_->setSheetFile(fileName);
        applyLog(std::move(lines), std::move(log));
    }
}

void TForm1::Save1Click() {
    const QString fileName =
        interaction_.chooseFileToSave(this, saveFolder_.proposedPath(qt(defaultLogName())));
    if (fileName.isEmpty()) {
        return;
    }
    // The file gets the log as it is now, not as the "Cabrillo log" page last showed it.
    BuildCabrilloLog();
    SaveCabrilloFile(fileName);
    saveFolder_.rememberSavedFile(fileName);
    announcer_->announce(tr("Log saved to %1").arg(QDir::toNativeSeparators(fileName)));
    logChecker_->releaseRowBeingTyped();
}

void TForm1::LoadLog(const QString& fileName) {
    kobalog::TextLines lines = readLogFile(fileName);
    LoadableLog log = readLoadableLog(lines);
    earlierLogCalls_->setSheetFile(fileName);
    applyLog(std::move(lines), std::move(log));
}

kobalog::TextLines TForm1::readLogFile(const QString& fileName) const {
    kobalog::TextLines lines = kobalog::fromUtf8IfUtf8(kobalog::readTextLines(localPath(fileName)));
    if (!kobalog::isCabrilloLog(lines.lines())) {
        throw kobalog::Error(tr("'%1' is not a Cabrillo log").arg(fileName).toStdString(),
                             kobalog::MessageEncoding::Utf8);
    }
    return lines;
}

// Everything that can refuse a log is checked here, before the window changes: the window never
// holds the station data of one file and the QSOs of another.
TForm1::LoadableLog TForm1::readLoadableLog(const kobalog::TextLines& lines) {
    LoadableLog loadable{kobalog::parseCabrilloLog(lines.lines(), TagCursor)};
    if (loadable.log.hasQso) {
        if (!stationEditor_->canShowDate(kobalog::parseDate(loadable.log.date))) {
            throw kobalog::Error(tr("Failed to set calendar date or time").toStdString(),
                                 kobalog::MessageEncoding::Utf8);
        }
    }
    return loadable;
}

void TForm1::applyLog(kobalog::TextLines lines, LoadableLog loadable) {
    const std::string unreadable = kobalog::unreadableLinesMessage(lines.unreadable());
    showCabrilloText(std::move(lines));
    kobalog::ParsedLog& log = loadable.log;
    // Said once the load is over: the lines it left out are part of what the operator must know
    // of this file.
    struct SayUnreadable {
        TForm1& window;
        const std::string& message;
        ~SayUnreadable() {
            if (!message.empty()) {
                window.interaction_.showInformation(&window, cp1252::toQt(message));
            }
        }
    } sayUnreadable{*this, unreadable};

    kobalog::StationSetup station = stationSetup();
    station.contest = log.contestEntry
                          ? kobalog::kContests[static_cast<std::size_t>(*log.contestEntry)].name
                          : log.contest;
    if (log.mode) {
        station.setModeWithReport(*log.mode);
    }
    station.callsign = log.callsign;
    station.operators = log.operators;
    if (log.category) {
        station.category = kobalog::kCategories[static_cast<std::size_t>(*log.category)];
    }
    station.name = log.name;
    station.address = log.address;
    station.email = log.email;
    station.soapbox = log.soapbox[0];
    for (std::size_t i = 1; i < log.soapbox.size(); ++i) {
        station.soapbox += '\n' + log.soapbox[i];
    }
    if (log.hasQso) {
        station.date = log.date;
        statusPanels_[0]->setText(qt(log.sentRegion));
        if (const auto region = kobalog::findRegion(log.sentRegion)) {
            station.regionText = kobalog::regionListEntries()[static_cast<std::size_t>(*region)];
        }
    }
    stationEditor_->show(station);

    SG1->closeOpenCell();
    const kobalog::SheetChange change =
        sheetModel_->edits().loadQsos(currentCell(), std::move(log.qsos));
    SG1->setCurrentIndex(sheetModel_->index(change.cursor->row, change.cursor->column));
    focusSheetAfterNewLog();

    BuildMultTable();
    showBandOfLastQso();
}

// The band buttons follow the opened log, so that its next QSO gets its band's frequency.
void TForm1::showBandOfLastQso() {
    if (const auto band = kobalog::bandOfLastQso(sheet_)) {
        (*band == kobalog::Band::M40 ? BandSB2 : BandSP1)->setChecked(true);
    }
}

void TForm1::BuildMultTable() {
    kobalog::buildMultTable(MultTable, stationSetup().contest);
}

kobalog::CheckContext TForm1::checkContext() const {
    return kobalog::CheckContext{stationSetup(), countryFiles_->countries()};
}

void TForm1::ComputeScore() {
    const kobalog::ScoreReport report =
        kobalog::scoreContestLog(sheet_, checkContext(), MultTable, Worked40, Worked80);
    QStringList lines = ScoreTexts::report(kobalog::scoreDescribedLines(report));
    for (const kobalog::FindingText& line : kobalog::scoreExplanation(report)) {
        lines << CheckTexts::text(line);
    }
    ResultMemo->setPlainText(lines.join(QChar('\n')));
}
