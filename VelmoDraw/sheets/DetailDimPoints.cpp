// The point lists of the girder dimension chains: which Bx of the girder
// become chain points.

#include "VelmoDraw/sheets/VelmoDrawDetailDim.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

namespace DetailDimPoints
{
constexpr unsigned long long kGirderEnds = BX_STT_GIRDER | BX_END_GIRDER;
constexpr unsigned long long kJointEnds = BX_STT_JOINT | BX_END_JOINT;
constexpr unsigned long long kSlabEnds = BX_STT_SLAB | BX_END_SLAB;
} // namespace DetailDimPoints

void DimDataArr::Add(CPlateBasicIndex* pBx, double dSta, double dStaBx, double dStaLeft, double dStaRight,
                     double dStaOther, long nPlate)
{
	std::unique_ptr<DimData> p(new DimData);
	p->m_pBx = pBx;
	p->m_dSta = dSta;
	p->m_dStaBx = dStaBx;
	p->m_dStaLeft = dStaLeft;
	p->m_dStaRight = dStaRight;
	p->m_dStaOther = dStaOther;
	p->m_nPlate = nPlate;
	m_arr.push_back(std::move(p));
}

void DimDataArr::Add(CPlateBasicIndex* pBx, double dSta, double dStaOther, long nPlate)
{
	Add(pBx, dSta, dSta, dSta, dSta, dStaOther, nPlate);
}

CVelmoDrawDetailDim::CVelmoDrawDetailDim(CVelmoDrawStd* pStd, CDavaro* pDom, CPlateBasicIndex* pBxStt,
                                         CPlateBasicIndex* pBxEnd)
    : m_pDom(pDom), m_pBxStt(pBxStt), m_pBxEnd(pBxEnd), m_pStd(pStd)
{
}

void CVelmoDrawDetailDim::SetPyungDimDan(long nDan, BOOL bUpper, BOOL bSlabEdge)
{
	(bUpper ? m_nPyungDanUpper : m_nPyungDanLower) = nDan;
	m_bSlabEdge = bSlabEdge;
}

void CVelmoDrawDetailDim::SetJongDimDan(long nDan, BOOL bUpper, BOOL bSlabEdge)
{
	(bUpper ? m_nJongDanUpper : m_nJongDanLower) = nDan;
	m_bSlabEdge = bSlabEdge;
}

CPlateGirderApp* CVelmoDrawDetailDim::GetGirder() const { return m_pBxStt ? m_pBxStt->GetGirder() : nullptr; }

std::vector<CPlateBasicIndex*> CVelmoDrawDetailDim::FindBx(unsigned long long dwMask) const
{
	std::vector<CPlateBasicIndex*> out;
	if (GetGirder() == nullptr)
		return out;
	CPlateBxFinder finder(GetGirder());
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask); pBx; pBx = finder.GetBxNext())
		out.push_back(pBx);
	return out;
}

void CVelmoDrawDetailDim::AddBxPoints(DimDataArr& arr, unsigned long long dwMask, long nPlate, BOOL bFlangeEdges)
{
	for (CPlateBasicIndex* pBx : FindBx(dwMask))
	{
		const double sta = pBx->GetStation();
		double dLeft = sta, dRight = sta;
		if (bFlangeEdges)
		{
			const double w = GetGirder()->GetWidthFlangeUpper(pBx);
			dLeft = pBx->GetStationByScInBx(-w / 2);
			dRight = pBx->GetStationByScInBx(w / 2);
		}
		arr.Add(pBx, sta, sta, dLeft, dRight, sta, nPlate);
	}
}

void CVelmoDrawDetailDim::MakeVStiffBx(DimDataArr& arr, long)
{
	AddBxPoints(arr, DetailDimPoints::kGirderEnds | BX_VSTIFF | BX_CROSSBEAM_VBRACING, -1);
}

double CVelmoDrawDetailDim::GetStaProjected(CPlateBasicIndex* pBx, BOOL bProject) const
{
	if (!m_bSlabEdge || !bProject)
		return pBx->GetStation();
	// The outer girders measure at the slab edge beside them, along the Bx's skew.
	const CPlateGirderApp* pGir = GetGirder();
	const CDararIzidur* pBridge = pGir ? pGir->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return pBx->GetStation();
	const long nG = pBx->GetNumberGirder(), nLast = pBridge->GetGirdersu() - 1;
	const double sc = nG == 0 ? -pBridge->m_dWidthSlabLeft : nG == nLast ? pBridge->m_dWidthSlabRight : 0.0;
	return pBx->GetStationByScInBx(sc);
}

