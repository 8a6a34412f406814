// The window started under the desktop languages Kobalog speaks, one family of languages a
// test: its menus, a finding, the score report (its rules line too) and Qt's own dialog texts
// in that language.
#include <QAbstractButton>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <memory>

#include "WindowFixture.h"
#include "checking/LogCheckPanel.h"
#include "texts/ScoreTexts.h"
#include "texts/Translations.h"
#include "widgets/ClickableLabel.h"

namespace {

// Expected texts for one locale, which checkWindowIn compares with what the window shows once that
// locale's catalogue is installed. The tests fill it by position, so the order of the fields
// matters. The char texts are UTF-8 and go through QString::fromUtf8 before they are compared;
// sumLabel and rules are only compared as beginnings of a report line.
struct Language {
    const char* locale;
    QStringList menus;     // the menu bar, left to right
    const char* finding;   // the tooltip of a frequency without a callsign
    const char* counts;    // the log check's status panel then
    const char* sumLabel;  // the first characters of the score report's sum row
    const char* rules;     // the start of the report's last line: the rules it assumes
};

// The controls of the window whose text needs more room than they have at the default size.
QStringList textsThatDoNotFit(QWidget& window) {
    QStringList cut;
    const auto check = [&](QWidget* widget, const QString& text, int needed, int room) {
        if (!text.isEmpty() && needed > room) {
            cut << QStringLiteral("%1 '%2' (%3 > %4)")
                       .arg(widget->objectName(), text)
                       .arg(needed)
                       .arg(room);
        }
    };
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // A wrapping label breaks its text into lines, so its one-line width says nothing; its
        // height is still checked below.
        if (!label->wordWrap()) {
            check(label, label->text(), label->sizeHint().width(), label->width());
        }
        // Descenders ("g", "p") need the font's whole height, in the status bar too.
        if (label->isVisible() && !label->text().isEmpty()) {
            // The numbers in this entry are heights, so a label that is both too narrow and too
            // low is listed twice. A label on a tab page that is not current is not visible and is
            // skipped here.
            check(label, label->text(), label->sizeHint().height(), label->height());
        }
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Qt gives this prefix to buttons it makes itself, such as the extension button of a menu
        // bar or toolbar; they carry no text of the application.
        if (!button->objectName().startsWith(QStringLiteral("qt_"))) {
            // A push button's size hint has a minimum width of the style's; its text is what
            // counts.
            const int needed = qobject_cast<QPushButton*>(button) != nullptr
                                   ? button->fontMetrics().horizontalAdvance(
                                         QString(button->text()).remove(u'&')) +
                                         8
                                   : button->sizeHint().width();
            check(button, button->text(), needed, button->width());
        }
    }
    for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
        check(box, box->title(), box->fontMetrics().horizontalAdvance(box->title()) + 16,
              box->width());
    }
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        // The tab bar's size hint covers all tabs together, so one check per tab widget is enough
        // and the first tab's title merely names it in the message. Without tabs that title is
        // empty and check skips it.
        check(tabs, tabs->tabText(0), tabs->tabBar()->sizeHint().width(), tabs->width());
    }
    for (QHeaderView* header : window.findChildren<QHeaderView*>()) {
        // Only column titles are measured; a header without a model has no titles to ask for.
        if (header->orientation() != Qt::Horizontal || header->model() == nullptr) {
            continue;
        }
        for (int section = 0; section < header->count(); ++section) {
            // The title and the section size are both looked up by logical index, so they belong
            // together even where columns have been moved.
            const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
            check(header, title, header->fontMetrics().horizontalAdvance(title),
                  header->sectionSize(section));
        }
    }
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        // As with the tabs, the size hint is that of the whole bar, and the first menu's text only
        // labels the entry.
        check(bar, bar->actions().value(0)->text(), bar->sizeHint().width(), bar->width());
    }
    return cut;
}

