// Welded joints of the girders and cross beams, found from the steel
// detail records: each flange segment is welded to the web by two fillets
// along its length; plate segments meeting inside a splice segment are
// butt welded in the shop, across a welded field splice on site;
// stiffeners are welded to the web along their length and to the flanges
// they reach across their width, horizontal stiffeners to the web along
// their length; cross-beam flanges to their web; the corner gussets of a
// vertical bracing to the girder's stiffener and the gussets of a
// horizontal bracing to the web, on both faces; jack-up stiffeners to the
// web and the lower flange.  The chords and diagonals of a vertical bracing
// are welded to its corner gussets along their laps (heel and toe); square
// shear connectors to the upper flange round their foot (shear studs are
// arc stud welded through their ferrule: the weld is part of the stud,
// counted and weighed with the studs in the steel book, so neither they
// nor slab anchor bars are listed as weld length);
// sole plates to the lower flange round their edge; a cross beam's bracket
// web to the girder web on both faces across its depth, the bracket
// flanges to the bracket web along their length, the support plate under
// a bracket to the girder web along its height and to the bracket's lower
// flange across its width (the support plate bolted at an end without a
// bracket has no weld), the bracket board to that plate along its length,
// the cross beam's web stiffeners to its web and flanges as the girder's
// are, its horizontal stiffeners to its web along their length.

#include <Steelrol/WeldStandard.h>

#include "BMMemberWalk.h"

#include <Steelrol/BMRecord.h>
#include <Steelrol/RecordList.h>
#include <Steelrol/SteelrolText.h>

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/steeltable/SteelSection.h"
#include "VelmoData/steeltable/SteelWeld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr long kCodeUpper = 0;
constexpr long kCodeLower = 1;
constexpr long kCodeWeb = 2;
constexpr long kCodeHStiffLeft = 3;
constexpr long kCodeHStiffRight = 4;
constexpr long kCodeVStiff = 5;
constexpr long kCodeJijumStiff = 6;
constexpr long kWeldVBrGusset = 10;
constexpr long kWeldHBrGusset = 13;
constexpr long kWeldJackupLeft = 135;
constexpr long kWeldJackupRight = 136;
constexpr long kWeldVBrUpper = 7;
constexpr long kWeldVBrLower = 8;
constexpr long kWeldVBrDiagonal = 9;
constexpr long kWeldSquareStud = 128;
constexpr long kWeldSolePlate = 130;
constexpr long kWeldJackupSolePlate = 137;
// Cross-beam members (support codes; a cross beam elsewhere has its own,
// which GetMarkBujeByMarkBujeAndBx gives for the record's Bx).
constexpr long kWeldCrWeb = 27;
constexpr long kWeldCrUpper = 28;
constexpr long kWeldCrLower = 29;
constexpr long kWeldCrBracketWeb = 31;
constexpr long kWeldCrBracketUpper = 32;
constexpr long kWeldCrBracketLower = 33;
constexpr long kWeldCrBracketStiff = 34;
constexpr long kWeldCrBracketBoard = 35;
constexpr long kWeldCrVStiff = 36;
constexpr long kWeldCrHStiff = 37;
// Site rows of the weld table for welded field splices of the upper
// flange, the lower flange and the web.
constexpr long kSiteRow[3] = {2, 3, 5};
constexpr double kMinFillet = 6.0;
constexpr long kShop = 0;
constexpr long kSite = 1;

CString StripSide(CString s)
{
	s.Replace("(좌)", "");
	s.Replace("(우)", "");
	s.Trim();
	return s;
}

// The sizes of plates at one Bx not yet welded (the corner gussets of a
// vertical bracing, the support plates under cross-beam brackets).
struct CornerSize
{
	double t, w, l;
};

// Whether the record's plate has one of the sizes not yet welded; the first
// such size is taken off.
BOOL TakeSize(std::vector<CornerSize>& left, const CBMRecord& r)
{
	for (auto c = left.begin(); c != left.end(); ++c)
		if (std::fabs(c->t - r.m_dThick) < 1e-6 && std::fabs(c->w - r.m_dWidth) < 1e-6 && std::fabs(c->l - r.m_dLength) < 1e-6)
		{
			left.erase(c);
			return TRUE;
		}
	return FALSE;
}

