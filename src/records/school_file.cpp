// SCHOOL.DAT on disk.
#include "records/school_file.h"

#include "platform/pc/dosfile.h"
#include "platform/pc/file_replacement.h"
#include "records/globals.h"
#include "records/records.h"

namespace tabian {

namespace {

// A length byte and 80 text bytes, so the three fields start at offsets 0, 81 and 162.
constexpr int FieldBytes = 1 + SchoolTextCapacity;

}  // namespace

SchoolFileBytes EncodeSchoolTexts(const SchoolTexts& texts) {
  SchoolFileBytes bytes{};
  StoreCountedString(bytes.data(), SchoolTextCapacity, texts.SchoolName);
  StoreCountedString(bytes.data() + FieldBytes, SchoolTextCapacity, texts.HeadingPiece);
  StoreCountedString(bytes.data() + 2 * FieldBytes, SchoolTextCapacity, texts.PositionLabel);
  return bytes;
}

std::optional<SchoolTexts> DecodeSchoolTexts(const SchoolFileBytes& bytes) {
  // The three length bytes are checked before any text is loaded: 80 passes, 81 in any one of them
  // refuses the whole record.
  for (int k = 0; k < 3; ++k)
    if (bytes[static_cast<std::size_t>(k * FieldBytes)] > SchoolTextCapacity) return std::nullopt;
  return SchoolTexts{LoadCountedString(bytes.data(), SchoolTextCapacity),
                     LoadCountedString(bytes.data() + FieldBytes, SchoolTextCapacity),
                     LoadCountedString(bytes.data() + 2 * FieldBytes, SchoolTextCapacity)};
}

SchoolTexts CurrentSchoolTexts() { return {HeadingText1, HeadingText2, SchoolPositionLabel}; }

void UseSchoolTexts(const SchoolTexts& texts) {
  HeadingText1 = texts.SchoolName;
  HeadingText2 = texts.HeadingPiece;
  SchoolPositionLabel = texts.PositionLabel;
  // PositionLineText is a stored join, so a change of the label or the school's name must come
  // through here or the line goes stale.
  PositionLineText = SchoolPositionLabel + HeadingText1;
}

SchoolFileState LoadSchoolTexts() {
  RecordFile file(SchoolFileName);
  // Records of one byte make FileSize count bytes, so the length can be held against exactly 243.
  const int opened = file.Reset(1, IoMode::Reporting);
  if (opened == DosError::FileNotFound) return SchoolFileState::Missing;
  if (opened != DosError::None) return SchoolFileState::Unusable;
  std::int32_t size = 0;
  SchoolFileBytes bytes{};
  bool read = file.FileSize(size, IoMode::Reporting) == DosError::None && size == SchoolFileSize;
  // Opened again with the whole file as one record, so that a single Read fills bytes.
  if (read) read = file.Reset(SchoolFileSize, IoMode::Reporting) == DosError::None &&
                   file.Read(bytes.data(), IoMode::Reporting) == DosError::None;
  file.Close(IoMode::Reporting);
  const std::optional<SchoolTexts> texts = read ? DecodeSchoolTexts(bytes) : std::nullopt;
  if (!texts) return SchoolFileState::Unusable;
  // Reached only when size, read and length bytes have all passed; each earlier return leaves the
  // texts in force untouched.
  UseSchoolTexts(*texts);
  return SchoolFileState::Read;
}

void SaveSchoolTexts() {
  const SchoolFileBytes bytes = EncodeSchoolTexts(CurrentSchoolTexts());
  ReplaceFile(SchoolFileName, bytes.data(), SchoolFileSize);
}

}  // namespace tabian
