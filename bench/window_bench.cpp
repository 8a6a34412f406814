// The real main window, offscreen, against a bare table view, and against itself at two sizes.
//
// Started with --memory=window [LOG] or --memory=bare ROWS the program measures nothing but
// prints its own peak resident memory after showing a log; the benchmark run starts itself that
// way, since peak memory can only be compared between processes.

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "window/Application.h"
#include "checking/CountryFileLoader.h"
#include "files/LogFiles.h"
#include "widgets/Interaction.h"
#include "checking/LogCheckUpdater.h"
#include "grid/LogSheetModel.h"
#include "window/TForm1.h"
#include "generated_logs.h"
#include "ratio_report.h"

namespace {

using kobalog::bench::logFileName;
using kobalog::bench::SheetRow;

constexpr int kLargeLog = 100000;
constexpr int kMediumLog = 10000;
constexpr int kSmallSheet = 100;

// Answers every dialog with "no" and keeps the errors, so that a benchmark that meets one
// reports it instead of timing a failure.
class QuietInteraction : public Interaction {
public:
    QStringList errors;
    void showError(QWidget*, const QString& message) override { errors << message; }
    bool askYesNo(QWidget*, const QString&) override { return false; }
    QString chooseFileToOpen(QWidget*, const QString&) override { return {}; }
    QString chooseFileToOpenIn(QWidget*, const QString&) override { return {}; }
    QString chooseFileToSave(QWidget*, const QString&) override { return {}; }
    QString chooseAdifFile(QWidget*, const QString&) override { return {}; }
    QString chooseAdifFileToOpen(QWidget*, const QString&) override { return {}; }
    std::optional<int> chooseItem(QWidget*, const QString&, const QStringList&) override {
        return std::nullopt;
    }
    void showInformation(QWidget*, const QString&) override {}
    std::optional<QString> askText(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
};

// A clock that stands still: the autosave never falls due in the middle of a measurement.
std::chrono::system_clock::time_point fixedNow() {
    using namespace std::chrono;
    return sys_days{year{2017} / 9 / 17} + hours{7};
}

// The main window as the program shows it, on the "Log input" page, with the keyboard focus
// where the start puts it.
struct ShownWindow {
    QuietInteraction interaction;
    std::unique_ptr<TForm1> window;

    ShownWindow() : window(std::make_unique<TForm1>(interaction, fixedNow)) {
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        // The figures are taken with the country file read, as the operator works.
        QDeadlineTimer deadline(2000);
        while (!CountryFileLoader::configuredPath().isEmpty() &&
               !window->countryFiles().countries() && !deadline.hasExpired()) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        window->checkUpdater().flush();
    }
    ~ShownWindow() { window->hide(); }

    bool load(const std::string& path) {
        const bool loaded = window->guard([&] { window->logFiles().load(QString::fromStdString(path)); });
        return loaded && interaction.errors.isEmpty();
    }

    // Cuts the loaded log's empty last row away, so that the sheet has `rows` rows, all filled.
    void keepRows(int rows) {
        write([&](kobalog::LogSheet& sheet) { sheet.setRowCount(rows); });
    }

