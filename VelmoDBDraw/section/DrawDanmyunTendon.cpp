// Tendons in the section and the dimension sets that come with later work.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace VelmoDrawDanmyunParts
{
// The slab edges and girder positions from left to right.
std::vector<double> Stations(const CDararIzidurApp* pBridge)
{
	std::vector<double> v;
	if (pBridge->GetSlabLeft() != nullptr)
		v.push_back(pBridge->GetSlabLeft()->m_dGirderCenter);
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		v.push_back(pBridge->GetGirder(g)->m_dGirderCenter);
	if (pBridge->GetSlabRight() != nullptr)
		v.push_back(pBridge->GetSlabRight()->m_dGirderCenter);
	return v;
}
}
using namespace VelmoDrawDanmyunParts;

void CVelmoDrawDanmyun::DrawHDanDimForInput(CDavaro* pDom, long nJijum)
{
	(void)nJijum;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	const std::vector<double> v = Stations(pBridge);
	if (v.size() < 2)
		return;
	// From the alignment (x = 0) to the left edge "SL", between the lines
	// "L%d", and to the right edge "SR", as the step's grid titles them.
	const double y = pDom->GetTextHeight() * 2.0;
	pDom->TextOutA(v.front() / 2, y, "SL");
	for (size_t i = 1; i + 1 < v.size(); ++i)
	{
		CString s;
		s.Format("L%ld", (long)i);
		pDom->TextOutA(v[i] / 2, y * 2, s);
	}
	pDom->TextOutA(v.back() / 2, y, "SR");
}


// ---- the two anchorage units of a transverse tendon ------------------------------

namespace danmyun_anchor
{
// The end unit's outline, relative to the anchor point (P1 to P34 of the
// unit's drawing; index 0 unused).
constexpr double kEndUnitPts[35][2] = {
    {0, 0},        {0, 33},       {-140, 17.5}, {-140, -17.5}, {0, -33},     {0, 62.5},   {14, 62.5},
    {14, 58.5},    {4, 58.5},     {4, -58.5},   {14, -58.5},   {14, -62.5},  {0, -62.5},  {4, 54.5},
    {10, 54.5},    {14, 50.5},    {14, -50.5},  {10, -54.5},   {4, -54.5},   {4, 0},      {14, 43},
    {61, 43},      {61, 33},      {14, 33},     {61, 29},      {65, 25},     {69, 0},     {65, -25},
    {61, -29},     {14, -33},     {61, -33},    {61, -43},     {14, -43},    {24, 33},    {24, -33}};
constexpr double kAnchorArcRadius = 4.0;
}  // namespace danmyun_anchor

void CVelmoDrawDanmyun::DrawTensionBarStartUnit(CDavaro* pDom, CDPoint xy, int bLeft)
{
	if (pDom == nullptr)
		return;
	// The bearing plate (20 x 140), the wedge block (40 x 30) and the bar end
	// (10 x 10) behind it, pointing towards -x; the caller's style applies.
	CDavaro dom(pDom);
	const double X = xy.x, Y = xy.y;
	dom.Rectangle(X, Y + 70, X - 20, Y - 70);
	dom.Rectangle(X - 20, Y + 15, X - 60, Y - 15);
	dom.Rectangle(X - 60, Y + 5, X - 70, Y - 5);
	dom.LineTo(X - 65, Y, X, Y);
	if (!bLeft)
		dom.Mirror(X, TRUE);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DrawTensionBarEndUnit(CDavaro* pDom, CDPoint xy, int bMirror)
{
	using danmyun_anchor::kAnchorArcRadius;
	using danmyun_anchor::kEndUnitPts;
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	auto P = [&](int i) { return CDPoint(xy.x + kEndUnitPts[i][0], xy.y + kEndUnitPts[i][1]); };
	auto chain = [&](std::initializer_list<int> ids) {
		bool bFirst = true;
		for (int i : ids)
		{
			if (bFirst)
				dom.MoveTo(P(i));
			else
				dom.LineTo(P(i));
			bFirst = false;
		}
	};
	auto line = [&](int a, int b) { dom.LineTo(P(a).x, P(a).y, P(b).x, P(b).y); };
	auto arc = [&](double cx, double cy, double dStt) { dom.Arc(xy.x + cx, xy.y + cy, kAnchorArcRadius, dStt, 90.0); };

	chain({1, 2, 3, 4});                           // the cone, open at the plate
	chain({12, 5, 6, 7, 8, 9, 10, 11, 12});        // the bearing plate
	line(13, 14);                                  // the recess
	arc(10, 50.5, 0.0);                            // P15 to P14
	line(15, 16);
	arc(10, -50.5, 270.0);                         // P17 to P16
	line(17, 18);
	chain({23, 20, 21, 22, 23});                   // the upper block
	line(22, 24);
	arc(61, 25, 0.0);                              // P25 to P24
	line(25, 26);
	line(26, 27);
	arc(61, -25, 270.0);                           // P28 to P27
	chain({32, 29, 30, 31, 32});                   // the lower block
	line(28, 30);
	line(33, 24);
	line(34, 28);
	// The bar's axis out to the stressing-end edge distance.
	const CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	const double dE = pBridge != nullptr ? pBridge->GetTendonTensionEdgeDis() : 0.0;
	dom.LineTo(P(19).x, P(19).y, xy.x + dE, xy.y);
	if (bMirror)
		dom.Mirror(xy.x, TRUE);
	*pDom << dom;
}


// ---- tendons and the dimensions still to come ------------------------------------

void CVelmoDrawDanmyun::DrawTensionBar(CDavaro* pDom, CPlateBasicIndex* pBx, long nFlag)
{
	(void)pBx;
	(void)nFlag;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetQtyTendon() <= 0 || pBridge->GetSlabLeft() == nullptr ||
	    pBridge->GetSlabRight() == nullptr)
		return;
	double x = pBridge->GetSlabLeft()->m_dGirderCenter;
	pDom->MoveTo(x, -pBridge->GetTendonHeightLeft());
	for (long i = 0; i < pBridge->GetQtyTendon(); ++i)
	{
		x += pBridge->m_Tendon[i].dLength;
		pDom->LineTo(x, -pBridge->m_Tendon[i].dHeight);
		CString s;
		s.Format("변곡점%ld", i + 1);
		pDom->TextOutA(x, -pBridge->m_Tendon[i].dHeight - pDom->GetTextHeight() * 1.5, s);
	}
	pDom->LineTo(pBridge->GetSlabRight()->m_dGirderCenter, -pBridge->GetTendonHeightRight());
	pDom->TextOutA(pBridge->GetSlabLeft()->m_dGirderCenter, -pBridge->GetTendonHeightLeft(), "H1");
	pDom->TextOutA(pBridge->GetSlabRight()->m_dGirderCenter, -pBridge->GetTendonHeightRight(), "H2");
}

void CVelmoDrawDanmyun::DimTextSlopeArrow(CDavaro* pDom, CPlateBasicIndex* pBx, CPlateBasicIndex* pBxFrom,
                                          CPlateBasicIndex* pBxTo, long nFlag)
{
	(void)pDom;
	(void)pBx;
	(void)pBxFrom;
	(void)pBxTo;
	(void)nFlag;
}

void CVelmoDrawDanmyun::DimTypicalSectionBottom(CDavaro* pDom, CPlateBasicIndex* pBx, long nA, long nB)
{
	(void)pDom;
	(void)pBx;
	(void)nA;
	(void)nB;
}

