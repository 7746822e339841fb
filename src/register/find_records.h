// Finding records (main-menu item 3): the records a search text matches are shown one by one in
// the record form, in file order, with their count in the heading. At each shown record the
// operator changes fields, prints a certificate, removes the record, goes on, or stops.
#pragma once

#include <vector>

#include "records/records.h"
#include "text/counted_string.h"

namespace tabian {

// Asks for a name, searches and browses, and asks again until "0".
void FindRecords();
// One run over the matches of the search text t.
void SearchAndBrowse(CountedString t);
// The RecordNumbers t matches, in file order: "#" and a number the record of that number
// (RecordNumber + 1); digits alone the records of that student number; any other text the records
// whose full name (first name, a space, last name) holds it anywhere, code for code. Reads
// DataFile and IndexFile, which the caller has opened; leaves them open.
std::vector<int> FindMatches(const CountedString& t);
// The full name of an IndexRecord's bytes holds t.
bool NameHolds(const IndexRecordBytes& index, const CountedString& t);

}  // namespace tabian