    // Writes the sheet through its edits, as the rows that come with a load are written.
    void write(const std::function<void(kobalog::LogSheet&)>& change) {
        kobalog::Cursor cursor = window->currentCell();
        window->sheetModel().completeLoad(
            cursor, [&](kobalog::LogSheet& sheet, kobalog::Cursor&) { change(sheet); });
    }
};

// Runs what the event loop has waiting (delayed layouts, updates) and paints the widget once.
void paintNow(QWidget& widget) {
    QApplication::processEvents();
    widget.repaint();
}

// A key pressed and released on a widget, as the platform delivers it.
void pressKey(QWidget* widget, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// The measured part of a key: the key and what the event loop then has to do, painting included.
// Kept out of line so that a profiler can be told to look at this alone
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*pressAndShow*').
[[gnu::noinline]] void pressAndShow(QWidget* widget, Qt::Key key, const QString& text) {
    pressKey(widget, key, text);
    QApplication::processEvents();
}

// The least a table model needs: one Qt text per cell, made when the model is filled.
class BareTableModel : public QAbstractTableModel {
public:
    void appendRow(const SheetRow& row) {
        for (const std::string& text : row) {
            cells_.push_back(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
        }
    }
    void reserveRows(int rows) { cells_.reserve(static_cast<std::size_t>(rows) * kColumns); }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(cells_.size() / kColumns);
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(kColumns);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole) {
            return {};
        }
        return cells_[static_cast<std::size_t>(index.row()) * kColumns +
                      static_cast<std::size_t>(index.column())];
    }

private:
    static constexpr std::size_t kColumns = kobalog::kColumnCount;
    std::vector<QString> cells_;
};

// A bare view the size of the window's log sheet.
std::unique_ptr<QTableView> shownBareView() {
    auto view = std::make_unique<QTableView>();
    view->resize(473, 330);
    view->show();
    QApplication::processEvents();
    return view;
}

// ---------------------------------------------------------------------------------------------
// The benchmarks

void loadLogIntoWindow(benchmark::State& state, const std::string& path) {
    ShownWindow shown;
    for (auto _ : state) {
        if (!shown.load(path)) {
            state.SkipWithError("the log did not load");
            break;
        }
        paintNow(*shown.window);
    }
    if (shown.window->sheet().rowCount() != state.range(0) + 1) {
        state.SkipWithError("the sheet does not hold the log");
    }
}

void fillBareTableView(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    std::vector<SheetRow> texts;
    texts.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        texts.push_back(kobalog::bench::shownSheetRow(row));
    }
    auto view = shownBareView();
    std::unique_ptr<BareTableModel> shownModel;
    for (auto _ : state) {
        auto model = std::make_unique<BareTableModel>();
        model->reserveRows(rows);
        for (const SheetRow& row : texts) {
            model->appendRow(row);
        }
        QItemSelectionModel* previousSelection = view->selectionModel();
        view->setModel(model.get());
        paintNow(*view);
        state.PauseTiming();
        // What was shown before goes outside the measurement.
        delete previousSelection;
        shownModel = std::move(model);
        state.ResumeTiming();
    }
}

// Times one call on a window that holds the log; `call` gets the window.
template <typename Call>
void timeOnLoadedWindow(benchmark::State& state, const std::string& path, Call call) {
    ShownWindow shown;
    if (!shown.load(path)) {
        state.SkipWithError("the log did not load");
        return;
    }
    paintNow(*shown.window);
    for (auto _ : state) {
        call(*shown.window);
        QApplication::processEvents();
    }
    if (!shown.interaction.errors.isEmpty()) {
        state.SkipWithError("the window showed an error");
    }
}

void buildCabrilloLog(benchmark::State& state, const std::string& path) {
    timeOnLoadedWindow(state, path, [](TForm1& window) { window.logFiles().buildCabrilloLog(); });
}

void computeScore(benchmark::State& state, const std::string& path) {
    timeOnLoadedWindow(state, path, [](TForm1& window) { window.ComputeScore(); });
}

// Opening the "Cabrillo log" page: the log is rendered and its list shown. The "Log input" page
// comes back outside the measurement.
void showCabrilloPage(benchmark::State& state, const std::string& path) {
    ShownWindow shown;
    TForm1& window = *shown.window;
    if (!shown.load(path)) {
        state.SkipWithError("the log did not load");
        return;
    }
    paintNow(window);
    for (auto _ : state) {
        window.PageControl1->setCurrentIndex(2);
        paintNow(window);
        state.PauseTiming();
        window.PageControl1->setCurrentIndex(1);
        paintNow(window);
        state.ResumeTiming();
    }
}

// Enter in the last column of the last row of a filled sheet: a new row opens with the frequency
// carried over. The sheet is put back after each Enter, outside the measurement.
void enterOpensNewRow(benchmark::State& state, const std::string& path) {
    const int rows = static_cast<int>(state.range(0));
    ShownWindow shown;
    TForm1& window = *shown.window;
    if (!shown.load(path)) {
        state.SkipWithError("the log did not load");
        return;
    }
    shown.keepRows(rows);
    window.AUCB->setChecked(true);
    auto putBack = [&] {
        window.SG1->closeOpenCell();
        shown.write([&](kobalog::LogSheet& sheet) {
            sheet.setCell(kobalog::kColFrequency, rows, std::string());
        });
        shown.keepRows(rows);
        window.setCurrentCell(kobalog::kColRcvdRegion, rows - 1);
        window.SG1->setFocus();
        paintNow(window);
    };
    putBack();
    for (auto _ : state) {
        pressAndShow(window.SG1, Qt::Key_Return, QStringLiteral("\r"));
        state.PauseTiming();
        const bool opened = window.sheet().rowCount() == rows + 1 &&
                            window.currentCell() == kobalog::Cursor{1, rows} &&
                            window.SG1->openEditor() != nullptr &&
                            window.sheet().cell(kobalog::kColFrequency, rows) ==
                                window.sheet().cell(kobalog::kColFrequency, rows - 1);
        if (!opened) {
            state.SkipWithError("Enter did not open a new row");
            break;
        }
        putBack();
        state.ResumeTiming();
    }
}

// A QSO typed into the logging window and sent with Enter in the exchange field; it fills a new
// row below the filled sheet. The sheet is put back after each QSO, outside the measurement.
void logQsoThroughLoggingWindow(benchmark::State& state, const std::string& path) {
    const int rows = static_cast<int>(state.range(0));
    ShownWindow shown;
    TForm1& window = *shown.window;
    if (!shown.load(path)) {
        state.SkipWithError("the log did not load");
        return;
    }
    shown.keepRows(rows);
    window.AUCB->setChecked(true);
    window.CBLogon->setChecked(true);
    auto putBack = [&] {
        shown.write([&](kobalog::LogSheet& sheet) {
            for (int column = 0; column < kobalog::kColumnCount; ++column) {
                sheet.setCell(column, rows, std::string());
            }
        });
        shown.keepRows(rows);
        window.CallEdit->setText(QStringLiteral("OH2ABC"));
        window.MsgEdit->setText(QStringLiteral("15UU"));
        window.MsgEdit->setFocus();
        paintNow(window);
    };
    putBack();
    for (auto _ : state) {
        pressAndShow(window.MsgEdit, Qt::Key_Return, QStringLiteral("\r"));
        state.PauseTiming();
        const bool logged = window.sheet().rowCount() == rows + 1 &&
                            window.sheet().cell(kobalog::kColWorkedCall, rows) == "OH2ABC" &&
                            window.sheet().cell(kobalog::kColRcvdSerial, rows) == "15" &&
                            window.MsgEdit->text().isEmpty();
        if (!logged) {
            state.SkipWithError("the logging window did not log the QSO");
            break;
        }
        putBack();
        state.ResumeTiming();
    }
}

// ---------------------------------------------------------------------------------------------
// Peak memory, one process per figure

long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

int showForMemory(const std::string& mode, const std::string& argument) {
    if (mode == "window") {
        ShownWindow shown;
        if (!argument.empty() && !shown.load(argument)) {
            std::fprintf(stderr, "the log did not load\n");
            return 1;
        }
        paintNow(*shown.window);
        std::printf("%ld\n", peakResidentKiB());
        return 0;
    }
    if (mode == "bare") {
        const int rows = std::atoi(argument.c_str());
        auto view = shownBareView();
        BareTableModel model;
        model.reserveRows(rows);
        for (int row = 0; row < rows; ++row) {
            model.appendRow(kobalog::bench::shownSheetRow(row));
        }
        view->setModel(&model);
        paintNow(*view);
        std::printf("%ld\n", peakResidentKiB());
        view.reset();
        return 0;
    }
    std::fprintf(stderr, "unknown memory mode %s\n", mode.c_str());
    return 2;
}

// Starts this program in a memory mode and returns the peak it reports in KiB, or -1.
double measurePeakKiB(const QString& workingFolder, const QStringList& arguments) {
    QProcess child;
    child.setWorkingDirectory(workingFolder);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        return -1;
    }
    bool ok = false;
    const double kib = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? kib : -1;
}

