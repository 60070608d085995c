#include "VelmoDBDraw/foundation/symbols/SymbolDomBase.h"

#include "DelvoConfig/DelvoOptionStd.h"

CSymbolDomBase::~CSymbolDomBase() {}

CSymbolDomBase& CSymbolDomBase::operator=(const CSymbolDomBase& src)
{
	if (this != &src)
	{
		CDavaro::operator=(src);
		m_pOptionStd = src.m_pOptionStd;
	}
	return *this;
}

void CSymbolDomBase::SetElement(CDavaro* pDom, long nElement) const
{
	if (m_pOptionStd && pDom)
		m_pOptionStd->SetEnvType(pDom, nElement, 0, -1);
}

void CSymbolDomBase::AddBlockAndInsertAt(CDavaro* pBlock, const CString& sName, const CDPoint& pt)
{
	pBlock->SetBlockName(sName);
	AddBlockArr(pBlock);
	Insert(pBlock->GetBlockName(), pt, 1.0, 0.0);
}

void CSymbolDomBase::PlaceMarker(std::unique_ptr<CDavaro> pDom, const CString& sFirst, const CDPoint& pt, int bBlock)
{
	if (bBlock)
	{
		CString sName = sFirst;
		for (long i = 1; IsExistBlock(sName); ++i)
			sName.Format("SYMBOL_HEXAGON%ld", i);
		AddBlockAndInsertAt(pDom.release(), sName, pt);
		return;
	}
	pDom->Move(pt.x, pt.y, 0.0);
	*this << *pDom;
}

double CSymbolDomBase::GetTextCircleFitFactor(const CString& sText)
{
	const int n = GetCp949Length(static_cast<LPCTSTR>(sText));
	if (n <= 2)
		return 1.0;
	if (n == 3)
		return 0.8;
	if (n == 4)
		return 0.65;
	return 0.55;
}
