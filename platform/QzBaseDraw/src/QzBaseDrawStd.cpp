#include <QzBaseDraw/QzBaseDrawStd.h>

#include <Davaro/Davaro.h>

CDelvoOptionStd* CQzBaseDrawStd::m_pDelvoOptionStd = nullptr;
BOOL CQzBaseDrawStd::m_bSymbolLoaded = FALSE;
BOOL CQzBaseDrawStd::m_bUseQzCadBlock = TRUE;

CDavaro* CQzBaseDrawStd::GetQzCadSymbolDom()
{
	static CDavaro s_dom;
	return &s_dom;
}

CString CQzBaseDrawStd::GetRebarSymbolName(long nShape, long nKind)
{
	CString s;
	if (nKind == 0)
		s.Format("REBAR_SHAPE_%ld", nShape);
	else
		s.Format("REBAR_SHAPE_%ld_%ld", nShape, nKind);
	return s;
}

BOOL CQzBaseDrawStd::InsertQzCadBlock(CDavaro* pDom, const CString& sName, const CDPoint& pos, double dScale)
{
	const CDavaro* pStore = GetQzCadSymbolDom();
	const CDavaroBase* pBlock = pStore->GetBlock(sName);
	if (pDom == nullptr || pBlock == nullptr)
		return FALSE;
	if (!pDom->IsExistBlock(sName))
	{
		CDavaroBase* pCopy = pBlock->CloneDrawing();
		pCopy->SetBlockName(sName);
		pDom->AddBlockArr(pCopy);
	}
	return pDom->Insert(sName, pos, dScale) != nullptr;
}
