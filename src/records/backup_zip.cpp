// A backup's zip made and read in memory with libzip.
#include "records/backup_zip.h"

#include <zip.h>

#include <algorithm>
#include <map>
#include <memory>

#include "records/records.h"
#include "records/year_stem.h"

namespace tabian {

namespace {

// Turns a list of named files into the bytes of one zip and back, and decides whether such a zip
// may count as a backup. MakeBackupZip writes the entries into a libzip memory buffer and stores
// the kind in the archive comment. ReadBackupZip matches that comment first, then checks each
// entry's name and size before unpacking it, and hands the gathered entries to SizesHold for the
// checks that need whole files or both files of a year. IndexAgrees compares an index with its
// data record by record and IndexOfData builds one, both through MakeIndexRecord.
constexpr const char* AskedComment = "tabian backup";
constexpr const char* AutomaticComment = "tabian backup, automatic";

// The most any file of the program holds: a year's data file of 32,767 records is 5.7 MB.
constexpr zip_uint64_t MaxEntryBytes = 8 << 20;
// Six levels of 66 years, two files each, and the single files, with room.
constexpr zip_int64_t MaxEntries = 1000;
constexpr std::size_t LogoBytes = 9008;
constexpr std::size_t HelpPageBytes = 1610;
constexpr std::size_t NameFileBytes = 216;

// Changes only a to z, so other bytes pass as they are whatever the locale.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The stem of a year file's name and whether it is the data file; empty when it is no year file.
std::string YearStemOf(const std::string& upper, bool& data) {
  // Seven characters of stem, the dot and three of extension make 11. The early returns leave data
  // as the caller had it, so it means something only when the stem is not empty.
  if (upper.size() != 11 || upper[7] != '.') return std::string();
  const std::string extension = upper.substr(8);
  if (extension != "DTA" && extension != "IDX") return std::string();
  data = extension == "DTA";
  const std::string stem = upper.substr(0, 7);
  return IsYearStem(stem) ? stem : std::string();
}

struct ZipCloser {
  // Drops the archive without writing it, so a return in the middle of the work leaves no archive
  // open.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};

std::string ZipWords(zip_error_t* error) {
  // The words belong to the error and go with zip_error_fini, so they are copied first.
  const std::string words = zip_error_strerror(error);
  zip_error_fini(error);
  return words;
}

// Each file's size against what it must be.
bool SizesHold(const std::vector<BackupEntry>& entries, std::string& why) {
  // Each stem gathers its data file (first) and its index (second) in whatever order they come; a
  // pointer still null after the loop is a missing file. The pointers lead into entries, which
  // stays unchanged here.
  std::map<std::string, std::pair<const BackupEntry*, const BackupEntry*>> years;
  for (const BackupEntry& entry : entries) {
    const std::size_t size = entry.bytes.size();
    bool data = false;
    const std::string stem = YearStemOf(entry.name, data);
    if (!stem.empty()) {
      const std::size_t record = data ? PersonRecordSize : IndexRecordSize;
      if (size % record != 0) {
        why = entry.name + " holds " + std::to_string(size) + " bytes, not whole records of " +
              std::to_string(record);
        return false;
      }
      (data ? years[stem].first : years[stem].second) = &entry;
    } else if (entry.name == "NAME.DAT" && size < NameFileBytes) {
      why = "NAME.DAT holds " + std::to_string(size) + " bytes, less than its one record";
      return false;
    } else if (entry.name == "LOGO.PIC" && size != LogoBytes) {
      why = "LOGO.PIC holds " + std::to_string(size) + " bytes, not " + std::to_string(LogoBytes);
      return false;
    } else if (entry.name == "HELP.VGA" && size % HelpPageBytes != 0) {
      why = "HELP.VGA holds " + std::to_string(size) + " bytes, not whole help pages";
      return false;
    }
  }
  for (const auto& [stem, pair] : years) {
    if (pair.first == nullptr || pair.second == nullptr) {
      why = "the year " + stem + " has only its " + (pair.first ? ".DTA" : ".IDX") + " file";
      return false;
    }
    // Both sizes are whole records by now, so there is no remainder for IndexAgrees to pass over.
    if (!IndexAgrees(pair.first->bytes, pair.second->bytes)) {
      why = "the index " + stem + ".IDX does not name what " + stem + ".DTA holds";
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsBackedUpName(const std::string& name) {
  const std::string upper = Upper(name);
  for (const char* own : {"NAME.DAT", "SCHOOL.DAT", "PRINTER.DAT", "YEAR.DAT", "LOGO.PIC", "HELP.VGA"})
    if (upper == own) return true;
  bool data = false;
  return !YearStemOf(upper, data).empty();
}

bool MakeBackupZip(const std::vector<BackupEntry>& entries, BackupKind kind, std::string& zip,
                   std::string& why) {
  zip_error_t error;
  zip_error_init(&error);
  // Starts as an empty buffer that libzip grows itself; ZIP_TRUNCATE below begins a new archive in
  // it.
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (buffer == nullptr) {
    why = ZipWords(&error);
    return false;
  }
  std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(buffer, ZIP_TRUNCATE, &error));
  if (!archive) {
    // A failed open leaves the source with the caller; a successful one hands it to the archive.
    zip_source_free(buffer);
    why = ZipWords(&error);
    return false;
  }
  zip_error_fini(&error);
  // The buffer outlives the archive: its bytes are the zip once the archive is closed.
  zip_source_keep(buffer);
  // For the failures from here on: the words are copied before the reset, since the error lives in
  // the archive, and the free gives back the reference that zip_source_keep took.
  const auto fail = [&](zip_error_t* failed) {
    why = zip_error_strerror(failed);
    archive.reset();
    zip_source_free(buffer);
    return false;
  };
  for (const BackupEntry& entry : entries) {
    // libzip does not copy these bytes and reads them only in zip_close, so entries must stay
    // unchanged until then.
    zip_source_t* file = zip_source_buffer(archive.get(), entry.bytes.data(), entry.bytes.size(), 0);
    if (file == nullptr) return fail(zip_get_error(archive.get()));
    const zip_int64_t index = zip_file_add(archive.get(), entry.name.c_str(), file, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // The archive takes the source over only when the add succeeds.
      zip_source_free(file);
      return fail(zip_get_error(archive.get()));
    }
    if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9) != 0)
      return fail(zip_get_error(archive.get()));
  }
  // The comment is the one place the kind is kept, and ReadBackupZip compares it whole: with
  // another text here, backups already made would be turned away.
  const char* comment = kind == BackupKind::Automatic ? AutomaticComment : AskedComment;
  if (zip_set_archive_comment(archive.get(), comment, static_cast<zip_uint16_t>(std::char_traits<char>::length(comment))) != 0)
    return fail(zip_get_error(archive.get()));
  // The packing happens here. After a failure the archive still exists and fail discards it; after
  // success it is already freed, so release keeps ZipCloser from freeing it a second time.
  if (zip_close(archive.get()) != 0) return fail(zip_get_error(archive.get()));
  archive.release();

  zip_stat_t stat;
  // The size is asked of the buffer after the close, so zip gets exactly the bytes libzip wrote.
  bool read = zip_source_stat(buffer, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0 &&
              zip_source_open(buffer) == 0;
  if (read) {
    zip.resize(static_cast<std::size_t>(stat.size));
    read = zip_source_read(buffer, zip.data(), stat.size) == static_cast<zip_int64_t>(stat.size);
    zip_source_close(buffer);
  }
  // Asked before the free, because the error belongs to the buffer.
  if (!read) why = zip_error_strerror(zip_source_error(buffer));
  zip_source_free(buffer);
  return read;
}

bool ReadBackupZip(std::string_view zip, std::vector<BackupEntry>& entries, BackupKind& kind,
                   std::string& why) {
  entries.clear();
  zip_error_t error;
  zip_error_init(&error);
  // Reads the caller's bytes in place; the entries get copies, so zip need only last for this
  // call.
  zip_source_t* buffer = zip_source_buffer_create(zip.data(), zip.size(), 0, &error);
  if (buffer == nullptr) {
    why = "not a zip file: " + ZipWords(&error);
    return false;
  }
  std::unique_ptr<zip_t, ZipCloser> archive(
      zip_open_from_source(buffer, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    zip_source_free(buffer);
    why = "not a whole zip file: " + ZipWords(&error);
    return false;
  }
  zip_error_fini(&error);
  int length = 0;
  const char* comment = zip_get_archive_comment(archive.get(), &length, ZIP_FL_ENC_RAW);
  const std::string said = comment ? std::string(comment, static_cast<std::size_t>(length)) : "";
  if (said != AskedComment && said != AutomaticComment) {
    why = "not a backup of this program (its zip comment is not the program's)";
    return false;
  }
  // Set before the entries are checked, so kind counts only when the whole call returns true.
  kind = said == AutomaticComment ? BackupKind::Automatic : BackupKind::Asked;

  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0 || count > MaxEntries) {
    why = "holds " + std::to_string(count) + " files, more than the program keeps";
    return false;
  }
  std::vector<BackupEntry> read;
  for (zip_uint64_t k = 0; k < static_cast<zip_uint64_t>(count); ++k) {
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), k, 0, &stat) != 0) {
      why = std::string("an entry cannot be read: ") + zip_strerror(archive.get());
      return false;
    }
    const std::string name = stat.name ? stat.name : "";
    // IsBackedUpName takes any letter case but a backup holds upper case only, so an entry called
    // name.dat is refused.
    if (!IsBackedUpName(name) || name != Upper(name)) {
      why = "holds " + name + ", which is none of the program's files";
      return false;
    }
    // Checked before the buffer below is made, so a huge size claimed in the zip reserves no
    // memory.
    if (stat.size > MaxEntryBytes) {
      why = name + " is larger than any file of the program";
      return false;
    }
    for (const BackupEntry& before : read)
      if (before.name == name) {
        why = "holds " + name + " twice";
        return false;
      }
    zip_file_t* file = zip_fopen_index(archive.get(), k, 0);
    if (file == nullptr) {
      why = name + " cannot be read: " + zip_strerror(archive.get());
      return false;
    }
    // One byte more than its size is asked for: a file that is longer than it says is found.
    std::string bytes(static_cast<std::size_t>(stat.size) + 1, '\0');
    const zip_int64_t got = zip_fread(file, bytes.data(), bytes.size());
    // Taken before zip_fclose, which frees the handle together with its error.
    const std::string words = got < 0 ? zip_error_strerror(zip_file_get_error(file)) : "";
    const bool closed = zip_fclose(file) == 0;
    // For a size of 100 the read asks for 101 bytes: 99 or 101 back both fail, only 100 passes.
    if (got < 0 || !closed || static_cast<zip_uint64_t>(got) != stat.size) {
      why = name + " is damaged" + (words.empty() ? std::string() : ": " + words);
      return false;
    }
    bytes.resize(static_cast<std::size_t>(got));
    read.push_back({name, std::move(bytes)});
  }
  // The pairs can be judged only now that all files are in. Moving read out last keeps entries
  // empty on every failure.
  if (!SizesHold(read, why)) return false;
  entries = std::move(read);
  return true;
}

std::string IndexOfData(std::string_view data) {
  std::string index;
  index.reserve(data.size() / PersonRecordSize * IndexRecordSize);
  // Stops before a trailing part of a record: two and a half records give two index records.
  for (std::size_t at = 0; at + PersonRecordSize <= data.size(); at += PersonRecordSize) {
    PersonRecordBytes person{};
    std::copy_n(data.data() + at, PersonRecordSize, person.begin());
    const IndexRecordBytes bytes = EncodeIndexRecord(MakeIndexRecord(DecodePersonRecord(person)));
    index.append(bytes.begin(), bytes.end());
  }
  return index;
}

bool IndexAgrees(std::string_view data, std::string_view index) {
  const std::size_t count = data.size() / PersonRecordSize;
  // Whole records are counted, so empty data agrees with an empty index. Equal counts also keep
  // the copies below inside index.
  if (index.size() / IndexRecordSize != count) return false;
  for (std::size_t k = 0; k < count; ++k) {
    PersonRecordBytes person{};
    IndexRecordBytes names{};
    std::copy_n(data.data() + k * PersonRecordSize, PersonRecordSize, person.begin());
    std::copy_n(index.data() + k * IndexRecordSize, IndexRecordSize, names.begin());
    if (!(DecodeIndexRecord(names) == MakeIndexRecord(DecodePersonRecord(person)))) return false;
  }
  return true;
}

}  // namespace tabian
