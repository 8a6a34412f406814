/*
 * Reads a country file on a worker thread for each request and publishes the result on the
 * loader's own thread, where only the latest request counts.
 */
#include "checking/CountryFileLoader.h"

#include <QThread>
#include <algorithm>

#include "platform/DataFiles.h"
#include "platform/LocalPath.h"

namespace {

constexpr const char* kCountryFileVariable = "KOBALOG_COUNTRY_FILE";

}  // namespace

CountryFileLoader::CountryFileLoader(QObject* parent) : QObject(parent) {}

CountryFileLoader::~CountryFileLoader() {
    // A reader still in this list has not had its finished handler run, so it is waited for and
    // deleted here.
    for (QThread* reader : readers_) {
        reader->wait();
        delete reader;
    }
}

QString CountryFileLoader::configuredPath() {
    if (qEnvironmentVariableIsSet(kCountryFileVariable)) {
        return qEnvironmentVariable(kCountryFileVariable);
    }
    return fieldDataFile(QStringLiteral("cty.dat"));
}

void CountryFileLoader::load(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    auto result = std::make_shared<std::shared_ptr<const kobalog::CountryFile>>();
    QThread* reader = QThread::create([result, file = localPath(path)] {
        if (auto read = kobalog::CountryFile::read(file)) {
            *result = std::make_shared<const kobalog::CountryFile>(std::move(*read));
        }
    });
    // With two loads under way, numbered 1 and 2, the result of 1 is dropped whichever ends first.
    const int request = ++latest_;
    readers_.push_back(reader);
    connect(reader, &QThread::finished, this, [this, reader, result, request] {
        readers_.erase(std::remove(readers_.begin(), readers_.end(), reader), readers_.end());
        reader->deleteLater();
        // A failed read leaves the earlier countries in place and emits nothing.
        if (request == latest_ && *result) {
            countries_ = *result;
            emit loaded();
        }
    });
    reader->start();
}
