// The cross-beam step's member grid: one group per part of the cross beam
// that is present, a label row of symbols and a value row under it.
#include "Entravo/detail/DetCrossBeamTypeDlg.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelBolt.h"

#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace CrossBeamMemberCols
{
enum Mark { kNone, kEdit, kReadOnlyRolled };
// One column of a group: its symbol, how it is written, which cells are
// marked, and how its value is read and stored (no setter: shown only).
struct Col
{
	CString sym;
	const char* fmt;
	Mark mark;
	std::function<double()> get;
	std::function<void(double)> set;
};
struct Group
{
	const char* label;
	bool shown;
	std::vector<Col> cols;
};

Col D(const char* sym, double& v, const char* fmt, Mark m = kNone)
{
	return {sym, fmt, m, [&v] { return v; }, [&v](double d) { v = d; }};
}
Col L(const char* sym, long& v, Mark m = kNone)
{
	return {sym, "%.0f", m, [&v] { return (double)v; }, [&v](double d) { v = (long)d; }};
}
Col Shown(const char* sym, const char* fmt, std::function<double()> get, Mark m = kNone)
{
	return {sym, fmt, m, std::move(get), nullptr};
}

constexpr long kMarkBolt = 64;

CPlateBasicIndex* MatchOnNext(CDararIzidurApp* pBridge, CPlateBasicIndex* b)
{
	CPlateGirderApp* pB = pBridge->GetGirder(b->GetNumberGirder() + 1);
	return pB ? b->GetBxMatchByCrossBeam(pB, 0) : nullptr;
}

// The groups of a cross beam in grid order (the common group's gusset
// columns are left to the caller).
std::vector<Group> MakeGroups(CPlateCrossBeam* p, CDataManage* pData)
{
	const long nType = p->GetType();
	const Mark R0 = kReadOnlyRolled, E = kEdit;
	const BOOL bSplice = p->m_bBracketLeft || p->m_bBracketRight;
	CPlateBasicIndex* b = p->GetBx();
	CSteelBolt* pBolt = pData->GetSteelBolt();
	const BOOL bAuto = CDataManage::GetGlobalOption() && CDataManage::GetGlobalOption()->GetBoltLengthAuto() && pBolt;
	auto autoLen = [p, b, pBolt](double grip) { return pBolt->GetBoltLength(b, kMarkBolt, p->GetZzsBoltSize(), grip); };
	std::vector<Group> v;
	v.push_back({"공통", true,
	             {D("LH", p->m_LH, "%.0f", E), D("RH", p->m_RH, "%.0f", E), D("P", p->m_P, "%.0f"),
	              D("H", p->m_H, "%.0f", R0), D("T1", p->m_T1, "%.0f", R0), D("T2", p->m_T2, "%.0f", R0),
	              D("T3", p->m_T3, "%.0f", R0), D("vWG", p->m_vWG, "%g", E), D("vW1G", p->m_vW1G, "%g", E),
	              D("vTG", p->m_vTG, "%g"), D("X", p->m_X, "%g")}});
	Group anchors{"슬래브앵커", p->m_nAnchorsu > 0, {}};
	for (long i = 0; i < std::min(p->m_nAnchorsu, CPlateCrossBeam::kMaxAnchor); ++i)
	{
		CString s;
		s.Format("A%ld", i + 1);
		anchors.cols.push_back(D("", p->m_dAnchorDis[i], "%.0f", E));
		anchors.cols.back().sym = s;
	}
	v.push_back(anchors);
	Group vst{"수직보강재", p->m_nVStiffsu > 0,
	          {D("vW", p->m_vW, "%.0f", E), D("vT", p->m_vT, "%.0f", E), D("vL", p->m_vL, "%.0f")}};
	for (long i = 0; i < std::min(p->m_nVStiffsu, CPlateCrossBeam::kMaxVStiff); ++i)
	{
		CString s;
		s.Format("V%ld", i + 1);
		vst.cols.push_back(D("", p->m_dVStiffDis[i], "%.0f"));
		vst.cols.back().sym = s;
	}
	v.push_back(vst);
	v.push_back({"수평보강재", p->m_nHStiffUppersu > 0 || p->m_nHStiffLowersu > 0,
	             {D("hW", p->m_hW, "%.0f", E), D("hT", p->m_hT, "%.0f", E)}});
	v.push_back({"볼트 연결시",
	             !(p->m_bBracketLeft && p->m_bBracketRight),
	             {D("bL1", p->m_bL1, "%.0f", E), D("bL2", p->m_bL2, "%.0f", E), D("bL3", p->m_bL3, "%.0f"),
	              D("bL4", p->m_bL4, "%.0f"), D("bR1", p->m_bR1, "%.0f"), D("bR2", p->m_bR2, "%.0f"),
	              D("bR3", p->m_bR3, "%.0f"), D("bR4", p->m_bR4, "%.0f"), D("wB", p->m_wB, "%.0f"),
	              D("wR", p->m_wR, "%.0f"), D("wH", p->m_wH, "%.0f"), L("wE", p->m_wE), L("wF", p->m_wF)}});
	v.push_back({"브라켓 보강판", p->m_bBracketBoard != 0,
	             {D("tlH", p->m_tlH, "%.0f", E), L("tlE", p->m_tlE, E), L("tlF", p->m_tlF), D("trH", p->m_trH, "%.0f"),
	              L("trE", p->m_trE), L("trF", p->m_trF)}});
	const BOOL bType12 = nType != CPlateCrossBeam::TYPE_ROLLED;
	Col uL = D("uL", p->uL, "%g");
	Col dL = D("dL", p->dL, "%g");
	if (bAuto && bType12)
	{
		uL.get = [p, autoLen] { return autoLen(2 * p->uT + p->m_T2); };
		dL.get = [p, autoLen] { return autoLen(2 * p->dT + p->m_T1); };
	}
	v.push_back({"브라켓 상부플랜지", bSplice != 0,
	             {D("uM", p->m_uM, "%.0f", R0), D("uN", p->m_uN, "%.0f", E), D("uA", p->uA, "%g"), L("uB", p->uB),
	              D("uC", p->uC, "%g"), D("uC1", p->uC1, "%g"), D("uD", p->uD, "%g"), L("uE", p->uE),
	              D("uF", p->uF, "%g"), D("uW", p->uW, "%g"), D("uT", p->uT, "%g"), uL, D("uM1", p->m_uM1, "%g"),
	              D("uD1", p->m_uD1, "%g"), D("uE1", p->m_uE1, "%g"), D("uF1", p->m_uF1, "%g"),
	              D("uB1", p->m_uB1, "%g")}});
	v.push_back({"브라켓 하부플랜지", bSplice != 0,
	             {D("dM", p->m_dM, "%.0f", R0), D("dN", p->m_dN, "%.0f", E), D("dA", p->dA, "%g"), L("dB", p->dB),
	              D("dC", p->dC, "%g"), D("dC1", p->dC1, "%g"), D("dD", p->dD, "%g"), L("dE", p->dE),
	              D("dF", p->dF, "%g"), D("dW", p->dW, "%g"), D("dT", p->dT, "%g"), dL, D("dM1", p->m_dM1, "%g"),
	              D("dD1", p->m_dD1, "%g"), D("dE1", p->m_dE1, "%g"), D("dF1", p->m_dF1, "%g"),
	              D("dB1", p->m_dB1, "%g")}});
	// Bolt lengths of the web splice: shown, never stored from the grid.
	std::function<double()> sLget = [p] { return p->sL; };
	if (bAuto)
	{
		if (nType == CPlateCrossBeam::TYPE_VSTIFF_CONNECTED || (nType == CPlateCrossBeam::TYPE_FABRICATED && p->m_bBracketLeft))
			sLget = [p, autoLen] { return autoLen(2 * p->sT + p->m_T3); };
		else
			sLget = [p, autoLen] { return autoLen(p->m_T3 + p->m_vTG); };
	}
	std::function<double()> sL1get = [p] { return p->sL1; };
	CDararIzidurApp* pBridge = pData->GetBridge();
	if (bAuto && nType == CPlateCrossBeam::TYPE_VSTIFF_CONNECTED && pBridge && !pBridge->IsPlateGir())
		sL1get = [p, b] { return p->GetFillerBoltLength(b, TRUE); };
	v.push_back({"전단이음판", bSplice != 0,
	             {D("sA", p->sA, "%g", E), L("sB", p->sB, E), D("sC", p->sC, "%g"), D("sC1", p->sC1, "%g"),
	              L("sE", p->sE), D("sF", p->sF, "%g"), D("sW", p->sW, "%g"), D("sT", p->sT, "%g"),
	              Shown("sL", "%g", sLget), Shown("sL1", "%g", sL1get)}});
	std::function<double()> mLget = [p] { return p->mL; };
	if (bAuto && bType12)
		mLget = [p, autoLen] { return p->mT > 0 ? autoLen(2 * p->mT + p->m_T3) : (p->mL = 0); };
	v.push_back({"모멘트이음판", bSplice && bType12 && p->m_bMomentSplice,
	             {D("mA", p->mA, "%g", E), L("mB", p->mB, E), D("mC", p->mC, "%g"), D("mC1", p->mC1, "%g"),
	              L("mE", p->mE), D("mF", p->mF, "%g"), D("mW", p->mW, "%g"), D("mT", p->mT, "%g"),
	              Shown("mL", "%g", mLget), D("mD", p->mD, "%g"), D("mG", p->mG, "%g")}});
	return v;
}

// Rows counted for the moment group: also for type 0, where it stays empty.
bool MomentRowsCounted(CPlateCrossBeam* p)
{
	return (p->m_bBracketLeft || p->m_bBracketRight) && p->m_bMomentSplice;
}
}
using namespace CrossBeamMemberCols;

