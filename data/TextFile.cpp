#include "data/TextFile.h"

#include "platform/AtomicFile.h"
#include "platform/Utf8.h"

#include <new>
#include <stdexcept>

namespace {

void AppendUtf8(std::string& out, unsigned code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Windows1252ToUtf8(const std::string& s)
{
    // 0x80..0x9F differ from Latin-1; undefined positions keep their Latin-1 meaning.
    static const unsigned short k80[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        AppendUtf8(out, c >= 0x80 && c < 0xA0 ? k80[c - 0x80] : c);
    }
    return out;
}

} // namespace

int CheckTextFile(const std::string& path)
{
    if (path.empty()) return 0;
    std::string bytes;
    if (ReadRegularFile(path, kLargestReadFile, bytes) != TReadOutcome::Read) return 0;
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) <= 8) return -1;
    return 1;
}

bool LoadTextLines(const std::string& path, std::vector<std::string>& lines)
{
    try {
        std::string text;
        if (ReadRegularFile(path, kLargestReadFile, text) != TReadOutcome::Read) return false;
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
            text = ValidUtf8(std::string_view(text).substr(3));
        else if (!IsValidUtf8(text))
            text = Windows1252ToUtf8(text);
        size_t start = 0;
        const size_t n = text.size();
        for (size_t i = 0; i < n; ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                lines.emplace_back(text, start, i - start);
                if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
                start = i + 1;
            }
        }
        if (start < n) lines.emplace_back(text, start, n - start);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

bool WriteTextFileAtomic(const std::string& path, const std::vector<std::string>& lines, std::string* error)
{
    std::string data = "\xEF\xBB\xBF";
    for (const std::string& line : lines) {
        data += line;
        data += "\r\n";
    }
    return WriteFileAtomically(path, data, error);
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}
