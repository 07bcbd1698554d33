#include "csv/CsvReader.h"

#include <csv.h>

#include <array>
#include <cstring>
#include <memory>

namespace {

struct TParserState {
    const TCsvRecordHandler* handler = nullptr;
    TCsvRecord record;
    size_t line = 1;           // line of the text being fed
    size_t recordStart = 0;    // line the open record started on; 0 when none is open
    bool recordEnded = false;  // a record ended while the current piece was fed
    bool stopped = false;      // the handler asked to stop
};

void OnField(void* data, size_t length, void* context)
{
    auto& s = *static_cast<TParserState*>(context);
    s.record.fields.emplace_back(static_cast<const char*>(data), data ? length : 0);
}

void OnRecordEnd(int, void* context)
{
    auto& s = *static_cast<TParserState*>(context);
    s.recordEnded = true;
    s.record.line = s.recordStart ? s.recordStart : s.line;
    s.recordStart = 0;
    if (!s.stopped && !(*s.handler)(s.record)) s.stopped = true;
    s.record.fields.clear();
}

struct TParserDeleter {
    void operator()(csv_parser* p) const
    {
        csv_free(p);
        delete p;
    }
};

bool OnlyLineBreaks(const char* p, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (p[i] != '\r' && p[i] != '\n') return false;
    return true;
}

} // namespace

TCsvReadResult ReadCsv(std::istream& in, const TCsvRecordHandler& onRecord, size_t maxRecordBytes)
{
    TCsvReadResult result;
    std::unique_ptr<csv_parser, TParserDeleter> parser(new csv_parser);
    // Strict, so a stray quote is reported instead of read as some other text, and a quote
    // still open at the end of the file is reported too.
    const unsigned char options = CSV_STRICT | CSV_STRICT_FINI;
    if (csv_init(parser.get(), options) != 0) {
        parser.reset();
        return {false, "The CSV reader cannot start: out of memory."};
    }
    TParserState s;
    s.handler = &onRecord;
    size_t recordBytes = 0;
    bool first = true;
    std::array<char, 1 << 16> buffer{};

    while (!s.stopped && in) {
        in.read(buffer.data(), buffer.size());
        size_t n = static_cast<size_t>(in.gcount());
        if (n == 0) break;
        const char* p = buffer.data();
        if (first) {
            first = false;
            if (n >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) p += 3, n -= 3;
        }
        // Fed one line at a time so every record knows the line it starts on.
        while (n > 0 && !s.stopped) {
            const void* nl = std::memchr(p, '\n', n);
            const size_t piece = nl ? static_cast<size_t>(static_cast<const char*>(nl) - p) + 1 : n;
            s.recordEnded = false;
            if (s.recordStart == 0 && !OnlyLineBreaks(p, piece)) s.recordStart = s.line;
            if (csv_parse(parser.get(), p, piece, OnField, OnRecordEnd, &s) != piece) {
                if (csv_error(parser.get()) != CSV_EPARSE)
                    return {false, "line " + std::to_string(s.line) + ": " + csv_strerror(csv_error(parser.get()))};
                // The rest of this line is dropped with the broken record; the next line starts afresh.
                TCsvRecord broken;
                broken.line = s.recordStart ? s.recordStart : s.line;
                broken.error = "a double quote is out of place; a field holding quotes, commas or line "
                               "breaks must be enclosed in double quotes, with its quotes doubled";
                if (!onRecord(broken)) s.stopped = true;
                csv_free(parser.get());
                if (csv_init(parser.get(), options) != 0) return {false, "The CSV reader cannot go on: out of memory."};
                s.record.fields.clear();
                s.recordStart = 0;
                s.recordEnded = true;
            }
            recordBytes = s.recordEnded ? 0 : recordBytes + piece;
            if (recordBytes > maxRecordBytes)
                return {false, "line " + std::to_string(s.recordStart) + ": the record runs on for more than " +
                                   std::to_string(maxRecordBytes) + " bytes (is a quote left open?)"};
            if (nl) ++s.line;
            p += piece;
            n -= piece;
        }
    }
    if (s.stopped) return result;
    if (in.bad()) return {false, "The file cannot be read to its end."};
    const size_t openLine = s.recordStart;
    if (csv_fini(parser.get(), OnField, OnRecordEnd, &s) != 0)
        return {false, "line " + std::to_string(openLine) + ": a quoted field is not closed before the end of the file"};
    return result;
}