// Where the score report's band table does not line up: each column title and figure must stand
// within its column's underline, and every row starts with a blank.
QStringList misalignedScoreColumns(const QStringList& report) {
    static const QRegularExpression run(QStringLiteral("=+"));
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QList<std::pair<qsizetype, qsizetype>> columns;  // [start, end) of each underline
    for (const auto& match : run.globalMatch(report.value(1))) {
        columns.append({match.capturedStart(), match.capturedEnd()});
    }
    QStringList wrong;
    // Without exactly four underlines the words cannot be matched to columns, so the underline
    // itself is reported and nothing else is checked. A report of fewer than two lines ends here
    // too, as value(1) is then empty.
    if (columns.size() != 4) {
        return {QStringLiteral("underline: ") + report.value(1)};
    }
    for (int line : {0, 2, 3, 4}) {
        int column = 0;
        for (const auto& match : word.globalMatch(report.value(line))) {
            // A fifth word gets the default pair (0, 0), and as no word ends at 0 or before, it is
            // reported.
            const auto [start, end] = columns.value(column++);
            // A title has to begin exactly where its underline does. Figures are set to the right,
            // so for them the end is what is tested: under an underline over positions 6 to 11, a
            // figure ending with position 11 passes and one digit further right is reported.
            const bool inside =
                match.capturedEnd() <= end &&
                (line == 0 ? match.capturedStart() == start : match.capturedEnd() > start);
            if (!inside) {
                wrong << QStringLiteral("line %1 '%2'").arg(line).arg(match.captured());
            }
        }
        // This also catches a missing row, since an empty line does not start with a blank.
        if (line > 0 && !report.value(line).startsWith(u' ')) {
            wrong << QStringLiteral("line %1 starts a column left").arg(line);
        }
    }
    return wrong;
}

// The texts of Qt's own dialogs that are still in English: the file dialog (Qt's own, as offscreen
// and wherever the desktop has none), a question box and a line edit's context menu.
QStringList englishInQtDialogs() {
    QStringList shown;
    QFileDialog files;
    // A native dialog is drawn by the desktop and has no Qt child widgets whose texts could be
    // read.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.show();
    for (QLabel* label : files.findChildren<QLabel*>()) {
        shown << label->text();
    }
    for (QAbstractButton* button : files.findChildren<QAbstractButton*>()) {
        // The navigation buttons show icons, so texts such as "Parent Directory" are found only in
        // their tooltips.
        shown << button->text() << button->toolTip();
    }
    // The tree view is the file dialog's detail view; its column titles come from the model.
    if (auto* view = files.findChild<QTreeView*>()) {
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            shown << view->model()->headerData(column, Qt::Horizontal).toString();
        }
    }
    files.hide();
    QMessageBox question(QMessageBox::Question, QStringLiteral("Kobalog"), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    for (QAbstractButton* button : question.buttons()) {
        shown << button->text();
    }
    QLineEdit edit;
    // The caller owns the menu. Declared after the line edit, it is destroyed before the widget
    // its actions work on.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        // The text may carry the shortcut after a tab, as in "&Undo", a tab and "Ctrl+Z"; only the
        // part before the tab is in the list below.
        shown << action->text().section(u'\t', 0, 0);
    }
    // ("Type" is Norwegian and Danish too.)
    static const QStringList english = {"Look in:",
                                        "File &name:",
                                        "Files of type:",
                                        "&Save",
                                        "&Open",
                                        "Cancel",
                                        "&Yes",
                                        "&No",
                                        "Back",
                                        "Forward",
                                        "Parent Directory",
                                        "Create New Folder",
                                        "List View",
                                        "Detail View",
                                        "Name",
                                        "Size",
                                        "Kind",
                                        "Date Modified",
                                        "&Undo",
                                        "&Redo",
                                        "Cu&t",
                                        "&Copy",
                                        "&Paste",
                                        "Delete",
                                        "Select All"};
    QStringList found;
    for (const QString& text : shown) {
        // The comparison is exact, ampersands included, so a text with its shortcut letter
        // elsewhere does not count as English.
        if (english.contains(text) && !found.contains(text)) {
            found << text;
        }
    }
    return found;
}

