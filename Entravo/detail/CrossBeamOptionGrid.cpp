// The cross-beam step's option grid: the optional parts of the current
// cross beam, stored at once on every edit, with the "권고안" buttons.
#include "Entravo/detail/DetCrossBeamTypeDlg.h"
#include "Entravo/detail/DetailFit.h"
#include "Entravo/detail/ChoiceList.h"
#include "Entravo/detail/CrossBeamSizes.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "common/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace CrossBeamOptionRows
{
// Shows the optional parts of the current cross beam as texts in a 13-row grid and turns the texts
// back into stored settings. An edit runs OnOptionGridChanged, which reads the whole grid into the
// beam, rebuilds the grid from the beam and notifies the current dialog. A button press runs
// OnOptionGridCheck, which lets a Recommend method fill in sizes before the same rebuild and
// notice. The texts written, offered in the lists and compared on reading must stay identical, and
// these row numbers must follow the order of the labels in InitOptionGridLayout.
enum { kVStiff = 1, kAnchor, kHStiffUpper, kHStiffLower, kSplice, kBracket, kFiller, kMoment, kConnection, kBolt, kBoltSpace, kHunch };
// Material kind of the bolts.
constexpr long kOptionBoltKind = 64;

// Any nonzero value counts as applied. IsApplyText is the reverse and knows the first of these
// texts exactly.
const char* ApplyText(long b) { return b ? "적용" : "미적용"; }
// A count as the grid shows it: "없음" for none, else the number in szFormat.
CString CountText(long n, const char* szFormat)
{
	if (n == 0)
		return CString("없음");
	CString t;
	// n is passed as a long, so the format needs %ld. A count of 2 with "%ld단" becomes "2단", which
	// GetCountFromText reads back as 2.
	t.Format(szFormat, n);
	return t;
}
}
using namespace CrossBeamOptionRows;

long CDetCrossBeamTypeDlg::GetCountFromText(const CString& s)
{
	if (s == "없음")
		return 0;
	// atol stops at the first character that is no digit, so the tier suffix in "2단" does no harm;
	// a text without a leading number counts as 0.
	return std::atol(s);
}

int CDetCrossBeamTypeDlg::IsApplyText(const CString& s)
{
	// The match is exact: "미적용" contains the word but still gives 0, as does any unknown text.
	return s == "적용" ? 1 : 0;
}

bool CDetCrossBeamTypeDlg::ReadCellNumber(const CString& s, double& d)
{
	return ParseWholeNumber(s, d) != FALSE;
}

// The flag locks the cell when it is nonzero, so callers pass the condition under which the
// setting does not apply. Colour and state are set together to keep the look in step with the
// behaviour.
void CDetCrossBeamTypeDlg::SetCellEditable(CGridCtrl& grid, int nRow, int nCol, BOOL bReadOnly)
{
	grid.SetItemBkColour(nRow, nCol, bReadOnly ? kReadOnly : kEditable);
	grid.SetItemState(nRow, nCol, bReadOnly ? GVIS_READONLY : GVIS_MODIFIED);
}

