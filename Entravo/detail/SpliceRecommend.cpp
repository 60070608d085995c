// The recommended layouts of the field splices, their bolt lengths and the
// connected web type's derived plates.
#include "Entravo/detail/DetFieldJoinDlg.h"

#include "Entravo/detail/BoltSpacingOptionDlg.h"
#include "Entravo/detail/FactChainSize.h"
#include "Entravo/framework/CellNumber.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/GridLook.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/SpliceWebArea.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "common/text/Rounding.h"
#include "common/text/NumberText.h"

#include <mfc/AfxMessage.h>

#include <cmath>

namespace SpliceRecommendValues
{
constexpr double kSpliceMinEdge = 40.0;
constexpr long kSpliceFlangeRows = 3;
constexpr long kSpliceWebColumns = 1;
constexpr double kSplicePitchAlong = 85.0;
constexpr double kSpliceGroupGap = 100.0;
constexpr double kSpliceWebPitch = 100.0;
constexpr double kSplicePlateThick = 10.0;
constexpr double kSpliceFlangePitchAcross = 75.0;
constexpr double kSpliceWebToPlate = 25.0;
constexpr double kSpliceWebClearance = 80.0;
}
using namespace SpliceRecommendValues;

double CDetFieldJoinDlg::GetEdgeDistance(CPlateSplice* pSp, long nMarkBuje) const
{
	CDararIzidurApp* pBridge = Bridge();
	CSteelBolt* pBolt = m_pStd != nullptr && m_pStd->GetDataManage() != nullptr
	                        ? m_pStd->GetDataManage()->GetSteelBolt()
	                        : nullptr;
	CPlateBasicIndex* pBx = pSp != nullptr ? pSp->GetBx() : nullptr;
	if (pBridge == nullptr || pBolt == nullptr || pBx == nullptr)
		return kSpliceMinEdge;
	CString sName;
	sName.Format("%s %s", (LPCTSTR)pBridge->GetMaterial(nMarkBuje, pBx, 0, 0), (LPCTSTR)pSp->GetStrBoltSize());
	const long nRow = pBolt->GetIndex(sName);
	// A bolt missing from the table takes the least edge distance.
	if (nRow < 0)
		return kSpliceMinEdge;
	const double e = pBolt->GetShearFaceDistanceMin(nRow);
	return e >= kSpliceMinEdge ? e : kSpliceMinEdge;
}

void CDetFieldJoinDlg::SetDataDefault()
{
	for (long g = 0; g < QtyGirder(); ++g)
		for (long j = 0; j < QtyBoltedSplice(g); ++j)
			SetDataDefaultSplice(g, j);
}

void CDetFieldJoinDlg::SetDataDefaultSplice(long nG, long nSp)
{
	CPlateSplice* pSp = Splice(nG, nSp);
	if (pSp == nullptr)
		return;
	pSp->SetStrBoltSize("M22");
	SetDataDefaultUpper(nG, nSp);
	SetDataDefaultLower(nG, nSp);
	SetDataDefaultWeb(nG, nSp);
	SizeDefaultSplice(nG, nSp);
	SetBoltLength(nG, pSp);
}

BOOL CDetFieldJoinDlg::SizeDefaultSplice(long nG, long nSp)
{
	CPlateSplice* pSp = Splice(nG, nSp);
	if (pSp == nullptr || !m_fnLeastCheck)
		return FALSE;
	CPlateSplice& s = *pSp;
	const double keepT[3] = {s.uT, s.dT, s.sT};
	const long keepB[3] = {s.uB, s.dB, s.sB};
	// The plates grow by 2 mm, the bolts by one row along the girder on each
	// side of the joint (one column on the web), where the check finds them
	// short; the widths and the rows across stay as recommended.
	for (int nRound = 0; nRound < kMaxDesignRounds; ++nRound)
	{
		CStringArray lines;
		CPlateStressOut::Results r;
		m_fnLeastCheck(lines, nG, nSp, r);
		CPlateStressOut::SpliceVerdicts v = CPlateStressOut::ReadSpliceVerdicts(lines);
		if (!v.bComplete)
			break;
		// The web splice plates also give at least the web's net section
		// through one line of holes, as the report's splice chapter and the
		// check list judge them.
		CPlateGirderApp* pGir = Girder(nG);
		CPlateBasicIndex* pBx = s.GetBx();
		if (pGir != nullptr && pBx != nullptr)
		{
			const splice_web_area::Areas a = splice_web_area::WebSpliceAreas(*pGir, pBx->GetStation(), s);
			if (a.HasHole() && a.Provided() < a.Required())
				v.bWebPlates = false;
		}
		if (v.AllOk())
			return TRUE;
		if (!v.bUpperPlates)
			s.SetuT(s.uT + 2.0);
		if (!v.bUpperBolts)
			s.SetuB(s.uB + 1);
		if (!v.bLowerPlates)
			s.SetdT(s.dT + 2.0);
		if (!v.bLowerBolts)
			s.SetdB(s.dB + 1);
		if (!v.bWebPlates)
			s.SetsT(s.sT + 2.0);
		if (!v.bWebBolts)
			s.SetsB(s.sB + 1);
	}
	s.SetuT(keepT[0]), s.SetdT(keepT[1]), s.SetsT(keepT[2]);
	s.SetuB(keepB[0]), s.SetdB(keepB[1]), s.SetsB(keepB[2]);
	return FALSE;
}

