// Backups on disk: the program's files gathered, the zip written and read back, the automatic
// ones rotated, a backup put back.
#include "records/backup.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/pc/clock.h"
#include "platform/pc/dosdir.h"
#include "platform/pc/file_replacement.h"
#include "platform/pc/outside_file.h"
#include "records/records.h"

namespace tabian {

namespace {

// A folder of 30 backups of a full register is far below it.
constexpr std::int64_t MaxZipBytes = std::int64_t{256} << 20;
constexpr std::int64_t MaxFileBytes = std::int64_t{8} << 20;

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string TwoDigits(int value) {
  std::string digits(value < 10 ? 1 : 0, '0');
  digits += std::to_string(value);
  return digits;
}

// The backup's name for a moment, `later` seconds after it (a name taken moves on a second).
std::string BackupFileNameAt(DosDate date, DosTime time, int later) {
  int second = time.hour * 3600 + time.minute * 60 + time.second + later;
  // Past midnight the date stays: the name still sorts after the day's others.
  if (second >= 86400) second = 86399;
  return "TABIAN-" + std::to_string(date.year) + "-" + TwoDigits(date.month) + "-" +
         TwoDigits(date.day) + "-" + TwoDigits(second / 3600) + TwoDigits(second / 60 % 60) +
         TwoDigits(second % 60) + ".zip";
}

// The program's own files in the current folder, by their names in upper case: the name each
// has on disk.
std::map<std::string, std::string> OwnFileNames() {
  std::map<std::string, std::string> names;
  SearchRec rec;
  for (int found = FindFirst("*.*", FileAttr::ReadOnly | FileAttr::Archive, rec); found == 0;
       found = FindNext(rec)) {
    if ((rec.attr & FileAttr::Directory) != 0 || !IsBackedUpName(rec.name)) continue;
    // Two spellings of one name (only a case-sensitive system has them): the exact one wins.
    const std::string upper = Upper(rec.name);
    if (!names.contains(upper) || rec.name == upper) names[upper] = rec.name;
  }
  return names;
}

bool ReadOwnFile(const std::string& name, std::string& bytes, std::string& message) {
  return ReadOutsideFile(name, MaxFileBytes, bytes, message);
}

bool ReadBackupFile(const std::string& path, std::vector<BackupEntry>& entries, BackupKind& kind,
                    std::string& message) {
  std::string zip;
  if (!ReadOutsideFile(path, MaxZipBytes, zip, message)) return false;
  if (!ReadBackupZip(zip, entries, kind, message)) {
    message = path + ": " + message;
    return false;
  }
  return true;
}

std::uint64_t Fnv1a(std::uint64_t hash, std::string_view bytes) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

bool IsBackupFileName(const std::string& name) {
  const std::string upper = Upper(name);
  // TABIAN-2027-01-05-093000.ZIP
  if (upper.size() != 28 || upper.compare(0, 7, "TABIAN-") != 0 ||
      upper.compare(24, 4, ".ZIP") != 0)
    return false;
  for (std::size_t k = 7; k < 24; ++k) {
    const bool dash = k == 11 || k == 14 || k == 17;
    if (dash ? upper[k] != '-' : (upper[k] < '0' || upper[k] > '9')) return false;
  }
  return true;
}

bool ProgramFilesHere(std::vector<BackupEntry>& entries, std::string& message) {
  entries.clear();
  const std::map<std::string, std::string> names = OwnFileNames();
  for (const auto& [upper, name] : names) {
    const bool data = upper.size() == 11 && upper.compare(8, 3, "DTA") == 0;
    const bool index = upper.size() == 11 && upper.compare(8, 3, "IDX") == 0;
    if (index) continue;  // with its data file
    std::string bytes;
    if (!ReadOwnFile(name, bytes, message)) return false;
    if (!data) {
      entries.push_back({upper, std::move(bytes)});
      continue;
    }
    // A trailing part of a record is never read: the backup holds whole records.
    bytes.resize(bytes.size() / PersonRecordSize * PersonRecordSize);
    const std::string indexName = upper.substr(0, 8) + "IDX";
    std::string indexBytes;
    if (const auto found = names.find(indexName); found != names.end()) {
      if (!ReadOwnFile(found->second, indexBytes, message)) return false;
    }
    if (!IndexAgrees(bytes, indexBytes)) indexBytes = IndexOfData(bytes);
    entries.push_back({upper, std::move(bytes)});
    entries.push_back({indexName, std::move(indexBytes)});
  }
  return true;
}

bool MakeBackup(const std::string& folder, BackupKind kind, BackupMade& made, std::string& message) {
  std::vector<BackupEntry> entries;
  if (!ProgramFilesHere(entries, message)) return false;
  // A folder that holds none of the program's files yet (a new office's first import) has
  // nothing to lose: an automatic backup is then not needed, and an empty zip is no backup.
  if (entries.empty()) {
    made = BackupMade{};
    if (kind == BackupKind::Automatic) return true;
    message = "there is nothing to back up: the folder holds none of the register's files";
    return false;
  }
  std::string zip;
  if (!MakeBackupZip(entries, kind, zip, message)) {
    message = "the backup could not be made: " + message;
    return false;
  }
  if (!MakeOutsideFolder(folder, message)) return false;
  DosDate date;
  DosTime time;
  DateAndTimeNow(date, time);
  std::string path;
  for (int later = 0;; ++later) {
    path = PathIn(folder, BackupFileNameAt(date, time, later));
    bool taken = false;
    if (WriteNewOutsideFile(path, zip, taken, message)) break;
    if (!taken || later == 59) return false;
  }
  // It counts only once it reads back from the disk as what was gathered.
  std::vector<BackupEntry> again;
  BackupKind kindAgain = BackupKind::Asked;
  std::string why;
  if (!ReadBackupFile(path, again, kindAgain, why) || again != entries || kindAgain != kind) {
    std::string ignored;
    RemoveOutsideFile(path, ignored);
    message = "the backup " + path + " did not read back as written" + (why.empty() ? "" : ": " + why);
    return false;
  }
  made.path = path;
  made.files = static_cast<int>(entries.size());
  made.bytes = static_cast<std::int64_t>(zip.size());
  if (kind == BackupKind::Automatic) RotateAutomaticBackups(folder);
  return true;
}

std::vector<std::string> BackupsIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const std::string& name : OutsideFolderNames(folder))
    if (IsBackupFileName(name)) names.push_back(name);
  // The names sort as the backups were made; the newest first.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return Upper(a) > Upper(b); });
  return names;
}