long CDetCrossBeamTypeDlg::GetMemberGridRowCount() const
{
	CPlateCrossBeam* p = m_pCrossBeam;
	if (p == nullptr)
		return 0;
	long n = 2;
	n += p->m_nAnchorsu > 0 ? 2 : 0;
	n += p->m_nVStiffsu > 0 ? 2 : 0;
	n += p->m_nHStiffUppersu > 0 || p->m_nHStiffLowersu > 0 ? 2 : 0;
	n += !(p->m_bBracketLeft && p->m_bBracketRight) ? 2 : 0;
	n += p->m_bBracketBoard ? 2 : 0;
	if (p->m_bBracketLeft || p->m_bBracketRight)
		n += MomentRowsCounted(p) ? 8 : 6;
	return n;
}

long CDetCrossBeamTypeDlg::GetMemberGridColCount() const
{
	CPlateCrossBeam* p = m_pCrossBeam;
	if (p == nullptr)
		return 0;
	long n = std::max({16L, p->m_nAnchorsu + 1, p->m_nVStiffsu + 4});
	if (p->m_bBracketLeft || p->m_bBracketRight)
		n = std::max(n, 18L);
	return n;
}

int CDetCrossBeamTypeDlg::FindGroupRow(const CString& sLabel) const
{
	if (m_Grid.GetColumnCount() <= 0)
		return -1;
	for (int r = 0; r < m_Grid.GetRowCount(); ++r)
		if (m_Grid.GetTextMatrix(r, 0) == sLabel)
			return r;
	return -1;
}

