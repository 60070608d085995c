#pragma once
// The drawing tests' bridge: the girder tests' sample bridge (plate
// girders on a straight alignment along +x from BP (0, 0), spans 30,000,
// 40,000 and 30,000, girders at -4,500, -1,500, 1,500 and 4,500, square
// supports or 60 degrees) with what the plan and section drawers read:
//   - plates of every girder: upper flange 400 x 20, lower 500 x 24, web 12,
//     and two factory joints of the upper flange on every girder, widening
//     to 500 x 20 at 45,000 and back to 400 x 20 at 55,000 (so the cross
//     beams at 40,000 and 60,000 stand on the 400 flange);
//   - vertical stiffeners (BX_VSTIFF with a stiffener set) at 15,000,
//     20,000, 30,000, 50,000, 70,000 (beside the splice), 85,000, 100,000;
//   - pavement 80, barriers on both sides and the cross beams of the shared
//     bridge (type 0, at the supports and at 25,000, 60,000 and 95,000);
//   - camber nodes every 10,000 from 10,000 to 110,000, each component a
//     sine arch per span, the largest value 50 (the first stage total at
//     60,000);
//   - the slab edges at the overhangs (1,200 left, 1,300 right);
//   - on a skewed bridge the girder-end and support Bx along their supports.
// Variants (PlanOptions): TU girders (bridge type 2 with the restraint
// concrete of a new TU bridge: b 1,600, C1 = C2 = 100), a circular
// alignment of R 300,000, an alignment of two IPs (R 300,000 with A1 only,
// then R 200,000 without clothoids), straight alignments due north (+y)
// and due south (-y), and a bridge 10,500 long.
//
// ListEntities turns a drawing into rows (kind, layer, resolved colour and
// line type, points, text) for the tests to compare.

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/Camber.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Davaro/Davaro.h>
#include <Davaro/DavaroStyle.h>
#include <Davaro/DrawEntities.h>
#include <Trasso/LineInfoApp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace velmo_test
{
constexpr double kPlanUpperWidth = 400.0;
constexpr double kPlanUpperWideWidth = 500.0;
constexpr double kPlanUpperThick = 20.0;
constexpr double kPlanLowerWidth = 500.0;
constexpr double kPlanLowerThick = 24.0;
constexpr double kPlanWebThick = 12.0;
// The upper flange widens at the first joint and narrows at the second.
constexpr double kPlanJointWiden = 45000.0;
constexpr double kPlanJointNarrow = 55000.0;
constexpr double kPlanVStiffSta[7] = {15000.0, 20000.0, 30000.0, 50000.0, 70500.0, 85000.0, 100000.0};
constexpr double kPlanPavement = 80.0;
constexpr double kPlanCamberMax = 50.0;
constexpr double kPlanRadius = 300000.0;
constexpr double kPlanRadius2 = 200000.0;
constexpr double kPlanShortLength = 10500.0;
// Slab edges beyond the outer girders (the shared bridge's overhangs).
constexpr double kPlanSlabLeft = -5700.0;
constexpr double kPlanSlabRight = 5800.0;

enum class PlanLine
{
	Straight,  // along +x from BP (0, 0)
	Circle,    // R 300,000 from BP (0, 0), turning left, the bridge on the arc
	TwoIp,     // IP1 R 300,000 with A1 only, IP2 R 200,000 without clothoids
	North,     // along +y
	South,     // along -y
};

struct PlanOptions
{
	double dSkewDeg = 90.0;
	bool bTU = false;
	PlanLine eLine = PlanLine::Straight;
	bool bShort = false;  // the bridge 10,500 long
};

// A1 of the two-IP alignment's first IP.
constexpr double kPlanClothoidA1 = 100000.0;

inline void SetPlanAlignment(CDataManage& dm, PlanLine eLine)
{
	CLineInfoApp* pLine = dm.GetLineInfoApp();
	const auto dir = [](double a) { return CDPoint(std::cos(a), std::sin(a)); };
	pLine->SetXyBp(CDPoint(0.0, 0.0));
	pLine->SetQtyIp(0);
	switch (eLine)
	{
	case PlanLine::Straight: pLine->SetXyEp(CDPoint(200000.0, 0.0)); break;
	case PlanLine::North: pLine->SetXyEp(CDPoint(0.0, 200000.0)); break;
	case PlanLine::South: pLine->SetXyEp(CDPoint(0.0, -200000.0)); break;
	case PlanLine::Circle:
	{
		// Deflection 0.5 rad: the arc starts at BP and runs 150,000.
		const double dDefl = 0.5;
		const double dT = kPlanRadius * std::tan(dDefl / 2.0);
		const CDPoint ip(dT, 0.0);
		pLine->SetQtyIp(1);
		pLine->SetXyIp(0, ip);
		pLine->SetRadiusIp(0, kPlanRadius);
		pLine->SetXyEp(ip + dir(dDefl) * (dT + 50000.0));
		break;
	}
	case PlanLine::TwoIp:
	{
		const CDPoint ip1(150000.0, 0.0);
		const CDPoint ip2 = ip1 + dir(0.3) * 200000.0;
		pLine->SetQtyIp(2);
		pLine->SetXyIp(0, ip1);
		pLine->SetRadiusIp(0, kPlanRadius);
		pLine->SetA1Ip(0, kPlanClothoidA1);
		pLine->SetXyIp(1, ip2);
		pLine->SetRadiusIp(1, kPlanRadius2);
		pLine->SetXyEp(ip2 + dir(0.1) * 150000.0);
		break;
	}
	}
	CString sMsg;
	EXPECT_TRUE(pLine->SetDataIp(sMsg)) << sMsg.GetString();
}

// Upper flange 400, 500 from kPlanJointWiden, 400 again from
// kPlanJointNarrow; lower flange and web one plate each.
inline void AddPlanPlates(CPlateGirderApp* pGir)
{
	AddFixtureBx(pGir, kPlanJointWiden, BX_UPPERFLANGE);
	AddFixtureBx(pGir, kPlanJointNarrow, BX_UPPERFLANGE);
	const double kUpper[3] = {kPlanUpperWidth, kPlanUpperWideWidth, kPlanUpperWidth};
	for (double w : kUpper)
	{
		CPlateFactChain* p = new CPlateFactChain;
		p->m_nKind = 0;
		p->m_dWidth = w;
		p->m_dThick = kPlanUpperThick;
		pGir->m_FactChainArr[0].Add(p);
	}
	const double kWidth[2] = {kPlanLowerWidth, 0.0};
	const double kThick[2] = {kPlanLowerThick, kPlanWebThick};
	for (long nRow = 1; nRow < 3; ++nRow)
	{
		CPlateFactChain* p = new CPlateFactChain;
		p->m_nKind = nRow;
		p->m_dWidth = kWidth[nRow - 1];
		p->m_dThick = kThick[nRow - 1];
		pGir->m_FactChainArr[nRow].Add(p);
	}
	for (long nRow = 0; nRow < 3; ++nRow)
		pGir->SetLKPOS(nRow);
}

inline void AddPlanVStiffs(CPlateGirderApp* pGir)
{
	for (double s : kPlanVStiffSta)
		AddFixtureBx(pGir, s, BX_VSTIFF);
	pGir->SetLKPOS(LK_VSTIFF);
	pGir->MakeVStiffSection(static_cast<long>(std::size(kPlanVStiffSta)));
	pGir->SetPOSAndEachPointer();
	for (long i = 0; i < pGir->GetQtyVStiffSectionTotal(); ++i)
	{
		CSection* pSec = static_cast<CSection*>(pGir->m_VStiffSectionArr.GetAt(i));
		pSec->SetenType(CSection::SECTION_B);
		pSec->SetenDetType(CSection::SECDET_VSTIFF);
	}
}

// Camber nodes every 10,000 over the supports; each stored component is a
// sine arch over each span and the stage totals follow from them, the
// largest (the first stage total) 50 at mid-span of span 2.
inline void AddPlanCamber(CPlateGirderApp* pGir, long nBridgeType)
{
	// Components 0 to 4 of a plate girder; the total 5 is 2 + 3 + 4.
	static const double kAmpPlate[5] = {10.0, 20.0, 25.0, 15.0, 10.0};
	// Components 0 to 6 of a TU girder; the total 7 is 2 + 3 + 4 + 5 + 6.
	static const double kAmpTU[7] = {10.0, 20.0, 20.0, 10.0, 5.0, 10.0, 5.0};
	const bool bTU = nBridgeType == CCamber::kBridgeTypeTU;
	const long nComponents = bTU ? 7 : 5;
	const long nNodes = 11;
	pGir->MakeCamber(nNodes);
	for (long i = 0; i < nNodes; ++i)
	{
		const double s = 10000.0 + 10000.0 * i;
		long j = 0;
		while (j + 1 < kFixtureSpans && s >= kFixtureSupportSta[j + 1])
			++j;
		const double t = (s - kFixtureSupportSta[j]) / (kFixtureSupportSta[j + 1] - kFixtureSupportSta[j]);
		const double f = std::fabs(std::sin(M_PI * t)) < 1e-9 ? 0.0 : std::sin(M_PI * t);
		CCamber* pCamber = pGir->GetCamberByNode(i);
		pCamber->SetCamberStation(s);
		for (long nType = 0; nType < 11; ++nType)
			pCamber->SetCamberByType(nBridgeType, nType,
			                         nType < nComponents ? (bTU ? kAmpTU[nType] : kAmpPlate[nType]) * f : 0.0);
	}
}

// On a skewed bridge the girder ends and the support Bx lie along their
// support lines: the ends along the end supports.
inline void SetPlanBxSkew(CDararIzidurApp* pBridge, CPlateGirderApp* pGir)
{
	for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
	{
		CPlateBasicIndex* pBx = pGir->GetBx(pos);
		long j = -1;
		if (pBx->IsState(BX_STT_GIRDER))
			j = 0;
		else if (pBx->IsState(BX_END_GIRDER))
			j = kFixtureSpans;
		else if (pBx->IsState(BX_JIJUM))
			for (long k = 0; k <= kFixtureSpans; ++k)
				if (pBx->GetStation() == kFixtureSupportSta[k])
					j = k;
		if (j >= 0)
			pBx->SetAngle(pBridge->m_vAngJijum[j]);
	}
}

// Fills the data root with the drawing tests' bridge.
inline void MakePlanBridge(CDataManage& dm, const PlanOptions& opt = PlanOptions())
{
	MakeSampleGirderBridge(dm, opt.dSkewDeg);
	const long nBridgeType = opt.bTU ? 2 : 0;
	dm.GetOwnGlobalOption()->SetDesignBridgeType(nBridgeType);
	CDararIzidurApp* pBridge = dm.GetBridge();
	// The restraint concrete of a new TU bridge (b 1,600, C1 = C2 = 100);
	// none on a plate-girder bridge.
	pBridge->SetBindConcDefault(opt.bTU ? TRUE : FALSE);
	pBridge->m_dSlab[5] = kPlanPavement;
	if (opt.bShort)
		pBridge->m_dLengthSlab = kPlanShortLength - pBridge->m_dDisEnd[0] - pBridge->m_dDisEnd[5];
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		AddPlanPlates(pGir);
		AddPlanVStiffs(pGir);
		AddPlanCamber(pGir, nBridgeType);
		pGir->SetPOSAndEachPointer();
		if (opt.dSkewDeg != 90.0)
			SetPlanBxSkew(pBridge, pGir);
	}
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		pBridge->GetGirder(g)->SetBxPosMatchCross();
	pBridge->GetSlabLeft()->m_dGirderCenter = kPlanSlabLeft;
	pBridge->GetSlabRight()->m_dGirderCenter = kPlanSlabRight;
	if (opt.eLine != PlanLine::Straight)
		SetPlanAlignment(dm, opt.eLine);
}

