// Sizing a tree of sections: the tree rules, demand summed downstream, sizes, equivalent
// lengths, pressures, margins and the critical path, budget mode, and the bad input of a
// section table.
#include "calc/FixtureUnits.h"
#include "calc/Hydraulics.h"
#include "calc/NumberFormat.h"
#include "data/FixtureLibrary.h"
#include "data/StyleApply.h"
#include "data/SystemSizing.h"
#include "data/SystemText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// SGP-like sizes with round inside diameters: 16, 22, 28, 35, 41, 53 mm.
TPipeCatalogue Catalogue()
{
    TPipeMaterial sgp;
    sgp.Code = "SGP";
    sgp.SizeLabels = {"15", "20", "25", "32", "40", "50"};
    sgp.OuterDiameters = {"21.0", "27.0", "34.0", "42.0", "48.0", "61.0"};
    sgp.WallThicknesses = {"2.5", "2.5", "3.0", "3.5", "3.5", "4.0"};
    return {sgp};
}

constexpr double kKPaPerMAq = 9.80665;
constexpr double kKPaPerPsi = 6.894757293168361;

struct TSystemFixture : ::testing::Test {
    TSizingState state;
    TStyleList styles{NewStyle("limits")};
    TReporter::Default texts;
    TSystemSettings settings;
    std::vector<TSystemSection> sections;

    void SetUp() override
    {
        styles[0].LossUnit = "1";  // mmAq/m; limits 80..300 mmAq/m, at most 2.0 m/s, L/min
        Apply();
    }
    void Apply()
    {
        ASSERT_TRUE(ApplyStyle(state, styles, 0, Catalogue(), "").applied);
        settings = DefaultSystemSettings(state, 300);
    }
    // Reads a table whose header is given in full; fails the test when it does not read.
    void Read(const std::string& text)
    {
        std::istringstream in(text);
        const TSectionTableRead read = ReadSectionTable(in, texts, sections);
        ASSERT_TRUE(read.ok) << read.error;
    }
    TSystemResult Size() { return SizeSystem(sections, state, settings, texts); }
    double Inner(const TSystemSectionResult& r) const { return state.sizes[static_cast<size_t>(r.sizeIndex)].innerMetres; }
    double Q(const TSystemSectionResult& r) const { return r.designFlow / 60000; }  // L/min to m³/s
};

// The load curve's flow as the entry field shows it: three significant digits.
double CurveFlow(double units, bool valves)
{
    double flow = 0;
    EXPECT_TRUE(ParseNumber(FormatSignificant(FixtureUnitsToFlow(units, valves), 3), flow));
    return flow;
}

const std::string kHeader = "section,from,fixture_units,curve,flow,length,rise,elbow90,elbow45,tee_run,tee_branch,"
                            "gate_valve,ball_valve,globe_valve,check_valve,extra_length,device_loss,min_pressure\n";

TEST_F(TSystemFixture, TreeFaultsFailTheWholeRunByLine)
{
    struct Case {
        const char* what;
        std::string table;  // section,from,fixture_units,curve,flow
        std::string error;  // the first tree error, in full up to the quoted part
    };
    const Case cases[] = {
        {"missing id", "section,from,fixture_units,curve\nA,,5,tank\n,A,3,tank\n", "line 3: The section has no id"},
        {"duplicate id", "section,from,fixture_units,curve\nA,,5,tank\nB,A,3,tank\nA,B,2,tank\n",
         "line 4: The section id is used twice; it was first used on line 2: \"A\""},
        {"unknown from", "section,from,fixture_units,curve\nA,,5,tank\nB,X,3,tank\n",
         "line 3: No section has the id that from names: \"X\""},
        {"loop of two, reported at its first line", "section,from,fixture_units,curve\nR,,1,tank\nA,B,5,tank\nB,A,3,tank\n",
         "line 3: The section is fed from itself through a loop: \"A\" → \"B\" → \"A\""},
        {"fed from itself", "section,from,fixture_units,curve\nR,,1,tank\nA,A,5,tank\n",
         "line 3: The section is fed from itself through a loop: \"A\" → \"A\""},
        {"no demand below a branch", "section,from,fixture_units,curve,flow\nA,,5,tank,\nB,A,,,\nC,B,,,0\n",
         "line 3: Neither fixture units nor a flow lie at or below the section \"B\""},
    };
    for (const Case& c : cases) {
        Read(c.table);
        const TSystemResult r = Size();
        EXPECT_EQ(r.status, TSystemStatus::TreeError) << c.what;
        ASSERT_FALSE(r.treeErrors.empty()) << c.what;
        EXPECT_EQ(r.treeErrors[0], c.error) << c.what;
        EXPECT_EQ(r.critical, -1) << c.what;
        for (const TSystemSectionResult& s : r.sections) EXPECT_EQ(s.sizeIndex, -1) << c.what;
    }

    // A section below a loop is not part of the loop; a bad fixture-unit cell is a fault of
    // its row, not a section without demand.
    Read("section,from,fixture_units,curve\nR,,1,tank\nA,B,,\nB,A,,\nC,A,3,tank\nD,R,x,tank\n");
    const TSystemResult r = Size();
    ASSERT_EQ(r.treeErrors.size(), 1u);
    EXPECT_EQ(r.treeErrors[0].rfind("line 3: ", 0), 0u) << r.treeErrors[0];
}

