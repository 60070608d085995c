#pragma once
// Member section table: every kind of member piece of the bridge with its
// section type (member group), name, shape, class, material and size
// class.  The row index is the member kind code of the whole program, so
// the order of the rows must not change; older archives are repaired on
// loading so that every kind keeps its code.

#include <mfc/Afx.h>

// Data ids of GetStringData, also the bits of the key mask.
enum SECTION_DATA_ID : long {
	SECTION_TYPE = 1,
	SECTION_NAME = 2,
	SECTION_SHAPE = 4,
	SECTION_CLASS = 8,
	SECTION_SYMBOL = 16,
	SECTION_SIZETYPE = 32
};

class CSteelSectionData : public CObject {
 public:
	CSteelSectionData();
	~CSteelSectionData() override;
	CSteelSectionData(const CSteelSectionData&) = default;
	CSteelSectionData& operator=(const CSteelSectionData&) = default;
	// int32 0, then the six texts; a size class "기타부재" is read as "소형부재".
	void Serialize(CArchive& ar) override;

	CString m_sType;
	CString m_sName;
	CString m_sShape;
	CString m_sClass;
	CString m_sSymbol;
	CString m_sBujeSizeType;
};

class CSteelSection {
 public:
	CSteelSection();
	virtual ~CSteelSection();
	CSteelSection(const CSteelSection&) = delete;
	CSteelSection& operator=(const CSteelSection&) = delete;

	void DataInit();
	void RemoveAll();
	void Serialize(CArchive& ar);
	// Appends a filler plate row made from a splice plate row (old archives).
	void SerializeFlag1(CArchive& ar, CSteelSectionData* pRow);
	long GetSize() const { return static_cast<long>(m_SectionArr.GetSize()); }

	CString GetType(long nIndex) const;
	CString GetName(long nIndex) const;
	CString GetShape(long nIndex) const;
	CString GetClass(long nIndex) const;
	CString GetBujeTypeByMarkBuje(long nIndex) const { return GetClass(nIndex); }
	CString GetMaterialByMarkBuje(long nIndex) const;
	CString GetBujeSizeType(long nIndex) const;
	void SetType(long nIndex, const CString& s);
	void SetName(long nIndex, const CString& s);
	void SetShape(long nIndex, const CString& s);
	void SetClass(long nIndex, const CString& s);
	void SetSymbol(long nIndex, const CString& s);
	void SetBujeSizeType(long nIndex, const CString& s);

	long GetIndex(const CString& sType, const CString& sName) const;
	CString GetStringData(long nIndex, SECTION_DATA_ID id) const;

	// Filtered iteration over the six key fields, one at a time per table.
	void ClearKey();
	void AllocKey(CSteelSectionData* pPattern, long nMask);
	BOOL StartKey();
	BOOL NextKey();
	CSteelSectionData* GetRecord(CSteelSectionData* pOut) const;

	CSteelSectionData* GetRow(long nIndex) const
	{
		return static_cast<CSteelSectionData*>(m_SectionArr.GetAt(nIndex));
	}

	// "동일부재 동일적용": stored from table version 2.
	BOOL m_bSameApply;

 private:
	BOOL IsValidIndex(long nIndex) const { return nIndex >= 0 && nIndex < GetSize(); }
	BOOL IsMatch(long nIndex) const;
	BOOL SeekMatch();

	CSteelSectionData m_Key;
	long m_nKeyMask;
	long m_nCursor;
	CObArray m_SectionArr;
};
