// The year files and NAME.DAT: opening, creating, rewriting a record pair, the signatory names.
#pragma once

#include "platform/pc/dosfile.h"
#include "records/records.h"

namespace tabian {

// Opens the data file (174-byte records) and then the index file (52-byte records) and closes
// them again; true only when both open.
bool YearFilesPresent(RecordFile& dataFile, RecordFile& indexFile);
// Creates both files empty, replacing any of that name, each through a safe replacement; in
// stopping mode a failure stops the program, in reporting mode it returns false. Both are closed.
bool CreateYearFiles(RecordFile& dataFile, RecordFile& indexFile, IoMode mode = IoMode::Stopping);
// The pair's check whenever it is opened: when the two record counts differ, or an IndexRecord
// names other than its PersonRecord (a change cut off between its two writes), the index is
// rebuilt from the data file (the source of truth; the index only repeats its names) through a
// safe replacement. Both files are closed afterwards. False when a file does not open, the data
// file holds more records than a year can (in stopping mode: stops, saying so), or the rebuild
// fails (in stopping mode a failed rebuild stops the program, the old index intact).
bool MendYearPair(RecordFile& dataFile, RecordFile& indexFile, IoMode mode = IoMode::Stopping);
// Why a data file of more records than a year holds is refused (MendYearPair, the export).
std::string OverfullYear(std::int32_t records);
// What every operation does to open the current year: the pair is checked and mended, then
// DataFile and IndexFile are opened at record 0 and left open. In stopping mode a failure stops
// the program; in reporting mode it returns false with both closed.
bool OpenYearFiles(IoMode mode = IoMode::Stopping);
// Binds DataFile/IndexFile to DataFileName/IndexFileName and makes sure the pair exists: kept when
// both open; created empty when neither does; when only one does, the data file is the source of
// truth (a missing index is rebuilt from it; an index without its data file is kept under a
// backup name and a fresh empty pair is created); a pair that opens is checked and mended
// (MendYearPair). With IoMode::Reporting a failed creation returns
// false instead of stopping the program.
bool PrepareYearFiles(IoMode mode = IoMode::Stopping);
// Writes the pair at the operator's record number n (RecordNumber + 1), closes both, opens both
// again positioned just behind the written record, and leaves them open.
void WriteRecordPair(const PersonRecord& person, const IndexRecord& index, int n);

// NAME.DAT read into SignatoryNames, created with the names in memory when it cannot be opened.
void LoadSignatoryNames();
// NAME.DAT replaced whole with the six SignatoryNames, each cut to 35 codes; a failure stops the
// program with the old NAME.DAT intact.
void SaveSignatoryNames();

}  // namespace tabian