CDetFieldJoinDlg::FlangeSplicePlate CDetFieldJoinDlg::RecommendFlangePlate(CPlateBasicIndex* pBx, CPlateSplice* pSp,
                                                                         long nFlange, BOOL bNoRowsAcross) const
{
	FlangeSplicePlate p;
	p.A = GetEdgeDistance(pSp, nFlange == 0 ? CPlateSpliceBase::kMarkBujeBoltUpper : CPlateSpliceBase::kMarkBujeBoltLower);
	const BOOL d = FactChainWidth(pBx, nFlange, FALSE) > FactChainWidth(pBx, nFlange, TRUE) ? TRUE : FALSE;
	const double W = FactChainWidth(pBx, nFlange, d), tw = FactChainThick(pBx, 2, d);
	p.W = Round((W - tw) / 2.0 - kSpliceWebToPlate, 0);
	if (bNoRowsAcross)
		return p;
	p.E = (long)Round((p.W - 2.0 * p.A) / kSpliceFlangePitchAcross, 0);
	// A count of 0 leaves no pitch to divide into.
	p.F = p.E != 0 ? Round((p.W - 2.0 * p.A) / p.E, 0) : 0.0;
	return p;
}

void CDetFieldJoinDlg::SetDataDefaultUpper(long nG, long nSp)
{
	CPlateBasicIndex* pBx = SpliceBx(nG, nSp);
	CPlateSplice* pSp = pBx != nullptr ? pBx->GetSplice() : nullptr;
	CDararIzidurApp* pBridge = Bridge();
	if (pSp == nullptr || pBridge == nullptr)
		return;
	const FlangeSplicePlate p = RecommendFlangePlate(pBx, pSp, 0, pBridge->IsTUGir());
	CPlateSplice& s = *pSp;
	s.SetuA(p.A);
	s.SetuB(kSpliceFlangeRows);
	s.SetuC(kSplicePitchAlong);
	s.SetuC1(kSpliceGroupGap);
	s.SetuT(kSplicePlateThick);
	s.SetuW(p.W);
	s.SetuE(p.E);
	s.SetuF(p.F);
}

void CDetFieldJoinDlg::SetDataDefaultLower(long nG, long nSp)
{
	CPlateBasicIndex* pBx = SpliceBx(nG, nSp);
	CPlateSplice* pSp = pBx != nullptr ? pBx->GetSplice() : nullptr;
	if (pSp == nullptr)
		return;
	const FlangeSplicePlate p = RecommendFlangePlate(pBx, pSp, 1, FALSE);
	CPlateSplice& s = *pSp;
	s.SetdA(p.A);
	s.SetdB(kSpliceFlangeRows);
	s.SetdC(kSplicePitchAlong);
	s.SetdC1(kSpliceGroupGap);
	s.SetdT(kSplicePlateThick);
	s.SetdW(p.W);
	s.SetdE(p.E);
	s.SetdF(p.F);
}

void CDetFieldJoinDlg::SetDataDefaultWeb(long nG, long nSp)
{
	CPlateBasicIndex* pBx = SpliceBx(nG, nSp);
	CPlateSplice* pSp = pBx != nullptr ? pBx->GetSplice() : nullptr;
	CPlateGirderApp* pGir = Girder(nG);
	if (pSp == nullptr || pGir == nullptr)
		return;
	CPlateSplice& s = *pSp;
	const double H = pGir->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0), TRUE, FALSE);
	s.SetWebSpliceType(0);
	s.SetmT(0.0), s.SetmA(0.0), s.SetmB(0), s.SetmC(0.0), s.SetmC1(0.0), s.SetmD(0.0), s.SetmG(0.0), s.SetmE(0),
	    s.SetmF(0.0), s.SetmW(0.0);
	s.SetsT(kSplicePlateThick);
	s.SetsA(GetEdgeDistance(pSp, CPlateSpliceBase::kMarkBujeBoltWeb));
	s.SetsB(kSpliceWebColumns);
	s.SetsC(kSplicePitchAlong);
	s.SetsC1(kSpliceGroupGap);
	s.SetsF(kSpliceWebPitch);
	long nE = (long)((H - kSpliceWebClearance) / s.sF - 1.0);
	if (nE < 0)
		nE = 1;
	s.SetsE(nE);
	s.SetsE1(0);
	s.SetsF1(0.0);
	s.SetsW(s.sE * s.sF + 2.0 * s.sE1 * s.sF1 + 2.0 * s.sA);
}

