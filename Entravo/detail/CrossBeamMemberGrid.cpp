// The cross-beam step's member grid: one group per part of the cross beam
// that is present, a label row of symbols and a value row under it.
#include "Entravo/detail/DetCrossBeamTypeDlg.h"

#include "Entravo/detail/DialogData.h"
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
enum MemberMark { kMarkNone, kMarkEdit, kMarkRolled };
// One column of a group: its symbol, how it is written, which cells are
// marked, and how its value is read and stored (no setter: shown only).
struct MemberCol
{
	CString sym;
	const char* fmt;
	MemberMark mark;
	std::function<double()> get;
	std::function<void(double)> set;
};
struct MemberGroup
{
	const char* label;
	bool shown;
	std::vector<MemberCol> cols;
};

MemberCol ColD(const char* sym, double& v, const char* fmt, MemberMark m = kMarkNone)
{
	return {sym, fmt, m, [&v] { return v; }, [&v](double d) { v = d; }};
}
MemberCol ColL(const char* sym, long& v, MemberMark m = kMarkNone)
{
	return {sym, "%.0f", m, [&v] { return (double)v; }, [&v](double d) { v = (long)d; }};
}
MemberCol ColShown(const char* sym, const char* fmt, std::function<double()> get, MemberMark m = kMarkNone)
{
	return {sym, fmt, m, std::move(get), nullptr};
}

constexpr long kMemberBoltKind = 64;

// The Bx of the next girder on the beam's own transverse line, or null: the
// next girder's last cross member is not this beam's other end, and its
// gusset is not shown or written under vTR and vHR.
CPlateBasicIndex* MatchOnNext(CDararIzidurApp* pBridge, CPlateBasicIndex* b)
{
	CPlateGirderApp* pA = b->GetGirder();
	CPlateGirderApp* pB = pBridge->GetGirder(b->GetNumberGirder() + 1);
	return pA && pB ? pA->GetBxMatchByCrossBeam(b, pB) : nullptr;
}