// A module's texts as a window shows them: its line, colon and column captions, never the
// English words or the header's column names; a status line names a tree fault once.
TEST_F(TSystemFixture, MessagesAreInTheLanguageOfTheTexts)
{
    class TJapanese : public TReporter {
    public:
        void Error(const std::string&) override {}
        std::string Text(int number) const override
        {
            static const std::map<int, std::string> texts{
                {941, "%1 行目"}, {947, "："}, {1003, "区間に ID がありません"}, {1008, "数値ではありません："},
                {1205, "管長"}, {1215, "追加\n相当長"}, {1292, "計算しません："}, {1600, "（ほか %1 件）"}};
            const auto it = texts.find(number);
            return it != texts.end() ? it->second : EnglishText(number);
        }
    } japanese;
    Read("section,from,fixture_units,curve,length,extra_length\nR,,4,tank,x,\nA,R,4,tank,,y\nB,R,4,tank,z,\n");
    TSystemResult r = SizeSystem(sections, state, settings, japanese);
    EXPECT_EQ(r.sections[0].error, "2 行目：管長：数値ではありません： \"x\"");
    EXPECT_EQ(r.sections[1].error, "3 行目：追加相当長：数値ではありません： \"y\"");
    EXPECT_EQ(SystemFaultSummary(r, japanese), "2 行目：管長：数値ではありません： \"x\"（ほか 2 件）");

    Read("section,from,fixture_units,curve\nR,,1,tank\n,R,1,tank\n,R,1,tank\n");
    r = SizeSystem(sections, state, settings, japanese);
    EXPECT_EQ(SystemFaultSummary(r, japanese), "計算しません：3 行目：区間に ID がありません（ほか 1 件）");
    r = Size();
    EXPECT_EQ(SystemFaultSummary(r, texts), "Nothing is computed until the tree is whole: line 3: The section has no id (1 more)");
    EXPECT_EQ(SystemFaultSummary(TSystemResult{}, texts), "");

    for (auto [caption, line] : {std::pair{"Extra equiv.\nlength", "Extra equiv. length"}, {"区間\n損失", "区間損失"},
                                 {"所需最低\n工作压力", "所需最低工作压力"}, {"Σ 器具\nFU", "Σ 器具 FU"}, {"90°\nelbows", "90° elbows"},
                                 {"最低必要\n圧力", "最低必要圧力"}, {"a\n", "a "}})
        EXPECT_EQ(OneLineCaption(caption), line);
}

TEST_F(TSystemFixture, FixtureUnitsAreSummedDownstreamThenTurnedIntoAFlow)
{
    Read("section,from,fixture_units,curve,flow,length\n"
         "R,,,,,10\n"
         "A,R,10,tank,,5\n"
         "B,R,5,valve,,5\n"
         "C,B,,,20,5\n"
         "D,B,3,tanks,,5\n");
    const TSystemResult r = Size();
    ASSERT_EQ(r.status, TSystemStatus::Ok) << r.sections[0].error;
    const TSystemSectionResult &R = r.sections[0], &A = r.sections[1], &B = r.sections[2], &C = r.sections[3];
    EXPECT_EQ(R.valveUnits, 5);
    EXPECT_EQ(R.tankUnits, 13);
    EXPECT_EQ(R.continuousFlow, 20);
    EXPECT_TRUE(R.valveCurve) << "valve fixture units downstream put the whole riser on the valve curve";
    EXPECT_DOUBLE_EQ(R.designFlow, CurveFlow(18, true) + 20);
    EXPECT_NE(R.designFlow, A.designFlow + B.designFlow) << "flows are never summed";
    EXPECT_FALSE(A.valveCurve);
    EXPECT_DOUBLE_EQ(A.designFlow, CurveFlow(10, false));
    EXPECT_DOUBLE_EQ(B.designFlow, CurveFlow(8, true) + 20);
    EXPECT_DOUBLE_EQ(C.designFlow, 20);
    EXPECT_EQ(SystemRowTexts(C).curve, "");
    EXPECT_EQ(SystemRowTexts(R).curve, "valve");

    // Limits mode sizes each design flow as the sizing page does.
    for (const TSystemSectionResult& s : r.sections) {
        TSizingState page = state;
        const TSizeResult size = SizeFlow(page, GeneralNumberText(s.designFlow));
        EXPECT_EQ(s.sizeIndex, size.chosen);
        EXPECT_EQ(SystemRowTexts(s).velocity, page.velocityTexts[static_cast<size_t>(s.sizeIndex)]);
        EXPECT_EQ(SystemRowTexts(s).lossRate, page.lossTexts[static_cast<size_t>(s.sizeIndex)]);
    }
}

TEST_F(TSystemFixture, EquivalentLengthLossPressureAndMargin)
{
    // One of every fitting: 30 + 16 + 20 + 60 + 8 + 3 + 340 + 100 = 577 diameters.
    Read(kHeader + "S,,10,tank,,10,3,1,1,1,1,1,1,1,1,2.5,20,\n");
    TSystemResult r = Size();
    ASSERT_EQ(r.status, TSystemStatus::Ok) << r.sections[0].error;
    const TSystemSectionResult& s = r.sections[0];
    const double D = Inner(s);
    EXPECT_DOUBLE_EQ(s.equivalentLength, 577 * D + 2.5);
    const double rate = FrictionLoss(D, Q(s), state.calc);  // mmAq/m
    const double loss = rate * (10 + 577 * D + 2.5) / 1000 * kKPaPerMAq + 20;
    EXPECT_NEAR(s.sectionLoss, loss, 1e-9);
    EXPECT_NEAR(s.endPressure, 300 - loss - 3 * kKPaPerMAq, 1e-9);
    EXPECT_EQ(s.required, 30);
    EXPECT_NEAR(s.margin, s.endPressure - 30, 1e-9);
    EXPECT_EQ(r.critical, 0);
    EXPECT_EQ(r.path, std::vector<size_t>{0});

    // The same system in psi and in metres of water: the same pressures, converted.
    const double kPa = s.endPressure;
    for (auto [unit, perUnit] : {std::pair{TPressureUnit::Psi, kKPaPerPsi}, std::pair{TPressureUnit::MAq, kKPaPerMAq}}) {
        settings.pressureUnit = unit;
        settings.supply = 300 / perUnit;
        settings.minTank = 30 / perUnit;
        std::string device = std::to_string(20 / perUnit);
        sections[0].Field(TSystemColumn::DeviceLoss) = device;
        double deviceRead = 0;
        ParseNumber(device, deviceRead);
        r = Size();
        EXPECT_NEAR(r.sections[0].endPressure * perUnit, kPa + 20 - deviceRead * perUnit, 1e-9) << PressureUnitLabel(unit);
    }

    // Lengths in feet when the style's sizes are inches.
    styles[0].SizeUnit = "1";
    Apply();
    settings.pressureUnit = TPressureUnit::KPa;
    settings.supply = 300;
    Read(kHeader + "S,,10,tank,,10,3,2,,,,,,,,,,\n");
    r = Size();
    const TSystemSectionResult& f = r.sections[0];
    const double rateF = FrictionLoss(Inner(f), Q(f), state.calc);
    EXPECT_DOUBLE_EQ(f.equivalentLength, 60 * Inner(f) / 0.3048);
    EXPECT_NEAR(f.endPressure, 300 - rateF * (3.048 + 60 * Inner(f)) / 1000 * kKPaPerMAq - 3 * 0.3048 * kKPaPerMAq, 1e-9);
}

