#pragma once
#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <vector>

// Reads comma-separated records one at a time: fields in double quotes may hold commas,
// doubled quotes and line breaks; lines end in LF, CR LF or CR; a UTF-8 byte-order mark at
// the start is dropped; blanks around unquoted fields are dropped; blank lines are skipped.
// Fields are always valid UTF-8: after a byte-order mark a stray byte becomes U+FFFD;
// without one, the file is UTF-8 when its first non-ASCII field is, Windows-1252 otherwise.
// Only the record being read is held, so memory does not grow with the length of the file.
struct TCsvRecord {
    size_t line = 0;  // 1-based line on which the record starts
    std::vector<std::string> fields;
    // Set when the record breaks the quoting rules (a quote inside an unquoted field, text
    // after a closing quote): the fields are then empty, the rest of the line the fault is on
    // belongs to it, and reading goes on at the next line.
    std::string error;
};

// Called for every record in file order; returning false stops the reading.
using TCsvRecordHandler = std::function<bool(const TCsvRecord& record)>;

struct TCsvReadResult {
    bool ok = true;
    std::string error;  // why the reading stopped, naming the line
};

// A record that runs on for more than `maxRecordBytes` (a quote left open swallowing the
// rest of the file) stops the reading with an error instead of growing without bound.
TCsvReadResult ReadCsv(std::istream& in, const TCsvRecordHandler& onRecord, size_t maxRecordBytes = 1 << 20);
