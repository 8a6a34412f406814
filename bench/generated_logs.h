#pragma once

#include <array>
#include <string>

#include "sheet/log_sheet.h"

// Contest logs of any length for the benchmarks, made and written by the core itself.
namespace kobalog::bench {

using SheetRow = std::array<std::string, kColumnCount>;

// The cells of generated QSO number `index` (from 0): a mix of 80 m and 40 m QSOs with the
// field widths a real contest log has. Column 0 is empty.
SheetRow generatedQso(int index);

// Row `row` of the log sheet as the window shows it right after loading a generated log: the
// QSO's cells, and in column 0 the row's number, counted from 1.
SheetRow shownSheetRow(int row);

// Writes a Cabrillo log of `qsoCount` generated QSOs, from QSO number `firstQso` on, to `path`
// with the core's builder and writer, as "Save As..." does.
void writeGeneratedLog(const std::string& path, int qsoCount, int firstQso = 0,
                       const std::string& date = "2017-09-17");

// A new folder under the system's temporary folder, removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    // Returns the path of a file in the folder.
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Lets the allocator keep freed memory (blocks up to 32 MiB come from the heap and the heap is
// never handed back), so that every iteration of a benchmark runs on memory the process already
// touched. On a virtual machine a first touch of a page can cost more than the work measured.
void keepFreedMemory();

// The file name of the generated log of `qsoCount` QSOs inside a scratch folder.
std::string logFileName(int qsoCount);

}  // namespace kobalog::bench