TEST_F(TSystemFixture, FiguresToThePrintedDigitsByHand)
{
    // 60 L/min = 0.001 m³/s. 22 mm runs at 2.63 m/s, over the style's 2.0 m/s, so 28 mm ("25"):
    // v = 0.001 / (π × 0.028² / 4) = 1.624 m/s; Hazen-Williams C 100:
    // 10.666 × 0.001^1.85 × 100^-1.85 × 0.028^-4.87 = 0.2189 m/m = 218.9 mmAq/m.
    // Equivalent length (2 × 30 + 8) × 0.028 = 1.904 m; loss 218.9 × 21.904 / 1000 × 9.80665 + 10
    // = 57.03 kPa; end 300 − 57.03 − 5 × 9.80665 = 193.9 kPa; a flow alone needs 30 kPa.
    Read("section,flow,length,rise,elbow90,gate_valve,device_loss\nS,60,20,5,2,1,10\n");
    const TSystemResult r = Size();
    ASSERT_EQ(r.status, TSystemStatus::Ok) << r.sections[0].error;
    const TSystemRowTexts t = SystemRowTexts(r.sections[0]);
    EXPECT_EQ(t.designFlow, "60.00");
    EXPECT_EQ(t.size, "25");
    EXPECT_EQ(t.velocity, "1.624");
    EXPECT_EQ(t.lossRate, "218.9");
    EXPECT_EQ(t.equivalentLength, "1.904");
    EXPECT_EQ(t.sectionLoss, "57.03");
    EXPECT_EQ(t.endPressure, "193.9");
    EXPECT_EQ(t.required, "30.00");
    EXPECT_EQ(t.margin, "163.9");
    EXPECT_EQ(t.allowableRate, "") << "limits mode has no allowable rate";
}

TEST_F(TSystemFixture, RequiredPressuresAndTheirDefaults)
{
    struct Case {
        const char* what;
        const char* sizeUnit;
        TPressureUnit unit;
        std::string row;  // fixture_units,curve,flow,min_pressure
        double required;
    };
    const Case cases[] = {
        {"metric valve", "0", TPressureUnit::KPa, "5,valve,,", 70},
        {"metric tank", "0", TPressureUnit::KPa, "5,tank,,", 30},
        {"a flow alone takes the tank default", "0", TPressureUnit::KPa, ",,20,", 30},
        {"own min_pressure", "0", TPressureUnit::KPa, "5,valve,,120", 120},
        {"inch valve: 15 psi", "1", TPressureUnit::Psi, "5,valve,,", 15},
        {"inch tank: 8 psi", "1", TPressureUnit::Psi, "5,tank,,", 8},
        {"inch valve in kPa", "1", TPressureUnit::KPa, "5,valve,,", 15 * kKPaPerPsi},
        {"metric tank in mAq", "0", TPressureUnit::MAq, "5,tank,,", 30 / kKPaPerMAq},
    };
    for (const Case& c : cases) {
        styles[0].SizeUnit = c.sizeUnit;
        Apply();
        EXPECT_EQ(settings.pressureUnit, *c.sizeUnit == '1' ? TPressureUnit::Psi : TPressureUnit::KPa) << c.what;
        settings.pressureUnit = c.unit;
        settings.minValve = DefaultRequiredPressure(state, true, c.unit);
        settings.minTank = DefaultRequiredPressure(state, false, c.unit);
        Read("section,fixture_units,curve,flow,min_pressure\nS," + c.row + "\n");
        const TSystemResult r = Size();
        EXPECT_TRUE(r.sections[0].hasRequired) << c.what;
        EXPECT_NEAR(r.sections[0].required, c.required, 1e-12) << c.what;
    }
    // A section that only carries water to others needs nothing of its own.
    Read("section,from,fixture_units,curve\nR,,,\nA,R,5,tank\n");
    EXPECT_FALSE(Size().sections[0].hasRequired);
}

TEST_F(TSystemFixture, CriticalFixtureIsNeitherTheHighestNorTheFarthest)
{
    // High: the top fixture at 12 m, short branch, tank fixtures (30 kPa).
    // Far: a long run at ground level, tank fixtures.
    // Critical: a flushometer valve at 3 m behind a filter (device loss), near the riser.
    Read("section,from,fixture_units,curve,length,rise,device_loss\n"
         "Main,,,,5,0,\n"
         "Riser,Main,,,9,9,\n"
         "Top,Riser,4,tank,3,0,\n"
         "Yard,Main,4,tank,30,0,\n"
         "Valve WC,Main,10,valve,2,3,100\n");
    const TSystemResult r = Size();
    ASSERT_EQ(r.status, TSystemStatus::Ok) << r.sections[4].error;
    ASSERT_EQ(r.critical, 4);
    EXPECT_EQ(r.path, (std::vector<size_t>{0, 4}));
    EXPECT_TRUE(r.sections[0].onCriticalPath && r.sections[4].onCriticalPath);
    EXPECT_FALSE(r.sections[1].onCriticalPath || r.sections[2].onCriticalPath || r.sections[3].onCriticalPath);
    for (size_t i : {2u, 3u}) EXPECT_GT(r.sections[i].margin, r.sections[4].margin);

    // A margin below 0 names the same critical section and fails the run.
    settings.supply = 120;
    const TSystemResult low = Size();
    EXPECT_EQ(low.status, TSystemStatus::NegativeMargin);
    EXPECT_EQ(low.critical, 4);
    EXPECT_LT(low.sections[4].margin, 0);
}

