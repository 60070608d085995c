// The splices edited in step 30020 and the same-type choice come back equal
// after the project data is stored and read again.
#include "Entravo/detail/tests/SpliceStepFixture.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <gtest/gtest.h>

#include <memory>

using namespace splice_step_test;

TEST(DetFieldJoinRoundTrip, EditedSplicesAndTheSameTypeChoiceComeBackEqual)
{
	SpliceProject p;
	p.SetCell(1, 1, "45");
	p.SetCell(5, 9, "12");
	p.pStep->m_bTypeByWidthHeight = 0;
	p.pStep->UpdateData(FALSE);
	p.pStep->OnButtonNext();
	p.SetCell(3, 7, "14");
	p.pStep->GetGridData(p.pStep->m_nGirder, p.pStep->m_nSplice);
	CDararIzidurApp* b = p.Bridge();
	EXPECT_EQ(p.Splice(0, 0)->uA, 45.0);
	EXPECT_EQ(p.Splice(0, 1)->dT, 14.0);
	EXPECT_FALSE(b->GetSpliceTypeByWidthHeight());

	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		p.data.Serialize(ar);
		ar.Close();
	}
	file.SeekToBegin();
	auto pLoaded = std::make_unique<CDataManage>();
	{
		CArchive ar(&file, CArchive::load);
		pLoaded->Serialize(ar);
		ar.Close();
	}
	CDararIzidurApp* c = pLoaded->GetBridge();
	ASSERT_EQ(c->GetGirdersu(), b->GetGirdersu());
	EXPECT_EQ(c->GetSpliceTypeByWidthHeight(), b->GetSpliceTypeByWidthHeight());
	for (long g = -1; g < b->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pB = b->GetGirder(g);
		CPlateGirderApp* pC = c->GetGirder(g);
		ASSERT_EQ(pC->GetQtySplice(0), pB->GetQtySplice(0)) << g;
		for (long j = 0; j < pB->GetQtySplice(0); ++j)
			EXPECT_TRUE(*pC->GetBxBySpliceNoSPType(j)->GetSplice() == *pB->GetBxBySpliceNoSPType(j)->GetSplice())
			    << g << " " << j;
	}
}
