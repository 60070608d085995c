// Walking a frame model's elements with their end joints.
#include "Entravo/framework/FrameElements.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct Visit
{
	long nElem;
	double xStt, xEnd;
};

// Joints at x = 0, 1, 2 and 3; elements 0-1, 1-2, then one whose end joint
// 9 does not exist, then 2-3.
void MakeModelWithLooseEnd(CFEMManage& fem)
{
	for (int j = 0; j < 4; ++j)
		fem.AddJoint((unsigned short)j, (double)j, 0.0, 0.0);
	fem.AddElement(0, 0, 1);
	fem.AddElement(1, 1, 2);
	fem.AddElement(2, 2, 9);
	fem.AddElement(3, 2, 3);
}

std::vector<Visit> Walk(const CFEMManage& fem, long nCount)
{
	std::vector<Visit> visits;
	ForEachJointedElement(fem, nCount, [&](const CElement* pE, const CJoint* pStt, const CJoint* pEnd) {
		for (long e = 0; e < fem.GetElementSize(); ++e)
			if (fem.GetElement((WORD)e) == pE)
				visits.push_back({e, pStt->m_vPoint.x, pEnd->m_vPoint.x});
	});
	return visits;
}
}

TEST(FrameElements, PassesOverAnElementMissingAJointAndKeepsOnToTheCount)
{
	CFEMManage fem;
	MakeModelWithLooseEnd(fem);
	const struct
	{
		long nCount;
		std::vector<long> elems;
	} cases[] = {{0, {}}, {2, {0, 1}}, {3, {0, 1}}, {4, {0, 1, 3}}};
	for (const auto& k : cases)
	{
		const std::vector<Visit> visits = Walk(fem, k.nCount);
		ASSERT_EQ(visits.size(), k.elems.size()) << k.nCount;
		for (size_t i = 0; i < visits.size(); ++i)
			EXPECT_EQ(visits[i].nElem, k.elems[i]) << k.nCount;
	}
	// The joints handed over are the element's own, start then end.
	const std::vector<Visit> all = Walk(fem, fem.GetElementSize());
	ASSERT_EQ(all.size(), 3u);
	EXPECT_DOUBLE_EQ(all[2].xStt, 2.0);
	EXPECT_DOUBLE_EQ(all[2].xEnd, 3.0);

	// Without a count: every element of the model.
	long nAll = 0;
	ForEachJointedElement(fem, [&nAll](const CElement*, const CJoint*, const CJoint*) { ++nAll; });
	EXPECT_EQ(nAll, 3);
}