// The groups of a cross beam in grid order (the common group's gusset
// columns are left to the caller).
std::vector<MemberGroup> MakeGroups(CPlateCrossBeam* p, CDataManage* pData)
{
	const long nType = p->GetType();
	const MemberMark R0 = kMarkRolled, E = kMarkEdit;
	const BOOL bSplice = p->IsSpliceLeft() || p->IsSpliceRight();
	CPlateBasicIndex* b = p->GetBx();
	CSteelBolt* pBolt = pData->GetSteelBolt();
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(pData);
	const BOOL bAuto = pOpt && pOpt->GetBoltLengthAuto() && pBolt;
	auto autoLen = [p, b, pBolt](double grip) { return pBolt->GetBoltLength(b, kMemberBoltKind, p->GetZzsBoltSize(), grip); };
	std::vector<MemberGroup> v;
	v.push_back({"공통", true,
	             {ColD("LH", p->m_LH, "%.0f", E), ColD("RH", p->m_RH, "%.0f", E), ColD("P", p->m_P, "%.0f"),
	              ColD("H", p->m_H, "%.0f", R0), ColD("T1", p->m_T1, "%.0f", R0), ColD("T2", p->m_T2, "%.0f", R0),
	              ColD("T3", p->m_T3, "%.0f", R0), ColD("vWG", p->m_vWG, "%g", E), ColD("vW1G", p->m_vW1G, "%g", E),
	              ColD("vTG", p->m_vTG, "%g"), ColD("X", p->m_X, "%g")}});
	// The position columns bind the stored spacings themselves (the values
	// behind GetAnchorPos / GetVStiffPos), as every other column does.
	MemberGroup anchors{"슬래브앵커", p->m_nAnchorsu > 0, {}};
	for (long i = 0; i < std::min(p->m_nAnchorsu, CPlateCrossBeam::kMaxAnchor); ++i)
	{
		CString s;
		s.Format("A%ld", i + 1);
		anchors.cols.push_back(ColD("", p->m_dAnchorDis[i], "%.0f", E));
		anchors.cols.back().sym = s;
	}
	v.push_back(anchors);
	MemberGroup vst{"수직보강재", p->m_nVStiffsu > 0,
	          {ColD("vW", p->m_vW, "%.0f", E), ColD("vT", p->m_vT, "%.0f", E), ColD("vL", p->m_vL, "%.0f")}};
	for (long i = 0; i < std::min(p->m_nVStiffsu, CPlateCrossBeam::kMaxVStiff); ++i)
	{
		CString s;
		s.Format("V%ld", i + 1);
		vst.cols.push_back(ColD("", p->m_dVStiffDis[i], "%.0f"));
		vst.cols.back().sym = s;
	}
	v.push_back(vst);
	v.push_back({"수평보강재", p->GetHStiffsuUpper() > 0 || p->GetHStiffsuLower() > 0,
	             {ColD("hW", p->m_hW, "%.0f", E), ColD("hT", p->m_hT, "%.0f", E)}});
	v.push_back({"볼트 연결시",
	             !(p->IsSpliceLeft() && p->IsSpliceRight()),
	             {ColD("bL1", p->m_bL1, "%.0f", E), ColD("bL2", p->m_bL2, "%.0f", E), ColD("bL3", p->m_bL3, "%.0f"),
	              ColD("bL4", p->m_bL4, "%.0f"), ColD("bR1", p->m_bR1, "%.0f"), ColD("bR2", p->m_bR2, "%.0f"),
	              ColD("bR3", p->m_bR3, "%.0f"), ColD("bR4", p->m_bR4, "%.0f"), ColD("wB", p->m_wB, "%.0f"),
	              ColD("wR", p->m_wR, "%.0f"), ColD("wH", p->m_wH, "%.0f"), ColL("wE", p->m_wE), ColL("wF", p->m_wF)}});
	v.push_back({"브라켓 보강판", p->IsBracketStiff() != 0,
	             {ColD("tlH", p->m_tlH, "%.0f", E), ColL("tlE", p->m_tlE, E), ColL("tlF", p->m_tlF), ColD("trH", p->m_trH, "%.0f"),
	              ColL("trE", p->m_trE), ColL("trF", p->m_trF)}});
	const BOOL bType12 = nType != CPlateCrossBeam::TYPE_ROLLED;
	MemberCol uL = ColD("uL", p->uL, "%g");
	MemberCol dL = ColD("dL", p->dL, "%g");
	if (bAuto && bType12)
	{
		uL.get = [p, autoLen] { return autoLen(2 * p->uT + p->m_T2); };
		dL.get = [p, autoLen] { return autoLen(2 * p->dT + p->m_T1); };
	}
	v.push_back({"브라켓 상부플랜지", bSplice != 0,
	             {ColD("uM", p->m_uM, "%.0f", R0), ColD("uN", p->m_uN, "%.0f", E), ColD("uA", p->uA, "%g"), ColL("uB", p->uB),
	              ColD("uC", p->uC, "%g"), ColD("uC1", p->uC1, "%g"), ColD("uD", p->uD, "%g"), ColL("uE", p->uE),
	              ColD("uF", p->uF, "%g"), ColD("uW", p->uW, "%g"), ColD("uT", p->uT, "%g"), uL, ColD("uM1", p->m_uM1, "%g"),
	              ColD("uD1", p->m_uD1, "%g"), ColD("uE1", p->m_uE1, "%g"), ColD("uF1", p->m_uF1, "%g"),
	              ColD("uB1", p->m_uB1, "%g")}});
	v.push_back({"브라켓 하부플랜지", bSplice != 0,
	             {ColD("dM", p->m_dM, "%.0f", R0), ColD("dN", p->m_dN, "%.0f", E), ColD("dA", p->dA, "%g"), ColL("dB", p->dB),
	              ColD("dC", p->dC, "%g"), ColD("dC1", p->dC1, "%g"), ColD("dD", p->dD, "%g"), ColL("dE", p->dE),
	              ColD("dF", p->dF, "%g"), ColD("dW", p->dW, "%g"), ColD("dT", p->dT, "%g"), dL, ColD("dM1", p->m_dM1, "%g"),
	              ColD("dD1", p->m_dD1, "%g"), ColD("dE1", p->m_dE1, "%g"), ColD("dF1", p->m_dF1, "%g"),
	              ColD("dB1", p->m_dB1, "%g")}});
	// Bolt lengths of the web splice: a length the program computes is shown
	// and never stored from the grid; one it does not compute is the length
	// entered, stored like every other value.
	MemberCol sL = ColD("sL", p->sL, "%g");
	if (bAuto)
	{
		if (nType == CPlateCrossBeam::TYPE_VSTIFF_CONNECTED || (nType == CPlateCrossBeam::TYPE_FABRICATED && p->IsSpliceLeft()))
			sL = ColShown("sL", "%g", [p, autoLen] { return autoLen(2 * p->sT + p->m_T3); });
		else
			sL = ColShown("sL", "%g", [p, autoLen] { return autoLen(p->m_T3 + p->m_vTG); });
	}
	MemberCol sL1 = ColD("sL1", p->sL1, "%g");
	CDararIzidurApp* pBridge = pData->GetBridge();
	if (bAuto && nType == CPlateCrossBeam::TYPE_VSTIFF_CONNECTED && pBridge && !pBridge->IsPlateGir())
		sL1 = ColShown("sL1", "%g", [p, b] { return p->GetFillerBoltLength(b, TRUE); });
	v.push_back({"전단이음판", bSplice != 0,
	             {ColD("sA", p->sA, "%g", E), ColL("sB", p->sB, E), ColD("sC", p->sC, "%g"), ColD("sC1", p->sC1, "%g"),
	              ColL("sE", p->sE), ColD("sF", p->sF, "%g"), ColD("sW", p->sW, "%g"), ColD("sT", p->sT, "%g"), sL, sL1}});
	MemberCol mL = ColD("mL", p->mL, "%g");
	if (bAuto && bType12)
		mL = ColShown("mL", "%g", [p, autoLen] { return p->mT > 0 ? autoLen(2 * p->mT + p->m_T3) : (p->mL = 0); });
	v.push_back({"모멘트이음판", bSplice && bType12 && p->m_bMomentSplice,
	             {ColD("mA", p->mA, "%g", E), ColL("mB", p->mB, E), ColD("mC", p->mC, "%g"), ColD("mC1", p->mC1, "%g"),
	              ColL("mE", p->mE), ColD("mF", p->mF, "%g"), ColD("mW", p->mW, "%g"), ColD("mT", p->mT, "%g"), mL,
	              ColD("mD", p->mD, "%g"), ColD("mG", p->mG, "%g")}});
	return v;
}

