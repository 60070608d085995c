#pragma once
// Scallop table: how the corner is cut where three pieces meet (scallop,
// filled, chamfer or none).  Each piece is named by its section type and
// member name as in the member section table.  Other parts of the program
// pick rows by their fixed positions, so the order must not change.

#include <mfc/Afx.h>

class CSteelScallopData : public CObject {
 public:
	CSteelScallopData();
	~CSteelScallopData() override;
	CSteelScallopData(const CSteelScallopData&) = default;
	CSteelScallopData& operator=(const CSteelScallopData&) = default;
	void Serialize(CArchive& ar) override;

	CString m_sSectionType1;
	CString m_sMemberName1;
	CString m_sSectionType2;
	CString m_sMemberName2;
	CString m_sSectionType3;
	CString m_sMemberName3;
	long m_nCutType;  // 0 "스캘럽", 1 "채움", 2 "모따기", 3 "없음"
};

class CSteelScallop {
 public:
	CSteelScallop();
	virtual ~CSteelScallop();
	CSteelScallop(const CSteelScallop&) = delete;
	CSteelScallop& operator=(const CSteelScallop&) = delete;

	void DataInit();
	void RemoveAll();
	void Serialize(CArchive& ar);
	long GetSize() const { return static_cast<long>(m_ScallopArr.GetSize()); }

	static long GetItemValue(CString sText);
	static CString GetCutTypeByIndex(long nCode);
	CSteelScallopData* GetBaseScallopByIndex(long nIndex) const;

	// The rows; the scallop settings page reads them directly.
	CObArray m_ScallopArr;
};
