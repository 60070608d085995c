// A new project walked with Next through the variable-depth, layout and
// slab steps, stored and read back: the position tables,
// splices, plate zones and every girder's Bx are the same.
#include "Entravo/layout/tests/LayoutBridge.h"

#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateSplice.h"

#include <mfc/Archive.h>
#include <mfc/File.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace layout_round_trip_test
{
// Every Bx of the girder as "flags@station", and its splices and zone
// records.
std::vector<std::string> GirderPrint(CPlateGirderApp* pGir)
{
	std::vector<std::string> v;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* p = finder.GetBxFirst(~0ULL); p != nullptr; p = finder.GetBxNext())
	{
		CString s;
		s.Format("%llx@%.3f", (unsigned long long)p->GetBxFlagState(), p->GetStation());
		v.emplace_back((LPCTSTR)s);
	}
	for (long i = 0; i < pGir->GetQtySplice(2); ++i)
		v.push_back("splice " + std::to_string(pGir->GetSplice(i)->m_bSpliceBolt));
	for (long m = 0; m < 3; ++m)
		for (long k = 0; CPlateFactChain* p = pGir->GetFactChain(m, k); ++k)
		{
			CString s;
			s.Format("zone %ld %ld %.1f %.1f %s", m, k, p->m_dThick, p->m_dWidth, (LPCTSTR)p->m_strMaterial);
			v.emplace_back((LPCTSTR)s);
		}
	return v;
}
}
using namespace layout_round_trip_test;

TEST(LayoutRoundTrip, TheWalkedProjectReadsBackTheSame)
{
	// The project read back outlives the walked one: the data roots share
	// the program's global options.
	std::unique_ptr<CDataManage> pLoaded;
	LayoutBridge w({40000.0, 50000.0, 40000.0}, 1250.0);
	w.m_pFrame->Show(30009);
	std::vector<UINT> shown;
	for (int i = 0; i < 20 && w.m_pStd->GetCurruntDlg() != nullptr; ++i)
	{
		const UINT n = w.m_pStd->GetCurMenuID();
		if (n > 30017 || (!shown.empty() && n == shown.back()))
			break;
		shown.push_back(n);
		w.m_pStd->GetCurruntDlg()->OnButtonNext();
	}
	for (UINT n : {30009u, 30010u, 30011u, 30014u, 30015u, 30016u, 30017u})
		EXPECT_NE(std::find(shown.begin(), shown.end(), n), shown.end()) << n;
	CDararIzidurApp* b = w.Bridge();
	ASSERT_GT(b->GetGirder(0)->GetQtySplice(2), 0);
	// The cross-member and stiffener steps made their Bx on the way.
	long nCross = 0, nStiff = 0;
	CPlateBxFinder finder(b->GetGirder(0));
	for (CPlateBasicIndex* p = finder.GetBxFirst(~0ULL); p != nullptr; p = finder.GetBxNext())
	{
		nCross += p->IsState(BX_CROSSBEAM_VBRACING) ? 1 : 0;
		nStiff += p->IsState(BX_VSTIFF) ? 1 : 0;
	}
	EXPECT_GT(nCross, 3);
	EXPECT_GT(nStiff, nCross);

	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		w.m_pData->Serialize(ar);
		ar.Close();
	}
	file.SeekToBegin();
	pLoaded = std::make_unique<CDataManage>();
	{
		CArchive ar(&file, CArchive::load);
		pLoaded->Serialize(ar);
		ar.Close();
	}
	CDararIzidurApp* c = pLoaded->GetBridge();
	ASSERT_EQ(c->GetGirdersu(), b->GetGirdersu());
	EXPECT_TRUE(c->m_GridA == b->m_GridA);
	EXPECT_TRUE(c->m_GridB == b->m_GridB);
	EXPECT_EQ(c->GetSpliceLengthType(), b->GetSpliceLengthType());
	EXPECT_EQ(c->GetZoneMoveDist(), b->GetZoneMoveDist());
	EXPECT_EQ(c->GetCrossBeamSpacing(), b->GetCrossBeamSpacing());
	EXPECT_EQ(c->GetCrossBeamLayoutMethod(), b->GetCrossBeamLayoutMethod());
	EXPECT_EQ(c->GetVStiffSpacing(), b->GetVStiffSpacing());
	EXPECT_EQ(c->GetVStiffRefMode(), b->GetVStiffRefMode());
	for (long g = -1; g < b->GetGirdersu(); ++g)
		EXPECT_EQ(GirderPrint(c->GetGirder(g)), GirderPrint(b->GetGirder(g))) << g;
}
