// The girder layout steps walked with their defaults and Apply, the
// project stored and read back: the stiffener, jack-up, girder-end,
// bracing, gusset and zone data and their Bx come back equal.
#include "Entravo/layout/tests/LayoutFixture.h"

#include "Entravo/layout/JijumStiffPositionDlg.h"
#include "VelmoData/crossmember/Bracing.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/RangePress.h"
#include "VelmoData/steeltable/SteelMaterial.h"

#include <mfc/Archive.h>
#include <mfc/File.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace stiffener_round_trip_test
{
// Everything the layout steps write, as text lines.
std::vector<std::string> Snapshot(CDataManage& dm)
{
	std::vector<std::string> v;
	std::ostringstream o;
	CDararIzidurApp* b = dm.GetBridge();
	for (long j = 0; j <= b->m_nQtyJigan; ++j)
	{
		o << "support " << j << " count " << b->GetQtyJijumStiff(j);
		for (int k = 0; k < 6; ++k)
			o << " " << b->m_dJijumRowA[j][k] << "/" << b->m_dJijumRowB[j][k];
		for (int s = 0; s < 2; ++s)
			for (int k = 0; k < 5; ++k)
				o << " " << b->m_dJijumValue[j][s][k];
		v.push_back(o.str());
		o.str("");
	}
	for (double d : b->m_dGirderEnd)
		o << d << " ";
	for (BYTE c : b->m_cGirderEndSwitch)
		o << (int)c << " ";
	o << b->m_nValueG[6] << " " << (int)b->m_cSwitchK[8] << " " << b->m_nValueG[7] << " " << b->m_dValueI3 << " "
	  << b->m_dValueH7 << " " << b->m_nHBracingLevelKind << " " << b->m_dHBracingLevelDis << " "
	  << dm.GetSteelMaterial()->GetStandardSteelSize();
	v.push_back(o.str());
	o.str("");
	for (long g = -1; g < b->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(b->GetGirder(g));
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_JIJUMSTIFF | BX_JACKUP | BX_HBRACINGGUSSET | BX_CROSSBEAM_VBRACING);
		     p != nullptr; p = finder.GetBxNext())
		{
			o << "G" << g << " " << p->GetStation() << " " << (p->GetBxFlagState() & 0x78000);
			if (p->IsState(BX_JIJUMSTIFF) && p->GetJijumStiff())
				o << " vs " << p->GetJijumStiff()->m_dWidth[0] << " " << p->GetJijumStiff()->m_dThick[1];
			if (p->IsState(BX_JACKUP) && p->GetJackupStiff())
				o << " ju " << p->GetJackupStiff()->GetWidth(TRUE) << " " << p->GetJackupStiff()->m_dVL;
			if (p->IsState(BX_HBRACINGGUSSET) && p->GetHBracingGusset())
			{
				const CHBracingGusset* gu = p->GetHBracingGusset();
				o << " gu " << gu->m_nBracingsu << gu->m_nMatch[0] << gu->m_nMatch[1] << gu->m_nMatch[2] << gu->m_nMatch[3];
			}
			if (p->IsState(BX_CROSSBEAM_VBRACING) && p->GetBracing())
				o << " br " << p->GetBracing()->GetType() << " " << p->GetBracing()->m_nOption;
			v.push_back(o.str());
			o.str("");
		}
		CRangePress* r = b->GetGirder(g)->GetRangePress();
		for (BOOL bUpper : {TRUE, FALSE})
			for (long k = 0; k < r->GetSize(bUpper); ++k)
				o << " " << r->GetRange(bUpper, k)->m_dLength << (r->GetRange(bUpper, k)->m_bCompress ? "c" : "t");
		v.push_back(o.str());
		o.str("");
	}
	return v;
}
}
using namespace stiffener_round_trip_test;

TEST(StiffenerRoundTrip, TheStiffenerStepsComeBackFromTheProject)
{
	// Made first, so that the walked project's options stay the process's
	// options until the walked project is gone.
	CDataManage loaded;
	layout_test::StepFixture<CJijumStiffPositionDlg> f(30006, {30000, 40000, 30000}, 3, 0, 4);
	for (UINT nStep : {30006u, 30007u, 30008u, 30012u, 30013u})
	{
		f.w.m_pFrame->Show(nStep);
		ASSERT_NE(f.w.m_pStd->GetCurruntDlg(), nullptr) << nStep;
		f.w.m_pStd->GetCurruntDlg()->OnButtonApply();
	}
	const std::vector<std::string> before = Snapshot(*f.w.m_pData);
	ASSERT_GT(before.size(), 50u);

	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		f.w.m_pData->Serialize(ar);
		ar.Close();
	}
	file.SeekToBegin();
	{
		CArchive ar(&file, CArchive::load);
		loaded.Serialize(ar);
		ar.Close();
	}
	const std::vector<std::string> after = Snapshot(loaded);
	ASSERT_EQ(after.size(), before.size());
	for (size_t i = 0; i < before.size(); ++i)
		EXPECT_EQ(after[i], before[i]) << i;
}
