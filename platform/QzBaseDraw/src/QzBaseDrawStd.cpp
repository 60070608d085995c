#include <QzBaseDraw/QzBaseDrawStd.h>

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <QzBaseConc/TwinVectorArray.h>

#include <memory>
#include <string>

CDelvoOptionStd* CQzBaseDrawStd::m_pDelvoOptionStd = nullptr;
BOOL CQzBaseDrawStd::m_bSymbolLoaded = FALSE;
BOOL CQzBaseDrawStd::m_bUseQzCadBlock = FALSE;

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
// The elements whose layers a symbol insert may land on.
constexpr long kSymbolElements[] = {45, 15, 14, 17, 18, 16, 47, 48, 43, 53, 54};
const char* const kBarSectionBlock = "CSBSEC1";
const char* const kBarLayer = "CS-BARX";
const char* const kSymbolLayer = "CS-SYMB";
const char* const kPlainSuffix = "-NOATTR";

// The drawing state the symbol elements change; put back after they are
// applied, so a caller drawing on in the same drawing keeps its style.
struct SymbolSavedStyle
{
	CString sLayer, sLType, sFont;
	long nLineColor = -1, nTextColor = -1, nEnvType = -1;
	double dTextHeight = 0.0, dWidthFactor = 1.0;
	explicit SymbolSavedStyle(const CDavaro& dom, const CDelvoOptionStd& opt)
	    : sLayer(dom.GetsLayer()), sLType(dom.GetCurLType()), sFont(dom.GetFontStyle()),
	      nLineColor(dom.GetLineColor()), nTextColor(dom.GetTextColor()), nEnvType(opt.GetEnvType()),
	      dTextHeight(dom.GetTextHeight(FALSE)), dWidthFactor(dom.GetTextWidthFactor())
	{
	}
	void Restore(CDavaro& dom, CDelvoOptionStd& opt) const
	{
		dom.SetLayer(sLayer);
		dom.SetLineColor(nLineColor);
		dom.SetTextColor(nTextColor);
		dom.SetLineType(sLType);
		if (!sFont.IsEmpty())
			dom.SetFontStyle(sFont);
		dom.SetTextHeight(dTextHeight);
		dom.SetTextWidthFactor(dWidthFactor);
		opt.RestoreEnvTypeMark(nEnvType);
	}
};

std::string UpperName(const CString& s)
{
	std::string k(static_cast<LPCTSTR>(s));
	for (char& c : k)
		if (c >= 'a' && c <= 'z')
			c = static_cast<char>(c - 'a' + 'A');
	return k;
}

// TRUE when applying the symbol elements would leave the drawing as it is:
// its tables already hold every layer, line type and text style the
// elements name (with and without the prefix), and its current layer, line
// type and text style are entries of them that the style put back after
// the elements names again.
bool SymbolElementsInPlace(const CDelvoOptionStd& opt, const CDavaro& dom)
{
	const CDavaroLayerMap& layers = dom.GetLayerArray();
	const CDavaroLTypeMap& ltypes = dom.GetLTypeArray();
	const CDavaroStyleMap& styles = dom.GetStyleArray();
	auto hasLType = [&](const CString& name) {
		if (name.IsEmpty())
			return true;
		const std::string k = UpperName(name);
		return k == "BYLAYER" || ltypes.count(k) != 0;
	};
	const CString sLayer = dom.GetsLayer(), sLType = dom.GetCurLType(), sFont = dom.GetFontStyle();
	if (sLayer.IsEmpty() || !layers.count(static_cast<LPCTSTR>(sLayer)))
		return false;
	if (!sLType.IsEmpty())
	{
		const std::string k = UpperName(sLType);
		auto it = ltypes.find(k);
		if (k == "BYLAYER" || it == ltypes.end() || it->second->m_sName != sLType)
			return false;
	}
	if (sFont.IsEmpty() || !styles.count(static_cast<LPCTSTR>(sFont)))
		return false;
	const CString sPrefix = opt.GetLayerPrefix();
	for (long e : kSymbolElements)
	{
		const DELVO_ELEMENT_STYLE st = opt.GetElementStyle(e, 0);
		const CString sPlain = st.m_sLayer.IsEmpty() ? CString("0") : st.m_sLayer;
		if (!layers.count(static_cast<LPCTSTR>(sPlain)))
			return false;
		if (!sPrefix.IsEmpty())
		{
			const CString sPrefixed = opt.GetPrefixedLayer(st.m_sLayer);
			if (!layers.count(static_cast<LPCTSTR>(sPrefixed.IsEmpty() ? CString("0") : sPrefixed)))
				return false;
		}
		if (!hasLType(st.m_sLineType) || !styles.count(static_cast<LPCTSTR>(st.m_sTextStyle)))
			return false;
	}
	return true;
}

// The symbol elements applied to the drawing (their layers enter its
// table), with and without the layer prefix; the drawing's own style and
// the option's current element are left as they were.
void ApplySymbolElements(CDelvoOptionStd* pOpt, CDavaro* pDom)
{
	// A drawing that holds them all already (a symbol inserted before, or
	// a drawing made from one) keeps its tables and style as they are.
	if (SymbolElementsInPlace(*pOpt, *pDom))
		return;
	const SymbolSavedStyle saved(*pDom, *pOpt);
	const CString sPrefix = pOpt->GetLayerPrefix();
	for (long e : kSymbolElements)
		pOpt->SetEnvType(pDom, e, 0, -1);
	pOpt->SetLayerPrefix(CString());
	for (long e : kSymbolElements)
		pOpt->SetEnvType(pDom, e, 0, -1);
	pOpt->SetLayerPrefix(sPrefix);
	saved.Restore(*pDom, *pOpt);
}

