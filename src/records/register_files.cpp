// The year files and NAME.DAT on disk.
#include "records/register_files.h"

#include "platform/dosdir.h"
#include "platform/program_end.h"
#include "records/globals.h"

namespace tabian {

namespace {

bool FileExists(const std::string& name) {
  SearchRec rec;
  return FindFirst(name, FileAttr::ReadOnly | FileAttr::Archive | FileAttr::Hidden, rec) == 0;
}

bool Opens(RecordFile& file, int recordSize) {
  if (file.Reset(recordSize, IoMode::Reporting) != DosError::None) return false;
  file.Close();
  return true;
}

// The data file is the source of truth: every IndexRecord is made again from its PersonRecord.
bool RebuildIndex(RecordFile& dataFile, RecordFile& indexFile, IoMode mode) {
  if (dataFile.Reset(PersonRecordSize, mode) != DosError::None) return false;
  if (indexFile.Rewrite(IndexRecordSize, mode) != DosError::None) {
    dataFile.Close(IoMode::Reporting);
    return false;
  }
  std::int32_t count = 0;
  bool ok = dataFile.FileSize(count, mode) == DosError::None;
  for (std::int32_t k = 0; ok && k < count; ++k) {
    PersonRecordBytes person{};
    ok = dataFile.Read(person.data(), mode) == DosError::None;
    if (!ok) break;
    const IndexRecordBytes index = EncodeIndexRecord(MakeIndexRecord(DecodePersonRecord(person)));
    ok = indexFile.Write(index.data(), mode) == DosError::None;
  }
  ok = dataFile.Close(ok ? mode : IoMode::Reporting) == DosError::None && ok;
  ok = indexFile.Close(ok ? mode : IoMode::Reporting) == DosError::None && ok;
  return ok;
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

}  // namespace

bool YearFilesPresent(RecordFile& dataFile, RecordFile& indexFile) {
  if (dataFile.Reset(PersonRecordSize, IoMode::Reporting) != DosError::None) return false;
  dataFile.Close();
  if (indexFile.Reset(IndexRecordSize, IoMode::Reporting) != DosError::None) return false;
  indexFile.Close();
  return true;
}

bool CreateYearFiles(RecordFile& dataFile, RecordFile& indexFile, IoMode mode) {
  if (dataFile.Rewrite(PersonRecordSize, mode) != DosError::None) return false;
  if (dataFile.Close(mode) != DosError::None) return false;
  if (indexFile.Rewrite(IndexRecordSize, mode) != DosError::None) return false;
  return indexFile.Close(mode) == DosError::None;
}

bool PrepareYearFiles(IoMode mode) {
  DataFile.Assign(FileNameOf(DataFileName));
  IndexFile.Assign(FileNameOf(IndexFileName));
  if (YearFilesPresent(DataFile, IndexFile)) return true;

  const bool dataOpens = Opens(DataFile, PersonRecordSize);
  const bool indexOpens = Opens(IndexFile, IndexRecordSize);
  if (dataOpens) return RebuildIndex(DataFile, IndexFile, mode);
  if (FileExists(DataFile.Name())) {
    // A data file that is there but cannot be opened is never replaced: the open's own error
    // stops the program (or is reported).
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
  DataFile.Seek(n - 1);
  IndexFile.Seek(n - 1);
  DataFile.Write(personBytes.data());
  IndexFile.Write(indexBytes.data());
  DataFile.Close();
  IndexFile.Close();
  DataFile.Reset(PersonRecordSize);
  IndexFile.Reset(IndexRecordSize);
  DataFile.Seek(n);
  IndexFile.Seek(n);
}

void LoadSignatoryNames() {
  RecordFile nameFile("NAME.DAT");
  if (nameFile.Reset(NameFileRecordSize, IoMode::Reporting) != DosError::None) {
    SaveSignatoryNames();
  } else {
    nameFile.Close();
  }
  nameFile.Reset(NameFileRecordSize);
  NameFileBytes bytes{};
  nameFile.Read(bytes.data());
  nameFile.Close();
  SignatoryNames = DecodeSignatoryNames(bytes);
}

void SaveSignatoryNames() {
  RecordFile nameFile("NAME.DAT");
  const NameFileBytes bytes = EncodeSignatoryNames(SignatoryNames);
  nameFile.Rewrite(NameFileRecordSize);
  nameFile.Write(bytes.data());
  nameFile.Close();
}

}  // namespace tabian
