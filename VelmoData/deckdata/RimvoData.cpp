#include "VelmoData/deckdata/RimvoData.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/PlateGirderApp.h"

CRimvoData::CRimvoData(CDataManage* pDataManage) : m_pDataManage(pDataManage)
{
}

CRimvoData::~CRimvoData() = default;

void CRimvoData::Serialize(CArchive& ar)
{
	int nVersion = kVersion;
	if (ar.IsStoring())
		ar << nVersion;
	else
		ar >> nVersion;
	if (nVersion >= 1)
		m_BMOption.Serialize(ar);
	else
		m_BMOption.SetDataDefault();
}

double CRimvoData::GetDistByJongBase(long nType) const
{
	const CDararIzidurApp* pBridge = m_pDataManage != nullptr ? m_pDataManage->GetBridge() : nullptr;
	if (nType != 0 || pBridge == nullptr || pBridge->GetGirder(-1) == nullptr)
		return 0.0;
	const double sta = pBridge->GetGirder(-1)->GetSSS(OFF_STT_SLAB);
	const double dLeft = pBridge->GetDisSlabLeftAct(sta);
	const double dRight = dLeft + pBridge->GetWidthAct(sta);
	// An alignment outside the slab takes the middle of the deck's two side
	// reference distances; until the deck data keeps them of its own they
	// are the slab edges, so both cases give the middle of the slab.
	return (dLeft + dRight) / 2.0;
}
