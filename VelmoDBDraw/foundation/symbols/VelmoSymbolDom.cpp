#include "VelmoDBDraw/foundation/symbols/VelmoSymbolDom.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelWeld.h"

CVelmoSymbolDom::CVelmoSymbolDom(CDavaro* pParent, CDataManage* pDataManage)
    : CSymbolDomBase(pParent), m_pDataManage(pDataManage)
{
	m_pOptionStd = pDataManage ? pDataManage->GetOptionStd() : nullptr;
}

CVelmoSymbolDom& CVelmoSymbolDom::operator=(const CVelmoSymbolDom& src)
{
	if (this != &src)
	{
		CSymbolDomBase::operator=(src);
		m_pDataManage = src.m_pDataManage;
	}
	return *this;
}

CVelmoSymbolDom::~CVelmoSymbolDom() {}

BOOL CVelmoSymbolDom::GetWeldMarkChoice(long nMember1, long nMember2, CPlateBasicIndex* pBx, double dSize, int bSide,
                                        int nFilletOption, long nWeldIndex, CWeldMarkChoice& choice) const
{
	if (!pBx || !m_pDataManage)
		return FALSE;
	CPlateGirderApp* pGir = pBx->GetGirder();
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	CSteelWeld* pWeld = m_pDataManage->GetSteelWeld();
	if (!pGir || !pWeld)
		return FALSE;
	long nIndex = nWeldIndex;
	if (nIndex == -99)
	{
		nIndex = pBridge ? pBridge->GetIndexBaseWeld(nMember1, nMember2, pBx) : -1;
		if (nIndex == -1 && pBridge)
			nIndex = pBridge->GetIndexBaseWeld(nMember2, nMember1, pBx);
	}
	const CSteelWeldData* pRow = pWeld->GetBaseWeldByIndex(nIndex);
	if (!pRow)
		return FALSE;
	// The weld thresholds of the drawn bridge: the newest root's options
	// belong to whatever project or report run was opened last.
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(m_pDataManage);
	CWeldMarkJoint j;
	j.nWeldType = pRow->m_nWeldType;
	j.nImproveType = pRow->m_nImproveType;
	j.nLayType = pRow->m_nLayType;
	j.nMember1 = nMember1;
	j.nMember2 = nMember2;
	j.bSide = bSide != 0;
	j.dSize = dSize < 0.0 ? pGir->GetSizeWeldFillet(pBx, nMember1, nMember2, nFilletOption) : dSize;
	j.dThickJewon1 = pGir->GetThickJewon(nMember1, pBx, 0, 0, 0, 1, 1);
	j.dThickJewon2 = pGir->GetThickJewon(nMember2, pBx, 0, 0, 0, 1, 1);
	const CPlateFactChain* pFact1 = pBx->GetFactChain(nMember1, 0);
	const CPlateFactChain* pFact2 = pBx->GetFactChain(nMember2, 1);
	j.dThickFact1 = pFact1 ? pFact1->m_dThick : 0.0;
	j.dThickFact2 = pFact2 ? pFact2->m_dThick : 0.0;
	j.dThickX = pOpt ? pOpt->GetDesignThickXWeldApply() : 16.0;
	j.dNoCut = pOpt ? pOpt->GetDesignThickWeldNoCut() : 0.0;
	choice = ChooseWeldMark(j);
	return TRUE;
}

void CVelmoSymbolDom::DrawWeldMark(CDPoint pt, long nMember1, long nMember2, CPlateBasicIndex* pBx, double dSize,
                                   double dLen1, double dLen2, int nSwitch1, int nSwitch2, double dAngle, int bSide,
                                   CString sText, int nSwitch3, int nFilletOption, int nSwitch4, int nSwitch5,
                                   long nWeldIndex)
{
	CWeldMarkChoice c;
	if (!GetWeldMarkChoice(nMember1, nMember2, pBx, dSize, bSide, nFilletOption, nWeldIndex, c))
		return;
	CDavaro dom(this);
	if (c.bSingleSize)
		dom.WeldByValue(pt.x, pt.y, c.dSize, c.nKind, nSwitch1, nSwitch2, dLen1, dLen2, nSwitch3, c.bAllAround, sText,
		                nSwitch4, nSwitch5);
	else
		dom.Weld(pt.x, pt.y, c.dThick1, c.dThick2, c.nKind, nSwitch1, nSwitch2, dLen1, dLen2, nSwitch3, c.bAllAround,
		         sText, nSwitch4, nSwitch5);
	dom.Rotate(dAngle, pt.x, pt.y);
	*this << dom;
}

void CVelmoSymbolDom::DrawSymbolSectionGisiArrow(CDPoint pt, double dLength, CString sLeft, CString sRight, double dAngleDeg)
{
	SectionGisiArrow(pt, dLength, sLeft, sRight, dAngleDeg, GetScaleDim(), TRUE, TRUE);
}
