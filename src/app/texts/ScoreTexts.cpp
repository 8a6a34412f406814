/*
 * Lays out the score report in two passes: each column is made as wide as the largest of its
 * English width, its translated title and its printed numbers, then header, underline and rows are
 * padded to fit. The core's English lines serve as the frame; those with words or table cells are
 * replaced by index, and the others stay as they came.
 */
#include "texts/ScoreTexts.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "texts/Cp1252.h"

namespace {

constexpr qsizetype kGap = 2;
// The English table's column widths: "Band", "QSO", "Mults", "Points" above " 40m  %4d  %5d  %5d".
constexpr std::array<qsizetype, 4> kEnglishWidths = {4, 4, 5, 6};

}  // namespace

QStringList ScoreTexts::report(const kobalog::ScoreReport& report) {
    const std::array<QString, 4> titles = {
        tr("Band", "score report column title"), tr("QSO", "score report column title"),
        tr("Mults", "score report column title"), tr("Points", "score report column title")};
    // Each row label keeps the blank in front of it that " 40m" and " 80m" have.
    const QString sumLabel = u' ' + tr("All", "the label of the score report's sum row");
    std::array<qsizetype, 4> widths = kEnglishWidths;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        widths[i] = std::max(widths[i], titles[i].size());
    }
    widths[0] = std::max(widths[0], sumLabel.size());
    // A number longer than its column widens it, the points' one beyond their number as above.
    const kobalog::BandScore& band40 = report.band40;
    const kobalog::BandScore& band80 = report.band80;
    // Measures the value after the same conversion to qint32 that bandRow prints with, so the
    // width fits the text shown.
    const auto printed = [](std::uint32_t value) {
        return QString::number(static_cast<qint32>(value)).size();
    };
    widths[1] = std::max({widths[1], printed(band40.qsos), printed(band80.qsos),
                          printed(band40.qsos + band80.qsos)});
    widths[2] = std::max({widths[2], printed(band40.multipliers), printed(band80.multipliers),
                          printed(band40.multipliers + band80.multipliers)});
    // The extra one makes up for bandRow printing the points one narrower than the column: 123456
    // points give a width of 7 and are printed in 6, while 12345 points still fit the English 6.
    widths[3] = std::max({widths[3], printed(band40.points) + 1, printed(band80.points) + 1,
                          printed(band40.points + band80.points) + 1});

    const auto join = [](const std::array<QString, 4>& cells) {
        return QStringList(cells.begin(), cells.end()).join(QString(kGap, u' '));
    };
    std::array<QString, 4> header;
    std::array<QString, 4> underline;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        header[i] = titles[i].leftJustified(widths[i]);
        underline[i] = QString(widths[i], u'=');
    }
    // The points stand one short of their underline's end, as the English table has them.
    const auto bandRow = [&](const QString& label, std::uint32_t qsos, std::uint32_t multipliers,
                             std::uint32_t points) {
        // The label is padded on its right, the numbers on their left: 12 QSOs in a width of 4
        // become two blanks and 12.
        return join({label.leftJustified(widths[0]),
                     QStringLiteral("%1").arg(static_cast<qint32>(qsos), int(widths[1])),
                     QStringLiteral("%1").arg(static_cast<qint32>(multipliers), int(widths[2])),
                     QStringLiteral("%1").arg(static_cast<qint32>(points), int(widths[3] - 1))});
    };
    const std::vector<std::string> english = kobalog::scoreDescribedLines(report);
    QStringList lines;
    for (const std::string& line : english) {
        lines << cp1252::toQt(line);
    }
    // The indexes rely on the order of the core's lines, so a line added or moved there must be
    // followed here. Trimming takes off the padding after the last title.
    lines[0] = join(header).trimmed();
    lines[1] = join(underline);
    lines[2] = bandRow(QStringLiteral(" 40m"), band40.qsos, band40.multipliers, band40.points);
    lines[3] = bandRow(QStringLiteral(" 80m"), band80.qsos, band80.multipliers, band80.points);
    lines[4] = bandRow(sumLabel, band40.qsos + band80.qsos, band40.multipliers + band80.multipliers,
                       band40.points + band80.points);
    // The total is taken as the core gives it, not worked out from the rows above.
    lines[6] = tr("Total: %1").arg(report.total);
    lines[9] = tr("Mults 40m:");
    lines[12] = tr("Mults 80m:");
    return lines;
}