TEST_F(TSystemFixture, BudgetModeSizesTheSharedRiserForTheStrictestPath)
{
    settings.mode = TSystemMode::Budget;
    // Two fixtures off one riser: "Far" leaves less pressure per metre than "Near".
    Read("section,from,fixture_units,curve,length,rise,device_loss,elbow90\n"
         "Riser,,,,10,6,,2\n"
         "Near,Riser,6,tank,4,0,,1\n"
         "Far,Riser,6,tank,40,3,10,4\n");
    const TSystemResult r = Size();
    ASSERT_EQ(r.status, TSystemStatus::Ok) << r.sections[0].error << r.sections[1].error << r.sections[2].error;
    const TSystemSectionResult &riser = r.sections[0], &near = r.sections[1], &far = r.sections[2];
    // Each path's allowable rate, by hand, with the sizes it settled on.
    auto pathLength = [&](std::initializer_list<std::pair<const TSystemSectionResult*, double>> legs) {
        double metres = 0;
        for (auto [s, length] : legs) metres += length + s->equivalentLength;
        return metres;
    };
    const double farRate = (300 - 9 * kKPaPerMAq - 10 - 30) / kKPaPerMAq * 1000 / pathLength({{&riser, 10}, {&far, 40}});
    const double nearRate = (300 - 6 * kKPaPerMAq - 30) / kKPaPerMAq * 1000 / pathLength({{&riser, 10}, {&near, 4}});
    ASSERT_LT(farRate, nearRate);
    EXPECT_NEAR(far.allowableRate, farRate, 1e-9);
    EXPECT_NEAR(near.allowableRate, nearRate, 1e-9);
    EXPECT_NEAR(riser.allowableRate, farRate, 1e-9) << "the riser takes the strictest rate of the paths through it";
    // The smallest size within the rate (and within 2.0 m/s): the next smaller one is not.
    for (const TSystemSectionResult* s : {&riser, &near, &far}) {
        EXPECT_LE(s->lossRate, s->allowableRate);
        if (s->sizeIndex > 0) {
            const double D = state.sizes[static_cast<size_t>(s->sizeIndex - 1)].innerMetres;
            EXPECT_TRUE(FrictionLoss(D, Q(*s), state.calc) > s->allowableRate || FlowVelocity(D, Q(*s)) > 2.0);
        }
    }
    EXPECT_GE(far.margin, 0);
    EXPECT_GE(near.margin, 0);
    EXPECT_GT(r.rounds, 1);
    EXPECT_LE(r.rounds, 20);

    // A path the supply cannot serve is reported; the rest is still sized.
    settings.supply = 100;
    const TSystemResult poor = Size();
    EXPECT_EQ(poor.status, TSystemStatus::NotSized);
    EXPECT_NE(poor.sections[2].error.find("line 4: The supply pressure cannot serve this fixture"), std::string::npos)
        << poor.sections[2].error;
    EXPECT_GE(poor.sections[0].sizeIndex, 0);
    EXPECT_GE(poor.sections[1].sizeIndex, 0);
    EXPECT_NEAR(poor.sections[0].allowableRate, poor.sections[1].allowableRate, 1e-9);

    // Fittings so many that the largest size's own equivalent length defeats it, while
    // without a size there is room: the sizes swing from round to round.
    settings.supply = 300;
    Read("section,fixture_units,curve,length,globe_valve\nS,6,tank,10,100000\n");
    const TSystemResult swing = Size();
    EXPECT_EQ(swing.status, TSystemStatus::NotSettled);
    EXPECT_EQ(swing.rounds, 20);
}

TEST_F(TSystemFixture, BudgetModeSizesFromTheServablePathsOnly)
{
    settings.mode = TSystemMode::Budget;
    // The riser's sum passes the load curves, so it has no flow to be sized with; the branch
    // beside the two large ones keeps a path of known length through it and is sized.
    Read("section,from,fixture_units,curve,length\nA,,,,10\nB,A,30000,tank,5\nC,A,30000,tank,5\nD,A,10,tank,5\n");
    TSystemResult r = Size();
    EXPECT_EQ(r.status, TSystemStatus::NotSized);
    EXPECT_EQ(r.sections[0].sizeIndex, -1);
    EXPECT_EQ(r.sections[0].error, "line 2: Fixture Unit is to be too large.");
    EXPECT_GE(r.sections[3].sizeIndex, 0) << r.sections[3].error;
    EXPECT_EQ(r.sections[3].error, "");
    EXPECT_NEAR(r.sections[3].allowableRate, (300 - 30) / kKPaPerMAq * 1000 / 15, 1e-9);
    // B and C carry their own message: no size of this catalogue carries 30,000 units.
    for (size_t i : {1, 2})
        EXPECT_EQ(r.sections[i].error.rfind("line " + std::to_string(i + 2) + ": No size keeps the loss rate", 0), 0u)
            << r.sections[i].error;
    // Fittings on the unsized riser leave the length of every path through it unknown.
    Read("section,from,fixture_units,curve,length,elbow90\nA,,,,10,2\nB,A,40000,tank,5,\nC,A,40000,tank,5,\n"
         "D,A,10,tank,5,\n");
    r = Size();
    EXPECT_EQ(r.sections[3].sizeIndex, -1);
    EXPECT_EQ(r.sections[3].error, "");
}

TEST_F(TSystemFixture, BudgetModeKeepsTheVelocityLimitOnAPathWithoutLength)
{
    settings.mode = TSystemMode::Budget;
    // 40 L/min: 15 (16 mm) runs at 3.3 m/s, 20 (22 mm) at 1.75 m/s within the 2.0 m/s limit.
    struct Case {
        const char* length;
        const char* elbows;
    };
    for (const Case c : {Case{"0", ""}, Case{"0.01", ""}, Case{"0", "4"}, Case{"0.01", "4"}}) {
        Read(std::string("section,from,flow,length,elbow90\nA,,40,") + c.length + "," + c.elbows + "\n");
        const TSystemResult r = Size();
        SCOPED_TRACE(std::string("length ") + c.length + ", elbows " + c.elbows);
        ASSERT_EQ(r.status, TSystemStatus::Ok) << r.sections[0].error;
        EXPECT_EQ(r.sections[0].sizeLabel, "20");
        EXPECT_LE(r.sections[0].velocity, 2.0);
        // One round chooses, the next finds the same sizes with their fittings.
        EXPECT_EQ(r.rounds, 2);
    }
    // Every size too fast: not found, with no infinite rate in the message.
    Read("section,from,flow,length\nA,,4000,0\n");
    const TSystemResult fast = Size();
    EXPECT_EQ(fast.sections[0].error, "line 2: Appropriate pipe size is not found!");
}

