/*
 * Builds the texts the system table shows: LineText puts "line N" and a colon before a message,
 * OneLineCaption folds a multi-line caption into one line, and SystemFaultSummary shows the first
 * tree error, or else the first row error, followed by a count of the rest. A line break becomes a
 * blank except between two wide characters.
 */
#include "data/SystemText.h"

namespace {

bool IsAscii(char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; }

// The code point of the UTF-8 character that starts at `at` (0 at the end or on a bad byte).
char32_t CodePointAt(const std::string& text, size_t at)
{
    if (at >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte sets the length: below 0x80 one byte, 0xC0–0xDF two, 0xE0–0xEF three, 0xF0 and
    // up four; a continuation byte gives 0.
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + static_cast<size_t>(length) > text.size()) return 0;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[at + static_cast<size_t>(k)]) & 0x3F);
    return c;
}

// Ideographs, kana, CJK punctuation and full-width forms: the characters that run on without
// blanks. "90°" and "Σ" do not count.
bool IsWide(char32_t c) { return (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF); }

} // namespace

std::string LineText(const TReporter& texts, size_t line, const std::string& text)
{
    return WithArguments(texts.Text(kTextLineNumber), {std::to_string(line)}) + texts.Text(kTextColon) + text;
}

std::string OneLineCaption(const std::string& caption)
{
    std::string out;
    out.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '\n') {
            out += caption[i];
            continue;
        }
        size_t before = out.size();
        while (before > 0 && (static_cast<unsigned char>(out[before - 1]) & 0xC0) == 0x80) --before;
        // A break at either end of the caption reads code point 0 on that side, which is not wide,
        // so it still becomes a blank.
        const bool wide = before > 0 && IsWide(CodePointAt(out, before - 1)) && IsWide(CodePointAt(caption, i + 1));
        if (!wide) out += ' ';
    }
    return out;
}

std::string AfterCaption(const std::string& lead, const std::string& text)
{
    if (lead.empty()) return text;
    // A blank follows only an ASCII last byte, so a lead ending in a CJK character runs straight
    // into the text.
    return lead + (IsAscii(lead.back()) ? " " : "") + text;
}

std::string ColumnCaption(const TReporter& texts, TSystemColumn column)
{
    return OneLineCaption(texts.Text(kTextFirstCaption + static_cast<int>(column)));
}

std::string SystemFaultSummary(const TSystemResult& result, const TReporter& texts)
{
    auto more = [&](size_t count) { return count ? WithArguments(texts.Text(kTextMore), {std::to_string(count)}) : ""; };
    if (!result.treeErrors.empty())
        return AfterCaption(texts.Text(kTextTreeFirst), result.treeErrors.front()) + more(result.treeErrors.size() - 1);
    if (result.errorCount == 0) return {};  // every row sound: no need to look at each
    for (const TSystemSectionResult& s : result.sections)
        if (!s.error.empty()) return s.error + more(result.errorCount > 0 ? result.errorCount - 1 : 0);
    return {};
}