// Whether a gusset record is one of the corner gussets at its Bx: the
// corners come before the centre gusset in the list, each taken once.
BOOL TakeCorner(std::map<CPlateBasicIndex*, std::vector<CornerSize>>& left, CPlateGirderApp* pGir,
	CPlateBasicIndex* pBx, const CBMRecord& r)
{
	auto it = left.find(pBx);
	if (it == left.end())
	{
		std::vector<CornerSize> v;
		for (long nSp = CVBracing::SPLICE_LT; nSp <= CVBracing::SPLICE_RD; ++nSp)
			v.push_back({pGir->GetThickJewon(kWeldVBrGusset, pBx, 0, nSp),
				std::round(pGir->GetWidthJewon(kWeldVBrGusset, pBx, 0, nSp)),
				std::round(pGir->GetLengthJewon(kWeldVBrGusset, pBx, 0, nSp))});
		it = left.emplace(pBx, std::move(v)).first;
	}
	return TakeSize(it->second, r);
}

// Whether a support-plate record under a cross-beam bracket is one of the
// welded ones at its Bx (an end with a bracket), each end taken once.
BOOL TakeWeldedSupportPlate(std::map<CPlateBasicIndex*, std::vector<CornerSize>>& left, CPlateGirderApp* pGir,
	CPlateBasicIndex* pBx, const CPlateCrossBeam* pCr, const CBMRecord& r)
{
	auto it = left.find(pBx);
	if (it == left.end())
	{
		std::vector<CornerSize> v;
		const long bBracket[2] = {pCr->m_bBracketLeft, pCr->m_bBracketRight};
		for (long s = 0; s < 2; ++s)
			if (bBracket[s])
				v.push_back({pGir->GetThickJewon(r.m_nMarkBuje, pBx, 0, s),
					std::round(pGir->GetWidthJewon(r.m_nMarkBuje, pBx, 0, s)),
					std::round(pGir->GetLengthJewon(r.m_nMarkBuje, pBx, 0, s))});
		it = left.emplace(pBx, std::move(v)).first;
	}
	return TakeSize(it->second, r);
}

struct JointMaker
{
	CDararIzidurApp* pBridge;
	CSteelSection* pSec;
	CSteelWeld* pWeld;
	long nFirstGirder;
	long nFirstSplice;
	long nNoRow = 0;
	std::vector<CWeldRecord> out;

	void Add(const CBMRecord& piece, long nPartner, double dPartnerThick, long nRow, long nKind, double dLength,
		BOOL bFillet)
	{
		const CSteelWeldData* pRow = pWeld && nRow >= 0 ? pWeld->GetBaseWeldByIndex(nRow) : nullptr;
		if (pRow == nullptr)
		{
			++nNoRow;
			return;
		}
		CWeldRecord w;
		w.m_nGirder = piece.m_nGirder;
		w.m_nSplice = piece.m_nSplice;
		w.m_nGroup = piece.m_nGroup;
		w.m_nGirderNumber = piece.m_nGirder + nFirstGirder + 1;
		w.m_nMarkBuje = piece.m_nMarkBuje;
		// The piece's numbers and texts, as its paint row has them.
		w.m_nNumEle = piece.m_nBujeNumber;
		w.m_nNumKind = piece.m_nKindNumber;
		w.m_strRefDrawing = piece.m_strRefDrawing;
		w.m_strUsage = piece.m_strUsage;
		w.m_nMarkConnect = nPartner;
		w.m_nKind = nKind;
		w.m_strEleName = piece.m_strEleName;
		w.m_strSubEleName = StripSide(piece.m_strSubEleName);
		if (pSec && nPartner >= 0 && nPartner < pSec->GetSize())
		{
			w.m_strEleConnectName = pSec->GetType(nPartner);
			w.m_strSubEleConnectName = StripSide(pSec->GetName(nPartner));
		}
		w.m_strWeldType = CSteelWeld::GetWeldTypeByIndex(pRow->m_nWeldType);
		w.m_strImproveType = CSteelWeld::GetImproveTypeByIndex(pRow->m_nImproveType);
		w.m_strLayType = CSteelWeld::GetLayTypeByIndex(pRow->m_nLayType);
		w.m_strSoMark.Format("G%ld-S%ld", piece.m_nGirder + nFirstGirder + 1, piece.m_nSplice + nFirstSplice + 1);
		w.m_dThick = piece.m_dThick;
		w.m_dWidth = piece.m_dWidth;
		w.m_dLength = piece.m_dLength;
		w.m_dConnectThick = dPartnerThick;
		w.m_dWeldThick = bFillet ? CWeldStandard::FilletSize(std::max(piece.m_dThick, dPartnerThick))
								 : std::min(piece.m_dThick, dPartnerThick);
		w.m_dWeldLength = dLength;
		out.push_back(w);
	}

