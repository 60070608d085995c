#pragma once
// The bridge object every module reaches through CDataManage::GetBridge:
// the stored bridge data plus the two slab-edge lines, the back pointer to
// the data root and the bridge-wide queries.
//
// Archive: the stored bridge block, then the left and the right slab-edge
// line's own girder blocks (created first when missing).

#include "VelmoData/bridge/DararIzidur.h"

class CDataManage;
class CSlabApp;
class CLineInfo;

enum SLAB_TYPE
{
	SLAB_LEFT = 0,
	SLAB_RIGHT = 1,
};

class CDararIzidurApp : public CDararIzidur
{
public:
	explicit CDararIzidurApp(CLineInfoApp* pLine);
	~CDararIzidurApp() override;
	CDararIzidurApp(const CDararIzidurApp&) = delete;
	CDararIzidurApp& operator=(const CDararIzidurApp&) = delete;

	void Serialize(CArchive& ar) override;

	void MakeSlab();
	CSlabApp* GetSlab(SLAB_TYPE nType) const;
	CSlabApp* GetSlabLeft() const { return GetSlab(SLAB_LEFT); }
	CSlabApp* GetSlabRight() const { return GetSlab(SLAB_RIGHT); }
	// Re-binds every girder to its alignment line after the set is rebuilt.
	void SetLineInfo();

	CDataManage* GetDataManage() const { return m_pDataManage; }
	void SetDataManage(CDataManage* p) { m_pDataManage = p; }

	// Bridge kind from the global options: 0 plate girder, 1 few main girders, 2 turnover girder.
	long GetBridgeType() const;
	BOOL IsPlateGir() const { return GetBridgeType() == 0; }
	BOOL IsSosuGir() const { return GetBridgeType() == 1; }
	BOOL IsTUGir() const { return GetBridgeType() == 2; }
	BOOL IsTUContinuousSpan() const { return IsTUGir() && m_nQtyJigan > 1; }
	virtual long GetNumberStartGirder() const;
	virtual long GetNumberStartSplice() const;
	long GetAbutSu() const;
	long GetPierSu() const { return m_nQtyJigan + 1 - GetAbutSu(); }
	BOOL IsAbutOnJiJum(long nJijum) const;
	long GetQtyGirder() const { return GetGirdersu(); }
	void SetQtyJijumStiff(long nJijum, long n) { m_nQtyJijumStiff[nJijum] = n; }
	long GetQtyJijumStiff(long nJijum) const { return m_nQtyJijumStiff[nJijum]; }

private:
	CTypedPtrArray<CPtrArray, CSlabApp*> m_SlabArr;
	CDataManage* m_pDataManage;
	long m_nQtyJijumStiff[kMaxJijum];
};