void CDetCrossBeamTypeDlg::SetMemberGridData()
{
	CGridCtrl& g = m_Grid;
	g.ResetAttrib(TRUE);
	g.SetRowCount((int)GetMemberGridRowCount());
	g.SetColumnCount((int)GetMemberGridColCount());
	g.SetFixedRowCount(0);
	g.SetFixedColumnCount(0);
	g.SetEditable(TRUE);
	g.SetListMode(FALSE);
	g.EnableDragAndDrop(TRUE);
	g.EnableInsertRow(FALSE);
	g.EnableInsertCol(FALSE);
	g.SetTextBkColor(kEditable);
	g.EnableReturnPass(TRUE, TRUE);
	g.SetRowHeightAll(20);
	g.SetColumnWidthAll(45);
	g.SetColumnWidth(0, 115);
	CPlateCrossBeam* p = m_pCrossBeam;
	CPlateBasicIndex* b = p ? p->GetBx() : nullptr;
	if (p == nullptr || b == nullptr || m_pStd == nullptr)
		return;
	CDararIzidurApp* pBridge = Bridge();
	// At a support the girders' stiffener is the support stiffener.
	if (b->IsJijum())
	{
		CVStiff* pJ = b->GetJijumStiff();
		p->m_vWG = pJ ? pJ->m_dWidth[0] : 0;
		p->m_vTG = pJ ? pJ->m_dThick[0] : 0;
	}
	std::vector<Group> groups = MakeGroups(p, m_pStd->GetDataManage());
	int nRow = 0;
	for (Group& grp : groups)
	{
		const bool bMoment = CString(grp.label) == "모멘트이음판";
		if (!grp.shown)
		{
			if (bMoment && MomentRowsCounted(p))
				nRow += 2;
			continue;
		}
		g.SetTextMatrix(nRow, 0, grp.label);
		g.SetTextMatrix(nRow + 1, 0, grp.label);
		g.SetMergeRow(nRow, nRow + 1, 0);
		g.SetCellFixType(nRow, 0, GVFT_LABEL);
		for (int c = 1; c < g.GetColumnCount(); ++c)
			g.SetCellFixType(nRow, c, GVFT_SUBHEADER);
		int c = 1;
		for (Col& col : grp.cols)
		{
			if (c >= g.GetColumnCount())
				break;
			g.SetTextMatrix(nRow, c, col.sym);
			CString s;
			s.Format(col.fmt, col.get());
			g.SetTextMatrix(nRow + 1, c, s);
			if (col.mark == kEdit)
				SetCellEditable(g, nRow + 1, c, FALSE);
			else if (col.mark == kReadOnlyRolled)
				SetCellEditable(g, nRow + 1, c, p->GetType() == CPlateCrossBeam::TYPE_ROLLED);
			++c;
		}
		if (nRow == 0)
		{
			// The gussets of the horizontal bracing at both ends.
			const char* syms[] = {"vTL", "vHL", "vTR", "vHR"};
			for (int k = 0; k < 4 && c + k < g.GetColumnCount(); ++k)
				g.SetTextMatrix(0, c + k, syms[k]);
			auto put = [&](CHBracingGusset* pGu, int col) {
				if (pGu == nullptr || col + 1 >= g.GetColumnCount())
					return;
				CString s;
				s.Format("%g", pGu->m_dT);
				g.SetTextMatrix(1, col, s);
				s.Format("%g", pGu->m_dHeight);
				g.SetTextMatrix(1, col + 1, s);
			};
			put(b->GetHBracingGusset(), c);
			CPlateBasicIndex* b2 = MatchOnNext(pBridge, b);
			put(b2 ? b2->GetHBracingGusset() : nullptr, c + 2);
		}
		nRow += 2;
	}
	if (GetSafeHwnd() != nullptr)
		UpdateData(FALSE);
}

