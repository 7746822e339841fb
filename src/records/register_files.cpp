// The year files and NAME.DAT on disk.
#include "records/register_files.h"

#include <algorithm>
#include <string>

#include "platform/pc/dosdir.h"
#include "platform/pc/file_replacement.h"
#include "platform/pc/program_end.h"
#include "records/globals.h"

namespace tabian {

namespace {

bool Opens(RecordFile& file, int recordSize) {
  if (file.Reset(recordSize, IoMode::Reporting) != DosError::None) return false;
  file.Close();
  return true;
}

// The data file is the source of truth: every IndexRecord is made again from its PersonRecord.
// The new index goes through a replacement, so a rebuild that fails or is cut off leaves the old
// index as it was, never an empty or short one taken as good at the next start.
bool RebuildIndex(RecordFile& dataFile, RecordFile& indexFile, IoMode mode) {
  if (dataFile.Reset(PersonRecordSize, mode) != DosError::None) return false;
  FileReplacement index(indexFile.Name(), IndexRecordSize);
  std::int32_t count = 0;
  bool ok = dataFile.FileSize(count, mode) == DosError::None && index.Begin(mode) == DosError::None;
  // A year holds no more: what lies beyond is never read, nor indexed.
  count = std::min<std::int32_t>(count, MaxYearRecords);
  for (std::int32_t k = 0; ok && k < count; ++k) {
    PersonRecordBytes person{};
    ok = dataFile.Read(person.data(), mode) == DosError::None;
    if (!ok) break;
    const IndexRecordBytes bytes = EncodeIndexRecord(MakeIndexRecord(DecodePersonRecord(person)));
    ok = index.Write(bytes.data(), mode) == DosError::None;
  }
  ok = ok && index.Commit(mode) == DosError::None;
  ok = dataFile.Close(ok ? mode : IoMode::Reporting) == DosError::None && ok;
  return ok;
}

// The record count of a file that opens, or -1.
std::int32_t RecordCount(RecordFile& file, int recordSize) {
  if (file.Reset(recordSize, IoMode::Reporting) != DosError::None) return -1;
  std::int32_t count = -1;
  if (file.FileSize(count, IoMode::Reporting) != DosError::None) count = -1;
  file.Close(IoMode::Reporting);
  return count;
}

// True unless some IndexRecord names other than its PersonRecord does (only the texts count,
// not the bytes behind them). A file that cannot be read is left to the operation that reads it.
bool NamesInStep(RecordFile& dataFile, RecordFile& indexFile, std::int32_t count) {
  if (dataFile.Reset(PersonRecordSize, IoMode::Reporting) != DosError::None) return true;
  if (indexFile.Reset(IndexRecordSize, IoMode::Reporting) != DosError::None) {
    dataFile.Close(IoMode::Reporting);
    return true;
  }
  bool inStep = true;
  for (std::int32_t k = 0; inStep && k < count; ++k) {
    PersonRecordBytes person{};
    IndexRecordBytes index{};
    if (dataFile.Read(person.data(), IoMode::Reporting) != DosError::None) break;
    if (indexFile.Read(index.data(), IoMode::Reporting) != DosError::None) break;
    inStep = DecodeIndexRecord(index) == MakeIndexRecord(DecodePersonRecord(person));
  }
  dataFile.Close(IoMode::Reporting);
  indexFile.Close(IoMode::Reporting);
  return inStep;
}

// An index whose data file is gone is kept, never emptied: it moves aside to the first free
// name of stem.IX1 ... stem.IX9 before a fresh pair is made.
bool MoveIndexAside(const std::string& name, IoMode mode) {
  const std::string stem = name.substr(0, name.rfind('.'));
  for (char digit = '1'; digit <= '9'; ++digit) {
    const std::string backup = stem + ".IX" + digit;
    if (FileExists(backup)) continue;
    // A file of its own: a renamed file takes its new name, and the index handle must keep
    // the year's name for the fresh pair.
    RecordFile oldIndex(name);
    return oldIndex.Rename(backup, mode) == DosError::None;
  }
  if (mode == IoMode::Stopping)
    throw RunTimeError(DosError::AccessDenied, name, "no free backup name for the index");
  return false;
}

// Writes a record back at its place as well as it can: this runs after a failure, when the
// failure already decides the outcome.
void PutBack(RecordFile& file, int recordSize, const void* record, int position) {
  if (file.Reset(recordSize, IoMode::Reporting) != DosError::None) return;
  file.Seek(position, IoMode::Reporting);
  file.Write(record, IoMode::Reporting);
  file.Close(IoMode::Reporting);
}

}  // namespace

std::string OverfullYear(std::int32_t records) {
  return "it holds " + std::to_string(records) + " records, more than the " +
         std::to_string(MaxYearRecords) +
         " a year can hold (it was not made by this program); move it out of the folder";
}

bool YearFilesPresent(RecordFile& dataFile, RecordFile& indexFile) {
  if (dataFile.Reset(PersonRecordSize, IoMode::Reporting) != DosError::None) return false;
  dataFile.Close();
  if (indexFile.Reset(IndexRecordSize, IoMode::Reporting) != DosError::None) return false;
  indexFile.Close();
  return true;
}

bool CreateYearFiles(RecordFile& dataFile, RecordFile& indexFile, IoMode mode) {
  // Departure: each file is created through a replacement, the index first: a creation cut off
  // half way leaves a data file beside an empty index, which the next opening of the pair mends,
  // never an emptied data file beside an index of names.
  if (dataFile.IsOpen()) dataFile.Close(IoMode::Reporting);
  if (indexFile.IsOpen()) indexFile.Close(IoMode::Reporting);
  if (ReplaceFile(indexFile.Name(), nullptr, 0, mode) != DosError::None) return false;
  return ReplaceFile(dataFile.Name(), nullptr, 0, mode) == DosError::None;
}

bool MendYearPair(RecordFile& dataFile, RecordFile& indexFile, IoMode mode) {
  const std::int32_t data = RecordCount(dataFile, PersonRecordSize);
  const std::int32_t index = RecordCount(indexFile, IndexRecordSize);
  if (data < 0 || index < 0) return false;
  // Departure: the PC's counts were 16-bit and wrapped on a larger file. A data file holding more
  // than a year can (made elsewhere, or a sparse file of nothing) is refused as it is, before a
  // rebuild would write an index of millions of records.
  if (data > MaxYearRecords) {
    if (mode == IoMode::Stopping)
      throw RunTimeError(DosError::AccessDenied, dataFile.Name(), OverfullYear(data));
    return false;
  }
  // Departure: the PC never compared the two; a pair out of step (an append or a rebuild cut off
  // half way, a file changed outside the program) would show and remove the wrong names.
  // Departure (as for the counts): a change cut off between its two writes leaves the counts
  // equal and one name differing, which the PC never looked for either.
  if (data == index && NamesInStep(dataFile, indexFile, data)) return true;
  return RebuildIndex(dataFile, indexFile, mode);
}

bool OpenYearFiles(IoMode mode) {
  if (!MendYearPair(DataFile, IndexFile, mode)) {
    if (mode == IoMode::Reporting) return false;
    // A file that does not open stops the program with the open's own error; one whose failure
    // has passed is checked again.
    DataFile.Reset(PersonRecordSize, mode);
    IndexFile.Reset(IndexRecordSize, mode);
    DataFile.Close(mode);
    IndexFile.Close(mode);
    if (!MendYearPair(DataFile, IndexFile, mode))
      throw RunTimeError(DosError::AccessDenied, DataFile.Name(), "the year's files cannot be read");
  }
  if (DataFile.Reset(PersonRecordSize, mode) != DosError::None) return false;
  if (IndexFile.Reset(IndexRecordSize, mode) != DosError::None) {
    DataFile.Close(IoMode::Reporting);
    return false;
  }
  return true;
}

bool PrepareYearFiles(IoMode mode) {
  DataFile.Assign(FileNameOf(DataFileName));
  IndexFile.Assign(FileNameOf(IndexFileName));
  if (YearFilesPresent(DataFile, IndexFile)) return MendYearPair(DataFile, IndexFile, mode);

  // Departure: the PC created both files afresh when either would not open, emptying the one
  // that was there. Here the data file is the source of truth: a missing index is rebuilt from
  // it, and an index without its data file is moved aside before a fresh pair is made.
  const int dataOpened = DataFile.Reset(PersonRecordSize, IoMode::Reporting);
  if (dataOpened == DosError::None) DataFile.Close();
  const bool indexOpens = Opens(IndexFile, IndexRecordSize);
  if (dataOpened == DosError::None) return RebuildIndex(DataFile, IndexFile, mode);
  if (dataOpened != DosError::FileNotFound || FileExists(DataFile.Name())) {
    // A data file that is there but cannot be opened is never replaced, nor is anything that
    // stands under its name (a folder, a FIFO, a link): the open's own error stops the program
    // (or is reported), and the index stays where it is.
    return DataFile.Reset(PersonRecordSize, mode) == DosError::None && DataFile.Close(mode) == 0;
  }
  if (indexOpens || FileExists(IndexFile.Name())) {
    if (!MoveIndexAside(IndexFile.Name(), mode)) return false;
  }
  return CreateYearFiles(DataFile, IndexFile, mode);
}

void WriteRecordPair(const PersonRecord& person, const IndexRecord& index, int n) {
  const PersonRecordBytes personBytes = EncodePersonRecord(person);
  const IndexRecordBytes indexBytes = EncodeIndexRecord(index);
  DataFile.Reset(PersonRecordSize);
  IndexFile.Reset(IndexRecordSize);
  // The pair as it stands, to put back if the new one cannot be written whole.
  PersonRecordBytes oldPerson{};
  IndexRecordBytes oldIndex{};
  DataFile.Seek(n - 1);
  IndexFile.Seek(n - 1);
  const bool hadPerson = DataFile.Read(oldPerson.data(), IoMode::Reporting) == DosError::None;
  const bool hadIndex = IndexFile.Read(oldIndex.data(), IoMode::Reporting) == DosError::None;
  DataFile.Seek(n - 1);
  IndexFile.Seek(n - 1);
  try {
    DataFile.Write(personBytes.data());
    IndexFile.Write(indexBytes.data());
    DataFile.Close();
    IndexFile.Close();
  } catch (const RunTimeError&) {
    // Departure: the PC stopped with whatever half of the pair had reached the disk; the old
    // record is put back in both files first, so the stop loses only the change.
    if (hadPerson) PutBack(DataFile, PersonRecordSize, oldPerson.data(), n - 1);
    if (hadIndex) PutBack(IndexFile, IndexRecordSize, oldIndex.data(), n - 1);
    throw;
  }
  DataFile.Reset(PersonRecordSize);
  IndexFile.Reset(IndexRecordSize);
  DataFile.Seek(n);
  IndexFile.Seek(n);
}

void LoadSignatoryNames() {
  RecordFile nameFile("NAME.DAT");
  const int opened = nameFile.Reset(NameFileRecordSize, IoMode::Reporting);
  // Departure: the PC made a new NAME.DAT whenever the open failed; an existing one that did not
  // open for a passing reason (an I/O error, too many open files) was then replaced by the
  // default names. Only a missing NAME.DAT is made; any other failure stops the program below
  // with its own error, the names kept.
  if (opened == DosError::FileNotFound) {
    SaveSignatoryNames();
  } else if (opened == DosError::None) {
    nameFile.Close();
  }
  nameFile.Reset(NameFileRecordSize);
  NameFileBytes bytes{};
  nameFile.Read(bytes.data());
  nameFile.Close();
  SignatoryNames = DecodeSignatoryNames(bytes);
}

void SaveSignatoryNames() {
  const NameFileBytes bytes = EncodeSignatoryNames(SignatoryNames);
  // Departure: NAME.DAT was truncated and then written, so a full disk or a cut-off save left
  // it empty and every later start stopped; it is replaced whole instead.
  ReplaceFile("NAME.DAT", bytes.data(), NameFileRecordSize);
}

}  // namespace tabian
