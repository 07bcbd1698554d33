#include "data/TextFile.h"

#include "platform/AtomicFile.h"
#include "platform/Utf8.h"

#include <new>
#include <stdexcept>

namespace {

bool HoldsControlBytes(const std::string& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) <= 8) return true;
    return false;
}

void SplitLines(std::string text, std::vector<std::string>& lines)
{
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
}

} // namespace

int ReadTextLines(const std::string& path, std::vector<std::string>& lines, TReadKind kind)
{
    if (path.empty()) return 0;
    try {
        std::string bytes;
        switch (ReadRegularFile(path, kLargestReadFile, bytes, kind)) {
        case TReadOutcome::Read: break;
        case TReadOutcome::TooLarge: return -2;
        default: return 0;
        }
        if (HoldsControlBytes(bytes)) return -1;
        SplitLines(std::move(bytes), lines);
        return 1;
    } catch (const std::bad_alloc&) {
        return -2;
    } catch (const std::length_error&) {
        return -2;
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