// Runs at every refresh, not just once. It puts every setting back to an editable text cell and
// then gives lists, buttons and labels their own types, so those special cases have to come after
// the general loop.
void CDetCrossBeamTypeDlg::InitOptionGridLayout()
{
	CGridCtrl& g = m_GridOption;
	CGeneralBaseDlg::SetInputGridFlags(g);
	g.SetTextBkColor(kEditable);
	g.SetRowCount(13);
	g.SetColumnCount(3);
	g.SetFixedRowCount(0);
	g.SetFixedColumnCount(0);
	g.SetRowHeightAll(20);
	g.SetColumnWidth(0, 95);
	g.SetColumnWidth(1, 60);
	g.SetColumnWidth(2, 68);
	// The index is the row number. Entries 3 and 4 are equal because the upper and lower
	// horizontal stiffeners share one merged name cell.
	const char* labels[] = {"항 목", "수직 보강재", "슬래브 앵커", "수평 보강재", "수평 보강재", "이음판", "브라켓 보강판",
	                        "채움판", "모멘트 이음판", "커넥션 플레이트", "볼트 설정", "볼트 기본간격", "헌치 상면 접합"};
	for (int r = 0; r < 13; ++r)
	{
		g.SetTextMatrix(r, 0, labels[r]);
		g.SetCellFixType(r, 0, GVFT_LABEL);
		for (int c = 1; c < 3; ++c)
		{
			g.SetCellType(r, c, GVET_EDIT);
			g.SetItemBkColour(r, c, kEditable);
			g.SetItemState(r, c, GVIS_MODIFIED);
		}
	}
	g.SetTextMatrix(0, 1, "설 정");
	g.SetTextMatrix(0, 2, "설 정");
	g.SetMergeCol(0, 1, 2);
	g.SetCellFixType(0, 1, GVFT_LABEL);
	g.SetCellFixType(0, 2, GVFT_LABEL);
	g.SetMergeRow(3, 4, 0);
	g.SetTextMatrix(3, 1, "상부");
	g.SetTextMatrix(4, 1, "하부");
	g.SetCellFixType(3, 1, GVFT_LABEL);
	g.SetCellFixType(4, 1, GVFT_LABEL);
	// Each list cell set here and in the next loop needs a branch in SetOptionGridChoices. Column
	// 2 of the bolt spacing row stays a text cell, since the pitch is typed in.
	for (int r : {kVStiff, kAnchor, kSplice, kFiller, kBolt, kBoltSpace})
		g.SetCellType(r, 1, GVET_LIST);
	for (int r : {kVStiff, kHStiffUpper, kHStiffLower, kBracket, kMoment, kConnection, kHunch})
		g.SetCellType(r, 2, GVET_LIST);
	for (int r : {kAnchor, kSplice, kFiller, kBolt})
		g.SetMergeCol(r, 1, 2);
	g.SetTextMatrix(kBolt, 2, "볼트길이계산");
	// These four rows carry the recommendation button in column 1; OnOptionGridCheck has a branch
	// for each of them.
	for (int r : {kBracket, kMoment, kConnection, kHunch})
	{
		g.SetCellType(r, 1, GVET_BUTTON);
		g.SetTextMatrix(r, 1, "권고안");
	}
	// The item names keep their width; the settings share the rest.
	detail_fit::StretchColumns(g, 1);
}

// Writes the beam's stored state into the grid. The layout has to come first because it unlocks
// the cells, and the locks set below would otherwise be lost. Without a beam only the bare layout
// is shown.
void CDetCrossBeamTypeDlg::SetOptionGridData()
{
	InitOptionGridLayout();
	CPlateCrossBeam* p = m_pCrossBeam;
	if (p == nullptr)
		return;
	CGridCtrl& g = m_GridOption;
	CString s;
	g.SetTextMatrix(kVStiff, 1, CountText(p->m_nVStiffsu, "%ld"));
	// The side has no meaning without vertical stiffeners, so a count of 0 locks it.
	SetCellEditable(g, kVStiff, 2, p->m_nVStiffsu == 0);
	if (p->m_cVStiffSide <= 2)
		g.SetTextMatrix(kVStiff, 2, p->m_cVStiffSide == 0 ? "양면" : p->m_cVStiffSide == 1 ? "전면" : "후면");
	g.SetTextMatrix(kAnchor, 1, CountText(p->m_nAnchorsu, "%ld"));
	// Horizontal stiffeners are counted in tiers.
	g.SetTextMatrix(kHStiffUpper, 2, CountText(p->GetHStiffsuUpper(), "%ld단"));
	g.SetTextMatrix(kHStiffLower, 2, CountText(p->GetHStiffsuLower(), "%ld단"));
	const long L = p->IsSpliceLeft(), R = p->IsSpliceRight();
	// Both flags have to be 0 or 1 to be named by one of the four texts; otherwise the cell is
	// left as it stands.
	if ((L == 0 || L == 1) && (R == 0 || R == 1))
		g.SetTextMatrix(kSplice, 1, L ? (R ? "양측적용" : "좌측적용") : (R ? "우측적용" : "없음"));
	g.SetTextMatrix(kBracket, 2, ApplyText(p->IsBracketStiff()));
	SetCellEditable(g, kBracket, 2, p->GetType() == CPlateCrossBeam::TYPE_VSTIFF_CONNECTED);
	if (p->GetFiller() >= 0 && p->GetFiller() <= 2)
		g.SetTextMatrix(kFiller, 1, p->GetFiller() == 0 ? "없음" : p->GetFiller() == 1 ? "한쪽면" : "양쪽면");
	// Moment plates go with a splice, so the choice is locked while neither end has one. The
	// member grid shows their group under the same condition.
	SetCellEditable(g, kMoment, 2, !(L || R));
	g.SetTextMatrix(kMoment, 2, ApplyText(p->m_bMomentSplice));
	// Two flags share one cell: the outer flag matters only while the plate is applied.
	g.SetTextMatrix(kConnection, 2,
	                !p->m_bConnectionPlate ? "미적용" : p->IsConnectionOuter() ? "외측적용" : "내외측적용");
	g.SetTextMatrix(kBolt, 1, p->GetZzsBoltSize());
	g.SetTextMatrix(kBoltSpace, 1, ApplyText(p->IsUseBoltSpace()));
	SetCellEditable(g, kBoltSpace, 2, !p->IsUseBoltSpace());
	s.Format("%.0f", p->GetBoltSpace());
	g.SetTextMatrix(kBoltSpace, 2, s);
	g.SetTextMatrix(kHunch, 2, ApplyText(p->IsHunchTopJoint()));
	const BOOL bType2 = p->GetType() == CPlateCrossBeam::TYPE_VSTIFF_CONNECTED;
	// The same condition guards the button of this row in OnOptionGridCheck; keep the two alike.
	SetCellEditable(g, kHunch, 2, bType2 || !p->IsInclined());
	// The layout above sets the columns afresh: a setting wider than its
	// column (with its list arrow) widens it again.
	g.FitColumnsToText();
	g.Invalidate();
}

