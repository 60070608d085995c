// The layer-name prefix of symbol inserts.
#include <DelvoConfig/DelvoOptionStd.h>

#include <Davaro/Davaro.h>

CString CDelvoOptionStd::GetPrefixedLayer(const CString& sLayer) const
{
	if (m_sLayerPrefix.IsEmpty() || sLayer.Left(m_sLayerPrefix.GetLength()) == m_sLayerPrefix)
		return sLayer;
	return m_sLayerPrefix + sLayer;
}

void CDelvoOptionStd::ChangeLayerOnSet(CDrawObject* pObj) const
{
	if (pObj == nullptr || m_sLayerPrefix.IsEmpty())
		return;
	pObj->SetsLayer(GetPrefixedLayer(pObj->GetsLayer()));
	if (pObj->GetEttKind() == ETT_INSERT)
	{
		for (auto& pAtt : static_cast<CObInsert*>(pObj)->m_Attribs)
			pAtt->SetsLayer(GetPrefixedLayer(pAtt->GetsLayer()));
	}
}

void CDelvoOptionStd::ChangeDomLastLayerNameForTondar(CDavaroBase* pDom) const
{
	if (pDom == nullptr || m_sLayerPrefix.IsEmpty())
		return;
	for (const auto& pObj : pDom->GetEttList())
		ChangeLayerOnSet(pObj.get());
	CDavaroLayerMap& layers = pDom->GetLayerArray();
	CDavaroLayerMap renamed;
	for (auto& entry : layers)
	{
		std::unique_ptr<CObLayer> pLayer = std::move(entry.second);
		pLayer->m_sName = GetPrefixedLayer(pLayer->m_sName);
		const std::string key(static_cast<const char*>(pLayer->m_sName));
		if (renamed.count(key) == 0)
			renamed[key] = std::move(pLayer);
	}
	layers = std::move(renamed);
}
