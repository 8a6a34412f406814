// Every shipped language's catalogue against the sources: nothing left unfinished, nothing
// obsolete, nothing in the sources missing, and each translation with its source's placeholders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <string>
#include <vector>

namespace {

// One message element, filled in piece by piece as readCatalogue meets its children. A plain entry
// gets one translation, a counted one gets one for each numerusform.
struct Message {
    QString context;
    QString source;
    QString type;          // "" when finished, else "unfinished", "obsolete", "vanished"
    bool counted = false;  // translated in one form for each the language's numbers take
    QStringList translations;
};

// A file that cannot be opened or parsed fails the test through EXPECT, yet the function still
// returns whatever entries it has read.
QList<Message> readCatalogue(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == u"name") {
            // The name stands before its context's messages, so it is kept and copied into each
            // entry that follows.
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append(
                {context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes", {}});
        } else if (xml.name() == u"source" && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.isEmpty()) {
            // The attribute has to be read first, since readElementText moves the reader past the
            // element's start.
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            // Reading a counted translation's text here would swallow its numerusform children,
            // which the loop has to meet one by one.
            if (!messages.last().counted) {
                messages.last().translations
                    << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.name() == u"numerusform" && !messages.isEmpty()) {
            messages.last().translations << xml.readElementText();
        }
    }
    // atEnd is also true after a parse error, so a broken file ends the loop just as a complete
    // one does; only this check tells them apart.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The placeholders of a text, sorted: %1 to %99 and %n.
std::string placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text)) {
        found << match.captured();
    }
    // Sorting lets a translation change the order: "%2 of %1" and "%1: %2" both give "%1 %2".
    // Repeats stay in, so a placeholder used twice in the source must come twice in the
    // translation.
    found.sort();
    return found.join(u' ').toStdString();
}

std::vector<std::string> languages() {
    std::vector<std::string> found;
    for (const QString& language : QString::fromUtf8(KOBALOG_LANGUAGES).split(u',')) {
        found.push_back(language.toStdString());
    }
    found.emplace_back("en");  // its own forms of the texts that tell a count
    return found;
}

QString cataloguePath(const std::string& language) {
    return QDir(QString::fromUtf8(KOBALOG_TS_DIR))
        .filePath(QStringLiteral("kobalog_%1.ts").arg(QString::fromStdString(language)));
}

class Catalogue : public testing::TestWithParam<std::string> {};

TEST_P(Catalogue, IsFinishedWithTheSourcesPlaceholders) {
    const QList<Message> messages = readCatalogue(cataloguePath(GetParam()));
    // Without entries the loop below would check nothing, and an empty catalogue would pass.
    ASSERT_FALSE(messages.isEmpty());
    for (const Message& message : messages) {
        const std::string where = (message.context + u' ' + message.source).toStdString();
        EXPECT_EQ(message.type.toStdString(), "") << where;
        ASSERT_FALSE(message.translations.isEmpty()) << where;
        // Every counted form is held to the source's placeholders, so a singular that spells out
        // "one" in place of %n fails.
        for (const QString& translation : message.translations) {
            EXPECT_FALSE(translation.isEmpty()) << where;
            EXPECT_EQ(placeholders(translation), placeholders(message.source))
                << where << " -> " << translation.toStdString();
        }
    }
}

// lupdate over the sources, on a copy: any text the sources gained or lost shows up as an
// unfinished entry or as a difference in the entries.
TEST_P(Catalogue, HoldsExactlyTheTextsOfTheSources) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString copy = work.filePath(QStringLiteral("copy.ts"));
    ASSERT_TRUE(QFile::copy(cataloguePath(GetParam()), copy));
    // QFile::copy takes over the permissions, so lupdate could not rewrite the copy of a read-only
    // catalogue.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QFile sourceList(QString::fromUtf8(KOBALOG_SOURCE_LIST));
    ASSERT_TRUE(sourceList.open(QIODevice::ReadOnly));
    QStringList arguments = QString::fromUtf8(sourceList.readAll()).split(u';', Qt::SkipEmptyParts);
    // -no-obsolete drops entries whose text has left the sources, so they show up as missing from
    // the copy.
    arguments << QStringLiteral("-no-obsolete") << QStringLiteral("-locations")
              << QStringLiteral("none") << QStringLiteral("-silent");
    if (GetParam() == "en") {
        // English translates only the texts that tell a count.
        arguments << QStringLiteral("-pluralonly");
    }
    arguments << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(QString::fromUtf8(KOBALOG_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    // Sorted, as the order of the entries does not matter here. The type is part of the key: a new
    // text "Open" in context "Main" appears in the copy as "Main|Open|unfinished", which the
    // shipped catalogue lacks.
    const auto keys = [](const QList<Message>& messages) {
        std::vector<std::string> found;
        for (const Message& message : messages) {
            found.push_back(
                (message.context + u'|' + message.source + u'|' + message.type).toStdString());
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(keys(readCatalogue(copy)), keys(readCatalogue(cataloguePath(GetParam()))))
        << "run: cmake --build <build> --target update_translations kobalog_lupdate";
}

// The language becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, and no repeats: "pt_BR" works, "pt-BR" does not.
INSTANTIATE_TEST_SUITE_P(Shipped, Catalogue, testing::ValuesIn(languages()),
                         [](const auto& param) { return param.param; });

}  // namespace
