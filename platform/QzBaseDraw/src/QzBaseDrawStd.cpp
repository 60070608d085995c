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

namespace QzBaseDrawLocal
{
CObInsert* InsertFromStore(CDavaro* pDom, const CString& sName, CDPoint pos, double a, double b, int)
{
	const CDavaroBase* pBlock = CQzBaseDrawStd::GetQzCadSymbolDom()->GetBlock(sName);
	if (pDom == nullptr || pBlock == nullptr)
		return nullptr;
	if (!pDom->IsExistBlock(sName))
	{
		CDavaroBase* pCopy = pBlock->CloneDrawing();
		pCopy->SetBlockName(sName);
		pDom->AddBlockArr(pCopy);
	}
	return pDom->Insert(sName, pos, a, b);
}
QZCAD_INSERT_ROUTINE g_fnInsert = &InsertFromStore;
} // namespace QzBaseDrawLocal

CObInsert* CQzBaseDrawStd::InsertQzCadBlock(CDavaro* pDom, const CString& sName, CDPoint pos, double a, double b, int n)
{
	return QzBaseDrawLocal::g_fnInsert(pDom, sName, pos, a, b, n);
}

CObInsert* CQzBaseDrawStd::InsertQzCadBlock(CDavaro* pDom, const CString& sName, double x, double y, double a, double b)
{
	return InsertQzCadBlock(pDom, sName, CDPoint(x, y), a, b, 0);
}

void CQzBaseDrawStd::SetInsertRoutine(QZCAD_INSERT_ROUTINE fn)
{
	QzBaseDrawLocal::g_fnInsert = fn ? fn : &QzBaseDrawLocal::InsertFromStore;
}