	long Row(long nCode, long nPartner, CPlateBasicIndex* pBx)
	{
		return pBridge->GetIndexBaseWeld(nCode, nPartner, pBx);
	}
};
}  // namespace

CWeldStandard::CWeldStandard(CDataManage* pDataManage) : CQuantityRun(pDataManage) {}

CWeldStandard::~CWeldStandard()
{
	WaitForWork();
	steelrol::ClearRecordList(m_listWeld);
	steelrol::ClearRecordList(m_listAssemSang);
	steelrol::ClearRecordList(m_listAssem);
	steelrol::ClearRecordList(m_listAssemTotal);
	steelrol::ClearRecordList(m_listWeldType);
	steelrol::ClearRecordList(m_listWeldThick);
}

double CWeldStandard::FilletSize(double dThickMax)
{
	return std::max(kMinFillet, std::ceil(std::sqrt(2.0 * dThickMax) - 1e-9));
}

long CWeldStandard::GetRecordCount() const
{
	std::lock_guard<std::mutex> lock(m_listLock);
	return static_cast<long>(m_listWeld.GetCount());
}

CString CWeldStandard::Run()
{
	// A saved weld book holds the tables only, not the shop or site kind
	// and the partner of each joint that the inspection books read: the
	// lists are made from the model.
	if (m_nWork == QUANTITY_WORK_READ)
		return Failure("용접 집계표는 엑셀 파일에서 불러올 수 없습니다. \"집계표 자동 생성\"으로 만드십시오.");
	CDararIzidurApp* pBridge = GetBridge();
	steelrol::WalkNote note;
	steelrol::WalkHooks hooks;
	hooks.isAbort = [this] { return IsAbort(); };
	hooks.progress = [this](int n) { Progress(n * 9 / 10); };
	const std::vector<CBMRecord> detail = steelrol::BuildDetailRecords(pBridge, m_nDimType, 1, hooks, note);
	if (note.bAborted)
		return "용접 집계가 중단되었습니다.";
	CDataManage* pDM = pBridge ? pBridge->GetDataManage() : nullptr;
	JointMaker jm{pBridge, pDM ? pDM->GetSteelSection() : nullptr, pDM ? pDM->GetSteelWeld() : nullptr,
		pBridge ? pBridge->GetNumberStartGirder() : 0, pBridge ? pBridge->GetNumberStartSplice() : 0, 0, {}};

	const CBMRecord* pPrev[3] = {nullptr, nullptr, nullptr};
	std::map<CPlateBasicIndex*, std::vector<CornerSize>> cornersLeft;
	std::map<CPlateBasicIndex*, std::vector<CornerSize>> supportPlatesLeft;
	std::map<CPlateBasicIndex*, long> boardsWelded;
	std::set<CPlateBasicIndex*> diagonalsDone;
	// A stiffener welded to the web along its height and across its width
	// to the flange it stands on (nFoot), to the other flange too when it
	// spans the web.
	auto stiffenerWelds = [&](const CBMRecord& r, long c, CPlateGirderApp* pGir, CPlateBasicIndex* pAt, long nFoot,
		long nOther) {
		const double hw = pGir->GetWidthJewon(kCodeWeb, pAt, 0, 0, m_nDimType);
		jm.Add(r, kCodeWeb, pGir->GetThickFactChainJewon(kCodeWeb, pAt), jm.Row(c, kCodeWeb, pAt), kShop,
			2.0 * r.m_dLength * r.m_nQty, TRUE);
		jm.Add(r, nFoot, pGir->GetThickFactChainJewon(nFoot, pAt), jm.Row(c, nFoot, pAt), kShop,
			2.0 * r.m_dWidth * r.m_nQty, TRUE);
		if (r.m_dLength >= hw - 1.0)
			jm.Add(r, nOther, pGir->GetThickFactChainJewon(nOther, pAt), jm.Row(c, nOther, pAt), kShop,
				2.0 * r.m_dWidth * r.m_nQty, TRUE);
	};
	for (const CBMRecord& r : detail)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(r.m_nGirder);
		CPlateBasicIndex* pBx = pGir ? pGir->GetBxByStation(r.m_dStationRec) : nullptr;
		if (pBx == nullptr)
			continue;
		const long c = r.m_nMarkBuje;
		if (c == kCodeUpper || c == kCodeLower || c == kCodeWeb)
		{
			if (c != kCodeWeb)
			{
				// Web to this flange: two fillets along the flange segment.
				CBMRecord web = r;
				web.m_nMarkBuje = kCodeWeb;
				web.m_strEleName = r.m_strEleName;
				web.m_strSubEleName = jm.pSec ? jm.pSec->GetName(kCodeWeb) : CString();
				web.m_dThick = pGir->GetThickFactChainJewon(kCodeWeb, pBx);
				web.m_dWidth = pGir->GetWidthJewon(kCodeWeb, pBx, 0, 0, m_nDimType);
				jm.Add(web, c, r.m_dThick, jm.Row(kCodeWeb, c, pBx), kShop, 2.0 * r.m_dLength, TRUE);
			}
			const CBMRecord* p = pPrev[c];
			if (p != nullptr && p->m_nGirder == r.m_nGirder)
			{
				const double dLen = r.m_dWidth;
				if (p->m_nSplice == r.m_nSplice)
					jm.Add(r, c, p->m_dThick, jm.Row(c, c, pBx), kShop, dLen, FALSE);
				else if (pBx->IsState(BX_SPLICE) && pBx->GetSplice() != nullptr && pBx->GetSplice()->m_bSpliceBolt == 0)
					jm.Add(r, c, p->m_dThick, kSiteRow[c], kSite, dLen, FALSE);
			}
			pPrev[c] = &r;
			continue;
		}
		if (c == kCodeHStiffLeft || c == kCodeHStiffRight)
		{
			jm.Add(r, kCodeWeb, pGir->GetThickFactChainJewon(kCodeWeb, pBx), jm.Row(c, kCodeWeb, pBx), kShop,
				2.0 * r.m_dLength * r.m_nQty, TRUE);
			continue;
		}
		if (c == kCodeVStiff || c == kCodeJijumStiff)
		{
			stiffenerWelds(r, c, pGir, pBx, kCodeUpper, kCodeLower);
			continue;
		}
		if (c == kWeldJackupLeft || c == kWeldJackupRight)
		{
			// A jack-up stiffener stands on the lower flange: welded to it
			// across its width and to the web along its height, to the upper
			// flange too when it spans the web.
			CPlateBasicIndex* pJu = pGir->GetBxByStation(r.m_dStationRec, BX_JACKUP);
			if (pJu == nullptr)
				pJu = pBx;
			stiffenerWelds(r, c, pGir, pJu, kCodeLower, kCodeUpper);
			continue;
		}
		if (c == kWeldVBrGusset)
		{
			// A corner gusset of a vertical bracing stands on the girder's
			// stiffener, welded on both faces along its height; the centre
			// gusset is bolted only.
			CPlateBasicIndex* pCross = pGir->GetBxByStation(r.m_dStationRec, BX_CROSSBEAM_VBRACING);
			if (pCross != nullptr && TakeCorner(cornersLeft, pGir, pCross, r))
				jm.Add(r, kCodeVStiff, pGir->GetThickJewon(kCodeVStiff, pCross, 0, 0, m_nDimType),
					jm.Row(c, kCodeVStiff, pCross), kShop, 2.0 * r.m_dLength * r.m_nQty, TRUE);
			continue;
		}
		if (c == kWeldHBrGusset)
		{
			// A horizontal bracing gusset is welded to the web on both faces
			// along its web edge.
			CPlateBasicIndex* pGu = pGir->GetBxByStation(r.m_dStationRec, BX_HBRACINGGUSSET);
			if (pGu == nullptr)
				pGu = pBx;
			jm.Add(r, kCodeWeb, pGir->GetThickFactChainJewon(kCodeWeb, pGu), jm.Row(c, kCodeWeb, pGu), kShop,
				2.0 * r.m_dLength * r.m_nQty, TRUE);
			continue;
		}
		if (c == kWeldVBrUpper || c == kWeldVBrLower || c == kWeldVBrDiagonal)
		{
			// A chord laps both corner gussets of its level, a diagonal its
			// corner gusset (the centre gusset is bolted); the diagonals'
			// welds go with the first diagonal record at the Bx.
			CPlateBasicIndex* pCross = pGir->GetBxByStation(r.m_dStationRec, BX_CROSSBEAM_VBRACING);
			CSection* pSec = pCross ? pCross->GetSection() : nullptr;
			CVBracing* pVr = pSec ? pSec->GetVBracing() : nullptr;
			if (pVr == nullptr || (c == kWeldVBrDiagonal && !diagonalsDone.insert(pCross).second))
				continue;
			double dLap = 0.0;
			long nSp = CVBracing::SPLICE_LT;
			if (c == kWeldVBrUpper)
				dLap = std::max(0.0, pVr->m_uLG) + std::max(0.0, pVr->m_uRG);
			else if (c == kWeldVBrLower)
				dLap = std::max(0.0, pVr->m_dLG) + std::max(0.0, pVr->m_dRG), nSp = CVBracing::SPLICE_LD;
			else
				dLap = std::max(0.0, pVr->m_c1LG) + std::max(0.0, pVr->m_c2RG);
			if (dLap > 0.0)
				jm.Add(r, kWeldVBrGusset, pGir->GetThickJewon(kWeldVBrGusset, pCross, 0, nSp, m_nDimType),
					jm.Row(kWeldVBrGusset, c, pCross), kShop, 2.0 * dLap, TRUE);
			continue;
		}
		if (c == kWeldSquareStud)
		{
			// A square connector is welded to the upper flange round its foot.
			jm.Add(r, kCodeUpper, pGir->GetThickFactChainJewon(kCodeUpper, pBx), jm.Row(c, kCodeUpper, pBx), kShop,
				2.0 * (r.m_dWidth + r.m_dLength) * r.m_nQty, TRUE);
			continue;
		}
		if (c == kWeldSolePlate || c == kWeldJackupSolePlate)
		{
			// A sole plate is welded to the lower flange round its edge.
			jm.Add(r, kCodeLower, pGir->GetThickFactChainJewon(kCodeLower, pBx), jm.Row(c, kCodeLower, pBx), kShop,
				2.0 * (r.m_dWidth + r.m_dLength) * r.m_nQty, TRUE);
			continue;
		}
		if (r.m_nFirstClass == BM_CLASS_CROSS)
		{
			const long nWeb = pBridge->GetMarkBujeByMarkBujeAndBx(kWeldCrWeb, pBx);
			const long nUp = pBridge->GetMarkBujeByMarkBujeAndBx(kWeldCrUpper, pBx);
			const long nDn = pBridge->GetMarkBujeByMarkBujeAndBx(kWeldCrLower, pBx);
			const long nVStiff = pBridge->GetMarkBujeByMarkBujeAndBx(kWeldCrVStiff, pBx);
			const long nHStiff = pBridge->GetMarkBujeByMarkBujeAndBx(kWeldCrHStiff, pBx);
			const long nBrWeb = pBridge->GetMarkBujeByMarkBujeAndBx(kWeldCrBracketWeb, pBx);
			const long nBrUp = pBridge->GetMarkBujeByMarkBujeAndBx(kWeldCrBracketUpper, pBx);
			const long nBrDn = pBridge->GetMarkBujeByMarkBujeAndBx(kWeldCrBracketLower, pBx);
			const long nBrStiff = pBridge->GetMarkBujeByMarkBujeAndBx(kWeldCrBracketStiff, pBx);
			const long nBrBoard = pBridge->GetMarkBujeByMarkBujeAndBx(kWeldCrBracketBoard, pBx);
			const double tCrWeb = pGir->GetThickJewon(nWeb, pBx, 0, 0, m_nDimType);
			auto twoFillets = [&](long nPartner, double dPartnerThick, double dAlong) {
				jm.Add(r, nPartner, dPartnerThick, jm.Row(c, nPartner, pBx), kShop, 2.0 * dAlong * r.m_nQty, TRUE);
			};
			if (c == nUp || c == nDn)
				twoFillets(nWeb, tCrWeb, r.m_dLength);
			else if (c == nVStiff)
			{
				twoFillets(nWeb, tCrWeb, r.m_dLength);
				twoFillets(nUp, pGir->GetThickJewon(nUp, pBx, 0, 0, m_nDimType), r.m_dWidth);
				const CPlateCrossBeam* pCr = pBx->GetSection() ? pBx->GetSection()->GetCrossBeam() : nullptr;
				if (pCr != nullptr && r.m_dLength >= pCr->m_H - 1.0)
					twoFillets(nDn, pGir->GetThickJewon(nDn, pBx, 0, 0, m_nDimType), r.m_dWidth);
			}
			else if (c == nHStiff)
				twoFillets(nWeb, tCrWeb, r.m_dLength);
			// A bracket web lists its run along the cross beam as its width and
			// its depth as its length; a bracket flange lists the same run as
			// its width and its breadth at the girder as its length.  The web
			// meets the girder web down its depth, a flange meets the bracket
			// web along the run.
			else if (c == nBrWeb)
				twoFillets(kCodeWeb, pGir->GetThickFactChainJewon(kCodeWeb, pBx), r.m_dLength);
			else if (c == nBrUp || c == nBrDn)
				twoFillets(nBrWeb, pGir->GetThickJewon(nBrWeb, pBx, 0, 0, m_nDimType), r.m_dWidth);
			else if (c == nBrStiff)
			{
				const CPlateCrossBeam* pCr = pBx->GetSection() ? pBx->GetSection()->GetCrossBeam() : nullptr;
				if (pCr != nullptr && TakeWeldedSupportPlate(supportPlatesLeft, pGir, pBx, pCr, r))
				{
					twoFillets(kCodeWeb, pGir->GetThickFactChainJewon(kCodeWeb, pBx), r.m_dLength);
					twoFillets(nBrDn, pGir->GetThickJewon(nBrDn, pBx, 0, 0, m_nDimType), r.m_dWidth);
					boardsWelded[pBx] += r.m_nQty;
				}
			}
			else if (c == nBrBoard)
			{
				// Boards stand on the welded support plates, one each.
				long& nLeft = boardsWelded[pBx];
				const long nQty = std::min(nLeft, r.m_nQty);
				nLeft -= nQty;
				if (nQty > 0)
					jm.Add(r, nBrStiff, pGir->GetThickJewon(nBrStiff, pBx, 0, 0, m_nDimType),
						jm.Row(c, nBrStiff, pBx), kShop, 2.0 * r.m_dLength * nQty, TRUE);
			}
		}
	}
	if (IsAbort())
		return "용접 집계가 중단되었습니다.";
	const long nNoRow = jm.nNoRow;
	const size_t nRecords = jm.out.size();
	SwapIn(std::move(jm.out));
	Progress(100);
	CString s;
	s.Format("용접 집계 완료: 용접 %d개", static_cast<int>(nRecords));
	if (nNoRow > 0)
	{
		CString t;
		t.Format(" (용접표에 없는 이음 %ld개 제외)", nNoRow);
		s += t;
	}
	return s;
}

