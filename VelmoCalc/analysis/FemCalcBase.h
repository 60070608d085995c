#pragma once
// What the transverse and cantilever analyses share: they are built on the
// caller's stack from the data root and the calculation manager, read the
// bridge and the calculation data under the root and show their progress on
// the status bar of the quantity standard.  Owns nothing; not copyable.

class CDataManage;
class CVelmoCalcStd;
class CDararIzidurApp;
class CCalcData;
class CTStandard;

class CFemCalcBase
{
public:
	CFemCalcBase(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd) : m_pDataManage(pDataManage), m_pCalcStd(pCalcStd)
	{
	}
	virtual ~CFemCalcBase() = default;
	CFemCalcBase(const CFemCalcBase&) = delete;
	CFemCalcBase& operator=(const CFemCalcBase&) = delete;

	CDataManage* m_pDataManage;
	CVelmoCalcStd* m_pCalcStd;

protected:
	// Null without a data root.
	CDararIzidurApp* GetBridge() const;
	CCalcData* GetCalcData() const;
	CTStandard* GetStatus() const;
};
