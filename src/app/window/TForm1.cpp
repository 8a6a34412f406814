#include "window/TForm1.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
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
#include "access/Announcer.h"
#include "access/FocusBeforeCaret.h"
#include "access/PageKeys.h"
#include "access/PaneNavigator.h"
#include "checking/CallSuggestions.h"
#include "checking/CountryFileLoader.h"
#include "checking/CrossCheckCommand.h"
#include "checking/EarlierLogsLoader.h"
#include "checking/LogCheckPanel.h"
#include "checking/LogCheckUpdater.h"
#include "contest/contests.h"
#include "files/AdifExport.h"
#include "files/AdifImport.h"
#include "files/Autosave.h"
#include "files/BackupNotice.h"
#include "files/LogFiles.h"
#include "formats/categories.h"
#include "grid/LinesModel.h"
#include "grid/LogSheetModel.h"
#include "grid/LoggingWindow.h"
#include "grid/SheetAccessibility.h"
#include "grid/SheetEditor.h"
#include "grid/TypedKey.h"
#include "platform/FixedPitchFont.h"
#include "platform/LocalPath.h"
#include "station/StationEditor.h"
#include "text/text.h"
#include "text/text_file.h"
#include "texts/CheckTexts.h"
#include "texts/Cp1252.h"
#include "texts/ScoreTexts.h"
#include "widgets/Interaction.h"
#include "widgets/PageWidthFill.h"
#include "window/Application.h"
#include "window/Caption.h"
#include "window/TForm2.h"
#include "window/UtcClock.h"

namespace {

// Grid column widths, each with its one-pixel grid line.
constexpr std::array<int, kobalog::kColumnCount> kColumnWidths = {26, 40,  40, 40, 40,
                                                                  40, 100, 40, 40, 41};
constexpr std::array<int, 4> kStatusPanelWidths = {50, 100, 50, 50};
const std::array<const char*, 4> kStatusPanelLongestTexts = {"WWW", "00:00:00", "0000", "000"};
// The status bar's panels, left to right.
enum StatusPanel : std::size_t { kExchangeEchoPanel, kUtcTimePanel, kUtcHhmmPanel, kKeyCodePanel };
const std::array<const char*, 4> kStatusPanelNames = {
    QT_TRANSLATE_NOOP("TForm1", "Exchange echo"), QT_TRANSLATE_NOOP("TForm1", "UTC time"),
    QT_TRANSLATE_NOOP("TForm1", "UTC time as HHMM"), QT_TRANSLATE_NOOP("TForm1", "Last key code")};

// The code page 1252 code of a typed key, as the key rules read it.
int typedCode(const QKeyEvent* event) {
    return kobalog::typedCode(typedKeyOf(*event));
}

}  // namespace

TForm1::TForm1(Interaction& interaction, kobalog::TimeSource timeSource, QWidget* parent)
    : QMainWindow(parent), interaction_(interaction), timeSource_(std::move(timeSource)) {
    installAccessibleRoles();
    setupUi(this);
    setWindowTitle(programCaption());
    setupControls();
    wireLogCheck();
    wireKeyboardAccess();
    wireLogFiles();
    Form2 = new TForm2(this);
    adifExport_ = std::make_unique<AdifExport>(
        *this, interaction_, logFiles_->saveFolder(), [this] { return clock_->now(); },
        fileWriter_);
    adifImport_ = std::make_unique<AdifImport>(
        *this, interaction_, *sheetModel_, *SG1, *stationEditor_,
        AdifImport::Hooks{[this] { return logFiles_->keepSheetAsReplacedLog(); }});
    FormCreate();
    connectHandlers();
}

TForm1::~TForm1() {
    // The controls give up the focus as they go, after this window's own members are gone.
    disconnect(focusFollower_);
    Application::setErrorSink({});
}

void TForm1::setupControls() {
    move(127, 79);
    Application::setErrorSink(
        [this](const QString& message) { interaction_.showError(this, message); });

    stationEditor_ =
        new StationEditor(StationEditor::Page{CallsignEdit,
                                              OperatorsEdit,
                                              NameEdit,
                                              {AddressEdit1, AddressEdit2, AddressEdit3},
                                              EmailEdit,
                                              SoapboxMemo,
                                              ContestComboBox,
                                              CategoryComboBox,
                                              MSGBox1,
                                              ModeLabel,
                                              RSTEdit,
                                              DateTimePicker,
                                              DateEdit},
                          this);
    for (QLineEdit* edit : {YearEdit, MonthEdit, DayEdit}) {
        edit->setValidator(new Cp1252Validator(false, edit));
    }

    sheetModel_ = new LogSheetModel(sheet_, this);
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
    clock_ = new UtcClock(timeSource_, *Realtime1, *statusPanels_[kUtcTimePanel],
                          *statusPanels_[kUtcHhmmPanel], this);
    backupNotice_ = new BackupNotice(StatusBar1);
    StatusBar1->addPermanentWidget(backupNotice_, 1);
    autosave_ = new Autosave(
        LogFiles::kBackupName, *Autosave1, *backupNotice_, fileWriter_,
        [this] { return clock_->now(); }, [this] { return logFiles_->renderedLog(); }, this);
    announcer_ = new Announcer(StatusBar1);
    StatusBar1->addPermanentWidget(announcer_, 1);
    // 19 pixels where the font allows, else as tall as the panels' text with its descenders.
    StatusBar1->setFixedHeight(std::max(19, StatusBar1->minimumSizeHint().height()));

    new PageWidthFill(TabSheet2, SG1, {Panel1, RSTLabel, RSTEdit, ModeLabel, GroupBox1});
}

