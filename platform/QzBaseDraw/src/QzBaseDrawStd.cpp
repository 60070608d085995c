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