// Reads every setting back, not just the edited one. The grid must therefore already show this
// beam through SetOptionGridData, or the texts of another beam would be stored in it.
void CDetCrossBeamTypeDlg::GetOptionGridData()
{
	CPlateCrossBeam* p = m_pCrossBeam;
	if (p == nullptr)
		return;
	CGridCtrl& g = m_GridOption;
	const CString sV = g.GetTextMatrix(kVStiff, 1);
	if (sV == "없음")
		p->m_nVStiffsu = 0;
	else
	{
		p->m_nVStiffsu = std::atol(sV);
		const CString sSide = g.GetTextMatrix(kVStiff, 2);
		if (sSide == "양면")
			p->m_cVStiffSide = 0;
		else if (sSide == "전면")
			p->m_cVStiffSide = 1;
		else if (sSide == "후면")
			p->m_cVStiffSide = 2;
	}
	p->m_nAnchorsu = GetCountFromText(g.GetTextMatrix(kAnchor, 1));
	p->SetHStiffsuUpper(GetCountFromText(g.GetTextMatrix(kHStiffUpper, 2)));
	p->SetHStiffsuLower(GetCountFromText(g.GetTextMatrix(kHStiffLower, 2)));
	// Counts outside what the records hold are kept within them.
	p->m_nVStiffsu = std::max(0L, std::min(p->m_nVStiffsu, CPlateCrossBeam::kMaxVStiff));
	p->m_nAnchorsu = std::max(0L, std::min(p->m_nAnchorsu, CPlateCrossBeam::kMaxAnchor));
	const CString sSplice = g.GetTextMatrix(kSplice, 1);
	// Splice plates at neither, the left, the right or both ends.
	static const char* const kSpliceChoice[] = {"없음", "좌측적용", "우측적용", "양측적용"};
	for (int i = 0; i < 4; ++i)
		if (sSplice == kSpliceChoice[i])
		{
			p->SetSpliceLeft(i & 1);
			p->SetSpliceRight((i >> 1) & 1);
		}
	p->SetBracketStiff(IsApplyText(g.GetTextMatrix(kBracket, 2)));
	const CString sFill = g.GetTextMatrix(kFiller, 1);
	if (sFill == "없음")
		p->SetFiller(0);
	else if (sFill == "한쪽면")
		p->SetFiller(1);
	else if (sFill == "양쪽면")
		p->SetFiller(2);
	p->m_bMomentSplice = IsApplyText(g.GetTextMatrix(kMoment, 2));
	const CString sConn = g.GetTextMatrix(kConnection, 2);
	if (sConn == "미적용")
		p->m_bConnectionPlate = 0;
	else
	{
		// Any text other than "미적용" applies the plate. The outer flag changes only on its two
		// exact texts and keeps its value while the plate is off.
		p->m_bConnectionPlate = 1;
		if (sConn == "내외측적용")
			p->SetConnectionOuter(0);
		else if (sConn == "외측적용")
			p->SetConnectionOuter(1);
	}
	p->SetZzsBoltSize(g.GetTextMatrix(kBolt, 1));
	p->SetUseBoltSpace(IsApplyText(g.GetTextMatrix(kBoltSpace, 1)));
	p->SetBoltSpace(g.GetTextMatrixDouble(kBoltSpace, 2));
	p->SetHunchTopJoint(IsApplyText(g.GetTextMatrix(kHunch, 2)));
}

