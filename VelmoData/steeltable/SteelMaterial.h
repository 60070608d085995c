#pragma once
// Rolled-section catalogue: equal and unequal angles, channels, cut T,
// I and H sections with their dimensions and section properties; the
// default sections of the bridge zones and the named standard sections of
// the horizontal bracing.  A size is named everywhere by (section type,
// size index), so the order of every list is part of the stored data.

#include <mfc/Afx.h>

#include "VelmoData/steeltable/SteelMaterialData.h"

// Default sections of one bridge zone, per member kind (cross beam,
// vertical bracing top chord, bottom chord, diagonal, upper horizontal
// bracing, horizontal bracing).
class CSteelMaterialGroup : public CObject {
 public:
	static constexpr int kKinds = 6;
	CSteelMaterialGroup();
	~CSteelMaterialGroup() override;
	void Serialize(CArchive& ar) override;

	long m_nSteelType[kKinds];
	long m_nJewonType[kKinds];
};

// A named standard section of the horizontal bracing ("1", "2", ...).
class CStandardSteel : public CObject {
 public:
	CStandardSteel();
	~CStandardSteel() override;
	void Serialize(CArchive& ar) override;

	CString m_strName;
	long m_nSteelType;
	long m_nJewonType;
};

class CSteelMaterial {
 public:
	static constexpr int kTypes = CSteelMaterialData::STEELTYPE_COUNT;
	static constexpr int kZones = 6;

	CSteelMaterial();
	virtual ~CSteelMaterial();
	virtual void Serialize(CArchive& ar);
	CSteelMaterial(const CSteelMaterial&) = delete;
	CSteelMaterial& operator=(const CSteelMaterial&) = delete;

	void SetSteelMaterialData();
	void SetSteelMaterialDefault(CSteelMaterialData* pRow, long nType) const;

	CSteelMaterialData* GetMatData(long nType, long nIndex) const;
	long GetSizeType() const { return kTypes; }
	long GetSizeJewon(long nType) const;
	CString GetTypeName(long nType) const;
	long GetTypeNameIndex(const CString& sText) const;
	CString GetJewonDataString(long nType, long nIndex) const;
	long GetJewonIndex(long nType, const CString& sText) const;
	CString GetBujeMainString(long nZone) const;
	CString GetBujeString(long nKind) const;

	long GetSteelType(long nZone, long nKind) const;
	long GetJewonType(long nZone, long nKind) const;
	void SetSteelType(long nZone, long nKind, long nType);
	void SetJewonType(long nZone, long nKind, long nIndex);

	void AddStandardSteelMaterial(CStandardSteel* pStd);
	void StdMaterialRemoveAll();
	long GetStandardSteelIdx(CString sName) const;
	long GetStandardSteelSize() const { return static_cast<long>(m_StdSteel.GetSize()); }
	CStandardSteel* GetStandardSteel(long nIndex) const { return m_StdSteel.GetAt(nIndex); }

	// The built-in values of a size, in SetData's order for its type;
	// FALSE for a type or index outside the catalogue.
	static BOOL GetBuiltInValues(long nType, long nIndex, double* pValues);
	static long GetBuiltInSize(long nType);

	CSteelMaterialGroup m_SteelGroup[kZones];
	CTypedPtrArray<CObArray, CSteelMaterialData*> m_MatData[kTypes];
	CTypedPtrArray<CObArray, CStandardSteel*> m_StdSteel;

 private:
	void RemoveAllRows();
	static BOOL IsZoneKind(long nZone, long nKind);
};