// One entity as a test compares it: kind, layer, colour and line type
// resolved through the layer, points (line ends, polyline and solid
// corners, arc centre), radius and text.
struct EntityRow
{
	long nKind = -1;
	std::string sLayer;
	long nColor = -1;
	std::string sLineType;
	std::vector<CDPoint> pts;
	double dRadius = 0.0;
	std::string sText;
};

inline std::vector<EntityRow> ListEntities(const CDavaro& dom, size_t nFrom = 0)
{
	std::vector<EntityRow> rows;
	const auto& list = dom.GetEttList();
	for (size_t i = nFrom; i < list.size(); ++i)
	{
		const CDrawObject* p = list[i].get();
		EntityRow r;
		r.nKind = p->GetEttKind();
		r.sLayer = p->GetsLayer().GetString();
		const CObLayer* pLayer = dom.GetLayer(p->GetsLayer());
		r.nColor = p->GetColor() >= 0 ? p->GetColor() : (pLayer ? pLayer->m_nColor : -1);
		r.sLineType = !p->GetsLineType().IsEmpty() ? p->GetsLineType().GetString()
		              : pLayer                     ? pLayer->m_sLineType.GetString()
		                                           : "";
		switch (r.nKind)
		{
		case ETT_LINE:
		{
			const auto* l = static_cast<const CObLine*>(p);
			r.pts = {CDPoint(l->m_SttPoint.x, l->m_SttPoint.y), CDPoint(l->m_EndPoint.x, l->m_EndPoint.y)};
			break;
		}
		case ETT_POLYLINE:
			for (const CVector& v : static_cast<const CObPolyLine*>(p)->m_Points)
				r.pts.emplace_back(v.x, v.y);
			break;
		case ETT_SOLID:
			for (int k = 0; k < 4; ++k)
			{
				const CVector v = static_cast<const CObSolid*>(p)->GetP(k);
				r.pts.emplace_back(v.x, v.y);
			}
			break;
		case ETT_ARC:
		{
			const auto* a = static_cast<const CObArc*>(p);
			r.pts = {CDPoint(a->m_Center.x, a->m_Center.y)};
			r.dRadius = a->m_dRadius;
			break;
		}
		case ETT_TEXT:
		case ETT_MTEXT:
		{
			const auto* t = static_cast<const CObText*>(p);
			r.pts = {CDPoint(t->m_Pos.x, t->m_Pos.y)};
			r.sText = t->m_sText.GetString();
			break;
		}
		default: break;
		}
		rows.push_back(std::move(r));
	}
	return rows;
}