double CVelmoDrawDetailDim::GetStaFlangeByBx(CPlateBasicIndex* pBx, BOOL, long, BOOL bApplyEnd) const
{
	CPlateGirderApp* pGir = GetGirder();
	if (pGir == nullptr)
		return pBx->GetStation();
	// At a girder end the chain measures from the girder's end point along the end's skew.
	if (bApplyEnd && pBx->IsState(BX_STT_GIRDER))
		return pGir->GetStationBySc(pGir->GetSSS(OFF_STT_GIRDER, 0.0), 0.0, pGir->GetAAA(OFF_STT_GIRDER, 0.0));
	if (bApplyEnd && pBx->IsState(BX_END_GIRDER))
		return pGir->GetStationBySc(pGir->GetSSS(OFF_END_GIRDER, 0.0), 0.0, pGir->GetAAA(OFF_END_GIRDER, 0.0));
	return pGir->GetStationBySc(pBx->GetStation(), 0.0, pBx->GetAngle());
}

void CVelmoDrawDetailDim::MakeCrossBeamBx(DimDataArr& arr, BOOL bProject)
{
	using namespace DetailDimPoints;
	const unsigned long long mask =
	    m_bSlabEdge ? (kGirderEnds | kJointEnds | kSlabEnds | BX_CROSSBEAM_VBRACING) : (kGirderEnds | BX_CROSSBEAM_VBRACING);
	for (CPlateBasicIndex* pBx : FindBx(mask))
	{
		const double sta = pBx->GetStation(), dProj = GetStaProjected(pBx, bProject);
		arr.Add(pBx, dProj, sta, sta, sta, dProj, -1);
	}
}

void CVelmoDrawDetailDim::MakeFieldSpliceBx(DimDataArr& arr, long)
{
	AddBxPoints(arr, BX_SPLICE | DetailDimPoints::kGirderEnds, -1, TRUE);
}

void CVelmoDrawDetailDim::MakeFlangeBx(DimDataArr& arr, long nDir, BOOL bUpper)
{
	for (CPlateBasicIndex* pBx : FindBx((bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE) | DetailDimPoints::kGirderEnds))
	{
		// The edges of the flange whose shop splices the chain shows.
		const double w = bUpper ? GetGirder()->GetWidthFlangeUpper(pBx) : GetGirder()->GetWidthFlangeLower(pBx);
		const double sta = GetStaFlangeByBx(pBx, bUpper, nDir, TRUE);
		arr.Add(pBx, sta, pBx->GetStation(), pBx->GetStationByScInBx(-w / 2), pBx->GetStationByScInBx(w / 2), sta,
		        bUpper ? 0 : 1);
	}
}

void CVelmoDrawDetailDim::MakeWebBx(DimDataArr& arr) { AddBxPoints(arr, BX_WEB | DetailDimPoints::kGirderEnds, 2); }

void CVelmoDrawDetailDim::MakeFlangeSpliceBx(DimDataArr& arr, long, BOOL bUpper)
{
	// Field splices of the plate and the plate's own shop splices.
	AddBxPoints(arr, BX_SPLICE | (bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE) | DetailDimPoints::kGirderEnds,
	            bUpper ? 0 : 1);
}

void CVelmoDrawDetailDim::MakeWebSpliceBx(DimDataArr& arr)
{
	AddBxPoints(arr, BX_SPLICE | BX_WEB | DetailDimPoints::kGirderEnds, 2);
}

void CVelmoDrawDetailDim::MakeByunBx(DimDataArr& arr, long, BOOL bSkip)
{
	if (bSkip)
		return;
	AddBxPoints(arr,
	            DetailDimPoints::kGirderEnds | BX_STT_BYUN_UPPER | BX_STT_BYUN_LOWER | BX_END_BYUN_LOWER | BX_END_BYUN_UPPER,
	            -1);
}