void TForm1::wireLogCheck() {
    countryFiles_ = new CountryFileLoader(this);
    checkUpdater_ = new LogCheckUpdater(
        *sheetModel_, [this] { return checkContext(); }, this);
    connect(countryFiles_, &CountryFileLoader::loaded, checkUpdater_,
            &LogCheckUpdater::contextMayHaveChanged);
    countryFiles_->load(CountryFileLoader::configuredPath());
    connect(stationEditor_, &StationEditor::changed, checkUpdater_,
            &LogCheckUpdater::contextMayHaveChanged);
    // An import undone or redone brings the station data of its side back with its QSOs.
    connect(sheetModel_, &LogSheetModel::changeShown, this,
            [this](const kobalog::SheetChange& change) {
                if (change.station && *change.station != stationSetup()) {
                    stationEditor_->show(*change.station);
                }
            });
    connect(SG1->selectionModel(), &QItemSelectionModel::currentRowChanged, checkUpdater_,
            [this](const QModelIndex& current) { checkUpdater_->cursorOnRow(current.row()); });
    earlierLogs_ = new EarlierLogsLoader(EarlierLogsLoader::defaultMasterScpPath(), this);
    connect(earlierLogs_, &EarlierLogsLoader::evidenceChanged, checkUpdater_,
            [this] { checkUpdater_->setCallEvidence(earlierLogs_->evidence()); });
    new CallSuggestions(*earlierLogs_, *checkUpdater_, CallEdit, MsgEdit, SG1, this);
    earlierLogs_->refresh();
    logCheckPanel_ = new LogCheckPanel(*checkUpdater_, SG1, this);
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
    connect(
        findChild<PartialCallList*>(), &PartialCallList::callsOffered, announcer_,
        [this](const QStringList& calls) {
            announcer_->announceChange(tr("Known calls: %1").arg(calls.join(QStringLiteral(", "))));
        });
    new SheetAccessibility(SG1, *announcer_);
    new PageKeys(PageControl1, this);
    new FocusBeforeCaret(this);
    new PaneNavigator(this, [this] {
        QList<QWidget*> panes;
        if (PageControl1->currentWidget() == TabSheet2) {
            panes << SG1 << Panel1 << GroupBox1;
        } else {
            panes << PageControl1->currentWidget();
        }
        return panes << logCheckPanel_->list();
    });
    Check1->addAction(tr("Findings List"), logCheckPanel_, &LogCheckPanel::toggleFocus)
        ->setObjectName(QStringLiteral("FindingsList"));
    Check1->addAction(tr("Next Finding"), this, [this] { logCheckPanel_->goToNextFinding(false); })
        ->setObjectName(QStringLiteral("NextFinding"));
    Check1
        ->addAction(tr("Previous Finding"), this, [this] { logCheckPanel_->goToNextFinding(true); })
        ->setObjectName(QStringLiteral("PreviousFinding"));
    focusFollower_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now == menuBar() && old != nullptr && old != now && isAncestorOf(old)) {
                focusBeforeMenuBar_ = old;
            }
        });
}

void TForm1::wireLogFiles() {
    logFiles_ = new LogFiles(*this, interaction_, *stationEditor_, *sheetModel_, *SG1, *announcer_,
                             fileWriter_, [this] { return clock_->now(); });
    CabrilloListBox->setModel(&logFiles_->cabrilloLines());
    connect(logFiles_, &LogFiles::sheetFileChanged, earlierLogs_, &EarlierLogsLoader::setSheetFile);
    connect(logFiles_, &LogFiles::sheetReplaced, this, &TForm1::focusSheetAfterNewLog);
    connect(logFiles_, &LogFiles::logLoaded, this, [this](const std::optional<QString>& region) {
        if (region) {
            statusPanels_[kExchangeEchoPanel]->setText(*region);
        }
        showBandOfLastQso();
    });
    connect(logFiles_, &LogFiles::saved, checkUpdater_, &LogCheckUpdater::releaseRowBeingTyped);
}

