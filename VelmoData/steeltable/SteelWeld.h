#pragma once
// Weld table: how each joint between two pieces is welded (weld type,
// groove preparation, welding side).  Each piece is named by its section
// type and member name as in the member section table.  Other parts of the
// program pick rows by their fixed positions, so the order must not change.

#include <mfc/Afx.h>

class CSteelWeldData : public CObject {
 public:
	CSteelWeldData();
	~CSteelWeldData() override;
	CSteelWeldData(const CSteelWeldData&) = default;
	CSteelWeldData& operator=(const CSteelWeldData&) = default;
	void Serialize(CArchive& ar) override;

	CString m_sSectionType1;
	CString m_sMemberName1;
	CString m_sSectionType2;
	CString m_sMemberName2;
	long m_nWeldType;     // GetWeldTypeByIndex
	long m_nImproveType;  // GetImproveTypeByIndex
	long m_nLayType;      // GetLayTypeByIndex
};

class CSteelWeld {
 public:
	CSteelWeld();
	virtual ~CSteelWeld();
	CSteelWeld(const CSteelWeld&) = delete;
	CSteelWeld& operator=(const CSteelWeld&) = delete;

	void DataInit();
	void Clear();
	void Serialize(CArchive& ar);
	long GetSize() const { return static_cast<long>(m_WeldArr.GetSize()); }

	// The code of a text in whichever of the three vocabularies holds it.
	static long GetItemValue(CString sText);
	static CString GetWeldTypeByIndex(long nCode);
	static CString GetImproveTypeByIndex(long nCode);
	static CString GetLayTypeByIndex(long nCode);
	CSteelWeldData* GetBaseWeldByIndex(long nIndex) const;

	// The rows; the weld settings page reads them directly.
	CObArray m_WeldArr;
};
