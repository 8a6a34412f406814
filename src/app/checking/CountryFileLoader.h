#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "fielddata/country_file.h"

class QThread;

// Reads the country file of contest loggers once, on a thread of its own, and hands it to the
// log check when it is read. Without the file the check goes on without countries.
class CountryFileLoader : public QObject {
    Q_OBJECT
public:
    explicit CountryFileLoader(QObject* parent = nullptr);
    ~CountryFileLoader() override;

    // cty.dat where the system keeps field data files (fieldDataFile), or the one KOBALOG_COUNTRY_FILE names (an
    // empty value: none).
    static QString configuredPath();

    // Starts reading the file; `loaded` follows when it has been read.
    void load(const QString& path);

    // The countries read last, or nullptr while none are.
    std::shared_ptr<const kobalog::CountryFile> countries() const { return countries_; }

signals:
    void loaded();

private:
    std::shared_ptr<const kobalog::CountryFile> countries_;
    std::vector<QThread*> readers_;
    int latest_ = 0;
};