namespace
{
using WeldKeyFn = std::function<std::string(const CWeldRecord&)>;

std::string Txt(const CString& s)
{
	return std::string((LPCTSTR)s) + "\x1f";
}

std::string Dbl(double v)
{
	char buf[48];
	std::snprintf(buf, sizeof buf, "%.4f|", v);
	return buf;
}

std::string WeldKind(const CWeldRecord& r)
{
	return Txt(r.m_strWeldType) + Txt(r.m_strImproveType) + Txt(r.m_strLayType);
}

// Merged records keep their first record and add up quantities and
// lengths; m_nGroup numbers the groups of the group key from 0.
std::vector<CWeldRecord> MergeWelds(const std::vector<CWeldRecord>& src, const WeldKeyFn& key, const WeldKeyFn& group)
{
	std::vector<CWeldRecord> out;
	std::map<std::string, size_t> at;
	for (const CWeldRecord& r : src)
	{
		const std::string k = key(r);
		auto it = at.find(k);
		if (it == at.end())
		{
			at.emplace(k, out.size());
			out.push_back(r);
			continue;
		}
		out[it->second].m_nQty += r.m_nQty;
		out[it->second].m_dWeldLength += r.m_dWeldLength;
	}
	std::map<std::string, long> groups;
	for (CWeldRecord& r : out)
	{
		const std::string g = group(r);
		auto it = groups.find(g);
		if (it == groups.end())
			it = groups.emplace(g, static_cast<long>(groups.size())).first;
		r.m_nGroup = it->second;
	}
	std::stable_sort(out.begin(), out.end(), [](const CWeldRecord& a, const CWeldRecord& b) { return a.m_nGroup < b.m_nGroup; });
	return out;
}

void Fill(CWeldRecordList& list, const std::vector<CWeldRecord>& v)
{
	steelrol::ClearRecordList(list);
	for (const CWeldRecord& r : v)
		list.AddTail(new CWeldRecord(r));
}
}  // namespace