TEST_F(TSystemFixture, StatusOfASizedSystemWithANegativeMargin)
{
    // B needs more than the supply gives; C, fed through it, keeps it sized in budget mode.
    Read("section,from,flow,length,min_pressure\nA,,,10,\nB,A,10,5,310\nC,B,10,5,\n");
    for (const TSystemMode mode : {TSystemMode::Limits, TSystemMode::Budget}) {
        settings.mode = mode;
        const TSystemResult r = Size();
        for (const TSystemSectionResult& s : r.sections) EXPECT_GE(s.sizeIndex, 0);
        EXPECT_LT(r.sections[1].margin, 0);
        EXPECT_EQ(r.status, TSystemStatus::NegativeMargin);
    }
    EXPECT_NE(Size().sections[1].error.find("cannot serve"), std::string::npos) << "budget mode still says why";
}

TEST_F(TSystemFixture, BudgetModeReportsAnAllowableRateThatOverflows)
{
    settings.mode = TSystemMode::Budget;
    settings.supply = 1e307;
    Read("section,from,flow,length\nA,,40,10\n");
    const TSystemResult r = Size();
    EXPECT_EQ(r.status, TSystemStatus::NotSized);
    EXPECT_EQ(r.sections[0].sizeIndex, -1);
    EXPECT_EQ(r.sections[0].error, "line 2: The figures of the section run out of range");
    EXPECT_EQ(SystemRowTexts(r.sections[0]).allowableRate, "");
}

// A style that reaches the calculation without its check (no such formula, a roughness
// below 0) must not turn the formulas' −1 or NaN into losses and pressures.
TEST_F(TSystemFixture, AStyleTheFormulasCannotTakeGivesNoFigure)
{
    Read("section,from,flow,length\nA,,40,10\nB,A,20,5\n");
    const std::pair<const char*, void (*)(TSelectionStyle&)> cases[] = {
        {"formula 7", [](TSelectionStyle& s) { s.Method = "7"; }},
        {"Darcy-Weisbach, roughness -1", [](TSelectionStyle& s) { s.Method = "0"; s.WallRoughness = "-1"; }},
    };
    for (const auto& [what, change] : cases)
        for (const TSystemMode mode : {TSystemMode::Limits, TSystemMode::Budget}) {
            SCOPED_TRACE(std::string(what) + (mode == TSystemMode::Budget ? ", budget" : ", limits"));
            styles = {NewStyle("broken")};
            styles[0].LossUnit = "1";
            change(styles[0]);
            state = TSizingState{};
            Apply();
            settings.mode = mode;
            const TSystemResult r = Size();
            EXPECT_EQ(r.status, TSystemStatus::NotSized);
            for (const TSystemSectionResult& s : r.sections) {
                const TSystemRowTexts t = SystemRowTexts(s);
                EXPECT_EQ(t.lossRate + t.sectionLoss + t.endPressure + t.margin, "") << t.size;
            }
        }
}

TEST_F(TSystemFixture, BadCellsFailTheirRowAndWhatDependsOnIt)
{
    struct Case {
        const char* column;
        std::string text;
        std::string message;  // after "line 4: "
    };
    const std::string huge(1 << 20, '7');
    const Case cases[] = {
        {"length", "abc", "Length: not a number: \"abc\""},
        {"length", "-1", "Length: not a number of 0 or more: \"-1\""},
        {"length", "nan", "Length: not a number: \"nan\""},
        {"rise", "inf", "Rise: not a number: \"inf\""},
        {"extra_length", "1e999", "Extra equiv. length: not a number: \"1e999\""},
        {"elbow90", "1.5", "90° elbows: not a whole number of 0 or more: \"1.5\""},
        {"check_valve", "-2", "Check valves: not a whole number of 0 or more: \"-2\""},
        {"device_loss", "-5", "Device loss: not a number of 0 or more: \"-5\""},
        {"min_pressure", "x", "Required pressure: not a number: \"x\""},
        {"fixture_units", "-3", "Fixture units: not a number of 0 or more: \"-3\""},
        {"curve", "flush", "The curve is neither valve nor tank: \"flush\""},
        {"curve", "", "Fixture units need a curve: valve or tank"},
        {"flow", "1,5", "Flow: not a number: \"1,5\""},
        {"fixture_units", "60000", "Fixture Unit is to be too large."},
        {"length", huge, "Length: not a number: \"" + huge.substr(0, 40) + "…\""},
    };
    // Riser R feeds A and B; B feeds C. The bad cell is always in B.
    const std::string header = "section,from,fixture_units,curve,flow,length,rise,elbow90,check_valve,extra_length,"
                               "device_loss,min_pressure\n";
    for (const Case& c : cases) {
        Read(header + "R,,,,,5,,,,,,\nA,R,4,tank,,5,,,,,,\nB,R,4,tank,,5,,,,,,\nC,B,4,tank,,5,,,,,,\n");
        const auto& names = SystemColumnNames();
        const auto named = std::find(names.begin(), names.end(), std::string(c.column));
        const size_t column = static_cast<size_t>(named - names.begin());
        sections[2].fields[column] = c.text;
        const TSystemResult r = Size();
        const TSystemSectionResult &R = r.sections[0], &A = r.sections[1], &B = r.sections[2], &C = r.sections[3];
        EXPECT_EQ(r.status, TSystemStatus::NotSized) << c.column;
        EXPECT_EQ(B.error, "line 4: " + c.message) << c.column;
        EXPECT_EQ(B.errorColumn, static_cast<int>(column)) << c.column;
        EXPECT_EQ(r.errorCount, 1u) << c.column << ": " << R.error << A.error << C.error;
        // The sibling keeps its figures when the riser's demand is sound.
        const bool demandCell = column >= 2 && column <= 4;
        EXPECT_EQ(R.sizeIndex >= 0, !demandCell) << c.column;
        EXPECT_EQ(A.pressureKnown, !demandCell) << c.column;
        EXPECT_FALSE(B.pressureKnown && column != 17) << c.column;  // min_pressure leaves the pressure known
        EXPECT_EQ(C.pressureKnown, column == 17) << c.column;
        EXPECT_GE(C.sizeIndex, 0) << c.column;
        EXPECT_EQ(SystemRowTexts(B).margin, "") << c.column;
        EXPECT_NE(r.critical, 2) << c.column;
    }
}

