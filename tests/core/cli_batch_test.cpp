// quillaby-cli batch, run as a script would run it on small tables.
#include "calc/NumberFormat.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct TRun {
    int status = -1;
    std::string out, err;
};

std::string Folder() { return std::string(std::getenv("HOME") ? std::getenv("HOME") : "/tmp"); }

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string WriteFile(const std::string& name, const std::string& text)
{
    const std::string path = Folder() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TRun Batch(const std::string& arguments)
{
    const std::string err = Folder() + "/stderr.txt";
    const std::string command = std::string(QUILLABY_BIN_DIR) + "/quillaby-cli batch --styles " + QUILLABY_TEST_DATA +
                                "/sizing_styles.cfg --catalogue " + QUILLABY_TEST_DATA + "/sizing_catalogue.dat " +
                                arguments + " 2>" + err;
    TRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = Slurp(err);
    return run;
}

std::vector<std::vector<std::string>> CsvLines(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields;
        std::string field;
        bool quoted = false;
        for (char c : line) {
            if (c == '"') quoted = !quoted;
            else if (c == ',' && !quoted) fields.push_back(field), field.clear();
            else field += c;
        }
        fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

// Style 0 sizes SGP 15, 20, 25 by limits in L/min and mmAq/m: 60 L/min takes 25.
const char* kTable = "\xEF\xBB\xBFsection,flow,fixture_units,curve,length,note\r\n"
                     "\"Riser A, floor 1\",60,,,10,first\r\n"
                     "Riser A floor 2,sixty,,,10,\r\n"
                     "\r\n"
                     "Branch 3,,2,valve,4.5,\r\n"
                     "Main,5000,,,1,too much\r\n";

TEST(CliBatch, SizesEveryReadableRowAndReportsTheRestByLine)
{
    const TRun run = Batch(WriteFile("sections.csv", kTable));
    EXPECT_EQ(run.status, 3) << run.out << run.err;
    const auto rows = CsvLines(run.out);
    ASSERT_EQ(rows.size(), 6u) << run.out;  // header, four rows, total
    EXPECT_EQ(rows[0][0], "line");
    EXPECT_EQ(rows[0][6], "design_flow [L/min]");

    EXPECT_EQ(rows[1][0], "2");
    EXPECT_EQ(rows[1][1], "Riser A, floor 1");
    EXPECT_EQ(rows[1][7], "25");
    EXPECT_EQ(rows[1][11], "sized");

    EXPECT_EQ(rows[2][0], "3");
    EXPECT_EQ(rows[2][11], "error");
    EXPECT_NE(rows[2][12].find("flow"), std::string::npos);

    EXPECT_EQ(rows[3][0], "5");  // the blank line still counts
    EXPECT_EQ(rows[3][6], "34.7");  // 2 fixture units on the valve curve
    EXPECT_EQ(rows[3][7], "20");
    EXPECT_EQ(rows[3][11], "sized");

    EXPECT_EQ(rows[4][7], "not found");
    EXPECT_EQ(rows[4][11], "not found");

    // The total sums the losses over the lengths of the sized rows.
    double a = 0, b = 0, total = 0;
    ASSERT_TRUE(ParseNumber(rows[1][10], a));
    ASSERT_TRUE(ParseNumber(rows[3][10], b));
    ASSERT_TRUE(ParseNumber(rows[5][10], total));
    EXPECT_EQ(rows[5][1], "Total");
    EXPECT_NEAR(total, a + b, (a + b) * 1e-3);

    EXPECT_NE(run.err.find("line 3: The flow is not a number"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 1: Column not known, ignored: \"note\""), std::string::npos) << run.err;
}

TEST(CliBatch, JsonHoldsTheSameRowsAndTheTotal)
{
    const TRun run = Batch(WriteFile("sections.csv", kTable) + " --json");
    EXPECT_EQ(run.status, 3);
    const auto j = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << run.out;
    EXPECT_EQ(j["units"]["length_loss"], "mmAq");
    ASSERT_EQ(j["rows"].size(), 4u);
    EXPECT_EQ(j["rows"][0]["size"], "25");
    EXPECT_EQ(j["rows"][1]["line"], 3);
    EXPECT_EQ(j["rows"][1]["status"], "error");
    EXPECT_EQ(j["total"]["rows"], 4);
    EXPECT_EQ(j["total"]["sized"], 2);
    EXPECT_EQ(j["total"]["errors"], 1);
}

TEST(CliBatch, ExitStatusTellsWhetherEveryRowWasSized)
{
    struct Case {
        const char* what;
        std::string text;
        int status;
        const char* err;  // part of what standard error says, or ""
    };
    const Case cases[] = {
        {"every row sized", "section,flow\nA,60\nB,5\n", 0, ""},
        {"header only", "section,flow\n", 0, ""},
        {"empty file", "", 1, "empty"},
        {"no header", "A1,60\nA2,70\n", 1, "line 1: The first line must name the columns"},
        {"quote left open", "section,flow\nA,60\nB,\"70\nC,80\n", 1, "line 3"},
    };
    for (const Case& c : cases) {
        const TRun run = Batch(WriteFile("case.csv", c.text));
        EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.out << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.what << ": " << run.err;
    }
    const TRun missing = Batch(Folder() + "/no-such-file.csv");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot be opened"), std::string::npos);
}

// The tables: every row comes out once, on its own line number, for LF, CR LF and
// CR line ends, with one stray quote among 10,001 rows.
TEST(CliBatch, EveryRowOnceWithItsLineNumber)
{
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        std::string text = "section,flow" + end;
        for (int i = 0; i <= 10000; ++i) text += (i == 7000 ? "S7000,6\"0" : "S" + std::to_string(i) + ",60") + end;
        const TRun run = Batch(WriteFile("rows.csv", text));
        EXPECT_EQ(run.status, 3) << run.err.substr(0, 200);
        const auto rows = CsvLines(run.out);
        ASSERT_EQ(rows.size(), 10001u + 2) << "line end " << end.size();  // header, rows, total
        size_t errors = 0;
        for (size_t k = 1; k <= 10001; ++k) {
            ASSERT_EQ(rows[k][0], std::to_string(k + 1)) << "line end " << end.size();
            if (rows[k][11] == "error") ++errors;
            else ASSERT_EQ(rows[k][1], "S" + std::to_string(k - 1));
        }
        EXPECT_EQ(errors, 1u);
        EXPECT_EQ(rows[7001][11], "error");
    }
}

// A table cut short by a read error must not look whole: no total row, no JSON that parses.
TEST(CliBatch, AReadErrorLeavesNoCompleteLookingOutput)
{
    const std::string file = WriteFile("open.csv", "section,flow\nA,60\nB,\"70\nC,80\n");
    TRun run = Batch(file);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("\r\n2,A,"), std::string::npos) << run.out;  // the rows before the fault
    EXPECT_EQ(run.out.find("Total"), std::string::npos) << run.out;
    run = Batch(file + " --json");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(nlohmann::json::parse(run.out, nullptr, false).is_discarded()) << run.out;
}

TEST(CliBatch, InputsThatAreNotPlainTables)
{
    // Windows-1252 text, as an 8-bit editor saves it, gives valid JSON.
    TRun run = Batch(WriteFile("cp1252.csv", "section,flow\nCaf\xE9 \x80,60\n") + " --json");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto j = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << run.out;
    EXPECT_EQ(j["rows"][0]["section"], "Caf\xC3\xA9 \xE2\x82\xAC");

    // A folder is named as one.
    run = Batch(Folder());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("is a folder"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");

    // A length so long that its loss is no number is refused like a length that is no number.
    run = Batch(WriteFile("long.csv", "section,flow,length\nA,60,1e308\nB,60,10\n"));
    EXPECT_EQ(run.status, 3);
    const auto rows = CsvLines(run.out);
    ASSERT_EQ(rows.size(), 4u) << run.out;
    EXPECT_EQ(rows[1][11], "error");
    EXPECT_EQ(rows[1][10], "");
    EXPECT_EQ(rows[2][11], "sized");
    EXPECT_EQ(rows[3][10], rows[2][10]);  // the total holds only the finite loss
    EXPECT_EQ(run.out.find("INF"), std::string::npos) << run.out;
}

} // namespace
