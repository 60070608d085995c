#pragma once
// What the cross-section tests read back from a drawing: the entities a
// call added by kind, with their layer and colour, and the sample girder
// bridge with plate segments on every girder.

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include <algorithm>
#include <vector>

namespace section_test
{
constexpr double kUpperWidth = 400.0, kUpperThick = 20.0;
constexpr double kLowerWidth = 500.0, kLowerThick = 24.0;
constexpr double kWebThick = 12.0;
constexpr double kGirderHeight = 2000.0;

// The sample plate-girder bridge (square supports) with one plate segment
// per girder row and girders kGirderHeight high at every support.
inline void MakeSectionBridge(CDataManage& dm, double dSkewDeg = 90.0)
{
	velmo_test::MakeSampleGirderBridge(dm, dSkewDeg);
	CDararIzidurApp* pBridge = dm.GetBridge();
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const double kWidth[3] = {kUpperWidth, kLowerWidth, 0.0};
		const double kThick[3] = {kUpperThick, kLowerThick, kWebThick};
		for (long nRow = 0; nRow < 3; ++nRow)
		{
			CPlateFactChain* pFact = new CPlateFactChain;
			pFact->m_nKind = nRow;
			pFact->m_dWidth = kWidth[nRow];
			pFact->m_dThick = kThick[nRow];
			pGir->m_FactChainArr[nRow].Add(pFact);
			pGir->SetLKPOS(nRow);
		}
		for (long j = 0; j <= velmo_test::kFixtureSpans; ++j)
			pGir->m_dHeightOnJijum[j] = kGirderHeight;
		pGir->SetPOSAndEachPointer();
	}
	// The slab edges' lines stand the overhangs beyond the outer girders.
	pBridge->GetSlabLeft()->m_dGirderCenter = pBridge->GetGirder(0)->m_dGirderCenter - pBridge->m_dWidthSlabLeft;
	pBridge->GetSlabRight()->m_dGirderCenter =
	    pBridge->GetGirder(pBridge->GetGirdersu() - 1)->m_dGirderCenter + pBridge->m_dWidthSlabRight;
}

inline CPlateBasicIndex* BxAt(CDataManage& dm, long g, double dSta)
{
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
	for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
		if (pGir->GetBx(pos)->GetStation() == dSta)
			return pGir->GetBx(pos);
	return nullptr;
}

struct Seg
{
	CDPoint a, b;
};

inline std::vector<Seg> Lines(const CDavaro& dom)
{
	std::vector<Seg> v;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const auto* l = static_cast<CObLine*>(p);
		v.push_back({CDPoint(l->m_SttPoint.x, l->m_SttPoint.y), CDPoint(l->m_EndPoint.x, l->m_EndPoint.y)});
	}
	return v;
}

inline std::vector<CString> Texts(const CDavaro& dom)
{
	std::vector<CString> v;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		v.push_back(static_cast<CObText*>(p)->m_sText);
	for (CDrawObject* p : dom.GetObjectList(ETT_MTEXT))
		v.push_back(static_cast<CObText*>(p)->m_sText);
	for (CDrawObject* p : dom.GetObjectList(ETT_DIMENSION))
		for (const CString& s : static_cast<CObDimension*>(p)->m_sText)
			if (!s.IsEmpty())
				v.push_back(s);
	return v;
}

inline bool Has(const std::vector<CString>& v, const char* s) { return std::count(v.begin(), v.end(), CString(s)) > 0; }

inline bool Near(const CDPoint& p, double x, double y, double tol = 1e-6)
{
	return std::fabs(p.x - x) <= tol && std::fabs(p.y - y) <= tol;
}

// A line between the two points, either way round.
inline bool HasLine(const std::vector<Seg>& v, CDPoint p, CDPoint q, double tol = 1e-6)
{
	for (const Seg& s : v)
		if ((Near(s.a, p.x, p.y, tol) && Near(s.b, q.x, q.y, tol)) || (Near(s.a, q.x, q.y, tol) && Near(s.b, p.x, p.y, tol)))
			return true;
	return false;
}

inline size_t Count(const CDavaro& dom, long nKind) { return dom.GetObjectList(nKind).size(); }
}  // namespace section_test