TEST_F(TSystemFixture, TableReaderChecksTheShapeOfTheFile)
{
    struct Case {
        const char* what;
        std::string text;
        std::string error;  // empty: reads
    };
    const Case cases[] = {
        {"columns in any order, any case, BOM", "\xEF\xBB\xBF Flow , SECTION\n20,A\n", ""},
        {"no section column", "from,flow\n,20\n", "line 1: The first line must name the columns, among them section"},
        {"empty file", "", "line 1: The first line must name the columns, among them section"},
        {"column twice", "section,flow,Flow\nA,1,2\n", "line 1: A column is named twice: \"flow\""},
        {"more fields than the header", "section,flow\nA,1,2\n",
         "line 2: The line has more fields than the header names (3 > 2)"},
        {"quote out of place", "section,flow\nA\"x,1\n", "line 2: a double quote is out of place"},
        {"quote left open", "section,flow\nA,1\n\"B,2\n", "line 3: a quoted field is not closed"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        const TSectionTableRead read = ReadSectionTable(in, texts, sections);
        EXPECT_EQ(read.ok, c.error.empty()) << c.what << ": " << read.error;
        EXPECT_EQ(read.error.substr(0, c.error.size()), c.error) << c.what;
        if (!read.ok) {
            EXPECT_TRUE(sections.empty()) << c.what;
        }
    }

    std::istringstream in("section,colour,from\n\nA,x,\n\n\"B, east\",,A\n");
    TSectionTableRead read = ReadSectionTable(in, texts, sections);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.notes, std::vector<std::string>{"line 1: Column not known, ignored: \"colour\""});
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[1].line, 5u);
    EXPECT_EQ(sections[1].Field(TSystemColumn::Section), "B, east");

    // What is written reads back field for field.
    sections[1].Field(TSystemColumn::Curve) = " say \"tank\"\n";
    std::ostringstream out;
    WriteSectionTable(out, sections);
    EXPECT_EQ(out.str().rfind("\xEF\xBB\xBFsection,from,fixture_units,", 0), 0u);
    std::vector<TSystemSection> again;
    std::istringstream back(out.str());
    ASSERT_TRUE(ReadSectionTable(back, texts, again).ok);
    ASSERT_EQ(again.size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(again[i].fields, sections[i].fields);

    // More sections than a system holds: refused at the first one too many, by line.
    std::string rows = "section,fixture_units,curve\n";
    rows.reserve(kMaxSystemSections * 12);
    for (size_t i = 0; i <= kMaxSystemSections; ++i) rows += "S" + std::to_string(i) + ",1,tank\n";
    std::istringstream many(rows);
    read = ReadSectionTable(many, texts, sections);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "line " + std::to_string(kMaxSystemSections + 2) +
                              ": The table has more sections than a system may hold: " + std::to_string(kMaxSystemSections));
    EXPECT_TRUE(sections.empty());
}

TEST(FittingRatios, TheFileBesideTheProgramAndItsFaults)
{
    std::ifstream shipped(QUILLABY_RESOURCES "/Quillaby_fittings.dat", std::ios::binary);
    TFittingRatios ratios{};
    std::string error;
    ASSERT_TRUE(ReadFittingRatios(shipped, ratios, error)) << error;
    EXPECT_EQ(ratios, DefaultFittingRatios());
    EXPECT_EQ(ratios, (TFittingRatios{30, 16, 20, 60, 8, 3, 340, 100}));

    std::istringstream edited("; mine\n\nGLOBE_VALVE , 450\nelbow90,25\n");
    ASSERT_TRUE(ReadFittingRatios(edited, ratios, error)) << error;
    EXPECT_EQ(ratios, (TFittingRatios{25, 16, 20, 60, 8, 3, 450, 100}));

    for (auto [text, message] : {std::pair{"elbow90,30\nbend,12\n", "line 2: Fitting not known: \"bend\""},
                                 std::pair{"elbow90,-1\n", "line 1: The ratio L/D is not a number of 0 or more: \"-1\""},
                                 std::pair{"elbow90\n", "line 1: The ratio L/D is not a number of 0 or more: \"\""}}) {
        std::istringstream in(text);
        const TFittingRatios before = ratios;
        EXPECT_FALSE(ReadFittingRatios(in, ratios, error)) << text;
        EXPECT_EQ(error, message);
        EXPECT_EQ(ratios, before) << "a faulty file changes nothing";
    }
}

} // namespace