void CVelmoDrawDetailDim::MakeJiGanBx(DimDataArr& arr, BOOL bProject)
{
	using namespace DetailDimPoints;
	const unsigned long long ends = m_bSlabEdge ? (kGirderEnds | kJointEnds) : kGirderEnds;
	for (CPlateBasicIndex* pBx : FindBx(BX_CROSSBEAM_VBRACING | ends))
	{
		// Supports and the range's ends: the span layout.
		if (!pBx->IsJijum() && !pBx->IsState(ends))
			continue;
		const double sta = pBx->GetStation(), dProj = GetStaProjected(pBx, bProject);
		const double w = GetGirder()->GetWidthFlangeUpper(pBx);
		arr.Add(pBx, dProj, sta, pBx->GetStationByScInBx(-w / 2), pBx->GetStationByScInBx(w / 2), dProj, -1);
	}
}

void CVelmoDrawDetailDim::MakeTotalBx(DimDataArr& arr, long)
{
	using namespace DetailDimPoints;
	AddBxPoints(arr, m_bSlabEdge ? kSlabEnds : kGirderEnds, -1);
}

void CVelmoDrawDetailDim::MakeLowerBendingDimPyungBx(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                                     DimDataArr& arr, long nDir)
{
	CPlateGirderApp* pGir = pBxStt ? pBxStt->GetGirder() : nullptr;
	if (pGir == nullptr || pBxEnd == nullptr)
		return;
	constexpr unsigned long long kLowerByun = BX_STT_BYUN_LOWER | BX_END_BYUN_LOWER;
	bool bByun = false;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING | BX_VSTIFF | kLowerByun, pBxStt, pBxEnd, 1, 1);
	     pBx; pBx = finder.GetBxNext())
	{
		const bool bThisByun = pBx->IsState(kLowerByun);
		if (!pBx->IsJijum() && !bThisByun)
			continue;
		bByun = bByun || bThisByun;
		const double sta = GetStaFlangeByBx(pBx, FALSE, nDir, TRUE);
		arr.Add(pBx, sta, sta, sta, sta, sta, -1);
	}
	// Supports alone make no variable-depth chain.
	if (!bByun)
		arr.RemoveAll();
}

void CVelmoDrawDetailDim::MakeStudBx(DimDataArr& arr)
{
	CPlateGirderApp* pGir = GetGirder();
	if (pGir == nullptr)
		return;
	// The stud table runs from the girder start: rows of a count and a pitch
	// (mm), ended by a pitch below 1 mm or a row that follows with no count.
	double s = pGir->GetSSS(OFF_STT_GIRDER, 0.0);
	arr.Add(nullptr, s, s, -1);
	if (const CPlateSangSeDo* pSangse = pGir->GetSangse())
	{
		for (long k = 0; k < CPlateSangSeDo::kTable; ++k)
		{
			const double dPitch = pSangse->m_dTableD[k];
			if (dPitch < 1.0)
				break;
			for (long i = 0; i < pSangse->m_nTableC[k]; ++i)
			{
				s += dPitch;
				arr.Add(nullptr, s, s, -1);
			}
			if (k + 1 < CPlateSangSeDo::kTable && pSangse->m_nTableC[k + 1] == 0)
				break;
		}
	}
	const double e = pGir->GetSSS(OFF_END_GIRDER, 0.0);
	arr.Add(nullptr, e, e, -1);
}

void CVelmoDrawDetailDim::MakeTendonBx(DimDataArr& arr, long)
{
	CPlateGirderApp* pGir = GetGirder();
	CDararIzidurApp* pBridge = m_pStd != nullptr && m_pStd->m_pDataManage != nullptr ? m_pStd->m_pDataManage->GetBridge() : nullptr;
	if (pGir == nullptr)
		return;
	const double s = pGir->GetSSS(OFF_STT_SLAB, 0.0);
	arr.Add(nullptr, s, s, -1);
	// Each entry of the tendon list holds its station first.
	if (pBridge != nullptr)
		for (long i = 0; i < (long)pBridge->m_arrTendonJong.GetSize(); ++i)
		{
			const double sta = pBridge->m_arrTendonJong[i].x;
			arr.Add(nullptr, sta, sta, -1);
		}
	const double e = pGir->GetSSS(OFF_END_SLAB, 0.0);
	arr.Add(nullptr, e, e, -1);
}
