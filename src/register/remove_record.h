// Removing one record from the current year: after the operator confirms, both year files are
// copied without it, the data file first, and the copies take the files' places; the records
// behind it move down by one, so the pair stays in step and the numbers stay dense.
#pragma once

#include "platform/pc/dosfile.h"

namespace tabian {

// Asks, then removes RecordNumber k from DataFile and IndexFile. The caller has closed both; on
// return both are open, the index positioned at the record the caller's scan reads next: k after
// a removal (the former record k + 1 stands there now), k + 1 when the operator kept the record
// or the removal could not be completed. True when the record is gone.
bool RemoveRecord(int k);

// The copy itself, without the screens: true when position k is gone from both files. A failure
// before the data file's copy takes its place leaves both files as they were; after it, the index
// is made again from the data file, so the pair is in step either way. The copies are written in
// TEMP.NME (data) and TEMP.DTA (index), which are gone afterwards.
bool RemoveFromYearFiles(int k, IoMode mode);

}  // namespace tabian