void CWeldStandard::SwapIn(std::vector<CWeldRecord> detail)
{
	std::stable_sort(detail.begin(), detail.end(), [](const CWeldRecord& a, const CWeldRecord& b) { return a.m_nGroup < b.m_nGroup; });
	auto mark = [](const CWeldRecord& r) { return Txt(r.m_strSoMark); };
	std::vector<CWeldRecord> sang = detail;
	std::stable_sort(sang.begin(), sang.end(), [](const CWeldRecord& a, const CWeldRecord& b) { return a.m_strSoMark < b.m_strSoMark; });
	const auto assem = MergeWelds(detail,
		[](const CWeldRecord& r) {
			return Txt(r.m_strSoMark) + Txt(r.m_strSubEleName) + Dbl(r.m_dThick) + Dbl(r.m_dWidth) + Dbl(r.m_dLength) +
				   WeldKind(r) + Dbl(r.m_dWeldThick);
		},
		mark);
	const auto assemTotal = MergeWelds(detail, [](const CWeldRecord& r) { return Txt(r.m_strSoMark) + WeldKind(r); }, mark);
	// A member's welds of different sizes (a web meeting a thin and a thick
	// flange) stay apart: the row shows one size, so it holds only its length.
	const auto type = MergeWelds(detail,
		[](const CWeldRecord& r) {
			return WeldKind(r) + Txt(r.m_strEleName) + Txt(r.m_strSubEleName) + Dbl(r.m_dWeldThick);
		},
		[](const CWeldRecord& r) { return WeldKind(r); });
	auto thick = MergeWelds(detail, [](const CWeldRecord& r) { return WeldKind(r) + Dbl(r.m_dWeldThick); },
		[](const CWeldRecord& r) { return WeldKind(r); });
	// Fillet welds first, then the others, each by weld size.
	std::stable_sort(thick.begin(), thick.end(), [](const CWeldRecord& a, const CWeldRecord& b) {
		if (a.IsFillet() != b.IsFillet())
			return a.IsFillet() && !b.IsFillet();
		return a.m_dWeldThick < b.m_dWeldThick;
	});
	for (CWeldRecord& r : thick)
		r.m_nGroup = r.IsFillet() ? 0 : 1;

	std::lock_guard<std::mutex> lock(m_listLock);
	Fill(m_listWeld, detail);
	Fill(m_listAssemSang, sang);
	Fill(m_listAssem, assem);
	Fill(m_listAssemTotal, assemTotal);
	Fill(m_listWeldType, type);
	Fill(m_listWeldThick, thick);
	NoteListsChanged();
}
