#pragma once
// Material symbol list: the symbols a member may be made of, each with its
// material kind and standard, with a filtered iteration by a key of up to
// three fields.

#include <mfc/Afx.h>

// Data ids of GetStringData, also the bits of the key mask.
enum STLRANGE_DATA_ID : long { STLRANGE_VARNAME = 1, STLRANGE_STANDARD = 2, STLRANGE_SYMBOL = 4 };

class CSteelRangeData : public CObject {
 public:
	CSteelRangeData();
	~CSteelRangeData() override;
	void Serialize(CArchive& ar) override;

	CString m_sVarName;
	CString m_sStandard;
	CString m_sSymbol;
};

class CSteelRange {
 public:
	CSteelRange();
	virtual ~CSteelRange();
	CSteelRange(const CSteelRange&) = delete;
	CSteelRange& operator=(const CSteelRange&) = delete;

	void SetDataInit();
	void RemoveAll();
	void Serialize(CArchive& ar);
	long GetSize() const { return static_cast<long>(m_RangeArr.GetSize()); }
	CString GetStringData(long nIndex, STLRANGE_DATA_ID id) const;

	CSteelRangeData* GetRow(long nIndex) const { return static_cast<CSteelRangeData*>(m_RangeArr.GetAt(nIndex)); }
	CString GetVarName(long nIndex) const { return GetRow(nIndex)->m_sVarName; }
	void SetVarName(long nIndex, CString s) { GetRow(nIndex)->m_sVarName = s; }
	CString GetStandard(long nIndex) const { return GetRow(nIndex)->m_sStandard; }
	void SetStandard(long nIndex, CString s) { GetRow(nIndex)->m_sStandard = s; }
	CString GetSymbol(long nIndex) const { return GetRow(nIndex)->m_sSymbol; }
	void SetSymbol(long nIndex, CString s) { GetRow(nIndex)->m_sSymbol = s; }

	// Filtered iteration: one at a time per table.
	void ClearKey();
	void AllocKey(CSteelRangeData* pPattern, long nMask);
	BOOL StartKey();
	BOOL NextKey();
	CSteelRangeData* GetRecord(CSteelRangeData* pOut) const;

 private:
	BOOL IsMatch(long nIndex) const;
	BOOL SeekMatch();

	CSteelRangeData m_Key;
	long m_nKeyMask;
	long m_nCursor;
	CObArray m_RangeArr;
};
