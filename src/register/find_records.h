// Finding records by the beginning of a name (main-menu item 3): the first record whose first
// name, last name or full name begins with the text typed is shown in the record form, and from
// there every later record of the file, in file order, one by one. At each shown record the
// operator changes fields, prints a certificate, removes the record, goes on, or stops.
#pragma once

#include "records/records.h"
#include "text/counted_string.h"

namespace tabian {

// Asks for a name, searches and browses, and asks again until "0".
void FindRecords();
// One run over the index file for the search text t.
void SearchAndBrowse(CountedString t);
// The record matches t when the full name (first name, a space, last name), the first name or
// the last name begins with t, code for code.
bool NameMatches(const IndexRecord& index, const CountedString& t);

}  // namespace tabian