// Translations are installed on the application object, which outlives a single window and test,
// so each test has to leave it without one.
class LanguageWindowTest : public WindowTest {
protected:
    // Needed although checkWindowIn uninstalls as well: a failed ASSERT leaves that method early,
    // and some tests install a language without removing it. The fixture is taken down first,
    // while the language is still installed.
    void TearDown() override {
        WindowTest::TearDown();
        Translations::uninstall(*QCoreApplication::instance());
    }

    // Installs the language before start(), so that the window is built with it, then checks the
    // window from the menus to the score report. The window is left open on return; a test that
    // goes on to another language resets it first.
    void checkWindowIn(const Language& language) {
        SCOPED_TRACE(language.locale);
        const QString chosen =
            Translations::install(*QCoreApplication::instance(), QLocale(language.locale));
        // The catalogue is named by the language alone, so "nb_NO" has to give "nb".
        EXPECT_EQ(chosen.toStdString(), std::string(language.locale).substr(0, 2));
        TForm1& form = start();
        QStringList menus;
        for (QAction* menu : form.menuBar()->actions()) {
            menus << menu->text();
        }
        // Joined into one string, a mismatch prints the whole menu bar. The comparison is exact,
        // so the blank at the end of a title such as "Tar&kistus " counts.
        EXPECT_EQ(menus.join(u'|').toStdString(), language.menus.join(u'|').toStdString());
        EXPECT_EQ(textsThatDoNotFit(form).join(u';').toStdString(), "");

        type("3525");  // the frequency of row 0, no callsign yet
        EXPECT_EQ(
            form.sheetModel().index(0, kobalog::kColWorkedCall).data(Qt::ToolTipRole).toString(),
            QString::fromUtf8(language.finding));
        EXPECT_EQ(form.logCheckPanel().statusPanel()->text(), QString::fromUtf8(language.counts));

        form.PageControl1->setCurrentIndex(form.PageControl1->count() - 1);
        const QStringList report = form.ResultMemo->toPlainText().split(u'\n');
        // An ASSERT, because report[4] is read next and needs at least five lines: titles,
        // underline, two bands and the sum.
        ASSERT_GT(report.size(), 4);
        EXPECT_TRUE(report[4].startsWith(QString::fromUtf8(language.sumLabel)))
            << report[4].toStdString();
        EXPECT_EQ(misalignedScoreColumns(report).join(u';').toStdString(), "")
            << form.ResultMemo->toPlainText().toStdString();
        EXPECT_TRUE(report.last().startsWith(QString::fromUtf8(language.rules)))
            << report.last().toStdString();

        // Has to come before the uninstall below, or the dialogs would be built in English.
        EXPECT_EQ(englishInQtDialogs().join(u'|').toStdString(), "");
        Translations::uninstall(*QCoreApplication::instance());
    }
};

// A score of 100,000 QSOs widens the band table's columns, in English as the core writes it and
// in a language whose titles are longer, and every figure stays under its title.
TEST_F(LanguageWindowTest, ScoreColumnsWidenForSixDigitFigures) {
    kobalog::ScoreReport report;
    report.band80.qsos = 100'000;
    report.band80.multipliers = 18;
    report.band80.points = 200'000;
    report.band40.qsos = 9'999;
    report.band40.multipliers = 17;
    report.band40.points = 19'998;
    const QStringList english = ScoreTexts::report(report);
    const std::vector<std::string> core = kobalog::scoreDescribedLines(report);
    // Only the table is compared with the core's own lines: titles, underline, two bands and the
    // sum.
    for (int line = 0; line < 5; ++line) {
        EXPECT_EQ(english.value(line).toStdString(), core[static_cast<std::size_t>(line)]);
    }
    // The sums are 100000 + 9999 = 109999 QSOs, 18 + 17 = 35 multipliers and 200000 + 19998 =
    // 219998 points.
    EXPECT_EQ(english.value(4).toStdString(), " All  109999     35  219998");
    EXPECT_EQ(misalignedScoreColumns(english).join(u';').toStdString(), "");

    // The report above was made before this call and is therefore English; TearDown removes the
    // language again.
    Translations::install(*QCoreApplication::instance(), QLocale("fi_FI"));
    EXPECT_EQ(misalignedScoreColumns(ScoreTexts::report(report)).join(u';').toStdString(), "");
}