void CDetCrossBeamTypeDlg::GetMemberGridData()
{
	CPlateCrossBeam* p = m_pCrossBeam;
	CPlateBasicIndex* b = p ? p->GetBx() : nullptr;
	if (p == nullptr || b == nullptr || m_pStd == nullptr)
		return;
	CGridCtrl& g = m_Grid;
	std::vector<Group> groups = MakeGroups(p, m_pStd->GetDataManage());
	for (Group& grp : groups)
	{
		const int nLabel = FindGroupRow(grp.label);
		if (nLabel < 0 || nLabel + 1 >= g.GetRowCount())
			continue;
		int c = 1;
		for (Col& col : grp.cols)
		{
			if (c >= g.GetColumnCount())
				break;
			if (col.set)
				col.set(g.GetTextMatrixDouble(nLabel + 1, c));
			++c;
		}
		if (CString(grp.label) == "공통")
		{
			auto take = [&](CHBracingGusset* pGu, int col) {
				if (pGu == nullptr || col + 1 >= g.GetColumnCount())
					return;
				pGu->m_dT = g.GetTextMatrixDouble(nLabel + 1, col);
				pGu->m_dHeight = g.GetTextMatrixDouble(nLabel + 1, col + 1);
			};
			take(b->GetHBracingGusset(), c);
			CPlateBasicIndex* b2 = MatchOnNext(Bridge(), b);
			take(b2 ? b2->GetHBracingGusset() : nullptr, c + 2);
		}
	}
	if (m_nType == CPlateCrossBeam::TYPE_VSTIFF_CONNECTED)
	{
		CDPoint a = b->GetGirder()->GetLine() ? b->GetGirder()->GetLine()->GetAngleAzimuth(b->GetStation()) : CDPoint(1, 0);
		const CDPoint v = p->GetVectorPlan();
		const double s = std::fabs(a.x * v.y - a.y * v.x);
		p->m_P = p->IsSkew() ? s * p->m_vWG : p->m_vWG;
		if (p->m_LH == 0)
			p->m_LH = 1;
		if (p->m_RH == 0)
			p->m_RH = 1;
	}
	if (m_nType >= 0)
		p->SetType(m_nType);
	if (m_nType == CPlateCrossBeam::TYPE_ROLLED)
		SetRolledSectionData();
}

void CDetCrossBeamTypeDlg::SetGridMomentSplice(int& nRow)
{
	// The moment group is refilled by a full rebuild; the row moves past it.
	SetMemberGridData();
	nRow += 2;
}
