#pragma once
// What the cross-section tests read back from a drawing: the entities a
// call added by kind, with their layer and colour, and the sample girder
// bridge with plate segments on every girder.

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "VelmoDBDraw/tests/PlanFixture.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include <algorithm>
#include <vector>

namespace section_test
{
constexpr double kUpperThick = velmo_test::kPlanUpperThick;
constexpr double kLowerThick = velmo_test::kPlanLowerThick;

// The drawing tests' bridge (plates, stiffeners, pavement, camber).
inline void MakeSectionBridge(CDataManage& dm, const velmo_test::PlanOptions& opt = velmo_test::PlanOptions())
{
	velmo_test::MakePlanBridge(dm, opt);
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
