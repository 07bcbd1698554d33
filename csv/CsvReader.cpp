#include "csv/CsvReader.h"

#include "platform/Utf8.h"

#include <csv.h>

#include <array>
#include <cstring>
#include <memory>

namespace {

// How the bytes of the fields become text. With a byte-order mark the file is UTF-8 and a
// stray byte becomes U+FFFD; without one, the first field holding a byte above 127 decides
// for the whole file, as for a style file: valid UTF-8 means UTF-8, anything else means
// Windows-1252. Decided by one field, not the whole file, so memory stays with the record.
enum class TEncoding { Undecided, Utf8, Windows1252 };

struct TParserState {
    const TCsvRecordHandler* handler = nullptr;
    TCsvRecord record;
    TEncoding encoding = TEncoding::Undecided;
    size_t line = 1;           // line of the text being fed
    size_t recordStart = 0;    // line the open record started on; 0 when none is open
    bool recordEnded = false;  // a record ended while the current piece was fed
    bool stopped = false;      // the handler asked to stop
};

bool IsAscii(const char* p, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80) return false;
    return true;
}

void OnField(void* data, size_t length, void* context)
{
    auto& s = *static_cast<TParserState*>(context);
    const char* text = static_cast<const char*>(data);
    if (!text) length = 0;
    if (IsAscii(text, length)) {
        s.record.fields.emplace_back(text, length);
        return;
    }
    const std::string_view bytes(text, length);
    if (s.encoding == TEncoding::Undecided) s.encoding = IsValidUtf8(bytes) ? TEncoding::Utf8 : TEncoding::Windows1252;
    s.record.fields.push_back(s.encoding == TEncoding::Utf8 ? ValidUtf8(bytes) : Windows1252ToUtf8(bytes));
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

// Offset of the first CR or LF in p[0..n), or n.
size_t LineEnd(const char* p, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (p[i] == '\r' || p[i] == '\n') return i;
    return n;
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
    bool afterCr = false;       // the last byte fed was a CR: an LF right after it ends no further line
    bool skippingRest = false;  // the rest of a broken record's line is being passed over
    std::array<char, 1 << 16> buffer{};

    while (!s.stopped && in) {
        in.read(buffer.data(), buffer.size());
        size_t n = static_cast<size_t>(in.gcount());
        if (n == 0) break;
        const char* p = buffer.data();
        if (first) {
            first = false;
            if (n >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) {
                p += 3, n -= 3;
                s.encoding = TEncoding::Utf8;
            }
        }
        // Fed one line at a time (ended by LF, CR LF or CR) so every record knows the line it
        // starts on.
        while (n > 0 && !s.stopped) {
            if (skippingRest) {
                // A broken record ends with its line, which may run on into the next read.
                const size_t rest = LineEnd(p, n);
                p += rest, n -= rest;
                if (n == 0) break;
                skippingRest = false;
            }
            size_t piece = LineEnd(p, n);
            const bool ended = piece < n;
            bool newLine = ended;
            if (ended) {
                if (p[piece] == '\n' && piece == 0 && afterCr) newLine = false;  // the LF of a CR LF cut by the read
                if (p[piece] == '\r' && piece + 1 < n && p[piece + 1] == '\n') ++piece;
                ++piece;
            }
            afterCr = p[piece - 1] == '\r';
            s.recordEnded = false;
            if (s.recordStart == 0 && !OnlyLineBreaks(p, piece)) s.recordStart = s.line;
            const size_t parsed = csv_parse(parser.get(), p, piece, OnField, OnRecordEnd, &s);
            if (parsed != piece) {
                if (csv_error(parser.get()) != CSV_EPARSE)
                    return {false, "line " + std::to_string(s.line) + ": " + csv_strerror(csv_error(parser.get()))};
                // The broken record goes on to the end of the line the fault is on; reading
                // resumes on the next line with a fresh parser.
                TCsvRecord broken;
                broken.line = s.recordStart ? s.recordStart : s.line;
                broken.error = "a double quote is out of place; a field holding quotes, commas or line "
                               "breaks must be enclosed in double quotes, with its quotes doubled";
                if (!onRecord(broken)) s.stopped = true;
                csv_free(parser.get());
                if (csv_init(parser.get(), options) != 0) return {false, "The CSV reader cannot go on: out of memory."};
                s.record.fields.clear();
                s.recordStart = 0;
                recordBytes = 0;
                afterCr = false;
                skippingRest = true;
                p += parsed, n -= parsed;
                continue;
            }
            recordBytes = s.recordEnded ? 0 : recordBytes + piece;
            if (recordBytes > maxRecordBytes)
                return {false, "line " + std::to_string(s.recordStart) + ": the record runs on for more than " +
                                   std::to_string(maxRecordBytes) + " bytes (is a quote left open?)"};
            if (newLine) ++s.line;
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