// Rows counted for the moment group: also for type 0, where it stays empty.
bool MomentRowsCounted(CPlateCrossBeam* p)
{
	return (p->IsSpliceLeft() || p->IsSpliceRight()) && p->m_bMomentSplice;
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
	n += p->GetHStiffsuUpper() > 0 || p->GetHStiffsuLower() > 0 ? 2 : 0;
	n += !(p->IsSpliceLeft() && p->IsSpliceRight()) ? 2 : 0;
	n += p->IsBracketStiff() ? 2 : 0;
	if (p->IsSpliceLeft() || p->IsSpliceRight())
		n += MomentRowsCounted(p) ? 8 : 6;
	return n;
}

long CDetCrossBeamTypeDlg::GetMemberGridColCount() const
{
	CPlateCrossBeam* p = m_pCrossBeam;
	if (p == nullptr)
		return 0;
	long n = std::max({16L, p->m_nAnchorsu + 1, p->m_nVStiffsu + 4});
	if (p->IsSpliceLeft() || p->IsSpliceRight())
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
	CGeneralBaseDlg::SetInputGridFlags(g);
	g.SetTextBkColor(kEditable);
	g.SetRowHeightAll(20);
	g.SetColumnWidthAll(45);
	g.SetColumnWidth(0, 115);
	// The grid keeps the texts of cells it still has: a rebuild starts from
	// empty cells, so that no symbol or value of a former layout (another
	// group in these rows, another beam's gussets) stays in a cell that the
	// present groups leave empty.
	for (int r = 0; r < g.GetRowCount(); ++r)
		for (int c = 0; c < g.GetColumnCount(); ++c)
			g.SetTextMatrix(r, c, "");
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
	std::vector<MemberGroup> groups = MakeGroups(p, m_pStd->GetDataManage());
	int nRow = 0;
	for (MemberGroup& grp : groups)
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
		for (MemberCol& col : grp.cols)
		{
			if (c >= g.GetColumnCount())
				break;
			g.SetTextMatrix(nRow, c, col.sym);
			CString s;
			s.Format(col.fmt, col.get());
			g.SetTextMatrix(nRow + 1, c, s);
			if (col.mark == kMarkEdit)
				SetCellEditable(g, nRow + 1, c, FALSE);
			else if (col.mark == kMarkRolled)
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
	UpdateDataIfCreated(*this, FALSE);
}

void CDetCrossBeamTypeDlg::GetMemberGridData()
{
	CPlateCrossBeam* p = m_pCrossBeam;
	CPlateBasicIndex* b = p ? p->GetBx() : nullptr;
	if (p == nullptr || b == nullptr || m_pStd == nullptr)
		return;
	CGridCtrl& g = m_Grid;
	std::vector<MemberGroup> groups = MakeGroups(p, m_pStd->GetDataManage());
	for (MemberGroup& grp : groups)
	{
		const int nLabel = FindGroupRow(grp.label);
		if (nLabel < 0 || nLabel + 1 >= g.GetRowCount())
			continue;
		int c = 1;
		for (MemberCol& col : grp.cols)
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
