#include "VelmoDBDraw/deckrebar/DrawDBDeck.h"

#include "VelmoData/bridge/DataManage.h"

#include <Davaro/DrawEntities.h>

#include <memory>

namespace DrawDBDeckSymbols
{
// The bar-section dot goes on the bar layer, every other symbol on the symbol layer.
const char* const kBarSectionBlock = "CSBSEC1";
const char* const kBarLayer = "CS-BARX";
const char* const kSymbolLayer = "CS-SYMB";
const char* const kPlainSuffix = "-NOATTR";

// The first insert of the symbol drawing that names the block: it carries
// the block's attribute definitions.
const CObInsert* FindTemplateInsert(const CDavaro& symbols, const CString& sName)
{
	for (CDrawObject* p : symbols.GetObjectList(ETT_INSERT))
	{
		const CObInsert* pIns = static_cast<const CObInsert*>(p);
		if (pIns->m_sBlockName == sName)
			return pIns;
	}
	return nullptr;
}
}  // namespace DrawDBDeckSymbols

using namespace DrawDBDeckSymbols;

CDrawDBDeck::CDrawDBDeck(CDataManage* pDataManage)
    : m_pDataManage(pDataManage), m_pOptStd(pDataManage ? pDataManage->GetOptionStd() : nullptr)
{
}

CDrawDBDeck::~CDrawDBDeck() = default;

CObInsert* CDrawDBDeck::InsertQzCadBlock(CDavaro* pDom, const CString& sName, CDPoint pt, double dScale,
                                         double dRotation, BOOL bForceBlock)
{
	const CString sPlain = sName + kPlainSuffix;
	const BOOL bPlain = m_SymbolDom.IsExistBlock(sPlain);
	if (!m_bUseQzCadBlock && bPlain && !bForceBlock)
	{
		CDavaro child(pDom);
		child += *m_SymbolDom.GetBlock(sPlain);
		child.RedrawByScale(dScale, TRUE);
		child.Move(pt.x, pt.y, 0.0);
		*pDom << child;
		return nullptr;
	}
	CDavaroBase* pBlock = m_SymbolDom.GetBlock(sName);
	if (pBlock == nullptr || !m_SymbolDom.IsExistBlock(sName))
		return nullptr;
	auto pInsert = std::make_unique<CObInsert>();
	pInsert->SetsLayer(sName == kBarSectionBlock ? kBarLayer : kSymbolLayer);
	pInsert->m_sBlockName = sName;
	pInsert->m_Pos = CVector(pt.x, pt.y, 0.0);
	pInsert->m_dScaleX = pInsert->m_dScaleY = pInsert->m_dScaleZ = dScale;
	pInsert->m_dRotation = dRotation;
	if (const CObInsert* pTemplate = FindTemplateInsert(m_SymbolDom, sName))
	{
		// Attribute places keep their offset from the insertion point, scaled.
		const CVector base(pt.x, pt.y, 0.0);
		for (const auto& pAtt : pTemplate->m_Attribs)
		{
			auto pCopy = std::make_unique<CObAttdef>(*pAtt);
			pCopy->m_Pos = base + (pAtt->m_Pos - pTemplate->m_Pos) * dScale;
			pCopy->m_Pos2 = base + (pAtt->m_Pos2 - pTemplate->m_Pos) * dScale;
			pCopy->m_dHeight = pAtt->m_dHeight * dScale;
			pInsert->m_Attribs.push_back(std::move(pCopy));
		}
	}
	if (pDom->IsExistBlock(sName))
		return static_cast<CObInsert*>(pDom->AddObject(pInsert.release(), FALSE));
	std::unique_ptr<CDavaroBase> pCopy(pBlock->CloneDrawing());
	return pDom->AddBlockAndInsert(pCopy.release(), pInsert.release());
}
