// The values edited in steps 30019 and 30025 come back equal after the
// project data is stored and read again; they live in places every older
// project already holds, so an older project reads its own values there.
#include "Entravo/detail/tests/EtcStepFixture.h"

#include "Entravo/detail/DetBracketStiffPage.h"
#include "Entravo/detail/DetScallopPage.h"
#include "Entravo/detail/DetSectionChangePage.h"
#include "VelmoData/girder/Camber.h"

#include <gtest/gtest.h>

#include <memory>

using namespace etc_step_test;
using namespace detail_fields;

// Edits values through several pages and the camber dialog of one project, stores its data in a
// memory file, reads that into a second CDataManage and compares the two bridges. The values typed
// are also expected as literals, so a value lost before the store is noticed too, not just one
// lost while reading.
TEST(DetEtcCamberRoundTrip, EditedDetailValuesAndCamberNodesComeBackEqual)
{
	DetailProject p;
	auto* pScallop = p.Page<CDetScallopPage>(12058);
	DetailProject::Type(pScallop, pScallop->GetGridVStiff(), 1, 2, "44");
	DetailProject::Type(pScallop, pScallop->GetGridHBracing(), 1, 2, "85");
	auto* pSection = p.Page<CDetSectionChangePage>(12076);
	DetailProject::Type(pSection, pSection->GetGrid(), 1, 2, "1.5");
	// No tab is chosen here, so the form picked on the stiffener page belongs to tab 0, and is
	// read back below as BracketStiffForm(*c, 0, 1).
	auto* pStiff = p.Page<CDetBracketStiffPage>(12071);
	pStiff->GetFormList().SetCurSel(1);
	pStiff->OnSelchangeForm();
	p.Open(30025);
	p.Click(p.pCamber, CDetCamberDlg::IDC_RADIO_MM);
	p.pCamber->GetGrid().SetTextMatrix(6, 2, "7.25");
	p.pCamber->GetGrid().SetFocusCell(6, 2);
	p.pCamber->OnCellChangedData(nullptr, nullptr);
	p.Click(p.pCamber, IDC_BUTTON_NEXT);

	CDararIzidurApp* b = p.Bridge();
	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		p.data.Serialize(ar);
		// Closing flushes the archive's buffer into the file. Without it the tail of the data
		// could be missing when the file is read.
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
	// Fatal on a mismatch, since the loop below uses the girder count of b to index the girders of
	// c.
	ASSERT_EQ(c->GetGirdersu(), b->GetGirdersu());
	EXPECT_EQ(GetCamberUnit(*c), 1);
	EXPECT_EQ(CamberLengthBase(*c), CamberLengthBase(*b));
	EXPECT_EQ(hbracing_rib::m_dScallopHBracingA(*c, 1), 85.0);
	EXPECT_EQ(TaperRatioH(*c->GetGirder(-1)->GetSangse()), 1.5);
	EXPECT_EQ(BracketStiffForm(*c, 0, 1), 1);
	for (long g = -1; g < b->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pB = b->GetGirder(g);
		CPlateGirderApp* pC = c->GetGirder(g);
		EXPECT_EQ(ScallopVStiffR(*pC->GetSangse(), 1), 44.0) << g;
		ASSERT_EQ(pC->GetQtyNodeCamber(), pB->GetQtyNodeCamber()) << g;
		for (long i = 0; i < pB->GetQtyNodeCamber(); ++i)
		{
			EXPECT_DOUBLE_EQ(pC->GetCamberByNode(i)->GetCamberStation(), pB->GetCamberByNode(i)->GetCamberStation());
			for (long t = 0; t < 9; ++t)
				EXPECT_DOUBLE_EQ(pC->GetCamberByNode(i)->GetCamberByType(0, t), pB->GetCamberByNode(i)->GetCamberByType(0, t));
		}
	}
	EXPECT_DOUBLE_EQ(c->GetGirder(0)->GetCamberByNode(1)->GetCamberByType(0, 3), 7.25);
}