void TForm1::wireLoggingWindow() {
    loggingWindow_ = new LoggingWindow(
        LoggingWindow::Widgets{GroupBox1, CBLogon, CallEdit, MsgEdit, Label13, TimeEdit, Realtime1},
        *sheetModel_, *SG1, *sheetEditor_, *announcer_, interaction_,
        [this] { return clock_->now(); }, [this] { return entrySettings(); }, this);
    connect(loggingWindow_, &LoggingWindow::exchangeEchoed, statusPanels_[kExchangeEchoPanel],
            &AccessibleLabel::setText);
}

// After "New" or "Open..." the sheet's cell is what a screen reader announces, so the focus
// goes there when the sheet is on show, and is announced where it is when not.
void TForm1::focusSheetAfterNewLog() {
    takeFocusBack(PageControl1->currentWidget() == TabSheet2 ? SG1 : nullptr);
}

// A file dialog just closed can leave the window inactive and a screen reader silent: the window
// comes to the front and the control with the focus (`target` when given) is told anew.
void TForm1::takeFocusBack(QWidget* target) {
    activateWindow();
    raise();
    QWidget* focus = QApplication::focusWidget();
    if (focus == menuBar() && focusBeforeMenuBar_ != nullptr) {
        // A command chosen from the menu by keys: once its dialog is gone the menu bar can keep
        // the keyboard, where no key does anything; it goes back where it was before the menu.
        focus = focusBeforeMenuBar_;
        if (target == nullptr || focus == target || target->isAncestorOf(focus)) {
            focus->setFocus(Qt::MenuBarFocusReason);  // told as it takes the focus
            return;
        }
    }
    if (target != nullptr && focus != target && !target->isAncestorOf(focus)) {
        target->setFocus(Qt::OtherFocusReason);  // the sheet tells its cell as it takes the focus
        return;
    }
    if (focus == SG1) {
        SG1->tellCurrentCell();
    } else if (focus != nullptr) {
        QAccessibleEvent event(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

// What a file command did, said once it is done: the sheet holds another log.
void TForm1::announceLogOnSheet() {
    if (!logOnSheet_) {
        return;
    }
    const QString fileName = *logOnSheet_;
    logOnSheet_.reset();
    if (fileName.isEmpty()) {
        announcer_->announce(tr("New log"));
        return;
    }
    int qsos = 0;
    for (int row = 0; row < sheet_.rowCount(); ++row) {
        qsos += kobalog::isQsoRow(sheet_, row) ? 1 : 0;
    }
    announcer_->announce(
        tr("Opened %1: %n QSOs", nullptr, qsos).arg(QFileInfo(fileName).fileName()));
}

void TForm1::connectHandlers() {
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int index) { guard([&] { PageControl1Change(index); }); });
    connect(Exit1, &QAction::triggered, this, [this] { Exit1Click(); });
    connect(About1, &QAction::triggered, this, [this] { About1Click(); });
    connect(mnNew, &QAction::triggered, this, [this] { guard([&] { logFiles_->newLog(); }); });
    connect(Open1, &QAction::triggered, this, [this] { guard([&] { logFiles_->open(); }); });
    connect(OpenPrevious1, &QAction::triggered, this,
            [this] { guard([&] { logFiles_->openPrevious(); }); });
    connect(Save1, &QAction::triggered, this, [this] { guard([&] { logFiles_->saveAs(); }); });
    connect(ImportAdif1, &QAction::triggered, this, [this] { guard([&] { adifImport_->run(); }); });
    connect(ExportAdif1, &QAction::triggered, this, [this] {
        guard([&] {
            const QString written = adifExport_->run({stationSetup(), sheet_, defaultLogName()});
            if (!written.isEmpty()) {
                takeFocusBack(nullptr);
                announcer_->announce(
                    tr("ADIF written to %1").arg(QDir::toNativeSeparators(written)));
            }
        });
    });
    // Said after the start, whose Bak.log is no command of the operator's.
    connect(logFiles_, &LogFiles::sheetFileChanged, this,
            [this](const QString& fileName) { logOnSheet_ = fileName; });
    connect(logFiles_, &LogFiles::sheetReplaced, this, &TForm1::announceLogOnSheet);
    // The organisers' cross-check of a contest's received logs, before "Exit".
    auto* crossCheck = new CrossCheckCommand(*this, interaction_,
                                             [this] { return countryFiles_->countries(); });
    auto* crossCheckAction = new QAction(tr("Cross-check logs..."), this);
    crossCheckAction->setObjectName(QStringLiteral("CrossCheck1"));
    File1->insertAction(Exit1, crossCheckAction);
    File1->insertSeparator(Exit1);
    connect(crossCheckAction, &QAction::triggered, this,
            [this, crossCheck] { guard([&] { crossCheck->run(); }); });
    connect(clock_, &UtcClock::ticked, autosave_, &Autosave::tick);
    connect(clock_, &UtcClock::realTimeShown, this, [this](const QString& hhmm) {
        stationEditor_->showPickedDate();
        loggingWindow_->showTime(hhmm);
    });

    SG1->keyDownHandler = [this](int& key) { SG1KeyDown(key); };
    SG1->keyPressHandler = [this](QChar& character) { SG1KeyPress(character); };

    wireLoggingWindow();
    for (QObject* watched :
         std::initializer_list<QObject*>{YearEdit, MonthEdit, DayEdit, TabSheet2, TabSheet4}) {
        watched->installEventFilter(this);
    }

    followLogOnScorePage();

    // Autosave follows every change of the log or the station data.
    autosave_->watch({sheetModel_});
    connect(stationEditor_, &StationEditor::changed, autosave_, &Autosave::markChanged);
    connect(stationEditor_, &StationEditor::reportKeyShown, this,
            [this](int code) { statusPanels_[kKeyCodePanel]->setText(QString::number(code)); });

    clock_->start();
}

// ---------------------------------------------------------------------------------------------
// Start and end

void TForm1::FormCreate() {
    const auto instant = clock_->now();

    // The first contest and category, and today (UTC) as the date of the new log.
    kobalog::StationSetup station = stationSetup();
    station.contest = kobalog::kContests[0].name;
    station.setModeWithReport(kobalog::kContests[0].mode);
    station.category = kobalog::kCategories[0];
    station.date = kobalog::dateText(kobalog::utcDate(instant));
    stationEditor_->show(station);

    sheetModel_->refreshAll();
    SG1->setCurrentIndex(sheetModel_->index(0, kobalog::kColFrequency));
    SG1->setFocus();

    logFiles_->startFromBackup(instant);
    autosave_->startFrom(instant);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (logFiles_->backUpBeforeClose()) {
        Form2->close();
        event->accept();
    } else {
        event->ignore();
    }
}

void TForm1::PageControl1Change(int index) {
    if (PageControl1->widget(index) == TabSheet3) {
        logFiles_->buildCabrilloLog();
    } else if (PageControl1->widget(index) == TabSheet4) {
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
// Station setup

const kobalog::StationSetup& TForm1::stationSetup() const {
    return stationEditor_->value();
}

std::string TForm1::defaultLogName() const {
    return logFiles_->defaultLogName();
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
    settings.utcTimeText = clock_->utcTimeText();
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
        checkUpdater_->rowOpenedByEnter(row + 1);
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
    // The window also watches what others hand it (the sheet's keys among them): only the date
    // edits' keys are its own.
    if (event->type() != QEvent::KeyPress ||
        (watched != YearEdit && watched != MonthEdit && watched != DayEdit)) {
        return QMainWindow::eventFilter(watched, event);
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab) {
        return false;  // moves the focus on: no typed character for the key filters
    }
    bool swallow = false;
    guard([&] { swallow = DateEditsKeyPress(watched, keyEvent); });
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

// The band buttons follow the opened log, so that its next QSO gets its band's frequency.
void TForm1::showBandOfLastQso() {
    if (const auto band = kobalog::bandOfLastQso(sheet_)) {
        (*band == kobalog::Band::M40 ? BandSB2 : BandSP1)->setChecked(true);
    }
}

void TForm1::followLogOnScorePage() {
    scoreRefresh_.setSingleShot(true);
    scoreRefresh_.setInterval(0);
    const auto changed = [this] {
        if (PageControl1->currentWidget() == TabSheet4) {
            scoreRefresh_.start();
        }
    };
    connect(sheetModel_, &LogSheetModel::logChanged, this, changed);
    connect(stationEditor_, &StationEditor::changed, this, changed);
    connect(logFiles_, &LogFiles::sheetReplaced, this, changed);
    // Checked again when it runs: another page brought to the front meanwhile needs no report.
    connect(&scoreRefresh_, &QTimer::timeout, this, [this] {
        if (PageControl1->currentWidget() == TabSheet4) {
            guard([&] { ComputeScore(); });
        }
    });
}

kobalog::CheckContext TForm1::checkContext() const {
    return kobalog::CheckContext{stationSetup(), countryFiles_->countries()};
}

void TForm1::ComputeScore() {
    // The table and the marks are the score's own: it builds them for the contest as it stands.
    kobalog::MultTable table;
    kobalog::WorkedMarks worked40;
    kobalog::WorkedMarks worked80;
    const kobalog::ScoreReport report =
        kobalog::scoreContestLog(sheet_, checkContext(), table, worked40, worked80);
    QStringList lines = ScoreTexts::report(report);
    for (const kobalog::FindingText& line : kobalog::scoreExplanation(report)) {
        lines << CheckTexts::text(line);
    }
    ResultMemo->setPlainText(lines.join(QChar('\n')));
}
