// Adding records: main-menu item 1 appends new persons to the end of the current year's files
// (globals.h), one after another, until "0" is typed as a first name.
#pragma once

#include <cstdint>

#include "records/records.h"

namespace tabian {

// The most the room-left panel shows: its line has room for five digits, and a year holds fewer.
constexpr std::int64_t MaxRoomShown = 99999;

// How many record pairs (226 bytes each) fit in freeBytes; 0 for a drive that cannot be asked
// (-1), capped at MaxRoomShown.
std::int64_t RoomLeft(std::int64_t freeBytes);
// The room left on the current drive in a panel, for two seconds.
void ShowRoomLeft();
// Writes the record pair at position n of both files and puts it on the disk. A failure cuts
// both files back to n records and asks whether to retry; false when the operator gives up, or
// when another copy holds the folder now (nothing is written). Where the folder's lock had been
// lost for a while, another copy may have added records meanwhile: n becomes the count the files
// hold now, and the pair goes behind them.
bool AppendRecordPair(const PersonRecord& person, const IndexRecord& index, int& n);
// The operation of main-menu item 1.
void AddRecords();

}  // namespace tabian
