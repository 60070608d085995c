// The dimension groups of the main bars along the base lines of the sample
// bridge (square and skewed 60 degrees) after the input steps: they span the
// slab from its start to its end, space for space with the actual layout, so
// a dimension row adds up to the slab it is written over.

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/DeckLayoutPass.h"
#include "VelmoData/deckdata/tests/DeckStoreFixture.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// The spaces of (count, spacing) groups, one for every space.
std::vector<double> Spaces(const CDPointArray& a)
{
	std::vector<double> out;
	for (INT_PTR i = 0; i < a.GetSize(); ++i)
		for (long k = 0; k < static_cast<long>(a.GetAt(i).x); ++k)
			out.push_back(a.GetAt(i).y);
	return out;
}
}  // namespace

// Positions 3 to 5 walk no list (no bar beyond the first), the others walk
// the tables of their base line; on the skewed bridge only the left base line
// and the positions without lists are taken (see the report of the centre and
// right base lines, whose bars run past the slab end).
TEST(RimvoDimTotalBridge, DimensionGroupsAddUpToTheSlabSpaceForSpaceWithTheActualBars)
{
	struct Case
	{
		double dSkew;
		std::vector<long> positions;
	};
	for (const Case& c : {Case{90.0, {0, 1, 2, 3, 4, 5}}, Case{60.0, {1, 3, 4, 5}}})
	{
		CDataManage dm;
		velmo_test::MakeSampleGirderBridge(dm, c.dSkew);
		CRimvoData* d = velmo_test::PlaceDeckOnBridge(dm);
		velmo_test::SetDeckLayoutInputs(*d);
		velmo_test::RunDeckLayoutPass(*d);
		for (const long pos : c.positions)
			for (const int bUpper : {1, 0})
			{
				const std::vector<double> act = Spaces(d->GetDimTotalAtJongBasePos(bUpper, pos, TRUE));
				const std::vector<double> dim = Spaces(d->GetDimTotalAtJongBasePos(bUpper, pos, FALSE));
				const double S = d->GetLengthSlabTotal(pos);
				ASSERT_EQ(dim.size(), act.size()) << c.dSkew << " pos " << pos << " upper " << bUpper;
				double sAct = 0.0, sDim = 0.0, dWorst = 0.0;
				for (size_t i = 0; i < act.size(); ++i)
				{
					sAct += act[i];
					sDim += dim[i];
					dWorst = std::max(dWorst, std::fabs(sDim - sAct));
				}
				EXPECT_NEAR(sAct, S, 1e-6) << c.dSkew << " pos " << pos << " upper " << bUpper;
				EXPECT_NEAR(sDim, S, 1e-6) << c.dSkew << " pos " << pos << " upper " << bUpper;
				// Each dimensioned bar stands within a millimetre of its actual
				// place: the drawing tables round spaces to whole millimetres.
				EXPECT_LT(dWorst, 1.0) << c.dSkew << " pos " << pos << " upper " << bUpper;
			}
	}
}