// Static pressure at no flow, valves and pumps at a section's start, and the static limit.
TEST_F(TSystemFixture, StaticPressureFollowsRisesValvesAndPumpsAndFlagsTheLimit)
{
    // A 20 m drop from a 300 kPa supply: 496.1 kPa at the bottom, above the 450 kPa default.
    Read("section,from,fixture_units,curve,length,rise,prv,boost\n"
         "Main,,,,5,-20,,\n"
         "Reduced,Main,4,tank,3,0,300,\n"
         "Pumped,Main,4,tank,3,10,,100\n"
         "Open valve,Main,4,tank,3,0,600,\n"
         "Pump and valve,Main,4,tank,3,0,350,100\n");
    const TSystemResult r = Size();
    const double bottom = 300 + 20 * kKPaPerMAq;
    const struct {
        size_t row;
        double staticKPa;
        bool zone, valveAbove;
    } cases[] = {
        {0, bottom, true, false},
        {1, 300, false, false},
        {2, bottom + 100 - 10 * kKPaPerMAq, true, false},
        {3, bottom, true, true},  // kept as typed: the pressure passes it
        {4, 350, false, false},   // the pump's lift, then the valve's set pressure
    };
    for (const auto& c : cases) {
        const TSystemSectionResult& s = r.sections[c.row];
        ASSERT_TRUE(s.staticKnown) << c.row;
        EXPECT_NEAR(s.staticPressure, c.staticKPa, 1e-9) << c.row;
        EXPECT_EQ(s.flag.find("needs a pressure-reducing valve or a zone") != std::string::npos, c.zone) << s.flag;
        EXPECT_EQ(s.flag.find("set above its inlet") != std::string::npos, c.valveAbove) << s.flag;
        if (!s.flag.empty()) {
            EXPECT_EQ(s.flag.rfind("line " + std::to_string(c.row + 2) + ": ", 0), 0u) << s.flag;
        }
        EXPECT_TRUE(s.error.empty()) << s.error;
    }
    // Flowing pressures take the same valves and pumps.
    const TSystemSectionResult& main = r.sections[0];
    EXPECT_NEAR(r.sections[1].endPressure, std::min(main.endPressure, 300.0) - r.sections[1].sectionLoss, 1e-9);
    EXPECT_NEAR(r.sections[2].endPressure, main.endPressure + 100 - r.sections[2].sectionLoss - 10 * kKPaPerMAq, 1e-9);
    EXPECT_NEAR(r.sections[4].endPressure, std::min(main.endPressure + 100, 350.0) - r.sections[4].sectionLoss, 1e-9);
    EXPECT_EQ(r.status, TSystemStatus::Flagged);

    settings.maxStatic = 600;
    const TSystemResult high = Size();
    EXPECT_EQ(high.status, TSystemStatus::Flagged) << "the open valve stays flagged";
    EXPECT_EQ(high.sections[0].flag, "");
    sections[3].Field(TOptionalColumn::Prv) = "";
    EXPECT_EQ(Size().status, TSystemStatus::Ok);

    // A valve or pump cell that does not read fails its row.
    for (TOptionalColumn column : {TOptionalColumn::Prv, TOptionalColumn::Boost}) {
        sections[1].Field(column) = "-5";
        const TSystemResult bad = Size();
        EXPECT_EQ(bad.status, TSystemStatus::NotSized);
        EXPECT_NE(bad.sections[1].error.find("line 3: "), std::string::npos) << bad.sections[1].error;
        sections[1].Field(column) = "";
    }
}

TEST_F(TSystemFixture, InchStylesLimitStaticPressureTo80Psi)
{
    EXPECT_NEAR(DefaultMaxStaticKPa(state), 450, 0);
    state.sizeUnit = 1;
    EXPECT_NEAR(DefaultMaxStaticKPa(state), 80 * kKPaPerPsi, 1e-12);
}

TEST_F(TSystemFixture, FixedSizeIsKeptComputedAndFlaggedOutsideTheLimits)
{
    Read("section,from,fixture_units,curve,length,rise,size\n"
         "Main,,,,10,0,50\n"
         "Fits,Main,6,tank,4,0,\n"
         "Small,Main,30,tank,4,0,15\n");
    const TSystemResult chosen = [&] {
        std::vector<TSystemSection> free = sections;
        for (TSystemSection& s : free) s.Field(TOptionalColumn::Size) = "";
        return SizeSystem(free, state, settings, texts);
    }();
    const TSystemResult r = Size();
    EXPECT_EQ(r.sections[0].sizeLabel, "50");
    EXPECT_EQ(r.sections[2].sizeLabel, "15");
    EXPECT_EQ(r.sections[1].sizeIndex, chosen.sections[1].sizeIndex);
    // The fixed size's own figures, not the chosen size's.
    EXPECT_NEAR(r.sections[2].lossRate, FrictionLoss(Inner(r.sections[2]), Q(r.sections[2]), state.calc), 1e-9);
    EXPECT_NE(r.sections[2].flag.find("outside the style's limits"), std::string::npos);
    EXPECT_NE(r.sections[0].flag.find("outside the style's limits"), std::string::npos) << "50 is too large for the flow";
    EXPECT_EQ(r.sections[1].flag, "");

    // Budget mode: kept, and flagged where its loss passes the allowable rate.
    settings.mode = TSystemMode::Budget;
    const TSystemResult budget = Size();
    EXPECT_EQ(budget.sections[2].sizeLabel, "15");
    EXPECT_GT(budget.sections[2].lossRate, budget.sections[2].allowableRate);
    EXPECT_NE(budget.sections[2].flag.find("outside the style's limits"), std::string::npos);
    EXPECT_EQ(budget.sections[0].flag, "") << "a larger size keeps within the rate";

    sections[2].Field(TOptionalColumn::Size) = "17";
    const TSystemResult unknown = Size();
    EXPECT_EQ(unknown.status, TSystemStatus::NotSized);
    EXPECT_EQ(unknown.sections[2].error, "line 4: size: not a size of the style's material: \"17\"");
}

TEST_F(TSystemFixture, BudgetBelowAValveStartsFromItsSetPressure)
{
    settings.mode = TSystemMode::Budget;
    settings.maxStatic = 1000;
    Read("section,from,fixture_units,curve,length,rise,prv\n"
         "Main,,,,20,0,\n"
         "Zone,Main,,,10,0,150\n"
         "Fixture,Zone,4,tank,10,2,\n");
    const TSystemResult r = Size();
    ASSERT_EQ(r.status, TSystemStatus::Ok) << r.sections[2].error;
    const double mmPerKPa = 1000 / kKPaPerMAq;
    const TSystemSectionResult &main = r.sections[0], &zone = r.sections[1], &fixture = r.sections[2];
    // Below the valve: from its 150 kPa to the fixture's 30 kPa over the zone's pipes.
    const double below = 10 + zone.equivalentLength + 10 + fixture.equivalentLength;
    EXPECT_NEAR(fixture.allowableRate, (150 - 2 * kKPaPerMAq - 30) * mmPerKPa / below, 1e-9);
    EXPECT_NEAR(zone.allowableRate, fixture.allowableRate, 1e-12);
    // Above it: the set pressure is what the valve's inlet needs.
    EXPECT_NEAR(main.allowableRate, (300 - 150) * mmPerKPa / (20 + main.equivalentLength), 1e-9);

    // A supply that cannot give the set pressure cannot serve the valve.
    settings.supply = 140;
    const TSystemResult low = Size();
    EXPECT_NE(low.sections[1].error.find("line 3: "), std::string::npos) << low.sections[1].error;
}