void CDetFieldJoinDlg::SetBoltLength(long nG, CPlateSplice* pSp)
{
	(void)nG;
	CPlateBasicIndex* pBx = pSp != nullptr ? pSp->GetBx() : nullptr;
	CSteelBolt* pBolt = m_pStd != nullptr && m_pStd->GetDataManage() != nullptr
	                        ? m_pStd->GetDataManage()->GetSteelBolt()
	                        : nullptr;
	if (pBx == nullptr || pBolt == nullptr)
		return;
	const CString sSize = pSp->GetStrBoltSize();
	const double tU = FactChainThick(pBx, 0, TRUE), tL = FactChainThick(pBx, 1, TRUE), tW = FactChainThick(pBx, 2, TRUE);
	pSp->SetuL(pBolt->GetBoltLength(pBx, CPlateSpliceBase::kMarkBujeBoltUpper, sSize, 2.0 * pSp->uT + tU));
	pSp->SetdL(pBolt->GetBoltLength(pBx, CPlateSpliceBase::kMarkBujeBoltLower, sSize, 2.0 * pSp->dT + tL));
	pSp->SetmL(pBolt->GetBoltLength(pBx, CPlateSpliceBase::kMarkBujeBoltWeb, sSize, 2.0 * pSp->mT + tW));
	pSp->SetsL(pBolt->GetBoltLength(pBx, CPlateSpliceBase::kMarkBujeBoltWeb, sSize, 2.0 * pSp->sT + tW));
}

void CDetFieldJoinDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	CPlateBasicIndex* pBx = SpliceBx(m_nGirder, m_nSplice);
	CPlateSplice* pSp = pBx != nullptr ? pBx->GetSplice() : nullptr;
	CPlateGirderApp* pGir = Girder(m_nGirder);
	if (pSp == nullptr || pGir == nullptr)
		return;
	// A text that is no number (it would be stored as 0) or a negative
	// count or dimension is refused and the cell shows the model again.
	const CCellID cell = NotifiedCell(pNotifyStruct, m_Grid, TRUE);
	if (cell.row >= 1 && cell.col >= 1 && cell.row < m_Grid.GetRowCount() && cell.col < m_Grid.GetColumnCount() &&
	    !m_Grid.GetTextMatrix(cell.row - 1, cell.col).IsEmpty())
	{
		double d = 0.0;
		const BOOL bNumber = ParseWholeNumber(m_Grid.GetTextMatrix(cell.row, cell.col), d);
		if (const char* pszError = SizeInputError(bNumber, d))
		{
			AfxMessageBox(pszError, MB_OK);
			SetDataInitSplice();
			return;
		}
	}
	const double H = pBx->GetHeightGirderByBx(TRUE);
	const double slope = pGir->GetGiulWebSplice(pBx, TRUE);
	const double Hs = H / std::cos(std::atan(slope));
	GetGridData(m_nGirder, m_nSplice);
	if (pSp->GetWebSpliceType() == 2)
	{
		CPlateSplice& s = *pSp;
		s.SetmA(s.sA);
		s.SetmT(s.sT);
		s.SetmC1(s.sC1);
		s.SetmW(2.0 * s.mA + s.mE * s.mF);
		s.SetsW(s.sE * s.sF + 2.0 * s.sE1 * s.sF1 + 2.0 * (s.sF - s.sA));
		s.SetmG((Hs - (2.0 * s.mW + s.sW)) / 2.0);
		s.SetmD(s.mA + s.mG);
	}
	SetDataInitSplice();
	DrawInputDavaroView(TRUE);
}

void CDetFieldJoinDlg::OnButtonRecommend()
{
	CBoltSpacingOptionDlg dlg(m_pStd, m_nGirder, m_nSplice, this);
	dlg.DoModal();
	SetPositionFromCurrent();
	SetBoltSizeFromSplice(m_nGirder, m_nSplice);
	SetCellStateByType();
	DrawInputDavaroView(TRUE);
}

void CDetFieldJoinDlg::OnButtonBoltLength()
{
	SetBoltLength(m_nGirder, Splice(m_nGirder, m_nSplice));
	SetGridData(m_nGirder, m_nSplice);
}

void CDetFieldJoinDlg::OnButtonBoltLengthAll()
{
	if (AfxMessageBoxCaption("모든 이음판(상판, 하판, 복부판)의 볼트길이를 자동계산합니다.\n계속 하시겠습니까?",
	                         "모든 현장이음 볼트길이 자동계산", MB_YESNO | MB_ICONQUESTION) != IDYES)
		return;
	for (long g = 0; g < QtyGirder(); ++g)
		for (long j = 0; j < QtyBoltedSplice(g); ++j)
			SetBoltLength(g, Splice(g, j));
	SetDataInitSplice();
}
