// The style files shipped beside the program must work with the shipped catalogue.
#include "calc/Units.h"
#include "data/Reporter.h"
#include "data/StyleApply.h"

#include <gtest/gtest.h>

namespace {

class DefaultStylesTest : public testing::TestWithParam<const char*> {};

TEST_P(DefaultStylesTest, EveryStyleAppliesRangesEverySizeAndSizesATypicalFlow)
{
    TRecordingReporter reporter;
    TPipeCatalogue catalogue;
    ASSERT_TRUE(LoadCatalogue(QUILLABY_RESOURCES, catalogue, reporter));
    std::vector<std::string> fields;
    ASSERT_TRUE(ReadTokens(std::string(QUILLABY_RESOURCES) + "/" + GetParam(), fields, TTokenSource::File, reporter));
    TStyleList styles;
    ASSERT_EQ(ParseStyles(fields, catalogue, TCalcParameters{}, styles), TParseOutcome::Complete);
    ASSERT_GE(styles.size(), 6u);
    ASSERT_LE(styles.size(), 10u);

    bool methods[3] = {};
    bool types[3] = {};
    for (size_t i = 0; i < styles.size(); ++i) {
        SCOPED_TRACE(styles[i].Name);
        const size_t material = FindMaterial(catalogue, styles[i].Material);
        ASSERT_LT(material, catalogue.size());
        // The stored velocities fit the material, so nothing is recomputed when the file is read.
        EXPECT_EQ(styles[i].RecVelocities.size(), catalogue[material].SizeCount());

        TSizingState state;
        const TApplyResult applied = ApplyStyle(state, styles, static_cast<int>(i), catalogue, "");
        ASSERT_TRUE(applied.applied);
        ASSERT_TRUE(state.rangesComplete);
        ASSERT_EQ(state.rangeHigh.size(), catalogue[material].SizeCount());
        for (size_t s = 0; s < state.rangeHigh.size(); ++s) EXPECT_GT(state.rangeHigh[s], state.rangeLow[s]) << s;

        // 120 L/min, a typical branch, in the style's own flow unit.
        const double flow = 0.002 * UnitFactor(TQuantity::Flow, state.flowUnit);
        const TSizeResult sized = SizeFlow(state, std::to_string(flow));
        EXPECT_EQ(sized.outcome, TSizeOutcome::Chosen);
        methods[state.calc.method] = true;
        types[state.selectType] = true;
    }
    EXPECT_TRUE(methods[0] && methods[1] && methods[2]);
    EXPECT_TRUE(types[1] && types[2]);
    EXPECT_TRUE(reporter.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(ShippedFiles, DefaultStylesTest,
                         testing::Values("Quillaby_default_en.cfg", "Quillaby_default_jp.cfg",
                                                         "Quillaby_default_zh.cfg"));

} // namespace