CStringArray CDetCrossBeamTypeDlg::GetBoltSizeList() const
{
	CStringArray a;
	CPlateBasicIndex* pBx = m_pCrossBeam ? m_pCrossBeam->GetBx() : nullptr;
	CDararIzidurApp* pBridge = Bridge();
	if (pBx == nullptr || pBridge == nullptr)
		return a;
	// The table holds bolts of several grades; only sizes of the grade set as this beam's bolt
	// material are offered. The list stays empty without a beam, a bridge or a bolt table.
	const CString sGrade = pBridge->GetMaterial(kOptionBoltKind, pBx, 0, 0);
	CSteelBolt* pBolt = m_pStd->GetDataManage()->GetSteelBolt();
	for (long i = 0; pBolt != nullptr && i < pBolt->GetSize(); ++i)
		if (pBolt->GetGrade(i) == sGrade)
			a.Add(pBolt->GetSize(i));
	return a;
}

// Fills the drop-down for the cell in focus. The texts must equal those GetOptionGridData
// compares, since a differing one would be ignored or read as not applied. A cell without a list
// returns early and leaves the grid's combo texts untouched.
void CDetCrossBeamTypeDlg::SetOptionGridChoices()
{
	const CCellID f = m_GridOption.GetFocusCell();
	const int r = f.row, c = f.col;
	CStringArray a;
	if (r == kVStiff && c == 1)
		a = ChoiceList({"없음", "1", "2", "3", "4", "5", "6"});
	else if (r == kVStiff && c == 2)
		a = ChoiceList({"양면", "전면", "후면"});
	else if (r == kAnchor)
		a = ChoiceList({"없음", "1", "2", "3", "4", "5", "6"});
	else if ((r == kHStiffUpper || r == kHStiffLower) && c == 2)
		a = ChoiceList({"없음", "1단", "2단"});
	else if (r == kSplice)
		a = ChoiceList({"없음", "좌측적용", "우측적용", "양측적용"});
	else if (r == kBracket || r == kMoment || r == kHunch)
		a = ChoiceList({"적용", "미적용"});
	else if (r == kFiller)
		a = ChoiceList({"없음", "한쪽면", "양쪽면"});
	else if (r == kConnection)
		a = ChoiceList({"미적용", "내외측적용", "외측적용"});
	else if (r == kBolt && c == 1)
		a = GetBoltSizeList();
	else if (r == kBoltSpace && c == 1)
		a = ChoiceList({"적용", "미적용"});
	else
		return;
	m_GridOption.SetComboString(a);
}