QtMessageHandler defaultMessageHandler = nullptr;

// The offscreen platform says for every new window that it passes no size hints on, which has
// nothing to do with the figures; everything else goes out as usual.
void dropSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    if (defaultMessageHandler) {
        defaultMessageHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

void prepareEnvironment() {
    defaultMessageHandler = qInstallMessageHandler(dropSizeHintNotes);
    // The figures are those of the offscreen platform, whatever display there is.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::temp().filePath(QStringLiteral("kobalog-runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(
            runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData(), 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    prepareEnvironment();
    if (argc >= 2 && std::strncmp(argv[1], "--memory=", 9) == 0) {
        Application app(argc, argv);
        return showForMemory(argv[1] + 9, argc >= 3 ? argv[2] : "");
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Application app(argc, argv);

    kobalog::bench::keepFreedMemory();
    kobalog::bench::ScratchFolder folder;
    auto logPath = [&](int qsos) { return folder.file(logFileName(qsos)); };
    for (int qsos : {kSmallSheet, kMediumLog, kLargeLog}) {
        kobalog::bench::writeGeneratedLog(logPath(qsos), qsos);
    }
    // The window starts in an empty folder: no backup to load, and its own files stay there.
    const QString windowFolder = QString::fromStdString(folder.file("window"));
    QDir().mkpath(windowFolder);
    QDir::setCurrent(windowFolder);

    using benchmark::RegisterBenchmark;
    RegisterBenchmark("bare_table_view", fillBareTableView)
        ->Arg(kLargeLog)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    for (int qsos : {kLargeLog, kMediumLog}) {
        RegisterBenchmark("load_log_window", loadLogIntoWindow, logPath(qsos))
            ->Arg(qsos)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    for (int qsos : {kMediumLog, kLargeLog}) {
        RegisterBenchmark("build_cabrillo_log", buildCabrilloLog, logPath(qsos))
            ->Arg(qsos)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    for (int qsos : {kMediumLog, kLargeLog}) {
        RegisterBenchmark("compute_score", computeScore, logPath(qsos))
            ->Arg(qsos)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    for (int qsos : {kMediumLog, kLargeLog}) {
        RegisterBenchmark("show_cabrillo_page", showCabrilloPage, logPath(qsos))
            ->Arg(qsos)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    for (int rows : {kSmallSheet, kLargeLog}) {
        RegisterBenchmark("enter_new_row", enterOpensNewRow, logPath(rows))
            ->Arg(rows)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
    for (int rows : {kSmallSheet, kLargeLog}) {
        RegisterBenchmark("log_qso_window", logQsoThroughLoggingWindow, logPath(rows))
            ->Arg(rows)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }

    kobalog::bench::TimeRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);

    const std::string large = "/" + std::to_string(kLargeLog);
    const std::string medium = "/" + std::to_string(kMediumLog);
    const std::string small = "/" + std::to_string(kSmallSheet);
    int misses = kobalog::bench::printTimeRatios(
        "The window", recorder,
        {
            {"LoadLog with the log check / bare QTableView, 100000", "load_log_window" + large,
             "bare_table_view" + large, 2.0},
            {"LoadLog 100000 / 10000 QSOs", "load_log_window" + large, "load_log_window" + medium,
             12.0},
            {"BuildCabrilloLog 100000 / 10000 QSOs", "build_cabrillo_log" + large,
             "build_cabrillo_log" + medium, 12.0},
            {"ComputeScore 100000 / 10000 QSOs", "compute_score" + large, "compute_score" + medium,
             12.0},
            {"\"Cabrillo log\" page opened, 100000 / 10000 QSOs", "show_cabrillo_page" + large,
             "show_cabrillo_page" + medium, 12.0},
            {"Enter in column 9, checked, 100000 / 100 rows", "enter_new_row" + large,
             "enter_new_row" + small, 1.5},
            {"Logging-window QSO, checked, 100000 / 100 rows", "log_qso_window" + large,
             "log_qso_window" + small, 1.5},
        });

    // The peak memory figure takes two more processes; a filter that leaves it out skips them.
    const std::string filter = benchmark::GetBenchmarkFilter();
    if (!filter.empty() && filter != "all" &&
        !std::regex_search("peak_memory", std::regex(filter))) {
        benchmark::Shutdown();
        return 0;
    }
    const double windowPeak = measurePeakKiB(
        windowFolder,
        {QStringLiteral("--memory=window"), QString::fromStdString(logPath(kLargeLog))});
    const double barePeak =
        measurePeakKiB(windowFolder, {QStringLiteral("--memory=bare"), QString::number(kLargeLog)});
    const double emptyWindowPeak =
        measurePeakKiB(windowFolder, {QStringLiteral("--memory=window")});
    const double emptyViewPeak =
        measurePeakKiB(windowFolder, {QStringLiteral("--memory=bare"), QStringLiteral("0")});
    misses += kobalog::bench::printMemoryRatio(
        "window with 100000 QSOs / bare QTableView 100000 x 10", windowPeak, barePeak, 1.5);
    std::printf("(for scale: the empty window peaks at %.1f MiB, an empty bare view at %.1f MiB)\n",
                emptyWindowPeak / 1024.0, emptyViewPeak / 1024.0);

    benchmark::Shutdown();
    std::printf("%d figure(s) missed the target\n", misses);
    return 0;
}
