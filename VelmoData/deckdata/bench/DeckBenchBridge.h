#pragma once
// The deck benchmarks' bridge: the sample girder bridge turned to 60
// degrees, widened to six girders 3,000 apart over five spans of 20,000, on
// an alignment with one circular curve of R 300 m over the bridge.  The
// builder also serves the tests' one-span deck.

#include "VelmoData/deckdata/tests/DeckFixture.h"

#include <Trasso/LineInfoApp.h>

#include <cmath>

namespace velmo_bench
{
constexpr long kDeckBenchSpans = 5, kDeckBenchGirders = 6;

// The alignment on one circular curve of R 300 m from 60,000 on, turning
// by 0.3 rad over the next 140,000: the bridge lies on the curve.
inline void LayCurvedAlignment(CDataManage& dm)
{
	CLineInfoApp* pLine = dm.GetLineInfoApp();
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, CDPoint(60000.0, 0.0));
	pLine->SetRadiusIp(0, 300000.0);
	pLine->SetXyEp(CDPoint(60000.0 + 140000.0 * std::cos(0.3), 140000.0 * std::sin(0.3)));
	CString sMsg;
	pLine->SetDataIp(sMsg);
}

// The sample girder bridge with nSpans spans of 20,000 (a cross beam at
// each support and mid-span) and nGirders girders 3,000 apart about the
// centre line, every support line at dSkewDeg; bCurved lays the alignment
// on one circular curve of R 300 m.
inline void MakeSpansGirderBridge(CDataManage& dm, long nSpans, long nGirders, double dSkewDeg, bool bCurved)
{
	const long kSpans = nSpans, kGirders = nGirders;
	velmo_test::MakeSampleGirderBridge(dm, dSkewDeg);
	if (bCurved)
		LayCurvedAlignment(dm);
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_nQtyJigan = kSpans;
	const double a = dSkewDeg * 3.14159265358979323846 / 180.0;
	const CDPoint skew = dSkewDeg == 90.0 ? CDPoint(0.0, 1.0) : CDPoint(std::cos(a), std::sin(a));
	for (long j = 0; j < kSpans; ++j)
		pBridge->m_dLengthJigan[j] = 20000.0;
	for (long j = 0; j <= kSpans; ++j)
		pBridge->m_vAngJijum[j] = skew;
	pBridge->MakeGirder(kGirders);
	for (long g = -1; g < kGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		if (g >= 0)
			pGir->m_dGirderCenter = -1500.0 * (kGirders - 1) + 3000.0 * g;
		velmo_test::AddFixtureBx(pGir, 9800.0, BX_STT_GIRDER | BX_STT_JOINT | BX_STT_SLAB);
		long nCol = 0;
		for (long j = 0; j <= 2 * kSpans; ++j)
			velmo_test::AddFixtureBx(pGir, 10000.0 + 10000.0 * j,
			                         BX_CROSSBEAM_VBRACING | (j % 2 == 0 ? BX_JIJUM : 0), nCol++);
		velmo_test::AddFixtureBx(pGir, 10200.0 + 20000.0 * kSpans, BX_END_GIRDER | BX_END_JOINT | BX_END_SLAB);
		if (g < 0)
			continue;
		pGir->SetLKPOS(LK_CROSSBEAM);
		for (long i = 0; i <= 2 * kSpans; ++i)
		{
			CSection* pSec = new CSection;
			pSec->SetenType(i % 2 == 0 ? 0 : 5);
			pSec->SetenDetType(0);
			pGir->m_CrossSectionArr.Add(pSec);
		}
		for (long j = 0; j <= kSpans; ++j)
			pGir->m_dHeightOnJijum[j] = 2000.0;
		pGir->SetPOSAndEachPointer();
	}
	for (long g = 0; g < kGirders; ++g)
		pBridge->GetGirder(g)->SetBxPosMatchCross();
}

inline void MakeWideSkewedCurvedBridge(CDataManage& dm)
{
	MakeSpansGirderBridge(dm, kDeckBenchSpans, kDeckBenchGirders, 60.0, true);
}
}  // namespace velmo_bench