// Handles the buttons in column 1. The rebuild and the notice at the end run for any cell reported
// here, even when the user declines or no branch fits.
void CDetCrossBeamTypeDlg::OnOptionGridCheck(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	CPlateCrossBeam* p = m_pCrossBeam;
	if (p == nullptr || pNotifyStruct == nullptr)
		return;
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	const int r = pGV->iRow, c = pGV->iColumn;
	// A part is recommended when it is applied, or applied first when the
	// user agrees to install it.
	auto appliedOrAgreed = [](long bApplied, const char* sQuestion) {
		// The question is asked only for a part not yet applied; answering no leaves the beam
		// unchanged.
		return bApplied != 0 || AfxMessageBox(sQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES;
	};
	if (r == kBracket && c == 1)
	{
		if (appliedOrAgreed(p->IsBracketStiff(), "브라켓 보강판이 적용되지 않았습니다. 브라켓 보강판을 설치하시겠습니까?"))
		{
			p->SetBracketStiff(1);
			RecommendBracketStiff();
		}
	}
	else if (r == kMoment && c == 1)
	{
		if (appliedOrAgreed(p->m_bMomentSplice, "모멘트 이음판이 적용되지 않았습니다. 모멘트 이음판을 설치하시겠습니까?"))
		{
			p->m_bMomentSplice = 1;
			RecommendMomentSplice();
		}
	}
	else if (r == kConnection && c == 1)
	{
		if (appliedOrAgreed(p->m_bConnectionPlate,
		                    "커넥션플레이트가 적용되지 않았습니다. 커넥션플레이트를 설치하시겠습니까?"))
		{
			// Must be set before the call, because RecommendConnectionPlate clears it again for a
			// rolled beam.
			p->m_bConnectionPlate = 1;
			RecommendConnectionPlate();
		}
	}
	else if (r == kHunch && c == 1)
	{
		if (p->GetType() != CPlateCrossBeam::TYPE_VSTIFF_CONNECTED && p->IsInclined())
			RecommendHunchTopJoint();
	}
	SetOptionGridData();
	// Sent after the beam and the grid are up to date, as SendMessage returns only when the
	// receiver is done. The last argument is a fixed 1 here, while OnOptionGridChanged passes the
	// edited row.
	if (m_pStd != nullptr && m_pStd->GetCurruntDlg() != nullptr)
		m_pStd->GetCurruntDlg()->SendMessage(kMsgOptionChanged, reinterpret_cast<WPARAM>(p), 1);
}

void CDetCrossBeamTypeDlg::OnOptionGridChanged(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	if (m_pCrossBeam == nullptr || pNotifyStruct == nullptr)
		return;
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	// The base bolt spacing is a pitch in mm: a text that is no number, or
	// a pitch of 0 or less, is refused and the cell shows the stored one.
	if (pGV->iRow == kBoltSpace && pGV->iColumn == 2)
	{
		double d = 0;
		if (!ReadCellNumber(m_GridOption.GetTextMatrix(kBoltSpace, 2), d) || d <= 0)
		{
			AfxMessageBox("0보다 큰 값을 입력하십시오.", MB_OK);
			// Puts the stored pitch back over the refused text. Returning before GetOptionGridData
			// keeps the beam unchanged, and no notice is sent.
			SetOptionGridData();
			return;
		}
	}
	GetOptionGridData();
	// One edit can affect other cells, so the grid is rebuilt: choosing no vertical stiffeners
	// locks their side, and a count cut to the maximum shows its stored value.
	SetOptionGridData();
	if (m_pStd != nullptr && m_pStd->GetCurruntDlg() != nullptr)
		m_pStd->GetCurruntDlg()->SendMessage(kMsgOptionChanged, reinterpret_cast<WPARAM>(m_pCrossBeam),
		                                     (LPARAM)pGV->iRow);
}

void CDetCrossBeamTypeDlg::RecommendBracketStiff()
{
	CPlateCrossBeam* p = m_pCrossBeam;
	CPlateBasicIndex* b = p ? p->GetBx() : nullptr;
	CDararIzidurApp* pBridge = Bridge();
	if (b == nullptr || pBridge == nullptr)
		return;
	CPlateGirderApp* pA = b->GetGirder();
	CPlateGirderApp* pB = pBridge->GetGirder(b->GetNumberGirder() + 1);
	// The beam's other end on its own transverse line: without a Bx there the
	// right plate stands on the height at the beam, never on the next
	// girder's last cross member.
	CPlateBasicIndex* b2 = pB ? pA->GetBxMatchByCrossBeam(b, pB) : nullptr;
	const double hA = pA->GetHeightGirderByStaAng(b->GetStation(), 0, CDPoint(0, 1), 1, 0);
	// Without a matching beam end on the next girder, the height at this end serves for both
	// plates.
	const double hB = b2 ? pB->GetHeightGirderByStaAng(b2->GetStation(), 0, CDPoint(0, 1), 1, 0) : hA;
	const double y = p->GetVectorCross().y;
	const double g = pBridge->GetGussetPlateJewon(b, 1, 12);
	p->m_tlH = GetBracketStiffHeight(*p, true, hA, y, g);
	// A plate lower than the allowance gets no bolt rows, never fewer.
	p->m_tlF = 100;
	// The spacing is the divisor and has to be set first. The cast drops the fraction: a height of
	// 850 gives (850 - 200) / 100 = 6.5, so 6; a height of 50 gives -1, which is raised to 0.
	p->m_tlE = std::max(0L, (long)((p->m_tlH - 200) / p->m_tlF));
	p->m_trH = GetBracketStiffHeight(*p, false, hB, y, g);
	p->m_trF = 100;
	p->m_trE = std::max(0L, (long)((p->m_trH - 200) / p->m_trF));
}

// Sizes the moment plates first and then refits the web's shear plate into the height left between
// them, so sE, sF and sW are overwritten too.
void CDetCrossBeamTypeDlg::RecommendMomentSplice()
{
	CPlateCrossBeam* p = m_pCrossBeam;
	CPlateBasicIndex* b = p ? p->GetBx() : nullptr;
	CDararIzidurApp* pBridge = Bridge();
	if (b == nullptr || pBridge == nullptr)
		return;
	CSteelBolt* pBolt = m_pStd->GetDataManage()->GetSteelBolt();
	// Bolts are looked up by grade, a space and size. Without a table the index is -1 and the
	// fallback distance applies.
	CString sName = pBridge->GetMaterial(kOptionBoltKind, b, 0, 0) + " " + p->GetZzsBoltSize();
	const long s = pBolt ? pBolt->GetIndex(sName) : -1;
	// A bolt missing from the table keeps the common edge distance.
	const double e = s >= 0 ? pBolt->GetShearFaceDistanceMin(s) : 40.0;
	p->mA = e;
	p->mB = 2;
	p->mC = 85;
	p->mC1 = 85;
	p->mG = 50;
	p->mD = p->mG + p->mA;
	p->mE = 2;
	p->mF = 100;
	// With an edge distance of 40 this is 2 * 40 + 2 * 100 = 280, and mD above is 50 + 40 = 90.
	p->mW = 2 * p->mA + p->mE * p->mF;
	p->sF = 100;
	// A web too low for the plates between the moment plates keeps none.
	p->sE = std::max(0L, (long)((p->m_H - (p->mG + p->mW + 15) * 2) / p->sF - 1));
	p->sW = p->sE * p->sF + 2 * p->sA;
	p->mT = p->sT;
	// The grip is both plates plus the web: with mT = 9 and m_T3 = 10 it is 28. The member grid
	// uses the same sum when it computes mL itself. Without a bolt table mL keeps its value.
	if (pBolt != nullptr)
		p->mL = pBolt->GetBoltLength(b, kOptionBoltKind, p->GetZzsBoltSize(), 2 * p->mT + p->m_T3);
}

void CDetCrossBeamTypeDlg::RecommendConnectionPlate()
{
	CPlateCrossBeam* p = m_pCrossBeam;
	if (p == nullptr)
		return;
	const long nType = p->GetType();
	if (nType == CPlateCrossBeam::TYPE_ROLLED)
	{
		// A rolled beam takes no connection plate, so the flag is cleared even if the user has
		// just agreed to it.
		p->m_bConnectionPlate = 0;
		return;
	}
	if (nType != CPlateCrossBeam::TYPE_FABRICATED && nType != CPlateCrossBeam::TYPE_VSTIFF_CONNECTED)
		return;
	const BOOL b1 = nType == CPlateCrossBeam::TYPE_FABRICATED;
	// For the stiffener-connected type this is a starting value: GetMemberGridData derives m_P
	// anew from m_vWG when it reads the grid with that type selected.
	p->m_P = b1 ? 600 : 250;
	p->m_vW = 250;
	p->m_vW1G = 0;
	SetBoltedBracketSizes(p, b1 ? 2 : 1);
}

void CDetCrossBeamTypeDlg::RecommendHunchTopJoint()
{
	CPlateCrossBeam* p = m_pCrossBeam;
	CPlateBasicIndex* b = p ? p->GetBx() : nullptr;
	if (b == nullptr)
		return;
	const long nOld = p->IsHunchTopJoint();
	// Decides in both directions: the joint is turned on only for an inclined beam at a support
	// that is not stiffener-connected, on a bridge for which IsTUGir is false. In any other case
	// it is turned off, even if it was applied before.
	p->SetHunchTopJoint(p->GetType() != CPlateCrossBeam::TYPE_VSTIFF_CONNECTED && p->IsInclined() && b->IsJijum() &&
	                                !Bridge()->IsTUGir()
	                            ? 1
	                            : 0);
	if (nOld != p->IsHunchTopJoint())
		SetOptionGridData();
}