void RotateAutomaticBackups(const std::string& folder, int kept) {
  const std::vector<std::string> names = BackupsIn(folder);
  // Only when there are more backups than are kept can an automatic one be too many.
  if (static_cast<int>(names.size()) <= kept) return;
  int automatic = 0;
  for (const std::string& name : names) {
    const std::string path = PathIn(folder, name);
    std::string zip;
    std::string message;
    if (!ReadOutsideFile(path, MaxZipBytes, zip, message)) continue;
    std::vector<BackupEntry> entries;
    BackupKind kind = BackupKind::Asked;
    // A damaged or foreign file is nobody's to remove.
    if (!ReadBackupZip(zip, entries, kind, message) || kind != BackupKind::Automatic) continue;
    if (++automatic > kept) RemoveOutsideFile(path, message);
  }
}

bool RestoreBackup(const std::string& zipPath, const std::string& backupFolder, int& restored,
                   BackupMade& before, std::string& message) {
  restored = 0;
  std::vector<BackupEntry> entries;
  BackupKind kind = BackupKind::Asked;
  if (!ReadBackupFile(zipPath, entries, kind, message)) return false;
  if (!MakeBackup(backupFolder, BackupKind::Automatic, before, message)) {
    message = "nothing restored: the files as they are could not be backed up first: " + message;
    return false;
  }
  // A year's data file goes in before its index: cut off between them, the next opening makes
  // the index again from the data.
  std::stable_sort(entries.begin(), entries.end(), [](const BackupEntry& a, const BackupEntry& b) {
    return a.name < b.name;
  });
  // Every file is written and synced under its temporary name before any takes its place, so a
  // full disk or a failing write changes nothing.
  std::vector<std::unique_ptr<FileReplacement>> replacements;
  for (const BackupEntry& entry : entries) {
    auto replacement = std::make_unique<FileReplacement>(entry.name, 1);
    int failed = replacement->Begin(IoMode::Reporting);
    if (failed == 0)
      failed = replacement->WriteBytes(entry.bytes.data(), static_cast<std::int64_t>(entry.bytes.size()),
                                       IoMode::Reporting);
    if (failed == 0) failed = replacement->Prepare(IoMode::Reporting);
    if (failed != 0) {
      message = "nothing restored: " + entry.name + " could not be written (DOS error " +
                std::to_string(failed) + ")";
      return false;
    }
    replacements.push_back(std::move(replacement));
  }
  for (auto& replacement : replacements) {
    const int failed = replacement->Commit(IoMode::Reporting);
    if (failed != 0 && !replacement->Renamed()) {
      message = "restored " + std::to_string(restored) + " of " + std::to_string(entries.size()) +
                " files; " + replacement->Name() + " could not be put in place (DOS error " +
                std::to_string(failed) + "); the files as they were are in " + before.path;
      return false;
    }
    ++restored;
  }
  return true;
}

std::string RegisterFingerprint() {
  std::uint64_t hash = 14695981039346656037ull;
  for (const auto& [upper, name] : OwnFileNames()) {
    std::string bytes;
    std::string message;
    hash = Fnv1a(hash, upper);
    hash = Fnv1a(hash, ReadOwnFile(name, bytes, message) ? bytes : "\x01unreadable");
    hash = Fnv1a(hash, std::to_string(bytes.size()));
  }
  return std::to_string(hash);
}

}  // namespace tabian
