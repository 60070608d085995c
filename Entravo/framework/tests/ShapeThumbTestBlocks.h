#pragma once
// Rebar shape blocks for the thumbnail tests, placed in the symbol store
// while the object lives (the store holds no rebar blocks of its own).
// Shape n is a filled bar of n + 1 units across a square of 10 units, so
// every thumbnail shows dark pixels in its middle.

#include <Davaro/Davaro.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <vector>

struct CTestRebarBlocks
{
	explicit CTestRebarBlocks(int nShapes)
	{
		CDavaro* pStore = CQzBaseDrawStd::GetQzCadSymbolDom();
		for (int n = 1; n <= nShapes; ++n)
		{
			const CString name = CQzBaseDrawStd::GetRebarSymbolName(n, 0);
			auto* pBlock = new CDavaro;
			pBlock->SetBlockName(name);
			pBlock->Rectangle(0, 0, 10, 10);
			pBlock->RectSolid(0, 4, 10, 6.5);
			pBlock->RectSolid(4, 0, 6.5, 10);
			pStore->AddBlockArr(pBlock);
			m_names.push_back(name);
		}
	}
	~CTestRebarBlocks()
	{
		CDavaro* pStore = CQzBaseDrawStd::GetQzCadSymbolDom();
		for (const CString& name : m_names)
			pStore->GetBlockArray().erase((LPCTSTR)name);
	}
	std::vector<CString> m_names;
};