// The first insert of the store that names the block: it carries the
// block's attribute definitions.
const CObInsert* FindTemplateInsert(const CDavaro& store, const CString& sName)
{
	for (CDrawObject* p : store.GetObjectList(ETT_INSERT))
	{
		const CObInsert* pIns = static_cast<const CObInsert*>(p);
		if (pIns->m_sBlockName == sName)
			return pIns;
	}
	return nullptr;
}

CObInsert* InsertFromStore(CDavaro* pDom, const CString& sName, CDPoint pos, double a, double b, int n)
{
	return CQzBaseDrawStd::InsertSymbol(CQzBaseDrawStd::GetQzCadSymbolDom(), CQzBaseDrawStd::IsUseQzCadBlock(),
	                                    CQzBaseDrawStd::m_pDelvoOptionStd, pDom, sName, pos, a, b, n);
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

BOOL CQzBaseDrawStd::HasSymbol(const CDavaro* pStore, const CString& sName)
{
	return pStore && (pStore->IsExistBlock(sName) || pStore->IsExistBlock(sName + QzBaseDrawLocal::kPlainSuffix));
}

CObInsert* CQzBaseDrawStd::InsertSymbol(const CDavaro* pStore, BOOL bUseBlock, CDelvoOptionStd* pOpt, CDavaro* pDom,
                                        const CString& sName, CDPoint pos, double dScale, double dRotation,
                                        BOOL bForce)
{
	using namespace QzBaseDrawLocal;
	if (pStore == nullptr || pDom == nullptr)
		return nullptr;
	CString sPrefix;
	if (pOpt)
	{
		ApplySymbolElements(pOpt, pDom);
		sPrefix = pOpt->GetLayerPrefix();
	}
	const CString sPlain = sName + kPlainSuffix;
	if (!bUseBlock && !bForce && pStore->IsExistBlock(sPlain))
	{
		// Drawn in place: the plain block's entities, scaled and moved.
		std::unique_ptr<CDavaroBase> pPlain(pStore->GetBlock(sPlain)->CloneDrawing());
		if (pOpt)
			pOpt->ChangeDomLastLayerNameForTondar(pPlain.get());
		CDavaro child(pDom);
		child += *pPlain;
		child.RedrawByScale(dScale, TRUE);
		child.Move(pos.x, pos.y, 0.0);
		*pDom << child;
		return nullptr;
	}
	const CDavaroBase* pBlock = pStore->GetBlock(sName);
	if (pBlock == nullptr)
		return nullptr;
	auto pInsert = std::make_unique<CObInsert>();
	pInsert->SetsLayer(sPrefix + (sName == kBarSectionBlock ? kBarLayer : kSymbolLayer));
	pInsert->m_sBlockName = sName;
	pInsert->m_Pos = CVector(pos.x, pos.y, 0.0);
	pInsert->m_dScaleX = pInsert->m_dScaleY = pInsert->m_dScaleZ = dScale;
	pInsert->m_dRotation = dRotation;
	if (const CObInsert* pTemplate = FindTemplateInsert(*pStore, sName))
	{
		// Attribute places keep their offset from the insertion point, scaled.
		const CVector base(pos.x, pos.y, 0.0);
		for (const auto& pAtt : pTemplate->m_Attribs)
		{
			auto pCopy = std::make_unique<CObAttdef>(*pAtt);
			pCopy->m_Pos = base + (pAtt->m_Pos - pTemplate->m_Pos) * dScale;
			pCopy->m_Pos2 = base + (pAtt->m_Pos2 - pTemplate->m_Pos) * dScale;
			pCopy->m_dHeight = pAtt->m_dHeight * dScale;
			pInsert->m_Attribs.push_back(std::move(pCopy));
		}
	}
	if (pOpt)
		pOpt->ChangeLayerOnSet(pInsert.get());
	if (pDom->IsExistBlock(sName))
		return pDom->AddBlockAndInsert(nullptr, pInsert.release());
	std::unique_ptr<CDavaroBase> pCopy(pBlock->CloneDrawing());
	pCopy->SetBlockName(sName);
	if (pOpt)
		pOpt->ChangeDomLastLayerNameForTondar(pCopy.get());
	return pDom->AddBlockAndInsert(pCopy.release(), pInsert.release());
}

void CQzBaseDrawStd::SetAttrib(CDavaro* pDom, CObInsert* pInsert, const CString& sTag, const CString& sValue)
{
	SetAttribWith(IsUseQzCadBlock(), pDom, pInsert, sTag, sValue);
}

void CQzBaseDrawStd::SetAttribWith(BOOL bUseBlock, CDavaro* pDom, CObInsert* pInsert, const CString& sTag,
                                   const CString& sValue)
{
	if (!bUseBlock && (pInsert == nullptr || pInsert->m_Attribs.empty()))
	{
		if (pDom)
			pDom->ReplaceString(sTag, sValue);
		return;
	}
	if (pInsert == nullptr)
		return;
	for (auto& pAtt : pInsert->m_Attribs)
		if (pAtt->m_sTag == sTag)
		{
			pAtt->m_sValue = sValue;
			return;
		}
}

void CQzBaseDrawStd::DrawTvArray(CDavaro* pDom, const CTwinVectorArray& tvArr, int, int, unsigned)
{
	if (pDom == nullptr)
		return;
	for (INT_PTR i = 0; i < tvArr.GetSize(); ++i)
	{
		const CTwinVector& tv = tvArr.GetAt(i);
		pDom->LineTo(tv.m_v1.x, tv.m_v1.y, tv.m_v2.x, tv.m_v2.y, -1);
	}
}