TEST_F(LanguageWindowTest, FinnicLanguages) {
    checkWindowIn({"fi_FI",
                   {"&Tiedosto", "&Muokkaa", "&Asetukset", "Tar&kistus ", "&Ohje"},
                   "Virhe: Ei tunnusta: riviä ei kirjoiteta lokitiedostoon eikä lasketa pisteisiin",
                   "1 virhe, 0 varoitusta",
                   " Yht.",
                   "Sääntöjä ei löytynyt:"});
    // Drops the first language's window, so that the next call builds a new one under its own
    // catalogue.
    window.reset();
    checkWindowIn({"et_EE",
                   {"&Fail", "&Muuda", "&Seadistus", "&Kontroll ", "&Abi"},
                   "Viga: Kutsung puudub: seda rida ei kirjutata logifaili ega arvestata punktides",
                   "1 viga, 0 hoiatust",
                   " Kõik",
                   "Reegleid ei leitud:"});
}

TEST_F(LanguageWindowTest, ScandinavianLanguages) {
    checkWindowIn(
        {"sv_SE",
         {"&Arkiv", "&Redigera", "&Inställningar", "&Kontroll ", "&Hjälp"},
         "Fel: Ingen anropssignal: raden skrivs inte till loggfilen och räknas inte i poängen",
         "1 fel, 0 varningar",
         " Alla",
         "Reglerna hittades inte:"});
    window.reset();
    checkWindowIn(
        {"nb_NO",
         {"&Fil", "&Rediger", "&Oppsett", "&Kontroll ", "&Hjelp"},
         "Feil: Ingen kallesignal: raden blir verken skrevet til loggfilen eller talt med i "
         "poengsummen",
         "1 feil, 0 advarsler",
         " Sum",
         "Fant ikke reglene:"});
    window.reset();
    checkWindowIn(
        {"da_DK",
         {"&Filer", "&Rediger", "&Opsætning", "&Kontrol ", "&Hjælp"},
         "Fejl: Intet kaldesignal: rækken bliver hverken skrevet i logfilen eller talt med i "
         "pointsummen",
         "1 fejl, 0 advarsler",
         " Sum",
         "Reglerne blev ikke fundet:"});
}

TEST_F(LanguageWindowTest, BalticLanguages) {
    // The counts also test the number forms: in both languages 0 takes the genitive plural ("0
    // brīdinājumu", "0 įspėjimų"), not the form that follows 2.
    checkWindowIn(
        {"lv_LV",
         {"&Fails", "&Rediģēt", "&Iestatījumi", "Pār&baude ", "&Palīdzība"},
         "Kļūda: Nav izsaukuma: šī rinda netiek ierakstīta žurnāla failā un netiek ieskaitīta "
         "punktos",
         "1 kļūda, 0 brīdinājumu",
         " Visi",
         "Noteikumi nav atrasti:"});
    window.reset();
    checkWindowIn(
        {"lt_LT",
         {"&Failas", "&Taisa", "&Nuostatos", "Pat&ikra ", "&Žinynas"},
         "Klaida: Nėra šaukinio: ši eilutė neįrašoma į žurnalo failą ir neįskaičiuojama į "
         "taškus",
         "1 klaida, 0 įspėjimų",
         " Visi",
         "Taisyklės nerastos:"});
}

