// The help pages shipped beside the program: the translations must keep the English page's
// sections, anchors and stylesheet, so a link into any section works in every language.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string ReadPage(const std::string& name)
{
    std::ifstream in(std::string(QUILLABY_RESOURCES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> Matches(const std::string& text, const std::regex& pattern)
{
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.insert((*it)[1]);
    return found;
}

std::string Stylesheet(const std::string& page)
{
    const size_t begin = page.find("<style>");
    const size_t end = page.find("</style>");
    return begin == std::string::npos || end == std::string::npos ? "" : page.substr(begin, end - begin);
}

TEST(HelpPages, TranslationsKeepTheSectionsAnchorsAndStylesheetOfTheEnglishPage)
{
    const std::regex ids(R"re(\bid="([^"]+)")re");
    const std::regex links(R"re(href="#([^"]+)")re");
    const std::string english = ReadPage("Quillaby_Help_en.html");
    ASSERT_FALSE(english.empty());
    const std::set<std::string> sections = Matches(english, ids);
    ASSERT_GE(sections.size(), 15u);

    const struct {
        const char* file;
        const char* lang;
    } pages[] = {{"Quillaby_Help_en.html", "en"}, {"Quillaby_Help_ja.html", "ja"}, {"Quillaby_Help_zh_CN.html", "zh-CN"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.file);
        const std::string text = ReadPage(page.file);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.find(std::string("<html lang=\"") + page.lang + "\">"), std::string::npos);
        EXPECT_EQ(Matches(text, ids), sections);
        for (const std::string& target : Matches(text, links)) EXPECT_EQ(sections.count(target), 1u) << target;
        EXPECT_EQ(Stylesheet(text), Stylesheet(english));
        EXPECT_NE(text.rfind("</html>"), std::string::npos);
    }
}

} // namespace