// The rows of one kind.
inline std::vector<EntityRow> RowsOfKind(const std::vector<EntityRow>& rows, long nKind)
{
	std::vector<EntityRow> out;
	for (const EntityRow& r : rows)
		if (r.nKind == nKind)
			out.push_back(r);
	return out;
}

class CPlanFixture : public ::testing::Test
{
protected:
	void SetUp() override { Make(PlanOptions()); }
	void Make(const PlanOptions& opt)
	{
		m_pDM = std::make_unique<CDataManage>();
		MakePlanBridge(*m_pDM, opt);
	}

	CDataManage* DM() { return m_pDM.get(); }
	CDararIzidurApp* Bridge() { return m_pDM->GetBridge(); }
	CPlateGirderApp* Girder(long n) { return m_pDM->GetBridge()->GetGirder(n); }
	// The girder's Bx at the station (exact), or null.
	CPlateBasicIndex* BxAt(long nG, double dSta)
	{
		CPlateGirderApp* pGir = Girder(nG);
		for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
			if (pGir->GetBx(pos)->GetStation() == dSta)
				return pGir->GetBx(pos);
		return nullptr;
	}
	// The girder's first Bx carrying the flag.
	CPlateBasicIndex* FirstBx(long nG, uint64_t dwFlag)
	{
		CPlateBxFinder f(Girder(nG));
		return f.GetBxFirst(dwFlag);
	}

	std::unique_ptr<CDataManage> m_pDM;
};
}  // namespace velmo_test