TEST_F(TSystemFixture, LocalLossesAndTheLossFactorScaleFriction)
{
    Read("section,from,fixture_units,curve,length,rise,elbow90,device_loss\n"
         "Main,,10,tank,20,0,4,5\n");
    const TSystemSectionResult plain = Size().sections[0];
    settings.localLoss = 20;
    settings.lossFactor = 1.1;
    const TSystemSectionResult scaled = Size().sections[0];
    ASSERT_EQ(scaled.sizeIndex, plain.sizeIndex);
    const double fittings = plain.equivalentLength;
    const double perMetre = (plain.sectionLoss - 5) / (20 + fittings);
    EXPECT_NEAR(scaled.sectionLoss - 5, perMetre * (20 * 1.2 + fittings) * 1.1, 1e-9);
    EXPECT_NEAR(scaled.lossRate, plain.lossRate, 0) << "the rate per metre of pipe stays";

    settings.mode = TSystemMode::Budget;
    settings.localLoss = 0;
    settings.lossFactor = 1;
    const double rate = Size().sections[0].allowableRate;
    settings.lossFactor = 2;
    const TSystemSectionResult doubled = Size().sections[0];
    // The same size with twice the friction leaves half the rate per metre.
    ASSERT_EQ(doubled.sizeIndex, plain.sizeIndex);
    EXPECT_NEAR(doubled.allowableRate, rate / 2, 1e-9);
}

// A window recalculates at every edit with what the last calculation read from the rows it
// did not change: every figure, message and flag is the same as a calculation from scratch,
// after an edit, a fault put right, a row with an optional cell, and a change of units.
TEST_F(TSystemFixture, RowsKeptFromTheLastCalculationGiveTheSameResult)
{
    Read("section,from,fixture_units,curve,flow,length,rise,elbow90,design_flow\n"
         "R,,,,,12,3.5,1,\n"
         "A,R,8,tank,,6,,2,\n"
         "B,R,4,valve,,x,,,\n"
         "C,R,,,,4,,,90\n"
         "\n"
         "D,A,6,tank,20,3,-1,,\n");
    auto shown = [](const TSystemResult& r) {
        std::ostringstream out;
        out << static_cast<int>(r.status) << ' ' << r.critical << ' ' << r.errorCount << '\n';
        for (const TSystemSectionResult& s : r.sections) {
            const TSystemRowTexts t = SystemRowTexts(s);
            out << s.blank << '|' << s.error << '|' << s.errorColumn << '|' << s.flag << '|' << t.valveUnits << '|'
                << t.tankUnits << '|' << t.designFlow << '|' << t.size << '|' << t.equivalentLength << '|'
                << t.sectionLoss << '|' << t.endPressure << '|' << t.staticPressure << '|' << t.margin << '\n';
        }
        return out.str();
    };
    TSystemRowMemory memory;
    std::vector<char> unchanged(sections.size(), 0);
    auto check = [&](const char* step) {
        const TSystemReuse reuse{memory, unchanged};
        EXPECT_EQ(shown(SizeSystem(sections, state, settings, texts, &reuse)), shown(Size())) << step;
        unchanged.assign(sections.size(), 1);
    };
    check("first calculation");
    EXPECT_EQ(shown(Size()).find("Length: not a number") != std::string::npos, true);

    sections[1].Field(TSystemColumn::Length) = "60";
    unchanged[1] = 0;
    check("a length edited");
    sections[2].Field(TSystemColumn::Length) = "5";
    unchanged[2] = 0;
    check("the bad cell put right");
    sections[3].Field(TOptionalColumn::DesignFlow) = "120";
    unchanged[3] = 0;
    check("a design flow edited");
    // The tree: a feeder moved, one that names no section, and that put right.
    const size_t d = sections.size() - 1;
    ASSERT_EQ(sections[d].Field(TSystemColumn::Section), "D");
    for (const char* from : {"R", "Z", "A"}) {
        sections[d].Field(TSystemColumn::From) = from;
        unchanged[d] = 0;
        check(from);
    }

    // Fixtures from the library: what a row reads of them follows the library, the occupancy
    // and the default pressures, so a change of any of those reads every row again.
    std::ifstream in(std::string(QUILLABY_RESOURCES) + "/" + kFixtureLibraryFile, std::ios::binary);
    auto library = std::make_shared<TFixtureLibrary>();
    std::string error;
    ASSERT_TRUE(ReadFixtureLibrary(in, texts, *library, error)) << error;
    settings.fixtures = library;
    check("a library given");
    sections[3].Field(TOptionalColumn::Fixtures) = "wc_valve; lavatory*2";
    sections[3].Field(TOptionalColumn::DesignFlow) = "";
    unchanged[3] = 0;
    check("fixtures typed");
    settings.demand.publicOccupancy = false;
    check("private occupancy");
    settings.minValve = 95;
    check("the valve default raised");
    auto other = std::make_shared<TFixtureLibrary>(*library);
    for (TFixtureType& f : *other) f.shaseUnits[0] *= 2, f.shaseUnits[1] *= 2;
    settings.fixtures = other;
    check("another library");

    // Lengths in feet: every row reads again, though the caller says none changed.
    styles[0].SizeUnit = "1";
    Apply();
    check("inch sizes");
    // A row appended past the rows the memory holds.
    sections.push_back(sections[1]);
    sections.back().Field(TSystemColumn::Section) = "E";
    sections.back().line = sections.size();
    unchanged.push_back(1);
    check("a row added");
    sections.pop_back();
    sections.pop_back();
    unchanged.resize(sections.size());
    check("rows taken away at the end");
}
