// Checks the shipped pipe catalogue, resources/Quillaby.dat: a mistyped number or an
// unquoted name shifts every later field, so the whole file is read back and checked for
// the shape and plausibility that the sizing relies on.
#include "calc/NumberFormat.h"
#include "calc/Units.h"
#include "data/Catalogue.h"
#include "data/Reporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ShippedCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadCatalogue(QUILLABY_RESOURCES, catalogue, reporter));
        ASSERT_TRUE(reporter.messages.empty());
        ASSERT_FALSE(catalogue.empty());
    }

    TRecordingReporter reporter;
    TPipeCatalogue catalogue;
};

double Number(const std::string& text)
{
    double value = 0;
    EXPECT_TRUE(ParseNumber(text, value)) << '"' << text << '"';
    return value;
}

TEST_F(ShippedCatalogue, SteelPipeComesFirstWithTheMarkedSizes)
{
    // A new style names SGP but takes its velocities from the first material.
    const TPipeMaterial& sgp = catalogue.front();
    EXPECT_EQ(sgp.Code, "SGP");
    EXPECT_EQ(sgp.SizeCount(), 21u);
    for (const char* marked : {"90", "175", "225"})
        EXPECT_NE(std::find(sgp.SizeLabels.begin(), sgp.SizeLabels.end(), marked), sgp.SizeLabels.end()) << marked;
}

TEST_F(ShippedCatalogue, HoldsEveryMaterialWithSpecialHandling)
{
    for (const char* code : {"SGP", "VP", "VU", "HIVP", "SUS-TPD"})
        EXPECT_LT(FindMaterial(catalogue, code), catalogue.size()) << code;
    auto hasPrefix = [&](const std::string& prefix) {
        return std::any_of(catalogue.begin(), catalogue.end(),
                           [&](const TPipeMaterial& m) { return m.Code.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(hasPrefix("CUP"));
    EXPECT_TRUE(hasPrefix("VLP"));
}

TEST_F(ShippedCatalogue, EveryFieldBelongsToACompleteMaterial)
{
    // The reader drops a trailing incomplete material silently; count the fields instead.
    std::vector<std::string> fields;
    ASSERT_TRUE(ReadTokens(std::string(QUILLABY_RESOURCES) + "/Quillaby.dat", fields, TTokenSource::File, reporter));
    size_t used = 0;
    for (const TPipeMaterial& m : catalogue) used += 6 + 3 * m.SizeCount();
    EXPECT_EQ(used, fields.size());
}

TEST_F(ShippedCatalogue, EveryMaterialHasPlausibleDimensions)
{
    for (const TPipeMaterial& m : catalogue) {
        SCOPED_TRACE(m.Code);
        EXPECT_EQ(m.Code.find(' '), std::string::npos);
        EXPECT_FALSE(m.NameJa.empty());
        EXPECT_FALSE(m.NameEn.empty());
        EXPECT_GT(Number(m.HwCoefficient), 0);
        EXPECT_GT(Number(m.Roughness), 0);  // mm

        ASSERT_GT(m.SizeCount(), 0u);
        ASSERT_EQ(m.OuterDiameters.size(), m.SizeCount());
        ASSERT_EQ(m.WallThicknesses.size(), m.SizeCount());
        double previousInside = 0;  // mm
        for (size_t i = 0; i < m.SizeCount(); ++i) {
            SCOPED_TRACE(m.SizeLabels[i]);
            const double outside = Number(m.OuterDiameters[i]);
            const double wall = Number(m.WallThicknesses[i]);
            EXPECT_GT(wall, 0);
            EXPECT_GT(outside, 2 * wall);
            // The sizing takes the first size that fits, so sizes must grow in catalogue order.
            EXPECT_GT(outside - 2 * wall, previousInside);
            previousInside = outside - 2 * wall;
            // Labels are shown in inches for every material but stainless steel.
            if (m.Code != "SUS-TPD") {
                EXPECT_FALSE(InchSizeLabel(m.SizeLabels[i]).empty());
            }
        }
    }
}

} // namespace