// What goes into files is the same in every language: the saved log, Bak.log and the ADIF file.
TEST_F(LanguageWindowTest, FilesAreTheSameInEveryLanguage) {
    QFile sample(QStringLiteral(KOBALOG_TEST_DATA_DIR "/clean_nrau_cw.log"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray log = sample.readAll();
    QList<QByteArray> english;
    // "C" has to stay first: the first pass finds the english list empty and stores its files
    // there as the reference for the other passes.
    for (const char* locale : {"C", "fi_FI", "sv_SE", "lt_LT"}) {
        SCOPED_TRACE(locale);
        Translations::install(*QCoreApplication::instance(), QLocale(locale));
        // Written anew before each start, so that every pass begins with the same log whatever the
        // previous one left behind.
        writeFile("Bak.log", log);
        TForm1& form = start();
        // The answer is queued before the action is triggered, because the action asks for the
        // file name while it runs.
        interaction.saveAnswers.push_back(path("saved.log"));
        form.Save1->trigger();
        interaction.adifAnswers.push_back(path("saved.adi"));
        form.ExportAdif1->trigger();
        // The window is closed and gone before the files are read, so anything written on closing
        // is part of the comparison.
        window->close();
        window.reset();
        const QList<QByteArray> files = {readFile("saved.log"), readFile("saved.adi"),
                                         readFile("Bak.log")};
        for (const QByteArray& file : files) {
            // Without this, files that are empty in every language would compare as equal and the
            // test would pass.
            EXPECT_FALSE(file.isEmpty());
        }
        if (english.isEmpty()) {
            english = files;
        } else {
            EXPECT_EQ(files, english);
        }
        Translations::uninstall(*QCoreApplication::instance());
    }
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join(u'|').toStdString();
}

// English and the C locale load no language of their own; the counts keep their English forms.
TEST_F(LanguageWindowTest, EnglishAndCLocaleStayEnglish) {
    // German stands for a language without a catalogue: it falls back to English just as the C
    // locale does.
    for (const char* locale : {"en_GB", "C", "de_DE"}) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(Translations::install(*QCoreApplication::instance(), QLocale(locale)), QString());
        TForm1& form = start();
        EXPECT_EQ(form.File1->title(), QStringLiteral("&File"));
        EXPECT_EQ(textsThatDoNotFit(form).join(u';').toStdString(), "");
        type("3525");
        EXPECT_EQ(form.logCheckPanel().statusPanel()->text(),
                  QStringLiteral("1 error, 0 warnings"));
        form.PageControl1->setCurrentIndex(form.PageControl1->count() - 1);
        EXPECT_EQ(misalignedScoreColumns(form.ResultMemo->toPlainText().split(u'\n'))
                      .join(u';')
                      .toStdString(),
                  "");
        window.reset();
        Translations::uninstall(*QCoreApplication::instance());
    }
}

// The user's languages in their order: the first that is English or has a catalogue wins.
TEST_F(LanguageWindowTest, KeepsTheOrderOfTheUsersLanguages) {
    // In the fourth case "de-DE" has no catalogue and is passed over, so "sv-SE" wins before "fi"
    // is reached. In the first, "en-GB" ends the search although "fi" has a catalogue.
    const struct {
        QStringList uiLanguages;  // as LANGUAGE lists them
        const char* chosen;       // "" for English
    } cases[] = {
        {{"en-GB", "fi"}, ""},      {{"en", "fi-FI", "sv"}, ""},
        {{"fi-FI", "en-GB"}, "fi"}, {{"de-DE", "sv-SE", "fi"}, "sv"},
        {{"nn-NO", "no"}, "nb"},    {{"de", "C"}, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.uiLanguages.join(u':').toStdString());
        EXPECT_EQ(
            Translations::install(*QCoreApplication::instance(), test.uiLanguages).toStdString(),
            test.chosen);
        TForm1& form = start();
        // Compares two truths: the title is "&File" exactly when no catalogue was chosen. This
        // works because the translated titles all differ from it, if only by a letter, as the
        // Norwegian "&Fil" does.
        EXPECT_EQ(form.File1->title() == QStringLiteral("&File"), *test.chosen == '\0');
        window.reset();
        Translations::uninstall(*QCoreApplication::instance());
    }
}

}  // namespace
