// The year files and NAME.DAT: opening, creating, rewriting a record pair, the signatory names.
#pragma once

#include "platform/dosfile.h"
#include "records/records.h"

namespace tabian {

// Opens the data file (174-byte records) and then the index file (52-byte records) and closes
// them again; true only when both open.
bool YearFilesPresent(RecordFile& dataFile, RecordFile& indexFile);
// Creates both files empty, replacing any of that name; in stopping mode a failure stops the
// program, in reporting mode it returns false.
bool CreateYearFiles(RecordFile& dataFile, RecordFile& indexFile, IoMode mode = IoMode::Stopping);
// Binds DataFile/IndexFile to DataFileName/IndexFileName and makes sure the pair exists: kept when
// both open; created empty when neither does; when only one does, the data file is the source of
// truth (a missing index is rebuilt from it; an index without its data file is kept under a
// backup name and a fresh empty pair is created). With IoMode::Reporting a failed creation returns
// false instead of stopping the program.
bool PrepareYearFiles(IoMode mode = IoMode::Stopping);
// Writes the pair at the operator's record number n (RecordNumber + 1), closes both, opens both
// again positioned just behind the written record, and leaves them open.
void WriteRecordPair(const PersonRecord& person, const IndexRecord& index, int n);

// NAME.DAT read into SignatoryNames, created with the names in memory when it cannot be opened.
void LoadSignatoryNames();
// NAME.DAT created afresh with the six SignatoryNames, each cut to 35 codes.
void SaveSignatoryNames();

}  // namespace tabian
